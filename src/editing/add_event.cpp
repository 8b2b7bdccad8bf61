/*
 * Turns a chosen event of the palette into a root node: its unfilled record is stored first, and
 * the record completed through the prompt then replaces it.
 */
#include "editing/add_event.h"

#include <string>

#include "editing/fill_event.h"

namespace quorvel {

AddResult AddEvent(Document& document, const Catalogue& catalogue,
                   std::optional<int> event_position, Prompt& prompt) {
  const EventEntry* entry = catalogue.EventAt(event_position);
  if (entry == nullptr) return {AddOutcome::kNoPaletteEntry};

  const AddedNode added =
      document.tree.AddRoot(std::string(entry->key), std::string(entry->caption), entry->picture);
  if (!added) return {AddOutcome::kDuplicateKey};
  TreeNode& node = *added;
  node.palette_key = entry->key;
  document.tree.SetRecord(node, std::string(entry->record));
  if (!entry->include_module.empty()) document.includes.AddIfMissing(entry->include_module);

  // The new node is left out of the names already taken, since its own record is in the tree by
  // now and would otherwise count against itself.
  const NameTaken taken = HandlerNamesBesides(document.tree, &node);
  const InstantiateOutcome filled = FillEventRecord(entry->record, prompt, &taken);
  if (!filled.completed()) return {AddOutcome::kFillStopped, &node};
  // The prompt is modal: nothing can remove the node while it is open.
  document.tree.SetRecord(node, filled.record, filled.answers);
  return {AddOutcome::kAdded, &node};
}

}  // namespace quorvel
