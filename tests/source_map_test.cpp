#include "codegen/source_map.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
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

namespace quorvel {
namespace {

struct Range {
  std::string key;
  LineRange lines;
};

SourceMap MapOf(const std::vector<Range>& ranges) {
  SourceMap map;
  for (const Range& range : ranges) map.Add(range.key, range.lines);
  return map;
}

// Splices at random places of maps large enough to span many of the map's runs, each checked
// against the same splice of a plain list: the ranges in order, every key's ranges, the owner of
// every line. A map asked for a key's lines before the splices keeps its index through them.
TEST(SourceMapTest, SplicesAgreeWithAPlainListOfRanges) {
  std::mt19937 random(25);
  for (const bool asked_first : {false, true}) {
    std::vector<Range> plain;
    for (int i = 0; i < 500; ++i) {
      plain.push_back({"k" + std::to_string(i % 170), {2 * i + 1001, 2 * i + 1001 + i % 3}});
    }
    SourceMap map = MapOf(plain);
    if (asked_first) {
      EXPECT_FALSE(map.LinesOf("k3").empty());
    }
    for (int step = 0; step < 300; ++step) {
      const std::size_t first = random() % (plain.size() + 1);
      const std::size_t count = std::min<std::size_t>(random() % 90, plain.size() - first);
      std::vector<Range> run;
      for (std::size_t i = 0, n = random() % 90; i < n; ++i) {
        const int line = static_cast<int>(random() % 40) + 1001;
        run.push_back({"k" + std::to_string(random() % 200), {line, line + 1}});
      }
      const int offset = static_cast<int>(random() % 50);
      const int shift = static_cast<int>(random() % 21) - 10;
      map.Splice(first, count, MapOf(run), offset, shift);
      for (std::size_t i = first + count; i < plain.size(); ++i) {
        plain[i].lines.first += shift;
        plain[i].lines.last += shift;
      }
      for (Range& range : run) {
        range.lines.first += offset;
        range.lines.last += offset;
      }
      plain.erase(plain.begin() + static_cast<std::ptrdiff_t>(first),
                  plain.begin() + static_cast<std::ptrdiff_t>(first + count));
      plain.insert(plain.begin() + static_cast<std::ptrdiff_t>(first), run.begin(), run.end());
      const SourceMap expected = MapOf(plain);
      ASSERT_EQ(map, expected) << "step " << step;
      ASSERT_EQ(map.size(), plain.size());
      if (step % 10 == 0 || asked_first) {
        for (int k = 0; k < 200; k += asked_first ? 7 : 1) {
          const std::string key = "k" + std::to_string(k);
          ASSERT_EQ(map.LinesOf(key), expected.LinesOf(key)) << key << " at step " << step;
        }
      }
    }
    const SourceMap fresh = MapOf(plain);
    for (int line = -1; line < 2400; line += 3) ASSERT_EQ(map.NodeAt(line), fresh.NodeAt(line));
    // A copy answers as the map does, its index included.
    const SourceMap copy = map;
    EXPECT_EQ(copy.LinesOf("k5"), fresh.LinesOf("k5"));
  }
}

}  // namespace
}  // namespace quorvel
