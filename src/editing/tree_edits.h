#pragma once

#include "model/plugin_tree.h"

namespace quorvel {

// Removes the selected node with its subtree, then selects the node that took its place: its
// next sibling, else its previous sibling, else its parent, else none. False without a selection.
bool DeleteSelectedNode(PluginTree& tree);

// Moves the selected node with its subtree one place up (down) among its siblings; it stays
// selected. False without a selection or without a neighbour on that side.
bool MoveSelectedNodeUp(PluginTree& tree);
bool MoveSelectedNodeDown(PluginTree& tree);

}  // namespace quorvel
