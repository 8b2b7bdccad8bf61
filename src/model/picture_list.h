#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quorvel {

inline constexpr int kBuiltInPictures = 56;

// One picture of a picture list: a built-in picture (no key, no file) or a plug-in picture
// (its key and the file it was loaded from).
struct PictureEntry {
  std::optional<std::string> key;
  std::filesystem::path file;
};

// A picture list addressed by 1-based position; keys, where present, are unique.
class PictureList {
 public:
  // Appends and returns the new position; 0 when the key is already held.
  int Append(PictureEntry entry);
  // The picture at `position` (1 to size()).
  const PictureEntry& at(int position) const { return entries_.at(position - 1); }
  std::size_t size() const { return entries_.size(); }
  // Every position whose key equals `key` exactly (at most one, keys being unique).
  std::vector<int> Find(std::string_view key) const;

 private:
  std::vector<PictureEntry> entries_;
  std::unordered_map<std::string, int> positions_;
};

}  // namespace quorvel
