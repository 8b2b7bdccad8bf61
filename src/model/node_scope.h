#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/plugin_tree.h"

namespace quorvel {

// The names that code in the plugin tree may use for the players and entities around it. An
// event hands its function some (the player `id`, the touched entity `id1`); a block may add
// to them for what it holds. What a node may use is found by walking from it up to its event.

struct ScopeName {
  std::string name;
  // A player's index: a player may leave the server before code that runs later reaches it.
  bool player = false;
  bool operator==(const ScopeName&) const = default;
};

// Inside "For every player", `id` is the loop's player and the `id` around the loop stays
// reachable as `player`.
inline constexpr std::string_view kPlayerName = "id";
inline constexpr std::string_view kOuterPlayerName = "player";

// The names `event` hands the code under it, in the order of its function's parameters.
std::vector<ScopeName> EventScope(const TreeNode& event);

// The names the nodes directly under `holder` may use (for a node itself, ask of its parent):
// the event's, with what each block from the event down to `holder` adds.
std::vector<ScopeName> ScopeUnder(const TreeNode& holder);

// What "For every player" makes of the names around it: `id` becomes the loop's player, and
// `player` the `id` around it when there is one and no `player` already.
void EnterPlayerLoop(std::vector<ScopeName>& scope);

// The entry of `scope` named `name`, or nullptr.
const ScopeName* FindName(const std::vector<ScopeName>& scope, std::string_view name);

}  // namespace quorvel
