/*
 * Keeps pictures in a vector, where a position is the index plus one, and maps keys to positions
 * beside it.
 */
#include "model/picture_list.h"

#include <utility>

namespace quorvel {

PictureList PictureList::WithBuiltIns() {
  PictureList list;
  list.entries_.resize(kBuiltInPictures);
  return list;
}

// The key goes into the map first, so a duplicate is turned down before the vector grows.
std::optional<int> PictureList::Append(PictureEntry entry) {
  const int position = static_cast<int>(entries_.size()) + 1;
  if (entry.key && !positions_.emplace(*entry.key, position).second) return std::nullopt;
  entries_.push_back(std::move(entry));
  return position;
}

std::optional<int> PictureList::Find(std::string_view key) const {
  const auto it = positions_.find(std::string(key));
  if (it == positions_.end()) return std::nullopt;
  return it->second;
}

}  // namespace quorvel
