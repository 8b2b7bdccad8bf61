#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// A command palette node's use counter: 0 at start, lowered by one on every add of the node.
using UseCounter = std::int64_t;
// Counters stand from kLeastUseCounter up to kMostUseCounter: where a double still counts them
// exactly, so that every JSON reader of a project file agrees on them, and where lowering one
// can never overflow. A project file holds nothing outside that range.
inline constexpr UseCounter kLeastUseCounter = -(UseCounter{1} << 53);
inline constexpr UseCounter kMostUseCounter = UseCounter{1} << 53;

// One use counter per command palette node, keyed by the node's palette key. A key not counted
// yet reads 0, so no counter needs making before its first use. Counters only go down, so a
// plugin tree key made from one is never handed out twice, even after a delete. Kept in key
// order, the order a project file lists them in.
class UseCounters {
 public:
  using Map = std::map<std::string, UseCounter, std::less<>>;

  UseCounters() = default;
  // Counters as a project file lists them.
  UseCounters(std::initializer_list<Map::value_type> counters) : counters_(counters) {}

  // The counter of `palette_key` as it stands, then lowered by one; nullopt, with nothing
  // changed, when it stands at kLeastUseCounter: lowering it would leave the range.
  [[nodiscard]] std::optional<UseCounter> Take(std::string_view palette_key);
  // The counter of `palette_key` as it stands.
  [[nodiscard]] UseCounter Current(std::string_view palette_key) const;
  // Sets the counter of `palette_key`, as a project file stores it (inside the range).
  void Set(std::string_view palette_key, UseCounter value);
  // Lowers the counter of `palette_key` to `most` (inside the range) if it stands above it.
  void LowerTo(std::string_view palette_key, UseCounter most);
  // True while no counter was ever taken or set.
  [[nodiscard]] bool untouched() const { return counters_.empty(); }

  // The counters that were ever taken or set, in key order.
  [[nodiscard]] const Map& counted() const { return counters_; }
  Map::const_iterator begin() const { return counters_.begin(); }
  Map::const_iterator end() const { return counters_.end(); }

  friend bool operator==(const UseCounters&, const UseCounters&) = default;

 private:
  Map counters_;
};

}  // namespace quorvel
