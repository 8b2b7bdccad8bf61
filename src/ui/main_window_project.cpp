// MainWindow's File and Edit menus: project files, New from Example, Export Source As…, Open
// Recent, dropped files, Edit Answers… and the recovery file's offer at start.
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>

#include "app/program_places.h"
#include "app/project_io.h"
#include "app/start_up.h"
#include "codegen/source_writer.h"
#include "editing/edit_answers.h"
#include "records/printable_text.h"
#include "ui/damaged_recovery.h"
#include "ui/dialog_folders.h"
#include "ui/main_window.h"
#include "ui/open_messages.h"
#include "ui/path_text.h"
#include "ui/plugin_form.h"
#include "ui/plugin_tree_view.h"
#include "ui/qt_text.h"
#include "ui/recovery_file.h"
#include "ui/save_messages.h"

namespace quorvel {
namespace {

// ChooseFile compares its filter with this text to pick the default suffix, so a caller that saves
// a project must pass exactly what this function returns.
QString ProjectFilter() {
  return QCoreApplication::translate("quorvel::MainWindow", "Quorvel projects (*.qvproj)");
}
QString SourceFilter() {
  return QCoreApplication::translate("quorvel::MainWindow", "Pawn source (*.sma)");
}

// The window holds file names as PathToText made them: a name that is not UTF-8 keeps its bytes.
std::filesystem::path PathOf(const QString& path) { return TextToPath(path); }

// The name the save dialogs start from: the plugin's file name, or "plugin" before one is typed.
std::string SuggestedName(const Document& document) {
  return document.info.file_name.empty() ? std::string("plugin") : document.info.file_name;
}

// Asked by both OpenProject and OpenProjectFile, so that a file from the dialog, the recent list
// or a drop meets the same question.
QString OpeningQuestion() {
  return QCoreApplication::translate(
      "quorvel::MainWindow",
      "The plugin has changes that are not saved. Save the project before opening another?");
}

// The letter case of the suffix does not matter: "KILL.QVPROJ" passes as well as "kill.qvproj".
// Only the name is looked at; whether the content is a project comes out in LoadProject.
bool IsProjectFile(const QString& path) {
  return path.endsWith(QString::fromUtf8(kProjectFileSuffix.data(),
                                         static_cast<qsizetype>(kProjectFileSuffix.size())),
                       Qt::CaseInsensitive);
}

// Adds an entry that runs `slot` when triggered. `receiver` is the connection's context, so the
// slot is no longer called once that object is gone. An empty `keys`, as Export Source As… passes,
// leaves the entry without a shortcut.
QAction* AddAction(QMenu* menu, const char* name, const QString& text, QKeySequence keys,
                   QObject* receiver, std::function<void()> slot) {
  QAction* action = menu->addAction(text, receiver, std::move(slot));
  action->setObjectName(name);
  action->setShortcut(keys);
  return action;
}

}  // namespace

QMenu* MainWindow::AddFileMenu() {
  QMenu* file = menuBar()->addMenu(tr("&File"));
  file->setObjectName("FileMenu");
  AddAction(file, "NewProject", tr("&New"), QKeySequence::New, this, [this] { NewProject(); });
  AddExamplesMenu(file);
  AddAction(file, "OpenProject", tr("&Open Project…"), QKeySequence::Open, this,
            [this] { OpenProject(); });
  // The menu is kept in a member because RememberRecent refills it after each project opened or
  // saved. It must be set before FillRecentMenu runs, which clears it first.
  recent_menu_ = file->addMenu(tr("Open &Recent"));
  recent_menu_->setObjectName("RecentMenu");
  FillRecentMenu();
  file->addSeparator();
  AddAction(file, "SaveProject", tr("&Save Project"), QKeySequence::Save, this,
            [this] { SaveProject(); });
  AddAction(file, "SaveProjectAs", tr("Save Project &As…"),
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), this, [this] { SaveProjectAs(); });
  AddAction(file, "ExportSource", tr("&Export Source As…"), {}, this, [this] { ExportSource(); });
  file->addSeparator();
  // close() sends the window a close event, which its handler can still refuse; quitting the
  // application directly would not go through the window.
  AddAction(file, "Quit", tr("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q), this,
            [this] { close(); });
  return file;
}

// The examples are listed once, when the menu is built; a file added to their folder later is not
// in the menu until it is built again.
void MainWindow::AddExamplesMenu(QMenu* file) {
  QMenu* examples = file->addMenu(tr("New from E&xample"));
  examples->setObjectName("ExamplesMenu");
  for (const std::filesystem::path& example : ExampleProjects(session_->places())) {
    // "kill_announcer.qvproj" is shown as "Kill announcer".
    QString caption = PathToText(example.stem()).replace('_', ' ');
    if (!caption.isEmpty()) caption[0] = caption[0].toUpper();
    const QString path = PathToText(example);
    // The path is captured by value, since the loop's variable is gone long before the entry is
    // chosen.
    QAction* action = examples->addAction(caption, this, [this, path] { NewFromExample(path); });
    action->setObjectName("ExampleProject");
    action->setData(path);
    action->setToolTip(path);
  }
  // With no examples found the submenu stays visible but greyed, instead of opening empty.
  examples->setEnabled(!examples->isEmpty());
}

// Needs form_ and its plugin tree to exist already, because the tree is looked up here and given
// two of the actions. The slots ask for the selected node when they run, so they act on the
// selection of that moment and not on that of the menu's making.
void MainWindow::AddNodeActions(QMenu* edit) {
  AddAction(edit, "EditAnswers", tr("Edit &Answers…"), QKeySequence(Qt::Key_F2), this,
            [this] { EditAnswers(); });
  // The keys of these three are the plugin tree's own (the form's shortcuts act when the tree
  // has the focus, so Delete still deletes text in a box): the menu shows them and acts alone.
  const auto tree_key = [](QAction* action) { action->setShortcutContext(Qt::WidgetShortcut); };
  tree_key(AddAction(edit, "DeleteNode", tr("&Delete"), QKeySequence::Delete, this,
                     [this] { session_->Delete(form_->SelectedNode()); }));
  tree_key(AddAction(edit, "MoveNodeUp", tr("Move &Up"), QKeySequence(Qt::CTRL | Qt::Key_Up), this,
                     [this] { session_->MoveUp(form_->SelectedNode()); }));
  tree_key(AddAction(edit, "MoveNodeDown", tr("Move Do&wn"), QKeySequence(Qt::CTRL | Qt::Key_Down),
                     this, [this] { session_->MoveDown(form_->SelectedNode()); }));
  // These act through the tree itself, which they are added to: with the focus in a text box,
  // Ctrl+Left and Ctrl+Right still go from word to word.
  auto* tree = form_->findChild<PluginTreeView*>();
  // Captures only `this` and is copied into the slots below, which outlive this function. A move
  // that was made says nothing; a refused one leaves its reason in the status bar.
  const auto refused = [this](bool moved, const QString& why) {
    if (!moved) statusBar()->showMessage(why);
  };
  // A widget shortcut acts only while a widget that holds the action has the focus. Adding the
  // action to the tree is therefore what makes its key work there; without it the menu would show
  // a key that does nothing. The reference capture is fine because this runs only within
  // AddNodeActions.
  const auto on_tree = [&](QAction* action) {
    tree_key(action);
    tree->addAction(action);
  };
  on_tree(AddAction(edit, "MoveIntoBlock", tr("Move &Into Block"),
                    QKeySequence(Qt::CTRL | Qt::Key_Right), this, [this, refused] {
                      refused(session_->MoveIntoBlock(form_->SelectedNode()),
                              tr("Nothing moved: no block stands just above the selected node "
                                 "that could hold it."));
                    }));
  on_tree(AddAction(edit, "MoveOutOfBlock", tr("Move &Out of Block"),
                    QKeySequence(Qt::CTRL | Qt::Key_Left), this, [this, refused] {
                      refused(session_->MoveOutOfBlock(form_->SelectedNode()),
                              tr("Nothing moved: the selected node stands in no block, or "
                                 "cannot stand after it."));
                    }));
  AddAction(edit, "NegateCondition", tr("&Negate Condition"), {}, this, [this, refused] {
    refused(session_->NegateCondition(form_->SelectedNode()),
            tr("Select an \"Only if\" block to negate its condition."));
  });
}

bool MainWindow::modified() const { return session_->HasUnsavedChanges(); }

// Must be called after project_path_ or the saved state changes, as it reads both. Qt shows the
// "[*]" as a star while the window is marked modified and drops it otherwise. Only the last suffix
// is cut from the name: "kill.v2.qvproj" gives "kill.v2[*] - Quorvel".
void MainWindow::ShowTitle() {
  const QString name =
      project_path_.isEmpty() ? tr("Untitled") : QFileInfo(project_path_).completeBaseName();
  setWindowTitle(tr("%1[*] - Quorvel").arg(name));
  setWindowModified(modified());
}

// Makes the present document the saved one. An empty path stands for a plugin that has no file
// yet: it is shown as "Untitled" and neither the recent list nor the dialog folder changes.
// ShowTitle comes last because it reads what the steps above set.
void MainWindow::MarkSaved(const QString& path) {
  project_path_ = path;
  // Marks the present undo position as the saved one, so that undoing a later edit brings the
  // stack back to clean.
  session_->undo_stack()->setClean();
  // With nothing unsaved there is nothing to recover, so a recovery file left here would bring an
  // outdated offer at the next start.
  recovery_->Discard();
  if (!path.isEmpty()) {
    RememberRecent(path);
    RememberDialogFolder(FileKind::kProject, QFileInfo(path).absoluteFilePath());
  }
  ShowTitle();
}

// Blocks until the box is closed. `name` becomes the box's object name, by which it can be found
// while it is open.
void MainWindow::Tell(const char* name, QMessageBox::Icon icon, const QString& text) {
  QMessageBox box(icon, "Quorvel", text, QMessageBox::Ok, this);
  box.setObjectName(name);
  box.exec();
}

// True means the caller may replace the plugin: nothing was unsaved, the user discarded the
// changes, or they were saved. Callers must ask this before they touch the document.
bool MainWindow::KeepChangesAsked(const QString& question) {
  if (!modified()) return true;
  QMessageBox box(QMessageBox::Question, "Quorvel", question,
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
  box.setObjectName("ClosePrompt");
  box.setDefaultButton(QMessageBox::Save);
  switch (box.exec()) {
    case QMessageBox::Save:
      // The answer Save counts only if the saving succeeds. A cancelled file dialog, a refused
      // replacement or a write error returns false, and the plugin stays in the window.
      return SaveProject();
    case QMessageBox::Discard:
      return true;
    default:
      return false;
  }
}

// Returns the chosen path, or an empty string when the dialog was cancelled; each caller takes
// empty as "do nothing".
QString MainWindow::ChooseFile(const char* name, const QString& caption, const QString& start,
                               const QString& filter, bool saving) {
  QFileDialog dialog(this, caption, start, filter);
  dialog.setObjectName(name);
  // The same dialog on every desktop, and one a test can answer.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // Qt appends the suffix to a name typed without one: "kill" becomes "kill.qvproj" with the
  // project filter and "kill.sma" with the source filter.
  if (saving) dialog.setDefaultSuffix(filter == ProjectFilter() ? "qvproj" : "sma");
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

bool MainWindow::NewProject() {
  if (!KeepChangesAsked(tr("The plugin has changes that are not saved. Save the project before "
                           "starting a new one?")))
    return false;
  // MarkSaved has to follow Replace, so that the clean mark is set on the new document and not on
  // the one that is going away.
  session_->Replace([](Document& document) { document = NewDocument(); });
  MarkSaved({});
  statusBar()->showMessage(tr("A new project."));
  return true;
}

bool MainWindow::OpenProject() {
  // The question comes before the file dialog, so a Cancel here ends the command without a second
  // window.
  if (!KeepChangesAsked(OpeningQuestion())) return false;
  const QString start = DialogFolder(FileKind::kProject, session_->places().documents_folder);
  const QString path =
      ChooseFile("OpenProjectDialog", tr("Open Project"), start, ProjectFilter(), false);
  return !path.isEmpty() && ReadInto(path);
}

// Opens a path that is already known, as the recent list and a drop have it, so no file dialog is
// shown.
bool MainWindow::OpenProjectFile(const QString& path) {
  return KeepChangesAsked(OpeningQuestion()) && ReadInto(path);
}

bool MainWindow::NewFromExample(const QString& path) {
  return KeepChangesAsked(tr("The plugin has changes that are not saved. Save the project before "
                             "opening an example?")) &&
         ReadInto(path, true);
}

// The whole file is loaded before the session is touched, so a file that fails to load leaves the
// plugin, its path and its undo history as they were. Callers must have settled unsaved changes
// through KeepChangesAsked first.
bool MainWindow::ReadInto(const QString& path, bool as_new) {
  ProjectLoad load = LoadProject(PathOf(path), session_->catalogue());
  if (load.error) {
    Tell("OpenError", QMessageBox::Critical,
         OpenMessages::ProjectError(*load.error) + "\n\n" +
             tr("The window keeps the plugin it had."));
    return false;
  }
  LoadedProject& loaded = *load.project;
  session_->Replace([&loaded](Document& into) { TakeLoadedProject(into, loaded); });
  // An example opens as a new project would: Save Project asks for a name of the user's own.
  MarkSaved(as_new ? QString() : path);
  statusBar()->showMessage(
      as_new ? tr("A new project from the example \"%1\": Save Project asks where to keep it.")
                   .arg(QFileInfo(path).completeBaseName())
             : tr("Opened \"%1\".").arg(path));
  // Missing entries and pictures do not make the opening fail: the plugin is already in the window
  // when these messages appear, and the result is still true.
  if (!loaded.missing_palette_keys.empty()) {
    Tell("MissingEntries", QMessageBox::Information,
         OpenMessages::MissingEntries(PathOf(path), loaded.missing_palette_keys));
  }
  if (!loaded.missing_pictures.empty()) {
    Tell("MissingPictures", QMessageBox::Information,
         OpenMessages::MissingPictures(PathOf(path), loaded.missing_pictures));
  }
  return true;
}

// Writes in at most two attempts. The first leaves a read-only file alone and reports it; if the
// user agrees, the second is allowed to replace it. MarkSaved runs only after a write without
// error, so a failure keeps the changes marked as unsaved.
bool MainWindow::WriteProject(const QString& path) {
  // The namespace is spelled out because the member SaveProject would otherwise hide the free
  // function of that name.
  auto error = quorvel::SaveProject(PathOf(path), session_->document(), session_->catalogue());
  if (error && error->read_only) {
    // Refusing the replacement was the user's own choice, so it returns without an error box.
    if (!AskReplaceReadOnly(this, error->path)) return false;
    error = quorvel::SaveProject(PathOf(path), session_->document(), session_->catalogue(),
                                 {.replace_read_only = true});
  }
  // Tests the result of whichever attempt came last, as the second one overwrites the first one's
  // error.
  if (error) {
    Tell("SaveProjectError", QMessageBox::Critical,
         tr("The project was not saved to \"%1\".\n\n%2")
             .arg(Text(PrintablePath(error->path)), WriteFailureText(*error)));
    return false;
  }
  MarkSaved(path);
  statusBar()->showMessage(tr("Saved \"%1\".").arg(path));
  return true;
}

bool MainWindow::SaveProject() {
  // The path is empty for a new project, an example and a restored plugin, so each of these asks
  // for a name at its first save.
  if (project_path_.isEmpty()) return SaveProjectAs();
  return WriteProject(project_path_);
}

bool MainWindow::SaveProjectAs() {
  // A project with a path offers its present name again. Otherwise the plugin's file name is used:
  // "kill" gives "kill.qvproj", and with none typed it is "plugin.qvproj".
  const QString name = project_path_.isEmpty()
                           ? Text(SuggestedName(session_->document()) + ".qvproj")
                           : QFileInfo(project_path_).fileName();
  const QString start = DialogFile(FileKind::kProject, session_->places().documents_folder, name);
  const QString path =
      ChooseFile("SaveProjectDialog", tr("Save Project As"), start, ProjectFilter(), true);
  return !path.isEmpty() && WriteProject(path);
}

// Writes the source beside the project's own state: MarkSaved is not called, so the project path
// stays and unsaved changes remain unsaved after an export.
bool MainWindow::ExportSource() {
  const Document& project = session_->document();
  const QString start = DialogFile(FileKind::kSource, session_->places().documents_folder,
                                   Text(SuggestedName(project) + ".sma"));
  const QString path =
      ChooseFile("ExportSourceDialog", tr("Export Source As"), start, SourceFilter(), true);
  if (path.isEmpty()) return false;
  SaveResult result = SaveSourceTo(project, PathOf(path));
  // The same two attempts as in WriteProject, told apart here by a status instead of an optional
  // error.
  if (result.status == SaveStatus::kReadOnly) {
    if (!AskReplaceReadOnly(this, result.path)) return false;
    result = SaveSourceTo(project, PathOf(path), {.replace_read_only = true});
  }
  if (result.status != SaveStatus::kSaved) {
    Tell("ExportError", QMessageBox::Critical,
         tr("The source was not written to \"%1\".\n\n%2")
             .arg(Text(PrintablePath(result.path)), SaveFailureText(result)));
    return false;
  }
  RememberDialogFolder(FileKind::kSource, path);
  statusBar()->showMessage(tr("Exported the source to \"%1\".").arg(path));
  return true;
}

void MainWindow::RememberRecent(const QString& path) {
  QSettings settings;
  QStringList recent = settings.value(kRecentSetting).toStringList();
  // Stored as an absolute path, so that the entry still leads to the file when the program is
  // started from another folder.
  const QString absolute = TextForSettings(QFileInfo(path).absoluteFilePath());
  // Removing before prepending moves a known project to the front instead of listing it twice:
  // with a, b, c stored, opening b gives b, a, c. The comparison is with the converted text,
  // because that is the form the list holds.
  recent.removeAll(absolute);
  recent.prepend(absolute);
  while (recent.size() > kMostRecent) recent.removeLast();
  settings.setValue(kRecentSetting, recent);
  FillRecentMenu();
}

// Rebuilds the menu from the settings, so RememberRecent has to store the list before it calls
// this.
void MainWindow::FillRecentMenu() {
  recent_menu_->clear();
  // The program keeps kMostRecent; a settings file may name any number more.
  const QStringList recent = QSettings().value(kRecentSetting).toStringList().mid(0, kMostRecent);
  for (int i = 0; i < recent.size(); ++i) {
    // Undoes the conversion RememberRecent made with TextForSettings; the stored text is not used
    // as a path directly.
    const QString path = TextFromSettings(recent[i]);
    QAction* action =
        recent_menu_->addAction(QString("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()), this,
                                [this, path] { OpenProjectFile(path); });
    action->setObjectName("RecentProject");
    action->setData(path);
    action->setToolTip(path);
  }
  recent_menu_->setEnabled(!recent.isEmpty());
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  // Exactly one local project file is accepted. For anything else the event is not accepted, so Qt
  // does not offer the drop to this window.
  if (urls.size() == 1 && urls.front().isLocalFile() && IsProjectFile(urls.front().toLocalFile())) {
    event->acceptProposedAction();
  }
}

void MainWindow::dropEvent(QDropEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  if (urls.size() != 1 || !urls.front().isLocalFile()) return;
  event->acceptProposedAction();
  // The path is copied out now, since the event and its data are gone when the queued call runs.
  const QString path = urls.front().toLocalFile();
  // The drag's source waits for the drop to end: the questions come after it.
  QMetaObject::invokeMethod(
      this, [this, path] { OpenProjectFile(path); }, Qt::QueuedConnection);
}

void MainWindow::EditAnswers() {
  const TreeNode* selected = form_->SelectedNode();
  // Copied before the session runs the edit, so that the message below does not have to read the
  // node afterwards. With nothing selected the key is empty and the session is given null.
  const std::string palette_key = selected == nullptr ? std::string() : selected->palette_key;
  const std::optional<EditAnswersOutcome> asked = session_->EditAnswers(selected);
  // No outcome at all means the selection is nothing whose answers could be edited, which is
  // different from an edit that was tried and ended without a change.
  if (!asked) {
    statusBar()->showMessage(tr("Select an event or a command in the plugin to edit its answers."));
    return;
  }
  const EditAnswersOutcome outcome = *asked;
  // A refusal that the user has to understand gets a box; the outcomes that need no action go to
  // the status bar.
  switch (outcome) {
    case EditAnswersOutcome::kNotInPalette:
      Tell("EditAnswersRefused", QMessageBox::Warning,
           tr("The palette no longer holds \"%1\" (its plug-in was removed), so its "
              "questions cannot be asked again. The node stays as it is.")
               .arg(Text(PrintableText(palette_key))));
      break;
    case EditAnswersOutcome::kNoQuestions:
      statusBar()->showMessage(tr("This entry asks no questions."));
      break;
    case EditAnswersOutcome::kFillStopped:
      Tell("EditAnswersRefused", QMessageBox::Warning,
           tr("The entry's record cannot be filled in, so its questions are not asked again. "
              "The node stays as it is."));
      break;
    case EditAnswersOutcome::kCancelled:
      statusBar()->showMessage(tr("Nothing changed."));
      break;
    case EditAnswersOutcome::kEdited:
      statusBar()->showMessage(tr("The answers were changed."));
      break;
  }
}

// Goes through the recovery files that earlier runs left, restoring at most one, since the window
// holds one plugin. Unreadable files are collected on the way and asked about together after the
// loop.
void MainWindow::OfferRecovery() {
  const QString folder = QFileInfo(recovery_->path()).path();
  std::vector<DamagedRecoveryFile> damaged;
  bool restored = false;
  // Every left file is claimed before the first question, so that a program started meanwhile
  // is offered none of them; the claims of those left alone end with the loop.
  for (RecoveryFile::Orphan& orphan : RecoveryFile::ClaimOrphans(folder)) {
    ProjectLoad load = LoadProject(PathOf(orphan.path()), session_->catalogue());
    if (load.error) {
      // Moving the orphan into the list keeps its claim beyond the loop, until the question about
      // damaged files has been dealt with.
      damaged.push_back({std::move(orphan), OpenMessages::ProjectError(*load.error)});
      continue;
    }
    // Tested after the load, so that damaged files are still collected once a plugin has been
    // restored. A readable one is left on disk.
    if (restored) continue;  // offered at the next start
    QMessageBox box(QMessageBox::Question, "Quorvel",
                    tr("Quorvel did not end cleanly last time, and the plugin it held had "
                       "changes that were not saved (from %1). Restore them?")
                        .arg(QFileInfo(orphan.path()).lastModified().toString(Qt::TextDate)),
                    QMessageBox::Yes | QMessageBox::Discard, this);
    box.setObjectName("RecoveryPrompt");
    box.button(QMessageBox::Yes)->setText(tr("&Restore"));
    box.setDefaultButton(QMessageBox::Yes);
    if (box.exec() != QMessageBox::Yes) {
      // The file is deleted at once, so a declined plugin is not offered again.
      orphan.Remove();
      continue;
    }
    LoadedProject loaded = std::move(*load.project);
    session_->Replace([&loaded](Document& into) { TakeLoadedProject(into, loaded); });
    // No file holds what was restored: it stays unsaved until Save Project.
    session_->undo_stack()->resetClean();
    project_path_.clear();
    ShowTitle();
    // The left file goes once this run's own file holds its changes.
    recovery_->Adopt(std::move(orphan));
    if (recovery_->WriteNow()) {
      statusBar()->showMessage(tr("The unsaved changes were restored: save them as a project."));
    }
    restored = true;
  }
  // The claims move along with the list. The folder passed is "damaged" inside the recovery
  // folder: for "/r" it is "/r/damaged".
  AskAboutDamagedRecoveryFiles(this, std::move(damaged), QDir(folder).filePath("damaged"));
}

}  // namespace quorvel
