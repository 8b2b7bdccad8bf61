/*
 * Grows the command tree as a flat node list linked by positions rather than pointers, with a key
 * index for lookup, so links survive the list's reallocation.
 */
#include "catalog/command_palette.h"

#include <utility>

namespace quorvel {

std::optional<int> CommandPalette::Add(std::optional<std::string_view> parent_key, std::string key,
                                       std::string caption, std::optional<int> picture) {
  std::optional<int> parent;
  int depth = 1;
  if (parent_key) {
    parent = Find(*parent_key);
    if (!parent) return std::nullopt;
    depth = at(*parent).depth + 1;
    if (depth > kMaxPaletteDepth) return std::nullopt;
  }
  const int position = static_cast<int>(nodes_.size()) + 1;
  // Copies the key, as the node takes the original next; a duplicate stops here, before the node
  // list or any child list changes.
  if (!positions_.emplace(key, position).second) return std::nullopt;
  nodes_.push_back({std::move(key), std::move(caption), picture, {}, parent, {}, depth});
  if (parent) {
    nodes_[static_cast<std::size_t>(*parent - 1)].children.push_back(position);
  } else {
    roots_.push_back(position);
  }
  return position;
}

void CommandPalette::SetRecord(int position, std::string record) {
  // Position 0 wraps to a huge index, so at() throws std::out_of_range.
  nodes_.at(position - 1).record = std::move(record);
}

std::optional<int> CommandPalette::Find(std::string_view key) const {
  const auto it = positions_.find(std::string(key));
  if (it == positions_.end()) return std::nullopt;
  return it->second;
}

}  // namespace quorvel
