/*
 * Writes a loaded catalogue and the save folder as text, for reading by people or tools. Flat
 * lists are written by plain loops. The commands form a tree, so DescribeCommands walks them and
 * appends to the same string.
 */
#include "app/start_up_report.h"

#include <utility>
#include <vector>

namespace quorvel {
namespace {

// Depth first, with a stack of its own: a plug-in may chain commands under commands deeply.
void DescribeCommands(const CommandPalette& palette, std::string& out) {
  std::vector<std::pair<int, std::size_t>> pending;  // position, depth
  // Pushed in reverse, since the last one pushed is popped first: roots 1 and 25 go in as 25, 1.
  for (auto root = palette.roots().rbegin(); root != palette.roots().rend(); ++root) {
    pending.emplace_back(*root, 0);
  }
  while (!pending.empty()) {
    // A copy, because pop_back destroys the element.
    const auto [position, depth] = pending.back();
    pending.pop_back();
    const PaletteNode& node = palette.at(position);
    out += "command: " + std::string(2 * depth, ' ') + node.caption + "\n";
    // Children land above the node's next sibling, so a whole group is written before it.
    for (auto child = node.children.rbegin(); child != node.children.rend(); ++child) {
      pending.emplace_back(*child, depth + 1);
    }
  }
}

}  // namespace

std::string DescribeStartUp(const Catalogue& catalogue, const SaveFolder& save_folder) {
  std::string out;
  for (const auto& place : catalogue.loading().places)
    out += "plug-in place: " + place.string() + "\n";
  for (const auto& folder : catalogue.loading().folders)
    out += "plug-in: " + folder.string() + "\n";
  out += "save folder: " + save_folder.folder.string() +
         (save_folder.in_documents ? " (documents)\n" : "\n");
  for (const EventEntry& entry : catalogue.events()) {
    out += "event: " + std::string(entry.caption) + "\n";
  }
  DescribeCommands(catalogue.commands(), out);
  return out;
}

}  // namespace quorvel
