#include "ui/plugin_tree_model.h"

#include <algorithm>

#include "catalog/record_summary.h"

namespace quorvel {

PluginTreeModel::PluginTreeModel(PluginTree& tree, const PictureSet& pictures, QObject* parent)
    : QAbstractItemModel(parent), tree_(tree), pictures_(pictures) {
  tree_.SetObserver(this);
}

PluginTreeModel::~PluginTreeModel() { tree_.SetObserver(nullptr); }

void PluginTreeModel::Reset(const std::function<void()>& change) {
  beginResetModel();
  tree_.SetObserver(nullptr);
  change();
  tree_.SetObserver(this);
  swapped_rows_.reset();
  swapped_parent_ = nullptr;
  endResetModel();
}

QModelIndex PluginTreeModel::IndexOf(const TreeNode* node) const {
  if (node == nullptr) return {};
  return createIndex(tree_.Row(*node), 0, const_cast<Siblings*>(&tree_.Siblings(*node)));
}

QModelIndex PluginTreeModel::index(int row, int column, const QModelIndex& parent) const {
  if (column != 0 || row < 0) return {};
  const TreeNode* parent_node = NodeAt(parent);
  const Siblings& rows = parent_node ? parent_node->children : tree_.roots();
  if (row >= static_cast<int>(rows.size())) return {};
  return createIndex(row, 0, const_cast<Siblings*>(&rows));
}

QModelIndex PluginTreeModel::parent(const QModelIndex& child) const {
  const TreeNode* node = NodeAt(child);
  return node ? IndexOf(node->parent) : QModelIndex();
}

int PluginTreeModel::rowCount(const QModelIndex& parent) const {
  if (parent.column() > 0 || IsCommandRow(parent)) return 0;
  const TreeNode* node = NodeAt(parent);
  return static_cast<int>(node ? node->children.size() : tree_.roots().size());
}

bool PluginTreeModel::hasChildren(const QModelIndex& parent) const {
  if (parent.column() > 0 || IsCommandRow(parent)) return false;
  const TreeNode* node = NodeAt(parent);
  return node ? !node->children.empty() : !tree_.roots().empty();
}

int PluginTreeModel::columnCount(const QModelIndex&) const { return 1; }

Qt::ItemFlags PluginTreeModel::flags(const QModelIndex& index) const {
  // Every node can be selected; the view asks for each row it lays out, so this stays cheap.
  if (!index.isValid()) return Qt::NoItemFlags;
  const Qt::ItemFlags selectable = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
  // Nothing ever stands under a command. Told so, the view neither asks a command row for
  // children nor looks it up among its open rows, and opening every row ("*", expandAll) keeps
  // no persistent index for each command.
  return IsCommandRow(index) ? selectable | Qt::ItemNeverHasChildren : selectable;
}

QVariant PluginTreeModel::data(const QModelIndex& index, int role) const {
  const TreeNode* node = NodeAt(index);
  if (node == nullptr) return {};
  switch (role) {
    case Qt::DisplayRole:
      return QString::fromStdString(node->caption);
    case Qt::DecorationRole:
      return pictures_.Small(node->picture);
    case Qt::ToolTipRole:
      return QString::fromStdString(DescribeNodeRecord(node->record));
    default:
      return {};
  }
}

void PluginTreeModel::BeforeInsert(const TreeNode* parent, int row) {
  beginInsertRows(IndexOf(parent), row, row);
}

void PluginTreeModel::AfterInsert() { endInsertRows(); }

void PluginTreeModel::BeforeRemove(const TreeNode* parent, int row) {
  beginRemoveRows(IndexOf(parent), row, row);
}

void PluginTreeModel::AfterRemove() { endRemoveRows(); }

void PluginTreeModel::BeforeMove(const TreeNode* parent, int from_row, int to_row) {
  const Siblings& siblings = parent ? parent->children : tree_.roots();
  const int other_row = to_row > from_row ? to_row - 1 : to_row;
  // Two leaves trading places change what two rows show and nothing of the tree's shape: told
  // as two changed rows whose persistent indexes trade places too, they cost the view a repaint
  // of the two rows instead of a new layout of every open row, as a move of rows would.
  if (siblings[static_cast<std::size_t>(from_row)]->children.empty() &&
      siblings[static_cast<std::size_t>(other_row)]->children.empty()) {
    swapped_rows_ = {std::min(from_row, other_row), std::max(from_row, other_row)};
    swapped_parent_ = parent;
    return;
  }
  swapped_rows_.reset();
  const QModelIndex parent_index = IndexOf(parent);
  beginMoveRows(parent_index, from_row, from_row, parent_index, to_row);
}

void PluginTreeModel::AfterMove() {
  if (!swapped_rows_) {
    endMoveRows();
    return;
  }
  const QModelIndex parent_index = IndexOf(swapped_parent_);
  const QModelIndex top = index(swapped_rows_->first, 0, parent_index);
  const QModelIndex bottom = index(swapped_rows_->second, 0, parent_index);
  swapped_rows_.reset();
  // As after a move of rows, whatever holds an index of either node (a view's selection and
  // current index, anyone's persistent index) now holds its new row.
  changePersistentIndexList({top, bottom}, {bottom, top});
  emit dataChanged(top, bottom);
}

void PluginTreeModel::NodeChanged(const TreeNode* node) {
  const QModelIndex changed = IndexOf(node);
  emit dataChanged(changed, changed);
}

}  // namespace quorvel
