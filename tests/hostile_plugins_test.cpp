// Plug-in folders made to hurt: files far too large, lines far too long. Each ends only its own
// folder with one clear problem, read no further than it must; the folder after it loads.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "catalog/command_palette.h"
#include "catalog/plugin_folders.h"
#include "hostile_folders.h"
#include "model/picture_list.h"
#include "temp_folder.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::HasSubstr;

// Takes a file that begins like a PNG for a picture, reading no further.
class HeadLoader : public PictureLoader {
 public:
  // A file that cannot be opened or is shorter than eight bytes fails the read and is turned down.
  // The view is given its length because `head` has no terminating zero.
  bool Load(const fs::path& file) override {
    std::ifstream in(file, std::ios::binary);
    char head[8] = {};
    return in.read(head, sizeof head) && std::string_view(head, 8) == "\x89PNG\r\n\x1a\n";
  }
};

struct Loaded {
  PictureList pictures = PictureList::WithBuiltIns();
  CommandPalette palette;
  std::vector<PluginProblem> problems;
};

// The built-in commands go in first. The picture pass then runs before the catalogue pass, which
// is handed the same picture list. Both passes get the same folders, and the problems of the
// picture pass come first in `problems`.
void Load(const fs::path& plugins, Loaded& loaded) {
  FillCommandPalette(loaded.palette);
  HeadLoader loader;
  PluginLoadState state;
  const std::vector<fs::path> folders = ListPluginFolders(plugins).folders;
  loaded.problems = PluginPicturePass(folders, loaded.pictures, loader);
  const std::vector<PluginProblem> more =
      PluginCataloguePass(folders, loaded.pictures, loaded.palette, state);
  loaded.problems.insert(loaded.problems.end(), more.begin(), more.end());
}

struct Expected {
  const char* row;
  const char* file;
  // Zero throughout kHuge: the problem belongs to the file as a whole and not to a line in it.
  std::int64_t line;
  const char* reason;
};

constexpr const char* kTooLarge = "more than the 4 MB a plug-in file may hold, so it is not read";
constexpr const char* kTooLong = "the line is longer than the 64 KB a plug-in line may hold";

// The rows of hostile::Rows() but the pictures, which the window's own loader refuses.
const Expected kHuge[] = {
    {"SeparatorLineOf60MbInCommands", "commands.txt", 0, kTooLarge},
    {"GroupCaptionOf50MbInInfo", "info.txt", 0, kTooLarge},
    {"CommandCaptionOf50Mb", "commands.txt", 0, kTooLarge},
    {"CommandCodeOf50Mb", "commands.txt", 0, kTooLarge},
    {"TwoMillionCommandLines", "commands.txt", 0, kTooLarge},
    {"InfoOf4GbAndMore", "info.txt", 0, kTooLarge},
};

class HugeFolder : public ::testing::TestWithParam<Expected> {};

TEST_P(HugeFolder, IsRefusedBeforeItIsRead) {
  const Expected& expected = GetParam();
  TempFolder program;
  const fs::path plugins = program.path() / "plugins";
  // The string_view makes this compare text; two `const char*` would compare by address. A name
  // that matches no row writes no folder, which the assertion after the loop turns into a failure.
  for (const hostile::Row& row : hostile::Rows()) {
    if (row.name == std::string_view(expected.row)) hostile::WriteRow(row, plugins);
  }
  ASSERT_TRUE(fs::exists(plugins / "a_hostile"));
  Loaded loaded;
  Load(plugins, loaded);
  // ElementsAre with one matcher demands exactly one problem, so a second complaint about this
  // folder, or one about zz_next, fails the test.
  EXPECT_THAT(loaded.problems,
              ElementsAre(AllOf(Field(&PluginProblem::file, expected.file),
                                Field(&PluginProblem::line, expected.line),
                                Field(&PluginProblem::reason, HasSubstr(expected.reason)))));
  EXPECT_EQ(loaded.problems.at(0).folder, plugins / "a_hostile");
  EXPECT_EQ(loaded.palette.Find("hostile-go"), std::nullopt);
  // Both names come from zz_next, so finding them shows that the refusal did not end the passes.
  EXPECT_NE(loaded.palette.Find("nextgroup"), std::nullopt);
  EXPECT_NE(loaded.palette.Find("next-go"), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Rows, HugeFolder, ::testing::ValuesIn(kHuge),
                         [](const auto& info) { return std::string(info.param.row); });

// Files within the limit whose one line is not: that line is the problem, and nothing of it is
// kept; the same line one byte shorter is read whole.
struct LongLine {
  const char* name;
  const char* file;
  std::vector<std::string> lines;  // the line at `huge_at` gets `fill` bytes after its text
  std::size_t huge_at;
  std::string head;
  char fill;
  std::int64_t line;
};

const LongLine kLongLines[] = {
    {"SeparatorsInCommands", "commands.txt", {"", "*END*"}, 0, "", '\x95', 1},
    {"GroupCaptionInInfo",
     "info.txt",
     {"", "shortname|hostilegroup", "image|*", "*END*"},
     0,
     "name|",
     'g',
     1},
    {"CommandCaption",
     "commands.txt",
     {"// a comment first", "|hostile-go|*|1|go()|amxmodx", "*END*"},
     1,
     "command|hostilegroup|",
     'c',
     2},
    {"CommandCode",
     "commands.txt",
     {"|amxmodx", "*END*"},
     0,
     "command|hostilegroup|Huge|hostile-go|*|1|",
     'x',
     1},
};

class LongLineFolder : public ::testing::TestWithParam<LongLine> {
 protected:
  Loaded LoadWithLine(std::uint64_t fill_bytes) {
    const LongLine& c = GetParam();
    const fs::path plugins = program_.path() / "plugins";
    // IsAProblemOfItsLineOnly calls this twice with the same temporary folder, so the files of the
    // earlier round must go first.
    fs::remove_all(plugins);
    hostile::WritePlainFiles(plugins / "a_hostile");
    // Overwrites one of the plain files just written, so it has to come after them; the other two
    // stay as they were.
    hostile::WriteWithHugeLine(plugins / "a_hostile" / c.file, c.lines, c.huge_at, c.head, c.fill,
                               fill_bytes);
    hostile::WriteNextFolder(plugins);
    Loaded loaded;
    Load(plugins, loaded);
    return loaded;
  }
  // The fill that makes the line exactly the longest allowed.
  std::uint64_t Longest() const {
    const LongLine& c = GetParam();
    // Lines() adds CR LF, so both sizes are corrected by 2 and the line end does not count. What
    // remains is 65536 less the head and less the text after the fill; for CommandCode that is
    // 65536 - 41 - 8 = 65487.
    return 64 * 1024 - hostile::Lines({c.head}).size() + 2 -
           (hostile::Lines({c.lines[c.huge_at]}).size() - 2);
  }
  TempFolder program_;
};

TEST_P(LongLineFolder, IsAProblemOfItsLineOnly) {
  const LongLine& c = GetParam();
  // One byte over the line limit, then 3 MB, which still keeps the file under 4 MB so that the
  // line rule answers and not the file rule.
  for (const std::uint64_t fill : {Longest() + 1, 3 * hostile::kMb}) {
    SCOPED_TRACE(fill);
    const Loaded loaded = LoadWithLine(fill);
    EXPECT_THAT(loaded.problems, ElementsAre(AllOf(Field(&PluginProblem::file, c.file),
                                                   Field(&PluginProblem::line, c.line),
                                                   Field(&PluginProblem::reason, kTooLong))));
    EXPECT_EQ(loaded.palette.Find("hostile-go"), std::nullopt);
    EXPECT_NE(loaded.palette.Find("next-go"), std::nullopt);
  }
}

TEST_P(LongLineFolder, AtTheLimitIsReadWhole) {
  const Loaded loaded = LoadWithLine(Longest());
  EXPECT_THAT(loaded.problems, ::testing::IsEmpty());
  ASSERT_NE(loaded.palette.Find("hostilegroup"), std::nullopt);
  // The info row and the separator row write no hostile-go command, so for them the check ends
  // with the group and the absence of problems.
  if (GetParam().file == std::string_view("commands.txt") && GetParam().fill != '\x95') {
    EXPECT_NE(loaded.palette.Find("hostile-go"), std::nullopt);
  }
}

INSTANTIATE_TEST_SUITE_P(Lines, LongLineFolder, ::testing::ValuesIn(kLongLines),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorvel
