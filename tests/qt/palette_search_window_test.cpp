// The filter lines above the palettes, through the real window with the example plug-in folder:
// what typing shows, Enter adding the selected match through the real prompts, Up and Down,
// Escape, and Ctrl+F.
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>

#include "../temp_folder.h"
#include "modal_driver.h"
#include "ui/main_window.h"
#include "ui/plugin_session.h"
#include "ui/plugin_tree_view.h"
#include "window_driver.h"

namespace quorvel {
namespace {

// The events the palette shows.
QStringList ShownEvents(QListWidget& view) {
  QStringList shown;
  for (int row = 0; row < view.count(); ++row) {
    if (!view.isRowHidden(row)) shown << view.item(row)->text();
  }
  return shown;
}

// The rows of the command palette one can see by scrolling: those not hidden, under open
// groups, each indented by its depth.
QStringList ShownCommands(QTreeWidget& view) {
  QStringList shown;
  std::function<void(QTreeWidgetItem*, const QString&)> walk = [&](QTreeWidgetItem* item,
                                                                   const QString& indent) {
    if (item->isHidden()) return;
    shown << indent + item->text(0);
    if (!item->isExpanded()) return;
    for (int i = 0; i < item->childCount(); ++i) walk(item->child(i), indent + "  ");
  };
  for (int i = 0; i < view.topLevelItemCount(); ++i) walk(view.topLevelItem(i), "");
  return shown;
}

QString Selected(QTreeWidget& view) {
  const QList<QTreeWidgetItem*> selected = view.selectedItems();
  return selected.isEmpty() ? QString() : selected.front()->text(0);
}

QString Selected(QListWidget& view) {
  const QList<QListWidgetItem*> selected = view.selectedItems();
  return selected.isEmpty() ? QString() : selected.front()->text();
}

// The plugin tree's captions, each indented by its depth.
QStringList TreeCaptions(QWidget& window) {
  QAbstractItemModel* model = Child<PluginTreeView>(window, "TreeView1")->model();
  QStringList captions;
  std::function<void(const QModelIndex&, const QString&)> walk = [&](const QModelIndex& parent,
                                                                     const QString& indent) {
    for (int row = 0; row < model->rowCount(parent); ++row) {
      const QModelIndex index = model->index(row, 0, parent);
      captions << indent + index.data().toString();
      walk(index, indent + "  ");
    }
  };
  walk({}, "");
  return captions;
}

const QString kGreetings = "Greetings Commands [Plugin]";

}  // namespace

class PaletteSearchWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    settings_folder_ = std::make_unique<TempFolder>();
    KeepFilesIn(settings_folder_->path(), "PaletteSearchWindowTest");
  }

  void init() {
    QSettings().clear();
    watchdog_ = std::make_unique<ModalWatchdog>();
    folder_ = std::make_unique<TempFolder>();
    const std::filesystem::path plugins = folder_->path() / "plugins" / "greetings";
    std::filesystem::create_directories(plugins);
    std::filesystem::copy(std::filesystem::path(QUORVEL_EXAMPLES) / "plugins" / "greetings",
                          plugins, std::filesystem::copy_options::recursive);
    window_ = std::make_unique<MainWindow>(folder_->path());
    QVERIFY(ShowActive(*window_));
    event_filter_ = Child<QLineEdit>(*window_, "EventFilter");
    events_ = Child<QListWidget>(*window_, "ListView1");
    command_filter_ = Child<QLineEdit>(*window_, "CommandFilter");
    commands_ = Child<QTreeWidget>(*window_, "TreeView2");
  }

  void cleanup() {
    window_.reset();
    folder_.reset();
    watchdog_.reset();
  }

  // Typing shows the events the words find, built-in and plug-in ones, and selects the first;
  // Escape shows every event again and keeps that selection.
  void EventFilterShowsWhatItFinds_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("caption, built-in and plug-in")
        << "spawn" << QStringList({"Player Spawn", "Player Spawned (Ham)"});
    QTest::newRow("two words, any case")
        << "TEAM chat" << QStringList({"Chat Command", "Team Chat Command"});
    QTest::newRow("plug-in code") << "ham_spawn" << QStringList({"Player Spawned (Ham)"});
    QTest::newRow("built-in code") << "deathmsg" << QStringList({"Player Killed"});
    QTest::newRow("question") << "/help" << QStringList({"Team Chat Command"});
    QTest::newRow("nothing") << "zzz" << QStringList();
  }
  void EventFilterShowsWhatItFinds() {
    QFETCH(QString, typed);
    QFETCH(QStringList, shown);
    const int all = events_->count();
    QTest::mouseClick(event_filter_, Qt::LeftButton);
    QTest::keyClicks(event_filter_, typed);
    QCOMPARE(ShownEvents(*events_), shown);
    QCOMPARE(Selected(*events_), shown.value(0));
    QTest::keyClick(event_filter_, Qt::Key_Escape);
    QCOMPARE(event_filter_->text(), QString());
    QCOMPARE(ShownEvents(*events_).size(), all);
    QCOMPARE(Selected(*events_), shown.value(0));
  }

  // Typing shows the commands the words find with the groups above them open, and selects the
  // first command; a group whose caption holds the words shows everything under it.
  void CommandFilterShowsWhatItFinds_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("selected");
    QTest::newRow("plug-in command in its sub-group")
        << "hello" << QStringList({kGreetings, "  Welcome messages", "    Say hello in chat"})
        << "Say hello in chat";
    QTest::newRow("plug-in command in a built-in group")
        << "centre" << QStringList({"Player Commands", "  Greet in the centre"})
        << "Greet in the centre";
    QTest::newRow("group caption")
        << "welcome messages"
        << QStringList({kGreetings, "  Welcome messages", "    Say hello in chat",
                        "    Two-line welcome", "    Just connected"})
        << "Say hello in chat";
    QTest::newRow("built-in code, any case")
        << "SET_USER_HEALTH" << QStringList({"Player Commands", "  Set user Health"})
        << "Set user Health";
    QTest::newRow("question") << "item classname" << QStringList({"Player Commands", "  Give Item"})
                              << "Give Item";
    QTest::newRow("nothing") << "give map" << QStringList() << QString();
  }
  void CommandFilterShowsWhatItFinds() {
    QFETCH(QString, typed);
    QFETCH(QStringList, shown);
    QFETCH(QString, selected);
    QTest::mouseClick(command_filter_, Qt::LeftButton);
    QTest::keyClicks(command_filter_, typed);
    QCOMPARE(ShownCommands(*commands_), shown);
    QCOMPARE(Selected(*commands_), selected);
  }

  // Escape empties the line, shows every command and closes the groups the filter opened, but
  // those above the selected command; a group open before the typing is open again.
  void EscapePutsTheGroupsBack() {
    const QStringList before = ShownCommands(*commands_);
    QCOMPARE(before.size(), 9);  // the eight built-in groups and the plug-in's, closed
    commands_->findItems("Server Commands", Qt::MatchExactly).value(0)->setExpanded(true);
    const QStringList server_open = ShownCommands(*commands_);
    QTest::mouseClick(command_filter_, Qt::LeftButton);
    QTest::keyClicks(command_filter_, "hello");
    QVERIFY(!ShownCommands(*commands_).contains("Server Commands"));
    QTest::keyClick(command_filter_, Qt::Key_Escape);
    QCOMPARE(command_filter_->text(), QString());
    QCOMPARE(Selected(*commands_), QString("Say hello in chat"));
    QStringList expected = server_open;
    expected.insert(expected.indexOf(kGreetings) + 1, "  Welcome messages");
    expected.insert(expected.indexOf(kGreetings) + 2, "    Say hello in chat");
    expected.insert(expected.indexOf(kGreetings) + 3, "    Two-line welcome");
    expected.insert(expected.indexOf(kGreetings) + 4, "    Just connected");
    QCOMPARE(ShownCommands(*commands_), expected);
    // Escape in an empty line changes nothing.
    QTest::keyClick(command_filter_, Qt::Key_Escape);
    QCOMPARE(ShownCommands(*commands_), expected);
  }

  // Enter in a filter line adds its selected match as Add Event and Add Command do, with their
  // questions asked by the real prompt; Down and Up choose among the matches first.
  void EnterAddsTheSelectedMatch() {
    QTest::mouseClick(event_filter_, Qt::LeftButton);
    QTest::keyClicks(event_filter_, "/help");
    {
      ModalDriver driver({"/help"});
      QTest::keyClick(event_filter_, Qt::Key_Return);
      QCOMPARE(driver.remaining(), 0);
      QCOMPARE(driver.shown().value(0).text,
               QString("[TEXT] Command, as typed in the team chat (eg: /help):"));
    }
    QCOMPARE(TreeCaptions(*window_), QStringList({"Team Chat Command"}));

    ClickTreeNode(*window_, {0});
    QTest::mouseClick(command_filter_, Qt::LeftButton);
    QTest::keyClicks(command_filter_, "welcome");
    QCOMPARE(Selected(*commands_), QString("Say hello in chat"));
    QTest::keyClick(command_filter_, Qt::Key_Down);
    QCOMPARE(Selected(*commands_), QString("Two-line welcome"));
    QTest::keyClick(command_filter_, Qt::Key_Up);
    QCOMPARE(Selected(*commands_), QString("Say hello in chat"));
    {
      ModalDriver driver({"id", "Hi there"});
      QTest::keyClick(command_filter_, Qt::Key_Return);
      QCOMPARE(driver.remaining(), 0);
    }
    QCOMPARE(TreeCaptions(*window_), QStringList({"Team Chat Command", "  Say hello in chat"}));
    const TreeNode* added = window_->session()->document().tree.Find("greet-hello0");
    QVERIFY(added != nullptr);
    QVERIFY(added->record.find("client_print(id,print_chat,\"Hi there\")") != std::string::npos);

    // A filter that finds nothing leaves nothing to add: no prompt opens.
    ClickTreeNode(*window_, {0});
    command_filter_->selectAll();
    QTest::keyClicks(command_filter_, "zzz");
    {
      ModalDriver driver;
      QTest::keyClick(command_filter_, Qt::Key_Return);
      QVERIFY(driver.shown().isEmpty());
    }
    QCOMPARE(TreeCaptions(*window_).size(), 2);
  }

  // Ctrl+F puts the focus into the command palette's line, its text selected so that typing
  // replaces it, from the palettes, the plugin tree and the Source pane alike.
  void FindKeyComesToTheCommandFilter() {
    QTest::mouseClick(command_filter_, Qt::LeftButton);
    QTest::keyClicks(command_filter_, "hello");
    const QList<QWidget*> starts = {Child<PluginTreeView>(*window_, "TreeView1"), event_filter_,
                                    events_, window_->findChild<QPlainTextEdit*>()};
    for (QWidget* from : starts) {
      QVERIFY(from != nullptr);
      from->setFocus(Qt::MouseFocusReason);
      QTRY_VERIFY_WITH_TIMEOUT(from->hasFocus(), 5000);
      QTest::keyClick(from, Qt::Key_F, Qt::ControlModifier);
      QTRY_VERIFY_WITH_TIMEOUT(command_filter_->hasFocus(), 5000);
      QCOMPARE(command_filter_->selectedText(), QString("hello"));
    }
    QTest::keyClicks(command_filter_, "centre");
    QCOMPARE(command_filter_->text(), QString("centre"));
    QCOMPARE(ShownCommands(*commands_), QStringList({"Player Commands", "  Greet in the centre"}));
  }

 private:
  std::unique_ptr<TempFolder> settings_folder_;
  std::unique_ptr<ModalWatchdog> watchdog_;
  std::unique_ptr<TempFolder> folder_;
  std::unique_ptr<MainWindow> window_;
  QLineEdit* event_filter_ = nullptr;
  QListWidget* events_ = nullptr;
  QLineEdit* command_filter_ = nullptr;
  QTreeWidget* commands_ = nullptr;
};

}  // namespace quorvel

QTEST_MAIN(quorvel::PaletteSearchWindowTest)
#include "palette_search_window_test.moc"
