/*
 * Answers what a node is and where it may stand, reading kinds afresh from the records and storing
 * nothing. MayHold rules on a parent and a child's kind, MayHoldSubtree adds the nesting depth of
 * a whole subtree, and MayStandBetween rules on siblings. A placement needs both the parent's and
 * the siblings' answer, as neither asks the other.
 */
#include "model/node_kind.h"

#include <algorithm>

#include "records/entry_record.h"
#include "records/record_fields.h"

namespace quorvel {

NodeKind KindOfRecord(std::string_view record) {
  // Views ask for the kind of every row they lay out: a kind of one character, as every kind
  // is, is told without a search.
  static_assert(kEventKind.size() == 1 && kCommandKind.size() == 1 && kBlockKind.size() == 1);
  // The size test makes sure that a separator fits after the first character. Otherwise the field
  // runs to the first separator, or over the whole record when there is none, so a lone "2" is
  // still a command.
  const std::string_view kind =
      record.size() > kSeparator.size() && record.substr(1, kSeparator.size()) == kSeparator
          ? record.substr(0, 1)
          : record.substr(0, record.find(kSeparator));
  if (kind == kEventKind) return NodeKind::kEvent;
  if (kind == kCommandKind) return NodeKind::kCommand;
  if (kind == kBlockKind) return NodeKind::kBlock;
  return NodeKind::kUnknown;
}

bool MayHold(const TreeNode* parent, NodeKind child) {
  if (parent == nullptr) return child == NodeKind::kEvent;
  switch (KindOf(*parent)) {
    case NodeKind::kEvent:
      return child == NodeKind::kCommand || child == NodeKind::kBlock;
    case NodeKind::kBlock:
      return child == NodeKind::kCommand ||
             (child == NodeKind::kBlock && BlockDepth(*parent) < kDeepestBlock);
    case NodeKind::kCommand:
    case NodeKind::kUnknown:
      return false;
  }
  return false;
}

bool MayHoldAny(const TreeNode& node) {
  const NodeKind kind = KindOf(node);
  return kind == NodeKind::kEvent || kind == NodeKind::kBlock;
}

int BlockDepth(const TreeNode& node) {
  int depth = 0;
  for (const TreeNode* at = &node; at != nullptr; at = at->parent) {
    if (KindOf(*at) == NodeKind::kBlock) ++depth;
  }
  return depth;
}

const TreeNode& EventOf(const TreeNode& node) {
  const TreeNode* root = &node;
  while (root->parent != nullptr) root = root->parent;
  return *root;
}

TreeNode& EventOf(TreeNode& node) {
  return const_cast<TreeNode&>(EventOf(static_cast<const TreeNode&>(node)));
}

bool MayHoldSubtree(const TreeNode* parent, const TreeNode& node) {
  // A node put under itself or its own descendant would form a loop cut off from the tree.
  for (const TreeNode* at = parent; at != nullptr; at = at->parent) {
    if (at == &node) return false;
  }
  if (!MayHold(parent, KindOf(node))) return false;
  const int height = BlockHeight(node);
  // With a parent at depth 14, a subtree of height 2 reaches 16 and fits, while one of height 3 is
  // refused.
  return height == 0 || (parent == nullptr ? 0 : BlockDepth(*parent)) + height <= kDeepestBlock;
}

int BlockHeight(const TreeNode& node) {
  int below = 0;
  for (const auto& child : node.children) below = std::max(below, BlockHeight(*child));
  return below + (KindOf(node) == NodeKind::kBlock ? 1 : 0);
}

bool IsCondition(const TreeNode& node) {
  const std::optional<BlockSubkind> kind = BlockKindOf(node);
  return kind == BlockSubkind::kOnlyIf || kind == BlockSubkind::kOnlyIfNot;
}

bool IsOtherwise(const TreeNode& node) { return BlockKindOf(node) == BlockSubkind::kOtherwise; }

bool MayStandBetween(const TreeNode* previous, const TreeNode* next,
                     std::optional<BlockSubkind> kind) {
  const bool after_condition = previous != nullptr && IsCondition(*previous);
  const bool before_otherwise = next != nullptr && IsOtherwise(*next);
  if (kind == BlockSubkind::kOtherwise) return after_condition && !before_otherwise;
  // Any other kind is refused only in the gap between a condition and its "Otherwise", a second
  // condition included.
  return !(after_condition && before_otherwise);
}

TreeNode* OtherwiseAfter(const TreeNode& node) {
  if (node.parent == nullptr || !IsCondition(node)) return nullptr;
  const NodeList& siblings = node.parent->children;
  const std::size_t next = siblings.RowOf(node) + 1;
  if (next >= siblings.size() || !IsOtherwise(*siblings[next])) return nullptr;
  return siblings[next];
}

bool IsOrphanOtherwise(const TreeNode& node) {
  if (!IsOtherwise(node)) return false;
  if (node.parent == nullptr) return true;
  const NodeList& siblings = node.parent->children;
  const std::size_t row = siblings.RowOf(node);
  // Row 0 is tested first, since row - 1 would wrap round there.
  return row == 0 || !IsCondition(*siblings[row - 1]);
}

const TreeNode* HolderFor(const TreeNode* target, NodeKind child) {
  for (const TreeNode* at = target; at != nullptr; at = at->parent) {
    // The root level is not asked: an event finds no holder here and gets nullptr, which MayHold
    // takes as the root.
    if (MayHold(at, child)) return at;
  }
  return nullptr;
}

}  // namespace quorvel
