// Blocks from the real window: a command moved into an "Only if" and out again by the Edit
// menu's keys and by a drop inside the plugin tree, each move one step of Undo and Redo; moves
// the shape rule refuses change nothing; Negate Condition turns the Source pane's "if (" into
// "if (!(" and Undo takes it back.
#include <QAction>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <memory>
#include <string>

#include "../temp_folder.h"
#include "modal_driver.h"
#include "ui/main_window.h"
#include "ui/plugin_tree_view.h"
#include "ui/source_pane.h"
#include "window_driver.h"

namespace quorvel {
namespace {

constexpr int kWaitMs = 5000;

// The tree as keys, each node's children in brackets after it.
std::string Shape(const NodeList& nodes) {
  std::string shape;
  for (const TreeNode* node : nodes) {
    if (!shape.empty()) shape += ' ';
    shape += node->key;
    if (!node->children.empty()) shape += '[' + Shape(node->children) + ']';
  }
  return shape;
}

// Drags the node at `from` over the point `at` of the plugin tree's viewport and drops it
// there, through the view's own drag and drop handlers, with the mime data its model makes for
// the node. Whether the view took the drag over that point as one it can drop.
bool DragAndDrop(PluginTreeView& view, const QModelIndex& from, QPoint at) {
  std::unique_ptr<QMimeData> data(view.model()->mimeData({from}));
  if (data == nullptr) return false;
  QWidget* viewport = view.viewport();
  QDragEnterEvent enter(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &enter);
  QDragMoveEvent move(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &move);
  const bool accepted = move.isAccepted();
  QDropEvent drop(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &drop);
  return accepted;
}

}  // namespace

class BlockMovesWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    settings_folder_ = std::make_unique<TempFolder>();
    KeepFilesIn(settings_folder_->path(), "BlockMovesWindowTest");
  }

  // Client Command, holding an "Only if" the player is alive with its "Otherwise", then Give
  // Item.
  void init() {
    QSettings().clear();
    watchdog_ = std::make_unique<ModalWatchdog>();
    folder_ = std::make_unique<TempFolder>();
    window_ = std::make_unique<MainWindow>(folder_->path());
    QVERIFY(ShowActive(*window_));
    MainWindow& window = *window_;
    AddEvent(window, "Client Command", {"hello"});
    ClickTreeNode(window, {0});
    AddCommand(window, "Player is alive", {});
    ClickTreeNode(window, {0, 0});
    AddCommand(window, "Otherwise", {});
    ClickTreeNode(window, {0});
    AddCommand(window, "Give Item", {"id", "weapon_knife"});
    QCOMPARE(Tree(), kFlat);
    view_ = Child<PluginTreeView>(window, "TreeView1");
    view_->expandAll();
  }

  void cleanup() {
    window_.reset();
    folder_.reset();
    watchdog_.reset();
  }

  // Ctrl+Right puts the command into the block above it (the "Otherwise"), Ctrl+Left takes it
  // out to after the block; a move the rule refuses leaves the tree and the stack alone.
  void KeysMoveIntoAndOutOfTheBlockAbove() {
    MainWindow& window = *window_;
    QUndoStack* stack = window.session()->undo_stack();
    const int steps = stack->count();
    ClickTreeNode(window, {0, 2});
    Press(Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(Tree(), kInOtherwise);
    QCOMPARE(stack->undoText(), QString("Move Give Item into Otherwise"));
    QTRY_VERIFY2_WITH_TIMEOUT(Source().contains("else\n\t{\n\t\tgive_item(id,\"weapon_knife\")"),
                              qPrintable(Source()), kWaitMs);
    Press(Qt::Key_Left, Qt::ControlModifier);
    QCOMPARE(Tree(), kFlat);
    QCOMPARE(stack->count(), steps + 2);

    Press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Tree(), kInOtherwise);
    Press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Tree(), kFlat);
    Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Tree(), kInOtherwise);
    QCOMPARE(window.form()->SelectedNode()->key, std::string("player-giveitem0"));

    // Refused: the event into a block above it (none), an "Only if" out of no block, and the
    // "Otherwise" into its own "Only if", where it would follow no "Only if".
    const int now = stack->count();
    for (std::initializer_list<int> path : {std::initializer_list<int>{0}, {0, 0}, {0, 1}}) {
      ClickTreeNode(window, path);
      Press(Qt::Key_Right, Qt::ControlModifier);
      Press(Qt::Key_Left, Qt::ControlModifier);
      QCOMPARE(Tree(), kInOtherwise);
    }
    QCOMPARE(stack->count(), now);
    QVERIFY(window.statusBar()->currentMessage().startsWith("Nothing moved"));
  }

  // A drop on the "Only if" puts the command in it; a drop between the rows under the event
  // takes it out. Drops the rule refuses show as refused and change nothing.
  void DropsMoveWhereTheRuleAllows() {
    QUndoStack* stack = window_->session()->undo_stack();
    const QModelIndex event = Index({0});
    const QModelIndex only_if = Index({0, 0});
    QVERIFY(DragAndDrop(*view_, Index({0, 2}), view_->visualRect(only_if).center()));
    QCOMPARE(Tree(), kInOnlyIf);
    QCOMPARE(stack->undoText(), QString("Move Give Item into Only if: Player is alive"));
    view_->expandAll();
    QTRY_VERIFY2_WITH_TIMEOUT(Source().contains("if (is_user_alive(id))\n\t{\n\t\tgive_item("),
                              qPrintable(Source()), kWaitMs);

    // Refused: the event into the "Only if", the "Otherwise" onto the event (after Give Item),
    // the "Only if" into itself and the command between the "Only if" and its "Otherwise".
    const int steps = stack->count();
    const QRect otherwise_row = view_->visualRect(Index({0, 1}));
    struct Refused {
      const char* name;
      QModelIndex from;
      QPoint at;
    };
    const Refused refused[] = {
        {"EventIntoABlock", event, view_->visualRect(only_if).center()},
        {"OtherwiseAwayFromItsOnlyIf", Index({0, 1}), view_->visualRect(event).center()},
        {"OnlyIfIntoItself", only_if, view_->visualRect(Index({0, 0, 0})).center()},
        {"BetweenOnlyIfAndOtherwise", Index({0, 0, 0}), otherwise_row.topLeft() + QPoint(40, 1)},
    };
    for (const Refused& r : refused) {
      QVERIFY2(!DragAndDrop(*view_, r.from, r.at), r.name);
      QVERIFY2(Tree() == kInOnlyIf, r.name);
    }
    QCOMPARE(stack->count(), steps);

    // Out again: dropped below the "Otherwise", the last row of the event.
    QVERIFY(DragAndDrop(*view_, Index({0, 0, 0}), otherwise_row.bottomLeft() + QPoint(40, -1)));
    QCOMPARE(Tree(), kFlat);
    stack->undo();
    QCOMPARE(Tree(), kInOnlyIf);
    stack->undo();
    QCOMPARE(Tree(), kFlat);
    stack->redo();
    QCOMPARE(Tree(), kInOnlyIf);
  }

  // Edit > Negate Condition turns "Only if" into "Only if not", in the tree and in the source.
  void NegateConditionIsOneStep() {
    MainWindow& window = *window_;
    QAction* negate = Child<QAction>(window, "NegateCondition");
    QTRY_VERIFY2_WITH_TIMEOUT(Source().contains("if (is_user_alive(id))"), qPrintable(Source()),
                              kWaitMs);
    ClickTreeNode(window, {0, 2});
    negate->trigger();  // a command: nothing to negate
    QVERIFY(window.session()->undo_stack()->undoText().startsWith("Add "));
    ClickTreeNode(window, {0, 0});
    negate->trigger();
    QCOMPARE(Index({0, 0}).data().toString(), QString("Only if not: Player is alive"));
    QTRY_VERIFY2_WITH_TIMEOUT(Source().contains("if (!(is_user_alive(id)))"), qPrintable(Source()),
                              kWaitMs);
    Press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Index({0, 0}).data().toString(), QString("Only if: Player is alive"));
    QTRY_VERIFY2_WITH_TIMEOUT(Source().contains("if (is_user_alive(id))"), qPrintable(Source()),
                              kWaitMs);
    QVERIFY(!Source().contains("if (!("));
  }

 private:
  static inline const QString kFlat =
      "clientcommand[condition-alive0 block-otherwise0 player-giveitem0]";
  static inline const QString kInOtherwise =
      "clientcommand[condition-alive0 block-otherwise0[player-giveitem0]]";
  static inline const QString kInOnlyIf =
      "clientcommand[condition-alive0[player-giveitem0] block-otherwise0]";

  // A key pressed in the plugin tree, the window active as after a click.
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    view_->setFocus();
    QTest::keyClick(view_, key, modifiers);
  }

  QString Tree() const {
    return QString::fromStdString(Shape(window_->session()->document().tree.roots()));
  }
  QString Source() const { return window_->source_pane()->toPlainText(); }
  QModelIndex Index(std::initializer_list<int> path) const {
    QModelIndex index;
    for (int row : path) index = view_->model()->index(row, 0, index);
    return index;
  }

  std::unique_ptr<TempFolder> settings_folder_;
  std::unique_ptr<ModalWatchdog> watchdog_;
  std::unique_ptr<TempFolder> folder_;
  std::unique_ptr<MainWindow> window_;
  PluginTreeView* view_ = nullptr;
};

}  // namespace quorvel

QTEST_MAIN(quorvel::BlockMovesWindowTest)
#include "block_moves_window_test.moc"
