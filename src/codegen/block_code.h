#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/node_scope.h"
#include "model/plugin_tree.h"
#include "records/entry_record.h"
#include "records/record_fields.h"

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

// Whether code under blocks uses a name, each block's answer kept, so that writing a plugin
// reads each command's code at most once per name however deep its blocks nest. Lives while
// the tree is not changed.
class NameUses {
 public:
  // Whether the code of `node` or of any node under it, delays included, uses `name`.
  bool Uses(const TreeNode& node, std::string_view name);
  // Whether the code of what `holder` holds uses `name`: `holder`'s own code aside.
  bool UsedUnder(const TreeNode& holder, std::string_view name);

 private:
  struct Known {
    std::uint32_t asked = 0;  // a bit per name, as names_ numbers them
    std::uint32_t used = 0;
  };
  std::size_t Bit(std::string_view name);

  std::vector<std::string> names_;
  std::unordered_map<const TreeNode*, Known> known_;
};

// What "After N seconds" passes on to the function that runs later: the names of `scope` (the
// names around the block) other than `id` that what it holds uses, in the order of `scope`.
// `id` itself goes as the task's id.
std::vector<ScopeName> CarriedNames(const TreeNode& delay, const std::vector<ScopeName>& scope,
                                    NameUses& uses);

// Whether `record` is a block's, told by its first field alone, with nothing searched.
inline bool IsBlockRecord(std::string_view record) {
  return record.size() > kSeparator.size() && record[0] == kBlockKind[0] &&
         record.substr(1, kSeparator.size()) == kSeparator;
}

}  // namespace quorvel
