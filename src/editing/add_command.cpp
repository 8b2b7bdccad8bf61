#include "editing/add_command.h"

#include <array>
#include <cassert>
#include <string>

#include "editing/instantiate_record.h"

namespace quorvel {
namespace {

// Only the first question field gets a re-use pass, as command templates hold no re-use
// placeholders.
constexpr std::array<int, 1> kCommandReuseFields = {3};

bool IsPalettePosition(const CommandPalette& palette, std::optional<int> position) {
  return position && *position >= 1 && static_cast<std::size_t>(*position) <= palette.size();
}

}  // namespace

AddOutcome AddCommand(PluginProject& project, std::optional<int> palette_position, Prompt& prompt) {
  if (!IsPalettePosition(project.commands, palette_position)) {
    return AddOutcome::kNoPaletteSelection;
  }
  const PaletteNode& command = project.commands.at(*palette_position);
  if (command.record.empty()) return AddOutcome::kNoRecord;

  const std::size_t counter_index = static_cast<std::size_t>(*palette_position - 1);
  assert(counter_index < project.use_counters.size() && "one use counter per palette node");
  // Counters only go down, so a key is never handed out twice, even after a delete.
  const UseCounter use = project.use_counters[counter_index]--;

  const TreeNode* selected = project.tree.selected();
  if (selected == nullptr) return AddOutcome::kNoTreeSelection;
  // Commands belong to events: a selected command stands for the event that holds it.
  TreeNode* node = project.tree.AddChild(RootOf(*selected).key, command.key + std::to_string(use),
                                         command.caption, command.picture);
  if (node == nullptr) return AddOutcome::kDuplicateKey;
  node->palette_key = command.key;
  project.tree.SetRecord(*node, command.record);

  const InstantiateOutcome filled =
      InstantiateRecord(command.record, kCommandQuestionOffset, kCommandReuseFields, prompt);
  if (!filled.completed()) return AddOutcome::kFillStopped;
  // The prompt is modal: nothing can remove the node while it is open.
  project.tree.SetRecord(*node, filled.record, filled.answers);
  // The record keeps the rebuild's rule; the checks before saving report what it dropped.
  node->statement_emptied = filled.fields.size() > 2 && filled.fields[2].empty();
  node->module_empty = filled.fields.back().empty();
  // The last field is the include module; an empty one counts as the empty name.
  project.includes.AddIfMissing(filled.fields.back());
  return AddOutcome::kAdded;
}

}  // namespace quorvel
