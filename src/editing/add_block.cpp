/*
 * Adds a palette entry to the document's tree as a new node, then has the prompt fill in its
 * record. The node is attached first with the entry's unfilled record, and the filled record
 * replaces it only when the prompt completes. The include module that a block names is registered
 * last, so a stopped prompt leaves the document's includes as they were.
 */
#include "editing/add_block.h"

#include <memory>

#include "model/node_kind.h"
#include "records/record_views.h"

namespace quorvel {
namespace {

// The "Only if" that a new "Otherwise" goes after: the nearest to `target` that has none yet.
const TreeNode* ConditionFor(const TreeNode* target) {
  // The walk starts at `target` itself; a condition that already has its "Otherwise" is passed
  // over for the one enclosing it.
  for (const TreeNode* at = target; at != nullptr; at = at->parent) {
    if (IsCondition(*at) && OtherwiseAfter(*at) == nullptr) return at;
  }
  return nullptr;
}

std::string CaptionOf(const PaletteNode& entry) {
  const std::optional<BlockSubkind> kind = BlockSubkindOf(entry.record);
  if (kind == BlockSubkind::kOnlyIf) return std::string(kOnlyIfCaption) + entry.caption;
  if (kind == BlockSubkind::kOnlyIfNot) return std::string(kOnlyIfNotCaption) + entry.caption;
  return entry.caption;
}

}  // namespace

FilledBlock FilledBlockRecord(const InstantiateOutcome& filled) {
  FilledBlock block{filled.record, filled.answers};
  const Fields& fields = filled.fields;
  if (fields.size() <= record_field::kCode || !fields[record_field::kCode].empty()) return block;
  // The rebuild dropped the empty code: it goes back behind the kind and the subkind, and every
  // answer after it moves along by one separator.
  const std::optional<TextSpan> subkind = FieldSpan(block.record, record_field::kSubkind);
  // Without a subkind span the separator goes at the end. With a subkind at offset 4 of size 3,
  // `at` is 7: an answer at 7 moves along, one at 2 stays.
  const std::size_t at = subkind ? subkind->offset + subkind->size : block.record.size();
  block.record.insert(at, kSeparator);
  for (TextSpan& answer : block.answers) {
    if (answer.offset >= at) answer.offset += kSeparator.size();
  }
  return block;
}

AddResult AddBlock(Document& document, const PaletteNode& entry, UseCounter use,
                   const TreeNode* target, Prompt& prompt) {
  PluginTree& tree = document.tree;
  // An entry key "say" with use 3 gives "say3".
  std::string key = entry.key + std::to_string(use);
  AddedNode added;
  if (BlockSubkindOf(entry.record) == BlockSubkind::kOtherwise) {
    const TreeNode* condition = ConditionFor(target);
    if (condition == nullptr) return {AddOutcome::kNoTarget};
    DetachedNode otherwise;
    otherwise.node = std::make_unique<TreeNode>();
    otherwise.node->key = std::move(key);
    otherwise.node->caption = CaptionOf(entry);
    otherwise.node->picture = entry.picture;
    otherwise.parent_key = condition->parent->key;
    // An "Otherwise" is a sibling of its condition, not a child: for a condition in row 2 it takes
    // row 3 under the same parent.
    otherwise.row = tree.Row(*condition) + 1;
    added = tree.Attach(std::move(otherwise));
  } else {
    const TreeNode* holder = HolderFor(target, NodeKind::kBlock);
    if (holder == nullptr) return {AddOutcome::kNoTarget};
    added = tree.AddChild(holder->key, std::move(key), CaptionOf(entry), entry.picture);
  }
  if (!added) return {AddOutcome::kDuplicateKey};
  TreeNode& node = *added;
  node.palette_key = entry.key;
  tree.SetRecord(node, entry.record);

  const InstantiateOutcome filled =
      InstantiateRecord(entry.record, kCommandQuestionOffset, CommandView::kReuseFields, prompt);
  // The node stays in the tree with the entry's unfilled record, and the caller gets it along with
  // the outcome.
  if (!filled.completed()) return {AddOutcome::kFillStopped, &node};
  // The prompt is modal: nothing can remove the node while it is open.
  FilledBlock block = FilledBlockRecord(filled);
  tree.SetRecord(node, std::move(block.record), std::move(block.answers));
  // Split from the node's record, since `block.record` has been moved from.
  const Fields fields = SplitRecord(node.record);
  if (const std::optional<BlockView> view = BlockView::Of(fields)) {
    const std::optional<std::string_view> module = view->include_module();
    if (module && !module->empty()) document.includes.AddIfMissing(*module);
  }
  return {AddOutcome::kAdded, &node};
}

}  // namespace quorvel
