// Undo and Redo through the real window: the buttons make the steps, Ctrl+Z, Ctrl+Shift+Z and
// Ctrl+Y take them back and make them again, and the tree, the include list, the boxes and the
// Source pane follow; the close question follows the step of the last Save Project.
#include <QAbstractItemModelTester>
#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QUndoStack>

#include "../temp_folder.h"
#include "modal_driver.h"
#include "ui/main_window.h"
#include "ui/plugin_form.h"
#include "ui/plugin_tree_view.h"
#include "ui/source_pane.h"
#include "window_driver.h"

namespace quorvel {
namespace {

QString Shape(const QAbstractItemModel& model, const QModelIndex& parent = {}) {
  QStringList rows;
  for (int row = 0; row < model.rowCount(parent); ++row) {
    const QModelIndex index = model.index(row, 0, parent);
    QString text = index.data().toString();
    if (model.rowCount(index) > 0) text += "[" + Shape(model, index) + "]";
    rows << text;
  }
  return rows.join(", ");
}

// What the window shows at one moment.
struct Shown {
  QString tree;
  QStringList includes;
  QStringList boxes;
  QString source;
  bool operator==(const Shown&) const = default;
};

char* toString(const Shown& shown) {
  return QTest::toString(
      QString("tree: %1\nincludes: %2\nboxes: %3\nsource:\n%4")
          .arg(shown.tree, shown.includes.join(' '), shown.boxes.join('|'), shown.source));
}

const auto kUndo = QKeyCombination(Qt::CTRL, Qt::Key_Z);
const auto kRedo = QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z);
const auto kRedoToo = QKeyCombination(Qt::CTRL, Qt::Key_Y);

}  // namespace

class UndoRedoTest : public QObject {
  Q_OBJECT

 private slots:
  // The recent projects and the recovery file go into a home of the test's own.
  void initTestCase() {
    home_ = std::make_unique<TempFolder>();
    KeepFilesIn(home_->path(), "UndoRedoTest");
  }

  void init() {
    watchdog_ = std::make_unique<ModalWatchdog>();
    folder_ = std::make_unique<TempFolder>();
    window_ = std::make_unique<MainWindow>(folder_->path());
    QVERIFY(ShowActive(*window_));
    tree_ = Child<PluginTreeView>(*window_, "TreeView1");
    // Fails the test at once when the tree model tells its views of a row it does not hold.
    tester_ = std::make_unique<QAbstractItemModelTester>(
        tree_->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
  }

  void cleanup() {
    tester_.reset();
    window_.reset();
    folder_.reset();
    watchdog_.reset();
  }

  void EveryEditIsOneStepTheKeysWalkThrough() {
    QAction* undo = Child<QAction>(*window_, "Undo");
    QAction* redo = Child<QAction>(*window_, "Redo");
    QVERIFY(!undo->isEnabled());
    QList<Shown> moments{Now()};
    AddEvent(*window_, "Player Spawn");
    moments << Now();
    AddEvent(*window_, "Suicide");  // brings the include engine
    moments << Now();
    ClickTreeNode(*window_, {0});
    AddCommand(*window_, "Give Item", {"id", "weapon_knife"});  // brings fun
    moments << Now();
    AddCommand(*window_, "Give Item", {"0", "weapon_awp"});
    moments << Now();
    ClickTreeNode(*window_, {1});
    Click(*window_, "Command7");  // U: Suicide goes first
    moments << Now();
    ClickTreeNode(*window_, {1});
    Click(*window_, "Command5");  // deletes Player Spawn with both its commands
    moments << Now();
    QCOMPARE(moments.back().tree, QString("Suicide"));
    QCOMPARE(undo->text(), QString("&Undo Delete Player Spawn"));
    QCOMPARE(window_->session()->undo_stack()->count(), moments.size() - 1);

    for (qsizetype at = moments.size() - 1; at > 0; --at) {
      Press(kUndo);

      QCOMPARE(Now(), moments[at - 1]);
    }
    QVERIFY(!undo->isEnabled());
    for (qsizetype at = 1; at < moments.size(); ++at) {
      Press(at % 2 == 0 ? kRedo : kRedoToo);
      QCOMPARE(Now(), moments[at]);
    }
    QVERIFY(!redo->isEnabled());
    // The node an undo brings back is selected again, with its commands.
    Press(kUndo);
    QCOMPARE(window_->form()->SelectedNode()->key, std::string("playerspawn"));
    // A new step after an undo drops the steps that were undone.
    Press(kUndo);
    AddEvent(*window_, "Player Join");
    QVERIFY(!redo->isEnabled());
    QCOMPARE(Shown(Now()).tree,
             QString("Player Spawn[Give Item, Give Item], Suicide, Player Join"));
  }

  void TypingInOneBoxIsOneStepUntilAnotherBox() {
    QList<Shown> moments{Now()};
    QTest::mouseClick(Child<QLineEdit>(*window_, "Text2"), Qt::LeftButton);
    QTest::keyClicks(Child<QLineEdit>(*window_, "Text2"), "Lights");
    moments << Now();
    QTest::mouseClick(Child<QLineEdit>(*window_, "Text4"), Qt::LeftButton);
    QTest::keyClicks(Child<QLineEdit>(*window_, "Text4"), "me");
    moments << Now();
    // Typed and erased again: nothing to undo.
    QTest::mouseClick(Child<QLineEdit>(*window_, "Text3"), Qt::LeftButton);
    QTest::keyClicks(Child<QLineEdit>(*window_, "Text3"), "9");
    QTest::keyClick(Child<QLineEdit>(*window_, "Text3"), Qt::Key_Backspace);
    QUndoStack* stack = window_->session()->undo_stack();
    QCOMPARE(stack->count(), 2);
    QVERIFY(window_->source_pane()->source().find("Lights") != std::string::npos);

    // The keys reach the window's steps even from inside a box.
    Press(kUndo, "Text3");
    QCOMPARE(Now(), moments[1]);
    Press(kUndo, "Text3");
    QCOMPARE(Now(), moments[0]);
    Press(kRedo, "Text3");
    QCOMPARE(Now(), moments[1]);
    // Typing on in the box after an undo is a step of its own.
    QTest::mouseClick(Child<QLineEdit>(*window_, "Text2"), Qt::LeftButton);
    QTest::keyClicks(Child<QLineEdit>(*window_, "Text2"), "!");
    QCOMPARE(stack->count(), 2);
    Press(kUndo, "Text2");
    QCOMPARE(Now(), moments[1]);
  }

  void CloseAsksOnlyAwayFromTheSavedStep() {
    PluginSession* session = window_->session();
    QTest::keyClicks(Child<QLineEdit>(*window_, "Text1"), "undone");
    AddEvent(*window_, "Player Spawn");
    {
      ModalDriver any_message({}, QMessageBox::Ok);
      Click(*window_, "Command3");  // Save
    }
    QVERIFY(std::filesystem::exists(folder_->path() / "undone.sma"));
    QVERIFY2(session->HasUnsavedChanges(), "the source alone cannot be opened again");
    {
      ModalDriver file_name({QString::fromStdString((folder_->path() / "undone.qvproj").string())});
      Child<QAction>(*window_, "SaveProject")->trigger();
      QCOMPARE(file_name.shown().value(0).object_name, QString("SaveProjectDialog"));
    }
    QVERIFY(std::filesystem::exists(folder_->path() / "undone.qvproj"));
    QVERIFY(!session->HasUnsavedChanges());
    QVERIFY(!window_->isWindowModified());
    Press(kUndo);  // the saved event goes again
    QVERIFY(window_->isWindowModified());
    ExpectCloseAsks(true);
    Press(kRedo);  // back at the saved step
    ExpectCloseAsks(false);
    Press(kUndo);
    Press(kUndo);  // the file name is empty again
    ExpectCloseAsks(true);
    Press(kRedo);
    Press(kRedo);
    ModalDriver none;
    QVERIFY(window_->close());
    QCOMPARE(none.shown().size(), 0);
  }

 private:
  Shown Now() const {
    Shown shown;
    shown.tree = Shape(*tree_->model());
    auto* includes = Child<QListWidget>(*window_, "List3");
    for (int row = 0; row < includes->count(); ++row) shown.includes << includes->item(row)->text();
    for (const char* box : {"Text1", "Text2", "Text3", "Text4", "Text5"}) {
      shown.boxes << Child<QLineEdit>(*window_, box)->text();
    }
    shown.source = QString::fromStdString(window_->source_pane()->source());
    return shown;
  }

  // Presses `keys` with the focus in the plugin tree, or in the box named `focus`, of the
  // active window (a closed dialog leaves none on the offscreen platform).
  void Press(QKeyCombination keys, const char* focus = "TreeView1") {
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QWidget* widget = Child<QWidget>(*window_, focus);
    widget->setFocus();
    QTest::keyClick(widget, keys.key(), keys.keyboardModifiers());
  }

  void ExpectCloseAsks(bool asks) {
    QCOMPARE(window_->session()->HasUnsavedChanges(), asks);
    ModalDriver cancel({}, QMessageBox::Cancel);
    QCOMPARE(window_->close(), !asks);
    QCOMPARE(cancel.shown().size(), asks ? 1 : 0);
    if (asks) QCOMPARE(cancel.shown()[0].object_name, QString("ClosePrompt"));
    // A window that closed opens again for the rest of the test.
    window_->form()->show();
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }

  std::unique_ptr<TempFolder> home_;
  std::unique_ptr<ModalWatchdog> watchdog_;
  std::unique_ptr<TempFolder> folder_;
  std::unique_ptr<MainWindow> window_;
  PluginTreeView* tree_ = nullptr;
  std::unique_ptr<QAbstractItemModelTester> tester_;
};

}  // namespace quorvel

QTEST_MAIN(quorvel::UndoRedoTest)
#include "undo_redo_test.moc"
