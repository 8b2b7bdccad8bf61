// The whole of both built-in palettes, entry by entry, against one golden file: what each entry
// is keyed, called, pictured and records, and what its tooltip says.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/start_up.h"
#include "catalog/record_summary.h"
#include "temp_folder.h"

namespace quorvel {
namespace {

std::filesystem::path Golden() {
  return std::filesystem::path(QUORVEL_FIXTURES) / "palette" / "built_in_palettes.txt";
}

class NoPictures : public PictureLoader {
 public:
  bool Load(const std::filesystem::path&) override { return false; }
};

// A text on one line: each line break of a tooltip becomes " | ".
std::string OneLine(std::string text) {
  for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at)) {
    text.replace(at, 1, " | ");
  }
  return text;
}

void DumpCommand(const CommandPalette& palette, int position, std::ostringstream& out) {
  const PaletteNode& node = palette.at(position);
  const std::string indent(2 * static_cast<std::size_t>(node.depth), ' ');
  out << indent << position << " " << node.key << " \"" << node.caption << "\" picture "
      << (node.picture ? std::to_string(*node.picture) : "none") << "\n";
  if (!node.record.empty()) {
    out << indent << "  record " << node.record << "\n";
    out << indent << "  tooltip " << OneLine(DescribeRecord(node.record)) << "\n";
  }
  for (const int child : node.children) DumpCommand(palette, child, out);
}

std::string Dump(const Catalogue& catalogue) {
  std::ostringstream out;
  out << "events\n";
  int position = 0;
  for (const EventEntry& event : catalogue.events()) {
    out << "  " << ++position << " " << event.key << " \"" << event.caption << "\" picture "
        << (event.picture ? std::to_string(*event.picture) : "none") << " module \""
        << event.include_module << "\"\n"
        << "    record " << event.record << "\n"
        << "    tooltip " << OneLine(DescribeRecord(event.record)) << "\n";
    if (!event.help.empty()) out << "    help " << event.help << "\n";
  }
  out << "commands\n";
  for (const int root : catalogue.commands().roots()) DumpCommand(catalogue.commands(), root, out);
  return out.str();
}

// QUORVEL_REGENERATE_GOLDEN=1 rewrites the golden file after a deliberate change of a palette;
// read its diff before committing.
TEST(PaletteGoldenTest, BothBuiltInPalettesAreAsRecorded) {
  const TempFolder program_folder;  // holds no plug-ins
  NoPictures loader;
  const Catalogue catalogue = LoadCatalogue({.program_folder = program_folder.path()}, loader);
  const std::string dump = Dump(catalogue);
  if (std::getenv("QUORVEL_REGENERATE_GOLDEN") != nullptr) {
    std::filesystem::create_directories(Golden().parent_path());
    std::ofstream(Golden(), std::ios::binary) << dump;
  }
  std::ifstream in(Golden(), std::ios::binary);
  ASSERT_TRUE(in) << "no golden file " << Golden() << ": run with QUORVEL_REGENERATE_GOLDEN=1";
  std::ostringstream golden;
  golden << in.rdbuf();
  EXPECT_EQ(dump, golden.str());
}

}  // namespace
}  // namespace quorvel
