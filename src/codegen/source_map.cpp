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
  owners_.clear();
  owners_built_ = false;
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
