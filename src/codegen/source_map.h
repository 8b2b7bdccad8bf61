#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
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
//
// The ranges stand in runs of a few dozen, each with a line offset of its own, so that a splice
// rewrites the runs it touches and moves the lines after it by moving each later run's offset:
// a kept source that follows an edit of one node among 100,000 does not touch every range.
class SourceMap {
 public:
  // Notes that `node_key` wrote `lines`; a range with last < first or first < 1 is ignored.
  void Add(std::string_view node_key, LineRange lines);

  // The ranges the node wrote, in the order they were added; empty for a node that wrote none.
  // The first call builds an index of the keys, which later adds and splices keep: each call
  // after it reads only the runs that hold the node's ranges. The map is then no longer safe to
  // read from several threads without a lock.
  std::vector<LineRange> LinesOf(std::string_view node_key) const;

  // The key of the node whose line `line` is; none for a line no node wrote (the include
  // lines, the description, the head of plugin_init, blank lines between functions). Built for
  // every line on the first call after a change.
  [[nodiscard]] std::optional<std::string_view> NodeAt(int line) const;

  bool empty() const { return size_ == 0; }
  // How many ranges were added.
  std::size_t size() const { return size_; }
  void Clear();

  // Adds every range of `run`, `line_offset` lines further down, after those already here.
  void Append(const SourceMap& run, int line_offset);
  // Replaces `count` ranges from the `first` on by every range of `run`, `line_offset` lines
  // further down, and moves each range after them `shift` lines: how a kept source follows a
  // part of it written again (codegen/kept_source.h). Ranges past the end are not replaced.
  void Splice(std::size_t first, std::size_t count, const SourceMap& run, int line_offset,
              int shift);

  // Calls `each(key, lines)` for every range in order.
  template <typename Each>
  void ForEach(Each each) const {
    for (const Chunk& chunk : chunks_) {
      for (const Entry& entry : chunk.entries) {
        each(KeyOf(entry),
             LineRange{entry.lines.first + chunk.base, entry.lines.last + chunk.base});
      }
    }
  }

  // The same ranges of the same keys, in the same order.
  bool operator==(const SourceMap& other) const;

 private:
  struct Entry {
    std::uint32_t key_offset;  // the key's place in keys_
    std::uint32_t key_size;
    LineRange lines;  // counted from its chunk's base
  };
  struct Chunk {
    int base = 0;  // added to every range of the chunk
    std::uint32_t id = 0;
    std::vector<Entry> entries;
  };
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const {
      return std::hash<std::string_view>{}(key);
    }
  };
  // Per key, the ids of the chunks that hold a range of it, each once, and perhaps ids of chunks
  // that held one and no longer do (LinesOf drops those it finds).
  using Index =
      std::unordered_map<std::string, std::vector<std::uint32_t>, KeyHash, std::equal_to<>>;

  std::string_view KeyOf(const Entry& entry) const {
    return std::string_view(keys_).substr(entry.key_offset, entry.key_size);
  }
  Entry Stored(std::string_view key, LineRange lines);
  std::uint32_t NewChunkId();
  void Renumber(std::size_t from_chunk);
  // Notes that chunk `id` holds a range of `key`.
  void Ensure(std::string_view key, std::uint32_t id) const;
  void BuildIndex() const;
  void BuildOwners() const;
  void CompactKeys();

  std::vector<Chunk> chunks_;
  std::size_t size_ = 0;
  std::string keys_;  // every entry's key, one after another
  // Bytes of keys_ that no entry names any more: a splice leaves the keys it replaced behind
  // until they outweigh the rest.
  std::size_t dropped_keys_ = 0;
  // Where the chunk of each id stands in chunks_ (UINT32_MAX for none); ids of chunks gone are
  // given again.
  std::vector<std::uint32_t> chunk_at_;
  std::vector<std::uint32_t> free_ids_;
  mutable Index index_;
  mutable bool indexed_ = false;
  mutable std::size_t stale_ = 0;  // ranges taken out since the index was built
  // Per line, from line 1, the index of the entry that owns it plus one; 0 for none. Built on
  // the first lookup after a change, so lookups from several threads need a lock around them.
  mutable std::vector<std::uint32_t> owners_;
  mutable std::vector<Entry> owner_entries_;  // the entries in order, with lines as they stand
  mutable bool owners_built_ = false;
};

}  // namespace quorvel
