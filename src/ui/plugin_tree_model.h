#pragma once

#include <QAbstractItemModel>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "model/node_kind.h"
#include "model/plugin_tree.h"
#include "ui/picture_set.h"

namespace quorvel {

// Adapts the core's plugin tree for TreeView1. It never edits the tree itself: it follows the
// tree's changes row by row through TreeObserver, and hands a node dropped inside the view to
// the mover it was given. A drag carries the node's key and the model it came from; a drop
// elsewhere than where the shape rule lets the node stand shows as refused.
class PluginTreeModel : public QAbstractItemModel, private TreeObserver {
  Q_OBJECT

 public:
  PluginTreeModel(PluginTree& tree, const PictureSet& pictures, QObject* parent = nullptr);
  ~PluginTreeModel() override;

  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  // Asked for every row the view lays out: answered without counting.
  bool hasChildren(const QModelIndex& parent = {}) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  // Dragging and dropping a node inside the view: the node moves, nothing is copied.
  Qt::DropActions supportedDragActions() const override { return Qt::MoveAction; }
  Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
  QStringList mimeTypes() const override;
  QMimeData* mimeData(const QModelIndexList& indexes) const override;
  bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                       const QModelIndex& parent) const override;
  // Hands the move to the mover; true when it moved the node. Rows are never removed by the
  // view after a move (removeRows stays refused): the move itself took the node away.
  bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                    const QModelIndex& parent) override;

  // Moves a dropped node under `parent` (nullptr: the root level) before row `row` of its
  // children, `row` their number for after the last; true when it moved.
  using Mover = std::function<bool(const TreeNode* node, const TreeNode* parent, int row)>;
  void SetMover(Mover mover) { mover_ = std::move(mover); }

  QModelIndex IndexOf(const TreeNode* node) const;
  // Runs `change`, which may rebuild the whole tree, unobserved, and then shows the tree anew:
  // one reset instead of a signal for each node.
  void Reset(const std::function<void()>& change);
  static TreeNode* NodeAt(const QModelIndex& index);

 private:
  void BeforeInsert(const TreeNode* parent, int row) override;
  void AfterInsert() override;
  void BeforeRemove(const TreeNode* parent, int row) override;
  void AfterRemove() override;
  void BeforeMove(const TreeNode* parent, int from_row, int to_row) override;
  void AfterMove() override;
  void NodeChanged(const TreeNode* node) override;

  using Siblings = NodeList;

  // Whether `index` names a command, which nothing may stand under: told by the first field of
  // its record.
  bool IsCommandRow(const QModelIndex& index) const {
    const TreeNode* node = NodeAt(index);
    return node != nullptr && KindOf(*node) == NodeKind::kCommand;
  }

  // The node a drag from this model carries, when `data` is one; and where a drop at `row`
  // of `parent` puts it, nullopt when the shape rule refuses that place.
  TreeNode* DraggedNode(const QMimeData* data) const;
  struct DropPlace {
    TreeNode* parent;
    int row;
  };
  std::optional<DropPlace> PlaceFor(const QMimeData* data, Qt::DropAction action, int row,
                                    int column, const QModelIndex& parent) const;

  PluginTree& tree_;
  const PictureSet& pictures_;
  Mover mover_;
  // Between BeforeMove and AfterMove of two leaves: their rows, top first, and their parent.
  std::optional<std::pair<int, int>> swapped_rows_;
  const TreeNode* swapped_parent_ = nullptr;
};

// An index names a row of one list of siblings, the roots or a node's children: its internal
// pointer is that list. A row therefore keeps its index while two leaves trade places in it, and
// the model moves the persistent indexes of the two nodes along with them.
// Inline: the view's layout asks for the index of every open row.
inline TreeNode* PluginTreeModel::NodeAt(const QModelIndex& index) {
  if (!index.isValid()) return nullptr;
  const auto* siblings = static_cast<const Siblings*>(index.internalPointer());
  const auto row = static_cast<std::size_t>(index.row());
  return row < siblings->size() ? (*siblings)[row] : nullptr;
}

}  // namespace quorvel
