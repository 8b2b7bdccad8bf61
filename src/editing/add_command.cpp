#include "editing/add_command.h"

namespace quorvel {

AddOutcome AddCommand(PluginProject&, std::optional<int>, Prompt&) {
  return AddOutcome::kNoPaletteSelection;
}

}  // namespace quorvel
