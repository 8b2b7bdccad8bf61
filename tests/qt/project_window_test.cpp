// The window's File and Edit menus over project files: a round trip of every event and command,
// refused files, Edit Answers…, unsaved changes asked about, Export, Open Recent and a drop.
#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>
#include <QUndoStack>
#include <QUrl>
#include <fstream>

#include "../temp_folder.h"
#include "app/project_snapshot.h"
#include "modal_driver.h"
#include "window_driver.h"
#include "ui/main_window.h"
#include "ui/plugin_form.h"
#include "ui/recovery_file.h"
#include "ui/source_pane.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

const fs::path kWelcome = fs::path(QUORVEL_FIXTURES) / "project" / "welcome.qvproj";

QAction* Action(QWidget& window, const char* name) { return Child<QAction>(window, name); }

void ClickItem(QAbstractItemView* view, const QModelIndex& index) {
  view->scrollTo(index);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}

void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  if (at == std::string::npos) qFatal("no \"%s\" to replace", from.c_str());
  return text.replace(at, from.size(), to);
}

// Everything a refused file must leave as it was.
struct WindowState {
  std::string snapshot;
  QString path;
  QString title;
  bool modified;
  bool operator==(const WindowState&) const = default;
};

WindowState StateOf(const MainWindow& window) {
  return {ProjectSnapshot(window.form()->document()), window.project_path(), window.windowTitle(),
          window.isWindowModified()};
}

}  // namespace

class ProjectWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    settings_folder_ = std::make_unique<TempFolder>();
    KeepFilesIn(settings_folder_->path(), "ProjectWindowTest");
  }

  // A program folder holding the worked example's plug-in "lights".
  void init() {
    QSettings().clear();
    watchdog_ = std::make_unique<ModalWatchdog>();
    folder_ = std::make_unique<TempFolder>();
    fs::copy(fs::path(QUORVEL_FIXTURES) / "plugins" / "worked_example", folder_->path(),
             fs::copy_options::recursive);
    window_ = std::make_unique<MainWindow>(folder_->path());
    QVERIFY(ShowActive(*window_));
  }

  void cleanup() {
    if (window_ != nullptr && window_->modified()) {
      ModalDriver discard({}, QMessageBox::Discard);
      window_->close();
    }
    window_.reset();
    folder_.reset();
    watchdog_.reset();
  }

  // Every event, then every command (the plug-in's among them) under the events in turn, saved
  // as a project, a new project, the file opened again: the tree, the texts, the includes and
  // the source Save writes are all as they were.
  void EveryEventAndCommandComeBackFromTheirProjectFile() {
    MainWindow& window = *window_;
    const QStringList answers = {"id", "say \"hi\" \\ back", "tab\there", "0", "", "x%1y"};
    int next = 0;
    const auto some = [&] {
      QStringList given;
      for (int i = 0; i < 12; ++i) given << answers[next++ % answers.size()];
      return given;
    };
    auto* events = Child<QListWidget>(window, "ListView1");
    for (int row = 0; row < events->count(); ++row) {
      ClickItem(events, events->model()->index(row, 0));
      ModalDriver driver(some());
      QTest::mouseClick(Child<QPushButton>(window, "Command1"), Qt::LeftButton);
    }
    QCOMPARE(window.form()->document().tree.roots().size(), std::size_t(events->count()));
    auto* commands = Child<QTreeWidget>(window, "TreeView2");
    commands->expandAll();
    int added = 0;
    for (QTreeWidgetItemIterator it(commands); *it != nullptr; ++it) {
      if ((*it)->childCount() != 0) continue;
      ClickTreeNode(window, {added % events->count()});
      ClickItem(commands, commands->indexFromItem(*it));
      ModalDriver driver(some());
      QTest::mouseClick(Child<QPushButton>(window, "Command2"), Qt::LeftButton);
      ++added;
    }
    QVERIFY(window.form()->document().tree.Find("lights-setlights0") != nullptr);
    QVERIFY(window.form()->document().tree.Find("lights-bell0") != nullptr);
    QTest::keyClicks(Child<QLineEdit>(window, "Text1"), "every");
    QTest::keyClicks(Child<QLineEdit>(window, "Text2"), "Every \"thing\"");
    QTest::keyClicks(Child<QLineEdit>(window, "Text5"), "all of it");
    QVERIFY(window.isWindowModified());

    {
      ModalDriver warned;  // the checks' problems with the awkward answers
      QTest::mouseClick(Child<QPushButton>(window, "Command3"), Qt::LeftButton);
    }
    const std::string source = ReadFile(folder_->path() / "every.sma");
    QVERIFY(!source.empty());
    QVERIFY2(window.isWindowModified(), "the source alone cannot be opened again");
    const std::string before = ProjectSnapshot(window.form()->document());
    const std::vector<std::string> includes = window.form()->document().includes.names();

    const QString project = QString::fromStdString((folder_->path() / "every.qvproj").string());
    {
      ModalDriver driver({project});
      Action(window, "SaveProjectAs")->trigger();
      QCOMPARE(driver.shown().value(0).object_name, QString("SaveProjectDialog"));
    }
    QCOMPARE(window.project_path(), project);
    QVERIFY(!window.isWindowModified());
    QCOMPARE(window.windowTitle(), QString("every[*] - Quorvel"));
    const std::string written = ReadFile(project.toStdString());

    Action(window, "NewProject")->trigger();  // nothing unsaved: no question
    QVERIFY(window.form()->document().tree.empty());
    QCOMPARE(Child<QLineEdit>(window, "Text1")->text(), QString());
    QCOMPARE(Child<QListWidget>(window, "List3")->count(), 1);

    {
      ModalDriver driver({project});
      Action(window, "OpenProject")->trigger();
      QCOMPARE(driver.shown().size(), 1);  // the file dialog alone: no picture is missing
    }
    QCOMPARE(ProjectSnapshot(window.form()->document()), before);
    QCOMPARE(window.form()->document().includes.names(), includes);
    QCOMPARE(Child<QLineEdit>(window, "Text2")->text(), QString("Every \"thing\""));
    QCOMPARE(Child<QListWidget>(window, "List3")->count(), static_cast<int>(includes.size()));
    QCOMPARE(Child<QTreeView>(window, "TreeView1")->model()->rowCount(),
             static_cast<int>(window.form()->document().tree.roots().size()));
    QVERIFY(!window.isWindowModified());
    QCOMPARE(window.source_pane()->source(), source);
    fs::remove(folder_->path() / "every.sma");
    {
      ModalDriver warned;
      QTest::mouseClick(Child<QPushButton>(window, "Command3"), Qt::LeftButton);
    }
    QVERIFY2(ReadFile(folder_->path() / "every.sma") == source, "Save writes the same bytes");
    Action(window, "SaveProject")->trigger();  // into the same file, without asking
    QVERIFY2(ReadFile(project.toStdString()) == written, "the project file is written the same");

    // A command added after reopening takes a key the counters have not handed out yet.
    ClickTreeNode(window, {0});
    auto* give = commands->findItems("Give Item", Qt::MatchExactly | Qt::MatchRecursive).value(0);
    QVERIFY(give != nullptr);
    ClickItem(commands, commands->indexFromItem(give));
    const std::size_t nodes = window.form()->document().tree.size();
    {
      ModalDriver driver({"id", "weapon_awp"});
      QTest::mouseClick(Child<QPushButton>(window, "Command2"), Qt::LeftButton);
    }
    QCOMPARE(window.form()->document().tree.size(), nodes + 1);
  }

  void RefusedFileLeavesTheWindowAsItWas_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("reason");
    const std::string welcome = ReadFile(kWelcome);
    const auto row = [](const char* name, const std::string& text, const char* reason) {
      QTest::newRow(name) << QByteArray::fromStdString(text) << QString(reason);
    };
    row("damaged", welcome.substr(0, welcome.size() / 2), "not valid JSON");
    row("not JSON", "Quorvel project\n", "not valid JSON");
    row("unknown format", Replaced(welcome, "quorvel-project", "quorvel-settings"),
        "its format is \"quorvel-settings\"");
    row("newer version", Replaced(welcome, "\"version\": 1", "\"version\": 3"),
        "newer Quorvel (project format version 3)");
    row("a key twice",
        Replaced(welcome, "\"key\": \"clientcommand\"", "\"key\": \"playerspawn\""),
        "the key \"playerspawn\" stands twice");
    row("a command at the top level", Replaced(welcome, "\"record\": \"1•1•", "\"record\": \"2•1•"),
        "stands at the top level");
    row("a command under a command",
        Replaced(welcome, "\"module_empty\": false\n",
                 "\"module_empty\": false, \"children\": [{\"key\": \"deeper\"}]\n"),
        "has nodes under it");
    row("deep nesting", std::string(100000, '['), "nest deeper than");
  }

  void RefusedFileLeavesTheWindowAsItWas() {
    QFETCH(QByteArray, text);
    QFETCH(QString, reason);
    MainWindow& window = *window_;
    QVERIFY(window.OpenProjectFile(QString::fromStdString(kWelcome.string())));
    const WindowState before = StateOf(window);
    const fs::path file = folder_->path() / "broken.qvproj";
    WriteText(file, text.toStdString());
    ModalDriver driver({QString::fromStdString(file.string())});
    Action(window, "OpenProject")->trigger();
    QCOMPARE(driver.shown().size(), 2);
    QCOMPARE(driver.shown()[1].object_name, QString("OpenError"));
    const QString message = driver.shown()[1].text;
    QVERIFY2(message.contains(QString::fromStdString(file.string())), qPrintable(message));
    QVERIFY2(message.contains(reason), qPrintable(message));
    QVERIFY(StateOf(window) == before);
    QCOMPARE(Child<QLineEdit>(window, "Text2")->text(), QString("Welcome"));
    QCOMPARE(Child<QTreeView>(window, "TreeView1")->model()->rowCount(), 3);
  }

  void AMissingFileIsRefusedByName() {
    const QString missing = QString::fromStdString((folder_->path() / "gone.qvproj").string());
    ModalDriver driver;
    QVERIFY(!window_->OpenProjectFile(missing));
    QCOMPARE(driver.shown().value(0).object_name, QString("OpenError"));
    QVERIFY2(driver.shown()[0].text.contains(missing), qPrintable(driver.shown()[0].text));
    QVERIFY(window_->project_path().isEmpty());
  }

  void AMissingPluginPictureIsToldOnce() {
    const std::string text = Replaced(
        Replaced(ReadFile(kWelcome), "\"picture\": 8,", "\"picture\": \"gone.bmp\","),
        "\"picture\": 7,", "\"picture\": \"gone.bmp\",");
    const fs::path file = folder_->path() / "pictures.qvproj";
    WriteText(file, text);
    ModalDriver driver;
    QVERIFY(window_->OpenProjectFile(QString::fromStdString(file.string())));
    QCOMPARE(driver.shown().size(), 1);
    QCOMPARE(driver.shown()[0].object_name, QString("MissingPictures"));
    QVERIFY(driver.shown()[0].text.contains("\"gone.bmp\""));
    QCOMPARE(window_->form()->document().tree.Find("player-giveitem0")->picture, std::nullopt);
  }

  // F2 on a node: each prompt opens with the earlier answer; Cancel on any changes nothing.
  void EditAnswersAsksAgainWithTheEarlierAnswers() {
    MainWindow& window = *window_;
    QVERIFY(window.OpenProjectFile(QString::fromStdString(kWelcome.string())));
    QVERIFY(window.form()->SelectNode("player-giveitem0"));
    const TreeNode& node = *window.form()->document().tree.Find("player-giveitem0");
    const std::string record = node.record;
    QVERIFY(record.find("give_item(id,\"weapon_knife\")") != std::string::npos);

    const auto edit = [&](QStringList answers) {
      ModalDriver driver(std::move(answers));
      driver.AllowEarlierAnswers();
      Action(window, "EditAnswers")->trigger();
      QStringList earlier;
      for (const ModalDriver::Shown& shown : driver.shown()) earlier << shown.earlier;
      return earlier;
    };
    QCOMPARE(Action(window, "EditAnswers")->shortcut(), QKeySequence(Qt::Key_F2));
    QCOMPARE(edit({QString()}), QStringList({"id"}));
    QCOMPARE(node.record, record);
    QCOMPARE(edit({"0", QString()}), QStringList({"id", "weapon_knife"}));
    QCOMPARE(node.record, record);
    QVERIFY(!window.isWindowModified());

    QCOMPARE(edit({"0", "weapon_awp"}), QStringList({"id", "weapon_knife"}));
    QVERIFY2(node.record.find("give_item(0,\"weapon_awp\")") != std::string::npos,
             node.record.c_str());
    QVERIFY(window.isWindowModified());
    // Player 0 is no player to give_item: the source gives the item to every player.
    QVERIFY(window.source_pane()->source().find("give_item(each,\"weapon_awp\")") !=
            std::string::npos);
    // Asked once more, the new answers are the earlier ones; kept, the record stays.
    const std::string edited = node.record;
    QCOMPARE(edit({ModalDriver::kKeep, ModalDriver::kKeep}), QStringList({"0", "weapon_awp"}));
    QCOMPARE(node.record, edited);
    // An event's question, asked again: its answer stands in three places of the record.
    QVERIFY(window.form()->SelectNode("clientcommand"));
    QCOMPARE(edit({"bye"}), QStringList({"hello"}));
    const std::string& event = window.form()->document().tree.Find("clientcommand")->record;
    QVERIFY2(event.find("hello") == std::string::npos && event.find("command_bye") !=
                 std::string::npos, event.c_str());
    // Each edit that changed answers is one step: the same answers again made none.
    QCOMPARE(window.form()->undo_stack()->count(), 2);
    const std::string event_edited = event;
    Action(window, "Undo")->trigger();
    QVERIFY(event.find("hello") != std::string::npos);
    QCOMPARE(node.record, edited);
    Action(window, "Undo")->trigger();
    QCOMPARE(node.record, record);
    QVERIFY(!window.isWindowModified());
    Action(window, "Redo")->trigger();
    Action(window, "Redo")->trigger();
    QCOMPARE(node.record, edited);
    QCOMPARE(event, event_edited);
    QVERIFY(window.isWindowModified());
  }

  void EditAnswersOfAnEntryNoLongerInThePaletteChangesNothing() {
    const fs::path file = folder_->path() / "gone.qvproj";
    WriteText(file, Replaced(ReadFile(kWelcome), "\"palette_key\": \"player-giveitem\"",
                             "\"palette_key\": \"removed-plugin-command\""));
    QVERIFY(window_->OpenProjectFile(QString::fromStdString(file.string())));
    QVERIFY(window_->form()->SelectNode("player-giveitem0"));
    const std::string before = ProjectSnapshot(window_->form()->document());
    ModalDriver driver;
    QTest::keyClick(Child<QTreeView>(*window_, "TreeView1"), Qt::Key_F2);
    QCOMPARE(driver.shown().size(), 1);
    QCOMPARE(driver.shown()[0].object_name, QString("EditAnswersRefused"));
    QVERIFY(driver.shown()[0].text.contains("\"removed-plugin-command\""));
    QCOMPARE(ProjectSnapshot(window_->form()->document()), before);
  }

  // New, Open and Quit ask about unsaved changes as closing does; Cancel keeps everything.
  void UnsavedChangesAreAskedAbout() {
    MainWindow& window = *window_;
    QCOMPARE(window.windowTitle(), QString("Untitled[*] - Quorvel"));
    QVERIFY(!window.isWindowModified());
    QTest::keyClicks(Child<QLineEdit>(window, "Text2"), "Mine");
    QVERIFY(window.isWindowModified());
    for (const char* action : {"NewProject", "OpenProject", "Quit"}) {
      ModalDriver cancel({}, QMessageBox::Cancel);
      Action(window, action)->trigger();
      QCOMPARE(cancel.shown().size(), 1);
      QCOMPARE(cancel.shown()[0].object_name, QString("ClosePrompt"));
      QVERIFY(window.isVisible());
      QCOMPARE(window.form()->document().info.name, std::string("Mine"));
    }
    // Save on the question: the project has no file yet, so Save As asks for one.
    const QString file = QString::fromStdString((folder_->path() / "mine.qvproj").string());
    {
      ModalDriver save({file}, QMessageBox::Save);
      Action(window, "NewProject")->trigger();
      QCOMPARE(save.shown().size(), 2);
    }
    QVERIFY(fs::exists(file.toStdString()));
    QCOMPARE(window.form()->document().info.name, std::string());
    QVERIFY(window.project_path().isEmpty());
    QTest::keyClicks(Child<QLineEdit>(window, "Text2"), "Thrown away");
    {
      ModalDriver discard({}, QMessageBox::Discard);
      Action(window, "Quit")->trigger();
      QCOMPARE(discard.shown().size(), 1);
    }
    QVERIFY(!window.isVisible());
  }

  // Export writes Save's bytes where the user chooses, starting in the program folder; Open
  // Recent and a dropped file open the project.
  void ExportRecentAndDrop() {
    MainWindow& window = *window_;
    QVERIFY(window.OpenProjectFile(QString::fromStdString(kWelcome.string())));
    QTest::mouseClick(Child<QPushButton>(window, "Command3"), Qt::LeftButton);
    const std::string saved = ReadFile(folder_->path() / "welcome.sma");
    const TempFolder elsewhere;
    const QString exported = QString::fromStdString((elsewhere.path() / "out.sma").string());
    {
      ModalDriver driver({exported});
      Action(window, "ExportSource")->trigger();
      QCOMPARE(driver.shown().value(0).object_name, QString("ExportSourceDialog"));
      QCOMPARE(driver.shown()[0].text,
               QString::fromStdString((folder_->path() / "welcome.sma").string()));
    }
    QVERIFY(ReadFile(exported.toStdString()) == saved);

    // Saved under another name, then a new project: the recent list opens either.
    const QString copy = QString::fromStdString((folder_->path() / "copy.qvproj").string());
    {
      ModalDriver driver({copy});
      Action(window, "SaveProjectAs")->trigger();
    }
    Action(window, "NewProject")->trigger();
    auto* recent = Child<QMenu>(window, "RecentMenu");
    QCOMPARE(recent->actions().size(), 2);
    QCOMPARE(recent->actions()[0]->data().toString(), copy);
    QCOMPARE(recent->actions()[1]->data().toString(), QString::fromStdString(kWelcome.string()));
    recent->actions()[1]->trigger();
    QCOMPARE(window.project_path(), QString::fromStdString(kWelcome.string()));
    QCOMPARE(window.form()->document().tree.size(), std::size_t{5});

    Action(window, "NewProject")->trigger();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(copy)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&window, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&window, &drop);
    QVERIFY(QTest::qWaitFor([&] { return window.project_path() == copy; }, 5000));
    QCOMPARE(window.form()->document().tree.size(), std::size_t{5});
  }

  // Delete, Move Up and Move Down do what the buttons do; the keys are the tree's.
  void EditMenuActsLikeTheButtons() {
    MainWindow& window = *window_;
    QVERIFY(window.OpenProjectFile(QString::fromStdString(kWelcome.string())));
    const auto roots = [&] {
      QStringList keys;
      for (const auto& root : window.form()->document().tree.roots()) {
        keys << QString::fromStdString(root->key);
      }
      return keys;
    };
    QCOMPARE(roots(), QStringList({"playerspawn", "clientcommand", "playerjoin"}));
    QStringList edit_menu;
    for (const QAction* action : Child<QMenu>(window, "EditMenu")->actions()) {
      edit_menu << (action->isSeparator() ? QString("-") : action->objectName());
    }
    QCOMPARE(edit_menu, QStringList({"Undo", "Redo", "-", "EditAnswers", "DeleteNode",
                                     "MoveNodeUp", "MoveNodeDown"}));
    ClickTreeNode(window, {1});
    Action(window, "MoveNodeUp")->trigger();
    QCOMPARE(roots(), QStringList({"clientcommand", "playerspawn", "playerjoin"}));
    Action(window, "MoveNodeDown")->trigger();
    QCOMPARE(roots(), QStringList({"playerspawn", "clientcommand", "playerjoin"}));
    Action(window, "DeleteNode")->trigger();
    QCOMPARE(roots(), QStringList({"playerspawn", "playerjoin"}));
    QVERIFY(window.isWindowModified());
    QCOMPARE(Action(window, "DeleteNode")->shortcut(), QKeySequence(QKeySequence::Delete));
    QCOMPARE(Action(window, "MoveNodeUp")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Up));
    QCOMPARE(Action(window, "SaveProjectAs")->shortcut(),
             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    QCOMPARE(Action(window, "WhatsThis")->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F1));
    // Delete in a text box deletes text, not the node.
    auto* name = Child<QLineEdit>(window, "Text2");
    name->setFocus();
    name->setCursorPosition(0);
    QTest::keyClick(name, Qt::Key_Delete);
    QCOMPARE(name->text(), QString("elcome"));
    QCOMPARE(roots(), QStringList({"playerspawn", "playerjoin"}));
  }

  // The recovery file holds the unsaved changes; a save, or going back to the saved plugin,
  // removes it. (A killed run's file is tested with the real program: recovery_after_kill_test.)
  void TheRecoveryFileFollowsTheUnsavedChanges() {
    MainWindow& window = *window_;
    const fs::path file = window.recovery()->path().toStdString();
    QVERIFY(!fs::exists(file));
    auto* name = Child<QLineEdit>(window, "Text2");
    QTest::keyClicks(name, "Unsaved");
    QVERIFY2(window.recovery()->WaitUntilWritten(10000), "the recovery file to be written");
    QVERIFY(ReadFile(file).find("\"Unsaved\"") != std::string::npos);
    {
      ModalDriver driver({QString::fromStdString((folder_->path() / "u.qvproj").string())});
      Action(window, "SaveProject")->trigger();
    }
    QVERIFY(!fs::exists(file));
    QTest::keyClicks(name, "X");
    QVERIFY(window.recovery()->WaitUntilWritten(10000));
    QVERIFY(ReadFile(file).find("\"UnsavedX\"") != std::string::npos);
    QTest::keyClick(name, Qt::Key_Backspace);  // as saved again
    QVERIFY(!window.isWindowModified());
    QVERIFY(window.recovery()->WaitUntilWritten(10000));
    QVERIFY(!fs::exists(file));
  }

 private:
  std::unique_ptr<TempFolder> settings_folder_;
  std::unique_ptr<ModalWatchdog> watchdog_;
  std::unique_ptr<TempFolder> folder_;
  std::unique_ptr<MainWindow> window_;
};

}  // namespace quorvel

QTEST_MAIN(quorvel::ProjectWindowTest)
#include "project_window_test.moc"
