#include "editing/add_event.h"

#include <array>
#include <string>

#include "editing/instantiate_record.h"

namespace quorvel {
namespace {

// The handler head is filled before the registration statement.
constexpr std::array<int, 2> kEventReuseFields = {3, 2};

const EventEntry* SelectedEvent(std::span<const EventEntry> events, std::optional<int> position) {
  if (!position || *position < 1 || static_cast<std::size_t>(*position) > events.size()) {
    return nullptr;
  }
  return &events[static_cast<std::size_t>(*position - 1)];
}

}  // namespace

AddOutcome AddEvent(PluginProject& project, std::optional<int> event_position, Prompt& prompt) {
  const EventEntry* entry = SelectedEvent(project.events, event_position);
  if (entry == nullptr) return AddOutcome::kNoPaletteSelection;

  TreeNode* node =
      project.tree.AddRoot(std::string(entry->key), std::string(entry->caption), entry->icon);
  if (node == nullptr) return AddOutcome::kDuplicateKey;
  node->palette_key = entry->key;
  project.tree.SetRecord(*node, std::string(entry->record));
  if (!entry->include_module.empty()) project.includes.AddIfMissing(entry->include_module);

  const InstantiateOutcome filled =
      InstantiateRecord(entry->record, kEventQuestionOffset, kEventReuseFields, prompt);
  if (!filled.completed()) return AddOutcome::kFillStopped;
  // The prompt is modal: nothing can remove the node while it is open.
  project.tree.SetRecord(*node, filled.record, filled.answers);
  return AddOutcome::kAdded;
}

}  // namespace quorvel
