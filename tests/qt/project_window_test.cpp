// The window's File and Edit menus over project files: a round trip of every event and command,
// refused files, Edit Answers…, unsaved changes asked about, Export, Open Recent and a drop.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>
#include <QUndoStack>
#include <QUrl>
#include <fstream>

#include "../temp_folder.h"
#include "app/project_io.h"
#include "modal_driver.h"
#include "ui/main_window.h"
#include "ui/path_text.h"
#include "ui/plugin_form.h"
#include "ui/plugin_tree_model.h"
#include "ui/plugin_tree_view.h"
#include "ui/recovery_file.h"
#include "ui/source_pane.h"
#include "window_driver.h"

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
  std::string project;  // its project file
  QString path;
  QString title;
  bool modified;
  bool operator==(const WindowState&) const = default;
};

// Everything of the plugin a project file keeps.
std::string ProjectOf(const MainWindow& window) {
  return ProjectText(window.session()->document(), window.session()->catalogue());
}

WindowState StateOf(const MainWindow& window) {
  return {ProjectOf(window), window.project_path(), window.windowTitle(),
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
    QDir(RecoveryFolder()).removeRecursively();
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
    QCOMPARE(window.session()->document().tree.roots().size(), std::size_t(events->count()));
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
    QVERIFY(window.session()->document().tree.Find("lights-setlights0") != nullptr);
    QVERIFY(window.session()->document().tree.Find("lights-bell0") != nullptr);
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
    const std::string before = ProjectOf(window);
    const std::vector<std::string> includes = window.session()->document().includes.names();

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
    QVERIFY(window.session()->document().tree.empty());
    QCOMPARE(Child<QLineEdit>(window, "Text1")->text(), QString());
    QCOMPARE(Child<QListWidget>(window, "List3")->count(), 1);

    {
      ModalDriver driver({project});
      Action(window, "OpenProject")->trigger();
      QCOMPARE(driver.shown().size(), 1);  // the file dialog alone: no picture is missing
    }
    QCOMPARE(ProjectOf(window), before);
    QCOMPARE(window.session()->document().includes.names(), includes);
    QCOMPARE(Child<QLineEdit>(window, "Text2")->text(), QString("Every \"thing\""));
    QCOMPARE(Child<QListWidget>(window, "List3")->count(), static_cast<int>(includes.size()));
    QCOMPARE(Child<PluginTreeView>(window, "TreeView1")->model()->rowCount(),
             static_cast<int>(window.session()->document().tree.roots().size()));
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
    const std::size_t nodes = window.session()->document().tree.size();
    {
      ModalDriver driver({"id", "weapon_awp"});
      QTest::mouseClick(Child<QPushButton>(window, "Command2"), Qt::LeftButton);
    }
    QCOMPARE(window.session()->document().tree.size(), nodes + 1);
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
    row("a key twice", Replaced(welcome, "\"key\": \"clientcommand\"", "\"key\": \"playerspawn\""),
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
    QCOMPARE(Child<PluginTreeView>(window, "TreeView1")->model()->rowCount(), 3);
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
    const std::string text =
        Replaced(Replaced(ReadFile(kWelcome), "\"picture\": 8,", "\"picture\": \"gone.bmp\","),
                 "\"picture\": 7,", "\"picture\": \"gone.bmp\",");
    const fs::path file = folder_->path() / "pictures.qvproj";
    WriteText(file, text);
    ModalDriver driver;
    QVERIFY(window_->OpenProjectFile(QString::fromStdString(file.string())));
    QCOMPARE(driver.shown().size(), 1);
    QCOMPARE(driver.shown()[0].object_name, QString("MissingPictures"));
    QVERIFY(driver.shown()[0].text.contains("\"gone.bmp\""));
    QCOMPARE(window_->session()->document().tree.Find("player-giveitem0")->picture, std::nullopt);
  }

  // F2 on a node: each prompt opens with the earlier answer; Cancel on any changes nothing.
  void EditAnswersAsksAgainWithTheEarlierAnswers() {
    MainWindow& window = *window_;
    QVERIFY(window.OpenProjectFile(QString::fromStdString(kWelcome.string())));
    QVERIFY(window.form()->SelectNode("player-giveitem0"));
    const TreeNode& node = *window.session()->document().tree.Find("player-giveitem0");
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
    const std::string& event = window.session()->document().tree.Find("clientcommand")->record;
    QVERIFY2(
        event.find("hello") == std::string::npos && event.find("command_bye") != std::string::npos,
        event.c_str());
    // Each edit that changed answers is one step: the same answers again made none.
    QCOMPARE(window.session()->undo_stack()->count(), 2);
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
    {
      // Opening names the entry no palette has, and keeps its node.
      ModalDriver told;
      QVERIFY(window_->OpenProjectFile(QString::fromStdString(file.string())));
      QCOMPARE(told.shown().size(), 1);
      QCOMPARE(told.shown()[0].object_name, QString("MissingEntries"));
      QVERIFY(told.shown()[0].text.contains("\"removed-plugin-command\""));
    }
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QVERIFY(window_->form()->SelectNode("player-giveitem0"));
    const std::string before = ProjectOf(*window_);
    ModalDriver driver;
    QTest::keyClick(Child<PluginTreeView>(*window_, "TreeView1"), Qt::Key_F2);
    QCOMPARE(driver.shown().size(), 1);
    QCOMPARE(driver.shown()[0].object_name, QString("EditAnswersRefused"));
    QVERIFY(driver.shown()[0].text.contains("\"removed-plugin-command\""));
    QCOMPARE(ProjectOf(*window_), before);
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
      QCOMPARE(window.session()->document().info.name, std::string("Mine"));
    }
    // Save on the question: the project has no file yet, so Save As asks for one.
    const QString file = QString::fromStdString((folder_->path() / "mine.qvproj").string());
    {
      ModalDriver save({file}, QMessageBox::Save);
      Action(window, "NewProject")->trigger();
      QCOMPARE(save.shown().size(), 2);
    }
    QVERIFY(fs::exists(file.toStdString()));
    QCOMPARE(window.session()->document().info.name, std::string());
    QVERIFY(window.project_path().isEmpty());
    QTest::keyClicks(Child<QLineEdit>(window, "Text2"), "Thrown away");
    {
      ModalDriver discard({}, QMessageBox::Discard);
      Action(window, "Quit")->trigger();
      QCOMPARE(discard.shown().size(), 1);
    }
    QVERIFY(!window.isVisible());
  }

  // Save Project asks before it replaces a read-only project file, as Save and Export do: No
  // keeps the file and the changes, Yes replaces it and it stays read-only.
  void SaveProjectAsksBeforeReplacingAReadOnlyFile() {
    MainWindow& window = *window_;
    const fs::path file = folder_->path() / "locked.qvproj";
    fs::copy_file(kWelcome, file);
    fs::permissions(file, fs::perms::owner_read);
    QVERIFY(window.OpenProjectFile(QString::fromStdString(file.string())));
    QTest::keyClicks(Child<QLineEdit>(window, "Text2"), "!");
    {
      ModalDriver keep({}, QMessageBox::No);
      Action(window, "SaveProject")->trigger();
      QCOMPARE(keep.shown().size(), 1);
      QCOMPARE(keep.shown()[0].object_name, QString("ReplaceReadOnly"));
      QVERIFY(keep.shown()[0].text.contains(QString::fromStdString(file.string())));
    }
    QCOMPARE(ReadFile(file), ReadFile(kWelcome));
    QVERIFY(window.isWindowModified());
    {
      ModalDriver replace({}, QMessageBox::Yes);
      Action(window, "SaveProject")->trigger();
      QCOMPARE(replace.shown().size(), 1);
    }
    QCOMPARE(ReadFile(file),
             ProjectText(window.session()->document(), window.session()->catalogue()));
    QCOMPARE(fs::status(file).permissions(), fs::perms::owner_read);
    QVERIFY(!window.isWindowModified());
  }

  // Export writes Save's bytes where the user chooses; Open Recent and a dropped file open the
  // project.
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
      QCOMPARE(QFileInfo(driver.shown()[0].text).fileName(), QString("welcome.sma"));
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
    QCOMPARE(window.session()->document().tree.size(), std::size_t{5});

    Action(window, "NewProject")->trigger();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(copy)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&window, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&window, &drop);
    QVERIFY(QTest::qWaitFor([&] { return window.project_path() == copy; }, 5000));
    QCOMPARE(window.session()->document().tree.size(), std::size_t{5});
  }

  // A settings file naming far more recent projects than the program writes: Open Recent shows
  // the newest of them, as many as the program keeps, and opening a project keeps that many.
  void OpenRecentShowsNoMoreThanTheProgramKeeps() {
    QStringList named;
    for (int i = 0; i < 50000; ++i) named << QString("/nowhere/project-%1.qvproj").arg(i);
    const fs::path settings_file = QSettings().fileName().toStdString();
    fs::create_directories(settings_file.parent_path());
    WriteText(settings_file, "[General]\n" + QString(MainWindow::kRecentSetting).toStdString() +
                                 "=" + named.join(", ").toStdString() + "\n");
    QCOMPARE(QSettings().value(MainWindow::kRecentSetting).toStringList().size(), named.size());
    MainWindow window(folder_->path());
    auto* recent = Child<QMenu>(window, "RecentMenu");
    QCOMPARE(recent->actions().size(), MainWindow::kMostRecent);
    QCOMPARE(recent->actions().back()->data().toString(), named[MainWindow::kMostRecent - 1]);
    const QString welcome = QString::fromStdString(kWelcome.string());
    QVERIFY(window.OpenProjectFile(welcome));
    const QStringList kept = QSettings().value(MainWindow::kRecentSetting).toStringList();
    QCOMPARE(kept.size(), MainWindow::kMostRecent);
    QCOMPARE(kept.front(), welcome);
    QCOMPARE(recent->actions().size(), MainWindow::kMostRecent);
  }

  // A project named in Latin-1 bytes keeps its name: Save Project writes that very file, and
  // Open Recent opens it again. (Started with it on the command line and opened from Open
  // Recent at the next start: recovery_after_kill_test.)
  void AProjectNamedInLatin1KeepsItsName() {
    const fs::path file = folder_->path() / "caf\xe9.qvproj";
    fs::copy_file(kWelcome, file);
    const QString name = PathToText(file);
    QVERIFY(window_->OpenProjectFile(name));
    QCOMPARE(window_->session()->document().info.name, std::string("Welcome"));
    QTest::keyClicks(Child<QLineEdit>(*window_, "Text2"), "!");
    Action(*window_, "SaveProject")->trigger();
    QVERIFY(!window_->isWindowModified());
    QVERIFY(ReadFile(file).find("\"Welcome!\"") != std::string::npos);
    std::vector<fs::path> projects;
    for (const auto& entry : fs::directory_iterator(folder_->path())) {
      if (entry.path().extension() == ".qvproj") projects.push_back(entry.path());
    }
    QCOMPARE(projects, std::vector<fs::path>({file}));
    Action(*window_, "NewProject")->trigger();
    QMenu* recent = Child<QMenu>(*window_, "RecentMenu");
    QCOMPARE(recent->actions().value(0)->data().toString(), name);
    recent->actions()[0]->trigger();
    QCOMPARE(window_->project_path(), name);
    QCOMPARE(window_->session()->document().info.name, std::string("Welcome!"));
  }

  // A project opened, or restored from the recovery file a killed run left, shows every event
  // open with its commands, whatever the tree showed before.
  void OpenedAndRestoredProjectsShowTheirCommands() {
    MainWindow& window = *window_;
    auto* view = Child<PluginTreeView>(window, "TreeView1");
    const auto closed = [&] {
      QStringList keys;
      std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
        for (int row = 0; row < view->model()->rowCount(parent); ++row) {
          const QModelIndex index = view->model()->index(row, 0, parent);
          if (view->model()->hasChildren(index) && !view->isExpanded(index)) {
            keys << QString::fromStdString(PluginTreeModel::NodeAt(index)->key);
          }
          walk(index);
        }
      };
      walk({});
      return keys;
    };
    QVERIFY(window.OpenProjectFile(QString::fromStdString(kWelcome.string())));
    QCOMPARE(window.session()->document().tree.size(), std::size_t{5});
    QCOMPARE(closed(), QStringList());
    view->collapseAll();
    QCOMPARE(closed(), QStringList({"playerspawn", "clientcommand"}));
    QVERIFY(window.OpenProjectFile(QString::fromStdString(kWelcome.string())));
    QCOMPARE(closed(), QStringList());

    QVERIFY(window.NewProject());
    const fs::path folder = QFileInfo(window.recovery()->path()).path().toStdString();
    fs::create_directories(folder);
    fs::copy_file(kWelcome, folder / "recovery-left.qvproj");
    {
      ModalDriver restore({}, QMessageBox::Yes);
      window.OfferRecovery();
      QCOMPARE(restore.shown().value(0).object_name, QString("RecoveryPrompt"));
    }
    QCOMPARE(window.session()->document().tree.size(), std::size_t{5});
    QCOMPARE(closed(), QStringList());
  }

  // Each file dialog starts where a file of its kind was last opened or saved, in this run or
  // an earlier one; before that, or once that folder is gone, in the documents folder; without
  // one, in the home folder. Never in the folder the program was started from.
  void FileDialogsStartWhereTheUserWorks() {
    const TempFolder home;
    const TempFolder started_in;
    const QByteArray real_home = qgetenv("HOME");
    const QString real_current = QDir::currentPath();
    qputenv("HOME", QByteArray::fromStdString(home.path().string()));
    QVERIFY(QDir::setCurrent(QString::fromStdString(started_in.path().string())));
    const auto restore = qScopeGuard([&] {
      qputenv("HOME", real_home);
      QDir::setCurrent(real_current);
    });
    const fs::path documents = home.path() / "Documents";
    const fs::path projects = home.path() / "projects";
    const fs::path sources = home.path() / "sources";
    for (const fs::path& folder : {documents, projects, sources}) fs::create_directories(folder);
    const auto open_window = [&] {
      window_ = std::make_unique<MainWindow>(
          ProgramPlaces{.program_folder = folder_->path(), .documents_folder = documents});
      return ShowActive(*window_);
    };
    // The folder the dialog of `action` opened in, answered with `file` (none: cancelled).
    const auto opened_in = [&](const char* action, const fs::path& file = {}) {
      ModalDriver driver({file.empty() ? QString() : QString::fromStdString(file.string())});
      Action(*window_, action)->trigger();
      return fs::path(driver.shown().value(0).folder.toStdString());
    };
    QVERIFY(open_window());
    QCOMPARE(opened_in("OpenProject"), documents);
    QCOMPARE(opened_in("SaveProjectAs", projects / "mine.qvproj"), documents);
    QCOMPARE(opened_in("OpenProject"), projects);
    QCOMPARE(opened_in("SaveProjectAs"), projects);
    QCOMPARE(opened_in("ExportSource", sources / "mine.sma"), documents);
    QCOMPARE(opened_in("ExportSource"), sources);

    QVERIFY(open_window());
    QCOMPARE(opened_in("OpenProject"), projects);
    QCOMPARE(opened_in("ExportSource"), sources);
    fs::remove_all(projects);
    QCOMPARE(opened_in("OpenProject"), documents);
    fs::remove_all(documents);
    QCOMPARE(opened_in("OpenProject"), home.path());

    // A project the command line names relative to where the program started: its own folder.
    fs::create_directories(started_in.path() / "named");
    fs::copy_file(kWelcome, started_in.path() / "named" / "welcome.qvproj");
    QVERIFY(window_->OpenProjectFile("named/welcome.qvproj"));
    QCOMPARE(opened_in("OpenProject"), started_in.path() / "named");
  }

  // Delete, Move Up and Move Down do what the buttons do; the keys are the tree's.
  void EditMenuActsLikeTheButtons() {
    MainWindow& window = *window_;
    QVERIFY(window.OpenProjectFile(QString::fromStdString(kWelcome.string())));
    const auto roots = [&] {
      QStringList keys;
      for (const auto& root : window.session()->document().tree.roots()) {
        keys << QString::fromStdString(root->key);
      }
      return keys;
    };
    QCOMPARE(roots(), QStringList({"playerspawn", "clientcommand", "playerjoin"}));
    QStringList edit_menu;
    for (const QAction* action : Child<QMenu>(window, "EditMenu")->actions()) {
      edit_menu << (action->isSeparator() ? QString("-") : action->objectName());
    }
    QCOMPARE(edit_menu, QStringList({"Undo", "Redo", "-", "EditAnswers", "DeleteNode", "MoveNodeUp",
                                     "MoveNodeDown", "MoveIntoBlock", "MoveOutOfBlock",
                                     "NegateCondition", "-", "Counters"}));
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

  // A second window, started while the first one's offer is open, is not offered the same
  // file: what it held comes back into one window only.
  void ALeftFileIsOfferedToOneWindowOnly() {
    const fs::path left = LeaveRecoveryFile("recovery-left.qvproj", ReadFile(kWelcome));
    std::unique_ptr<MainWindow> second;
    ModalDriver driver({}, QMessageBox::Yes, [&](QWidget* dialog) {
      if (second != nullptr || dialog->objectName() != "RecoveryPrompt") return;
      second = std::make_unique<MainWindow>(folder_->path());
      second->OfferRecovery();
    });
    window_->OfferRecovery();
    QVERIFY(second != nullptr);
    QStringList shown;
    for (const ModalDriver::Shown& dialog : driver.shown()) shown << dialog.object_name;
    QCOMPARE(shown, QStringList({"RecoveryPrompt"}));
    QCOMPARE(window_->session()->document().info.name, std::string("Welcome"));
    QVERIFY(window_->modified());
    QVERIFY(second->session()->document().tree.empty());
    QVERIFY2(!fs::exists(left), "the restored file is gone, its changes in the window's own");
    QVERIFY(ReadFile(window_->recovery()->path().toStdString()).find("\"Welcome\"") !=
            std::string::npos);
  }

  // A restored file stays until the window's own recovery file holds its changes, claimed so
  // that no other window is offered it meanwhile: a write that fails loses nothing.
  void ARestoredFileStaysUntilTheWindowsOwnIsWritten() {
    const fs::path left = LeaveRecoveryFile("recovery-left.qvproj", ReadFile(kWelcome));
    const fs::path own = window_->recovery()->path().toStdString();
    fs::create_directories(own);  // in the way of the window's own file
    {
      ModalDriver restore({}, QMessageBox::Yes);
      window_->OfferRecovery();
      QCOMPARE(restore.shown().size(), 1);
    }
    QCOMPARE(window_->session()->document().info.name, std::string("Welcome"));
    const QString said = window_->statusBar()->currentMessage();
    QVERIFY2(said.contains("could not be written"), qPrintable(said));
    QVERIFY(fs::exists(left));
    {
      MainWindow second(folder_->path());
      ModalDriver none;
      second.OfferRecovery();
      QCOMPARE(none.shown().size(), 0);
    }
    fs::remove(own);
    QTest::keyClicks(Child<QLineEdit>(*window_, "Text2"), "!");
    window_->Flush();  // as before the next paint
    QVERIFY2(window_->recovery()->WaitUntilWritten(10000), "the recovery file to be written");
    QVERIFY(ReadFile(own).find("\"Welcome!\"") != std::string::npos);
    QVERIFY(!fs::exists(left));
  }

  // Thirty recovery files that cannot be read are named in one message; Discard moves them,
  // untouched, into the folder it names, and Keep leaves them to be named at the next start.
  void DamagedRecoveryFilesAreNamedInOneMessage_data() {
    QTest::addColumn<bool>("discard");
    QTest::newRow("discarded") << true;
    QTest::newRow("kept") << false;
  }

  void DamagedRecoveryFilesAreNamedInOneMessage() {
    QFETCH(bool, discard);
    const std::string welcome = ReadFile(kWelcome);
    const std::string damage[] = {welcome.substr(0, welcome.size() / 2), "Quorvel project\n",
                                  Replaced(welcome, "\"version\": 1", "\"version\": 3")};
    std::vector<std::pair<QString, std::string>> left;
    for (int i = 0; i < 30; ++i) {
      const QString name = QString("recovery-damaged-%1.qvproj").arg(i);
      LeaveRecoveryFile(name, damage[i % 3]);
      left.push_back({name, damage[i % 3]});
    }
    QString details;
    const auto offer = [&] {
      ModalDriver driver({}, discard ? QMessageBox::Discard : QMessageBox::Cancel,
                         [&](QWidget* dialog) {
                           if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
                             details = box->detailedText();
                           }
                         });
      window_->OfferRecovery();
      return driver.shown();
    };
    const QList<ModalDriver::Shown> shown = offer();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].object_name, QString("DamagedRecovery"));
    const QString damaged_folder = RecoveryFolder() + "/damaged";
    for (const QString& said : {QString("30 recovery files"), QString("\"%1\"").arg(damaged_folder),
                                QString("not valid JSON"), QString("…and 25 more")}) {
      QVERIFY2(shown[0].text.contains(said), qPrintable(shown[0].text));
    }
    for (const auto& [name, text] : left) {
      QVERIFY2(details.contains(RecoveryFolder() + "/" + name + "\" cannot be opened"),
               qPrintable(name));
      const QString now = discard ? damaged_folder + "/" + name : RecoveryFolder() + "/" + name;
      QVERIFY2(ReadFile(now.toStdString()) == text, qPrintable(now));
      if (discard) QVERIFY(!QFileInfo::exists(RecoveryFolder() + "/" + name));
    }
    QCOMPARE(offer().size(), discard ? 0 : 1);
    QVERIFY(window_->session()->document().tree.empty());
    QVERIFY(!window_->modified());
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
    // The file goes on the recovery file's worker, as a write does.
    QVERIFY2(window.recovery()->WaitUntilWritten(10000), "the recovery file to go");
    QVERIFY(!fs::exists(file));
    QTest::keyClicks(name, "X");
    QVERIFY(window.recovery()->WaitUntilWritten(10000));
    QVERIFY(ReadFile(file).find("\"UnsavedX\"") != std::string::npos);
    QTest::keyClick(name, Qt::Key_Backspace);  // as saved again
    QVERIFY(!window.isWindowModified());
    QVERIFY(window.recovery()->WaitUntilWritten(10000));
    QVERIFY(!fs::exists(file));
  }

  // After moves, a deletion, undos and redos, typing and a Save, the recovery file holds what
  // a fresh write of the project gives; a window closed while a write may be under way leaves
  // no file behind, neither its own nor a temporary.
  void TheRecoveryFileIsAFreshWriteOfTheProject() {
    MainWindow& window = *window_;
    const fs::path project = folder_->path() / "fresh.qvproj";
    fs::copy_file(kWelcome, project);
    QVERIFY(window.OpenProjectFile(QString::fromStdString(project.string())));
    const fs::path file = window.recovery()->path().toStdString();
    const auto fresh = [&] {
      return window.recovery()->WaitUntilWritten(10000) && ReadFile(file) == ProjectOf(window);
    };
    auto* name = Child<QLineEdit>(window, "Text2");
    for (const int event : {0, 1}) {
      ClickTreeNode(window, {event});
      AddCommand(window, "Give Item", {"id", "weapon_knife"});
      AddCommand(window, "Player is alive", {});
    }
    ClickTreeNode(window, {1});
    Action(window, "MoveNodeUp")->trigger();
    ClickTreeNode(window, {1, 0});
    Action(window, "DeleteNode")->trigger();
    Action(window, "Undo")->trigger();
    ClickTreeNode(window, {0, 0});
    Action(window, "DeleteNode")->trigger();
    QTest::keyClicks(name, " back");
    Action(window, "Undo")->trigger();
    QVERIFY2(fresh(), "after moves, deletions, typing and an undo");
    Action(window, "SaveProject")->trigger();
    QCOMPARE(ReadFile(project), ProjectOf(window));
    // The file goes on the recovery file's worker, as a write does.
    QVERIFY2(window.recovery()->WaitUntilWritten(10000), "the recovery file to go");
    QVERIFY(!fs::exists(file));
    ClickTreeNode(window, {0});
    Action(window, "MoveNodeDown")->trigger();
    Action(window, "Undo")->trigger();
    Action(window, "Redo")->trigger();
    QTest::keyClicks(name, "!");
    QVERIFY2(fresh(), "after a Save, a move undone and made again, and typing");

    QTest::keyClicks(name, "?");
    QCoreApplication::processEvents();
    window_.reset();
    QCOMPARE(QDir(RecoveryFolder()).entryList(QDir::Files | QDir::Hidden), QStringList());
  }

 private:
  // Where the windows of this test keep their recovery files.
  static QString RecoveryFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  }

  // A recovery file as a run that was killed leaves it.
  static fs::path LeaveRecoveryFile(const QString& name, const std::string& text) {
    QDir().mkpath(RecoveryFolder());
    const fs::path file = (RecoveryFolder() + "/" + name).toStdString();
    WriteText(file, text);
    return file;
  }

  std::unique_ptr<TempFolder> settings_folder_;
  std::unique_ptr<ModalWatchdog> watchdog_;
  std::unique_ptr<TempFolder> folder_;
  std::unique_ptr<MainWindow> window_;
};

}  // namespace quorvel

QTEST_MAIN(quorvel::ProjectWindowTest)
#include "project_window_test.moc"
