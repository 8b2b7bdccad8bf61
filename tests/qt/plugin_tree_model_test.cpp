#include "ui/plugin_tree_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>

namespace quorvel {

class PluginTreeModelTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    pictures_ = std::make_unique<PictureSet>(list_, loader_);
    tree_ = std::make_unique<PluginTree>();
    model_ = std::make_unique<PluginTreeModel>(*tree_, *pictures_);
    tester_ = std::make_unique<QAbstractItemModelTester>(
        model_.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
  }

  void cleanup() {
    tester_.reset();
    model_.reset();
    tree_.reset();
  }

  void FollowsEveryEditRowByRow() {
    QSignalSpy inserted(model_.get(), &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(model_.get(), &QAbstractItemModel::modelReset);
    QVERIFY(Event("a", "Event A", 1));
    QVERIFY(Event("b", "Event B", 2));
    QVERIFY(Command("a", "a1", "Command A1", 8));
    QVERIFY(Command("a", "a2", "Command A2", std::nullopt));
    QVERIFY(Command("b", "b1", "Command B1", 8));
    QCOMPARE(inserted.count(), 5);
    QCOMPARE(model_->rowCount(), 2);

    const QModelIndex a = model_->index(0, 0);
    QCOMPARE(a.data().toString(), QString("Event A"));
    QCOMPARE(model_->rowCount(a), 2);
    QVERIFY(!a.data(Qt::DecorationRole).value<QIcon>().isNull());
    QVERIFY(model_->index(1, 0, a).data(Qt::DecorationRole).value<QIcon>().isNull());
    QCOMPARE(model_->index(1, 0, a).parent(), a);

    // A moved event takes its commands along, and the persistent index follows it.
    const QPersistentModelIndex moved(a);
    QCOMPARE(tree_->MoveDown(*tree_->Find("a")), MoveOutcome::kMoved);
    QCOMPARE(moved.row(), 1);
    QCOMPARE(model_->index(1, 0).data().toString(), QString("Event A"));
    QCOMPARE(model_->index(0, 0, model_->index(1, 0)).data().toString(), QString("Command A1"));
    QCOMPARE(tree_->MoveUp(*tree_->Find("a2")), MoveOutcome::kMoved);
    QCOMPARE(model_->index(0, 0, model_->index(1, 0)).data().toString(), QString("Command A2"));

    QSignalSpy changed(model_.get(), &QAbstractItemModel::dataChanged);
    tree_->SetRecord(*tree_->Find("b1"), "2•1•x()•fun");
    QCOMPARE(changed.count(), 1);

    QVERIFY(tree_->Detach(*tree_->Find("a")).node != nullptr);
    QCOMPARE(model_->rowCount(), 1);
    QVERIFY(!moved.isValid());
    QCOMPARE(reset.count(), 0);
  }

  // Only a command promises the view that nothing will ever stand under it: an event without
  // commands yet must stay one the view can open when its first command comes.
  void RowsSayWhetherAnythingCanStandUnderThem_data() {
    QTest::addColumn<int>("event_row");
    QTest::addColumn<int>("command_row");  // -1: the event's own row
    QTest::addColumn<bool>("never_has_children");
    QTest::addColumn<int>("rows_under");
    QTest::newRow("event with commands") << 0 << -1 << false << 3;
    QTest::newRow("event without commands") << 1 << -1 << false << 0;
    QTest::newRow("first command") << 0 << 0 << true << 0;
    QTest::newRow("last command") << 0 << 1 << true << 0;
    QTest::newRow("block holding a command") << 0 << 2 << false << 1;
  }

  void RowsSayWhetherAnythingCanStandUnderThem() {
    QFETCH(int, event_row);
    QFETCH(int, command_row);
    QFETCH(bool, never_has_children);
    QFETCH(int, rows_under);
    QVERIFY(Event("a", "Event A", 1));
    QVERIFY(Event("b", "Event B", 2));
    QVERIFY(Command("a", "a1", "Command A1", 8));
    QVERIFY(Command("a", "a2", "Command A2", 9));
    TreeNode* block = NodeOf(tree_->AddChild("a", "a3", "Block A3", 10));
    QVERIFY(block != nullptr);
    tree_->SetRecord(*block, "3•1•if (is_user_alive(id))");
    QVERIFY(Command("a3", "a31", "Command A31", 8));
    QModelIndex row = model_->index(event_row, 0);
    if (command_row >= 0) row = model_->index(command_row, 0, row);
    QVERIFY(row.isValid());
    QCOMPARE(row.flags().testFlag(Qt::ItemNeverHasChildren), never_has_children);
    QVERIFY(row.flags().testFlag(Qt::ItemIsSelectable));
    QVERIFY(row.flags().testFlag(Qt::ItemIsEnabled));
    QCOMPARE(model_->rowCount(row), rows_under);
    QCOMPARE(model_->hasChildren(row), rows_under > 0);
  }

  // A view that opens every row opens the events, and the first command of an event that had
  // none shows under it once the event is opened.
  void ViewOpensEventsNotCommands() {
    QVERIFY(Event("a", "Event A", 1));
    QVERIFY(Event("b", "Event B", 2));
    QVERIFY(Command("a", "a1", "Command A1", 8));
    QTreeView view;
    view.setModel(model_.get());
    view.expandAll();
    const QModelIndex a = model_->index(0, 0);
    QVERIFY(view.isExpanded(a));
    QVERIFY(!view.isExpanded(model_->index(0, 0, a)));

    QVERIFY(Command("b", "b1", "Command B1", 8));
    const QModelIndex b = model_->index(1, 0);
    view.expand(b);
    QVERIFY(view.isExpanded(b));
    QVERIFY(view.visualRect(model_->index(0, 0, b)).isValid());
    QVERIFY(view.visualRect(model_->index(0, 0, b)).top() > view.visualRect(b).top());
  }

  // Two leaves trade places in their rows: what the rows show changes, the tree's shape does not,
  // and an index held of either node follows it to its new row, as after a move of rows.
  void LeavesTradePlacesInTheirRows() {
    QVERIFY(Event("a", "Event A", 1));
    QVERIFY(Command("a", "a1", "Command A1", 8));
    QVERIFY(Command("a", "a2", "Command A2", 9));
    QVERIFY(Command("a", "a3", "Command A3", 10));
    const QModelIndex a = model_->index(0, 0);
    const QPersistentModelIndex held_a2(model_->index(1, 0, a));
    const QPersistentModelIndex held_a3(model_->index(2, 0, a));
    const QPersistentModelIndex held_a1(model_->index(0, 0, a));
    QSignalSpy moved(model_.get(), &QAbstractItemModel::rowsMoved);
    QSignalSpy changed(model_.get(), &QAbstractItemModel::dataChanged);

    QCOMPARE(tree_->MoveDown(*tree_->Find("a2")), MoveOutcome::kMoved);
    QCOMPARE(moved.count(), 0);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed[0][0].toModelIndex(), model_->index(1, 0, a));
    QCOMPARE(changed[0][1].toModelIndex(), model_->index(2, 0, a));
    QCOMPARE(held_a2.row(), 2);
    QCOMPARE(held_a2.data().toString(), QString("Command A2"));
    QCOMPARE(held_a3.row(), 1);
    QCOMPARE(held_a3.data().toString(), QString("Command A3"));
    QCOMPARE(held_a1.row(), 0);
    QCOMPARE(model_->IndexOf(tree_->Find("a2")), model_->index(2, 0, a));
    QCOMPARE(PluginTreeModel::NodeAt(model_->index(2, 0, a)), tree_->Find("a2"));

    QCOMPARE(tree_->MoveUp(*tree_->Find("a2")), MoveOutcome::kMoved);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed[1][0].toModelIndex(), model_->index(1, 0, a));
    QCOMPARE(held_a2.row(), 1);
    QCOMPARE(held_a3.row(), 2);
    QCOMPARE(held_a3.data().toString(), QString("Command A3"));

    // A node with children moves as rows, even past a leaf.
    QVERIFY(Event("b", "Event B", 2));
    QCOMPARE(tree_->MoveDown(*tree_->Find("a")), MoveOutcome::kMoved);
    QCOMPARE(moved.count(), 1);
    QCOMPARE(model_->rowCount(model_->index(1, 0)), 3);
  }

  // A node moved into a block and out of it again leaves one list of rows and joins another;
  // the model's tester checks every signal on the way.
  void NodesMoveIntoAndOutOfBlocks() {
    QVERIFY(Event("a", "Event A", 1));
    QVERIFY(Command("a", "a1", "Command A1", 8));
    TreeNode* block = NodeOf(tree_->AddChild("a", "a2", "Block A2", 10));
    QVERIFY(block != nullptr);
    tree_->SetRecord(*block, "3•5•1|0|1•amxmodx");
    QVERIFY(Command("a2", "a21", "Command A21", 8));
    QTreeView view;
    view.setModel(model_.get());
    view.expandAll();
    QSignalSpy removed(model_.get(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(model_.get(), &QAbstractItemModel::rowsInserted);

    QCOMPARE(tree_->MoveTo(*tree_->Find("a1"), block, 1), MoveOutcome::kMoved);
    const QModelIndex a = model_->index(0, 0);
    const QModelIndex a2 = model_->index(0, 0, a);
    QCOMPARE(model_->rowCount(a), 1);
    QCOMPARE(model_->rowCount(a2), 2);
    QCOMPARE(model_->index(1, 0, a2).data().toString(), QString("Command A1"));
    QCOMPARE(model_->IndexOf(tree_->Find("a1")), model_->index(1, 0, a2));
    QCOMPARE(removed.count(), 1);
    QCOMPARE(inserted.count(), 1);

    QCOMPARE(tree_->MoveTo(*tree_->Find("a1"), tree_->Find("a"), 0), MoveOutcome::kMoved);
    QCOMPARE(model_->index(0, 0, a).data().toString(), QString("Command A1"));
    QCOMPARE(model_->rowCount(model_->index(1, 0, a)), 1);
    QCOMPARE(tree_->MoveTo(*block, block, 0), MoveOutcome::kRefused);
  }

 private:
  // An event and a command as adding them makes them: each with a record of its kind.
  bool Event(const std::string& key, const std::string& caption, std::optional<int> picture) {
    TreeNode* node = NodeOf(tree_->AddRoot(key, caption, picture));
    if (node != nullptr) tree_->SetRecord(*node, "1•2•" + key + "(id)");
    return node != nullptr;
  }
  bool Command(const std::string& parent, const std::string& key, const std::string& caption,
               std::optional<int> picture) {
    TreeNode* node = NodeOf(tree_->AddChild(parent, key, caption, picture));
    if (node != nullptr) tree_->SetRecord(*node, "2•1•" + key + "()•amxmodx");
    return node != nullptr;
  }

  PictureList list_ = PictureList::WithBuiltIns();
  QtPictureLoader loader_;
  std::unique_ptr<PictureSet> pictures_;
  std::unique_ptr<PluginTree> tree_;
  std::unique_ptr<PluginTreeModel> model_;
  std::unique_ptr<QAbstractItemModelTester> tester_;
};

}  // namespace quorvel

QTEST_MAIN(quorvel::PluginTreeModelTest)
#include "plugin_tree_model_test.moc"
