// commands.txt through the catalogue pass, read from a real folder whose info.txt adds the group
// "fuzzgroup": every node it adds hangs under a group, and every text of a node is one the file
// holds.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/command_palette.h"
#include "catalog/plugin_folders.h"
#include "fuzz_support.h"
#include "model/picture_list.h"
#include "records/cp1252.h"
#include "records/entry_record.h"

namespace quorvel::fuzz {
namespace {

const fs::path& MakeFolder() {
  static const fs::path folder = [] {
    const fs::path made = ScratchFolder() / "fuzzed";
    fs::create_directories(made);
    WriteBytes(made / "info.txt",
               "name\x95"
               "Fuzz\r\nshortname\x95"
               "fuzzgroup\r\nimage\x95"
               "lamp.bmp\r\n*END*\r\n");
    return made;
  }();
  return folder;
}

// The file's bytes of a text the loader decoded from it.
std::string FileBytesOf(std::string_view text) {
  const EncodeResult encoded = EncodeCp1252(text);
  FUZZ_CHECK(!encoded.error.has_value());
  return encoded.bytes;
}

}  // namespace
}  // namespace quorvel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorvel;
  using namespace quorvel::fuzz;
  const std::string_view bytes = AsText(data, size);
  const fs::path& folder = MakeFolder();
  WriteBytes(folder / "commands.txt", bytes);

  PictureList pictures = PictureList::WithBuiltIns();
  FUZZ_CHECK(pictures.Append({"lamp.bmp", folder / "lamp.bmp"}));
  FUZZ_CHECK(pictures.Append({"dark.bmp", folder / "dark.bmp"}));
  CommandPalette palette;
  FillStandInPalette(palette);
  const int first_new = static_cast<int>(palette.size()) + 1;
  PluginLoadState state;
  const std::vector<PluginProblem> problems =
      PluginCataloguePass({folder}, pictures, palette, state);

  CheckPalette(palette, pictures);
  FUZZ_CHECK(problems.size() <= 1);
  for (const PluginProblem& problem : problems) {
    FUZZ_CHECK(problem.file == "commands.txt");
    CheckProblem(problem, bytes);
  }
  if (problems.empty()) FUZZ_CHECK(HasEndLine(bytes));

  const std::optional<int> group = palette.Find("fuzzgroup");
  FUZZ_CHECK(group == first_new && palette.at(*group).picture == kBuiltInPictures + 1);
  for (int position = first_new + 1; position <= static_cast<int>(palette.size()); ++position) {
    const PaletteNode& node = palette.at(position);
    FUZZ_CHECK(node.parent.has_value());
    FUZZ_CHECK(!node.key.empty());
    FUZZ_CHECK(bytes.find(FileBytesOf(node.key)) != std::string_view::npos);
    FUZZ_CHECK(bytes.find(FileBytesOf(node.caption)) != std::string_view::npos);
    if (node.record.empty()) {
      // A sub-group: under the plug-in's group, which no later line changes.
      FUZZ_CHECK(node.parent == group);
      continue;
    }
    // A command: "2", then the line's fields from the sixth on, as the file holds them; a
    // condition: an "Only if" block, "3" and "2", then its line's fields from the sixth on.
    const std::string condition_start = "3" + std::string(kSeparator) + "2";
    const bool condition = node.record.starts_with(condition_start);
    FUZZ_CHECK(condition || node.record.starts_with("2"));
    const std::string_view rest =
        std::string_view(node.record).substr(condition ? condition_start.size() : 1);
    FUZZ_CHECK(rest.empty() || rest.starts_with(kSeparator));
    FUZZ_CHECK(bytes.find(FileBytesOf(rest)) != std::string_view::npos);
    FUZZ_CHECK(SplitRecord(node.record).front() == (condition ? "3" : "2"));
  }
  FUZZ_CHECK(state.group_key == "fuzzgroup");
  return 0;
}
