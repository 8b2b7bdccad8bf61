#pragma once

#include <optional>

#include "catalog/catalogue.h"
#include "editing/add_outcome.h"
#include "editing/prompt.h"
#include "model/document.h"

namespace quorvel {

// Appends the event palette entry at `event_position` (1-based, nullopt for none chosen) as a
// root node and fills its record through `prompt`. Puts the event's include module, if any, into
// the include list as soon as the node is added.
AddResult AddEvent(Document& document, const Catalogue& catalogue,
                   std::optional<int> event_position, Prompt& prompt);

}  // namespace quorvel
