#include "ui/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QDockWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QUndoStack>
#include <QVBoxLayout>
#include <QWhatsThis>

#include "app/project_io.h"
#include "codegen/compiler_messages.h"
#include "codegen/source_writer.h"
#include "ui/compile_words.h"
#include "ui/compiler_run.h"
#include "ui/compiler_settings_dialog.h"
#include "ui/counters_dialog.h"
#include "ui/deploy_actions.h"
#include "ui/languages.h"
#include "ui/plugin_form.h"
#include "ui/plugin_form_layout.h"
#include "ui/problems_pane.h"
#include "ui/qt_text.h"
#include "ui/recovery_file.h"
#include "ui/save_messages.h"
#include "ui/source_pane.h"

namespace quorvel {
namespace {

// The name of the temporary source file: the compiler's messages name it.
constexpr const char* kCompiledFileName = "plugin.sma";

// The window's first size, the README's picture's: the form at its least size, the Source pane
// beside it and the Problems pane under it.
constexpr QSize kFirstWindowSize{1180, 860};
// The version of the panes' places the settings keep: places saved by another version of the
// panes are not restored.
constexpr int kDockStateVersion = 1;

}  // namespace

MainWindow::MainWindow(std::filesystem::path program_folder, QWidget* parent)
    : MainWindow(ProgramPlaces{.program_folder = std::move(program_folder)}, parent) {}

MainWindow::MainWindow(ProgramPlaces places, QWidget* parent)
    : MainWindow(StartProgram(places), places, parent) {}

MainWindow::MainWindow(WindowStart start, ProgramPlaces places, QWidget* parent)
    : QMainWindow(parent) {
  setObjectName("AppWindow");
  setWindowTitle("Quorvel");
  session_ = std::make_unique<PluginSession>(std::move(start), std::move(places));
  form_ = new PluginForm(*session_);
  setCentralWidget(form_);  // a child now: its least size is the least of the window's middle
  compiler_ = new CompilerRun(this);
  connect(compiler_, &CompilerRun::finished, this, &MainWindow::CompileEnded);
  recovery_ = std::make_unique<RecoveryFile>(
      QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
      RecoveryFile::KeptTextOf([this]() -> const Document& { return session_->document(); },
                               session_->catalogue()));
  connect(recovery_.get(), &RecoveryFile::written, this, [this](const QString& problem) {
    if (!problem.isEmpty()) {
      statusBar()->showMessage(
          tr("The recovery file \"%1\" could not be written: %2.").arg(recovery_->path(), problem));
    }
  });
  setAcceptDrops(true);
  BuildPanes();
  BuildMenus();
  first_dock_state_ = saveState(kDockStateVersion);
  RestoreLayout();
  source_pane_->SetBeforeRead([this] { Flush(); });
  connect(session_.get(), &PluginSession::documentChanged, this, &MainWindow::AskRefresh);
  connect(session_.get(), &PluginSession::askingEnded, this, [this] {
    if (!refresh_held_ || refresh_asked_) return;
    refresh_asked_ = true;
    QMetaObject::invokeMethod(this, &MainWindow::RefreshBeforePaint, Qt::QueuedConnection);
  });
  connect(session_->undo_stack(), &QUndoStack::cleanChanged, this,
          &MainWindow::FollowUnsavedChanges);
  connect(form_, &PluginForm::selectedNodeChanged, source_pane_, &SourcePane::MarkNode);
  connect(source_pane_, &SourcePane::nodeClicked, form_, &PluginForm::SelectNode);
  connect(problems_pane_, &ProblemsPane::nodeActivated, form_, &PluginForm::SelectNode);
  // Save tells what the kept checks hold, brought up to the document first; a step still asking
  // its questions holds the refresh, and is checked whole.
  form_->SetCheckedProblems([this] {
    if (session_->asking()) return CheckPlugin(session_->document());
    Flush();
    return checks_.Problems();
  });
  AskRefresh();
  Flush();
  statusBar()->showMessage(tr("Ready."));
}

MainWindow::~MainWindow() {
  // The session goes with this window's members, after the form bound to it: the stack it
  // clears on its way tells no one.
  disconnect(session_->undo_stack(), nullptr, this, nullptr);
  disconnect(session_.get(), nullptr, this, nullptr);
  delete takeCentralWidget();
}

void MainWindow::BuildPanes() {
  source_pane_ = new SourcePane;
  auto* source = new QWidget;
  auto* layout = new QVBoxLayout(source);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* tools = new QToolBar(source);
  tools->setObjectName("SourceTools");
  QAction* copy_all = tools->addAction(tr("Copy All"), source_pane_, &SourcePane::CopyAll);
  copy_all->setObjectName("CopyAll");
  copy_all->setToolTip(tr("Copy the whole source, as Save writes it"));
  layout->addWidget(tools);
  layout->addWidget(source_pane_);

  source_dock_ = new QDockWidget(tr("Source"), this);
  source_dock_->setObjectName("SourceDock");
  source_dock_->setWidget(source);
  addDockWidget(Qt::RightDockWidgetArea, source_dock_);

  problems_pane_ = new ProblemsPane;
  problems_pane_->setAccessibleName(tr("Problems"));
  problems_dock_ = new QDockWidget(tr("Problems"), this);
  problems_dock_->setObjectName("ProblemsDock");
  problems_dock_->setWidget(problems_pane_);
  addDockWidget(Qt::BottomDockWidgetArea, problems_dock_);
}

// Every menu of the bar is built here, in the order the bar shows them.
void MainWindow::BuildMenus() {
  AddFileMenu();
  QMenu* edit = AddEditMenu();
  AddUndoActions(edit);
  edit->addSeparator();
  AddNodeActions(edit);
  edit->addSeparator();
  edit->addAction(tr("&Counters…"), this, [this] { CountersDialog::ShowFor(this, *session_); })
      ->setObjectName("Counters");
  AddViewMenu();
  AddBuildMenu();
  AddHelpMenu();
}

QMenu* MainWindow::AddEditMenu() {
  QMenu* edit = menuBar()->addMenu(tr("&Edit"));
  edit->setObjectName("EditMenu");
  return edit;
}

// Undo and Redo act on the session's stack and name the step they would take back or make again.
// Their keys act while this window is the active one: not while a dialog is open.
void MainWindow::AddUndoActions(QMenu* edit) {
  QUndoStack* stack = session_->undo_stack();
  QAction* undo = stack->createUndoAction(edit, tr("&Undo"));
  undo->setObjectName("Undo");
  undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  QAction* redo = stack->createRedoAction(edit, tr("&Redo"));
  redo->setObjectName("Redo");
  redo->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  edit->addAction(undo);
  edit->addAction(redo);
}

QMenu* MainWindow::AddViewMenu() {
  QMenu* view = menuBar()->addMenu(tr("&View"));
  view->setObjectName("ViewMenu");
  QAction* source = source_dock_->toggleViewAction();
  source->setText(tr("&Source"));
  source->setObjectName("ToggleSource");
  view->addAction(source);
  QAction* problems = problems_dock_->toggleViewAction();
  problems->setText(tr("&Problems"));
  problems->setObjectName("ToggleProblems");
  view->addAction(problems);
  view->addSeparator();
  view->addAction(tr("Reset &Layout"), this, &MainWindow::ResetLayout)
      ->setObjectName("ResetLayout");
  view->addSeparator();
  AddLanguageMenu(*view, *statusBar());
  return view;
}

void MainWindow::RestoreLayout() {
  const QSettings settings;
  if (!restoreGeometry(settings.value(kGeometrySetting).toByteArray()) ||
      !restoreState(settings.value(kDockStateSetting).toByteArray(), kDockStateVersion)) {
    ResetLayout();
  }
}

void MainWindow::SaveLayout() const {
  QSettings settings;
  settings.setValue(kGeometrySetting, saveGeometry());
  settings.setValue(kDockStateSetting, saveState(kDockStateVersion));
}

void MainWindow::ResetLayout() {
  setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
  restoreState(first_dock_state_, kDockStateVersion);
  const QScreen* screen = this->screen();
  const QRect room = screen != nullptr ? screen->availableGeometry() : QRect({}, kFirstWindowSize);
  const QSize size = kFirstWindowSize.boundedTo(room.size());
  resize(size);
  // Asked for more room than there is, the panes take all the form leaves at its least size.
  resizeDocks({source_dock_}, {size.width()}, Qt::Horizontal);
  resizeDocks({problems_dock_}, {size.height()}, Qt::Vertical);
  move(room.center() - rect().center());
}

QMenu* MainWindow::AddBuildMenu() {
  QMenu* build = menuBar()->addMenu(tr("&Build"));
  build->setObjectName("BuildMenu");
  compile_action_ = build->addAction(tr("&Compile"), this, &MainWindow::Compile);
  compile_action_->setObjectName("Compile");
  compile_action_->setShortcut(QKeySequence(Qt::Key_F9));
  compile_action_->setShortcutContext(Qt::ApplicationShortcut);
  stop_compile_action_ = build->addAction(tr("S&top Compiling"), this, &MainWindow::StopCompile);
  stop_compile_action_->setObjectName("StopCompile");
  stop_compile_action_->setEnabled(false);
  QAction* settings =
      build->addAction(tr("Compiler &Settings…"), this, &MainWindow::ShowCompilerSettings);
  settings->setObjectName("CompilerSettings");
  deploy_ = new DeployActions(this, build);
  return build;
}

QMenu* MainWindow::AddHelpMenu() {
  QMenu* help = menuBar()->addMenu(tr("&Help"));
  help->setObjectName("HelpMenu");
  QAction* whats_this = QWhatsThis::createAction(this);  // Shift+F1
  whats_this->setObjectName("WhatsThis");
  help->addAction(whats_this);
  help->addSeparator();
  help->addAction(tr("&About Quorvel"), this, &MainWindow::ShowAbout)->setObjectName("About");
  return help;
}

void MainWindow::AskRefresh() {
  ++generation_;
  source_pane_->MarkStale();
  if (refresh_asked_) return;
  refresh_asked_ = true;
  // A paint is asked for at a lower priority than this call, so the refresh runs first; should
  // a paint come first all the same, event() runs the refresh before it.
  QMetaObject::invokeMethod(this, &MainWindow::RefreshBeforePaint, Qt::QueuedConnection);
}

void MainWindow::RefreshBeforePaint() {
  if (session_->asking()) {
    // Kept waiting until the step is done asking.
    refresh_held_ = refresh_held_ || refresh_asked_;
    refresh_asked_ = false;
    return;
  }
  Flush();
}

void MainWindow::Flush() {
  if (!refresh_asked_ && !refresh_held_) return;
  refresh_held_ = false;
  refresh_asked_ = false;
  DocumentChanged();
  ++refreshes_;
  emit refreshed();
}

bool MainWindow::event(QEvent* event) {
  if (event->type() == QEvent::UpdateRequest) RefreshBeforePaint();
  return QMainWindow::event(event);
}

void MainWindow::DocumentChanged() {
  const Document& document = session_->document();
  source_pane_->Refresh(document);
  checks_.Update(document);
  problems_pane_->ShowChecked(checks_);
  // The compiler's lines belong to a source that is no more.
  if (!compiled_.empty()) {
    compiled_.clear();
    ShowCompilerProblems();
  }
  FollowUnsavedChanges();
}

void MainWindow::FollowUnsavedChanges() {
  ShowTitle();
  if (modified()) {
    recovery_->Schedule();
  } else {
    recovery_->Discard();
  }
}

void MainWindow::ShowCompilerProblems() { problems_pane_->ShowCompiled(compiled_); }

bool MainWindow::ShowCompilerProblems(unsigned long long generation,
                                      std::vector<SourceProblem> problems) {
  if (generation != generation_) return false;
  compiled_ = std::move(problems);
  ShowCompilerProblems();
  return true;
}

bool MainWindow::compiling() const { return compiler_->running(); }

void MainWindow::Compile() {
  if (compiler_->running()) {
    statusBar()->showMessage(tr("The compiler is still running."));
    return;
  }
  const CompilerLocation compiler =
      FindCompiler(QSettings().value(kCompilerPathSetting).toString());
  if (compiler.path.isEmpty()) {
    Failed(compiler.problem);
    return;
  }
  compile_folder_ = std::make_unique<QTemporaryDir>();
  const QString source_file = compile_folder_->filePath(kCompiledFileName);
  const SaveResult written =
      compile_folder_->isValid()
          ? WriteSourceFile(source_pane_->source(), source_file.toStdString())
          : SaveResult{SaveStatus::kWriteFailed, {}, compile_folder_->errorString().toStdString()};
  if (written.status != SaveStatus::kSaved) {
    compile_folder_.reset();
    Failed(written.status == SaveStatus::kUnencodable
               ? tr("Not compiled: %1 Change that text and compile again.")
                     .arg(UnencodableText(written))
               : tr("Not compiled: the source could not be written into a temporary file "
                    "(%1).")
                     .arg(SaveFailureText(written)));
    return;
  }
  compiled_map_ = source_pane_->map();
  compiled_generation_ = generation_;
  compile_action_->setEnabled(false);
  stop_compile_action_->setEnabled(true);
  statusBar()->showMessage(tr("Compiling with \"%1\"…").arg(compiler.path));
  compiler_->Start(compiler.path, source_file, compile_timeout_ms_);
}

void MainWindow::StopCompile() { compiler_->Stop(); }

void MainWindow::CompileEnded(const CompilerRunResult& result) {
  compile_folder_.reset();
  if (!result.ran) {
    Failed(result.failure);
    return;
  }
  const CompilerOutput output = ParseCompilerOutput(result.output.toStdString());
  const QString summary = CompileWords::Summary(SummarizeCompile(output, result.exit_code));
  if (compiled_generation_ != generation_) {
    EndCompile(summary + " " +
               tr("The plugin changed while it compiled: compile again to see its messages."));
    return;
  }
  compiled_ = CompilerProblems(output, compiled_map_, kCompiledFileName);
  // Output of no known form says nothing line by line: the summary says what was seen.
  if (!output.Understood())
    compiled_.push_back(CompilerProblem({}, summary.toStdString(), CheckSeverity::kError));
  ShowCompilerProblems();
  EndCompile(summary);
}

// A compile that could not run: its reason stands in the Problems pane too, for no node.
void MainWindow::Failed(const QString& reason) {
  compiled_ = {CompilerProblem({}, reason.toStdString(), CheckSeverity::kError)};
  ShowCompilerProblems();
  EndCompile(reason);
}

void MainWindow::EndCompile(const QString& summary) {
  compile_action_->setEnabled(true);
  stop_compile_action_->setEnabled(false);
  statusBar()->showMessage(summary);
  emit compileFinished(summary);
}

void MainWindow::ShowCompilerSettings() {
  CompilerSettingsDialog dialog(session_->places().documents_folder, this);
  dialog.exec();
}

void MainWindow::ShowAbout() {
  QMessageBox box(
      QMessageBox::Information, tr("About Quorvel"),
      tr("Quorvel %1\n\nBuilds AMX Mod X server plugins from events and commands: pick an "
         "event, add the commands it runs, and save the Pawn source.")
          .arg(ProgramVersion()),
      QMessageBox::Ok, this);
  box.setObjectName("AboutBox");
  box.exec();
}

// The one question about unsaved changes: the form's Save writes only the source, which cannot
// be opened again, so the question is about the project.
void MainWindow::closeEvent(QCloseEvent* event) {
  if (KeepChangesAsked(
          tr("The plugin has changes that are not saved. Save the project before closing?"))) {
    StopCompile();  // nothing the compiler started outlives the window
    SaveLayout();
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace quorvel
