#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "codegen/source_map.h"
#include "codegen/source_writer.h"
#include "model/document.h"

namespace quorvel {

// Lines of a text replaced by others: the lines from `first_line` (counted from 0), `old_lines`
// of them, give way to `text`, whole lines each ended as the source ends its lines.
struct SourceSplice {
  int first_line = 0;
  int old_lines = 0;
  std::string text;
  bool operator==(const SourceSplice&) const = default;
};

// The plugin's source and its map, kept between changes in parts: the head, one part per root
// event, the tail; and each event's part in the pieces WriteEventPieces names (its opening, one
// per node right under it with all that node holds, its closing). An update finds what changed
// by the tree's stamps: an event whose subtree stamp is the one it was written at is kept; in
// one whose stamp changed, the pieces at the start and at the end whose nodes kept their subtree
// stamps (and, for an "Otherwise", whether a condition stands before it) are kept and only those
// between are written again, with the opening when the names the handler's start lines declare
// came or went out of use. The event is written whole instead when its own record changed, or
// when a piece replaced or written is not alone (EventPiece: values, a delay, `player` or the
// map's name, whose lines elsewhere depend on it). The head is written again when the events,
// the plugin information, the includes or any event changed; every part when the counters did
// (code names them). Text and map are always what WriteSource writes for the document. The tree
// stamps every change of a node on the nodes above it, and stamps are never given twice, so
// nothing needs telling.
class KeptSource {
 public:
  // The next update writes every part.
  void EverythingChanged();

  // Brings the text and map up to `document`. The splices turn the text before into the text
  // now, in the order of their lines, none overlapping: applied from the last to the first,
  // each finds its lines where they stood. None when nothing changed.
  std::vector<SourceSplice> Update(const Document& document);

  // The whole text, as WriteSource writes it (joined when first asked after an update).
  const std::string& text() const;
  const SourceMap& map() const { return map_; }
  int lines() const { return lines_; }

 private:
  struct Piece : EventPiece {
    std::uint64_t stamp = 0;  // the node's subtree stamp when it was written
    bool otherwise = false;   // the node is an "Otherwise": it depends on the node before it
    bool after_condition = false;
  };
  struct Part {
    const TreeNode* event = nullptr;  // none for the head and the tail
    std::uint64_t stamp = 0;          // the event's subtree stamp when it was written
    std::uint64_t own_stamp = 0;      // the event's own stamp then
    std::string text;                 // the head's and the tail's
    SourceMap map;
    int lines = 0;
    std::size_t entries = 0;  // ranges in the map: an event's pieces' and its own
    // An event's: its pieces, with their lines and ranges side by side to be summed quickly.
    std::vector<std::unique_ptr<Piece>> pieces;
    std::vector<int> piece_lines;
    std::vector<std::size_t> piece_entries;
    std::vector<const TreeNode*> piece_nodes;
    std::vector<std::uint64_t> piece_stamps;
    int brace_line = 0;  // the closing's line of the handler's "}"
    std::vector<int> name_counts = std::vector<int>(64, 0);  // per bit of EventPiece::names
    std::uint64_t names = 0;                                 // the bits some piece uses
    int not_alone = 0;  // pieces under the event that are not alone
  };

  Part WriteHead(const Document& document) const;
  Part WriteEvent(const TreeNode& event, const Counters& counters) const;
  Part WriteTail(const Counters& counters) const;
  static std::string PartText(const Part& part);
  static SourceMap PartMap(const Part& part);
  // Brings the event's part, which stands from line `old_line` (from 0) before and `new_line`
  // now, with its ranges from `entry_at` on in map_, up to the event by its pieces. False, with
  // nothing changed, when the event must be written whole.
  bool UpdatePieces(Part& part, const Counters& counters, int old_line, int new_line,
                    std::size_t entry_at, std::vector<SourceSplice>& splices);
  // Update itself: everything but remembering what it saw.
  std::vector<SourceSplice> BringUp(const Document& document);
  std::vector<SourceSplice> UpdateParts(const Document& document, bool rewrite_all);

  // The newest stamp given when the last update began: a block of siblings whose stamp is not
  // newer holds what it held then.
  std::uint64_t seen_ = 0;
  std::vector<Part> parts_;  // the head, the events in the tree's order, the tail
  PluginInfo info_;
  IncludeList includes_;
  Counters counters_;
  bool everything_ = true;
  int lines_ = 0;
  SourceMap map_;
  mutable std::string text_;
  mutable bool joined_ = true;
};

}  // namespace quorvel
