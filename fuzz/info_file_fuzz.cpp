// info.txt through the catalogue pass, read from a real folder: the file is written from the
// input, followed by a good folder that must load whatever came before it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/command_palette.h"
#include "catalog/plugin_folders.h"
#include "fuzz_support.h"
#include "model/picture_list.h"

namespace quorvel::fuzz {
namespace {

constexpr std::string_view kTail = " Commands [Plugin]";

struct Folders {
  fs::path fuzzed;
  fs::path good;
};

// "a_fuzzed" holds the input as its info.txt and a commands.txt that puts a sub-group and a
// command under the group info.txt adds; "b_good" sets its own caption and key, so the state
// the fuzzed folder left cannot reach its nodes.
const Folders& MakeFolders() {
  static const Folders folders = [] {
    const fs::path fuzzed = ScratchFolder() / "a_fuzzed";
    const fs::path good = ScratchFolder() / "b_good";
    fs::create_directories(fuzzed);
    fs::create_directories(good);
    WriteBytes(fuzzed / "commands.txt",
               "group\x95Sub\x95"
               "fuzz-sub\x95*\r\n"
               "command\x95"
               "fuzz-sub\x95Go\x95"
               "fuzz-go\x95"
               "lamp.bmp\x95"
               "1\x95go()\x95"
               "amxmodx\r\n*END*\r\n");
    WriteBytes(good / "info.txt",
               "name\x95Good\r\nshortname\x95goodgroup\r\nimage\x95*\r\n*END*\r\n");
    WriteBytes(good / "commands.txt",
               "group\x95Good sub\x95good-sub\x95*\r\n"
               "command\x95good-sub\x95Good go\x95good-go\x95*\x95"
               "1\x95go()\x95"
               "amxmodx\r\n*END*\r\n");
    return Folders{fuzzed, good};
  }();
  return folders;
}

// The image lines of `bytes` that can add a group: field 0 exactly "image".
std::size_t ImageLines(std::string_view bytes) {
  std::size_t count = 0;
  std::size_t start = 0;
  while (start < bytes.size()) {
    if (bytes.substr(start).starts_with("image\x95")) ++count;
    const std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return count;
}

}  // namespace
}  // namespace quorvel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorvel;
  using namespace quorvel::fuzz;
  const std::string_view bytes = AsText(data, size);
  const Folders& folders = MakeFolders();
  WriteBytes(folders.fuzzed / "info.txt", bytes);

  PictureList pictures = PictureList::WithBuiltIns();
  FUZZ_CHECK(pictures.Append({"lamp.bmp", folders.fuzzed / "lamp.bmp"}));
  CommandPalette palette;
  FillStandInPalette(palette);
  const std::size_t built_in = palette.size();
  PluginLoadState state;
  const std::vector<PluginProblem> problems =
      PluginCataloguePass({folders.fuzzed}, pictures, palette, state);

  CheckPalette(palette, pictures);
  for (const PluginProblem& problem : problems) {
    FUZZ_CHECK(problem.folder == folders.fuzzed);
    CheckProblem(problem, problem.file == "info.txt" ? bytes : std::string_view());
  }
  FUZZ_CHECK(problems.size() <= 2);
  const bool info_read = problems.empty() || problems[0].file != "info.txt";
  if (info_read) FUZZ_CHECK(HasEndLine(bytes));

  // info.txt adds only groups at the root, one per image line at most; the nodes below them
  // come from commands.txt, which is read only after all of info.txt.
  std::size_t roots = 0;
  for (int position = static_cast<int>(built_in) + 1; position <= static_cast<int>(palette.size());
       ++position) {
    const PaletteNode& node = palette.at(position);
    if (node.parent.has_value()) {
      FUZZ_CHECK(info_read);
      FUZZ_CHECK(node.key == "fuzz-sub" || node.key == "fuzz-go");
      continue;
    }
    ++roots;
    FUZZ_CHECK(node.record.empty());
    FUZZ_CHECK(node.caption.ends_with(kTail));
    FUZZ_CHECK(!node.key.empty());
    FUZZ_CHECK(state.group_key.empty() || palette.Find(state.group_key).has_value());
  }
  FUZZ_CHECK(roots <= ImageLines(bytes));

  // A folder after it that names its own caption and keys loads in full, whatever state the
  // fuzzed one left, unless that one took its keys.
  for (const char* key : {"goodgroup", "good-sub", "good-go"}) {
    if (palette.Find(key).has_value()) return 0;
  }
  const std::vector<PluginProblem> good_problems =
      PluginCataloguePass({folders.good}, pictures, palette, state);
  FUZZ_CHECK(good_problems.empty());
  CheckPalette(palette, pictures);
  const std::optional<int> good_group = palette.Find("goodgroup");
  FUZZ_CHECK(good_group && !palette.at(*good_group).parent);
  FUZZ_CHECK(palette.at(*good_group).caption == "Good Commands [Plugin]");
  const std::optional<int> good_go = palette.Find("good-go");
  FUZZ_CHECK(good_go && palette.at(*good_go).parent &&
             palette.at(*palette.at(*good_go).parent).key == "good-sub");
  FUZZ_CHECK(palette.at(*good_go).record == "2\u20221\u2022go()\u2022amxmodx");
  FUZZ_CHECK(state.group_key == "goodgroup" && state.key == "good-go");
  return 0;
}
