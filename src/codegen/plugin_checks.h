#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "codegen/source_problem.h"
#include "model/document.h"
#include "model/include_list.h"
#include "model/plugin_info.h"
#include "model/plugin_tree.h"

namespace quorvel {

// The longest name the AMX Mod X compiler keeps whole; it cuts longer ones. Compilers before
// 1.8.3 kept kOldSymbolLength characters.
inline constexpr std::size_t kSymbolLength = 63;
inline constexpr std::size_t kOldSymbolLength = 31;

// What makes the written source wrong although every record keeps its rules. The plugin's own
// texts come first, then each event in root order followed by what it holds, blocks and
// commands at any depth in the order Save writes them, then the includes:
// - a plugin name, version or author that would end its text early (a double quote, a line
//   break, a "^" that is no escape), a description holding a line break;
// - an event whose function name, made from the user's answers, is no Pawn name; a function
//   name that an earlier event (or a delay's function) writes too; one longer than
//   kSymbolLength (or kOldSymbolLength, a warning);
// - an answer standing inside a Pawn text that would end the text early, as above;
// - a command whose answers emptied its statement, so that its first question is written as
//   Pawn code;
// - a name that events and blocks provide (the player "id", the touched entity "id1", a
//   killing's "killer" and "victim", the event's player "player" inside "For every player")
//   used where nothing around the node provides it: an event that does not hand it (Timed
//   Event, Precache, the rounds), no loop around it;
// - a precache command outside the Precache event (a warning: it fails when it runs);
// - a command or a block's code written with an empty argument, where a question was left
//   unanswered;
// - a block that holds nothing (a warning); an "Otherwise" that follows no "Only if" (Save
//   leaves it out); a condition or a delay whose code its answers left empty;
// - an empty include module, written as "#include <>": one problem per command naming it, or
//   one for no node when no command in the tree names it any more.
// Only what Save writes is checked. Empty when nothing is found. The checks change nothing.
[[nodiscard]] std::vector<SourceProblem> CheckPlugin(const PluginInfo& info,
                                                     const IncludeList& includes,
                                                     const PluginTree& tree);

// The same over the whole document.
// The same, with the plugin's counters, which its code and texts may name.
[[nodiscard]] std::vector<SourceProblem> CheckPlugin(const PluginInfo& info,
                                                     const IncludeList& includes,
                                                     const PluginTree& tree,
                                                     const Counters* counters);
[[nodiscard]] std::vector<SourceProblem> CheckPlugin(const Document& document);

// CheckPlugin's problems kept from one change of the plugin to the next, so that a change is
// checked in time that grows with what it changed, not with the plugin: Update finds what
// changed by the tree's stamps, and checks again only the nodes whose problems it may have
// changed (the nodes changed, moved or put in, what stands under them, their neighbours), the
// functions' names across the plugin, the includes and the plugin's texts. When the names the
// events offer or the counters change, every node is checked again.
class KeptChecks {
 public:
  // A run of problems, in order, that one node (or the plugin's texts, or the includes) has.
  // `id` is new whenever the run is: two pieces with one id hold the same problems.
  struct ProblemPiece {
    std::uint64_t id = 0;
    std::shared_ptr<const std::vector<SourceProblem>> problems;  // never empty
  };
  // The pieces of one event with what it holds, or of the plugin's texts, or of the includes;
  // `id` is new whenever one of them is.
  struct ProblemGroup {
    std::uint64_t id = 0;
    std::shared_ptr<const std::vector<ProblemPiece>> pieces;
  };

  KeptChecks();
  ~KeptChecks();
  KeptChecks(KeptChecks&&) noexcept;
  KeptChecks& operator=(KeptChecks&&) noexcept;

  // Brings the problems to what CheckPlugin says of the plugin now. Any plugin may be given;
  // one that shares no node with the last is checked whole.
  void Update(const PluginInfo& info, const IncludeList& includes, const PluginTree& tree,
              const Counters* counters);
  void Update(const Document& document);

  // The plugin's texts, then each root event in order, then the includes: CheckPlugin's
  // problems, in its order, piece by piece. Empty before the first Update.
  const std::vector<ProblemGroup>& groups() const { return groups_; }
  // Every problem, as CheckPlugin returns them.
  std::vector<SourceProblem> Problems() const;
  std::size_t size() const;

 private:
  struct Entry;
  struct EventChecks;
  class EventWalk;
  static ProblemPiece PieceOf(const Entry& entry);
  static ProblemGroup Same(ProblemGroup kept, std::vector<SourceProblem> problems);

  ProblemGroup texts_;
  ProblemGroup includes_;
  std::unordered_map<const TreeNode*, std::unique_ptr<EventChecks>> events_;
  std::vector<ProblemGroup> groups_;
  // What reaches every node, as at the last Update.
  std::vector<std::string> known_names_;
  std::vector<std::string> known_players_;
  bool has_counters_ = false;
  Counters counters_;
};

}  // namespace quorvel
