/*
 * Hands out falling numbers per palette key, from which callers can make unique keys.
 */
#include "model/use_counters.h"

#include <algorithm>
#include <cassert>

namespace quorvel {

// A new key starts at 0, so successive calls give 0, -1, -2.
std::optional<UseCounter> UseCounters::Take(std::string_view palette_key) {
  const auto [it, added] = counters_.try_emplace(std::string(palette_key), 0);
  if (it->second <= kLeastUseCounter) return std::nullopt;
  return it->second--;
}

// Looks up without inserting, so reading a counter leaves untouched() as it was.
UseCounter UseCounters::Current(std::string_view palette_key) const {
  const auto it = counters_.find(palette_key);
  return it == counters_.end() ? 0 : it->second;
}

void UseCounters::Set(std::string_view palette_key, UseCounter value) {
  assert(value >= kLeastUseCounter && value <= kMostUseCounter);
  counters_.insert_or_assign(std::string(palette_key), value);
}

// An uncounted key starts from 0: lowering it to 5 stores 0, to -3 stores -3.
void UseCounters::LowerTo(std::string_view palette_key, UseCounter most) {
  assert(most >= kLeastUseCounter && most <= kMostUseCounter);
  const auto [it, added] = counters_.try_emplace(std::string(palette_key), 0);
  it->second = std::min(it->second, most);
}

}  // namespace quorvel
