#include "codegen/source_map.h"

#include <algorithm>
#include <numeric>
#include <unordered_set>

namespace quorvel {
namespace {

// A chunk holds at most kChunkMost ranges; a splice that leaves fewer than kChunkLeast in one
// takes the next chunk in, so that chunks do not wear down to a range each.
constexpr std::size_t kChunkMost = 64;
constexpr std::size_t kChunkLeast = 16;
constexpr std::uint32_t kNoChunk = UINT32_MAX;

}  // namespace

SourceMap::Entry SourceMap::Stored(std::string_view key, LineRange lines) {
  const Entry entry{static_cast<std::uint32_t>(keys_.size()),
                    static_cast<std::uint32_t>(key.size()), lines};
  keys_ += key;
  return entry;
}

std::uint32_t SourceMap::NewChunkId() {
  if (!free_ids_.empty()) {
    const std::uint32_t id = free_ids_.back();
    free_ids_.pop_back();
    return id;
  }
  chunk_at_.push_back(0);
  return static_cast<std::uint32_t>(chunk_at_.size() - 1);
}

void SourceMap::Renumber(std::size_t from_chunk) {
  for (std::size_t i = from_chunk; i < chunks_.size(); ++i) {
    chunk_at_[chunks_[i].id] = static_cast<std::uint32_t>(i);
  }
}

void SourceMap::Ensure(std::string_view key, std::uint32_t id) const {
  auto found = index_.find(key);
  if (found == index_.end()) found = index_.emplace(std::string(key), 0).first;
  std::vector<std::uint32_t>& ids = found->second;
  if (std::find(ids.rbegin(), ids.rend(), id) == ids.rend()) ids.push_back(id);
}

void SourceMap::BuildIndex() const {
  index_.clear();
  stale_ = 0;
  indexed_ = true;
  for (const Chunk& chunk : chunks_) {
    for (const Entry& entry : chunk.entries) Ensure(KeyOf(entry), chunk.id);
  }
}

void SourceMap::Add(std::string_view node_key, LineRange lines) {
  if (lines.first < 1 || lines.last < lines.first) return;
  if (chunks_.empty() || chunks_.back().entries.size() >= kChunkMost) {
    Chunk chunk;
    chunk.id = NewChunkId();
    chunk_at_[chunk.id] = static_cast<std::uint32_t>(chunks_.size());
    chunks_.push_back(std::move(chunk));
  }
  Chunk& chunk = chunks_.back();
  chunk.entries.push_back(Stored(node_key, {lines.first - chunk.base, lines.last - chunk.base}));
  ++size_;
  if (indexed_) Ensure(node_key, chunk.id);
  owners_built_ = false;
}

std::vector<LineRange> SourceMap::LinesOf(std::string_view node_key) const {
  if (!indexed_) BuildIndex();
  std::vector<LineRange> lines;
  const auto found = index_.find(node_key);
  if (found == index_.end()) return lines;
  // The ids may name chunks that no longer hold the key, or that are gone: those are dropped.
  std::vector<std::uint32_t> places;
  places.reserve(found->second.size());
  for (const std::uint32_t id : found->second) {
    if (chunk_at_[id] != kNoChunk) places.push_back(chunk_at_[id]);
  }
  std::sort(places.begin(), places.end());
  places.erase(std::unique(places.begin(), places.end()), places.end());
  std::vector<std::uint32_t>& holding = found->second;
  holding.clear();
  for (const std::uint32_t place : places) {
    const Chunk& chunk = chunks_[place];
    const std::size_t before = lines.size();
    for (const Entry& entry : chunk.entries) {
      if (KeyOf(entry) == node_key) {
        lines.push_back({entry.lines.first + chunk.base, entry.lines.last + chunk.base});
      }
    }
    if (lines.size() > before) holding.push_back(chunk.id);
  }
  if (holding.empty()) index_.erase(found);
  return lines;
}

std::optional<std::string_view> SourceMap::NodeAt(int line) const {
  if (!owners_built_) BuildOwners();
  if (line < 1 || static_cast<std::size_t>(line) > owners_.size()) return std::nullopt;
  const std::uint32_t owner = owners_[static_cast<std::size_t>(line) - 1];
  if (owner == 0) return std::nullopt;
  return KeyOf(owner_entries_[owner - 1]);
}

void SourceMap::Clear() {
  chunks_.clear();
  size_ = 0;
  keys_.clear();
  dropped_keys_ = 0;
  chunk_at_.clear();
  free_ids_.clear();
  index_.clear();
  stale_ = 0;
  owners_.clear();
  owner_entries_.clear();
  owners_built_ = false;
}

// Each range goes into the last chunk while it has room, as Add puts it: a map made of many small
// runs one after another (an event's pieces) is not made again at each.
void SourceMap::Append(const SourceMap& run, int line_offset) {
  for (const Chunk& chunk : run.chunks_) {
    const int moved = chunk.base + line_offset;
    for (const Entry& entry : chunk.entries) {
      Add(run.KeyOf(entry), {entry.lines.first + moved, entry.lines.last + moved});
    }
  }
}

void SourceMap::Splice(std::size_t first, std::size_t count, const SourceMap& run, int line_offset,
                       int shift) {
  first = std::min(first, size_);
  count = std::min(count, size_ - first);
  // The chunks from `from` up to `to` hold the ranges replaced and are made again, with the
  // ranges they keep around the new ones; an append goes into the last chunk.
  std::size_t from = 0;
  std::size_t before = 0;  // ranges in the chunks before `from`
  while (from < chunks_.size() && before + chunks_[from].entries.size() <= first &&
         !(before + chunks_[from].entries.size() == first && from + 1 == chunks_.size())) {
    before += chunks_[from].entries.size();
    ++from;
  }
  if (from == chunks_.size() && run.size_ == 0) {
    owners_built_ = false;
    return;
  }
  std::size_t to = from;
  std::size_t through = before;  // ranges in the chunks before `to`
  while (to < chunks_.size() && (to == from || through < first + count)) {
    through += chunks_[to].entries.size();
    ++to;
  }
  while (to < chunks_.size() && through - before - count + run.size_ < kChunkLeast) {
    through += chunks_[to].entries.size();
    ++to;
  }

  std::vector<Entry> made;
  made.reserve(through - before - count + run.size_);
  std::vector<std::uint32_t> origin;  // per range made, the chunk it stood in, or kNoChunk
  std::size_t at = before;
  for (std::size_t c = from; c < to; ++c) {
    const Chunk& chunk = chunks_[c];
    for (const Entry& entry : chunk.entries) {
      if (at == first) {
        for (const Chunk& added : run.chunks_) {
          for (const Entry& e : added.entries) {
            const int moved = added.base + line_offset;
            made.push_back(Stored(run.KeyOf(e), {e.lines.first + moved, e.lines.last + moved}));
            origin.push_back(kNoChunk);
          }
        }
      }
      if (at >= first && at < first + count) {
        dropped_keys_ += entry.key_size;
      } else {
        const int moved = chunk.base + (at >= first + count ? shift : 0);
        made.push_back({entry.key_offset,
                        entry.key_size,
                        {entry.lines.first + moved, entry.lines.last + moved}});
        origin.push_back(chunk.id);
      }
      ++at;
    }
  }
  if (at == first) {
    for (const Chunk& added : run.chunks_) {
      for (const Entry& e : added.entries) {
        const int moved = added.base + line_offset;
        made.push_back(Stored(run.KeyOf(e), {e.lines.first + moved, e.lines.last + moved}));
        origin.push_back(kNoChunk);
      }
    }
  }

  // The chunks made again take the ids of those they replace, in turn, so that the index
  // needs telling only of the ranges that came or changed chunk.
  std::vector<Chunk> remade;
  const std::size_t replaced = to - from;
  for (std::size_t c = from + std::min(replaced, (made.size() + kChunkMost - 1) / kChunkMost);
       c < to; ++c) {
    free_ids_.push_back(chunks_[c].id);
    chunk_at_[chunks_[c].id] = kNoChunk;
  }
  for (std::size_t i = 0; i < made.size(); i += kChunkMost) {
    Chunk chunk;
    const std::size_t k = i / kChunkMost;
    chunk.id = k < replaced ? chunks_[from + k].id : NewChunkId();
    chunk.entries.assign(
        made.begin() + static_cast<std::ptrdiff_t>(i),
        made.begin() + static_cast<std::ptrdiff_t>(std::min(made.size(), i + kChunkMost)));
    remade.push_back(std::move(chunk));
  }
  const auto start = chunks_.begin() + static_cast<std::ptrdiff_t>(from);
  chunks_.erase(start, chunks_.begin() + static_cast<std::ptrdiff_t>(to));
  const std::size_t after = from + remade.size();
  chunks_.insert(chunks_.begin() + static_cast<std::ptrdiff_t>(from),
                 std::make_move_iterator(remade.begin()), std::make_move_iterator(remade.end()));
  if (shift != 0) {
    for (std::size_t c = after; c < chunks_.size(); ++c) chunks_[c].base += shift;
  }
  // The chunks after keep their places unless the count of chunks changed.
  if (remade.size() == to - from) {
    for (std::size_t c = from; c < after; ++c)
      chunk_at_[chunks_[c].id] = static_cast<std::uint32_t>(c);
  } else {
    Renumber(from);
  }
  if (indexed_) {
    for (std::size_t i = 0; i < made.size(); ++i) {
      const std::uint32_t id = chunks_[from + i / kChunkMost].id;
      if (origin[i] != id) Ensure(KeyOf(made[i]), id);
    }
    // Ranges gone leave their chunks' ids behind under their keys until a look drops them;
    // when they outnumber the ranges, the index is built again at the next look.
    stale_ += count;
    if (stale_ > size_ + 4096) {
      index_.clear();
      indexed_ = false;
    }
  }
  size_ = size_ - count + run.size_;
  if (dropped_keys_ > keys_.size() / 2) CompactKeys();
  owners_built_ = false;
}

void SourceMap::CompactKeys() {
  std::string keys;
  keys.reserve(keys_.size() - dropped_keys_);
  for (Chunk& chunk : chunks_) {
    for (Entry& entry : chunk.entries) {
      const auto offset = static_cast<std::uint32_t>(keys.size());
      keys += KeyOf(entry);
      entry.key_offset = offset;
    }
  }
  keys_ = std::move(keys);
  dropped_keys_ = 0;
}

bool SourceMap::operator==(const SourceMap& other) const {
  if (size_ != other.size_) return false;
  std::size_t c = 0;
  std::size_t e = 0;
  bool same = true;
  ForEach([&](std::string_view key, LineRange lines) {
    if (!same) return;
    while (other.chunks_[c].entries.size() == e) {
      ++c;
      e = 0;
    }
    const Chunk& chunk = other.chunks_[c];
    const Entry& entry = chunk.entries[e++];
    same = other.KeyOf(entry) == key && entry.lines.first + chunk.base == lines.first &&
           entry.lines.last + chunk.base == lines.last;
  });
  return same;
}

// Longer ranges are painted first, so that the shorter ranges inside them win; of equal length
// the later one is painted over the earlier.
void SourceMap::BuildOwners() const {
  owner_entries_.clear();
  owner_entries_.reserve(size_);
  for (const Chunk& chunk : chunks_) {
    for (const Entry& entry : chunk.entries) {
      owner_entries_.push_back({entry.key_offset,
                                entry.key_size,
                                {entry.lines.first + chunk.base, entry.lines.last + chunk.base}});
    }
  }
  std::vector<std::uint32_t> order(owner_entries_.size());
  std::iota(order.begin(), order.end(), std::uint32_t{0});
  const auto length = [this](std::uint32_t i) {
    return static_cast<long long>(owner_entries_[i].lines.last) - owner_entries_[i].lines.first;
  };
  std::stable_sort(order.begin(), order.end(),
                   [&](std::uint32_t a, std::uint32_t b) { return length(a) > length(b); });
  int last_line = 0;
  for (const Entry& entry : owner_entries_) last_line = std::max(last_line, entry.lines.last);
  owners_.assign(static_cast<std::size_t>(last_line), 0);
  for (const std::uint32_t i : order) {
    const LineRange lines = owner_entries_[i].lines;
    std::fill(owners_.begin() + (lines.first - 1), owners_.begin() + lines.last, i + 1);
  }
  owners_built_ = true;
}

}  // namespace quorvel
