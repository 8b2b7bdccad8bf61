#pragma once

#include <span>
#include <string_view>

namespace quorvel {

// One entry of the built-in event palette; its position is its index + 1.
struct EventEntry {
  std::string_view key;
  std::string_view caption;
  int picture;                      // 1-based picture position
  std::string_view record;          // the entry record, placeholders unfilled
  std::string_view include_module;  // module the event needs, or empty
};

// The 17 built-in events, in palette order. Constant data.
std::span<const EventEntry> BuiltInEvents();

}  // namespace quorvel
