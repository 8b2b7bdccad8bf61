#pragma once

#include <QAbstractItemView>
#include <QPersistentModelIndex>
#include <memory>
#include <vector>

namespace quorvel {

// TreeView1: the plugin tree, shown as a tree of rows of one height (each node shows a small
// picture and one line), with the branches of the platform's style. It lays out only what it
// paints: for each node it has shown, it keeps whether it is open and how many rows it and what
// is open under it take, and rows that come, go or move change those counts along the node's
// ancestors. An edit therefore costs the same under an event of ten commands as under one of
// ten thousand, where Qt's tree view lays out every open row again.
//
// A node dragged inside it moves where it is dropped, as its model allows. Clicking a node's
// arrow, double-clicking it, Left and Right, "+", "-" and "*" open and close it as in Qt's tree
// view; a node that scrolls into view has its parents opened.
class PluginTreeView : public QAbstractItemView {
  Q_OBJECT

 public:
  explicit PluginTreeView(QWidget* parent = nullptr);
  ~PluginTreeView() override;

  void setModel(QAbstractItemModel* model) override;
  void reset() override;
  QRect visualRect(const QModelIndex& index) const override;
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
  QModelIndex indexAt(const QPoint& point) const override;

  bool isExpanded(const QModelIndex& index) const;
  void setExpanded(const QModelIndex& index, bool open);
  void expand(const QModelIndex& index) { setExpanded(index, true); }
  void collapse(const QModelIndex& index) { setExpanded(index, false); }
  // Opens every node that holds others, and closes them all.
  void expandAll();
  void collapseAll();

  // How many rows show: the roots, and what stands open under them.
  int shownRows() const;
  // The height of every row, as the delegate sizes the first.
  int rowHeight() const;
  // How far each level stands right of the one above it.
  int indentation() const;
  // The row's place among the shown rows, counted from 0; -1 when it does not show.
  int ShownPlace(const QModelIndex& index) const;
  // The row shown at `place`, or none.
  QModelIndex IndexAtPlace(int place) const;

 signals:
  void expanded(const QModelIndex& index);
  void collapsed(const QModelIndex& index);

 protected:
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  int horizontalOffset() const override;
  int verticalOffset() const override;
  bool isIndexHidden(const QModelIndex& index) const override;
  void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
  QRegion visualRegionForSelection(const QItemSelection& selection) const override;

  void dataChanged(const QModelIndex& top_left, const QModelIndex& bottom_right,
                   const QList<int>& roles = QList<int>()) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void rowsInserted(const QModelIndex& parent, int start, int end) override;
  void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
  void updateGeometries() override;
  void scrollContentsBy(int dx, int dy) override;

  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // A node the view knows of: its children are known once it has been opened (or a child of
  // it had to be found), and `below` counts the rows they take when it is open.
  struct Row {
    Row* parent = nullptr;
    std::vector<std::unique_ptr<Row>> children;
    int slot = 0;  // its place among its parent's children
    bool known = false;
    bool open = false;
    int below = 0;
    // How many rows the children take, summed as a Fenwick tree so that a row's place and a
    // change of one child's rows cost a logarithm of the children; empty until asked for after
    // children came, went or moved.
    mutable std::vector<int> sums;
    // The node an open row shows, as the model keeps it: when two rows trade places without a
    // move of rows (two leaves, told as two changed rows), an open one follows its node.
    QPersistentModelIndex held;
    int shown() const { return 1 + (open ? below : 0); }
  };
  class Walker;
  struct PendingMove {
    Row* from = nullptr;
    int start = 0;
    int end = 0;
    Row* to = nullptr;
    int row = 0;
  };

  // The row of `index`; with `learn`, its ancestors' children are learnt on the way, so that
  // any node of the model has one. Nullptr when the view does not know it.
  Row* RowOf(const QModelIndex& index, bool learn) const;
  void Learn(Row& row, const QModelIndex& index) const;
  // Adds `delta` rows to what stands under `holder`, and to each open ancestor it shows in;
  // `child` is the child whose rows changed, nullptr when its children came, went or moved.
  static void AddBelow(Row* holder, int delta, const Row* child);
  static void Renumber(Row& holder, std::size_t from);
  // How many rows the children before `slot` take.
  static int RowsBefore(const Row& holder, int slot);
  // The row's place among the shown rows, counted from 0; -1 when a closed node hides it.
  int ShownPlace(const Row* row) const;
  static int LevelOf(const QModelIndex& index);
  // The row's arrow, where clicking opens or closes it.
  QRect ArrowRect(const QModelIndex& index) const;
  bool ToggleAt(const QPoint& point);
  void Rebuild();
  void Changed();
  void ExpandUnder(const QModelIndex& index);

  void RowsAboutToBeMoved(const QModelIndex& from, int start, int end, const QModelIndex& to,
                          int row);
  void RowsMoved();
  void LayoutAboutToBeChanged();
  void LayoutChanged();

  // The root level: always open, known once a model is set.
  mutable Row root_;
  mutable int row_height_ = 0;
  PendingMove pending_move_;
  QList<QPersistentModelIndex> open_before_layout_;
  QList<QMetaObject::Connection> connections_;
  QRect drop_rect_;
  bool drop_shown_ = false;
};

}  // namespace quorvel
