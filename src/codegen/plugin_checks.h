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
// checked in time that grows with what it changed, not with the plugin. What the checks found
// is kept node by node; Update finds what changed by the tree's stamps, skips every subtree whose
// stamps and place stand as they were, and checks again only the nodes whose problems may have
// changed: the nodes changed, put in or moved to another holder, what stands under them, a block
// whose neighbour before it or whose emptiness changed. It also sees again the siblings of each
// node on the way from a change up to its event (not what they hold), the functions' names when a
// node that writes one changed or moved, the includes when they or a node naming an empty module
// changed, and the plugin's texts. When the names the events offer or the counters change, every
// node is checked again. Among siblings, the unchanged runs at both ends of a change are passed
// over a block at a time (NodeBlock's stamp), so that an edit among many siblings reads one stamp
// per block and the nodes of the blocks it changed.
class KeptChecks {
 public:
  // A run of problems, in order, that one node (or the plugin's texts, or the includes) has;
  // never empty. It stays as it is for as long as the node's problems do.
  using ProblemPiece = std::shared_ptr<const std::vector<SourceProblem>>;

  // One change the last Update made to the list of problems (Problems()): from `row`, counted in
  // the list as the changes before this one left it, `removed` problems went and the pieces
  // `inserted` came in their place. The changes stand in the order of their rows.
  struct Change {
    std::size_t row = 0;
    std::size_t removed = 0;
    std::vector<ProblemPiece> inserted;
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

  // Every problem, as CheckPlugin returns them.
  std::vector<SourceProblem> Problems() const;
  // The same, piece by piece.
  std::vector<ProblemPiece> Pieces() const;
  std::size_t size() const { return size_; }

  // A number no other Update of any KeptChecks gave; 0 before the first Update.
  std::uint64_t generation() const { return generation_; }
  // The generation the last Update's changes() start from: what the problems were before it.
  std::uint64_t previous_generation() const { return previous_generation_; }
  const std::vector<Change>& changes() const { return changes_; }

 private:
  struct Entry;
  // An entry as its holder keeps it, beside what a pass over its unchanged siblings reads of it,
  // so that the pass reads the slots in a row and the siblings' stamps, nothing more.
  struct Slot {
    const TreeNode* node = nullptr;
    std::uint64_t subtree_stamp = 0;
    std::unique_ptr<Entry> entry;
    std::size_t count = 0;
    std::size_t writers = 0;
    std::size_t modules = 0;
    bool plain = false;  // its checks depend on nothing beside it: it is no block
  };
  // What an Update saw of one block of a list of siblings (NodeBlock) and the slots it spans,
  // so that a later one passes over the block whole while it has not changed.
  struct Run {
    const TreeNode* first = nullptr;
    std::uint64_t first_stamp = 0;  // the subtree_stamp of `first`
    const TreeNode* last = nullptr;
    std::uint64_t last_stamp = 0;
    std::size_t start = 0;  // its first slot, which is its first row
    std::size_t size = 0;
    std::size_t count = 0;
    std::size_t writers = 0;
    std::size_t modules = 0;
    bool plain = false;  // every slot of it is
  };
  // The runs of a list's blocks, made when its slots were, at `seen` (PluginTree::LatestStamp).
  struct Runs {
    std::vector<Run> runs;
    std::uint64_t seen = 0;
  };
  struct Totals;
  class Walk;
  using Entries = std::vector<Slot>;
  // The nodes at or under `entry` that name an empty include module, in tree order.
  static void CollectModules(const Entry& entry, std::vector<const TreeNode*>& found);
  static void AddPieces(const Entry& entry, std::vector<ProblemPiece>& pieces);

  ProblemPiece texts_;
  ProblemPiece includes_;
  Entries events_;
  Runs event_runs_;
  std::size_t size_ = 0;
  std::uint64_t generation_ = 0;
  std::uint64_t previous_generation_ = 0;
  std::vector<Change> changes_;
  // What reaches every node, as at the last Update.
  std::vector<std::string> known_names_;
  std::vector<std::string> known_players_;
  bool has_counters_ = false;
  Counters counters_;
  std::vector<std::string> include_names_;
  // The names each event offers, read again when its stamp changes.
  struct Offered;
  std::unordered_map<const TreeNode*, std::unique_ptr<Offered>> offered_;
};

}  // namespace quorvel
