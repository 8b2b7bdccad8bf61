#pragma once

#include <optional>

#include "catalog/catalogue.h"
#include "editing/add_outcome.h"
#include "editing/prompt.h"
#include "model/document.h"

namespace quorvel {

// Adds the command palette node at `palette_position` (1-based, nullopt for none chosen) as the
// last child of `target` when it may hold a command, else of the nearest node above it that may
// (nullptr for none), keyed by the palette key and its use counter, and fills its record through
// `prompt`. A completed fill puts the record's include module into the include list. An entry
// whose record is a block's (a condition, "Otherwise", "For every player", "After N seconds")
// is added as AddBlock adds it.
AddResult AddCommand(Document& document, const Catalogue& catalogue,
                     std::optional<int> palette_position, const TreeNode* target, Prompt& prompt);

}  // namespace quorvel
