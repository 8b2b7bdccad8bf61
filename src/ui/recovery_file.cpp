#include "ui/recovery_file.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "app/project_file.h"
#include "app/project_io.h"
#include "ui/save_messages.h"

namespace quorvel {
namespace {

constexpr const char* kPrefix = "recovery-";
constexpr const char* kSuffix = ".qvproj";

QString LockPathOf(const QString& path) {
  return path.left(path.size() - static_cast<qsizetype>(qstrlen(kSuffix))) + ".lock";
}

// Makes `folder` and the folders above it; why not, in words naming the folder, or empty. A
// folder that cannot be made is named with the nearest one that exists, where it was refused.
QString MakeFolder(const QString& folder) {
  const std::filesystem::path wanted = folder.toStdString();
  std::error_code error;
  std::filesystem::create_directories(wanted, error);
  if (!error) return {};
  std::filesystem::path existing = wanted;
  std::error_code ignored;
  while (existing.has_relative_path() && !std::filesystem::exists(existing, ignored)) {
    existing = existing.parent_path();
  }
  const QString reason = QString::fromLocal8Bit(error.message());
  if (existing == wanted) {
    return QCoreApplication::translate("RecoveryFile", "the folder \"%1\" cannot be used: %2")
        .arg(folder, reason);
  }
  return QCoreApplication::translate("RecoveryFile",
                                     "the folder \"%1\" could not be made in \"%2\": %3")
      .arg(folder, QString::fromStdString(existing.string()), reason);
}

// A text that would not open again is not written: the last one written stays.
QString Write(const QString& path, const RecoveryFile::MakeText& make_text) {
  if (const auto error = SaveProjectText(path.toStdString(), make_text())) {
    return WriteFailureText(*error);
  }
  return {};
}

}  // namespace

RecoveryFile::RecoveryFile(QString folder, Text text, QObject* parent)
    : QObject(parent), folder_(std::move(folder)), text_(std::move(text)) {
  path_ = QDir(folder_).filePath(kPrefix + QUuid::createUuid().toString(QUuid::Id128) + kSuffix);
  lock_ = std::make_unique<QLockFile>(LockPathOf(path_));
  lock_->setStaleLockTime(0);
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, &RecoveryFile::StartWrite);
  connect(&watcher_, &QFutureWatcher<QString>::finished, this, &RecoveryFile::WriteEnded);
}

RecoveryFile::~RecoveryFile() {
  timer_.stop();
  watcher_.waitForFinished();
  QFile::remove(path_);
  if (adopted_) adopted_->Remove();
  if (lock_->isLocked()) lock_->unlock();
}

// The lock says that a running program owns the file: taken, in a folder made for it, before
// the file is first written.
QString RecoveryFile::Lock() {
  if (lock_->isLocked()) return {};
  if (QString problem = MakeFolder(folder_); !problem.isEmpty()) return problem;
  lock_->tryLock(0);
  return {};
}

void RecoveryFile::Schedule() {
  due_ = true;
  if (timer_.isActive() || writing_) return;
  const qint64 waited = since_write_.isValid() ? since_write_.elapsed() : kLeastGapMs;
  timer_.start(static_cast<int>(std::max<qint64>(0, kLeastGapMs - waited)));
}

void RecoveryFile::Discard() {
  due_ = false;
  timer_.stop();
  if (adopted_) {
    adopted_->Remove();
    adopted_.reset();
  }
  if (writing_) {
    remove_after_ = true;
  } else {
    RemoveFile();
  }
}

bool RecoveryFile::WriteNow() {
  timer_.stop();
  watcher_.waitForFinished();
  due_ = false;
  since_write_.start();
  QString problem = Lock();
  if (problem.isEmpty()) problem = Write(path_, text_());
  Written(problem);
  return problem.isEmpty();
}

bool RecoveryFile::WaitUntilWritten(int ms) {
  QElapsedTimer waited;
  waited.start();
  while (due_ || timer_.isActive() || writing_) {
    if (waited.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

void RecoveryFile::StartWrite() {
  if (writing_) return;  // WriteEnded schedules again
  due_ = false;
  since_write_.start();
  if (const QString problem = Lock(); !problem.isEmpty()) {
    Written(problem);
    return;
  }
  // Taken here, where the project lives; made and written where the window does not wait.
  writing_ = true;
  watcher_.setFuture(QtConcurrent::run(Write, path_, text_()));
}

void RecoveryFile::WriteEnded() {
  writing_ = false;
  if (std::exchange(removing_, false)) {
    remove_after_ = false;  // the file is gone already
    if (due_) {
      due_ = false;
      Schedule();
    }
    return;
  }
  const QString problem = watcher_.result();
  if (remove_after_) {
    remove_after_ = false;
    if (!due_) RemoveFile();
  }
  Written(problem);
  if (due_) {
    due_ = false;
    Schedule();
  }
}

void RecoveryFile::RemoveFile() {
  writing_ = true;
  removing_ = true;
  watcher_.setFuture(QtConcurrent::run([path = path_] {
    QFile::remove(path);
    return QString();
  }));
}

void RecoveryFile::Written(const QString& problem) {
  if (problem.isEmpty() && adopted_) {
    adopted_->Remove();
    adopted_.reset();
  }
  emit written(problem);
}

void RecoveryFile::Adopt(Orphan orphan) { adopted_.emplace(std::move(orphan)); }

RecoveryFile::Text RecoveryFile::KeptTextOf(std::function<const Document&()> document,
                                            const Catalogue& catalogue) {
  return [document = std::move(document), keys = PictureKeysOf(catalogue),
          kept = std::make_shared<KeptProjectText>()]() -> MakeText {
    const Document& now = document();
    std::shared_ptr<const ProjectTextParts> parts =
        kept->Update({now.info, now.includes, now.use_counters, now.tree, &now.counters}, keys);
    return [parts = std::move(parts)] { return parts->Join(); };
  };
}

RecoveryFile::Orphan::Orphan(QString path, std::unique_ptr<QLockFile> claim)
    : path_(std::move(path)), claim_(std::move(claim)) {}

// The file goes before its lock: no program may find it unclaimed in between.
void RecoveryFile::Orphan::Remove() {
  QFile::remove(path_);
  claim_.reset();
}

QString RecoveryFile::Orphan::MoveInto(const QString& folder) {
  const QString name = QFileInfo(path_).fileName();
  if (QString problem = MakeFolder(folder); !problem.isEmpty()) {
    return QCoreApplication::translate("RecoveryFile", "\"%1\" was not moved: %2")
        .arg(path_, problem);
  }
  const QDir into(folder);
  QString target = into.filePath(name);
  for (int i = 2; QFileInfo::exists(target); ++i) {
    target = into.filePath(name + "." + QString::number(i));
  }
  QFile file(path_);
  if (!file.rename(target)) {
    return QCoreApplication::translate("RecoveryFile", "\"%1\" could not be moved into \"%2\": %3")
        .arg(path_, folder, file.errorString());
  }
  claim_.reset();
  return {};
}

std::vector<RecoveryFile::Orphan> RecoveryFile::ClaimOrphans(const QString& folder) {
  QDir dir(folder);
  const QFileInfoList files = dir.entryInfoList({QString(kPrefix) + "*" + kSuffix}, QDir::Files,
                                                QDir::Time);  // newest first
  std::vector<Orphan> orphans;
  for (const QFileInfo& file : files) {
    auto claim = std::make_unique<QLockFile>(LockPathOf(file.filePath()));
    claim->setStaleLockTime(0);        // only a program that is no longer running leaves its lock
    if (!claim->tryLock(0)) continue;  // a running program's file, or one it has claimed
    orphans.emplace_back(file.filePath(), std::move(claim));
  }
  return orphans;
}

}  // namespace quorvel
