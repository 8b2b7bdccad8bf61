#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/node_scope.h"
#include "model/plugin_tree.h"

namespace quorvel {

// What the source writer and the checks both read of a block's record, so that what the checks
// find is what Save writes.

// The public function that runs what "After N seconds" holds: the block's key made a Pawn name
// by the program's one rule (records/pawn_name.h), with kMadeNamePrefix before a key that is
// empty or begins with a digit. Keys are unique in the tree; a name that an event's function
// has too is for the checks to report.
std::string DelayHandlerName(const TreeNode& delay);

// Field 2 of a block's record, the code that its answers filled, as it stands; empty when the
// record has none.
std::string_view BlockCode(const TreeNode& block);

// The filters of "For every player" as typed: only living players, only one team, bots left
// out. An answer left empty counts as 0, no filter.
struct PlayerFilters {
  std::string alive;
  std::string team;
  std::string bots;
};
PlayerFilters FiltersOf(const TreeNode& loop);

// The Pawn test that passes over a player the filters leave out, with `id` the loop's player:
// always one who is not connected.
std::string SkipTest(const PlayerFilters& filters);

// The seconds of "After N seconds" as set_task takes them: a whole number is written with ".0",
// for set_task wants a Float; anything else as typed.
std::string SecondsOf(const TreeNode& delay);

// Whether `code` uses the Pawn name `name` (as a name, not inside a text or a comment).
bool CodeUsesName(std::string_view code, std::string_view name);

// Whether the code of `node` or of any node under it uses the Pawn name `name` (as a name, not
// inside a text). `into_delays` false stops at each "After N seconds" below `node`.
bool UsesName(const TreeNode& node, std::string_view name, bool into_delays = true);

// What "After N seconds" passes on to the function that runs later: the names of `scope` (the
// names around the block) other than `id` that what it holds uses, in the order of `scope`.
// `id` itself goes as the task's id.
std::vector<ScopeName> CarriedNames(const TreeNode& delay, const std::vector<ScopeName>& scope);

}  // namespace quorvel
