// Build > Deploy to Server…, Remove from Server and Export Compiled Plugin… through the real
// window: the real folder and file dialogs and message boxes answered, into a server's mod folder
// laid out by make-server-tree, the plugin compiled by the server's own compiler and loaded by
// the pretend server.

#include <QAction>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>

#include "../server_tree.h"
#include "../temp_folder.h"
#include "modal_driver.h"
#include "ui/compiler_run.h"
#include "ui/deploy_actions.h"
#include "ui/main_window.h"
#include "ui/problems_pane.h"
#include "window_driver.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

// The longest wait for a deploy or an export. The wait ends as soon as the signal arrives, so a
// generous limit costs time only when something has gone wrong.
constexpr int kDeployWaitMs = 20000;

// The tests compare folders as text with what the dialogs and messages show, so paths are turned
// into strings in this one place.
QString Native(const fs::path& path) { return QString::fromStdString(path.string()); }

}  // namespace

class DeployWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    settings_folder_ = std::make_unique<TempFolder>();
    KeepFilesIn(settings_folder_->path(), "DeployWindowTest");
  }

  void init() {
    // Skipping here leaves the members below unset and the test function is not run; resetting
    // empty pointers in cleanup() does no harm.
    if (!HaveServerTools()) QSKIP("no server tools beside the compiler");
    QSettings().clear();
    // The environment outlives a single test and may also come from the shell.
    // FallsBackToTheCompilerOfCompilerSettings sets this variable and leaves it set, so it is
    // cleared before each test.
    qunsetenv(kCompilerEnvironment);
    watchdog_ = std::make_unique<ModalWatchdog>();
    root_ = std::make_unique<TempFolder>();
    // The temporary folder may be reached through a symbolic link, and the paths are compared as
    // text, so the link is resolved first. canonical() needs a path that exists, which is why
    // "cstrike" is added afterwards.
    mod_ = fs::canonical(root_->path()) / "cstrike";
    QVERIFY(MakeServerTree(mod_));
    // The program's folder is a separate one, so what the window saves beside itself does not show
    // up when the server's tree is compared.
    program_ = std::make_unique<TempFolder>();
    window_ = std::make_unique<MainWindow>(program_->path());
    QVERIFY(ShowActive(*window_));
  }

  void cleanup() {
    // Destroying the window, unlike closing it, asks nothing about the unsaved project. The
    // folders follow once nothing uses them, and the watchdog goes last.
    window_.reset();
    program_.reset();
    root_.reset();
    watchdog_.reset();
  }

  // The operator's road: build a plugin, deploy it, deploy it again into the folder the dialog
  // remembered, and remove it, leaving the server as it was.
  void DeployAgainAndRemove() {
    // A snapshot from before the plugin is deployed; the removal at the end has to bring the tree
    // back to exactly this.
    const auto before = TreeOf(mod_);
    BuildKnifePlugin("knife");
    const fs::path plugin = mod_ / "addons/amxmodx/plugins/knife.amxx";
    {
      // The block ends this driver before the next one is made, so that each records just its own
      // dialogs. Its single answer goes to the folder dialog; the message box that follows needs
      // none.
      ModalDriver first({Native(mod_)});
      QVERIFY(Deploy());
      QCOMPARE(first.shown().size(), 2);
      QCOMPARE(first.shown()[0].object_name, QString("ModFolderDialog"));
      QCOMPARE(first.shown()[1].object_name, QString("Deployed"));
      const QString told = first.shown()[1].text;
      // The message has to name the three files written: the compiled plugin, its source and the
      // list that makes the server load it.
      for (const fs::path& written : {plugin, mod_ / "addons/amxmodx/scripting/knife.sma",
                                      mod_ / "addons/amxmodx/configs/plugins-quorvel.ini"}) {
        QVERIFY2(told.contains(Native(written)), qPrintable(told));
      }
      QVERIFY2(told.contains("server's own compiler"), qPrintable(told));
      QVERIFY2(told.contains("next map change"), qPrintable(told));
    }
    const QString status = window_->statusBar()->currentMessage();
    QVERIFY2(status.contains("knife.amxx") && status.contains("active after the next map change"),
             qPrintable(status));

    // The whole file is compared, so the list must hold this plugin's name once and nothing else.
    QCOMPARE(ReadFile(mod_ / "addons/amxmodx/configs/plugins-quorvel.ini"),
             std::string("knife.amxx\n"));
    Click(*window_, "Command3");  // Save: the same bytes go beside the program
    QCOMPARE(ReadFile(mod_ / "addons/amxmodx/scripting/knife.sma"),
             ReadFile(program_->path() / "knife.sma"));
    // The script puts in one player, starts the plugin and sends ResetHUD to player 1. Player
    // Spawn then runs its command with "id" being 1, which is why the output is searched for
    // give_item(1, ...).
    const ProgramRun run = RunOnPretendServer(plugin, "players 1\ninit\nevent ResetHUD 1\n");
    QVERIFY2(run.exit_code == 0, run.output.c_str());
    QVERIFY2(run.output.find("give_item(1, \"weapon_knife\")") != std::string::npos,
             run.output.c_str());

    {
      // Again: the dialog opens on the folder remembered.
      ModalDriver again({Native(mod_)});
      QVERIFY(Deploy());
      QCOMPARE(again.shown().size(), 2);
      // The text recorded for the folder dialog is compared with the mod folder, which shows that
      // it opened there by itself.
      QCOMPARE(again.shown()[0].text, Native(mod_));
      QVERIFY2(again.shown()[1].text.contains("replacing the earlier one"),
               qPrintable(again.shown()[1].text));
      // Deploying twice must not list the plugin twice.
      QCOMPARE(ReadFile(mod_ / "addons/amxmodx/configs/plugins-quorvel.ini"),
               std::string("knife.amxx\n"));
    }

    // Removal asks first, then takes everything away.
    QSignalSpy finished(window_->deploy_actions(), &DeployActions::finished);
    ModalDriver removal({}, QMessageBox::Yes);
    Child<QAction>(*window_, "RemoveFromServer")->trigger();
    // There is no wait here: removal compiles nothing, so the signal has been sent by the time
    // trigger() returns.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(removal.shown().size(), 2);
    QCOMPARE(removal.shown()[0].object_name, QString("RemovePrompt"));
    QCOMPARE(removal.shown()[1].object_name, QString("Removed"));
    // The comparison covers the plugins list as well, so the line added by the deploy must be gone
    // with the files.
    QVERIFY(TreeOf(mod_) == before);
  }

  // The mod folder is remembered for the project file, in the settings: another project does
  // not start there, and the project opened again does.
  void ModFolderIsRememberedPerProject() {
    BuildKnifePlugin("knife");
    const QString project = Native(root_->path() / "knife.qvproj");
    {
      // The project is saved before the deploy, because the folder is remembered under the
      // project's file.
      ModalDriver save({project});
      QVERIFY(window_->SaveProjectAs());
    }
    {
      ModalDriver deploy({Native(mod_)});
      QVERIFY(Deploy());
      QCOMPARE(deploy.shown().size(), 2);
      QCOMPARE(deploy.shown()[1].object_name, QString("Deployed"));
    }
    QCOMPARE(window_->deploy_actions()->RememberedModFolder(), Native(mod_));
    // The project was saved and nothing in it has been edited since, so no driver stands ready for
    // a question about changes.
    QVERIFY(window_->NewProject());
    QCOMPARE(window_->deploy_actions()->RememberedModFolder(), QString());
    // Without a file name the deploy would be refused before the folder dialog opened, and that
    // dialog is what this part looks at.
    QTest::keyClicks(Child<QLineEdit>(*window_, "Text1"), "other");
    {
      // The empty answer cancels the folder dialog. Deploy() still returns true, because a
      // cancelled deploy ends with the finished signal too, and one recorded dialog means that no
      // message followed.
      ModalDriver cancel({QString()});
      QVERIFY(Deploy());
      QCOMPARE(cancel.shown().size(), 1);
      QVERIFY(cancel.shown()[0].text != Native(mod_));
    }
    {
      // The name typed above has modified the new project, so opening another asks first.
      ModalDriver discard({}, QMessageBox::Discard);
      QVERIFY(window_->OpenProjectFile(project));
    }
    // Checked before anything is deployed again, so the folder can have come only from what was
    // stored for this project.
    QCOMPARE(window_->deploy_actions()->RememberedModFolder(), Native(mod_));
    {
      ModalDriver again({Native(mod_)});
      QVERIFY(Deploy());
      QCOMPARE(again.shown().size(), 2);
      QCOMPARE(again.shown()[0].text, Native(mod_));
    }
  }

  // The compiler's errors go to Problems, on their node, and nothing reaches the server.
  void CompileErrorsGoToProblemsAndNothingIsDeployed() {
    const auto before = TreeOf(mod_);
    QTest::keyClicks(Child<QLineEdit>(*window_, "Text1"), "broken");
    AddEvent(*window_, "Player Spawn");
    ClickTreeNode(*window_, {0});
    // "nobody_at_all" is defined nowhere in the plugin, so the source can be written but does not
    // compile.
    AddCommand(*window_, "Give Item", {"nobody_at_all", "weapon_knife"});
    ModalDriver driver({Native(mod_)});
    // True means that the deploy ended, not that it worked; the error box below tells the outcome.
    QVERIFY(Deploy());
    QCOMPARE(driver.shown().size(), 2);
    QCOMPARE(driver.shown().back().object_name, QString("DeployError"));
    QVERIFY2(driver.shown().back().text.contains("Problems"),
             qPrintable(driver.shown().back().text));
    bool on_the_command = false;
    const ProblemsModel* problems = window_->problems_pane()->problems();
    for (int i = 0; i < problems->rowCount(); ++i) {
      // One row has to meet both conditions: its first column carries the Give Item node's key
      // under kNodeKeyRole, and its second column's text names the unknown symbol. Either alone
      // could come from different problems.
      on_the_command |= problems->index(i, 0)
                            .data(ProblemsPane::kNodeKeyRole)
                            .toString()
                            .startsWith("player-giveitem") &&
                        problems->index(i, 1).data().toString().contains("nobody_at_all");
    }
    QVERIFY2(on_the_command, "no compiler error on the Give Item node");
    QVERIFY(TreeOf(mod_) == before);
  }

  // Without a compiler of its own, the server's plugin is compiled with Compiler Settings' one,
  // and the message says so; without either, nothing is deployed.
  void FallsBackToTheCompilerOfCompilerSettings() {
    // A second server tree whose compiler serves as the one chosen in the settings. It lies beside
    // mod_, not in it, so it stays out of the compared tree.
    const fs::path other = mod_.parent_path() / "other";
    QVERIFY(MakeServerTree(other));
    // With its own compiler gone, the server has to be served by the one from the settings or the
    // environment.
    fs::remove(mod_ / "addons/amxmodx/scripting/amxxpc");
    // At first this is the one compiler on offer, and it does not exist, so the error must name
    // this path.
    qputenv(kCompilerEnvironment, "/nonexistent/amxxpc");
    BuildKnifePlugin("knife");
    // Taken after the compiler was removed; an earlier snapshot would differ by that file.
    const auto before = TreeOf(mod_);
    {
      ModalDriver none({Native(mod_)});
      QVERIFY(Deploy());
      QCOMPARE(none.shown().size(), 2);
      QCOMPARE(none.shown().back().object_name, QString("DeployError"));
      QVERIFY2(none.shown().back().text.contains("/nonexistent/amxxpc"),
               qPrintable(none.shown().back().text));
      QVERIFY(TreeOf(mod_) == before);
    }
    const QString chosen = Native(other / "addons/amxmodx/scripting/amxxpc");
    // The environment still names the missing compiler, so the deploy that follows also shows that
    // the setting is preferred to the variable.
    QSettings().setValue(kCompilerPathSetting, chosen);
    ModalDriver driver({Native(mod_)});
    QVERIFY(Deploy());
    QCOMPARE(driver.shown().size(), 2);
    QCOMPARE(driver.shown().back().object_name, QString("Deployed"));
    QVERIFY2(driver.shown().back().text.contains("Compiler Settings") &&
                 driver.shown().back().text.contains(chosen),
             qPrintable(driver.shown().back().text));
    QVERIFY(fs::exists(mod_ / "addons/amxmodx/plugins/knife.amxx"));
  }

  // A compiler that does not end well, or writes no plugin: told, and nothing deployed.
  void CompilerThatMisbehavesDeploysNothing_data() {
    QTest::addColumn<QString>("mode");  // of the stand-in compiler
    QTest::addColumn<QString>("told");
    QTest::newRow("runs too long") << "hang"
                                   << "ran longer than";
    QTest::newRow("crashes") << "crash"
                             << "crashed";
    QTest::newRow("writes no plugin") << "silent"
                                      << "wrote no plugin";
  }

  void CompilerThatMisbehavesDeploysNothing() {
    QFETCH(QString, mode);
    QFETCH(QString, told);
    // The server's own compiler would be used first, so it has to go before the one from the
    // settings gets its turn.
    fs::remove(mod_ / "addons/amxmodx/scripting/amxxpc");
    QSettings().setValue(kCompilerPathSetting, QUORVEL_FIXTURES "/compiler/fake_amxxpc");
    // The compiler runs as a child process and inherits this variable, which is how the row's mode
    // reaches it.
    qputenv("QUORVEL_FAKE_COMPILER", mode.toUtf8());
    // Half a second keeps the "hang" row short and lies far below kDeployWaitMs, so the time limit
    // of the compile ends the run and not the wait of the test.
    window_->deploy_actions()->SetCompileTimeout(500);
    BuildKnifePlugin("knife");
    const auto before = TreeOf(mod_);
    ModalDriver driver({Native(mod_)});
    const bool ended = Deploy();
    // Cleared before the first check, because a failing QVERIFY returns from the test at once and
    // would leave the mode set for the tests after it.
    qunsetenv("QUORVEL_FAKE_COMPILER");
    QVERIFY(ended);
    QCOMPARE(driver.shown().size(), 2);
    QCOMPARE(driver.shown().back().object_name, QString("DeployError"));
    QVERIFY2(driver.shown().back().text.contains(told), qPrintable(driver.shown().back().text));
    // However the compiler ended, the action must be ready for another try.
    QVERIFY(Child<QAction>(*window_, "DeployToServer")->isEnabled());
    QVERIFY(TreeOf(mod_) == before);
  }

  // Refused before anything is compiled: each with its message, the server as it was.
  void RefusalsAreToldAndChangeNothing_data() {
    QTest::addColumn<QString>("file_name");
    QTest::addColumn<QString>("folder");  // relative to the temporary root; "" no dialog
    QTest::addColumn<QString>("told");
    QTest::newRow("no file name") << ""
                                  << ""
                                  << "Type a Filename: first";
    // The folder "." is the temporary root itself, which exists but is not a mod folder; "cstrike"
    // in the next row is the server's real one, where "admincmd" is already listed.
    QTest::newRow("not a server folder") << "knife"
                                         << "."
                                         << "holds no addons/amxmodx/";
    QTest::newRow("another plugin's name") << "admincmd"
                                           << "cstrike"
                                           << "line 7 of the plugins list";
  }

  void RefusalsAreToldAndChangeNothing() {
    QFETCH(QString, file_name);
    QFETCH(QString, folder);
    QFETCH(QString, told);
    BuildKnifePlugin(file_name);
    const auto before = TreeOf(mod_);
    QStringList answers;
    // A row without a folder gives the driver no answer, so its one dialog is the error. With a
    // folder there are two, the folder dialog and then the error, hence the answers' size plus one
    // below.
    if (!folder.isEmpty()) answers.append(Native(mod_.parent_path() / folder.toStdString()));
    ModalDriver driver(answers);
    QVERIFY(Deploy());
    // The prepared folder must have been used, which shows that the refusal came after the dialog
    // and not before it.
    QCOMPARE(driver.remaining(), 0);
    QCOMPARE(driver.shown().size(), answers.size() + 1);
    QCOMPARE(driver.shown().back().object_name, QString("DeployError"));
    QVERIFY2(driver.shown().back().text.contains(told), qPrintable(driver.shown().back().text));
    QVERIFY(window_->statusBar()->currentMessage().startsWith("Nothing was deployed."));
    QVERIFY(TreeOf(mod_) == before);
  }

  // Export Compiled Plugin… writes the compiler's plugin into the file chosen.
  void ExportsTheCompiledPlugin() {
    // An export has no server folder to take a compiler from, so the settings are pointed at the
    // one in the server's tree.
    QSettings().setValue(kCompilerPathSetting, Native(mod_ / "addons/amxmodx/scripting/amxxpc"));
    BuildKnifePlugin("knife");
    const fs::path file = root_->path() / "exported.amxx";
    QSignalSpy finished(window_->deploy_actions(), &DeployActions::finished);
    ModalDriver driver({Native(file)});
    Child<QAction>(*window_, "ExportCompiled")->trigger();
    QVERIFY2(finished.count() > 0 || finished.wait(kDeployWaitMs), "the export did not end");
    // Just the file dialog appears; success is told through the signal's text and not in a message
    // box.
    QCOMPARE(driver.shown().size(), 1);
    QCOMPARE(driver.shown()[0].object_name, QString("ExportCompiledDialog"));
    const QString status = finished.front().front().toString();
    QVERIFY2(status.startsWith("Exported the compiled plugin"), qPrintable(status));
    // The exported file is put through the same events as a deployed one, so it is checked by what
    // it does, not merely by being there.
    const ProgramRun run = RunOnPretendServer(file, "players 1\ninit\nevent ResetHUD 1\n");
    QVERIFY2(run.output.find("give_item(1, \"weapon_knife\")") != std::string::npos,
             run.output.c_str());
  }

 private:
  // Filename `name`; Player Spawn gives a knife.
  void BuildKnifePlugin(const QString& name) {
    // The name is typed behind whatever the field holds, so this is for a project whose file name
    // is still empty. An empty name types nothing, which the "no file name" row relies on.
    QTest::keyClicks(Child<QLineEdit>(*window_, "Text1"), name);
    AddEvent(*window_, "Player Spawn");
    // The event is selected first so that the command goes under it.
    ClickTreeNode(*window_, {0});
    AddCommand(*window_, "Give Item", {"id", "weapon_knife"});
  }

  // Build > Deploy to Server…, waiting for it to end.
  bool Deploy() {
    // The spy exists before the action is triggered, since a refused deploy can end while
    // trigger() is still running. The caller has to have its ModalDriver in place by then, because
    // the dialogs open inside that call.
    QSignalSpy finished(window_->deploy_actions(), &DeployActions::finished);
    Child<QAction>(*window_, "DeployToServer")->trigger();
    // The count is looked at first: wait() looks for a further signal, and after one that has
    // already come it would run to its limit and report a failure.
    const bool ended = finished.count() > 0 || finished.wait(kDeployWaitMs);
    if (!ended) qWarning("the deploy did not end in %d ms", kDeployWaitMs);
    return ended;
  }

  std::unique_ptr<TempFolder> settings_folder_;
  std::unique_ptr<ModalWatchdog> watchdog_;
  std::unique_ptr<TempFolder> root_;
  // The server's mod folder, inside root_; it holds just the path, and the files go when root_ is
  // reset.
  fs::path mod_;
  std::unique_ptr<TempFolder> program_;
  std::unique_ptr<MainWindow> window_;
};

}  // namespace quorvel

QTEST_MAIN(quorvel::DeployWindowTest)
#include "deploy_window_test.moc"
