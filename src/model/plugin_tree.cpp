#include "model/plugin_tree.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace quorvel {

const TreeNode& RootOf(const TreeNode& node) {
  const TreeNode* root = &node;
  while (root->parent != nullptr) root = root->parent;
  return *root;
}

TreeNode* PluginTree::AddRoot(std::string key, std::string caption, std::optional<int> picture) {
  return Append(nullptr, std::move(key), std::move(caption), picture);
}

TreeNode* PluginTree::AddChild(std::string_view parent_key, std::string key, std::string caption,
                               std::optional<int> picture) {
  TreeNode* parent = Find(parent_key);
  if (parent == nullptr) return nullptr;
  return Append(parent, std::move(key), std::move(caption), picture);
}

TreeNode* PluginTree::Append(TreeNode* parent, std::string key, std::string caption,
                             std::optional<int> picture) {
  if (index_.contains(key)) return nullptr;
  auto node = std::make_unique<TreeNode>();
  node->key = std::move(key);
  node->caption = std::move(caption);
  node->picture = picture;
  node->parent = parent;
  auto& siblings = parent ? parent->children : roots_;
  if (observer_) observer_->BeforeInsert(parent, static_cast<int>(siblings.size()));
  TreeNode* added = node.get();
  added->row_hint = siblings.size();
  siblings.push_back(std::move(node));
  index_.emplace(added->key, added);
  if (observer_) observer_->AfterInsert();
  return added;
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
  if (observer_) observer_->NodeChanged(&node);
}

const std::vector<std::unique_ptr<TreeNode>>& PluginTree::Siblings(const TreeNode& node) const {
  return node.parent ? node.parent->children : roots_;
}

std::vector<std::unique_ptr<TreeNode>>& PluginTree::MutableSiblings(const TreeNode& node) {
  return node.parent ? node.parent->children : roots_;
}

int PluginTree::Row(const TreeNode& node) const {
  const auto& siblings = Siblings(node);
  const auto holds = [&](std::size_t row) {
    return row < siblings.size() && siblings[row].get() == &node;
  };
  // A node stays where it was found, or one place further up after a sibling above it left.
  std::size_t row = node.row_hint;
  if (!holds(row) && !holds(--row)) {
    const auto it = std::find_if(siblings.begin(), siblings.end(),
                                 [&](const auto& sibling) { return sibling.get() == &node; });
    assert(it != siblings.end());
    row = static_cast<std::size_t>(it - siblings.begin());
  }
  node.row_hint = row;
  return static_cast<int>(row);
}

TreeNode* PluginTree::PreviousSibling(const TreeNode& node) const {
  const int row = Row(node);
  return row > 0 ? Siblings(node)[row - 1].get() : nullptr;
}

TreeNode* PluginTree::NextSibling(const TreeNode& node) const {
  const auto& siblings = Siblings(node);
  const std::size_t row = static_cast<std::size_t>(Row(node));
  return row + 1 < siblings.size() ? siblings[row + 1].get() : nullptr;
}

void PluginTree::Unindex(const TreeNode& node) {
  if (selected_ == &node) selected_ = nullptr;
  index_.erase(node.key);
  for (const auto& child : node.children) Unindex(*child);
}

bool PluginTree::Remove(std::string_view key) {
  TreeNode* node = Find(key);
  if (node == nullptr) return false;
  auto& siblings = MutableSiblings(*node);
  const int row = Row(*node);
  if (observer_) observer_->BeforeRemove(node->parent, row);
  Unindex(*node);
  siblings.erase(siblings.begin() + row);
  if (observer_) observer_->AfterRemove();
  return true;
}

bool PluginTree::MoveUp(std::string_view key) { return Move(key, -1); }
bool PluginTree::MoveDown(std::string_view key) { return Move(key, +1); }

bool PluginTree::Move(std::string_view key, int step) {
  TreeNode* node = Find(key);
  if (node == nullptr) return false;
  auto& siblings = MutableSiblings(*node);
  const int row = Row(*node);
  const int target = row + step;
  if (target < 0 || target >= static_cast<int>(siblings.size())) return false;
  // A view's move destination counts rows before the move: one further when going down.
  if (observer_) observer_->BeforeMove(node->parent, row, step > 0 ? target + 1 : target);
  std::swap(siblings[row], siblings[target]);
  siblings[row]->row_hint = static_cast<std::size_t>(row);
  siblings[target]->row_hint = static_cast<std::size_t>(target);
  if (observer_) observer_->AfterMove();
  return true;
}

}  // namespace quorvel
