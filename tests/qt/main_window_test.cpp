#include "ui/main_window.h"

#include <signal.h>
#include <sys/types.h>

#include <QAction>
#include <QClipboard>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>
#include <QTreeWidget>
#include <cstdlib>
#include <fstream>
#include <string>

#include "../temp_folder.h"
#include "modal_driver.h"
#include "ui/compiler_run.h"
#include "ui/compiler_settings_dialog.h"
#include "ui/plugin_form.h"
#include "ui/plugin_form_layout.h"
#include "ui/plugin_tree_view.h"
#include "ui/problems_pane.h"
#include "ui/source_pane.h"
#include "window_driver.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

constexpr int kCompileWaitMs = 20000;

const QString kFakeCompiler = QUORVEL_FIXTURES "/compiler/fake_amxxpc";
const QString kRealCompiler = QUORVEL_COMPILER_DIR "/amxxpc";

QString SelectedKey(const MainWindow& window) {
  const TreeNode* selected = window.form()->SelectedNode();
  return selected == nullptr ? QString() : QString::fromStdString(selected->key);
}

// The rows of the Problems pane: their node and message.
QList<std::pair<QString, QString>> ProblemRows(MainWindow& window) {
  QList<std::pair<QString, QString>> rows;
  const ProblemsModel* problems = window.problems_pane()->problems();
  for (int i = 0; i < problems->rowCount(); ++i) {
    rows.append({problems->index(i, 0).data(ProblemsPane::kNodeKeyRole).toString(),
                 problems->index(i, 1).data().toString()});
  }
  return rows;
}

// The lines the Source pane marks, and the lines the node keyed `key` wrote, counted from 1.
QList<int> MarkedLines(const SourcePane& pane) {
  QList<int> marked;
  const QTextDocument& document = *pane.document();
  for (const QTextEdit::ExtraSelection& mark : pane.extraSelections()) {
    const int first = document.findBlock(mark.cursor.selectionStart()).blockNumber();
    const int last = document.findBlock(mark.cursor.selectionEnd()).blockNumber();
    for (int line = first; line <= last; ++line) marked << line + 1;
  }
  return marked;
}

QList<int> LinesWrittenBy(const SourcePane& pane, const std::string& key) {
  QList<int> lines;
  for (const LineRange& range : pane.map().LinesOf(key)) {
    for (int line = range.first; line <= range.last; ++line) lines << line;
  }
  return lines;
}

// The process id written into `file` as a whole line, or 0 while there is none.
pid_t PidIn(const fs::path& file) {
  const std::string text = ReadFile(file);
  if (text.empty() || text.back() != '\n') return 0;
  return static_cast<pid_t>(std::strtol(text.c_str(), nullptr, 10));
}

// Whether the process `pid` still runs: a zombie that nothing has reaped yet runs no more.
bool IsRunning(pid_t pid) {
  const std::string stat = ReadFile("/proc/" + std::to_string(pid) + "/stat");
  const std::size_t name_end = stat.rfind(')');
  if (name_end == std::string::npos || name_end + 2 >= stat.size()) return false;
  const char state = stat[name_end + 2];
  return state != 'Z' && state != 'X';
}

// Ends a process a test started, should a failure have left it running.
struct EndAtExit {
  pid_t pid = 0;
  ~EndAtExit() {
    if (pid > 0 && IsRunning(pid)) ::kill(pid, SIGKILL);
  }
};

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // The settings and recovery files of this run stay in a folder of its own.
    settings_folder_ = std::make_unique<TempFolder>();
    KeepFilesIn(settings_folder_->path(), "MainWindowTest");
  }

  void init() {
    QSettings().clear();
    qunsetenv(kCompilerEnvironment);
    qunsetenv("QUORVEL_FAKE_COMPILER");
    watchdog_ = std::make_unique<ModalWatchdog>();
    folder_ = std::make_unique<TempFolder>();
    window_ = std::make_unique<MainWindow>(folder_->path());
    QVERIFY(ShowActive(*window_));
  }

  void cleanup() {
    window_.reset();
    folder_.reset();
    watchdog_.reset();
  }

  void FormKeepsItsPlaceAndPanesAreShown() {
    PluginForm* form = window_->form();
    QCOMPARE(window_->centralWidget(), form);
    QVERIFY(!form->isWindow());
    QCOMPARE(form->size(), QSize(8850 / 15, 9705 / 15));
    // The window cannot be made so small that the form has less than its least size.
    window_->resize(300, 200);
    QTRY_COMPARE_WITH_TIMEOUT(form->size(), kPluginFormSize, 5000);
    QVERIFY(window_->width() > kPluginFormSize.width());
    QVERIFY(window_->source_dock()->isVisible());
    QVERIFY(window_->problems_dock()->isVisible());
    QCOMPARE(window_->dockWidgetArea(window_->source_dock()), Qt::RightDockWidgetArea);
    // View's entries hide and show the panes.
    auto* toggle_source = Child<QAction>(*window_, "ToggleSource");
    toggle_source->trigger();
    QVERIFY(!window_->source_dock()->isVisible());
    toggle_source->trigger();
    QVERIFY(window_->source_dock()->isVisible());
    Child<QAction>(*window_, "ToggleProblems")->trigger();
    QVERIFY(!window_->problems_dock()->isVisible());
  }

  // The window's size and place and its panes' places come back in the next window; View >
  // Reset Layout puts back the first layout, with which a window starts whose settings hold no
  // layout, or none it can read.
  void LayoutIsKeptAndReset() {
    const auto is_first_layout = [](MainWindow& window) {
      const QSize screen = window.screen()->availableSize();
      return window.size() == QSize(1180, 860).boundedTo(screen) &&
             window.form()->size() == kPluginFormSize &&
             window.dockWidgetArea(window.source_dock()) == Qt::RightDockWidgetArea &&
             window.dockWidgetArea(window.problems_dock()) == Qt::BottomDockWidgetArea &&
             window.source_dock()->isVisible() && window.problems_dock()->isVisible() &&
             !window.source_dock()->isFloating();
    };
    QVERIFY(is_first_layout(*window_));
    Child<QAction>(*window_, "ToggleProblems")->trigger();
    window_->addDockWidget(Qt::LeftDockWidgetArea, window_->source_dock());
    window_->setGeometry(QRect(QPoint(20, 30), window_->minimumSizeHint() + QSize(40, 20)));
    const QRect left = window_->geometry();
    QVERIFY(window_->close());

    window_ = std::make_unique<MainWindow>(folder_->path());
    QVERIFY(ShowActive(*window_));
    QCOMPARE(window_->geometry(), left);
    QCOMPARE(window_->dockWidgetArea(window_->source_dock()), Qt::LeftDockWidgetArea);
    QVERIFY(!window_->problems_dock()->isVisible());

    window_->source_dock()->setFloating(true);
    Child<QAction>(*window_, "ResetLayout")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(is_first_layout(*window_), 5000);

    for (const char* setting : {MainWindow::kGeometrySetting, MainWindow::kDockStateSetting}) {
      QSettings().setValue(setting, QByteArray("not a layout"));
      window_ = std::make_unique<MainWindow>(folder_->path());
      QVERIFY(ShowActive(*window_));
      QVERIFY2(is_first_layout(*window_), setting);
    }
  }

  // The About box and the form's label show the one version the build names.
  void AboutShowsTheProgramsVersion() {
    QVERIFY(!ProgramVersion().isEmpty());
    ModalDriver driver;
    Child<QAction>(*window_, "About")->trigger();
    QCOMPARE(driver.shown().size(), 1);
    QCOMPARE(driver.shown()[0].object_name, QString("AboutBox"));
    QVERIFY2(driver.shown()[0].text.startsWith("Quorvel " + ProgramVersion() + "\n\n"),
             qPrintable(driver.shown()[0].text));
    QCOMPARE(Child<QLabel>(*window_, "Label8")->text(), "Quorvel - Version " + ProgramVersion());
  }

  // After every step the pane shows the very bytes Save writes.
  void SourcePaneIsWhatSaveWritesAlongTheRoad() {
    MainWindow& window = *window_;
    QTest::keyClicks(Child<QLineEdit>(window, "Text1"), "road");
    const auto same_as_saved = [&](const char* step) {
      Click(window, "Command3");
      const std::string saved = ReadFile(folder_->path() / "road.sma");
      QVERIFY2(window.source_pane()->source() == saved, step);
      QVERIFY2(window.source_pane()->toPlainText().replace("\n", "\r\n").toStdString() == saved,
               step);
    };
    same_as_saved("empty");
    AddEvent(window, "Client Command", {"hello"});
    same_as_saved("an event");
    ClickTreeNode(window, {0});
    AddCommand(window, "Give Item", {"id", "weapon_knife"});
    same_as_saved("a command");
    QTest::keyClicks(Child<QLineEdit>(window, "Text2"), "Road");
    QTest::keyClicks(Child<QLineEdit>(window, "Text5"), "On the road");
    same_as_saved("texts");
    AddEvent(window, "Player Join");
    ClickTreeNode(window, {1});
    AddCommand(window, "Respawn", {"id"});
    same_as_saved("a second event");
    ClickTreeNode(window, {1});
    Click(window, "Command7");
    QCOMPARE(window.session()->document().tree.roots().front()->caption,
             std::string("Player Join"));
    same_as_saved("a move");
    ClickTreeNode(window, {1, 0});
    Click(window, "Command5");
    same_as_saved("a delete");
    QVERIFY(window.problems_pane()->problems()->rowCount() == 0);
  }

  // A node's lines are marked where the writer put them; a click on a line selects its node.
  void SelectingANodeMarksItsLinesAndALineSelectsItsNode() {
    MainWindow& window = *window_;
    AddEvent(window, "Client Command", {"hello"});
    ClickTreeNode(window, {0});
    AddCommand(window, "Give Item", {"id", "weapon_knife"});
    ClickTreeNode(window, {0});
    SourcePane* pane = window.source_pane();
    const std::string event_key = window.session()->document().tree.roots().front()->key;
    const auto ranges = pane->map().LinesOf(event_key);
    QCOMPARE(ranges.size(), std::size_t{2});  // the registration and the function
    QCOMPARE(MarkedLines(*pane), LinesWrittenBy(*pane, event_key));
    QVERIFY(pane->document()
                ->findBlockByNumber(ranges[0].first - 1)
                .text()
                .contains("register_clcmd(\"hello\""));

    // The command's line, in the event's function.
    const QTextBlock line = pane->document()->findBlockByNumber(ranges[1].first + 1);
    QCOMPARE(line.text(), QString("\tgive_item(id,\"weapon_knife\")"));
    QTest::mouseClick(pane->viewport(), Qt::LeftButton, {},
                      pane->cursorRect(QTextCursor(line)).center() + QPoint(20, 0));
    QCOMPARE(SelectedKey(window), QString("player-giveitem0"));
    QCOMPARE(Child<PluginTreeView>(window, "TreeView1")->currentIndex().data().toString(),
             QString("Give Item"));
  }

  // Two commands that trade places take along whatever held either: the selection, the current
  // index, the Source pane's mark and an index held of either. The selection never leaves the
  // moved command, so it is not told again; and the view is told of no move of rows.
  void CommandsThatTradePlacesTakeTheirIndexesAlong() {
    MainWindow& window = *window_;
    AddEvent(window, "Player Join");
    ClickTreeNode(window, {0});
    AddCommand(window, "Respawn", {"id"});
    AddCommand(window, "Give Item", {"id", "weapon_knife"});
    AddCommand(window, "Respawn", {"0"});
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    ClickTreeNode(window, {0, 1});
    auto* tree = Child<PluginTreeView>(window, "TreeView1");
    const QAbstractItemModel& model = *tree->model();
    const QModelIndex event = model.index(0, 0);
    const QPersistentModelIndex moved(model.index(1, 0, event));
    const QPersistentModelIndex other(model.index(0, 0, event));
    QSignalSpy told(window.form(), &PluginForm::selectedNodeChanged);
    QSignalSpy moved_rows(&model, &QAbstractItemModel::rowsMoved);
    const auto all_follow = [&](int row, const char* step) {
      const QModelIndex at = model.index(row, 0, event);
      QVERIFY2(at.data().toString() == "Give Item", step);
      QVERIFY2(tree->selectionModel()->selectedIndexes() == QModelIndexList({at}), step);
      QVERIFY2(tree->currentIndex() == at, step);
      QVERIFY2(moved == at, step);
      QVERIFY2(other.data().toString() == "Respawn" && other.row() == 1 - row, step);
      QVERIFY2(SelectedKey(window) == "player-giveitem0", step);
      QVERIFY2(MarkedLines(*window.source_pane()) ==
                   LinesWrittenBy(*window.source_pane(), "player-giveitem0"),
               step);
      QVERIFY2(told.isEmpty() && moved_rows.isEmpty(), step);
    };
    QTest::keyClick(tree, Qt::Key_Up, Qt::ControlModifier);
    all_follow(0, "moved up");
    QTest::keyClick(tree, Qt::Key_Z, Qt::ControlModifier);
    all_follow(1, "undone");
    QTest::keyClick(tree, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    all_follow(0, "made again");
  }

  // Only a line end of the file ends a line of the pane: a line or paragraph separator typed into
  // a text box (as a paste brings it) neither adds a line nor breaks one, while it is there or
  // after it was removed, so the lines after it keep their marks and clicks; copied, the pane
  // gives the text as written.
  void SeparatorsTypedIntoATextBoxKeepThePanesLines_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("separator");
    for (const char* box : {"Text1", "Text2", "Text3", "Text4", "Text5"}) {
      QTest::addRow("U+2028 in %s", box) << QString(box) << QString(QChar::LineSeparator);
      QTest::addRow("U+2029 in %s", box) << QString(box) << QString(QChar::ParagraphSeparator);
    }
  }

  void SeparatorsTypedIntoATextBoxKeepThePanesLines() {
    QFETCH(QString, box);
    QFETCH(QString, separator);
    MainWindow& window = *window_;
    AddEvent(window, "Client Command", {"hello"});
    ClickTreeNode(window, {0});
    AddCommand(window, "Give Item", {"id", "weapon_knife"});
    SourcePane* pane = window.source_pane();
    const auto lines_are_the_files = [&](const char* when) {
      const QString written = QString::fromStdString(pane->source());
      QVERIFY2(pane->blockCount() == written.count('\n') + 1, when);
      for (QTextBlock block = pane->document()->begin(); block.isValid(); block = block.next()) {
        QVERIFY2(!block.text().contains(QChar::LineSeparator), when);
      }
      const int line = pane->map().LinesOf("player-giveitem0").front().first;
      const QTextBlock command = pane->document()->findBlockByNumber(line - 1);
      QCOMPARE(command.text(), QString("\tgive_item(id,\"weapon_knife\")"));
      QVERIFY(window.form()->SelectNode("player-giveitem0"));
      QCOMPARE(pane->extraSelections().size(), 1);
      QCOMPARE(pane->extraSelections().front().cursor.blockNumber(), line - 1);
      QVERIFY(window.form()->SelectNode("clientcommand"));
      QTest::mouseClick(pane->viewport(), Qt::LeftButton, {},
                        pane->cursorRect(QTextCursor(command)).center() + QPoint(20, 0));
      QVERIFY2(SelectedKey(window) == "player-giveitem0", when);
      pane->selectAll();
      pane->copy();
      QVERIFY2(QGuiApplication::clipboard()->text() == QString(written).replace("\r\n", "\n"),
               when);
    };

    auto* text_box = Child<QLineEdit>(window, qPrintable(box));
    text_box->setFocus();
    QTest::keyClick(text_box, Qt::Key_End);
    QTest::keyClicks(text_box, "a");
    QTest::sendKeyEvent(QTest::Click, text_box, Qt::Key_unknown, separator, Qt::NoModifier);
    QTest::keyClicks(text_box, "b");
    QVERIFY(text_box->text().endsWith("a" + separator + "b"));
    lines_are_the_files("with the separator");
    for (int i = 0; i < 3; ++i) QTest::keyClick(text_box, Qt::Key_Backspace);
    QVERIFY(!text_box->text().contains(separator));
    lines_are_the_files("after it was removed");
    QCOMPARE(pane->toPlainText(), QString::fromStdString(pane->source()).remove('\r'));
  }

  void ProblemDoubleClickSelectsItsNode() {
    MainWindow& window = *window_;
    AddEvent(window, "Client Command", {"my \"cmd"});
    AddEvent(window, "Player Join");
    ClickTreeNode(window, {1});
    ProblemsPane* pane = window.problems_pane();
    QVERIFY(pane->problems()->rowCount() > 0);
    const QModelIndex row = pane->problems()->index(0, 0);
    QCOMPARE(row.data().toString(), QString("Error"));
    const QString message = row.siblingAtColumn(1).data().toString();
    QVERIFY2(message.contains("my \"cmd"), qPrintable(message));
    const QPoint at = pane->visualRect(row).center();
    QTest::mouseClick(pane->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(pane->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(SelectedKey(window), QString("clientcommand"));
  }

  // A change inserts and removes the rows of the problems it changed, and leaves the others
  // where they stand: the selected problem stays selected, the list where it was scrolled to.
  void ProblemsFollowAChangeRowByRow() {
    MainWindow& window = *window_;
    AddEvent(window, "Player Join");
    constexpr int kCommands = 30;
    for (int i = 0; i < kCommands; ++i) {
      ClickTreeNode(window, {0});
      AddCommand(window, "Give Item", {"id", QString("weapon_\"%1").arg(i)});
    }
    window.Flush();  // as before the next paint
    ProblemsPane* pane = window.problems_pane();
    const ProblemsModel* problems = pane->problems();
    QCOMPARE(problems->rowCount(), kCommands);
    window.problems_dock()->show();
    pane->scrollToBottom();
    const QModelIndex chosen = problems->index(kCommands - 2, 1);
    QTest::mouseClick(pane->viewport(), Qt::LeftButton, {}, pane->visualRect(chosen).center());
    const QString message = chosen.data().toString();
    QVERIFY2(message.contains("weapon_\"28"), qPrintable(message));
    const int scrolled = pane->verticalScrollBar()->value();
    QVERIFY(scrolled > 0);

    QSignalSpy inserted(problems, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(problems, &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(problems, &QAbstractItemModel::modelReset);
    const auto stays_selected = [&](int row, const char* when) {
      QVERIFY2(pane->currentIndex().row() == row, when);
      QVERIFY2(pane->selectionModel()->selectedRows().size() == 1, when);
      QVERIFY2(pane->currentIndex().siblingAtColumn(1).data().toString() == message, when);
      QVERIFY2(pane->verticalScrollBar()->value() == scrolled, when);
      QVERIFY2(reset.isEmpty(), when);
    };
    // A quote in the plugin's name: one problem more, at the top.
    QTest::keyClicks(Child<QLineEdit>(window, "Text2"), "\"");
    window.Flush();
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(inserted.front().at(1).toInt(), 0);
    QCOMPARE(inserted.front().at(2).toInt(), 0);
    QVERIFY(removed.isEmpty());
    stays_selected(kCommands - 1, "after typing");
    // Its undo takes that row away, and only that one.
    Child<QAction>(window, "Undo")->trigger();
    window.Flush();
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed.front().at(1).toInt(), 0);
    QCOMPARE(removed.front().at(2).toInt(), 0);
    QCOMPARE(inserted.size(), 1);
    stays_selected(kCommands - 2, "after the undo");
    // Deleting the first command takes its row away.
    ClickTreeNode(window, {0, 0});
    Click(window, "Command5");
    window.Flush();
    QCOMPARE(removed.size(), 2);
    QCOMPARE(removed.back().at(1).toInt(), 0);
    QCOMPARE(removed.back().at(2).toInt(), 0);
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(problems->rowCount(), kCommands - 1);
  }

  // The real compiler's error lands on the node whose line it names.
  void CompileListsTheCompilersErrorOnItsNode() {
    if (!QFileInfo(kRealCompiler).isExecutable()) QSKIP("no AMX Mod X compiler");
    qputenv(kCompilerEnvironment, kRealCompiler.toUtf8());
    MainWindow& window = *window_;
    AddEvent(window, "Player Join");
    AddEvent(window, "Client Command", {"my \"cmd"});
    QSignalSpy finished(&window, &MainWindow::compileFinished);
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QTest::keyClick(window_.get(), Qt::Key_F9);
    QVERIFY2(window.compiling() || finished.count() > 0, "F9 started no compile");
    QVERIFY2(finished.wait(kCompileWaitMs), "the compile did not end in time");
    const QString summary = finished.front().front().toString();
    QVERIFY2(summary.endsWith("errors.") || summary.endsWith("error."), qPrintable(summary));
    QCOMPARE(window.statusBar()->currentMessage(), summary);
    bool on_node = false;
    for (const auto& [key, message] : ProblemRows(window)) {
      QVERIFY2(key != "playerjoin", qPrintable(message));
      if (message.startsWith("Line ") && message.contains("error")) {
        QCOMPARE(key, QString("clientcommand"));
        on_node = true;
      }
    }
    QVERIFY2(on_node, "no compiler error was listed");
    // The compiler's messages belong to the source compiled: a change takes them away.
    QTest::keyClicks(Child<QLineEdit>(window, "Text2"), "x");
    window.Flush();  // as before the next paint
    for (const auto& row : ProblemRows(window)) QVERIFY(!row.second.startsWith("Line "));
  }

  void CompileOfACleanPluginSaysCompiled() {
    if (!QFileInfo(kRealCompiler).isExecutable()) QSKIP("no AMX Mod X compiler");
    QSettings().setValue(kCompilerPathSetting, kRealCompiler);
    AddEvent(*window_, "Client Command", {"hello"});
    QSignalSpy finished(window_.get(), &MainWindow::compileFinished);
    Child<QAction>(*window_, "Compile")->trigger();
    QVERIFY2(finished.wait(kCompileWaitMs), "the compile did not end in time");
    QCOMPARE(finished.front().front().toString(), QString("Compiled."));
  }

  // A character Save cannot write stops Compile before any compiler runs, named in Save's words
  // with the line it stands in.
  void CompileRefusesWhatSaveCannotWrite() {
    QSettings().setValue(kCompilerPathSetting, kFakeCompiler);
    auto* name = Child<QLineEdit>(*window_, "Text2");
    QTest::keyClicks(name, "Star ");
    name->insert(QString::fromUtf8("\u2605"));  // as a paste or an input method puts it
    QSignalSpy finished(window_.get(), &MainWindow::compileFinished);
    window_->Compile();
    QCOMPARE(finished.count(), 1);  // at once: nothing was started
    QVERIFY(!window_->compiling());
    const QString summary = finished.front().front().toString();
    QVERIFY2(summary.startsWith("Not compiled: The character U+2605 cannot be written in the "
                                "Windows-1252 text of a source file."),
             qPrintable(summary));
    QVERIFY2(summary.contains(QString::fromUtf8("register_plugin(\"Star \u2605\"")),
             qPrintable(summary));
    QVERIFY2(summary.endsWith("Change that text and compile again."), qPrintable(summary));
    QCOMPARE(ProblemRows(*window_).back().second, summary);
  }

  // A compiler that starts a long-running child: when it runs past its time, when the user stops
  // it, when the window quits, and when it ends by itself, nothing it started is left running.
  void NothingTheCompilerStartedIsLeftRunning_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("ended_by");
    QTest::addColumn<QString>("said");
    QTest::newRow("runs too long") << "fork"
                                   << "timeout"
                                   << "ran longer than";
    QTest::newRow("stopped") << "fork"
                             << "stop"
                             << "was stopped";
    QTest::newRow("quit") << "fork"
                          << "quit"
                          << "was stopped";
    QTest::newRow("ends by itself") << "fork-exit"
                                    << "itself"
                                    << "printed nothing";
  }

  void NothingTheCompilerStartedIsLeftRunning() {
    QFETCH(QString, mode);
    QFETCH(QString, ended_by);
    QFETCH(QString, said);
    const fs::path child_file = folder_->path() / "child.pid";
    qputenv("QUORVEL_FAKE_CHILD", QByteArray::fromStdString(child_file.string()));
    qputenv("QUORVEL_FAKE_COMPILER", mode.toUtf8());
    QSettings().setValue(kCompilerPathSetting, kFakeCompiler);
    MainWindow& window = *window_;
    AddEvent(window, "Client Command", {"hello"});
    window.SetCompileTimeout(ended_by == "timeout" ? 500 : kCompileWaitMs);
    QSignalSpy finished(&window, &MainWindow::compileFinished);
    window.Compile();
    EndAtExit child;
    QVERIFY2(QTest::qWaitFor([&] { return (child.pid = PidIn(child_file)) > 0; }, kCompileWaitMs),
             "the fake compiler to start its child");
    // A compiler that ends by itself may have ended, and its child with it, by now.
    if (ended_by != "itself") QVERIFY(IsRunning(child.pid));
    if (ended_by == "stop") {
      QVERIFY(Child<QAction>(window, "StopCompile")->isEnabled());
      Child<QAction>(window, "StopCompile")->trigger();
    } else if (ended_by == "quit") {
      ModalDriver discard({}, QMessageBox::Discard);
      Child<QAction>(window, "Quit")->trigger();
      QVERIFY(!window.isVisible());
    }
    QVERIFY2(finished.count() > 0 || finished.wait(kCompileWaitMs), "the compile to end");
    const QString summary = finished.front().front().toString();
    QVERIFY2(summary.contains(said), qPrintable(summary));
    QVERIFY2(QTest::qWaitFor([&] { return !IsRunning(child.pid); }, 5000),
             "the compiler's child to end");
    QVERIFY(!window.compiling());
    QVERIFY(!Child<QAction>(window, "StopCompile")->isEnabled());
  }

  // Compiler Settings' Browse… starts in the folder of the compiler typed in the box, else where
  // one was last chosen, else in the documents folder; a name without a folder names none.
  void CompilerBrowseStartsWhereTheCompilerIs() {
    const TempFolder documents;
    const TempFolder tools;
    const TempFolder other;
    const QString compiler = QString::fromStdString((tools.path() / "amxxpc").string());
    std::ofstream(tools.path() / "amxxpc") << "#!/bin/sh\n";
    const auto browsed = [&](const QString& typed, const QString& answer) {
      CompilerSettingsDialog dialog(documents.path(), window_.get());
      dialog.show();
      Child<QLineEdit>(dialog, "CompilerPath")->setText(typed);
      ModalDriver driver({answer});
      Click(dialog, "BrowseCompiler");
      return std::pair(fs::path(driver.shown().value(0).folder.toStdString()),
                       Child<QLineEdit>(dialog, "CompilerPath")->text());
    };
    QCOMPARE(browsed("", compiler), std::pair(documents.path(), compiler));
    QCOMPARE(browsed("", QString()).first, tools.path());
    QCOMPARE(browsed("amxxpc", QString()).first, tools.path());
    const QString elsewhere = QString::fromStdString((other.path() / "amxxpc").string());
    QCOMPARE(browsed(elsewhere, QString()), std::pair(other.path(), elsewhere));
  }

  // Whatever the compiler does, the window says so clearly and goes on working.
  void CompilerThatMisbehavesIsReported_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("environment");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("said");
    QTest::newRow("runs too long") << kFakeCompiler << ""
                                   << "hang"
                                   << "ran longer than";
    QTest::newRow("crashes") << kFakeCompiler << ""
                             << "crash"
                             << "crashed";
    QTest::newRow("prints garbage") << kFakeCompiler << ""
                                    << "garbage"
                                    << "not that of the AMX Mod X compiler";
    QTest::newRow("prints nothing") << "" << kFakeCompiler << "silent"
                                    << "printed nothing";
    QTest::newRow("names an error") << kFakeCompiler << ""
                                    << "error"
                                    << "1 error.";
    QTest::newRow("chosen is missing")
        << "/nonexistent/amxxpc" << kFakeCompiler << "silent"
        << "Compiler Settings, \"/nonexistent/amxxpc\", is not there";
    QTest::newRow("named is missing") << ""
                                      << "/nonexistent/amxxpc"
                                      << "silent"
                                      << "QUORVEL_AMXXPC, \"/nonexistent/amxxpc\", is not there";
    QTest::newRow("none anywhere") << ""
                                   << ""
                                   << "silent"
                                   << "No AMX Mod X compiler was found";
  }

  void CompilerThatMisbehavesIsReported() {
    QFETCH(QString, chosen);
    QFETCH(QString, environment);
    QFETCH(QString, mode);
    QFETCH(QString, said);
    if (!chosen.isEmpty()) QSettings().setValue(kCompilerPathSetting, chosen);
    if (!environment.isEmpty()) qputenv(kCompilerEnvironment, environment.toUtf8());
    qputenv("QUORVEL_FAKE_COMPILER", mode.toUtf8());
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", "/usr/bin:/bin");  // the script's shell, and no amxxpc
    MainWindow& window = *window_;
    AddEvent(window, "Client Command", {"hello"});
    const std::string key = window.session()->document().tree.roots().front()->key;
    qputenv("QUORVEL_FAKE_LINE",
            QByteArray::number(window.source_pane()->map().LinesOf(key).back().first));
    window.SetCompileTimeout(500);
    QSignalSpy finished(&window, &MainWindow::compileFinished);
    window.Compile();
    const bool ended = finished.count() > 0 || finished.wait(kCompileWaitMs);
    qputenv("PATH", path);
    QVERIFY2(ended, "the compile did not end in time");
    const QString summary = finished.front().front().toString();
    QVERIFY2(summary.contains(said), qPrintable(summary));
    QCOMPARE(window.statusBar()->currentMessage(), summary);
    QVERIFY(!window.compiling());
    QVERIFY(Child<QAction>(window, "Compile")->isEnabled());
    QVERIFY(!ProblemRows(window).isEmpty());
    if (mode == "error" && !chosen.contains("nonexistent")) {
      QCOMPARE(ProblemRows(window).back().first, QString::fromStdString(key));
    }
    // The window goes on: the next change shows, and the old messages go.
    QTest::keyClicks(Child<QLineEdit>(window, "Text2"), "Still here");
    QVERIFY(window.source_pane()->source().find("Still here") != std::string::npos);
    QVERIFY(ProblemRows(window).isEmpty());
  }

 private:
  std::unique_ptr<TempFolder> settings_folder_;
  std::unique_ptr<ModalWatchdog> watchdog_;
  std::unique_ptr<TempFolder> folder_;
  std::unique_ptr<MainWindow> window_;
};

}  // namespace quorvel

QTEST_MAIN(quorvel::MainWindowTest)
#include "main_window_test.moc"
