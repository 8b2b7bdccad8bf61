/*
 * Compares the text that DescribeStartUp makes from a catalogue and a save folder with the lines
 * expected, each a label followed by its value. The first test runs StartUp over a copied plug-in
 * fixture and looks at chosen lines and counts; the second fills a small CommandPalette by hand
 * and compares the whole text.
 */
#include "app/start_up_report.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "app/start_up.h"
#include "temp_folder.h"

namespace quorvel {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

class AcceptingLoader : public PictureLoader {
 public:
  bool Load(const std::filesystem::path&) override { return true; }
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(DescribeStartUpTest, PlacesFoldersSaveFolderThenBothPalettes) {
  TempFolder program_folder;
  std::filesystem::copy(std::filesystem::path(QUORVEL_FIXTURES) / "plugins" / "worked_example",
                        program_folder.path(), std::filesystem::copy_options::recursive);
  AcceptingLoader loader;
  const StartedProgram project = StartUp({.program_folder = program_folder.path()}, loader);
  const std::string text = DescribeStartUp(project.catalogue, {"/home/u/Documents", true});
  ASSERT_TRUE(text.ends_with("\n"));
  const std::vector<std::string> lines = Lines(text);

  const std::string plugins = (program_folder.path() / "plugins").string();
  // Stops the test if lines are missing, as begin() + 4 would otherwise run past the end.
  ASSERT_GE(lines.size(), 4u);
  EXPECT_THAT(std::vector<std::string>(lines.begin(), lines.begin() + 4),
              ElementsAre("plug-in place: " + plugins, "plug-in: " + plugins + "/lights",
                          "save folder: /home/u/Documents (documents)", "event: Player Spawn"));
  const auto starting = [&lines](std::string_view start) {
    return std::count_if(lines.begin(), lines.end(),
                         [start](const std::string& line) { return line.starts_with(start); });
  };
  EXPECT_EQ(starting("event: "), 23);
  EXPECT_EQ(starting("command: "), static_cast<long>(project.catalogue.commands().size()));
  EXPECT_THAT(lines, Contains("command: Lights Commands [Plugin]"));
  EXPECT_THAT(lines, Contains("command:     Set map lights"));
  // A plug-in command put into a built-in group is listed inside that group, at its end.
  const auto precache = std::find(lines.begin(), lines.end(), "command: Precache Commands");
  // Without this stop, a failed search would make precache - 1 the last line of the text, and the
  // next check would look at the wrong line.
  ASSERT_NE(precache, lines.end());
  EXPECT_EQ(*(precache - 1), "command:   Ring a bell");
}

TEST(DescribeStartUpTest, CommandPaletteDepthFirstIndentedByLevel) {
  CommandPalette palette;
  EXPECT_TRUE(palette.Add(std::nullopt, "g", "G", std::nullopt));
  EXPECT_TRUE(palette.Add("g", "a", "A", std::nullopt));
  EXPECT_TRUE(palette.Add(std::nullopt, "h", "H", std::nullopt));
  // B joins A after root H is in, yet it must be listed straight after A: the order is that of the
  // tree, with children of one parent in the order they were added.
  EXPECT_TRUE(palette.Add("a", "b", "B", std::nullopt));
  EXPECT_TRUE(palette.Add("g", "c", "C", std::nullopt));
  const Catalogue catalogue({}, std::move(palette), PictureList::WithBuiltIns(), {});
  // A level adds two spaces: B, two levels below a root, gets four after the usual one. The false
  // flag leaves off the "(documents)" ending.
  EXPECT_EQ(DescribeStartUp(catalogue, {"/p", false}),
            "save folder: /p\n"
            "command: G\n"
            "command:   A\n"
            "command:     B\n"
            "command:   C\n"
            "command: H\n");
}

}  // namespace
}  // namespace quorvel
