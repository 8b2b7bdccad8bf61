#pragma once

#include <string>
#include <vector>

#include "model/plugin_tree.h"

namespace quorvel {

// What a command standing at `node` (or under it) may name: what its event hands the commands
// of its handler, read from the event's record. The player names are those a question that asks
// for a player may be answered with; the names are those and the event's other values (a
// killing's headshot, its weapon). A block that hands what it holds a name of its own (a loop's
// player) adds it here, walking up from `node`.
std::vector<std::string> PlayersAt(const TreeNode& node);
std::vector<std::string> NamesAt(const TreeNode& node);

}  // namespace quorvel
