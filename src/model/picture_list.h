#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quorvel {

inline constexpr int kBuiltInPictures = 62;

// One picture of the picture list: a built-in picture (no key, no file) or a plug-in picture
// (its key and the file it was loaded from).
struct PictureEntry {
  std::optional<std::string> key;
  std::filesystem::path file;
};

// The pictures that palette entries and tree nodes name by 1-based position. Each is shown in
// two sizes, 32 x 32 in the palettes and 16 x 16 in the plugin tree, from the same entry. Keys,
// where present, are unique.
class PictureList {
 public:
  // A list of the kBuiltInPictures built-in pictures, at positions 1 to 62.
  [[nodiscard]] static PictureList WithBuiltIns();

  // Appends and gives the new position; none when the key is already held.
  [[nodiscard]] std::optional<int> Append(PictureEntry entry);
  // The picture at `position` (1 to size()).
  const PictureEntry& at(int position) const { return entries_.at(position - 1); }
  std::size_t size() const { return entries_.size(); }
  // The position of the picture keyed exactly `key`, or none.
  [[nodiscard]] std::optional<int> Find(std::string_view key) const;

 private:
  std::vector<PictureEntry> entries_;
  std::unordered_map<std::string, int> positions_;
};

}  // namespace quorvel
