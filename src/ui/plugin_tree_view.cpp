/*
 * Shows the first column of a Qt item model as a tree of rows that share one height. Beside the
 * model it keeps its own tree of Row objects, where a row's count of rows shown beneath it lets a
 * model index, a place among the shown rows and a pixel be turned into one another without a flat
 * list. A node's children are read from the model when they are first needed. Model signals edit
 * the row tree, while keys and clicks open and close nodes in it, and such edits end in Changed,
 * which refreshes scroll range, viewport and accessibility. Painting and rectangle selection find
 * their first row by place and step on with Walker.
 */
#include "ui/plugin_tree_view.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <utility>

#include "ui/plugin_tree_accessible.h"

namespace quorvel {

// Walks the shown rows down from one of them, keeping the list of siblings of each level it
// passed through: what painting a row needs (its index, its level, which of its ancestors have
// a sibling below them) costs nothing more than the step to it.
class PluginTreeView::Walker {
 public:
  // Goes down from the root, skipping whole branches by their shown counts. With root children
  // that show 1, 4 and 1 rows, place 3 passes the first child (2 left) and stops at the second, as
  // 2 < 4. One more goes for that child's own row, and the remaining 1 lands on its second child.
  // A place outside the shown rows leaves the walker done at once.
  Walker(const PluginTreeView& view, int place) : model_(view.model()) {
    const Row* holder = &view.root_;
    if (model_ == nullptr || place < 0 || place >= holder->below) return;
    QModelIndex holder_index;
    int left = place;
    for (;;) {
      const int count = static_cast<int>(holder->children.size());
      int i = 0;
      for (; i < count; ++i) {
        const int rows = holder->children[static_cast<std::size_t>(i)]->shown();
        if (left < rows) break;
        left -= rows;
      }
      if (i == count) {  // counts out of step with the rows: nothing more to walk
        frames_.clear();
        return;
      }
      frames_.push_back({holder, holder_index, i, model_->index(i, 0, holder_index)});
      if (left == 0) return;
      --left;
      holder_index = frames_.back().index;
      holder = holder->children[static_cast<std::size_t>(i)].get();
    }
  }

  bool done() const { return frames_.empty(); }
  // Needs a walker that is not done, as do index() and level(): all of them read the last frame.
  const Row& row() const {
    const Frame& top = frames_.back();
    return *top.holder->children[static_cast<std::size_t>(top.i)];
  }
  const QModelIndex& index() const { return frames_.back().index; }
  int level() const { return static_cast<int>(frames_.size()) - 1; }
  // Whether the node shown at `level` on the way to this row has a sibling after it.
  bool HasSiblingBelow(int level) const {
    const Frame& frame = frames_[static_cast<std::size_t>(level)];
    return static_cast<std::size_t>(frame.i) + 1 < frame.holder->children.size();
  }

  // An open row with children is followed by its first child, other rows by their next sibling.
  // Where a level has no sibling left its frame is dropped and the level above tries its own, so
  // after the last shown row no frames remain and done() becomes true. The check for children
  // matters because a node without any can still be marked open.
  void Next() {
    const Row& current = row();
    if (current.open && !current.children.empty()) {
      const QModelIndex parent = index();
      frames_.push_back({&current, parent, 0, model_->index(0, 0, parent)});
      return;
    }
    while (!frames_.empty()) {
      Frame& frame = frames_.back();
      if (static_cast<std::size_t>(++frame.i) < frame.holder->children.size()) {
        frame.index = model_->index(frame.i, 0, frame.holder_index);
        return;
      }
      frames_.pop_back();
    }
  }

 private:
  // One level of the way down: the child at position i of holder, with the model indexes of both.
  // holder_index is invalid at the root level. The holder pointers are borrowed from the view's
  // row tree, so a walker must not be used across a change to that tree.
  struct Frame {
    const Row* holder;
    QModelIndex holder_index;
    int i;
    QModelIndex index;
  };
  const QAbstractItemModel* model_;
  std::vector<Frame> frames_;
};

PluginTreeView::PluginTreeView(QWidget* parent) : QAbstractItemView(parent) {
  PluginTreeAccessible::InstallFactory();
  root_.open = true;
  setDragEnabled(true);
  setAcceptDrops(true);
  setDropIndicatorShown(true);
  // Not InternalMove: that mode takes only drops whose drag the view itself runs, and the
  // model already refuses any node but one of its own.
  setDragDropMode(QAbstractItemView::DragDrop);
  setDefaultDropAction(Qt::MoveAction);
  // Rows are as wide as the view, their captions cut where they do not fit.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Scroll values are taken as pixels everywhere here: updateGeometries sets the range in pixels
  // and verticalOffset returns the bar's value as it is. Scrolling per item would break both.
  setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  connect(this, &QAbstractItemView::iconSizeChanged, this, [this] {
    // Zero means the height is not known, so the next rowHeight() asks the delegate again.
    row_height_ = 0;
    Changed();
  });
}

PluginTreeView::~PluginTreeView() = default;

// The base class connects resets, inserts, removals and data changes itself, and moves and layout
// changes are connected here. The old connections go first even if the same model is set again.
// Were LayoutChanged to run twice for one signal, the second run would find the list of open nodes
// already emptied and rebuild the tree with everything closed.
void PluginTreeView::setModel(QAbstractItemModel* model) {
  for (const QMetaObject::Connection& connection : std::as_const(connections_)) {
    disconnect(connection);
  }
  connections_.clear();
  QAbstractItemView::setModel(model);
  if (model == nullptr) return;
  connections_ = {
      connect(model, &QAbstractItemModel::rowsAboutToBeMoved, this,
              &PluginTreeView::RowsAboutToBeMoved),
      connect(model, &QAbstractItemModel::rowsMoved, this, &PluginTreeView::RowsMoved),
      connect(model, &QAbstractItemModel::layoutAboutToBeChanged, this,
              &PluginTreeView::LayoutAboutToBeChanged),
      connect(model, &QAbstractItemModel::layoutChanged, this, &PluginTreeView::LayoutChanged),
  };
}

void PluginTreeView::reset() {
  QAbstractItemView::reset();
  Rebuild();
}

// Forgets every row, and with them which nodes were open, then reads just the top level again.
// Pointers to rows taken earlier, other than to the root, are dead after this.
void PluginTreeView::Rebuild() {
  root_.children.clear();
  root_.known = false;
  root_.below = 0;
  row_height_ = 0;
  drop_shown_ = false;
  if (model() != nullptr) Learn(root_, QModelIndex());
  Changed();
}

void PluginTreeView::Changed() {
  // The scroll range follows the new row count before the repaint is asked for, so the offset used
  // for painting lies within the range.
  updateGeometries();
  viewport()->update();
  if (QAccessible::isActive()) {
    // Asking for the interface can create one, so this is done only while assistive technology is
    // in use. The cast gives null when there is no interface or it is of another type.
    if (auto* told =
            dynamic_cast<PluginTreeAccessible*>(QAccessible::queryAccessibleInterface(this))) {
      told->Forget();
    }
  }
}

// Assistive technology is told which row took the focus, by its place among the shown rows.
void PluginTreeView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QAbstractItemView::currentChanged(current, previous);
  if (QAccessible::isActive() && current.isValid() && hasFocus()) {
    QAccessibleEvent event(this, QAccessible::Focus);
    // For a row under a closed node the place is -1, which in a QAccessibleEvent stands for the
    // view itself and not for a child.
    event.setChild(ShownPlace(current));
    QAccessible::updateAccessibility(&event);
  }
}

// Replaces the row's children with closed ones, one for each model row. A closed child shows a
// single row, so the count below equals the number of children. If the row is already open its
// ancestors are corrected by the difference, so a caller that is about to open it must learn first
// and add the rows afterwards.
void PluginTreeView::Learn(Row& row, const QModelIndex& index) const {
  const int count = model()->rowCount(index);
  row.children.clear();
  row.children.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    row.children.push_back(std::make_unique<Row>());
    row.children.back()->parent = &row;
    row.children.back()->slot = i;
  }
  row.known = true;
  row.sums.clear();
  const int before = row.below;
  row.below = count;
  if (row.open && row.parent != nullptr) AddBelow(row.parent, count - before, &row);
}

// Passes a change in shown rows up the tree. It stops after the first closed holder: that one
// keeps its own count for when it is opened, but shows one row whatever is under it. With a child
// given, the partial sums are patched in place. Null says that the children themselves were added
// or removed, which makes the sums useless until they are built again.
void PluginTreeView::AddBelow(Row* holder, int delta, const Row* child) {
  while (holder != nullptr) {
    holder->below += delta;
    if (child == nullptr) {
      holder->sums.clear();
    } else if (!holder->sums.empty()) {
      const std::size_t size = holder->sums.size();
      // The sums form a binary indexed tree counted from 1, and i & (~i + 1) is the lowest set bit
      // of i. For slot 2 of 8 children the entries 3, 4 and 8 are changed, which are the ones
      // whose stretch includes that child.
      for (std::size_t i = static_cast<std::size_t>(child->slot) + 1; i < size; i += i & (~i + 1)) {
        holder->sums[i] += delta;
      }
    }
    if (!holder->open) return;
    child = holder;
    holder = holder->parent;
  }
}

// Must follow each change in the order of children: slot is what ShownPlace and AddBelow use to
// find a row within its holder, and the sums are laid out by slot.
void PluginTreeView::Renumber(Row& holder, std::size_t from) {
  for (std::size_t i = from; i < holder.children.size(); ++i) {
    holder.children[i]->slot = static_cast<int>(i);
  }
  holder.sums.clear();
}

// Counts the rows shown by the children ahead of slot, in a logarithmic number of steps once the
// sums exist. They are built on first use in one pass, each entry handing its total to the next
// entry that covers it. For slot 6 the result is sums[6] + sums[4]: children 4 and 5, then 0 to 3.
int PluginTreeView::RowsBefore(const Row& holder, int slot) {
  std::vector<int>& sums = holder.sums;
  const std::size_t size = holder.children.size();
  if (sums.size() != size + 1) {
    sums.assign(size + 1, 0);
    for (std::size_t i = 1; i <= size; ++i) {
      sums[i] += holder.children[i - 1]->shown();
      const std::size_t up = i + (i & (~i + 1));
      if (up <= size) sums[up] += sums[i];
    }
  }
  int rows = 0;
  for (std::size_t i = static_cast<std::size_t>(slot); i > 0; i -= i & (~i + 1)) rows += sums[i];
  return rows;
}

// Finds the row for a model index by following row numbers down from the root, and gives the root
// for an invalid index. Null comes back for another model, for a column other than the first, or
// for a row number the tree does not have. Without learn, a level not read yet also gives null, so
// lookups from model signals do not make the view read more of the model.
PluginTreeView::Row* PluginTreeView::RowOf(const QModelIndex& index, bool learn) const {
  if (model() == nullptr) return nullptr;
  if (!index.isValid()) return &root_;
  if (index.model() != model() || index.column() != 0) return nullptr;
  std::vector<QModelIndex> path;
  for (QModelIndex at = index; at.isValid(); at = at.parent()) path.push_back(at);
  Row* row = &root_;
  QModelIndex holder;
  for (auto at = path.rbegin(); at != path.rend(); ++at) {
    if (!row->known) {
      if (!learn) return nullptr;
      Learn(*row, holder);
    }
    const int i = at->row();
    if (i < 0 || static_cast<std::size_t>(i) >= row->children.size()) return nullptr;
    row = row->children[static_cast<std::size_t>(i)].get();
    holder = *at;
  }
  return row;
}

// Climbs to the root, adding the rows ahead at each level and one for each holder on the way. The
// root has no row of its own and adds none. For the second child of the third top-level node, with
// all else closed, that is 1 + 1 + 2 = 4. One closed ancestor is enough to give -1.
int PluginTreeView::ShownPlace(const Row* row) const {
  int place = 0;
  for (const Row* at = row; at->parent != nullptr; at = at->parent) {
    const Row* holder = at->parent;
    if (!holder->open) return -1;
    place += RowsBefore(*holder, at->slot);
    if (holder->parent != nullptr) ++place;  // the holder's own row
  }
  return place;
}

int PluginTreeView::ShownPlace(const QModelIndex& index) const {
  if (!index.isValid()) return -1;
  const Row* row = RowOf(index, false);
  return row == nullptr || row == &root_ ? -1 : ShownPlace(row);
}

// The reverse of ShownPlace. Places below zero or past the last shown row give an invalid index.
QModelIndex PluginTreeView::IndexAtPlace(int place) const {
  const Walker walker(*this, place);
  return walker.done() ? QModelIndex() : walker.index();
}

int PluginTreeView::LevelOf(const QModelIndex& index) {
  int level = 0;
  for (QModelIndex at = index.parent(); at.isValid(); at = at.parent()) ++level;
  return level;
}

int PluginTreeView::shownRows() const { return root_.below; }

// The first row's size hint stands for all rows, which is what lets places and pixels be converted
// by plain multiplication and division. The height used while there are no rows is not stored, so
// the first real row still gets to set it. A stored height is at least 1 because callers divide by
// it.
int PluginTreeView::rowHeight() const {
  if (row_height_ > 0) return row_height_;
  const QModelIndex first = model() != nullptr ? model()->index(0, 0) : QModelIndex();
  if (!first.isValid()) return std::max(fontMetrics().height(), iconSize().height());
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  row_height_ = std::max(1, itemDelegateForIndex(first)->sizeHint(option, first).height());
  return row_height_;
}

int PluginTreeView::indentation() const {
  return style()->pixelMetric(QStyle::PM_TreeViewIndentation, nullptr, this);
}

// In viewport coordinates, and empty for a row that is not shown. With an indentation of 20, a
// height of 24 and the view scrolled by 10, the row at place 3 on level 1 starts at x = 40 and y =
// 62.
QRect PluginTreeView::visualRect(const QModelIndex& index) const {
  const int place = ShownPlace(index);
  if (place < 0) return {};
  // Roots have their arrows too: every level stands one indentation right of its branches.
  const int x = (LevelOf(index) + 1) * indentation();
  const int height = rowHeight();
  return {x - horizontalOffset(), place * height - verticalOffset(),
          std::max(0, viewport()->width() - x), height};
}

QRect PluginTreeView::ArrowRect(const QModelIndex& index) const {
  const QRect item = visualRect(index);
  if (!item.isValid()) return {};
  const int indent = indentation();
  return {item.left() - indent, item.top(), indent, item.height()};
}

// The x position is not looked at, so a point over the branches finds the row too, which ToggleAt
// relies on. A negative y has to be refused before the division: integer division rounds toward
// zero, and a point just above the first row would otherwise hit it.
QModelIndex PluginTreeView::indexAt(const QPoint& point) const {
  const int height = rowHeight();
  const int y = point.y() + verticalOffset();
  if (model() == nullptr || height <= 0 || y < 0) return {};
  return IndexAtPlace(y / height);
}

void PluginTreeView::scrollTo(const QModelIndex& index, ScrollHint hint) {
  if (model() == nullptr || !index.isValid()) return;
  // Closed ancestors are opened only while the view is idle. During a drag or an edit a row hidden
  // under one stays hidden, and the view does not scroll.
  if (state() == NoState) {
    for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent()) {
      expand(parent);
    }
  }
  const int place = ShownPlace(index);
  if (place < 0) return;
  const int height = rowHeight();
  const int top = place * height;
  const int shown = viewport()->height();
  QScrollBar* bar = verticalScrollBar();
  int value = bar->value();
  switch (hint) {
    // Scrolls by the least that shows the whole row. With a height of 20 and a viewport of 100,
    // the row at place 7 spans 140 to 160, so from offset 0 the view moves to 60. A value outside
    // the range, which the other hints can produce near the ends, is clamped by the scroll bar.
    case EnsureVisible:
      if (top < value) {
        value = top;
      } else if (top + height > value + shown) {
        value = top + height - shown;
      }
      break;
    case PositionAtTop:
      value = top;
      break;
    case PositionAtBottom:
      value = top + height - shown;
      break;
    case PositionAtCenter:
      value = top - (shown - height) / 2;
      break;
  }
  bar->setValue(value);
}

// A node whose row has not been learnt counts as closed, since opening one learns the way to it.
bool PluginTreeView::isExpanded(const QModelIndex& index) const {
  const Row* row = index.isValid() ? RowOf(index, false) : nullptr;
  return row != nullptr && row->open;
}

void PluginTreeView::setExpanded(const QModelIndex& index, bool open) {
  if (!index.isValid()) return;
  Row* row = RowOf(index, true);
  if (row == nullptr || row->open == open) return;
  if (open) {
    // This has to come before the row is marked open. Learn adds the rows of an open row to its
    // ancestors by itself, and AddBelow would then count them a second time.
    if (!row->known) Learn(*row, index);
    row->open = true;
    // The persistent index follows the node when the model moves it. Open rows alone carry one,
    // and dataChanged uses it to find where they went.
    row->held = index;
    AddBelow(row->parent, row->below, row);
  } else {
    row->open = false;
    row->held = QPersistentModelIndex();
    // The row keeps its own count and its children. A node with 3 children, one of them open with
    // 2 more, takes 5 rows away here and brings the same 5 back when it is opened again, with the
    // inner node still open.
    AddBelow(row->parent, -row->below, row);
  }
  // Counts and scroll range are settled before the signals go out, so a slot that asks the view
  // for positions gets the new ones.
  Changed();
  if (open) {
    emit expanded(index);
  } else {
    emit collapsed(index);
  }
}

// Opens `index` (the root level when invalid) and every node under it that holds others, and
// counts their rows again from the deepest up.
void PluginTreeView::ExpandUnder(const QModelIndex& index) {
  Row* start = RowOf(index, true);
  if (start == nullptr) return;
  // Taken before anything changes, as the ancestors are corrected once at the end by the
  // difference and not for each node opened.
  const int shown_before = start->shown();
  struct Frame {
    Row* row;
    QModelIndex index;
    int next;
  };
  if (!start->known) Learn(*start, index);
  if (index.isValid()) {
    start->open = true;
    start->held = index;
  }
  std::vector<Frame> stack{{start, index, 0}};
  while (!stack.empty()) {
    Row* row = stack.back().row;
    // The position is advanced before a child is pushed, so this level goes on with the next child
    // when it is on top again. The row is held by pointer because a push may move the frames.
    const int i = stack.back().next++;
    if (static_cast<std::size_t>(i) < row->children.size()) {
      Row& child = *row->children[static_cast<std::size_t>(i)];
      const QModelIndex child_index = model()->index(i, 0, stack.back().index);
      if (model()->hasChildren(child_index)) {
        if (!child.known) Learn(child, child_index);
        child.open = true;
        child.held = child_index;
        stack.push_back({&child, child_index, 0});
      }
      continue;
    }
    // Reached when all children are finished, so their shown counts are final and can simply be
    // added up.
    int below = 0;
    for (const auto& child : row->children) below += child->shown();
    row->below = below;
    row->sums.clear();
    stack.pop_back();
  }
  if (start->parent != nullptr) AddBelow(start->parent, start->shown() - shown_before, start);
  Changed();
}

void PluginTreeView::expandAll() {
  if (model() != nullptr) ExpandUnder(QModelIndex());
}

void PluginTreeView::collapseAll() {
  // Every node closed shows one row, so each holds as many rows as it has known children.
  std::vector<Row*> stack{&root_};
  while (!stack.empty()) {
    Row* row = stack.back();
    stack.pop_back();
    // The root stays open at all times, since its rows are the top level and ShownPlace gives -1
    // for anything under a closed holder. Children stay known, so opening a node again needs no
    // reading of the model.
    if (row != &root_) {
      row->open = false;
      row->held = QPersistentModelIndex();
    }
    row->below = static_cast<int>(row->children.size());
    row->sums.clear();
    for (const auto& child : row->children) stack.push_back(child.get());
  }
  Changed();
}

// Works on places among the shown rows, so up and down cross levels freely. With no current row,
// or one hidden under a closed node, movement starts at the first row. A page is the number of
// whole rows that fit, at least 1: a viewport of 500 with rows of 24 gives 20.
QModelIndex PluginTreeView::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
  const QModelIndex current = currentIndex();
  const int rows = shownRows();
  if (rows == 0) return {};
  const int place = ShownPlace(current);
  if (place < 0) return IndexAtPlace(0);
  const int page = std::max(1, viewport()->height() / std::max(1, rowHeight()));
  switch (action) {
    case MoveUp:
    case MovePrevious:
      return IndexAtPlace(std::max(0, place - 1));
    case MoveDown:
    case MoveNext:
      return IndexAtPlace(std::min(rows - 1, place + 1));
    case MovePageUp:
      return IndexAtPlace(std::max(0, place - page));
    case MovePageDown:
      return IndexAtPlace(std::min(rows - 1, place + page));
    case MoveHome:
      return IndexAtPlace(0);
    case MoveEnd:
      return IndexAtPlace(rows - 1);
    // The first press closes an open node, and the next one goes to its parent. Right mirrors this
    // by opening first and then entering the first child. The model is asked for children as well
    // because a leaf can be marked open.
    case MoveLeft:
      if (isExpanded(current) && model()->hasChildren(current)) {
        collapse(current);
        return current;
      }
      return current.parent().isValid() ? current.parent() : current;
    case MoveRight:
      if (!model()->hasChildren(current)) return current;
      if (!isExpanded(current)) {
        expand(current);
        return current;
      }
      return model()->index(0, 0, current);
  }
  return current;
}

int PluginTreeView::horizontalOffset() const { return horizontalScrollBar()->value(); }

int PluginTreeView::verticalOffset() const { return verticalScrollBar()->value(); }

bool PluginTreeView::isIndexHidden(const QModelIndex&) const { return false; }

void PluginTreeView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
  if (selectionModel() == nullptr) return;
  const int height = rowHeight();
  const QRect area = rect.normalized();
  QItemSelection selection;
  // An area that ends above the first row must select nothing. Without this test a slightly
  // negative bottom would round to row 0.
  if (height > 0 && area.bottom() + verticalOffset() >= 0) {
    const int first = std::max(0, (area.top() + verticalOffset()) / height);
    const int last = std::min(shownRows() - 1, (area.bottom() + verticalOffset()) / height);
    Walker walker(*this, first);
    for (int place = first; place <= last && !walker.done(); ++place, walker.Next()) {
      // Rows are added one by one because neighbours on screen may have different parents, while a
      // selection range has to lie under a single parent. An empty selection is still passed on
      // below, so a command that clears takes effect.
      selection.select(walker.index(), walker.index());
    }
  }
  selectionModel()->select(selection, command);
}

QRegion PluginTreeView::visualRegionForSelection(const QItemSelection& selection) const {
  QRegion region;
  for (const QItemSelectionRange& range : selection) {
    const QRect top = visualRect(range.topLeft());
    const QRect bottom = visualRect(range.bottomRight());
    if (top.isValid() && bottom.isValid()) {
      // Both ends share a parent, and the united rectangle also takes in the open branches between
      // them.
      region += top.united(bottom);
    } else if (top.isValid() || bottom.isValid()) {
      region += top.isValid() ? top : bottom;
    }
  }
  return region;
}

void PluginTreeView::dataChanged(const QModelIndex& top_left, const QModelIndex& bottom_right,
                                 const QList<int>& roles) {
  QAbstractItemView::dataChanged(top_left, bottom_right, roles);
  const QModelIndex parent = top_left.parent();
  // A model may report a reordering of siblings as a data change over several rows. A change of a
  // single row cannot be one, and neither can a range across parents be matched here.
  if (top_left.row() >= bottom_right.row() || bottom_right.parent() != parent) return;
  Row* holder = RowOf(parent, false);
  if (holder == nullptr || !holder->known) return;
  const int size = static_cast<int>(holder->children.size());
  const int first = std::clamp(top_left.row(), 0, size);
  const int last = std::clamp(bottom_right.row() + 1, first, size);
  // The open rows take the places their nodes stand at now; the others keep their order. The rows
  // the range takes stay as many.
  std::vector<std::unique_ptr<Row>> range(static_cast<std::size_t>(last - first));
  std::vector<std::unique_ptr<Row>> rest;
  bool moved = false;
  for (int i = first; i < last; ++i) {
    auto& row = holder->children[static_cast<std::size_t>(i)];
    const QPersistentModelIndex& held = row->held;
    // Where the node stands in the model now, or -1 for a closed row or one that left this parent.
    // If the range covers rows 2 to 4 and the open row at 2 is now at 4, it takes the last place
    // and the rows from 3 and 4 move up to 2 and 3.
    const int to = held.isValid() && held.parent() == parent ? held.row() : -1;
    if (to >= first && to < last && range[static_cast<std::size_t>(to - first)] == nullptr) {
      range[static_cast<std::size_t>(to - first)] = std::move(row);
      moved = moved || to != i;
    } else {
      rest.push_back(std::move(row));
    }
  }
  auto next = rest.begin();
  for (auto& slot : range) {
    // Each row of the range went either into a place or into rest, so there are exactly as many
    // empty places as rows left over and next cannot run past the end.
    if (slot == nullptr) slot = std::move(*next++);
  }
  std::move(range.begin(), range.end(), holder->children.begin() + first);
  if (moved) {
    Renumber(*holder, static_cast<std::size_t>(first));
    viewport()->update();
  }
}

// Handled only where the children are already known. Otherwise they are read later from the model,
// which then includes the new rows. New rows come in closed and show one row each, so the count
// grows by their number.
void PluginTreeView::rowsInserted(const QModelIndex& parent, int start, int end) {
  Row* holder = RowOf(parent, false);
  if (holder != nullptr && holder->known) {
    const int at = std::clamp(start, 0, static_cast<int>(holder->children.size()));
    const int count = end - start + 1;
    std::vector<std::unique_ptr<Row>> rows;
    for (int i = 0; i < count; ++i) {
      rows.push_back(std::make_unique<Row>());
      rows.back()->parent = holder;
    }
    holder->children.insert(holder->children.begin() + at, std::make_move_iterator(rows.begin()),
                            std::make_move_iterator(rows.end()));
    Renumber(*holder, static_cast<std::size_t>(at));
    AddBelow(holder, count, nullptr);
  }
  Changed();
  QAbstractItemView::rowsInserted(parent, start, end);
}

void PluginTreeView::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) {
  // The base class goes first, while the row tree and the model still agree: it may move the
  // current index off the rows that are going, and that asks this view for places.
  QAbstractItemView::rowsAboutToBeRemoved(parent, start, end);
  Row* holder = RowOf(parent, false);
  if (holder != nullptr && holder->known) {
    const int count = static_cast<int>(holder->children.size());
    const int first = std::clamp(start, 0, count);
    const int last = std::clamp(end + 1, first, count);
    // Open nodes take their shown descendants with them. Removing two nodes, one of them open with
    // 3 rows below, takes away 5 rows.
    int rows = 0;
    for (int i = first; i < last; ++i)
      rows += holder->children[static_cast<std::size_t>(i)]->shown();
    holder->children.erase(holder->children.begin() + first, holder->children.begin() + last);
    Renumber(*holder, static_cast<std::size_t>(first));
    AddBelow(holder, -rows, nullptr);
  }
  Changed();
}

void PluginTreeView::RowsAboutToBeMoved(const QModelIndex& from, int start, int end,
                                        const QModelIndex& to, int row) {
  // The rows are looked up now because the move can shift the indexes. When top-level row 0 moves
  // into row 3, that parent is row 2 in the model afterwards, but still in slot 3 here. The
  // pointers stay good since rows are owned singly and do not move in memory with the list that
  // holds them.
  pending_move_ = {RowOf(from, false), start, end, RowOf(to, false), row};
}

// Lifts the rows out of the old parent and puts them under the new one, so open nodes stay open
// across a move. If the new parent has not been learnt the lifted rows are dropped, and it reads
// them from the model when needed.
void PluginTreeView::RowsMoved() {
  const PendingMove move = std::exchange(pending_move_, {});
  const int count = move.end - move.start + 1;
  std::vector<std::unique_ptr<Row>> taken;
  if (move.from != nullptr && move.from->known) {
    auto& siblings = move.from->children;
    const int size = static_cast<int>(siblings.size());
    const int first = std::clamp(move.start, 0, size);
    const int last = std::clamp(move.end + 1, first, size);
    taken.assign(std::make_move_iterator(siblings.begin() + first),
                 std::make_move_iterator(siblings.begin() + last));
    siblings.erase(siblings.begin() + first, siblings.begin() + last);
    Renumber(*move.from, static_cast<std::size_t>(first));
    int rows = 0;
    for (const auto& row : taken) rows += row->shown();
    AddBelow(move.from, -rows, nullptr);
  }
  if (move.to != nullptr && move.to->known) {
    // Rows the view never knew come in closed.
    while (static_cast<int>(taken.size()) < count) taken.push_back(std::make_unique<Row>());
    int at = move.row;
    // Qt gives the target row as numbered before the move. Moving rows 1 and 2 ahead of row 5
    // under the same parent means inserting at 3, as the two have already been taken out.
    if (move.to == move.from && move.row > move.start) at -= count;
    at = std::clamp(at, 0, static_cast<int>(move.to->children.size()));
    int rows = 0;
    for (const auto& row : taken) {
      // The parent must be set anew, because counts and places are worked out by climbing through
      // it.
      row->parent = move.to;
      rows += row->shown();
    }
    move.to->children.insert(move.to->children.begin() + at, std::make_move_iterator(taken.begin()),
                             std::make_move_iterator(taken.end()));
    Renumber(*move.to, static_cast<std::size_t>(at));
    AddBelow(move.to, rows, nullptr);
  }
  Changed();
}

// A layout change may reorder anything: the open nodes are remembered by persistent index and
// opened again once the rows are learnt anew.
void PluginTreeView::LayoutAboutToBeChanged() {
  open_before_layout_.clear();
  struct Frame {
    const Row* row;
    QModelIndex index;
  };
  std::vector<Frame> stack{{&root_, QModelIndex()}};
  while (!stack.empty()) {
    const Frame frame = stack.back();
    stack.pop_back();
    for (std::size_t i = 0; i < frame.row->children.size(); ++i) {
      const Row& child = *frame.row->children[i];
      // The search does not go below a closed node, so nodes open under one are not remembered.
      // Parents are listed ahead of their children.
      if (!child.open) continue;
      const QModelIndex index = model()->index(static_cast<int>(i), 0, frame.index);
      open_before_layout_.append(index);
      stack.push_back({&child, index});
    }
  }
}

void PluginTreeView::LayoutChanged() {
  const QList<QPersistentModelIndex> open = std::exchange(open_before_layout_, {});
  Rebuild();
  for (const QPersistentModelIndex& index : open) {
    // Indexes of nodes that did not survive the layout change are invalid and left out.
    if (index.isValid()) expand(index);
  }
}

void PluginTreeView::updateGeometries() {
  const int height = rowHeight();
  const int shown = viewport()->height();
  QScrollBar* bar = verticalScrollBar();
  bar->setSingleStep(std::max(1, height));
  bar->setPageStep(std::max(1, shown));
  // With 30 rows of 20 in a viewport of 250 the bar runs to 350, where the last row touches the
  // bottom edge. It stays at 0 when all rows fit.
  bar->setRange(0, std::max(0, shownRows() * height - shown));
  horizontalScrollBar()->setRange(0, 0);
  QAbstractItemView::updateGeometries();
}

void PluginTreeView::scrollContentsBy(int dx, int dy) {
  if (state() == DraggingState) {
    viewport()->update();  // the drop line moves with the rows
  } else {
    viewport()->scroll(dx, dy);
  }
}

void PluginTreeView::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  const int height = rowHeight();
  const int rows = shownRows();
  if (model() != nullptr && rows > 0 && height > 0) {
    const int offset = verticalOffset();
    const QRect area = event->rect();
    // Only the rows that meet the area to be repainted are walked, so the cost depends on what is
    // visible and not on the size of the tree.
    const int first = std::max(0, (area.top() + offset) / height);
    const int last = std::min(rows - 1, (area.bottom() + offset) / height);
    const int indent = indentation();
    const int width = viewport()->width();
    QStyleOptionViewItem base;
    initViewItemOption(&base);
    const bool decoration_selected =
        style()->styleHint(QStyle::SH_ItemView_ShowDecorationSelected, &base, this) != 0;
    const QModelIndex current = currentIndex();
    const bool focus = hasFocus() && current.isValid();
    const QItemSelectionModel* selection = selectionModel();
    Walker walker(*this, first);
    for (int place = first; place <= last && !walker.done(); ++place, walker.Next()) {
      const QModelIndex& index = walker.index();
      if (!index.isValid()) break;
      const int level = walker.level();
      const int y = place * height - offset;
      const int x = (level + 1) * indent;
      QStyleOptionViewItem option = base;
      // The base option describes the view as a whole. Flags that belong to single rows are
      // cleared from the copy and set again below, so that nothing from the view leaks into a row.
      option.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver |
                        QStyle::State_Children | QStyle::State_Open | QStyle::State_Sibling |
                        QStyle::State_Item);
      if (!(model()->flags(index) & Qt::ItemIsEnabled)) option.state &= ~QStyle::State_Enabled;
      const bool selected = selection != nullptr && selection->isSelected(index);
      if (selected) option.state |= QStyle::State_Selected;
      if (focus && index == current) option.state |= QStyle::State_HasFocus;

      // The branches: the background, then this row's arrow and the lines of the levels above.
      QStyleOptionViewItem branches = option;
      branches.rect = QRect(0, y, x, height);
      if (!(selected && decoration_selected)) branches.state &= ~QStyle::State_Selected;
      style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &branches, &painter, this);
      QStyleOptionViewItem branch = branches;
      branch.rect = QRect(x - indent, y, indent, height);
      branch.state |= QStyle::State_Item;
      if (walker.HasSiblingBelow(level)) branch.state |= QStyle::State_Sibling;
      if (model()->hasChildren(index)) branch.state |= QStyle::State_Children;
      if (walker.row().open) branch.state |= QStyle::State_Open;
      style()->drawPrimitive(QStyle::PE_IndicatorBranch, &branch, &painter, this);
      // One cell for each ancestor, drawn without the item, children and open flags, as the arrow
      // belongs to the row's own level. At level 2 with an indentation of 20 the row's own cell
      // starts at 40, those of its ancestors at 20 and 0, and the item at 60.
      for (int up = level - 1; up >= 0; --up) {
        branch.rect = QRect(up * indent, y, indent, height);
        branch.state = branches.state;
        if (walker.HasSiblingBelow(up)) branch.state |= QStyle::State_Sibling;
        style()->drawPrimitive(QStyle::PE_IndicatorBranch, &branch, &painter, this);
      }

      option.rect = QRect(x, y, std::max(0, width - x), height);
      itemDelegateForIndex(index)->paint(&painter, option, index);
    }
  }
  // Drawn last so that it lies over the rows.
  if (drop_shown_ && state() == DraggingState && showDropIndicator()) {
    QStyleOption option;
    option.initFrom(this);
    option.rect = drop_rect_;
    style()->drawPrimitive(QStyle::PE_IndicatorItemViewItemDrop, &option, &painter, this);
  }
}

// True means the point lies in an arrow cell, even where the row has no children and nothing is
// toggled. The caller then keeps the press from the base class.
bool PluginTreeView::ToggleAt(const QPoint& point) {
  const QModelIndex index = indexAt(point);
  if (!index.isValid() || !ArrowRect(index).contains(point)) return false;
  if (model()->hasChildren(index)) setExpanded(index, !isExpanded(index));
  return true;
}

void PluginTreeView::mousePressEvent(QMouseEvent* event) {
  // A press on a row's arrow opens or closes it and leaves the selection as it was.
  if (event->button() == Qt::LeftButton && ToggleAt(event->position().toPoint())) return;
  QAbstractItemView::mousePressEvent(event);
}

void PluginTreeView::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  // Past the last row the index is invalid and the arrow rectangle empty. It contains no point, so
  // the release goes on to the base class.
  if (ArrowRect(indexAt(point)).contains(point)) return;
  QAbstractItemView::mouseReleaseEvent(event);
}

void PluginTreeView::mouseDoubleClickEvent(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  // On the arrow, the press before it already opened or closed the node.
  if (ArrowRect(indexAt(point)).contains(point)) return;
  // Kept as a persistent index because slots called by the base handler may change the model. The
  // state is tested afterwards, since a double click that started an editor must not toggle the
  // node as well.
  const QPersistentModelIndex index = indexAt(point);
  QAbstractItemView::mouseDoubleClickEvent(event);
  if (event->button() == Qt::LeftButton && index.isValid() && state() == NoState &&
      model()->hasChildren(index)) {
    setExpanded(index, !isExpanded(index));
  }
}

void PluginTreeView::keyPressEvent(QKeyEvent* event) {
  const QModelIndex current = currentIndex();
  // These keys are left alone during an edit. Otherwise they are taken before the base class,
  // which would treat them as typed text to search for.
  if (current.isValid() && state() != EditingState) {
    switch (event->key()) {
      case Qt::Key_Asterisk:
        ExpandUnder(current);
        event->accept();
        return;
      case Qt::Key_Plus:
        expand(current);
        event->accept();
        return;
      case Qt::Key_Minus:
        collapse(current);
        event->accept();
        return;
      default:
        break;
    }
  }
  QAbstractItemView::keyPressEvent(event);
}

void PluginTreeView::dragMoveEvent(QDragMoveEvent* event) {
  // The base class has to run first: it decides whether the drop is accepted and where the
  // indicator belongs, and both are read below.
  QAbstractItemView::dragMoveEvent(event);
  drop_shown_ = false;
  if (event->isAccepted()) {
    const QPoint point = event->position().toPoint();
    const QRect row = visualRect(indexAt(point));
    switch (dropIndicatorPosition()) {
      case AboveItem:
        drop_rect_ = QRect(row.left(), row.top(), row.width(), 0);
        drop_shown_ = true;
        break;
      case BelowItem:
        // The bottom of a QRect is its last pixel line, so for a row at 40 with a height of 20 the
        // line is drawn at 59, still inside the row.
        drop_rect_ = QRect(row.left(), row.bottom(), row.width(), 0);
        drop_shown_ = true;
        break;
      case OnItem:
        drop_rect_ = row;
        drop_shown_ = true;
        break;
      case OnViewport:
        break;
    }
  }
  viewport()->update();
}

void PluginTreeView::dragLeaveEvent(QDragLeaveEvent* event) {
  QAbstractItemView::dragLeaveEvent(event);
  drop_shown_ = false;
  viewport()->update();
}

void PluginTreeView::dropEvent(QDropEvent* event) {
  // Cleared before the drop is carried out, so a repaint caused by the change to the model no
  // longer shows the indicator.
  drop_shown_ = false;
  QAbstractItemView::dropEvent(event);
  viewport()->update();
}

void PluginTreeView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    // Font and style both feed the delegate's size hint, and the scroll range is built from the
    // row height, so both are worked out again.
    row_height_ = 0;
    Changed();
  }
  QAbstractItemView::changeEvent(event);
}

}  // namespace quorvel
