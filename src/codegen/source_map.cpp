#include "codegen/source_map.h"

#include <algorithm>
#include <numeric>

namespace quorvel {

void SourceMap::Add(std::string_view node_key, LineRange lines) {
  if (lines.first < 1 || lines.last < lines.first) return;
  entries_.push_back({keys_.size(), node_key.size(), lines});
  keys_ += node_key;
  owners_built_ = false;
}

std::vector<LineRange> SourceMap::LinesOf(std::string_view node_key) const {
  std::vector<LineRange> lines;
  for (const Entry& entry : entries_) {
    if (KeyOf(entry) == node_key) lines.push_back(entry.lines);
  }
  return lines;
}

std::optional<std::string_view> SourceMap::NodeAt(int line) const {
  if (!owners_built_) BuildOwners();
  if (line < 1 || static_cast<std::size_t>(line) > owners_.size()) return std::nullopt;
  const std::size_t owner = owners_[static_cast<std::size_t>(line) - 1];
  if (owner == 0) return std::nullopt;
  return KeyOf(entries_[owner - 1]);
}

void SourceMap::Clear() {
  entries_.clear();
  keys_.clear();
  dropped_keys_ = 0;
  owners_.clear();
  owners_built_ = false;
}

void SourceMap::Append(const SourceMap& run, int line_offset) {
  Splice(entries_.size(), 0, run, line_offset, 0);
}

void SourceMap::Splice(std::size_t first, std::size_t count, const SourceMap& run, int line_offset,
                       int shift) {
  first = std::min(first, entries_.size());
  count = std::min(count, entries_.size() - first);
  for (std::size_t i = first; i < first + count; ++i) dropped_keys_ += entries_[i].key_size;
  std::vector<Entry> added;
  added.reserve(run.entries_.size());
  for (const Entry& entry : run.entries_) {
    added.push_back({keys_.size(),
                     entry.key_size,
                     {entry.lines.first + line_offset, entry.lines.last + line_offset}});
    keys_ += run.KeyOf(entry);
  }
  const auto at = entries_.begin() + static_cast<std::ptrdiff_t>(first);
  if (count == added.size()) {
    std::copy(added.begin(), added.end(), at);
  } else {
    entries_.erase(at, at + static_cast<std::ptrdiff_t>(count));
    entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(first), added.begin(),
                    added.end());
  }
  if (shift != 0) {
    for (auto it = entries_.begin() + static_cast<std::ptrdiff_t>(first + added.size());
         it != entries_.end(); ++it) {
      it->lines.first += shift;
      it->lines.last += shift;
    }
  }
  if (dropped_keys_ > keys_.size() / 2) CompactKeys();
  owners_built_ = false;
}

void SourceMap::CompactKeys() {
  std::string keys;
  keys.reserve(keys_.size() - dropped_keys_);
  for (Entry& entry : entries_) {
    const std::size_t offset = keys.size();
    keys += KeyOf(entry);
    entry.key_offset = offset;
  }
  keys_ = std::move(keys);
  dropped_keys_ = 0;
}

bool SourceMap::operator==(const SourceMap& other) const {
  return std::equal(entries_.begin(), entries_.end(), other.entries_.begin(), other.entries_.end(),
                    [&](const Entry& a, const Entry& b) {
                      return a.lines == b.lines && KeyOf(a) == other.KeyOf(b);
                    });
}

// Longer ranges are painted first, so that the shorter ranges inside them win; of equal length
// the later one is painted over the earlier.
void SourceMap::BuildOwners() const {
  std::vector<std::size_t> order(entries_.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  const auto length = [this](std::size_t i) {
    return static_cast<long long>(entries_[i].lines.last) - entries_[i].lines.first;
  };
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return length(a) > length(b); });
  int last_line = 0;
  for (const Entry& entry : entries_) last_line = std::max(last_line, entry.lines.last);
  owners_.assign(static_cast<std::size_t>(last_line), 0);
  for (const std::size_t i : order) {
    const LineRange lines = entries_[i].lines;
    std::fill(owners_.begin() + (lines.first - 1), owners_.begin() + lines.last, i + 1);
  }
  owners_built_ = true;
}

}  // namespace quorvel
