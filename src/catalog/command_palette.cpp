#include "catalog/command_palette.h"

#include <utility>

namespace quorvel {

int CommandPalette::Add(std::optional<std::string_view> parent_key, std::string key,
                        std::string caption, std::optional<int> picture) {
  int parent = 0;
  int depth = 1;
  if (parent_key) {
    parent = Find(*parent_key);
    if (parent == 0) return 0;
    depth = at(parent).depth + 1;
    if (depth > kMaxPaletteDepth) return 0;
  }
  const int position = static_cast<int>(nodes_.size()) + 1;
  if (!positions_.emplace(key, position).second) return 0;
  nodes_.push_back({std::move(key), std::move(caption), picture, {}, parent, {}, depth});
  if (parent == 0) {
    roots_.push_back(position);
  } else {
    nodes_[parent - 1].children.push_back(position);
  }
  return position;
}

void CommandPalette::SetRecord(int position, std::string record) {
  nodes_.at(position - 1).record = std::move(record);
}

int CommandPalette::Find(std::string_view key) const {
  const auto it = positions_.find(std::string(key));
  return it == positions_.end() ? 0 : it->second;
}

}  // namespace quorvel
