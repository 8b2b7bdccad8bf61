#include "editing/tree_edits.h"

#include <string>

namespace quorvel {
namespace {

// The node that takes a removed node's place in the selection.
TreeNode* Successor(const PluginTree& tree, const TreeNode& node) {
  if (TreeNode* next = tree.NextSibling(node)) return next;
  if (TreeNode* previous = tree.PreviousSibling(node)) return previous;
  return node.parent;
}

}  // namespace

bool DeleteSelectedNode(PluginTree& tree) {
  const TreeNode* selected = tree.selected();
  if (selected == nullptr) return false;
  TreeNode* successor = Successor(tree, *selected);
  // The key is copied: the node that owns it is destroyed by the removal.
  const std::string key = selected->key;
  if (!tree.Remove(key)) return false;
  tree.Select(successor);
  return true;
}

// The tree moves the node itself, so the selection, which points at the node, follows it.
bool MoveSelectedNodeUp(PluginTree& tree) {
  const TreeNode* selected = tree.selected();
  return selected != nullptr && tree.MoveUp(selected->key);
}

bool MoveSelectedNodeDown(PluginTree& tree) {
  const TreeNode* selected = tree.selected();
  return selected != nullptr && tree.MoveDown(selected->key);
}

}  // namespace quorvel
