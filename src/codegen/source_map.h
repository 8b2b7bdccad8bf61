#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// Lines of the source file, counted from 1 as the compiler counts them; both ends included.
struct LineRange {
  int first = 0;
  int last = 0;
  bool operator==(const LineRange&) const = default;
};

// Which plugin-tree node wrote which lines of the source: an event writes its registration in
// plugin_init and its function further down, a command the lines of its statement. The source
// pane highlights a node's lines with it, and a line the user clicks or the compiler names leads
// back to its node. Ranges may nest (a command's lines inside its event's function): a line
// belongs to the shortest range that holds it, and of equal ones to the one added last.
class SourceMap {
 public:
  // Notes that `node_key` wrote `lines`; a range with last < first or first < 1 is ignored.
  void Add(std::string_view node_key, LineRange lines);

  // The ranges the node wrote, in the order they were added; empty for a node that wrote none.
  // A look through every range: it is asked once per selection, while Add runs once per node
  // on every refresh of the source, so Add stays free of per-node allocations.
  std::vector<LineRange> LinesOf(std::string_view node_key) const;

  // The key of the node whose line `line` is; none for a line no node wrote (the include
  // lines, the description, the head of plugin_init, blank lines between functions).
  [[nodiscard]] std::optional<std::string_view> NodeAt(int line) const;

  bool empty() const { return entries_.empty(); }
  // How many ranges were added.
  std::size_t size() const { return entries_.size(); }
  void Clear();

  // Adds every range of `run`, `line_offset` lines further down, after those already here.
  void Append(const SourceMap& run, int line_offset);
  // Replaces `count` ranges from the `first` on by every range of `run`, `line_offset` lines
  // further down, and moves each range after them `shift` lines: how a kept source follows a
  // part of it written again (codegen/kept_source.h). Ranges past the end are not replaced.
  void Splice(std::size_t first, std::size_t count, const SourceMap& run, int line_offset,
              int shift);

  // The same ranges of the same keys, in the same order.
  bool operator==(const SourceMap& other) const;

 private:
  struct Entry {
    std::size_t key_offset;  // the key's place in keys_
    std::size_t key_size;
    LineRange lines;
  };

  std::string_view KeyOf(const Entry& entry) const {
    return std::string_view(keys_).substr(entry.key_offset, entry.key_size);
  }
  void BuildOwners() const;

  void CompactKeys();

  std::vector<Entry> entries_;
  std::string keys_;  // every entry's key, one after another
  // Bytes of keys_ that no entry names any more: a splice leaves the keys it replaced behind
  // until they outweigh the rest.
  std::size_t dropped_keys_ = 0;
  // Per line, from line 1, the index of the entry that owns it plus one; 0 for none. Built on
  // the first lookup after a change, so lookups from several threads need a lock around them.
  mutable std::vector<std::size_t> owners_;
  mutable bool owners_built_ = false;
};

}  // namespace quorvel
