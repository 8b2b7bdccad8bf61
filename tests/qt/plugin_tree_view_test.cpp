/*
 * Drives a real, shown tree view over a live model and tree, and checks where it puts its rows,
 * which ones it paints and what it tells assistive technology. Edits go into the tree and reach
 * the view through the model, while opening, clicks, keys and scrolling go to the view itself. The
 * random test mirrors what should be open in a set of node addresses and, after each step that
 * acts, walks the tree from the top to work out where each row belongs. That set must be updated
 * along with each action, or the walk reports a difference the view did not cause.
 */
#include "ui/plugin_tree_view.h"

#include <QAccessible>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTest>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "ui/picture_set.h"
#include "ui/plugin_tree_model.h"
#include "ui/qt_picture_loader.h"

namespace quorvel {
namespace {

// Counts the rows it paints.
class CountingDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // Counts first and then paints as usual, so the rows still take the normal painting path while
  // they are counted.
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    ++painted;
    QStyledItemDelegate::paint(painter, option, index);
  }
  // Mutable because paint is const; the test sets it back to 0 just before each repaint it
  // measures.
  mutable int painted = 0;
};

}  // namespace

// The tests share one fixture, built anew by init for each test and for each data row, so no rows,
// keys or open states carry over from one seed to the next.
class PluginTreeViewTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    pictures_ = std::make_unique<PictureSet>(list_, loader_);
    tree_ = std::make_unique<PluginTree>();
    model_ = std::make_unique<PluginTreeModel>(*tree_, *pictures_);
    view_ = std::make_unique<PluginTreeView>();
    view_->setModel(model_.get());
    view_->resize(300, 240);
    view_->show();
    // Row rectangles, clicks and painting need a window that is really on screen, so each test
    // waits for it here.
    QVERIFY(QTest::qWaitForWindowExposed(view_.get()));
    // The set holds addresses, and a new tree may reuse those of the last one, so old entries
    // would make new nodes count as open.
    open_.clear();
    next_key_ = 0;
  }

  // Taken down in the reverse of the order in which init builds them: the view looks at the model,
  // and the model at the tree.
  void cleanup() {
    view_.reset();
    model_.reset();
    tree_.reset();
  }

  // Random adds, removals, moves of every kind the tree makes (rows moved, two leaves trading
  // places, a removal and an insertion), undoable removals, opening and closing by the view's
  // calls, clicks on arrows and keys, and scrolling: after each step, every node shows where a
  // tree laid out from the top would show it, open as it was left, and hidden under a closed one.
  void ShowsEveryRowWhereAFullLayoutWould_data() {
    // Each seed is a row of its own, so a failure names its seed and that run can be repeated
    // alone.
    QTest::addColumn<unsigned>("seed");
    for (unsigned seed = 1; seed <= 30; ++seed) {
      QTest::newRow(qPrintable(QString("seed %1").arg(seed))) << seed;
    }
  }

  void ShowsEveryRowWhereAFullLayoutWould() {
    QFETCH(unsigned, seed);
    std::mt19937 random(seed);
    // Gives a number from 0 to count - 1, so count must be at least 1: pick(14) gives 0 to 13.
    // Callers with a list that may be empty check it first.
    const auto pick = [&](int count) {
      return std::uniform_int_distribution<int>(0, count - 1)(random);
    };
    // Removed nodes wait here to be put back, the one taken last going first.
    std::vector<DetachedNode> taken;
    for (int step = 0; step < 160; ++step) {
      // Listed again at each step, since the step before may have added, moved or removed nodes.
      // The order is that of the tree and not of addresses, so a seed picks the same nodes in each
      // run.
      const std::vector<TreeNode*> nodes = Nodes();
      std::vector<TreeNode*> holders;
      // Events and blocks, the nodes that commands may be added under. A step that finds no node
      // to act on is skipped, layout check included.
      for (TreeNode* node : nodes) {
        if (!IsCommand(*node)) holders.push_back(node);
      }
      TreeNode* any = nodes.empty()
                          ? nullptr
                          : nodes[static_cast<std::size_t>(pick(static_cast<int>(nodes.size())))];
      TreeNode* holder =
          holders.empty()
              ? nullptr
              : holders[static_cast<std::size_t>(pick(static_cast<int>(holders.size())))];
      QString what;
      switch (pick(14)) {
        case 0:
          what = "event added";
          QVERIFY(Add(nullptr, false));
          break;
        case 1:
        case 2:
          if (holder == nullptr) continue;
          what = "command added";
          QVERIFY(Add(holder, false));
          break;
        case 3:
          if (holder == nullptr) continue;
          what = "block added";
          QVERIFY(Add(holder, true));
          break;
        case 4:
          if (any == nullptr) continue;
          what = "removed";
          // Forget walks the node's children, so it runs before Detach hands the node away.
          Forget(*any);
          taken.push_back(tree_->Detach(*any));
          break;
        case 5:
          if (taken.empty()) continue;
          what = "put back";
          if (tree_->Attach(std::move(taken.back())) == std::nullopt) continue;
          taken.pop_back();
          break;
        case 6:
          if (any == nullptr) continue;
          what = "moved up or down";
          // The node may already be first or last; the layout is checked whether or not it moved.
          static_cast<void>(pick(2) == 0 ? tree_->MoveUp(*any) : tree_->MoveDown(*any));
          break;
        case 7: {
          if (any == nullptr) continue;
          // One time in four the target is the top level; otherwise it is the picked holder, which
          // may be the node itself or lie under it.
          TreeNode* to = pick(4) == 0 ? nullptr : holder;
          const NodeList& siblings = to != nullptr ? to->children : tree_->roots();
          // One more than the number of siblings, so the place after the last one can be drawn
          // too: 3 siblings give rows 0 to 3.
          const int row = pick(static_cast<int>(siblings.size()) + 1);
          if (to == any->parent && row == tree_->Row(*any)) continue;  // where it stands
          what = "moved elsewhere";
          // A move elsewhere is told as a removal and an insertion: the node comes in closed.
          const std::set<const TreeNode*> open_before = open_;
          Forget(*any);
          // A move that did not happen leaves the view's rows alone, so the open states just
          // forgotten are brought back.
          if (tree_->MoveTo(*any, to, row) != MoveOutcome::kMoved) open_ = open_before;
          break;
        }
        case 8:
        case 9:
          if (holder == nullptr) continue;
          what = "opened or closed";
          Toggle(*holder,
                 [&](const QModelIndex& index, bool open) { view_->setExpanded(index, open); });
          break;
        case 10:
          if (holder == nullptr) continue;
          what = "arrow clicked";
          if (!ClickArrow(*holder)) continue;
          break;
        case 11: {
          if (holder == nullptr) continue;
          const QModelIndex index = model_->IndexOf(holder);
          // A node hidden under a closed one has no valid rectangle, and the keys are tried only
          // on rows that are laid out.
          if (!view_->visualRect(index).isValid()) continue;
          what = "Left or Right pressed";
          view_->setFocus();
          view_->setCurrentIndex(index);
          // Each opens or closes a node that holds others, and only such a node.
          const bool open = view_->isExpanded(index);
          QTest::keyClick(view_.get(), open ? Qt::Key_Left : Qt::Key_Right);
          // On a holder with nothing under it the key must change nothing, so an empty block that
          // was open is still expected open after Left.
          if (!holder->children.empty()) {
            if (open) {
              open_.erase(holder);
            } else {
              open_.insert(holder);
            }
          }
          break;
        }
        case 12:
          what = pick(3) == 0 ? "all closed" : "all opened";
          if (what == "all closed") {
            view_->collapseAll();
            open_.clear();
          } else {
            view_->expandAll();
            for (TreeNode* node : Nodes()) {
              // Opening all is expected to open only nodes that have children. An empty holder
              // keeps the state it had, which is why the set is added to and not rebuilt.
              if (!node->children.empty() && !IsCommand(*node)) open_.insert(node);
            }
          }
          break;
        case 13:
          what = "scrolled";
          // The maximum is itself a valid position, hence the 1 added; when everything fits, the
          // maximum is 0 and so is the pick.
          view_->verticalScrollBar()->setValue(pick(view_->verticalScrollBar()->maximum() + 1));
          break;
      }
      CheckLayout(QString("step %1, %2").arg(step).arg(what));
      // A failure inside a helper only returns from that helper, so the loop has to ask and stop
      // here.
      if (QTest::currentTestFailed()) return;
    }
  }

  // An open empty block that trades places with a leaf keeps its open state with it, as its
  // first command shows.
  void OpenStateFollowsANodeThatTradesPlaces() {
    TreeNode* event = NodeOf(tree_->AddRoot("e", "Event", std::nullopt));
    tree_->SetRecord(*event, "1•2•e(id)");
    QVERIFY(Add(event, false));
    TreeNode* block = NodeOf(tree_->AddChild("e", "b", "Block", std::nullopt));
    tree_->SetRecord(*block, "3•1•if (is_user_alive(id))");
    view_->expand(model_->IndexOf(event));
    // The block is still empty, so opening it shows no new row; the view has to remember the state
    // until a child comes.
    view_->expand(model_->IndexOf(block));
    QCOMPARE(tree_->MoveUp(*block), MoveOutcome::kMoved);
    QVERIFY(view_->isExpanded(model_->IndexOf(block)));
    // Row 1 now holds the leaf that stood at row 0. Had the open state stayed with the row, the
    // leaf would have it.
    QVERIFY(!view_->isExpanded(model_->index(1, 0, model_->IndexOf(event))));
    QVERIFY(NodeOf(tree_->AddChild("b", "c", "Command", std::nullopt)) != nullptr);
    QVERIFY(view_->visualRect(model_->index(0, 0, model_->IndexOf(block))).isValid());
    // The event, the block, the block's new command and the leaf below it.
    QCOMPARE(view_->shownRows(), 4);
  }

  // Whatever the tree holds, a paint paints the rows in sight and no others; rows that come
  // under a long open event cost no more.
  void PaintsOnlyTheRowsInSight() {
    TreeNode* event = NodeOf(tree_->AddRoot("e", "Event", std::nullopt));
    tree_->SetRecord(*event, "1•2•e(id)");
    for (int i = 0; i < 5000; ++i) QVERIFY(Add(event, false));
    view_->expandAll();
    // The view does not take ownership of a delegate set on it, so the view is made its parent and
    // deletes it.
    auto* delegate = new CountingDelegate(view_.get());
    view_->setItemDelegate(delegate);
    // The whole rows that fit, and one for a row cut by the edge: 240 pixels with rows of 18 hold
    // 13 whole rows and 6 pixels of another, so 14.
    const int in_sight = view_->viewport()->height() / view_->rowHeight() + 1;
    for (const bool scrolled : {false, true}) {
      if (scrolled) view_->scrollTo(model_->index(2500, 0, model_->IndexOf(event)));
      delegate->painted = 0;
      // repaint paints before it returns, so the count is complete on the next line; update would
      // only schedule the painting.
      view_->viewport()->repaint();
      QVERIFY2(
          delegate->painted > 0 && delegate->painted <= in_sight,
          qPrintable(QString("%1 rows painted, %2 in sight").arg(delegate->painted).arg(in_sight)));
    }
    QVERIFY(Add(event, false));
    // The event and 5001 commands: the event is open, so the new row shows at once.
    QCOMPARE(view_->shownRows(), 5002);
    // The new row lies far below the part scrolled to, so position and index must agree outside
    // the viewport too.
    QCOMPARE(
        view_->indexAt(view_->visualRect(model_->index(5000, 0, model_->IndexOf(event))).center()),
        model_->index(5000, 0, model_->IndexOf(event)));
  }

  // Assistive technology reads a tree of the shown rows, each with its caption, its state and
  // its place on screen, and follows the rows as they change.
  void ReadsAsATreeOfTheShownRows() {
    TreeNode* event = NodeOf(tree_->AddRoot("e", "Event", std::nullopt));
    tree_->SetRecord(*event, "1•2•e(id)");
    QVERIFY(Add(event, false));
    QVERIFY(Add(event, false));
    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(view_.get());
    QVERIFY(tree != nullptr);
    QCOMPARE(tree->role(), QAccessible::Tree);
    // The event is still closed, so its two commands are not children yet.
    QCOMPARE(tree->childCount(), 1);
    QVERIFY(tree->child(0)->state().collapsed);

    view_->expandAll();
    const QModelIndex second = model_->index(1, 0, model_->IndexOf(event));
    view_->setFocus();
    view_->setCurrentIndex(second);
    QCOMPARE(tree->childCount(), 3);
    // Add numbers its keys from 0 in each test, and the event made here by hand uses none of the
    // numbers.
    const QStringList names = {"Event", "n0", "n1"};
    for (int i = 0; i < tree->childCount(); ++i) {
      QAccessibleInterface* row = tree->child(i);
      QVERIFY(row != nullptr);
      QCOMPARE(row->role(), QAccessible::TreeItem);
      QCOMPARE(row->text(QAccessible::Name), names[i]);
      QCOMPARE(tree->indexOfChild(row), i);
      QCOMPARE(row->parent(), tree);
      // Both rect and childAt use screen coordinates. The comparison is of pointers, so asking
      // again for the same row must give the same interface.
      QCOMPARE(tree->childAt(row->rect().center().x(), row->rect().center().y()), row);
    }
    QVERIFY(tree->child(0)->state().expanded);
    QVERIFY(tree->child(2)->state().selected);
    QCOMPARE(tree->focusChild(), tree->child(2));

    QVERIFY(tree_->Detach(*tree_->Find("n0")).node != nullptr);
    QCOMPARE(tree->childCount(), 2);
    QCOMPARE(tree->child(1)->text(QAccessible::Name), QString("n1"));
  }

 private:
  // Looks at the very start only: an event's record such as "1•2•n0(id)" also contains "2•",
  // further in.
  static bool IsCommand(const TreeNode& node) { return node.record.rfind("2•", 0) == 0; }

  // Adds an event (no holder), a command or an empty block under `holder`.
  bool Add(TreeNode* holder, bool block) {
    // The number only goes up, so a node that was removed and is put back later never meets
    // another with its key.
    const std::string key = "n" + std::to_string(next_key_++);
    TreeNode* node = holder == nullptr ? NodeOf(tree_->AddRoot(key, key, std::nullopt))
                                       : NodeOf(tree_->AddChild(holder->key, key, key, 8));
    if (node == nullptr) return false;
    // The record's first number sets the kind, and IsCommand reads it back. Without a holder the
    // result is an event, whatever `block` says.
    tree_->SetRecord(*node, holder == nullptr ? "1•2•" + key + "(id)"
                            : block           ? "3•1•if (is_user_alive(id))"
                                              : "2•1•" + key + "()•amxmodx");
    return true;
  }

  std::vector<TreeNode*> Nodes() const {
    std::vector<TreeNode*> nodes;
    // Pushed in reverse so that the first root is popped first. With roots a (holding a1 and a2)
    // and b, the result is a, a1, a2, b.
    std::vector<TreeNode*> stack(tree_->roots().rbegin(), tree_->roots().rend());
    while (!stack.empty()) {
      TreeNode* node = stack.back();
      stack.pop_back();
      nodes.push_back(node);
      stack.insert(stack.end(), node->children.rbegin(), node->children.rend());
    }
    return nodes;
  }

  // A node taken out of the view's rows comes back closed, with all under it.
  void Forget(const TreeNode& node) {
    open_.erase(&node);
    for (const TreeNode* child : node.children) Forget(*child);
  }

  void Toggle(TreeNode& node, const std::function<void(const QModelIndex&, bool)>& set) {
    const QModelIndex index = model_->IndexOf(&node);
    // Asks the view and not the set; the check after the last step has found the two equal.
    const bool open = !view_->isExpanded(index);
    set(index, open);
    if (open) {
      open_.insert(&node);
    } else {
      open_.erase(&node);
    }
  }

  // Clicks the arrow of `node`'s row, when it shows one.
  bool ClickArrow(TreeNode& node) {
    const QModelIndex index = model_->IndexOf(&node);
    const QRect rect = view_->visualRect(index);
    // A row scrolled out of sight cannot be clicked, and a node without children is left alone.
    // Returning false makes the caller skip the step.
    if (!rect.isValid() || node.children.empty() ||
        !view_->viewport()->rect().contains(rect.center())) {
      return false;
    }
    const QModelIndex selected = view_->currentIndex();
    const bool open = view_->isExpanded(index);
    // The arrow sits in the indent just left of the row's rectangle, so half an indent back is its
    // middle: with an indent of 20, a row starting at x 40 is clicked at x 30.
    QTest::mouseClick(view_->viewport(), Qt::LeftButton, {},
                      QPoint(rect.left() - view_->indentation() / 2, rect.center().y()));
    if (open) {
      open_.erase(&node);
    } else {
      open_.insert(&node);
    }
    // The click opened or closed the node; it did not select it.
    if (view_->currentIndex() != selected)
      QTest::qFail("the arrow's click selected", __FILE__, __LINE__);
    return true;
  }

  void CheckLayout(const QString& after) {
    const int height = view_->rowHeight();
    const int indent = view_->indentation();
    const int offset = view_->verticalScrollBar()->value();
    // The number of shown rows passed so far, which is also the row the next shown node should
    // take.
    int place = 0;
    // A std::function, because the lambda has to call itself for the children.
    std::function<void(const NodeList&, int, bool)> walk = [&](const NodeList& nodes, int level,
                                                               bool shown) {
      for (const TreeNode* node : nodes) {
        const QModelIndex index = model_->IndexOf(node);
        const bool open = open_.count(node) != 0;
        const QString where = after + ": node " + QString::fromStdString(node->key);
        // Checked for hidden nodes too, since a node under a closed one keeps its own open state.
        if (view_->isExpanded(index) != open) {
          QTest::qFail(qPrintable(where + (open ? " is closed" : " is open")), __FILE__, __LINE__);
          return;
        }
        const QRect rect = view_->visualRect(index);
        if (!shown) {
          if (rect.isValid()) QTest::qFail(qPrintable(where + " shows"), __FILE__, __LINE__);
        } else {
          // With an indent of 20, rows 18 high and the view scrolled by 36, the third row at level
          // 1 starts at x 40 and y 0. Rows above the viewport get a negative y and are checked
          // like the others.
          const QRect expected((level + 1) * indent, place * height - offset,
                               view_->viewport()->width() - (level + 1) * indent, height);
          if (rect != expected) {
            QTest::qFail(qPrintable(where + QString(" at row %1 shows at y %2, not %3")
                                                .arg(place)
                                                .arg(rect.top())
                                                .arg(expected.top())),
                         __FILE__, __LINE__);
            return;
          }
          if (view_->indexAt(rect.center()) != index) {
            QTest::qFail(qPrintable(where + " is not found at its place"), __FILE__, __LINE__);
            return;
          }
          ++place;
        }
        // Children show only when this node is open and is itself shown. Hidden ones are still
        // visited, but do not advance the place.
        walk(node->children, level + 1, shown && open);
        if (QTest::currentTestFailed()) return;
      }
    };
    walk(tree_->roots(), 0, true);
    // Catches rows the view counts although no node in the tree accounts for them.
    if (!QTest::currentTestFailed() && view_->shownRows() != place) {
      QTest::qFail(
          qPrintable(after +
                     QString(": %1 rows shown, %2 laid out").arg(view_->shownRows()).arg(place)),
          __FILE__, __LINE__);
    }
  }

  PictureList list_ = PictureList::WithBuiltIns();
  QtPictureLoader loader_;
  std::unique_ptr<PictureSet> pictures_;
  std::unique_ptr<PluginTree> tree_;
  std::unique_ptr<PluginTreeModel> model_;
  std::unique_ptr<PluginTreeView> view_;
  std::set<const TreeNode*> open_;  // the nodes the view should show open
  int next_key_ = 0;
};

}  // namespace quorvel

// Supplies the application object that widgets need, then runs the private slots with init and
// cleanup around each.
QTEST_MAIN(quorvel::PluginTreeViewTest)
#include "plugin_tree_view_test.moc"
