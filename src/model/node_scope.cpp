#include "model/node_scope.h"

#include <algorithm>

#include "model/node_kind.h"
#include "records/record_views.h"

namespace quorvel {
namespace {

constexpr std::string_view kProvidedNames[] = {kPlayerName, "id1", kOuterPlayerName};

bool IsNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The parameter names of a function head "name(a, b)": each one's last run of name characters,
// so that a tag ("Float:x") or an array ("x[]") still gives its name.
std::vector<std::string_view> ParameterNames(std::string_view head) {
  std::vector<std::string_view> names;
  const std::size_t open = head.find('(');
  if (open == std::string_view::npos) return names;
  std::string_view list = head.substr(open + 1);
  list = list.substr(0, list.find(')'));
  while (!list.empty()) {
    const std::size_t comma = list.find(',');
    std::string_view parameter = list.substr(0, comma);
    list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    const std::size_t bracket = parameter.find('[');
    if (bracket != std::string_view::npos) parameter = parameter.substr(0, bracket);
    std::size_t end = parameter.size();
    while (end > 0 && !IsNameCharacter(parameter[end - 1])) --end;
    std::size_t start = end;
    while (start > 0 && IsNameCharacter(parameter[start - 1])) --start;
    if (start < end) names.push_back(parameter.substr(start, end - start));
  }
  return names;
}

}  // namespace

std::span<const std::string_view> ProvidedNames() { return kProvidedNames; }

std::vector<ScopeName> EventScope(const TreeNode& event) {
  std::vector<ScopeName> scope;
  const Fields fields = SplitRecord(event.record);
  const std::optional<EventView> view = EventView::Of(fields);
  if (!view) return scope;
  const std::optional<std::string_view> head = view->handler_head();
  if (!head) return scope;
  for (const std::string_view name : ParameterNames(*head)) {
    scope.push_back({std::string(name), name == kPlayerName});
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
