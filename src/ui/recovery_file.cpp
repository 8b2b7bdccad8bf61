#include "ui/recovery_file.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

#include "app/project_file.h"

namespace quorvel {
namespace {

constexpr const char* kPrefix = "recovery-";
constexpr const char* kSuffix = ".qvproj";

QString LockPathOf(const QString& path) {
  return path.left(path.size() - static_cast<qsizetype>(qstrlen(kSuffix))) + ".lock";
}

// A text that would not open again is not written: the last one written stays.
QString Write(const QString& path, const std::string& text) {
  if (const auto error = SaveProjectText(path.toStdString(), text)) {
    return QString::fromStdString(error->reason);
  }
  return {};
}

}  // namespace

RecoveryFile::RecoveryFile(QString folder, std::function<std::string()> text, QObject* parent)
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
  RemoveFile();
  if (lock_->isLocked()) lock_->unlock();
}

// The lock says that a running program owns the file: taken before the file is first written.
void RecoveryFile::Lock() {
  if (lock_->isLocked()) return;
  QDir().mkpath(folder_);
  lock_->tryLock(0);
}

void RecoveryFile::Schedule() {
  due_ = true;
  if (timer_.isActive() || watcher_.isRunning()) return;
  const qint64 waited = since_write_.isValid() ? since_write_.elapsed() : kLeastGapMs;
  timer_.start(static_cast<int>(std::max<qint64>(0, kLeastGapMs - waited)));
}

void RecoveryFile::Discard() {
  due_ = false;
  timer_.stop();
  if (watcher_.isRunning()) {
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
  Lock();
  const QString problem = Write(path_, text_());
  emit written(problem);
  return problem.isEmpty();
}

bool RecoveryFile::WaitUntilWritten(int ms) {
  QElapsedTimer waited;
  waited.start();
  while (due_ || timer_.isActive() || watcher_.isRunning()) {
    if (waited.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

void RecoveryFile::StartWrite() {
  if (watcher_.isRunning()) return;  // WriteEnded schedules again
  due_ = false;
  since_write_.start();
  Lock();
  // Serialised here, where the project lives; written where the window does not wait.
  watcher_.setFuture(QtConcurrent::run(Write, path_, text_()));
}

void RecoveryFile::WriteEnded() {
  const QString problem = watcher_.result();
  if (remove_after_) {
    remove_after_ = false;
    if (!due_) RemoveFile();
  }
  emit written(problem);
  if (due_) {
    due_ = false;
    Schedule();
  }
}

void RecoveryFile::RemoveFile() { QFile::remove(path_); }

QStringList RecoveryFile::Orphans(const QString& folder) {
  QDir dir(folder);
  const QFileInfoList files = dir.entryInfoList({QString(kPrefix) + "*" + kSuffix},
                                                QDir::Files, QDir::Time);  // newest first
  QStringList orphans;
  for (const QFileInfo& file : files) {
    QLockFile lock(LockPathOf(file.filePath()));
    lock.setStaleLockTime(0);  // only a program that is no longer running leaves its lock
    if (!lock.tryLock(0)) continue;  // a running program's file
    lock.unlock();
    orphans << file.filePath();
  }
  return orphans;
}

void RecoveryFile::RemoveOrphan(const QString& path) {
  QFile::remove(path);
  QFile::remove(LockPathOf(path));
}

}  // namespace quorvel
