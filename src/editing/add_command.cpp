#include "editing/add_command.h"

#include <string>

#include "editing/add_block.h"
#include "editing/instantiate_record.h"
#include "editing/player_note.h"
#include "model/node_kind.h"
#include "model/offered_names.h"
#include "records/record_views.h"

namespace quorvel {

AddResult AddCommand(Document& document, const Catalogue& catalogue,
                     std::optional<int> palette_position, const TreeNode* target, Prompt& prompt) {
  const PaletteNode* command = catalogue.CommandAt(palette_position);
  if (command == nullptr) return {AddOutcome::kNoPaletteEntry};
  if (command->record.empty()) return {AddOutcome::kNoRecord};

  // Taken before the target is known: a command chosen with no event to go under still uses
  // its number up.
  const std::optional<UseCounter> use = document.use_counters.Take(command->key);
  if (!use) return {AddOutcome::kCounterSpent};
  if (KindOfRecord(command->record) == NodeKind::kBlock) {
    return AddBlock(document, *command, *use, target, prompt);
  }

  // A command goes into the selected node when it may hold one, else into the nearest node
  // above it that may: a selected command stands for what holds it.
  const TreeNode* holder = HolderFor(target, NodeKind::kCommand);
  if (holder == nullptr) return {AddOutcome::kNoTarget};
  const AddedNode added = document.tree.AddChild(holder->key, command->key + std::to_string(*use),
                                                 command->caption, command->picture);
  if (!added) return {AddOutcome::kDuplicateKey};
  TreeNode& node = *added;
  node.palette_key = command->key;
  document.tree.SetRecord(node, command->record);

  // A question that asks for a player names the players this event offers; a text players
  // read, the values it may hold.
  const std::vector<std::string> players = PlayersAt(*holder);
  const std::string_view code = RecordField(command->record, record_field::kCode).value_or("");
  FillOptions options;
  options.question_note = [&players, code](const Question& question) {
    return QuestionNote(question, code, players);
  };
  const InstantiateOutcome filled = InstantiateRecord(command->record, kCommandQuestionOffset,
                                                      CommandView::kReuseFields, prompt, options);
  if (!filled.completed()) return {AddOutcome::kFillStopped, &node};
  // The prompt is modal: nothing can remove the node while it is open.
  document.tree.SetRecord(node, filled.record, filled.answers);
  // The record keeps the rebuild's rule; the checks before saving report what it dropped.
  node.statement_emptied = FieldAt(filled.fields, record_field::kCode) == std::string_view();
  node.module_empty = filled.fields.back().empty();
  // The include module stands last; an empty one counts as the empty name.
  document.includes.AddIfMissing(filled.fields.back());
  return {AddOutcome::kAdded, &node};
}

}  // namespace quorvel
