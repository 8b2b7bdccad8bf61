/*
 * Takes the open plugin through a compile and then to a server or to a file the user chose, and
 * removes a deployed one. DeployToServer and ExportCompiledPlugin ask their questions first, leave
 * the goal and its plan or path in members, and hand over to StartCompile, which returns while the
 * compiler runs. The compiler's finished signal brings control back in CompileEnded, which checks
 * the output and passes the bytes to Written, where the goal decides what happens. Those members
 * describe a single run, so no command starts while one is under way. Commands that get past that
 * check finish in End, directly or through Refuse.
 */
#include "ui/deploy_actions.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QUrl>

#include "app/program_places.h"
#include "app/save_folder.h"
#include "codegen/compiler_messages.h"
#include "records/printable_text.h"
#include "ui/compile_words.h"
#include "ui/compiler_run.h"
#include "ui/deploy_messages.h"
#include "ui/main_window.h"
#include "ui/plugin_form.h"
#include "ui/save_messages.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

QString CompiledFilter() {
  return QCoreApplication::translate("quorvel::DeployActions", "Compiled plugins (*.amxx)");
}

// Native keeps the path as it is, for handing to Qt or the compiler; Shown goes through
// PrintablePath and is meant for messages, so its result must not be turned back into a path.
fs::path PathOf(const QString& path) { return path.toStdString(); }
QString Shown(const fs::path& path) { return QString::fromStdString(PrintablePath(path)); }
QString Native(const fs::path& path) { return QString::fromStdString(path.string()); }

// QSettings takes "/" in a key as a group separator, so the path is percent-encoded into one
// level: "/home/me/x" becomes "%2Fhome%2Fme%2Fx". Making it absolute first gives the same project
// the same key whatever the working directory.
QString SettingKey(const QString& project_path) {
  return QString(DeployActions::kModFoldersSetting) + "/" +
         QString::fromLatin1(QUrl::toPercentEncoding(QFileInfo(project_path).absoluteFilePath()));
}

DeployProblem Problem(DeployCode code, fs::path path, const QString& detail,
                      std::string text = {}) {
  DeployProblem problem;
  problem.code = code;
  problem.path = std::move(path);
  problem.text = std::move(text);
  problem.detail = detail.toStdString();
  return problem;
}

void Tell(QWidget* parent, const char* name, QMessageBox::Icon icon, const QString& text) {
  QMessageBox box(icon, "Quorvel", text, QMessageBox::Ok, parent);
  box.setObjectName(name);
  box.exec();
}

}  // namespace

// The CompilerRun is a child of this object and goes with it, which also ends a compile still
// running at that time.
DeployActions::DeployActions(MainWindow* window, QMenu* build)
    : QObject(window), window_(window), compiler_(new CompilerRun(this)) {
  setObjectName("DeployActions");
  connect(compiler_, &CompilerRun::finished, this, &DeployActions::CompileEnded);
  build->addSeparator();
  export_action_ =
      build->addAction(tr("&Export Compiled Plugin…"), this, &DeployActions::ExportCompiledPlugin);
  export_action_->setObjectName("ExportCompiled");
  deploy_action_ = build->addAction(tr("&Deploy to Server…"), this, &DeployActions::DeployToServer);
  deploy_action_->setObjectName("DeployToServer");
  remove_action_ =
      build->addAction(tr("&Remove from Server"), this, &DeployActions::RemoveFromServer);
  remove_action_->setObjectName("RemoveFromServer");
}

DeployActions::~DeployActions() = default;

bool DeployActions::running() const { return compiler_->running(); }

QString DeployActions::RememberedModFolder() const {
  const QString& project = window_->project_path();
  // A project without a path has no key, so its folder lives only in this object. Once the project
  // has a path, only the setting for that path is read.
  if (project.isEmpty()) return untitled_mod_folder_;
  return QSettings().value(SettingKey(project)).toString();
}

void DeployActions::RememberModFolder(const QString& folder) {
  const QString& project = window_->project_path();
  if (project.isEmpty()) {
    untitled_mod_folder_ = folder;
  } else {
    QSettings().setValue(SettingKey(project), folder);
  }
}

// The folder dialog opens with the remembered mod folder selected, so that deploying again is
// one more click.
QString DeployActions::ChooseModFolder(const QString& caption) {
  QFileDialog dialog(window_, caption);
  dialog.setObjectName("ModFolderDialog");
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  dialog.setFileMode(QFileDialog::Directory);
  const QFileInfo remembered(RememberedModFolder());
  if (!remembered.filePath().isEmpty()) {
    // For "/srv/hlds/cstrike" the dialog opens in "/srv/hlds" with "cstrike" selected; opening in
    // the folder itself would leave nothing selected.
    dialog.setDirectory(remembered.absolutePath());
    dialog.selectFile(remembered.fileName());
  }
  // Cancelling gives an empty string, which the callers take as the user's wish to stop.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

void DeployActions::DeployToServer() {
  if (running()) {
    window_->statusBar()->showMessage(tr("The compiler is still running."));
    // Returns without End, which would enable the actions and emit finished() while the earlier
    // compile is still going.
    return;
  }
  const Document& document = window_->session()->document();
  const QString heading = tr("Nothing was deployed.");
  if (const auto problem = CheckPluginFileName(document.info.file_name)) {
    Refuse("DeployError", heading, *problem);
    return;
  }
  const QString folder =
      ChooseModFolder(tr("Deploy to Server: choose the game's mod folder (such as cstrike)"));
  if (folder.isEmpty()) {
    End(heading);
    return;
  }
  DeployPlanned planned = PlanDeploy(document, PathOf(folder));
  if (planned.problem) {
    const DeployCode code = planned.problem->code;
    // The last argument tells the failure text whether a server folder is involved; with these two
    // codes the chosen folder is missing or is no server.
    Refuse("DeployError", heading, *planned.problem,
           code != DeployCode::kFolderMissing && code != DeployCode::kNotServerFolder);
    return;
  }
  // Remembered only once a plan could be made for it, so a wrong choice is not offered again next
  // time.
  RememberModFolder(folder);
  plan_ = std::move(*planned.plan);
  goal_ = Goal::kDeploy;
  // The server's own compiler comes first and works in the server's scripting folder. Without one,
  // the user's compiler runs in the temporary folder, which is what std::nullopt asks for below.
  if (const std::optional<fs::path> own = ServerCompiler(plan_->server)) {
    // The source map is copied, not moved, out of the plan: plan_ must stay whole until
    // FinishDeploy uses it after the compile.
    StartCompile(Native(*own), tr("the server's own compiler \"%1\"").arg(Shown(*own)), plan_->name,
                 plan_->source, plan_->map, Native(plan_->server.scripting));
    return;
  }
  const CompilerLocation found = FindCompiler(QSettings().value(kCompilerPathSetting).toString());
  if (found.path.isEmpty()) {
    Refuse("DeployError", heading,
           Problem(DeployCode::kNoCompiler, plan_->server.scripting / "amxxpc", found.problem),
           true);
    return;
  }
  StartCompile(found.path,
               tr("the compiler of %1, \"%2\" (the server has none of its own),")
                   .arg(found.from, found.path),
               plan_->name, plan_->source, plan_->map, std::nullopt);
}

void DeployActions::RemoveFromServer() {
  if (running()) {
    window_->statusBar()->showMessage(tr("The compiler is still running."));
    return;
  }
  const std::string& name = window_->session()->document().info.file_name;
  const QString heading = tr("Nothing was removed.");
  if (const auto problem = CheckPluginFileName(name)) {
    Refuse("RemoveError", heading, *problem);
    return;
  }
  // The folder remembered from deploying is used without asking again; the prompt below names it,
  // so the user can still see where the removal will happen. A folder chosen here is not
  // remembered.
  QString folder = RememberedModFolder();
  if (folder.isEmpty()) {
    folder = ChooseModFolder(tr("Remove from Server: choose the game's mod folder"));
  }
  if (folder.isEmpty()) {
    End(heading);
    return;
  }
  QMessageBox ask(QMessageBox::Question, "Quorvel",
                  tr("Remove the plugin \"%1.amxx\" that Quorvel deployed to \"%2\"? Its line in "
                     "configs/plugins-quorvel.ini, the plugin and its source go; the server no "
                     "longer loads it from the next map change.")
                      .arg(QString::fromStdString(PrintableText(name)), folder),
                  QMessageBox::Yes | QMessageBox::No, window_);
  ask.setObjectName("RemovePrompt");
  ask.setDefaultButton(QMessageBox::No);
  // Closing the box does not give Yes either, so only a clear Yes removes anything.
  if (ask.exec() != QMessageBox::Yes) {
    End(heading);
    return;
  }
  // Qualified because inside this class the plain name means the member function, which hides the
  // free function that does the removal.
  const RemoveDone done = ::quorvel::RemoveFromServer(PathOf(folder), name);
  if (done.problem) {
    Refuse("RemoveError", heading, *done.problem, true);
    return;
  }
  const QString told = DeployMessages::RemovedText(*done.removed, folder);
  window_->statusBar()->showMessage(told);
  Tell(window_, "Removed", QMessageBox::Information, told);
  End(told);
}

void DeployActions::ExportCompiledPlugin() {
  if (running()) {
    window_->statusBar()->showMessage(tr("The compiler is still running."));
    return;
  }
  const Document& document = window_->session()->document();
  const QString heading = tr("The compiled plugin was not exported.");
  // Built before the file dialog opens, so a document that cannot be turned into source is refused
  // before the user has picked a place for the result.
  PluginSource source = SourceForCompiler(document);
  if (source.problem) {
    Refuse("ExportCompiledError", heading, *source.problem);
    return;
  }
  // Any name will do for the file the compiler reads; the plugin's own when it is one.
  const std::string& file_name = document.info.file_name;
  // CheckPluginFileName returns a problem for a name it refuses, so the true branch is the
  // fallback: a bad name compiles as "plugin.sma" and "plugin.amxx" is suggested.
  const std::string name = CheckPluginFileName(file_name) ? std::string("plugin") : file_name;
  const ProgramPlaces& places = window_->session()->places();
  const SaveFolder start = ChooseSaveFolder(places, CanWriteInto(places.program_folder));
  QFileDialog dialog(window_, tr("Export Compiled Plugin"), Native(start.folder / (name + ".amxx")),
                     CompiledFilter());
  dialog.setObjectName("ExportCompiledDialog");
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix("amxx");
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    End(heading);
    return;
  }
  // Kept in a member because the file is written only after the compile, in Written.
  export_path_ = dialog.selectedFiles().front();
  const CompilerLocation found = FindCompiler(QSettings().value(kCompilerPathSetting).toString());
  if (found.path.isEmpty()) {
    Refuse("ExportCompiledError", heading, Problem(DeployCode::kNoCompiler, {}, found.problem));
    return;
  }
  goal_ = Goal::kExport;
  // Drops the plan of an earlier deploy, so none is held during an export.
  plan_.reset();
  StartCompile(found.path, tr("the compiler of %1, \"%2\"").arg(found.from, found.path), name,
               source.bytes, std::move(source.map), std::nullopt);
}

// Writes the source into a temporary folder and starts the compiler over it, in
// `working_folder` (the temporary folder when none).
bool DeployActions::StartCompile(const QString& compiler, const QString& compiler_words,
                                 const std::string& name, const std::string& source, SourceMap map,
                                 const std::optional<QString>& working_folder) {
  folder_ = std::make_unique<QTemporaryDir>();
  source_name_ = QString::fromStdString(name + ".sma");
  const QString source_file = folder_->filePath(source_name_);
  QFile file(source_file);
  // The tests run in order: a temporary folder that could not be made stops before the file is
  // opened, and a short write counts as failure. flush() is tested too, since buffered bytes may
  // fail only when they reach the disk.
  if (!folder_->isValid() || !file.open(QIODevice::WriteOnly) ||
      file.write(source.data(), static_cast<qint64>(source.size())) !=
          static_cast<qint64>(source.size()) ||
      !file.flush()) {
    // The reason is read before the folder is dropped, from whichever of the two failed.
    const QString why = folder_->isValid() ? file.errorString() : folder_->errorString();
    folder_.reset();
    Refuse(goal_ == Goal::kDeploy ? "DeployError" : "ExportCompiledError",
           tr("The plugin was not compiled."),
           Problem(DeployCode::kWriteFailed, PathOf(source_file), why));
    return false;
  }
  file.close();
  const CompileCommand command =
      PluginCompileCommand(PathOf(compiler), PathOf(source_file),
                           PathOf(folder_->filePath(QString::fromStdString(name + ".amxx"))),
                           PathOf(working_folder.value_or(folder_->path())));
  QStringList arguments;
  for (const std::string& argument : command.arguments) {
    arguments.append(QString::fromStdString(argument));
  }
  // All that CompileEnded reads must be in place before Start: a start refused at once emits
  // finished() inside that call, and CompileEnded has then run before Start returns.
  output_ = Native(command.output);
  compiler_words_ = compiler_words;
  map_ = std::move(map);
  // Handed back with the compiler's problems, so they stay tied to the state of the window that
  // was compiled, even if it has moved on meanwhile.
  generation_ = window_->generation();
  for (QAction* action : {export_action_, deploy_action_, remove_action_}) {
    // Disabled before Start for the same reason: after a start that fails at once, End has already
    // enabled them, and disabling them later would leave them so. They also stay disabled while
    // the result is dealt with, when running() is already false.
    action->setEnabled(false);
  }
  window_->statusBar()->showMessage(tr("Compiling with %1…").arg(compiler_words));
  compiler_->Start(compiler, arguments, Native(command.working_folder), timeout_ms_);
  // True means the compile was handed over, not that it is still running or went well.
  return true;
}

void DeployActions::CompileEnded(const CompilerRunResult& result) {
  const bool deploying = goal_ == Goal::kDeploy;
  const char* box = deploying ? "DeployError" : "ExportCompiledError";
  const QString heading =
      deploying ? tr("Nothing was deployed.") : tr("The compiled plugin was not exported.");
  // The compiler did not end by itself: it could not start, crashed, ran too long or was stopped.
  // There is no output to parse, and `failure` says why.
  if (!result.ran) {
    folder_.reset();
    Refuse(box, heading, Problem(DeployCode::kCompilerFailed, {}, result.failure), deploying);
    return;
  }
  const CompilerOutput output = ParseCompilerOutput(result.output.toStdString());
  // Worded here, it goes on as the problem's detail, which is shown as it is.
  const std::string summary =
      CompileWords::Summary(SummarizeCompile(output, result.exit_code)).toStdString();
  std::vector<SourceProblem> problems = CompilerProblems(output, map_, source_name_.toStdString());
  // Output of no known form says nothing line by line: the summary says what was seen.
  if (!output.Understood()) {
    problems.push_back(CompilerProblem({}, summary, CheckSeverity::kError));
  }
  // Passed on before success is judged, so the problems of a compile that succeeds reach the
  // window as well.
  window_->ShowCompilerProblems(generation_, std::move(problems));
  // Either sign is enough: an exit code of 0 with an error message in the output is still a failed
  // compile.
  if (result.exit_code != 0 || output.ErrorMessages() > 0) {
    folder_.reset();
    Refuse(box, heading, Problem(DeployCode::kCompileErrors, {}, {}, summary), deploying);
    return;
  }
  // The compiled file is read into memory before folder_ is reset, as QTemporaryDir deletes its
  // folder with everything in it when it is destroyed.
  const CompiledRead compiled = ReadCompiledPlugin(PathOf(output_));
  folder_.reset();
  if (compiled.problem) {
    Refuse(box, heading, *compiled.problem, deploying);
    return;
  }
  Written(compiled.bytes);
}

void DeployActions::Written(const std::string& compiled) {
  if (goal_ == Goal::kExport) {
    const fs::path path = PathOf(export_path_);
    std::optional<FileError> error = WriteFileAtomically(path, compiled);
    // The first attempt does not replace a read-only file. Only after the user agrees is the write
    // tried again with that allowed, and `error` then holds the outcome of the second attempt.
    if (error && error->read_only) {
      if (!AskReplaceReadOnly(window_, path)) {
        End(tr("The compiled plugin was not exported."));
        return;
      }
      error = WriteFileAtomically(path, compiled, {.replace_read_only = true});
    }
    if (error) {
      const QString told = tr("The compiled plugin was not written to \"%1\": %2")
                               .arg(Shown(error->path), QString::fromStdString(error->reason));
      window_->statusBar()->showMessage(told);
      Tell(window_, "ExportCompiledError", QMessageBox::Critical, told);
      End(told);
      return;
    }
    End(tr("Exported the compiled plugin to \"%1\", compiled with %2.")
            .arg(Shown(path), compiler_words_));
    return;
  }
  // Only a deploy gets here, and DeployToServer set plan_ before it started the compile.
  const DeployDone done = FinishDeploy(*plan_, compiled);
  if (done.problem) {
    Refuse("DeployError", tr("Nothing was deployed."), *done.problem, true);
    return;
  }
  const QString mod = Shown(plan_->server.mod);
  const QString summary = DeployMessages::DeployedSummary(*done.deployed, mod);
  window_->statusBar()->showMessage(summary);
  Tell(window_, "Deployed", QMessageBox::Information,
       DeployMessages::DeployedText(*done.deployed, QString::fromStdString(plan_->name), mod,
                                    compiler_words_));
  End(summary);
}

void DeployActions::Refuse(const char* box, const QString& heading, const DeployProblem& problem,
                           bool server) {
  const QString summary = DeployMessages::Summary(heading, problem);
  // Set before the box opens, so the status bar already tells the outcome while the box waits; End
  // follows only when the user has closed it.
  window_->statusBar()->showMessage(summary);
  Tell(window_, box, QMessageBox::Warning, DeployMessages::Failure(heading, problem, server));
  End(summary);
}

void DeployActions::End(const QString& summary) {
  // Also reached by commands that stopped before any compile, where the actions are enabled
  // already and this changes nothing.
  for (QAction* action : {export_action_, deploy_action_, remove_action_}) {
    action->setEnabled(true);
  }
  window_->statusBar()->showMessage(summary);
  // Emitted last, so whoever listens finds the actions enabled and can start the next command.
  emit finished(summary);
}

}  // namespace quorvel
