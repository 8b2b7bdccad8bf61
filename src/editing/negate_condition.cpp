/*
 * Flips a condition node between its two subkinds by overwriting one field in a copy of its
 * record, then hands the copy back to the tree together with the unchanged answer spans.
 */
#include "editing/negate_condition.h"

#include <string>

#include "editing/add_block.h"
#include "model/node_kind.h"
#include "records/record_fields.h"

namespace quorvel {

TreeEdit NegateCondition(PluginTree& tree, TreeNode& node) {
  if (!IsCondition(node)) return {.changed = false, .select = &node};
  const bool negated = BlockKindOf(node) == BlockSubkind::kOnlyIfNot;
  const std::optional<TextSpan> subkind = FieldSpan(node.record, record_field::kSubkind);
  std::string record = node.record;
  // Both subkinds are one character: the answers stay where they stand.
  static_assert(block_subkind::kOnlyIf.size() == block_subkind::kOnlyIfNot.size());
  record.replace(subkind->offset, subkind->size,
                 negated ? block_subkind::kOnlyIf : block_subkind::kOnlyIfNot);
  const std::string_view from = negated ? kOnlyIfNotCaption : kOnlyIfCaption;
  const std::string_view into = negated ? kOnlyIfCaption : kOnlyIfNotCaption;
  // Only a caption that opens with the words of the old subkind is rewritten; one with another
  // start stays, while the record changes either way.
  if (node.caption.starts_with(from)) node.caption.replace(0, from.size(), into);
  std::vector<TextSpan> answers = node.answers;
  tree.SetRecord(node, std::move(record), std::move(answers));
  return {.changed = true, .select = &node};
}

}  // namespace quorvel
