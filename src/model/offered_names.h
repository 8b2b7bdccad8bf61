#pragma once

#include <string>
#include <vector>

#include "model/plugin_tree.h"

namespace quorvel {

// What a command standing at `node` (or under it) may name: what its event hands the commands
// of its handler and the blocks above it (model/node_scope.h): the player names a question that
// asks for a player may be answered with, a loop's `player` included.
std::vector<std::string> PlayersAt(const TreeNode& node);

}  // namespace quorvel
