#include "ui/plugin_tree_model.h"

#include <QCoreApplication>
#include <QMimeData>
#include <algorithm>

#include "catalog/record_summary.h"
#include "editing/tree_edits.h"
#include "ui/built_in_texts.h"
#include "ui/summary_words.h"

namespace quorvel {
namespace {

const QString kNodeMimeType = QStringLiteral("application/x-quorvel-tree-node");

// Which model of which running program a drag came from: a key names a node only in its own
// document.
QByteArray Origin(const PluginTreeModel* model) {
  return QByteArray::number(QCoreApplication::applicationPid()) + ' ' +
         QByteArray::number(reinterpret_cast<quintptr>(model));
}

}  // namespace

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
  // The root level takes events dropped between them.
  if (!index.isValid()) return Qt::ItemIsDropEnabled;
  // Every node can be selected and dragged; the view asks for each row it lays out, so this
  // stays cheap.
  const Qt::ItemFlags selectable = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled;
  // Nothing ever stands under a command. Told so, the view neither asks a command row for
  // children nor looks it up among its open rows, and opening every row ("*", expandAll) keeps
  // no persistent index for each command. A drop on a command lands beside it.
  return IsCommandRow(index) ? selectable | Qt::ItemNeverHasChildren
                             : selectable | Qt::ItemIsDropEnabled;
}

QStringList PluginTreeModel::mimeTypes() const { return {kNodeMimeType}; }

QMimeData* PluginTreeModel::mimeData(const QModelIndexList& indexes) const {
  const TreeNode* node = indexes.isEmpty() ? nullptr : NodeAt(indexes.front());
  if (node == nullptr) return nullptr;
  auto* data = new QMimeData;
  data->setData(kNodeMimeType, Origin(this) + '\n' + QByteArray::fromStdString(node->key));
  return data;
}

TreeNode* PluginTreeModel::DraggedNode(const QMimeData* data) const {
  if (data == nullptr || !data->hasFormat(kNodeMimeType)) return nullptr;
  const QByteArray carried = data->data(kNodeMimeType);
  const qsizetype end = carried.indexOf('\n');
  if (end < 0 || carried.left(end) != Origin(this)) return nullptr;
  return tree_.Find(carried.mid(end + 1).toStdString());
}

std::optional<PluginTreeModel::DropPlace> PluginTreeModel::PlaceFor(
    const QMimeData* data, Qt::DropAction action, int row, int column,
    const QModelIndex& parent) const {
  if (action != Qt::MoveAction || column > 0) return std::nullopt;
  TreeNode* node = DraggedNode(data);
  if (node == nullptr) return std::nullopt;
  TreeNode* holder = NodeAt(parent);
  if (parent.isValid() && holder == nullptr) return std::nullopt;
  // Dropped on a node, or on the empty part of the view: after the last.
  const int count = static_cast<int>(holder ? holder->children.size() : tree_.roots().size());
  const int at = row < 0 ? count : row;
  if (!MayMoveNodeTo(tree_, *node, holder, at)) return std::nullopt;
  return DropPlace{holder, at};
}

bool PluginTreeModel::canDropMimeData(const QMimeData* data, Qt::DropAction action, int row,
                                      int column, const QModelIndex& parent) const {
  return PlaceFor(data, action, row, column, parent).has_value();
}

bool PluginTreeModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row,
                                   int column, const QModelIndex& parent) {
  const std::optional<DropPlace> place = PlaceFor(data, action, row, column, parent);
  if (!place || !mover_) return false;
  return mover_(DraggedNode(data), place->parent, place->row);
}

QVariant PluginTreeModel::data(const QModelIndex& index, int role) const {
  const TreeNode* node = NodeAt(index);
  if (node == nullptr) return {};
  switch (role) {
    case Qt::DisplayRole:
      return NodeCaption(node->caption);
    case Qt::DecorationRole:
      return pictures_.Small(node->picture);
    case Qt::ToolTipRole:
      return SummaryWords::Lines(SummarizeNodeRecord(node->record));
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
