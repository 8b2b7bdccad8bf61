#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "catalog/command_palette.h"
#include "editing/add_outcome.h"
#include "editing/instantiate_record.h"
#include "editing/prompt.h"
#include "model/document.h"
#include "model/use_counters.h"

namespace quorvel {

// The start of the caption of an "Only if" and of an "Only if not": the condition's caption
// follows it. Negating a condition changes one into the other.
inline constexpr std::string_view kOnlyIfCaption = "Only if: ";
inline constexpr std::string_view kOnlyIfNotCaption = "Only if not: ";

// Adds the command palette entry `entry`, whose record is a block's (kind "3"), keyed by its
// palette key and `use`, and fills its record through `prompt` as a command's (question n in
// field n + 2). Where it goes: an "Otherwise" directly after the "Only if" nearest to `target`
// (itself, then each node above it) that has none yet; any other block as the last child of
// the node that an add of a command would put it into, at most kDeepestBlock blocks deep. A
// condition is added as an "Only if", its caption "Only if: " and the entry's caption. A
// completed fill puts the block's include module into the include list.
AddResult AddBlock(Document& document, const PaletteNode& entry, UseCounter use,
                   const TreeNode* target, Prompt& prompt);

// A block's record once its questions are answered, with where the answers stand in it: the
// fill's rebuilt record, except that the code (field 2) stays, empty, when the answers emptied
// it, so that the fields after it keep their places and the checks can tell.
struct FilledBlock {
  std::string record;
  std::vector<TextSpan> answers;
};
FilledBlock FilledBlockRecord(const InstantiateOutcome& filled);

}  // namespace quorvel
