#pragma once

// The program's window: it owns the editing session (PluginSession, see ui/plugin_session.h)
// and the views bound to it: the form (PluginForm) in the middle, the Source pane to its right
// and the Problems pane below, a menu bar and a status bar. The panes follow every change of the
// plugin (the session's documentChanged) and the form's selection; a pane that names a node
// selects it in the form. Compile writes the source into a temporary folder and runs the AMX Mod
// X compiler over it in the background. The window's size and place and its panes' places are
// kept in the settings when it closes, and the next window opens with them.
//
// The File menu keeps the plugin in project files (app/project_file.h): the window knows the
// file it shows, and has unsaved changes while the session's undo stack stands away from its
// clean state, which saving, opening or starting a project sets (the form's Save writes only
// the source, which cannot be opened again, and leaves it); the title shows both. Those changes
// are asked about before closing, New and Open, the one place the program asks about them, and
// kept in a recovery file meanwhile (ui/recovery_file.h).

#include <QMainWindow>
#include <QMessageBox>
#include <memory>
#include <string>
#include <vector>

#include "app/program_places.h"
#include "codegen/plugin_checks.h"
#include "codegen/source_map.h"
#include "ui/plugin_form.h"
#include "ui/plugin_session.h"

class QAction;
class QDockWidget;
class QMenu;
class QTemporaryDir;
class QDragEnterEvent;
class QDropEvent;

namespace quorvel {

class CompilerRun;
struct CompilerRunResult;
class DeployActions;

class ProblemsPane;
class RecoveryFile;
class SourcePane;

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  // The session over what start-up made; main() runs start-up first.
  MainWindow(WindowStart start, ProgramPlaces places, QWidget* parent = nullptr);
  // For tests and tools: these run start-up themselves.
  explicit MainWindow(ProgramPlaces places, QWidget* parent = nullptr);
  explicit MainWindow(std::filesystem::path program_folder, QWidget* parent = nullptr);
  ~MainWindow() override;

  // The QSettings key of File > Open Recent's list, the newest first.
  static constexpr const char* kRecentSetting = "recentProjects";
  static constexpr int kMostRecent = 8;
  // The QSettings keys of the window's size and place and of its panes' places, kept when the
  // window closes and restored when the next one opens.
  static constexpr const char* kGeometrySetting = "window/geometry";
  static constexpr const char* kDockStateSetting = "window/docks";

  PluginSession* session() const { return session_.get(); }
  PluginForm* form() const { return form_; }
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
  // Build > Stop Compiling: ends the compiler under way and everything it started.
  void StopCompile();

  // The panes follow the document once per step, whatever the step and however many parts of
  // the document it changed: a change asks for the refresh, which runs before the window next
  // paints. Flush runs a refresh that waits now (the Source pane's readers call it first);
  // refreshes() counts the refreshes that ran, each followed by refreshed().
  void Flush();
  int refreshes() const { return refreshes_; }

  // Counts the plugin's changes: a compile that started at one and ends at another was of a
  // plugin that is no more.
  unsigned long long generation() const { return generation_; }
  // The messages of a compile of Build's other actions (Deploy, Export Compiled Plugin), shown
  // in Problems as Compile's are; unless the plugin changed since `generation`, then false.
  bool ShowCompilerProblems(unsigned long long generation, std::vector<SourceProblem> problems);
  DeployActions* deploy_actions() const { return deploy_; }

  // The project file shown, or empty for a project not saved yet.
  const QString& project_path() const { return project_path_; }
  // The undo stack stands away from the last Save Project, Open or New (always, after a restore).
  bool modified() const;
  RecoveryFile* recovery() const { return recovery_.get(); }

  // File > New, Open Project…, Save Project, Save Project As…, Export Source As…. Each that can
  // lose changes asks about them first; each returns false when it did not happen.
  bool NewProject();
  bool OpenProject();
  bool SaveProject();
  bool SaveProjectAs();
  bool ExportSource();
  // Opens `path` after asking about unsaved changes (Open Recent, a dropped file, the command
  // line). A refused file is told, naming it and what is wrong, and the window keeps its plugin.
  bool OpenProjectFile(const QString& path);
  // File > New from Example: after asking about unsaved changes, a new, untitled project holding
  // the example at `path`, which no Save writes to.
  bool NewFromExample(const QString& path);
  // Edit > Edit Answers…: asks the selected node's questions again.
  void EditAnswers();
  // At start: offers to restore what runs that did not end cleanly left in recovery files, one
  // file after another, the newest first, until one is restored; names those that cannot be read
  // in one message, which can move them out of the way.
  void OfferRecovery();
  // View > Reset Layout: the window at its first size, or the screen's when that is smaller, in
  // the middle of the screen; the Source pane right of the form and the Problems pane under it,
  // both shown; the form at its least size and the panes taking the rest.
  void ResetLayout();

 signals:
  // A compile ended (or could not start); `summary` is what the status bar shows.
  void compileFinished(const QString& summary);
  // The panes follow the document as it stands now.
  void refreshed();

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void BuildPanes();
  void BuildMenus();
  QMenu* AddFileMenu();
  // The File menu's New from Example, one entry for each of ExampleProjects.
  void AddExamplesMenu(QMenu* file);
  QMenu* AddEditMenu();
  void AddUndoActions(QMenu* edit);
  // Edit Answers…, Delete, the moves and Negate Condition: what they act on is the selected
  // node.
  void AddNodeActions(QMenu* edit);
  QMenu* AddViewMenu();
  // The layout the last window left in the settings, or the first one.
  void RestoreLayout();
  void SaveLayout() const;
  QMenu* AddBuildMenu();
  QMenu* AddHelpMenu();
  // Asks for the refresh once, however often the document changes before it runs.
  void AskRefresh();
  // The refresh asked for, unless an add or Edit Answers still asks its questions: then it
  // waits until they are answered, and the step is done.
  void RefreshBeforePaint();
  // The refresh: the Source pane, the checks with the Problems pane, the title and recovery.
  void DocumentChanged();
  void ShowCompilerProblems();
  void CompileEnded(const CompilerRunResult& result);
  void Failed(const QString& reason);
  void EndCompile(const QString& summary);
  void ShowAbout();
  void ShowCompilerSettings();

  // Asks `question` about unsaved changes, one that names what comes next; true to go on
  // (saved or discarded).
  bool KeepChangesAsked(const QString& question);
  // Opens `path` as the project shown, or, `as_new`, as an untitled one.
  bool ReadInto(const QString& path, bool as_new = false);
  bool WriteProject(const QString& path);
  void MarkSaved(const QString& path);
  void ShowTitle();
  // The title's marker and the recovery file follow the undo stack's clean state.
  void FollowUnsavedChanges();
  void RememberRecent(const QString& path);
  void FillRecentMenu();
  // A file dialog of the window's own kind, named `name`; the empty text when cancelled.
  QString ChooseFile(const char* name, const QString& caption, const QString& start,
                     const QString& filter, bool saving);
  void Tell(const char* name, QMessageBox::Icon icon, const QString& text);

  // Goes last: the views bound to it go first.
  std::unique_ptr<PluginSession> session_;
  PluginForm* form_ = nullptr;
  SourcePane* source_pane_ = nullptr;
  ProblemsPane* problems_pane_ = nullptr;
  QDockWidget* source_dock_ = nullptr;
  QDockWidget* problems_dock_ = nullptr;
  QAction* compile_action_ = nullptr;
  QAction* stop_compile_action_ = nullptr;
  QByteArray first_dock_state_;  // the panes where the window made them

  bool refresh_asked_ = false;  // a queued RefreshBeforePaint will run
  bool refresh_held_ = false;   // asked for while a step asked its questions
  int refreshes_ = 0;
  KeptChecks checks_;                    // the checks' problems, kept from one change to the next
  std::vector<SourceProblem> compiled_;  // the last compile's, until the plugin changes
  // Counts the plugin's changes, so that a compile that ends after one is not shown as current.
  unsigned long long generation_ = 0;
  unsigned long long compiled_generation_ = 0;
  SourceMap compiled_map_;
  std::unique_ptr<QTemporaryDir> compile_folder_;
  CompilerRun* compiler_ = nullptr;
  int compile_timeout_ms_ = 60'000;
  DeployActions* deploy_ = nullptr;

  QString project_path_;
  QMenu* recent_menu_ = nullptr;
  std::unique_ptr<RecoveryFile> recovery_;
};

}  // namespace quorvel
