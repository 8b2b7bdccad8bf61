#pragma once

// A plugin of a given number of nodes, built by the program's own operations: ten events, and
// the rest commands ("Give Item") spread evenly under them.

#include <array>
#include <filesystem>
#include <string>

#include "app/start_up.h"
#include "editing/add_command.h"
#include "editing/add_event.h"

namespace quorvel::bench {

class NoPictures : public PictureLoader {
 public:
  bool Load(const std::filesystem::path&) override { return false; }
};

class FixedAnswer : public Prompt {
 public:
  std::string Ask(std::string_view, std::string_view) override { return "id"; }
};

// Palette positions of events that ask nothing.
inline constexpr std::array<int, 10> kQuietEvents = {1, 2, 3, 4, 5, 6, 7, 8, 9, 14};

inline StartedProgram StartWithoutPlugins() {
  NoPictures pictures;
  return StartUp(
      {.program_folder = std::filesystem::temp_directory_path() / "quorvel-bench-no-plugins"},
      pictures);
}

struct BuiltPlugin {
  explicit BuiltPlugin(int nodes) : started(StartWithoutPlugins()) {
    give_item = catalogue.commands().Find("player-giveitem").value_or(0);
    for (const int event : kQuietEvents) {
      static_cast<void>(AddEvent(document, catalogue, event, prompt));
    }
    // Event by event, as a user builds a plugin.
    const int events = static_cast<int>(kQuietEvents.size());
    const int commands = nodes - events;
    for (int e = 0; e < events; ++e) {
      for (int c = commands * e / events; c < commands * (e + 1) / events; ++c) {
        static_cast<void>(AddCommandUnder(Event(e)));
      }
    }
  }

  AddResult AddCommandUnder(const TreeNode* event) {
    return AddCommand(document, catalogue, give_item, event, prompt);
  }

  TreeNode* Event(int i) const { return document.tree.roots()[static_cast<std::size_t>(i)]; }
  // The event in the middle of the plugin, and the command in the middle of that event.
  TreeNode* MiddleEvent() const { return Event(static_cast<int>(kQuietEvents.size()) / 2); }
  TreeNode* MiddleCommand() const {
    const auto& commands = MiddleEvent()->children;
    return commands[commands.size() / 2];
  }

  StartedProgram started;
  const Catalogue& catalogue = started.catalogue;
  Document& document = started.document;
  FixedAnswer prompt;
  int give_item = 0;
};

}  // namespace quorvel::bench
