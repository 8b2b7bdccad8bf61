/*
 * Runs StartUp on temporary program folders and checks the document and catalogue it returns. The
 * cases go from no plug-ins, through a plug-in folder that cannot be read and folder names with
 * odd bytes, to one plug-in and then three from different places. Positions run from 1 and the
 * built-in pictures and commands keep the first ones, so plug-in entries are looked up just past
 * them. StartUpReport turns the record of the loading into lines of text.
 */
#include "app/start_up.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "temp_folder.h"

namespace quorvel {
namespace {

class AcceptingLoader : public PictureLoader {
 public:
  bool Load(const std::filesystem::path&) override { return true; }
};

TEST(StartUpTest, WithoutPluginFoldersLeavesTheBuiltInState) {
  TempFolder program_folder;
  AcceptingLoader loader;
  const StartedProgram project = StartUp({.program_folder = program_folder.path()}, loader);

  EXPECT_EQ(project.document.includes.names(), std::vector<std::string>{"amxmodx"});
  ASSERT_EQ(project.catalogue.pictures().size(), static_cast<std::size_t>(kBuiltInPictures));
  // Positions start at 1 and kBuiltInPictures is itself the last one, hence the <=. A built-in
  // picture has neither a key nor a file.
  for (int position = 1; position <= kBuiltInPictures; ++position) {
    EXPECT_FALSE(project.catalogue.pictures().at(position).key);
    EXPECT_TRUE(project.catalogue.pictures().at(position).file.empty());
  }
  EXPECT_EQ(project.catalogue.events().size(), 23u);
  EXPECT_EQ(project.catalogue.commands().size(), 61u);
  EXPECT_EQ(project.catalogue.commands().roots().size(), 8u);
  EXPECT_TRUE(project.document.use_counters.untouched());
  EXPECT_TRUE(project.document.tree.empty());
  EXPECT_EQ(project.document.info, PluginInfo{});
  EXPECT_TRUE(project.catalogue.loading().folders.empty());
  EXPECT_TRUE(project.catalogue.loading().problems.empty());
}

TEST(StartUpTest, ReportSaysWhyAPluginsFolderCannotBeRead) {
  TempFolder program_folder;
  AcceptingLoader loader;
  {
    // The first start finds no "plugins" entry, which must pass without a word; the entry is
    // created afterwards for the second start.
    const StartedProgram project = StartUp({.program_folder = program_folder.path()}, loader);
    EXPECT_TRUE(StartUpReport(project.catalogue.loading()).empty())
        << "no folder \"plugins\" is no fault";
  }
  // The unnamed stream is destroyed at the end of this statement, so the file is written and
  // closed before StartUp looks at it.
  std::ofstream(program_folder.path() / "plugins") << "a file where the folder should be";
  const StartedProgram project = StartUp({.program_folder = program_folder.path()}, loader);
  EXPECT_EQ(project.catalogue.commands().size(), 61u);
  EXPECT_EQ(StartUpReport(project.catalogue.loading()),
            std::vector<std::string>{"Quorvel: the plug-in folder \"" +
                                     (program_folder.path() / "plugins").string() +
                                     "\" cannot be read (Not a directory): no plug-in is loaded"});
}

// Folder names that would forge a report line, colour the terminal or are no UTF-8.
TEST(StartUpTest, ReportLinesHoldNoControlCharacters) {
  TempFolder program_folder;
  const std::filesystem::path plugins = program_folder.path() / "plugins";
  // The names hold a line break, terminal escape sequences, a carriage return and a tab, a lone
  // byte that is not valid UTF-8, and U+202E, which reverses the direction of the text shown after
  // it.
  for (const char* name : {"a\nQuorvel: plug-in skipped from passwd: fake", "b\x1b[2J\x1b[31m",
                           "c\rd\te", "caf\xe9", "f\u202egnp.exe"}) {
    // Each lacks both its files: one problem in each pass.
    std::filesystem::create_directories(plugins / name);
  }
  AcceptingLoader loader;
  const StartedProgram project = StartUp({.program_folder = program_folder.path()}, loader);
  const std::vector<std::string> lines = StartUpReport(project.catalogue.loading());
  // Five folders times two passes give ten lines. The count must hold before lines[0] to lines[4]
  // are read below; those come from the first pass, in the byte order of the names, so the "c"
  // followed by a carriage return precedes "caf".
  ASSERT_EQ(lines.size(), 10u);
  for (const std::string& line : lines) {
    SCOPED_TRACE(line);
    EXPECT_TRUE(line.starts_with("Quorvel: plug-in skipped from "));
    // Where char is signed, bytes from 0x80 up are negative and would count as below 0x20 without
    // the cast.
    EXPECT_TRUE(std::none_of(line.begin(), line.end(), [](char c) {
      return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
    }));
    EXPECT_EQ(line.find("\u202e"), std::string::npos);
    EXPECT_EQ(line.find('\xe9'), std::string::npos);
  }
  EXPECT_NE(lines[0].find("/a\\nQuorvel: plug-in skipped from passwd: fake/precache_program.txt: "),
            std::string::npos);
  EXPECT_NE(lines[1].find("/b\\x1b[2J\\x1b[31m/"), std::string::npos);
  EXPECT_NE(lines[2].find("/c\\rd\\te/"), std::string::npos);
  EXPECT_NE(lines[3].find("/caf\\xe9/"), std::string::npos);
  EXPECT_NE(lines[4].find("/f\\u202egnp.exe/"), std::string::npos);
}

}  // namespace
}  // namespace quorvel

namespace quorvel {
namespace {

TEST(StartUpTest, PluginFoldersFollowTheBuiltInPicturesAndNodes) {
  TempFolder program_folder;
  std::filesystem::copy(std::filesystem::path(QUORVEL_FIXTURES) / "plugins" / "worked_example",
                        program_folder.path(), std::filesystem::copy_options::recursive);
  AcceptingLoader loader;
  const StartedProgram project = StartUp({.program_folder = program_folder.path()}, loader);

  ASSERT_EQ(project.catalogue.pictures().size(), kBuiltInPictures + 2u);
  EXPECT_FALSE(project.catalogue.pictures().at(kBuiltInPictures).key);
  EXPECT_EQ(project.catalogue.pictures().at(kBuiltInPictures + 1).key, "lamp.bmp");
  EXPECT_EQ(project.catalogue.pictures().at(kBuiltInPictures + 2).key, "dark.bmp");
  // One counter per palette node, the plug-in's group and sub-group included.
  EXPECT_EQ(project.catalogue.commands().size(), 65u);
  EXPECT_TRUE(project.document.use_counters.untouched());
  // Built-in nodes fill positions 1 to 61, so the plug-in's first node is at 62.
  EXPECT_EQ(project.catalogue.commands().at(62).key, "lightsgroup");
  // The picture is a position in the joined list, not in the plug-in's own: this one is lamp.bmp.
  EXPECT_EQ(project.catalogue.commands().at(62).picture, kBuiltInPictures + 1);
  EXPECT_EQ(project.catalogue.events().size(), 23u);
  EXPECT_TRUE(project.catalogue.loading().problems.empty());
}

}  // namespace
}  // namespace quorvel

namespace quorvel {
namespace {

TEST(StartUpTest, InstalledProgramReadsThePlacesInOrderPicturesFirst) {
  namespace fs = std::filesystem;
  TempFolder root;
  // Two folders are given, yet three places are expected: the shared one,
  // usr/share/quorvel/plugins, has to be worked out from usr/bin.
  const ProgramPlaces places{.program_folder = root.path() / "usr" / "bin",
                             .user_data_folder = root.path() / "home" / ".local" / "share"};
  const fs::path fixtures = fs::path(QUORVEL_FIXTURES) / "plugins";
  // The places stand in the order in which they must be read; the checks below rely on it.
  const std::pair<fs::path, fs::path> copies[] = {
      {fixtures / "worked_example" / "plugins" / "lights", places.program_folder / "plugins"},
      {fs::path(QUORVEL_EXAMPLES) / "plugins" / "greetings",
       root.path() / "usr" / "share" / "quorvel" / "plugins"},
      {fixtures / "state_carried" / "plugins" / "a_first",
       places.user_data_folder / "quorvel" / "plugins"},
  };
  for (const auto& [from, place] : copies) {
    // The target is made together with its parents first, because fs::copy does not create missing
    // parent folders.
    fs::create_directories(place / from.filename());
    fs::copy(from, place / from.filename(), fs::copy_options::recursive);
  }
  AcceptingLoader loader;
  const StartedProgram project = StartUp(places, loader);

  EXPECT_TRUE(project.catalogue.loading().problems.empty());
  ASSERT_EQ(project.catalogue.loading().places.size(), 3u);
  std::vector<fs::path> expected_folders;
  for (const auto& [from, place] : copies) {
    // The size of expected_folders doubles as the index: it is 0 for the first place and grows by
    // one after each check.
    EXPECT_EQ(project.catalogue.loading().places[expected_folders.size()], place);
    expected_folders.push_back(place / from.filename());
  }
  EXPECT_EQ(project.catalogue.loading().folders, expected_folders);
  // Every place's pictures come before any plug-in group, so any plug-in may use them all.
  std::vector<std::string> keys;
  for (int position = kBuiltInPictures + 1;
       position <= static_cast<int>(project.catalogue.pictures().size()); ++position) {
    // A picture without a key shows up as "(none)" in the comparison instead of an empty optional
    // being read.
    keys.push_back(project.catalogue.pictures().at(position).key.value_or("(none)"));
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"lamp.bmp", "dark.bmp", "greet.bmp", "icons\\wave.bmp",
                                            "a.bmp"}));
  std::vector<std::string> groups;
  // The roots are positions, so each is looked up for its key. The eight built-in groups come
  // first, then one group per plug-in in the order of the places.
  for (int root_position : project.catalogue.commands().roots()) {
    groups.push_back(project.catalogue.commands().at(root_position).key);
  }
  EXPECT_EQ(groups,
            (std::vector<std::string>{"playergroup", "precachegroup", "servergroup", "systemgroup",
                                      "entitygroup", "conditiongroup", "blockgroup", "countergroup",
                                      "lightsgroup", "greetgroup", "firstgroup"}));
}

}  // namespace
}  // namespace quorvel
