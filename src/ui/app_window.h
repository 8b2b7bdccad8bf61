#pragma once

// The program's window: the form (MainWindow) in the middle, the Source pane to its right and
// the Problems pane below, a menu bar and a status bar. The form tells of every change of the
// plugin (documentChanged) and of its tree's selection; the shell refreshes the panes from the
// form's project and selects a node there when a pane names one. Compile writes the source into
// a temporary folder and runs the AMX Mod X compiler over it in the background.

#include <QMainWindow>
#include <memory>
#include <vector>

#include "app/program_places.h"
#include "codegen/plugin_checks.h"
#include "codegen/source_map.h"
#include "ui/main_window.h"

class QAction;
class QDockWidget;
class QMenu;
class QTemporaryDir;

namespace quorvel {

class CompilerRun;
struct CompilerRunResult;

class ProblemsPane;
class SourcePane;

class AppWindow : public QMainWindow {
  Q_OBJECT

 public:
  // The form over what start-up made; main() runs start-up first.
  AppWindow(WindowStart start, ProgramPlaces places, QWidget* parent = nullptr);
  // These run start-up themselves, as the form's own such constructors do.
  explicit AppWindow(ProgramPlaces places, QWidget* parent = nullptr);
  explicit AppWindow(std::filesystem::path program_folder, QWidget* parent = nullptr);
  ~AppWindow() override;

  MainWindow* form() const { return form_; }
  SourcePane* source_pane() const { return source_pane_; }
  ProblemsPane* problems_pane() const { return problems_pane_; }
  QDockWidget* source_dock() const { return source_dock_; }
  QDockWidget* problems_dock() const { return problems_dock_; }

  // How long Compile lets the compiler run before it stops it.
  void SetCompileTimeout(int milliseconds) { compile_timeout_ms_ = milliseconds; }
  bool compiling() const;

  // Build > Compile: starts the compiler over the source as it is now; its messages join the
  // Problems pane when it ends, and the status bar says how it ended.
  void Compile();

 signals:
  // A compile ended (or could not start); `summary` is what the status bar shows.
  void compileFinished(const QString& summary);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildPanes();
  void BuildMenus();
  QMenu* AddEditMenu();
  void AddUndoActions(QMenu* edit);
  QMenu* AddViewMenu();
  QMenu* AddBuildMenu();
  QMenu* AddHelpMenu();
  void DocumentChanged();
  void ShowProblems();
  void CompileEnded(const CompilerRunResult& result);
  void Failed(const QString& reason);
  void EndCompile(const QString& summary);
  void ShowAbout();
  void ShowCompilerSettings();

  MainWindow* form_ = nullptr;
  SourcePane* source_pane_ = nullptr;
  ProblemsPane* problems_pane_ = nullptr;
  QDockWidget* source_dock_ = nullptr;
  QDockWidget* problems_dock_ = nullptr;
  QAction* compile_action_ = nullptr;

  std::vector<SourceProblem> checked_;
  std::vector<SourceProblem> compiled_;  // the last compile's, until the plugin changes
  // Counts the plugin's changes, so that a compile that ends after one is not shown as current.
  unsigned long long generation_ = 0;
  unsigned long long compiled_generation_ = 0;
  SourceMap compiled_map_;
  std::unique_ptr<QTemporaryDir> compile_folder_;
  CompilerRun* compiler_ = nullptr;
  int compile_timeout_ms_ = 60'000;
};

}  // namespace quorvel
