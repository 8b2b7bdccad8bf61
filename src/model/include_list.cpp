#include "model/include_list.h"

#include <algorithm>

namespace quorvel {

bool IncludeList::AddIfMissing(std::string_view name) {
  if (std::find(names_.begin(), names_.end(), name) != names_.end()) return false;
  names_.emplace_back(name);
  return true;
}

}  // namespace quorvel
