#pragma once

namespace quorvel {

// How an add ended. Only kAdded completed the fill; every other outcome shows nothing.
enum class AddOutcome {
  kNoPaletteSelection,  // nothing selected in the palette
  kNoRecord,            // the palette node carries no record (a group): nothing changed
  kNoTreeSelection,     // a command needs a selected node in the plugin tree
  kDuplicateKey,        // the node's key is already in the plugin tree
  kFillStopped,         // the node was added and keeps its copied, unfilled record
  kAdded,
};

}  // namespace quorvel
