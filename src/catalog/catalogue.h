#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalog/command_palette.h"
#include "catalog/event_palette.h"
#include "catalog/plugin_folders.h"
#include "model/picture_list.h"

namespace quorvel {

// What reading the plug-in folders reported, for plug-in authors and for checking a program
// from outside.
struct PluginLoading {
  std::vector<std::filesystem::path> places;  // where plug-in folders were looked for, in order
  // The places that are there but could not be listed, with the system's words.
  std::vector<std::pair<std::filesystem::path, std::string>> unreadable_places;
  std::vector<std::filesystem::path> folders;  // the plug-in folders read, in order
  PluginLoadState state;                       // as the last folder left it
  std::vector<PluginProblem> problems;         // what ended a folder or a file early, in order
};

// What the plugin is built from: the event palette, the command palette and the pictures they
// name, made once at start-up and never changed after. Only read.
class Catalogue {
 public:
  // The event palette is `events`, then the events plug-in folders added.
  Catalogue(std::span<const EventEntry> events, CommandPalette commands, PictureList pictures,
            PluginLoading loading, std::vector<PluginEvent> plugin_events = {})
      : plugin_events_(std::make_unique<const std::vector<PluginEvent>>(std::move(plugin_events))),
        events_(events.begin(), events.end()),
        commands_(std::move(commands)),
        pictures_(std::move(pictures)),
        loading_(std::move(loading)) {
    // The views point into the plug-in events, which stay where they are as long as the
    // catalogue holds them, wherever the catalogue moves.
    for (const PluginEvent& event : *plugin_events_) events_.push_back(event.Entry());
  }

  // The event palette; an event's position is its index + 1.
  std::span<const EventEntry> events() const { return events_; }
  // The event at `position` (1-based), or nullptr for a position outside the palette.
  const EventEntry* EventAt(std::optional<int> position) const {
    if (!position || *position < 1 || static_cast<std::size_t>(*position) > events_.size()) {
      return nullptr;
    }
    return &events_[static_cast<std::size_t>(*position - 1)];
  }
  const CommandPalette& commands() const { return commands_; }
  // The command palette node at `position` (1-based), or nullptr outside the palette.
  const PaletteNode* CommandAt(std::optional<int> position) const {
    if (!position || *position < 1 || static_cast<std::size_t>(*position) > commands_.size()) {
      return nullptr;
    }
    return &commands_.at(*position);
  }
  // Whether the event palette or the command palette holds an entry keyed `key`.
  bool HasPaletteKey(std::string_view key) const {
    for (const EventEntry& event : events_) {
      if (event.key == key) return true;
    }
    return commands_.Find(key).has_value();
  }
  // Every picture the palettes and the plugin tree name, built-in ones first.
  const PictureList& pictures() const { return pictures_; }
  const PluginLoading& loading() const { return loading_; }

 private:
  std::unique_ptr<const std::vector<PluginEvent>> plugin_events_;
  std::vector<EventEntry> events_;
  CommandPalette commands_;
  PictureList pictures_;
  PluginLoading loading_;
};

}  // namespace quorvel
