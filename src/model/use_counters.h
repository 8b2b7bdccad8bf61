#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace quorvel {

// The use counter of each command palette node, by the node's key: 0 at start, lowered by one on
// every add of the command, never raised, so a plugin tree key is never handed out twice. A key
// absent from the map counts as 0.
using UseCounters = std::map<std::string, std::int64_t>;

}  // namespace quorvel
