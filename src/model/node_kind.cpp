#include "model/node_kind.h"

#include "records/entry_record.h"
#include "records/record_fields.h"

namespace quorvel {

NodeKind KindOfRecord(std::string_view record) {
  const std::string_view kind = record.substr(0, record.find(kSeparator));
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

const TreeNode* HolderFor(const TreeNode* target, NodeKind child) {
  for (const TreeNode* at = target; at != nullptr; at = at->parent) {
    if (MayHold(at, child)) return at;
  }
  return nullptr;
}

}  // namespace quorvel
