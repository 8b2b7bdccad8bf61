#pragma once

#include "model/plugin_tree.h"

namespace quorvel {

// What an edit of the tree did, and the node the view should select after it (nullptr: none).
struct [[nodiscard]] TreeEdit {
  bool changed = false;
  TreeNode* select = nullptr;
};

// Removes `node`, which must be in `tree`, with its subtree. The node that takes its place is
// its next sibling, else its previous sibling, else its parent, else none.
TreeEdit DeleteNode(PluginTree& tree, TreeNode& node);
// The same, keeping the removed subtree and where it stood in `removed`, to put it back later.
TreeEdit DeleteNode(PluginTree& tree, TreeNode& node, DetachedNode& removed);

// Moves `node`, which must be in `tree`, with its subtree one place up (down) among its
// siblings; it stays the node to select. Unchanged without a neighbour on that side.
TreeEdit MoveNodeUp(PluginTree& tree, TreeNode& node);
TreeEdit MoveNodeDown(PluginTree& tree, TreeNode& node);

}  // namespace quorvel
