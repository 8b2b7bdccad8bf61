#pragma once

#include <string_view>

#include "editing/instantiate_record.h"
#include "editing/prompt.h"
#include "model/plugin_tree.h"
#include "records/pawn_name.h"

namespace quorvel {

// The name template of an event record's handler when the program makes that name from the
// answers: the head up to "(" holds a re-use placeholder, and the registration names the
// handler by the same text, so that both stay one name however it is made. None for a record
// whose handler name is its own text, or is written as typed (Timed Event names its task by a
// text answer).
std::optional<std::string_view> MadeNameTemplate(std::string_view record);

// Fills an event's palette record as adding the event does: the questions of its fill plan,
// and a made handler name (MadeNameTemplate) that `taken` refuses none of, made by the rule of
// records/pawn_name.h. With `taken` null the answers go into the name as typed, which is how
// Edit Answers lays the entry's record over a node's to find its earlier answers.
InstantiateOutcome FillEventRecord(std::string_view record, Prompt& prompt, const NameTaken* taken);

// The function names the plugin already has, but that of `except`'s handler: plugin_init,
// which Save writes itself, and each other event's handler.
NameTaken HandlerNamesBesides(const PluginTree& tree, const TreeNode* except);

}  // namespace quorvel
