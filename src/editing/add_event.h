#pragma once

#include <optional>

#include "app/plugin_project.h"
#include "editing/add_outcome.h"
#include "editing/prompt.h"

namespace quorvel {

// Appends the event palette entry at `event_position` (1-based, nullopt for no selection) as a
// root node and fills its record through `prompt`. Puts the event's include module, if any, into
// the include list as soon as the node is added. The tree's selection is left as it was.
AddOutcome AddEvent(PluginProject& project, std::optional<int> event_position, Prompt& prompt);

}  // namespace quorvel
