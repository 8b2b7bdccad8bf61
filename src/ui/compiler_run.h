#pragma once

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

namespace quorvel {

// Where the AMX Mod X compiler is, in this order: the path chosen in Compiler Settings, the
// environment variable QUORVEL_AMXXPC, then "amxxpc" on PATH. A path chosen or named that is no
// runnable file is a problem, not a reason to look further: the user meant that one.
struct CompilerLocation {
  QString path;     // empty when none was found
  QString from;     // where it came from, in words: "Compiler Settings", ...
  QString problem;  // why there is none, in plain words; empty when `path` is set
};

inline constexpr const char* kCompilerPathSetting = "compiler/path";
inline constexpr const char* kCompilerEnvironment = "QUORVEL_AMXXPC";

// `chosen` is the path kept in the settings (empty for none).
CompilerLocation FindCompiler(const QString& chosen);

// How a run ended.
struct CompilerRunResult {
  bool ran = false;  // the compiler started and ended by itself: `output` and `exit_code` hold
  int exit_code = 0;
  QByteArray output;  // what it printed, standard output and error together, cut at kMaxOutput
  QString failure;    // when it did not: why, in plain words
};

// One run of the compiler over one source file, in the background: start it and wait for
// finished(). The compiler runs in a process group of its own, and the whole group is ended when
// the run ends: when it runs past its time, when it is stopped, when the object goes, and when
// the compiler ends by itself leaving something it started still running.
class CompilerRun : public QObject {
  Q_OBJECT

 public:
  static constexpr qsizetype kMaxOutput = 1 << 20;

  explicit CompilerRun(QObject* parent = nullptr);
  ~CompilerRun() override;

  // Runs `compiler` with the one argument `source_file`, in the file's folder.
  void Start(const QString& compiler, const QString& source_file, int timeout_ms);
  // Runs `compiler` with `arguments` in `folder`.
  void Start(const QString& compiler, const QStringList& arguments, const QString& folder,
             int timeout_ms);
  bool running() const { return process_ != nullptr; }
  // Ends a run under way, and everything the compiler started: finished() tells that it was
  // stopped. Nothing happens when no run is under way.
  void Stop();

 signals:
  void finished(const quorvel::CompilerRunResult& result);

 private:
  void End(CompilerRunResult result);

  std::unique_ptr<QProcess> process_;
  qint64 group_ = 0;  // the compiler's process group: its process id, or 0 before it is forked
  QTimer timer_;
  QByteArray output_;
  QString compiler_;
  int timeout_ms_ = 0;
};

}  // namespace quorvel
