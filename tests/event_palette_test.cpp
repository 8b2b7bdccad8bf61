#include "catalog/event_palette.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "record_checks.h"
#include "records/entry_record.h"

namespace quorvel {
namespace {

using namespace testing_records;

TEST(EventPaletteTest, HoldsSeventeenEventsWithDistinctLowerCaseKeys) {
  const auto events = BuiltInEvents();
  ASSERT_EQ(events.size(), 17u);
  EXPECT_EQ(events.front().key, "playerspawn");
  EXPECT_EQ(events.back().key, "twoentitystouches");
  std::set<std::string_view> keys;
  for (const EventEntry& event : events) {
    SCOPED_TRACE(event.key);
    EXPECT_FALSE(event.key.empty());
    for (char c : event.key) EXPECT_TRUE(c >= 'a' && c <= 'z') << "'" << c << "'";
    EXPECT_TRUE(keys.insert(event.key).second) << "duplicate key";
    EXPECT_FALSE(event.caption.empty());
    EXPECT_GE(event.picture, 1);
    EXPECT_LE(event.picture, 56);
  }
}

// Subkind 1 registers a fixed line, subkind 2 registers nothing, subkind 3 builds its line from
// answers: one question per text or number placeholder, numbered without gaps, and re-use
// placeholders only for numbers that field 2 defines.
TEST(EventPaletteTest, EveryRecordHasTheFormOfItsSubkind) {
  int by_subkind[4] = {};
  for (const EventEntry& event : BuiltInEvents()) {
    SCOPED_TRACE(event.key);
    const Fields fields = SplitRecord(event.record);
    ASSERT_GE(fields.size(), 3u);
    EXPECT_EQ(fields[0], "1");
    for (const std::string& field : fields) EXPECT_FALSE(field.empty());
    const std::string& subkind = fields[1];
    if (subkind == "1") {
      EXPECT_EQ(fields.size(), 4u);
      EXPECT_TRUE(NumbersAfter(event.record, "&#>").empty());
      ++by_subkind[1];
    } else if (subkind == "2") {
      EXPECT_EQ(fields.size(), 3u);
      EXPECT_TRUE(NumbersAfter(event.record, "&#>").empty());
      ++by_subkind[2];
    } else {
      ASSERT_EQ(subkind, "3");
      const std::vector<int> placeholders = NumbersAfter(fields[2], "&#");
      const int questions = static_cast<int>(placeholders.size());
      EXPECT_EQ(placeholders, OneTo(questions));
      EXPECT_EQ(ScanMarkers(fields[2]).find_first_not_of("&#"), std::string::npos);
      EXPECT_EQ(ScanMarkers(fields[2]).size(), placeholders.size());
      EXPECT_EQ(fields.size(), 4u + questions);
      for (int reused : NumbersAfter(fields[2] + fields[3], ">")) {
        EXPECT_GE(reused, 1);
        EXPECT_LE(reused, questions);
      }
      ++by_subkind[3];
    }
  }
  EXPECT_EQ(by_subkind[1], 7);
  EXPECT_EQ(by_subkind[2], 5);
  EXPECT_EQ(by_subkind[3], 5);
}

struct VerbatimCase {
  const char* name;
  int position;
  std::string_view key;
  std::string_view caption;
  int picture;
  std::string_view record;
  std::string_view include_module;
};

class EventVerbatimTest : public testing::TestWithParam<VerbatimCase> {};

TEST_P(EventVerbatimTest, MatchesTheCatalogue) {
  const VerbatimCase& expected = GetParam();
  const EventEntry& event = BuiltInEvents()[expected.position - 1];
  EXPECT_EQ(event.key, expected.key);
  EXPECT_EQ(event.caption, expected.caption);
  EXPECT_EQ(event.picture, expected.picture);
  EXPECT_EQ(event.record, expected.record);
  EXPECT_EQ(event.include_module, expected.include_module);
}

INSTANTIATE_TEST_SUITE_P(
    Events, EventVerbatimTest,
    testing::Values(
        VerbatimCase{"PlayerSpawn", 1, "playerspawn", "Player Spawn", 1,
                     R"(1•1•register_event("ResetHUD","event_spawn","be")•event_spawn(id))", ""},
        VerbatimCase{"PlayerJoin", 2, "playerjoin", "Player Join", 2, "1•2•client_putinserver(id)",
                     ""},
        VerbatimCase{"Precache", 7, "precache", "Precache", 12, "1•2•plugin_precache()", ""},
        VerbatimCase{"ClientCommand", 11, "clientcommand", "Client Command", 36,
                     R"(1•3•register_clcmd("&1","command_>1")•command_>1(id)•Command:)", ""},
        // The task function is named after the answer, so the registration names "task_...".
        VerbatimCase{"TimedEvent", 13, "timedevent", "Timed Event", 38,
                     R"(1•3•set_task(#1,"task_&2",0)•task_>2()•Time (FLOAT -- eg: 5.0):)"
                     R"(•Function Name (eg: timer1):)",
                     ""},
        VerbatimCase{"TwoEntitysTouches", 17, "twoentitystouches", "Two Entitys Touches", 43,
                     R"(1•3•register_touch("&1","&2","touch_>1>2")•touch_>1>2(id, id1))"
                     R"(•Toucher (id) (Classname):•Touched (id1) (Classname):)",
                     "engine"}),
    [](const auto& info) { return info.param.name; });

TEST(EventPaletteTest, OnlyTouchAndSuicideNeedAModule) {
  std::vector<std::string_view> with_module;
  for (const EventEntry& event : BuiltInEvents()) {
    if (!event.include_module.empty()) with_module.push_back(event.key);
  }
  EXPECT_EQ(with_module, (std::vector<std::string_view>{"suicide", "twoentitystouches"}));
}

}  // namespace
}  // namespace quorvel
