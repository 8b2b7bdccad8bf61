#pragma once

#include <optional>
#include <string_view>

#include "model/plugin_tree.h"
#include "records/record_views.h"

namespace quorvel {

// The shape of the plugin tree has its owner here: what a node is, read from its record alone,
// and what may stand directly under what. Everything that walks the tree (the source writer,
// the checks, project files, the tree's view, adding, moving, undo) asks these and never the
// depth of a node.
enum class NodeKind {
  kEvent,    // record kind "1": stands at the root; its handler holds what stands under it
  kCommand,  // record kind "2": one statement; holds nothing
  kBlock,    // record kind "3": Pawn code around what it holds, inside its event's handler
  kUnknown,  // any other record, the empty one included: holds nothing, stands nowhere
};

// The kind that the first field of `record` names.
NodeKind KindOfRecord(std::string_view record);
inline NodeKind KindOf(const TreeNode& node) { return KindOfRecord(node.record); }

// Whether a node of kind `child` may stand directly under `parent`; `parent` nullptr is the
// root. The root holds events; an event and a block hold commands and blocks, blocks at most
// kDeepestBlock deep; a command holds nothing.
bool MayHold(const TreeNode* parent, NodeKind child);
// Whether anything at all may stand under `node`: false for a command, so a view can tell
// that such a row never has children.
bool MayHoldAny(const TreeNode& node);

// How many blocks may stand one inside another under an event.
inline constexpr int kDeepestBlock = 16;
// The blocks that hold `node`, counting `node` itself when it is one.
int BlockDepth(const TreeNode& node);

// The event a node belongs to, at any depth: the node at the root above it, or itself.
const TreeNode& EventOf(const TreeNode& node);
TreeNode& EventOf(TreeNode& node);

// Whether `node` can stand under `parent` with everything under it: MayHold, and the blocks
// inside it nest no deeper than kDeepestBlock there. False when `parent` is `node` or stands
// under it.
bool MayHoldSubtree(const TreeNode* parent, const TreeNode& node);
// How deep blocks nest in `node` and under it, counting `node` when it is a block; 0 without a
// block.
int BlockHeight(const TreeNode& node);

// The block subkind of `node`, none for a node that is no block (or of an unknown subkind).
inline std::optional<BlockSubkind> BlockKindOf(const TreeNode& node) {
  return BlockSubkindOf(node.record);
}
// An "Only if" or an "Only if not".
bool IsCondition(const TreeNode& node);
bool IsOtherwise(const TreeNode& node);

// The sibling rule, beside MayHold: an "Otherwise" stands directly after an "Only if" (or "Only
// if not") that has no "Otherwise" yet, and nothing comes between an "Only if" and its
// "Otherwise". Whether a node of block subkind `kind` (none for a node that is no block) may
// stand between the siblings `previous` and `next` (nullptr: none on that side).
bool MayStandBetween(const TreeNode* previous, const TreeNode* next,
                     std::optional<BlockSubkind> kind);
// The "Otherwise" that directly follows the "Only if" `node`, or nullptr. An "Only if" and its
// "Otherwise" move and are deleted together.
TreeNode* OtherwiseAfter(const TreeNode& node);
// An "Otherwise" that follows no "Only if", as a project file from outside can hold one: Save
// leaves it out and the checks report it.
bool IsOrphanOtherwise(const TreeNode& node);

// The node nearest to `target` (itself, then each node above it) that may hold a node of kind
// `child`, or nullptr: where an add with `target` selected puts the new node.
const TreeNode* HolderFor(const TreeNode* target, NodeKind child);

}  // namespace quorvel
