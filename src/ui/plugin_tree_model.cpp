#include "ui/plugin_tree_model.h"

#include "catalog/record_summary.h"

namespace quorvel {

PluginTreeModel::PluginTreeModel(PluginTree& tree, const PictureSet& pictures, QObject* parent)
    : QAbstractItemModel(parent), tree_(tree), pictures_(pictures) {
  tree_.SetObserver(this);
}

PluginTreeModel::~PluginTreeModel() { tree_.SetObserver(nullptr); }

TreeNode* PluginTreeModel::NodeAt(const QModelIndex& index) {
  return index.isValid() ? static_cast<TreeNode*>(index.internalPointer()) : nullptr;
}

QModelIndex PluginTreeModel::IndexOf(const TreeNode* node) const {
  if (node == nullptr) return {};
  return createIndex(tree_.Row(*node), 0, const_cast<TreeNode*>(node));
}

QModelIndex PluginTreeModel::index(int row, int column, const QModelIndex& parent) const {
  if (column != 0 || row < 0) return {};
  const TreeNode* parent_node = NodeAt(parent);
  const auto& rows = parent_node ? parent_node->children : tree_.roots();
  if (row >= static_cast<int>(rows.size())) return {};
  return createIndex(row, 0, rows[row].get());
}

QModelIndex PluginTreeModel::parent(const QModelIndex& child) const {
  const TreeNode* node = NodeAt(child);
  return node ? IndexOf(node->parent) : QModelIndex();
}

int PluginTreeModel::rowCount(const QModelIndex& parent) const {
  if (parent.column() > 0) return 0;
  const TreeNode* node = NodeAt(parent);
  return static_cast<int>(node ? node->children.size() : tree_.roots().size());
}

int PluginTreeModel::columnCount(const QModelIndex&) const { return 1; }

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
  const QModelIndex parent_index = IndexOf(parent);
  beginMoveRows(parent_index, from_row, from_row, parent_index, to_row);
}

void PluginTreeModel::AfterMove() { endMoveRows(); }

void PluginTreeModel::NodeChanged(const TreeNode* node) {
  const QModelIndex changed = IndexOf(node);
  emit dataChanged(changed, changed);
}

}  // namespace quorvel
