#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/entry_record.h"

namespace quorvel {

// A named whole number the plugin keeps: one for the whole server, or one per player (reset
// when the player leaves). The source declares it once at its top as g_NAME, or g_NAME[33].
struct Counter {
  std::string name;  // a Pawn name, unique among the counters
  bool per_player = false;
  bool reset_each_round = false;  // set back to 0 when a round starts

  bool operator==(const Counter&) const = default;
};

// Why a counter's name is refused.
enum class CounterNameFault {
  kEmpty,
  kNotAName,  // holds a character other than letters, digits and "_", or begins with a digit
  kTooLong,   // g_ and the name are longer than the compiler keeps whole
  kTaken,     // another counter has that name
};

// The longest name a counter may have: "g_" and the name within the compiler's 31 characters.
inline constexpr std::size_t kLongestCounterName = 29;

// A text names a counter as "{counter NAME}", or "{counter NAME of PLAYER}" for another player's
// count than `id`'s: in a command's code ("{counter &1 of #2} += #3") and in a text answer
// ("{counter kills of killer} kills"). "{{" is a plain "{", which names nothing.
inline constexpr std::string_view kCounterValueStart = "{counter ";
// Where each NAME of "{counter NAME}" stands in `text`, in order.
std::vector<TextSpan> CounterNamesIn(std::string_view text);

// The document's counters, in the order they were made, which is the order the source declares
// them in.
class Counters {
 public:
  const std::vector<Counter>& all() const { return counters_; }
  bool empty() const { return counters_.empty(); }

  const Counter* Find(std::string_view name) const;
  // Why `name` cannot be a new counter's name (or `renaming`'s new one), or none when it can.
  std::optional<CounterNameFault> NameFault(std::string_view name,
                                            std::string_view renaming = {}) const;

  // Puts `counter` at `position` (the end when past it); the caller has checked its name.
  void Insert(Counter counter, std::size_t position);
  // Takes the counter named `name` out and says where it stood; none when there is none.
  std::optional<std::size_t> Remove(std::string_view name);
  // Replaces the counter named `name` by `counter`, where it stands.
  bool Replace(std::string_view name, Counter counter);
  std::optional<std::size_t> PositionOf(std::string_view name) const;

  bool operator==(const Counters&) const = default;

 private:
  std::vector<Counter> counters_;
};

}  // namespace quorvel
