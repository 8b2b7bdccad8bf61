#include "model/node_scope.h"

#include <algorithm>

#include "model/node_kind.h"
#include "records/record_views.h"

namespace quorvel {
std::vector<ScopeName> EventScope(const TreeNode& event) {
  std::vector<ScopeName> scope;
  const Fields fields = SplitRecord(event.record);
  const std::optional<EventView> view = EventView::Of(fields);
  if (!view) return scope;
  // The players first, then the event's other values (a killing's headshot and weapon). An
  // event that describes its handler in full names its players; of the others only `id` is one
  // (a touch's `id1` is an entity, which a delay must not take for a player who left).
  const bool full = view->subkind() == EventSubkind::kFullHandler;
  const std::vector<std::string_view> players = view->players();
  for (const std::string_view name : view->offered_names()) {
    const bool player = full ? std::find(players.begin(), players.end(), name) != players.end()
                             : name == kPlayerName;
    scope.push_back({std::string(name), player});
  }
  return scope;
}

void EnterPlayerLoop(std::vector<ScopeName>& scope) {
  const bool had_player = FindName(scope, kPlayerName) != nullptr;
  if (had_player && FindName(scope, kOuterPlayerName) == nullptr) {
    scope.push_back({std::string(kOuterPlayerName), true});
  }
  if (!had_player) scope.push_back({std::string(kPlayerName), true});
}

std::vector<ScopeName> ScopeUnder(const TreeNode& holder) {
  std::vector<const TreeNode*> blocks;
  const TreeNode* at = &holder;
  for (; at->parent != nullptr; at = at->parent) blocks.push_back(at);
  std::vector<ScopeName> scope = EventScope(*at);
  for (auto block = blocks.rbegin(); block != blocks.rend(); ++block) {
    if (BlockKindOf(**block) == BlockSubkind::kForEveryPlayer) EnterPlayerLoop(scope);
  }
  return scope;
}

const ScopeName* FindName(const std::vector<ScopeName>& scope, std::string_view name) {
  const auto found = std::find_if(scope.begin(), scope.end(),
                                  [name](const ScopeName& entry) { return entry.name == name; });
  return found == scope.end() ? nullptr : &*found;
}

}  // namespace quorvel
