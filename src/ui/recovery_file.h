#pragma once

// The recovery file of a running window: while the plugin has unsaved changes its project text
// is written, at most every two seconds and on a worker thread, to a file of this run in the
// user's data folder. A save or a clean exit removes it; a run that was killed leaves it, and
// the next start finds it, since no running program holds its lock any more.

#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace quorvel {

class RecoveryFile : public QObject {
  Q_OBJECT

 public:
  static constexpr int kLeastGapMs = 2000;

  // Recovery files go into `folder` (made when first written into). `text` gives the project's text; it is
  // called on the window's thread when a write is due.
  RecoveryFile(QString folder, std::function<std::string()> text, QObject* parent = nullptr);
  // A clean exit: waits for a write under way and removes the file.
  ~RecoveryFile() override;

  // The file of this run, written or not.
  QString path() const { return path_; }
  // The plugin changed and is not saved: it is written within kLeastGapMs of the last write.
  void Schedule();
  // The plugin was saved (or holds nothing unsaved): the file goes, and no write is due.
  void Discard();
  // Writes the text now, on this thread; false when the system refused.
  bool WriteNow();
  // Waits, bounded, until no write is due or under way; false when `ms` ran out.
  bool WaitUntilWritten(int ms);

  // Files that runs which did not end cleanly left in `folder`, the newest first.
  static QStringList Orphans(const QString& folder);
  // Removes a left file (after it was restored or declined).
  static void RemoveOrphan(const QString& path);

 signals:
  // A write ended; `problem` is empty, or why it failed ("its folder ... could not be made in
  // ...: Permission denied", or the system's words).
  void written(const QString& problem);

 private:
  QString Lock();
  void StartWrite();
  void WriteEnded();
  void RemoveFile();

  QString folder_;
  QString path_;
  std::function<std::string()> text_;
  std::unique_ptr<QLockFile> lock_;
  QTimer timer_;
  QElapsedTimer since_write_;
  QFutureWatcher<QString> watcher_;
  bool due_ = false;        // a change has not been written yet
  bool remove_after_ = false;  // Discard came while a write was under way
};

}  // namespace quorvel
