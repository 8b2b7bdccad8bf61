/*
 * Narrows the scope that ScopeUnder builds for a node to its player names, keeping their order.
 */
#include "model/offered_names.h"

#include "model/node_scope.h"

namespace quorvel {

std::vector<std::string> PlayersAt(const TreeNode& node) {
  std::vector<std::string> players;
  for (const ScopeName& name : ScopeUnder(node)) {
    if (name.player) players.push_back(name.name);
  }
  return players;
}

}  // namespace quorvel
