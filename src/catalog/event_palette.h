#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quorvel {

// One entry of the event palette; its position is its index + 1.
struct EventEntry {
  std::string_view key;
  std::string_view caption;
  std::optional<int> picture;       // 1-based picture position, or none
  std::string_view record;          // the entry record, placeholders unfilled
  std::string_view include_module;  // module the event needs, or empty
  std::string_view help = {};       // when the event runs and what it hands its commands
};

// An event a plug-in folder adds (its events.txt): the same as a built-in entry, with texts of
// its own. Its record is of subkind "4".
struct PluginEvent {
  std::string key;
  std::string caption;
  std::optional<int> picture;
  std::string record;
  std::string include_module;

  // A view of it, valid while it stays where it is.
  EventEntry Entry() const { return {key, caption, picture, record, include_module}; }
};

// The 23 built-in events, in palette order: the 17 first ones, then the triggers most plugins
// hang on (a chat command, a repeating timer, a killing, a round's start and end, the map's
// end). Constant data.
std::span<const EventEntry> BuiltInEvents();

}  // namespace quorvel
