#pragma once

// Build > Export Compiled Plugin…, Deploy to Server… and Remove from Server: the plugin compiled
// into an .amxx and put into a file, or into a game server's mod folder. The core checks and
// writes (app/deploy.h); these actions ask for the folder or the file, run the compiler in the
// background (CompilerRun) over the source in a temporary folder, put its messages into Problems
// as Compile does, and tell in the status bar and a message box what was written where.
//
// A deploy compiles with the server's own scripting/amxxpc, run in scripting/, so that its
// include files match the server's version; without one, with the compiler Compile uses. The
// mod folder chosen is remembered for each project file (in the settings, under the project
// file's path; for an untitled project, until the window closes).

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "app/deploy.h"

class QAction;
class QMenu;
class QTemporaryDir;

namespace quorvel {

class CompilerRun;
struct CompilerRunResult;
class MainWindow;

class DeployActions : public QObject {
  Q_OBJECT

 public:
  // Adds the actions to `build`, the window's Build menu.
  DeployActions(MainWindow* window, QMenu* build);
  ~DeployActions() override;

  // The settings group of the remembered mod folders, one key per project file.
  static constexpr const char* kModFoldersSetting = "deploy/modFolders";

  void SetCompileTimeout(int milliseconds) { timeout_ms_ = milliseconds; }
  bool running() const;

  void DeployToServer();
  void RemoveFromServer();
  void ExportCompiledPlugin();

  // The mod folder remembered for the project the window shows; empty for none.
  QString RememberedModFolder() const;

 signals:
  // A deploy, a removal or an export ended, done or not; `summary` is what the status bar shows.
  void finished(const QString& summary);

 private:
  enum class Goal { kDeploy, kExport };

  QString ChooseModFolder(const QString& caption);
  void RememberModFolder(const QString& folder);
  bool StartCompile(const QString& compiler, const QString& compiler_words, const std::string& name,
                    const std::string& source, SourceMap map,
                    const std::optional<QString>& working_folder);
  void CompileEnded(const CompilerRunResult& result);
  void Written(const std::string& compiled);
  // Tells why `heading` ("Nothing was deployed."), in the status bar and a message box named
  // `box`; with `server`, that the server is as it was.
  void Refuse(const char* box, const QString& heading, const DeployProblem& problem,
              bool server = false);
  void End(const QString& summary);

  MainWindow* window_;
  CompilerRun* compiler_;
  QAction* export_action_ = nullptr;
  QAction* deploy_action_ = nullptr;
  QAction* remove_action_ = nullptr;
  int timeout_ms_ = 60'000;

  // The run in progress.
  Goal goal_ = Goal::kDeploy;
  std::unique_ptr<QTemporaryDir> folder_;
  std::optional<DeployPlan> plan_;
  QString export_path_;
  QString compiler_words_;  // which compiler runs, in words
  SourceMap map_;
  QString source_name_;  // NAME.sma, as the compiler's messages name it
  QString output_;       // where it writes the plugin
  unsigned long long generation_ = 0;

  QString untitled_mod_folder_;
};

}  // namespace quorvel
