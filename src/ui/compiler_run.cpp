#include "ui/compiler_run.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <signal.h>
#include <unistd.h>
#endif

namespace quorvel {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate("quorvel::CompilerRun", text); }

CompilerLocation Named(const QString& path, const QString& from) {
  const QFileInfo file(path);
  if (!file.exists()) {
    return {{},
            from,
            Tr(QT_TRANSLATE_NOOP("quorvel::CompilerRun",
                                 "The compiler named in %1, \"%2\", is not there."))
                .arg(from, path)};
  }
  if (!file.isFile() || !file.isExecutable()) {
    return {{},
            from,
            Tr(QT_TRANSLATE_NOOP("quorvel::CompilerRun",
                                 "The compiler named in %1, \"%2\", is not a program that can be "
                                 "run."))
                .arg(from, path)};
  }
  return {file.absoluteFilePath(), from, {}};
}

// Ends the process and the group it leads, with everything in it, and waits, bounded, until the
// process has ended. Until the process has made its group, the group is empty, and the process
// itself has started nothing yet. After the process has ended, its id names the group as long as
// anything is left in it: the system gives that id to no other process meanwhile.
void EndGroup(QProcess& process, qint64 group) {
#ifdef Q_OS_UNIX
  if (group > 0) ::kill(-static_cast<pid_t>(group), SIGKILL);
#endif
  if (process.state() != QProcess::NotRunning) {
    process.kill();
    process.waitForFinished(1000);
  }
}

CompilerRunResult Failure(QString why) {
  CompilerRunResult result;
  result.failure = std::move(why);
  return result;
}

}  // namespace

CompilerLocation FindCompiler(const QString& chosen) {
  if (!chosen.isEmpty())
    return Named(chosen, Tr(QT_TRANSLATE_NOOP("quorvel::CompilerRun", "Compiler Settings")));
  const QString named = qEnvironmentVariable(kCompilerEnvironment);
  if (!named.isEmpty()) {
    return Named(named, Tr(QT_TRANSLATE_NOOP("quorvel::CompilerRun", "the environment variable %1"))
                            .arg(kCompilerEnvironment));
  }
  const QString found = QStandardPaths::findExecutable("amxxpc");
  if (!found.isEmpty()) return {found, "PATH", {}};
  return {{},
          {},
          Tr(QT_TRANSLATE_NOOP("quorvel::CompilerRun",
                               "No AMX Mod X compiler was found: choose amxxpc in Build > "
                               "Compiler Settings, set %1 to its path, or put it on PATH."))
              .arg(kCompilerEnvironment)};
}

CompilerRun::CompilerRun(QObject* parent) : QObject(parent) {
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, [this] {
    End(Failure(tr("The compiler \"%1\" ran longer than %2 seconds and was stopped.")
                    .arg(compiler_)
                    .arg(timeout_ms_ / 1000.0)));
  });
}

CompilerRun::~CompilerRun() {
  if (process_) {
    process_->disconnect(this);
    EndGroup(*process_, group_);
  }
}

void CompilerRun::Stop() {
  if (!process_) return;
  End(Failure(tr("The compile was stopped before the compiler \"%1\" finished.").arg(compiler_)));
}

void CompilerRun::Start(const QString& compiler, const QString& source_file, int timeout_ms) {
  Start(compiler, {source_file}, QFileInfo(source_file).absolutePath(), timeout_ms);
}

void CompilerRun::Start(const QString& compiler, const QStringList& arguments,
                        const QString& folder, int timeout_ms) {
  if (process_) return;
  compiler_ = compiler;
  timeout_ms_ = timeout_ms;
  output_.clear();
  process_ = std::make_unique<QProcess>();
  process_->setProcessChannelMode(QProcess::MergedChannels);
  process_->setStandardInputFile(QProcess::nullDevice());
  process_->setWorkingDirectory(folder);
  process_->setProgram(compiler);
  process_->setArguments(arguments);
  group_ = 0;
#ifdef Q_OS_UNIX
  // A group of its own, so that what it starts can be ended with it.
  process_->setChildProcessModifier([] { ::setpgid(0, 0); });
#endif
  connect(process_.get(), &QProcess::readyRead, this, [this] {
    const QByteArray read = process_->readAll();
    if (output_.size() < kMaxOutput) output_ += read.left(kMaxOutput - output_.size());
  });
  connect(process_.get(), &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart) {
      End(Failure(tr("The compiler \"%1\" could not be started: %2")
                      .arg(compiler_, process_->errorString())));
    }
  });
  connect(process_.get(), &QProcess::finished, this,
          [this](int exit_code, QProcess::ExitStatus status) {
            const QByteArray rest = process_->readAll();
            if (output_.size() < kMaxOutput) output_ += rest.left(kMaxOutput - output_.size());
            if (status == QProcess::CrashExit) {
              End(Failure(tr("The compiler \"%1\" stopped abnormally (it crashed) "
                             "before it finished.")
                              .arg(compiler_)));
              return;
            }
            CompilerRunResult ended;
            ended.ran = true;
            ended.exit_code = exit_code;
            ended.output = output_;
            End(std::move(ended));
          });
  timer_.start(timeout_ms);
  process_->start();
  // Known once forked, before the program runs; a start refused at once has ended the run.
  if (process_) group_ = process_->processId();
}

void CompilerRun::End(CompilerRunResult result) {
  timer_.stop();
  if (process_) {
    process_->disconnect(this);
    // The group outlives a compiler that ended by itself while something it started runs on.
    EndGroup(*process_, group_);
    group_ = 0;
    // Deleted once control is back in the event loop: End may be called from its signals.
    process_.release()->deleteLater();
  }
  emit finished(result);
}

}  // namespace quorvel
