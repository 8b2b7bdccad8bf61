#pragma once

// The recovery file of a running window: while the plugin has unsaved changes its project text
// is written, at most every two seconds and on a worker thread, to a file of this run in the
// user's data folder. A save or a clean exit removes it; a run that was killed leaves it, and
// the next start finds it, since no running program holds its lock any more. The program that
// finds a left file takes its lock in turn (a claim), so that a program started meanwhile does
// not find it too, and holds it until the file is restored, removed or moved away.
//
// A write costs the window's thread only taking what the text is made of; the worker makes the
// text, checks that it would open again (a text that would not is not written, and the refusal
// is what written() says) and writes it atomically. One write is under way at a time, and none
// outlives the object.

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
#include <vector>

namespace quorvel {

class Catalogue;
struct Document;

class RecoveryFile : public QObject {
  Q_OBJECT

 public:
  static constexpr int kLeastGapMs = 2000;

  // What a write is given on the window's thread when it is due: what makes the project's text,
  // called on a worker thread. It must hold nothing that the window goes on changing.
  using MakeText = std::function<std::string()>;
  using Text = std::function<MakeText()>;
  // The text of the document `document()` gives, against `catalogue`, kept in parts between
  // writes (KeptProjectText): the window's thread updates the parts where the document changed
  // and hands them over; the worker joins them.
  static Text KeptTextOf(std::function<const Document&()> document, const Catalogue& catalogue);

  // Recovery files go into `folder` (made when first written into); `text` is called for each
  // write.
  RecoveryFile(QString folder, Text text, QObject* parent = nullptr);
  // A clean exit: waits for a write under way and removes the file.
  ~RecoveryFile() override;

  // The file of this run, written or not.
  QString path() const { return path_; }
  // The plugin changed and is not saved: it is written within kLeastGapMs of the last write.
  void Schedule();
  // The plugin was saved (or holds nothing unsaved): the file goes, and no write is due. A text
  // kept in parts (KeptTextOf) is not taken here: a project opened and never changed keeps no
  // second copy of its text. The first write after a change takes it whole, once.
  void Discard();
  // Writes the text now, on this thread; false when the system refused.
  bool WriteNow();
  // Waits, bounded, until no write is due or under way; false when `ms` ran out.
  bool WaitUntilWritten(int ms);

  // A file that a run which did not end cleanly left, claimed by this program: no other running
  // program finds it while the claim stands. The claim ends with the object; the file stays.
  class Orphan {
   public:
    Orphan(QString path, std::unique_ptr<QLockFile> claim);
    const QString& path() const { return path_; }
    // Removes the file (it was declined, or what it held is kept elsewhere); the claim ends.
    void Remove();
    // Moves the file into `folder`, made when needed, under a name no file there has; the claim
    // ends. Why it could not be moved, in words naming the file, or empty.
    QString MoveInto(const QString& folder);

   private:
    QString path_;
    std::unique_ptr<QLockFile> claim_;
  };

  // The files that runs which did not end cleanly left in `folder`, the newest first, each
  // claimed; files that a running program holds or has claimed are not among them.
  static std::vector<Orphan> ClaimOrphans(const QString& folder);

  // This run's file takes over `orphan`, whose changes the window now holds: the left file is
  // removed once this run's file has been written, or when no unsaved change is left (Discard,
  // a clean exit). Until then it stays, claimed.
  void Adopt(Orphan orphan);

 signals:
  // A write ended; `problem` is empty, or why it failed ("its folder ... could not be made in
  // ...: Permission denied", or the system's words).
  void written(const QString& problem);

 private:
  QString Lock();
  void StartWrite();
  void WriteEnded();
  // Takes the file away on the worker, after any write under way: freeing the blocks of a
  // large file costs the system tens of milliseconds, which the window does not wait for.
  void RemoveFile();
  // A write of this run's file ended; `problem` as written() tells it.
  void Written(const QString& problem);

  QString folder_;
  QString path_;
  Text text_;
  std::unique_ptr<QLockFile> lock_;
  std::optional<Orphan> adopted_;
  QTimer timer_;
  QElapsedTimer since_write_;
  QFutureWatcher<QString> watcher_;
  bool due_ = false;           // a change has not been written yet
  bool remove_after_ = false;  // Discard came while a write was under way
  // A write (or a removal) is under way from its start until WriteEnded has handled its end,
  // which comes a turn of the event loop after the worker is done.
  bool writing_ = false;
  bool removing_ = false;  // what is under way is a removal
};

}  // namespace quorvel
