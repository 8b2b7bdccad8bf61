#pragma once

#include "model/plugin_tree.h"

namespace quorvel {

// How an add ended. Only kAdded completed the fill; every other outcome shows nothing.
enum class AddOutcome {
  kNoPaletteEntry,  // no palette entry was named, or a position outside the palette
  kNoRecord,        // the palette node carries no record (a group): nothing changed
  kNoTarget,        // a command needs a node of the plugin tree that may hold it (MayHold), an
                    // "Otherwise" an "Only if" that has none
  kDuplicateKey,    // the node's key is already in the plugin tree
  kCounterSpent,    // the command's use counter stands at kLeastUseCounter: no key is left for
                    // another copy, and nothing changed
  kFillStopped,     // the node was added and keeps its copied, unfilled record
  kAdded,
};

// What an add did and the node it made (kFillStopped and kAdded only), for the view to show.
struct [[nodiscard]] AddResult {
  AddOutcome outcome = AddOutcome::kNoPaletteEntry;
  TreeNode* added = nullptr;
};

}  // namespace quorvel
