#include "editing/add_event.h"

namespace quorvel {

AddOutcome AddEvent(PluginProject&, std::optional<int>, Prompt&) {
  return AddOutcome::kNoPaletteSelection;
}

}  // namespace quorvel
