#include "model/picture_list.h"

#include <utility>

namespace quorvel {

int PictureList::Append(PictureEntry entry) {
  const int position = static_cast<int>(entries_.size()) + 1;
  if (entry.key && !positions_.emplace(*entry.key, position).second) return 0;
  entries_.push_back(std::move(entry));
  return position;
}

std::vector<int> PictureList::Find(std::string_view key) const {
  const auto it = positions_.find(std::string(key));
  if (it == positions_.end()) return {};
  return {it->second};
}

}  // namespace quorvel
