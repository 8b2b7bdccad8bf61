#pragma once

#include <optional>

#include "app/plugin_project.h"
#include "editing/add_outcome.h"
#include "editing/prompt.h"

namespace quorvel {

// Adds the command palette node at `palette_position` (1-based, nullopt for no selection) as the
// last child of the event selected in the plugin tree (or of the event holding the selected
// command), keyed by the palette key and its use counter, and fills its record through `prompt`.
// A completed fill puts the record's include module into the include list. The tree's selection
// is left as it was.
AddOutcome AddCommand(PluginProject& project, std::optional<int> palette_position, Prompt& prompt);

}  // namespace quorvel
