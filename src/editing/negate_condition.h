#pragma once

#include "editing/tree_edits.h"
#include "model/plugin_tree.h"

namespace quorvel {

// Turns the "Only if" `node` into an "Only if not", or back: the subkind in its record, and the
// start of its caption when it is "Only if: " or "Only if not: ". Its answers, its "Otherwise"
// and what it holds stay. Unchanged for any other node. Made twice, it gives the node back.
TreeEdit NegateCondition(PluginTree& tree, TreeNode& node);

}  // namespace quorvel
