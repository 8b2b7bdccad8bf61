#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quorvel {

// One node of the command palette: a group (no record) or a command (a record).
struct PaletteNode {
  std::string key;
  std::string caption;
  std::optional<int> picture;  // 1-based picture position, or none
  std::string record;          // empty for groups
  std::optional<int> parent;   // position of the parent node; none for a root node
  std::vector<int> children;   // positions, in order
  int depth = 1;               // 1 for a root node, one more for each level below
};

// The deepest level a palette node may stand on. Plug-in files place commands under groups, two
// or three levels deep; the bound keeps any chain from nesting deeper than a tree view can lay
// out.
inline constexpr int kMaxPaletteDepth = 32;

// The command palette: nodes at 1-based positions in order of addition. Nodes are never
// removed, so positions stay fixed.
class CommandPalette {
 public:
  // Adds a root node (no parent key) or a last child of the node keyed `parent_key`.
  // Gives the new position; none when the parent is unknown, the key is taken or the parent
  // already stands at kMaxPaletteDepth.
  [[nodiscard]] std::optional<int> Add(std::optional<std::string_view> parent_key, std::string key,
                                       std::string caption, std::optional<int> picture);
  void SetRecord(int position, std::string record);

  // The node at `position` (1 to size()).
  const PaletteNode& at(int position) const { return nodes_.at(position - 1); }
  std::size_t size() const { return nodes_.size(); }
  // The position of the node keyed `key`, or none.
  [[nodiscard]] std::optional<int> Find(std::string_view key) const;
  // Root positions in order.
  const std::vector<int>& roots() const { return roots_; }

 private:
  std::vector<PaletteNode> nodes_;
  std::vector<int> roots_;
  std::unordered_map<std::string, int> positions_;
};

// Adds the built-in groups, commands, conditions and blocks, in palette order, with their
// records: the 40 groups and commands first.
void FillCommandPalette(CommandPalette& palette);

}  // namespace quorvel
