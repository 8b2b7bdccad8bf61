// The new events through the real window: the prompt that asks for a player names the players
// of Player Killed, the Source pane writes only the values its commands use and follows undo,
// Edit Answers of a Chat Command shows both its answers, and the compiler takes the result.
#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include "../temp_folder.h"
#include "modal_driver.h"
#include "ui/compiler_run.h"
#include "ui/main_window.h"
#include "ui/plugin_form.h"
#include "ui/problems_pane.h"
#include "ui/source_pane.h"
#include "window_driver.h"

namespace quorvel {

// Upper bound for the wait on the compiler, 20 seconds. The wait ends as soon as the signal
// arrives, so only a compile that hangs takes this long.
constexpr int kCompileWaitMs = 20000;

// Each test starts with a new window on an empty folder, built by init and torn down by cleanup.
// Only the settings folder is shared, so whatever one test stores there must be cleared before the
// next.
class TriggerEventsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // Must come before any QSettings or window is made: init clears the settings, and without this
    // redirection it would clear those of the user running the test.
    settings_folder_ = std::make_unique<TempFolder>();
    KeepFilesIn(settings_folder_->path(), "TriggerEventsWindowTest");
  }

  void init() {
    // Drops what an earlier test stored, such as the compiler path.
    QSettings().clear();
    watchdog_ = std::make_unique<ModalWatchdog>();
    folder_ = std::make_unique<TempFolder>();
    window_ = std::make_unique<MainWindow>(folder_->path());
    QVERIFY(ShowActive(*window_));
  }

  void cleanup() {
    // Reverse order of init: the window goes before the folder it works in, and the watchdog is
    // still there while the window is destroyed.
    window_.reset();
    folder_.reset();
    watchdog_.reset();
  }

  // The new events follow the seventeen, each with its own picture, its help first in its
  // tooltip and as what "?" shows for it.
  void TheNewEventsFollowTheSeventeenWithPictureAndHelp() {
    auto* events = Child<QListWidget>(*window_, "ListView1");
    QCOMPARE(events->count(), 23);
    QCOMPARE(events->item(16)->text(), QString("Two Entitys Touches"));
    const QStringList captions = {"Chat Command", "Repeating Timer", "Player Killed",
                                  "Round Start",  "Round End",       "Map End"};
    // Equal pictures collapse into one entry, so 23 entries for 23 events prove that no two look
    // alike.
    QSet<QByteArray> pictures;
    for (int i = 0; i < events->count(); ++i) {
      const QImage picture = events->item(i)->icon().pixmap(32).toImage();
      pictures.insert(
          QByteArray(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes()));
    }
    QCOMPARE(pictures.size(), 23);
    for (int i = 0; i < captions.size(); ++i) {
      // Rows count from 0, so the new events start at row 17: Chat Command is 17 and Map End, with
      // i = 5, is 22.
      const QListWidgetItem* item = events->item(17 + i);
      QCOMPARE(item->text(), captions[i]);
      const QString help = item->data(Qt::WhatsThisRole).toString();
      QVERIFY2(help.startsWith("Runs when") || help.startsWith("Runs again"), qPrintable(help));
      QVERIFY(item->toolTip().startsWith(help + "\n\n"));
    }
    QVERIFY(events->item(0)->data(Qt::WhatsThisRole).isNull());
  }

  void PlayerKilledNamesItsPlayersAndWritesTheValuesUsed() {
    MainWindow& window = *window_;
    AddEvent(window, "Player Killed");
    ClickTreeNode(window, {0});
    SelectCommand(window, "Prints Message on user (On Chat)");
    {
      // The block ends the driver's life before the steps that open no prompt.
      ModalDriver driver({"killer", "You got one", ""});
      Click(window, "Command2");
      // Checked first, so that the list of shown prompts has an entry to index.
      QCOMPARE(driver.remaining(), 0);
      QVERIFY2(driver.shown()[0].text.contains("The players of this event: id, killer, victim"),
               qPrintable(driver.shown()[0].text));
    }
    // Fetches the text anew at each call, since every edit, undo and redo changes it.
    const auto source = [&] { return window.source_pane()->source(); };
    QVERIFY(source().find("\tnew killer = read_data(1)\r\n\tclient_print(killer,print_chat,"
                          "\"You got one\")\r\n") != std::string::npos);
    QVERIFY(source().find("new victim") == std::string::npos);
    QCOMPARE(window.problems_pane()->problems()->rowCount(), 0);

    // Takes back the command but not the event: the handler stays with an empty body, and the
    // killer declaration goes with the only command that used it.
    Child<QAction>(window, "Undo")->trigger();
    QVERIFY(source().find("new killer") == std::string::npos);
    QVERIFY(source().find("public event_death()\r\n{\r\n}\r\n") != std::string::npos);
    Child<QAction>(window, "Redo")->trigger();
    QVERIFY(source().find("new killer = read_data(1)") != std::string::npos);
  }

  void ChatCommandAnswersAreEditedAgainAndItCompiles() {
    MainWindow& window = *window_;
    AddEvent(window, "Chat Command", {"/rs", "1"});
    ClickTreeNode(window, {0});
    AddCommand(window, "Prints Message on user (On Chat)", {"id", "Score reset", ""});
    const auto source = [&] { return window.source_pane()->source(); };
    // The slash of the answer turns into an underscore in the handler's name, so "/rs" gives
    // chat__rs with two. The second answer, 1, becomes the return value.
    QVERIFY(source().find("\tregister_clcmd(\"say /rs\",\"chat__rs\")\r\n"
                          "\tregister_clcmd(\"say_team /rs\",\"chat__rs\")\r\n") !=
            std::string::npos);
    QVERIFY(source().find("\treturn 1\r\n}") != std::string::npos);

    ClickTreeNode(window, {0});
    {
      ModalDriver driver({"/rules", "0"});
      driver.AllowEarlierAnswers();
      Child<QAction>(window, "EditAnswers")->trigger();
      QCOMPARE(driver.shown().size(), 2);
      // The prompts come in the order of the first asking, each with the answer given then.
      QCOMPARE(driver.shown()[0].earlier, QString("/rs"));
      QCOMPARE(driver.shown()[1].earlier, QString("1"));
    }
    QVERIFY(source().find("register_clcmd(\"say_team /rules\",\"chat__rules\")") !=
            std::string::npos);
    QVERIFY(source().find("\treturn 0\r\n}") != std::string::npos);
    QCOMPARE(window.problems_pane()->problems()->rowCount(), 0);

    const QString compiler = QUORVEL_COMPILER_DIR "/amxxpc";
    // Skips only the compile; a wrong source has already failed the test above.
    if (!QFileInfo(compiler).isExecutable()) QSKIP("no AMX Mod X compiler");
    QSettings().setValue(kCompilerPathSetting, compiler);
    // Connected before the trigger so that the signal is recorded. The wait below counts only
    // signals that arrive while it runs, so the test relies on the compile ending after trigger()
    // has returned.
    QSignalSpy finished(&window, &MainWindow::compileFinished);
    Child<QAction>(window, "Compile")->trigger();
    QVERIFY2(finished.wait(kCompileWaitMs), "the compile did not end in time");
    QCOMPARE(finished.front().front().toString(), QString("Compiled."));
  }

 private:
  // Kept for the whole run, as the settings of every test live in it.
  std::unique_ptr<TempFolder> settings_folder_;
  std::unique_ptr<ModalWatchdog> watchdog_;
  std::unique_ptr<TempFolder> folder_;
  std::unique_ptr<MainWindow> window_;
};

}  // namespace quorvel

QTEST_MAIN(quorvel::TriggerEventsWindowTest)
#include "trigger_events_window_test.moc"
