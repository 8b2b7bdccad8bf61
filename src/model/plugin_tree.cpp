/*
 * Keeps the plugin's nodes in two structures that must agree: nested NodeLists, which own the
 * nodes and hold their order, and a flat index from key to node. Adding, attaching and moving
 * check their input before they change anything; the list edit then runs between the observer's
 * Before and After calls. Change marks travel from the changed place to the root along the parent
 * pointers, so these must be right whenever Touch runs.
 */
#include "model/plugin_tree.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace quorvel {

// One number serves the whole way up, so a reader that finds a node's subtree_stamp unchanged need
// not look beneath it.
void PluginTree::Touch(TreeNode* node) {
  const std::uint64_t stamp = NewStamp();
  for (TreeNode* at = node; at != nullptr; at = at->parent) {
    at->subtree_stamp = stamp;
    if (at->place.block != nullptr) at->place.block->stamp = stamp;
  }
}

PluginTree::PluginTree(PluginTree&& other) noexcept
    : roots_(std::move(other.roots_)), index_(std::move(other.index_)) {
  assert(other.observer_ == nullptr && "a tree that a view follows stays where it is");
  // A moved-from map has unspecified contents; clearing it makes size() and Find on the emptied
  // tree give 0 and nullptr.
  other.index_.clear();
}

PluginTree& PluginTree::operator=(PluginTree&& other) noexcept {
  assert(observer_ == nullptr && other.observer_ == nullptr &&
         "a tree that a view follows stays where it is");
  roots_ = std::move(other.roots_);
  index_ = std::move(other.index_);
  other.index_.clear();
  return *this;
}

AddedNode PluginTree::AddRoot(std::string key, std::string caption, std::optional<int> picture) {
  return Append(nullptr, std::move(key), std::move(caption), picture);
}

AddedNode PluginTree::AddChild(std::string_view parent_key, std::string key, std::string caption,
                               std::optional<int> picture) {
  TreeNode* parent = Find(parent_key);
  if (parent == nullptr) return std::nullopt;
  return Append(parent, std::move(key), std::move(caption), picture);
}

AddedNode PluginTree::Append(TreeNode* parent, std::string key, std::string caption,
                             std::optional<int> picture) {
  // Checked before the observer hears of anything, so a duplicate key leaves no trace.
  if (index_.contains(key)) return std::nullopt;
  auto node = std::make_unique<TreeNode>();
  node->key = std::move(key);
  node->caption = std::move(caption);
  node->picture = picture;
  node->parent = parent;
  node->stamp = node->subtree_stamp = NewStamp();
  // The new node has its marks already and Insert stamps the block it enters, so only the line
  // above it is left to mark.
  Touch(parent);
  auto& siblings = parent ? parent->children : roots_;
  if (observer_) observer_->BeforeInsert(parent, static_cast<int>(siblings.size()));
  // The node keeps its address when the list takes it over, so this pointer still serves the index
  // and the result.
  TreeNode* added = node.get();
  siblings.Insert(siblings.size(), std::move(node));
  index_.emplace(added->key, added);
  if (observer_) observer_->AfterInsert();
  return *added;
}

TreeNode* PluginTree::Find(std::string_view key) {
  const auto it = index_.find(key);
  return it == index_.end() ? nullptr : it->second;
}

const TreeNode* PluginTree::Find(std::string_view key) const {
  const auto it = index_.find(key);
  return it == index_.end() ? nullptr : it->second;
}

void PluginTree::SetRecord(TreeNode& node, std::string record, std::vector<TextSpan> answers) {
  node.record = std::move(record);
  node.answers = std::move(answers);
  // Touch renews only subtree_stamp and the blocks, so the node's own mark is set here.
  node.stamp = NewStamp();
  Touch(&node);
  if (observer_) observer_->NodeChanged(&node);
}

const NodeList& PluginTree::Siblings(const TreeNode& node) const {
  return node.parent ? node.parent->children : roots_;
}

NodeList& PluginTree::MutableSiblings(const TreeNode& node) {
  return node.parent ? node.parent->children : roots_;
}

int PluginTree::Row(const TreeNode& node) const {
  return static_cast<int>(Siblings(node).RowOf(node));
}

TreeNode* PluginTree::PreviousSibling(const TreeNode& node) const {
  const int row = Row(node);
  return row > 0 ? Siblings(node)[static_cast<std::size_t>(row - 1)] : nullptr;
}

TreeNode* PluginTree::NextSibling(const TreeNode& node) const {
  const auto& siblings = Siblings(node);
  const std::size_t row = static_cast<std::size_t>(Row(node));
  return row + 1 < siblings.size() ? siblings[row + 1] : nullptr;
}

// Searches depth first and stops at the first hit. Attach asks this while the subtree is out of
// the tree, so a hit is another node's key.
bool PluginTree::AnyKeyIndexed(const TreeNode& node) const {
  if (index_.contains(node.key)) return true;
  return std::any_of(node.children.begin(), node.children.end(),
                     [this](const auto& child) { return AnyKeyIndexed(*child); });
}

// emplace would keep an existing entry and leave this node out of the index, which is why Attach
// rules out clashing keys first.
void PluginTree::IndexSubtree(TreeNode& node) {
  index_.emplace(node.key, &node);
  for (const auto& child : node.children) IndexSubtree(*child);
}

void PluginTree::Unindex(const TreeNode& node) {
  index_.erase(node.key);
  for (const auto& child : node.children) Unindex(*child);
}

// The row and the parent's key are noted while the node is still linked. The parent is remembered
// by key, not by pointer, so Attach can find out that it has gone in the meantime.
DetachedNode PluginTree::Detach(TreeNode& node) {
  assert(Find(node.key) == &node && "the node is in this tree");
  auto& siblings = MutableSiblings(node);
  const int row = Row(node);
  DetachedNode detached;
  detached.row = row;
  if (node.parent != nullptr) detached.parent_key = node.parent->key;
  if (observer_) observer_->BeforeRemove(node.parent, row);
  // Must run while the parent pointer still leads to the nodes that lose this subtree.
  Touch(node.parent);
  Unindex(node);
  detached.node = siblings.Take(static_cast<std::size_t>(row));
  detached.node->parent = nullptr;
  if (observer_) observer_->AfterRemove();
  return detached;
}

AddedNode PluginTree::Attach(DetachedNode&& detached) {
  assert(detached.node != nullptr);
  TreeNode* parent = nullptr;
  if (detached.parent_key) {
    parent = Find(*detached.parent_key);
    if (parent == nullptr) return std::nullopt;
  }
  auto& siblings = parent ? parent->children : roots_;
  // A row equal to the number of siblings is allowed and appends: with 3 siblings, rows 0 to 3
  // pass.
  if (detached.row < 0 || static_cast<std::size_t>(detached.row) > siblings.size()) {
    return std::nullopt;
  }
  if (AnyKeyIndexed(*detached.node)) return std::nullopt;
  if (observer_) observer_->BeforeInsert(parent, detached.row);
  TreeNode& node = *detached.node;
  node.parent = parent;
  siblings.Insert(static_cast<std::size_t>(detached.row), std::move(detached.node));
  IndexSubtree(node);
  // Comes after the parent is set and the node inserted, so the marks reach its new line. Its
  // `stamp` stays, as its record is unchanged.
  Touch(&node);
  if (observer_) observer_->AfterInsert();
  return node;
}

MoveOutcome PluginTree::Move(TreeNode& node, int step) {
  assert(Find(node.key) == &node && "the node is in this tree");
  auto& siblings = MutableSiblings(node);
  const int row = Row(node);
  // From row 2, a step down gives target 3 and tells the observer 4; a step up gives 1 for both.
  const int target = row + step;
  if (target < 0 || target >= static_cast<int>(siblings.size())) return MoveOutcome::kNoNeighbour;
  // A view's move destination counts rows before the move: one further when going down.
  if (observer_) observer_->BeforeMove(node.parent, row, step > 0 ? target + 1 : target);
  siblings.Swap(static_cast<std::size_t>(row), static_cast<std::size_t>(target));
  // The node's own subtree is as it was, so marking starts at the parent; Swap stamps the blocks
  // involved.
  Touch(node.parent);
  if (observer_) observer_->AfterMove();
  return MoveOutcome::kMoved;
}

}  // namespace quorvel

namespace quorvel {

MoveOutcome PluginTree::MoveTo(TreeNode& node, TreeNode* parent, int row) {
  assert(Find(node.key) == &node && "the node is in this tree");
  if (parent != nullptr && Find(parent->key) != parent) return MoveOutcome::kRefused;
  // Meeting `node` on the way up means the place is the node itself or beneath it; moving there
  // would cut the subtree off from the roots.
  for (const TreeNode* at = parent; at != nullptr; at = at->parent) {
    if (at == &node) return MoveOutcome::kRefused;
  }
  NodeList& from = MutableSiblings(node);
  NodeList& to = parent ? parent->children : roots_;
  const int from_row = Row(node);
  // Within one list the node leaves before it is put back, so the last row is one less. Of A, B,
  // C, D, moving B to row 3 takes it out, leaving A, C, D, and inserts it at the end.
  const std::size_t most = to.size() - (&from == &to ? 1 : 0);
  if (row < 0 || static_cast<std::size_t>(row) > most) return MoveOutcome::kRefused;
  if (&from == &to && row == from_row) return MoveOutcome::kMoved;
  // The keys stay in the index: only the node's place changes.
  if (observer_) observer_->BeforeRemove(node.parent, from_row);
  // Marks the old line while node.parent still leads to it; the Touch after the insertion marks
  // the new one.
  Touch(node.parent);
  std::unique_ptr<TreeNode> taken = from.Take(static_cast<std::size_t>(from_row));
  if (observer_) observer_->AfterRemove();
  if (observer_) observer_->BeforeInsert(parent, row);
  taken->parent = parent;
  to.Insert(static_cast<std::size_t>(row), std::move(taken));
  Touch(&node);
  if (observer_) observer_->AfterInsert();
  return MoveOutcome::kMoved;
}

}  // namespace quorvel
