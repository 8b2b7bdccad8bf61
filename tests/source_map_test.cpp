#include "codegen/source_map.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The map the writer makes of a plugin with two events: "Player Spawn" registers at line 10 and
// writes its function at 14 to 18 with two commands, the second split over two lines; "Player
// Join" registers nothing and writes its function at 21 to 23, with no command.
SourceMap TwoEvents() {
  SourceMap map;
  map.Add("playerspawn", {10, 10});
  map.Add("player-giveitem0", {16, 16});
  map.Add("custom-twolines0", {17, 18});
  map.Add("playerspawn", {14, 19});
  map.Add("playerjoin", {21, 23});
  return map;
}

TEST(SourceMapTest, EachNodeKeepsItsRangesInOrder) {
  const SourceMap map = TwoEvents();
  EXPECT_THAT(map.LinesOf("playerspawn"), ElementsAre(LineRange{10, 10}, LineRange{14, 19}));
  EXPECT_THAT(map.LinesOf("custom-twolines0"), ElementsAre(LineRange{17, 18}));
  EXPECT_THAT(map.LinesOf("playerjoin"), ElementsAre(LineRange{21, 23}));
  EXPECT_THAT(map.LinesOf("unknown"), IsEmpty());
}

TEST(SourceMapTest, ALineLeadsToTheInnermostNodeThatWroteIt) {
  const SourceMap map = TwoEvents();
  const std::optional<std::string_view> none;
  // clang-format off
  const std::vector<std::pair<int, std::optional<std::string_view>>> cases = {
      {1, none},                  // the include lines and plugin_init's head: no node
      {9, none},
      {10, "playerspawn"},        // its registration
      {11, none},
      {14, "playerspawn"},        // "public event_spawn(id)"
      {15, "playerspawn"},        // "{"
      {16, "player-giveitem0"},
      {17, "custom-twolines0"},
      {18, "custom-twolines0"},   // the second line of the split statement
      {19, "playerspawn"},        // "}"
      {20, none},                 // the blank lines between functions
      {23, "playerjoin"},
      {24, none},                 // past the last line
      {0, none},
      {-5, none},
  };
  // clang-format on
  for (const auto& [line, key] : cases) EXPECT_EQ(map.NodeAt(line), key) << "line " << line;
}

TEST(SourceMapTest, OfEqualRangesTheLastAddedWins) {
  SourceMap map;
  map.Add("first", {3, 5});
  map.Add("second", {3, 5});
  EXPECT_EQ(map.NodeAt(4), "second");
  // Ranges that cross: each line goes to the shorter one that holds it.
  map.Add("crossing", {5, 6});
  EXPECT_EQ(map.NodeAt(5), "crossing");
  EXPECT_EQ(map.NodeAt(3), "second");
}

TEST(SourceMapTest, LookupsFollowLaterAddsAndClear) {
  SourceMap map = TwoEvents();
  EXPECT_EQ(map.NodeAt(30), std::nullopt);
  map.Add("precache", {30, 32});
  EXPECT_EQ(map.NodeAt(30), "precache");
  map.Clear();
  EXPECT_TRUE(map.empty());
  EXPECT_EQ(map.NodeAt(30), std::nullopt);
  EXPECT_THAT(map.LinesOf("playerspawn"), IsEmpty());
}

TEST(SourceMapTest, RangesThatAreNoLinesAreIgnored) {
  SourceMap map;
  map.Add("backwards", {5, 4});
  map.Add("zero", {0, 2});
  EXPECT_TRUE(map.empty());
  EXPECT_EQ(map.NodeAt(1), std::nullopt);
}

}  // namespace
}  // namespace quorvel
