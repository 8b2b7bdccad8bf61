#pragma once

// A plugin of a given number of nodes, built by the program's own operations: ten events, and
// the rest commands ("Give Item") spread evenly under them; or, with blocks, five events each
// holding a chain of blocks nested that deep ("Only if", "For every player", "After N seconds"
// in turn) with the commands in the innermost, so that at 100 nodes too each block of commands
// holds a few.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
  explicit FixedAnswer(std::string answer = "id") : answer_(std::move(answer)) {}
  std::string Ask(std::string_view, std::string_view) override { return answer_; }

 private:
  std::string answer_;
};

// Palette positions of events that ask nothing.
inline constexpr std::array<int, 10> kQuietEvents = {1, 2, 3, 4, 5, 6, 7, 8, 9, 14};

inline StartedProgram StartWithoutPlugins() {
  NoPictures pictures;
  return StartUp(
      {.program_folder = std::filesystem::temp_directory_path() / "quorvel-bench-no-plugins"},
      pictures);
}

// The blocks of a chain, in turn from the event down.
inline constexpr std::array<std::string_view, 3> kChainBlocks = {
    "condition-alive", "block-foreveryplayer", "block-afterseconds"};

struct BuiltPlugin {
  // Every question is answered `answer`.
  explicit BuiltPlugin(int nodes, int block_depth = 0, std::string answer = "id")
      : started(StartWithoutPlugins()), prompt(std::move(answer)) {
    give_item = catalogue.commands().Find("player-giveitem").value_or(0);
    const int events = static_cast<int>(kQuietEvents.size()) / (block_depth > 0 ? 2 : 1);
    for (int e = 0; e < events; ++e) {
      static_cast<void>(
          AddEvent(document, catalogue, kQuietEvents[static_cast<std::size_t>(e)], prompt));
    }
    for (int e = 0; e < events; ++e) {
      const TreeNode* holder = Event(e);
      for (int depth = 0; depth < block_depth; ++depth) {
        const std::string_view block = kChainBlocks[static_cast<std::size_t>(depth) % 3];
        holder =
            AddCommand(document, catalogue, catalogue.commands().Find(block), holder, prompt).added;
      }
      holders.push_back(holder);
    }
    // Event by event, as a user builds a plugin.
    const int commands = nodes - events * (1 + block_depth);
    for (int e = 0; e < events; ++e) {
      for (int c = commands * e / events; c < commands * (e + 1) / events; ++c) {
        static_cast<void>(AddCommandUnder(holders[static_cast<std::size_t>(e)]));
      }
    }
  }

  AddResult AddCommandUnder(const TreeNode* event) {
    return AddCommand(document, catalogue, give_item, event, prompt);
  }

  TreeNode* Event(int i) const { return document.tree.roots()[static_cast<std::size_t>(i)]; }
  // The event in the middle of the plugin, what holds its commands (itself, or its innermost
  // block), and the command in the middle of those.
  TreeNode* MiddleEvent() const { return Event(static_cast<int>(holders.size()) / 2); }
  TreeNode* MiddleHolder() const { return const_cast<TreeNode*>(holders[holders.size() / 2]); }
  TreeNode* MiddleCommand() const {
    const auto& commands = MiddleHolder()->children;
    return commands[commands.size() / 2];
  }

  StartedProgram started;
  const Catalogue& catalogue = started.catalogue;
  Document& document = started.document;
  FixedAnswer prompt;
  int give_item = 0;
  std::vector<const TreeNode*> holders;  // each event's, in order
};

}  // namespace quorvel::bench
