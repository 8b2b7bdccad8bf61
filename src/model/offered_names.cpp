#include "model/offered_names.h"

#include "model/node_kind.h"
#include "records/record_views.h"

namespace quorvel {
namespace {

template <typename Read>
std::vector<std::string> Offered(const TreeNode& node, Read read) {
  const Fields fields = SplitRecord(EventOf(node).record);
  const std::optional<EventView> event = EventView::Of(fields);
  if (!event) return {};
  std::vector<std::string> names;
  for (const std::string_view name : read(*event)) names.emplace_back(name);
  return names;
}

}  // namespace

std::vector<std::string> PlayersAt(const TreeNode& node) {
  return Offered(node, [](const EventView& event) { return event.players(); });
}

std::vector<std::string> NamesAt(const TreeNode& node) {
  return Offered(node, [](const EventView& event) { return event.offered_names(); });
}

}  // namespace quorvel
