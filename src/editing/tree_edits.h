#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/plugin_tree.h"

namespace quorvel {

// What an edit of the tree did, and the node the view should select after it (nullptr: none).
struct [[nodiscard]] TreeEdit {
  bool changed = false;
  TreeNode* select = nullptr;
};

// An "Only if" and the "Otherwise" that follows it are one statement of Pawn: they move and are
// deleted together. The siblings that go with `node` when it moves up or down or is deleted, in
// order: an "Only if" with its "Otherwise" (from either of them), any other node alone.
std::vector<TreeNode*> RunOf(TreeNode& node);

// Removes `node`, which must be in `tree`, with its subtree, and with the "Otherwise" of an
// "Only if". The node that takes its place is the next sibling after what was removed, else the
// previous sibling, else the parent, else none.
TreeEdit DeleteNode(PluginTree& tree, TreeNode& node);
// The same, keeping the removed subtrees and where they stood in `removed`, in the order they
// were taken out (last first), to put them back later in the other order.
TreeEdit DeleteNode(PluginTree& tree, TreeNode& node, std::vector<DetachedNode>& removed);

// Moves `node`, which must be in `tree`, with its subtree one place up (down) among its
// siblings; it stays the node to select. An "Only if" and its "Otherwise" move as one, and pass
// another such pair as one. Unchanged without a neighbour on that side.
TreeEdit MoveNodeUp(PluginTree& tree, TreeNode& node);
TreeEdit MoveNodeDown(PluginTree& tree, TreeNode& node);

// Where a move put a run of siblings, or where it took them from: the parent's key (none for
// the root level) and the row of the first among the siblings without the run.
struct RunPlace {
  std::optional<std::string> parent_key;
  int row = 0;
  bool operator==(const RunPlace&) const = default;
};

// Moves `node` under `parent` (nullptr: the root level), before the node now at `row` among its
// children (their number: after the last), as a view's drop names a place. An "Only if" takes
// its "Otherwise" along; an "Otherwise" moves alone, and only to right after an "Only if" that
// has none. Refused (unchanged) where the shape rule refuses it: MayHoldSubtree, and the
// sibling rule (MayStandBetween), so that nothing comes between an "Only if" and its
// "Otherwise". The moved node stays the node to select. `from` and `to` (when not null) get
// where the run stood and stands, for MoveRun to take it back.
TreeEdit MoveNodeTo(PluginTree& tree, TreeNode& node, TreeNode* parent, int row,
                    RunPlace* from = nullptr, RunPlace* to = nullptr);

// Whether MoveNodeTo(tree, node, parent, row) would change the tree: what a view asks while a
// node is dragged over a place.
bool MayMoveNodeTo(const PluginTree& tree, TreeNode& node, const TreeNode* parent, int row);

// Puts the consecutive siblings `run` at `place`, in their order. The place must be one the
// run can stand at; an undo and a redo give it back where a move found or left it.
void MoveRun(PluginTree& tree, const std::vector<TreeNode*>& run, const RunPlace& place);

}  // namespace quorvel
