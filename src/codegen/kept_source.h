#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "codegen/source_map.h"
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

// The plugin's source and its map, kept between changes in the parts WriteSourceHead names:
// the head, one part per root event, the tail. An update writes again only the parts of the
// events whose subtree stamp changed (or that are new to it), and the head when the events, the
// plugin information, the includes or the counters changed (every part when the counters did:
// code names them), and patches the text and the map where they stood. Text and map are always
// what WriteSource writes for the document. The tree stamps every change of a node on the nodes
// above it, and stamps are never given twice, so nothing needs telling.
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
  struct Part {
    const TreeNode* event = nullptr;  // none for the head and the tail
    std::uint64_t stamp = 0;          // the event's subtree stamp when it was written
    std::string text;
    SourceMap map;
    int lines = 0;
  };

  Part WriteHead(const Document& document) const;
  Part WriteEvent(const TreeNode& event, const Counters& counters) const;
  Part WriteTail(const Counters& counters) const;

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
