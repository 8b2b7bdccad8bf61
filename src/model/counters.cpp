/*
 * Keeps the plugin's counters in one vector, whose order matters, and finds where a text names
 * them. Lookups, removals and replacements go through Find, a linear search by exact name. The
 * edit methods do not check names, so NameFault must be asked before Insert or Replace for names
 * to stay unique.
 */
#include "model/counters.h"

#include <algorithm>

namespace quorvel {
namespace {

bool IsNameCharacter(char c, bool first) {
  if (c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
  return !first && c >= '0' && c <= '9';
}

}  // namespace

std::vector<TextSpan> CounterNamesIn(std::string_view text) {
  std::vector<TextSpan> names;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '{') continue;
    if (at + 1 < text.size() && text[at + 1] == '{') {
      ++at;  // "{{": a plain brace
      continue;
    }
    if (text.substr(at, kCounterValueStart.size()) != kCounterValueStart) continue;
    const std::size_t name = at + kCounterValueStart.size();
    const std::size_t close = text.find('}', name);
    // No "}" follows anywhere, so no later name could be closed either.
    if (close == std::string_view::npos) break;
    // "{counter NAME of PLAYER}": the name ends at the first blank.
    const std::size_t end = std::min(close, text.find(' ', name));
    // In "{counter kills of killer}" the name starts at 9, the first blank is at 14 and "}" at 24,
    // which gives the span {9, 5}.
    names.push_back({name, end - name});
    at = close;
  }
  return names;
}

const Counter* Counters::Find(std::string_view name) const {
  const auto at = std::find_if(counters_.begin(), counters_.end(),
                               [&](const Counter& counter) { return counter.name == name; });
  return at == counters_.end() ? nullptr : &*at;
}

std::optional<std::size_t> Counters::PositionOf(std::string_view name) const {
  const Counter* counter = Find(name);
  if (counter == nullptr) return std::nullopt;
  // Find points into the vector's own storage, so the distance from its start is the position.
  return static_cast<std::size_t>(counter - counters_.data());
}

std::optional<CounterNameFault> Counters::NameFault(std::string_view name,
                                                    std::string_view renaming) const {
  if (name.empty()) return CounterNameFault::kEmpty;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (!IsNameCharacter(name[i], i == 0)) return CounterNameFault::kNotAName;
  }
  if (name.size() > kLongestCounterName) return CounterNameFault::kTooLong;
  // A rename may keep its own name; the default empty `renaming` matches nothing, since an empty
  // name was refused above.
  if (name != renaming && Find(name) != nullptr) return CounterNameFault::kTaken;
  return std::nullopt;
}

void Counters::Insert(Counter counter, std::size_t position) {
  // An iterator past the end would be invalid: with 3 counters, position 7 becomes 3.
  position = std::min(position, counters_.size());
  counters_.insert(counters_.begin() + static_cast<std::ptrdiff_t>(position), std::move(counter));
}

std::optional<std::size_t> Counters::Remove(std::string_view name) {
  const std::optional<std::size_t> position = PositionOf(name);
  if (position) counters_.erase(counters_.begin() + static_cast<std::ptrdiff_t>(*position));
  return position;
}

bool Counters::Replace(std::string_view name, Counter counter) {
  const std::optional<std::size_t> position = PositionOf(name);
  if (!position) return false;
  counters_[*position] = std::move(counter);
  return true;
}

}  // namespace quorvel
