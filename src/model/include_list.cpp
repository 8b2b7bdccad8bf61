/*
 * Keeps the names twice, in order and in a set for lookup, and changes both together.
 */
#include "model/include_list.h"

#include <iterator>

namespace quorvel {

bool IncludeList::AddIfMissing(std::string_view name) {
  if (!index_.emplace(name).second) return false;
  names_.emplace_back(name);
  return true;
}

std::vector<std::string> IncludeList::TruncateTo(std::size_t count) {
  if (count >= names_.size()) return {};
  const auto first = names_.begin() + static_cast<std::ptrdiff_t>(count);
  // The set lets go of the names first: once moved out, the strings would no longer hold them.
  for (auto it = first; it != names_.end(); ++it) index_.erase(*it);
  std::vector<std::string> taken(std::make_move_iterator(first),
                                 std::make_move_iterator(names_.end()));
  names_.erase(first, names_.end());
  return taken;
}

}  // namespace quorvel
