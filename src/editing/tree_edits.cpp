#include "editing/tree_edits.h"

namespace quorvel {
namespace {

// The node that takes a removed node's place in the selection.
TreeNode* Successor(const PluginTree& tree, const TreeNode& node) {
  if (TreeNode* next = tree.NextSibling(node)) return next;
  if (TreeNode* previous = tree.PreviousSibling(node)) return previous;
  return node.parent;
}

}  // namespace

TreeEdit DeleteNode(PluginTree& tree, TreeNode& node, DetachedNode& removed) {
  TreeNode* successor = Successor(tree, node);
  removed = tree.Detach(node);
  return {.changed = true, .select = successor};
}

TreeEdit DeleteNode(PluginTree& tree, TreeNode& node) {
  // The detached subtree goes here, with its nodes.
  DetachedNode removed;
  return DeleteNode(tree, node, removed);
}

// The tree moves the node itself, so the node to select is the same one.
TreeEdit MoveNodeUp(PluginTree& tree, TreeNode& node) {
  return {.changed = tree.MoveUp(node) == MoveOutcome::kMoved, .select = &node};
}

TreeEdit MoveNodeDown(PluginTree& tree, TreeNode& node) {
  return {.changed = tree.MoveDown(node) == MoveOutcome::kMoved, .select = &node};
}

}  // namespace quorvel
