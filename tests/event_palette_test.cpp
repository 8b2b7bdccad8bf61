/*
 * Tests the table that BuiltInEvents() returns in widening detail. One pass checks keys, captions
 * and picture numbers; another splits each record into fields and holds it to the form its second
 * field calls for, using one helper to match placeholders with questions. A parameterised suite
 * then compares six entries whole with literals. Entries are addressed by position, so moving or
 * inserting an event fails these tests even when its own record is right.
 */
#include "catalog/event_palette.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "model/picture_list.h"
#include "record_checks.h"
#include "records/entry_record.h"

namespace quorvel {
namespace {

using namespace testing_records;

TEST(EventPaletteTest, HoldsTwentyThreeEventsWithDistinctLowerCaseKeys) {
  const auto events = BuiltInEvents();
  // Fatal, because front(), back() and index 16 below would read outside a shorter list.
  ASSERT_EQ(events.size(), 23u);
  EXPECT_EQ(events.front().key, "playerspawn");
  EXPECT_EQ(events[16].key, "twoentitystouches");
  EXPECT_EQ(events.back().key, "mapend");
  std::set<std::string_view> keys;
  for (const EventEntry& event : events) {
    SCOPED_TRACE(event.key);
    EXPECT_FALSE(event.key.empty());
    for (char c : event.key) EXPECT_TRUE(c >= 'a' && c <= 'z') << "'" << c << "'";
    EXPECT_TRUE(keys.insert(event.key).second) << "duplicate key";
    EXPECT_FALSE(event.caption.empty());
    // Fatal, because the next two lines dereference the optional; it ends the whole test, so later
    // events go unchecked in that run.
    ASSERT_TRUE(event.picture.has_value());
    EXPECT_GE(*event.picture, 1);
    EXPECT_LE(*event.picture, kBuiltInPictures);
  }
}

// The questions of a record whose blanks stand in `scanned`: one per text or number
// placeholder, numbered without gaps, each asked (a digit of the code that asks nothing comes
// only after the last question), and re-use placeholders only for numbers asked.
void ExpectQuestionsOf(const Fields& fields, const std::string& scanned, std::size_t fixed,
                       const std::string& reusing) {
  // Guards the unsigned subtraction below, which would wrap for a record shorter than its fixed
  // part. A fatal failure here leaves only this helper, and the calling test carries on.
  ASSERT_GE(fields.size(), fixed);
  // The touch record has 6 fields, 4 of them fixed, so it asks 2 questions.
  const int questions = static_cast<int>(fields.size() - fixed);
  const std::vector<int> numbers = NumbersAfter(scanned, "&#");
  const std::vector<int> asked = OneTo(questions);
  // Compared as sets, so a number may stand twice and in any order, but a gap fails: blanks 1 and
  // 3 with two questions give {1, 3} against {1, 2}.
  EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()),
            std::set<int>(asked.begin(), asked.end()));
  const std::string markers = ScanMarkers(scanned);
  // Needed because substr clips at the end, so a string with too few markers would pass the next
  // check.
  ASSERT_GE(markers.size(), static_cast<std::size_t>(questions));
  EXPECT_EQ(markers.substr(0, questions).find_first_not_of("&#"), std::string::npos);
  for (int reused : NumbersAfter(reusing, ">")) {
    EXPECT_GE(reused, 1);
    EXPECT_LE(reused, questions);
  }
}

// Subkind 1 registers a fixed line, subkind 2 registers nothing, subkind 3 builds its line from
// answers, subkind 4 also describes its handler (its players, its first and last lines), each
// part possibly empty, with its blanks in its registration and handler lines.
TEST(EventPaletteTest, EveryRecordHasTheFormOfItsSubkind) {
  int by_subkind[5] = {};
  for (const EventEntry& event : BuiltInEvents()) {
    SCOPED_TRACE(event.key);
    const Fields fields = SplitRecord(event.record);
    ASSERT_GE(fields.size(), 3u);
    EXPECT_EQ(fields[0], "1");
    const std::string& subkind = fields[1];
    for (std::size_t i = 0; i < fields.size(); ++i) {
      // Only fields 4 to 6 of subkind 4 may be empty; in subkind 3, field 4 is already the first
      // question and must have text.
      if (subkind != "4" || i < 4 || i > 6) {
        EXPECT_FALSE(fields[i].empty()) << "field " << i;
      }
    }
    if (subkind == "1") {
      EXPECT_EQ(fields.size(), 4u);
      EXPECT_TRUE(NumbersAfter(event.record, "&#>").empty());
      ++by_subkind[1];
    } else if (subkind == "2") {
      EXPECT_EQ(fields.size(), 3u);
      EXPECT_TRUE(NumbersAfter(event.record, "&#>").empty());
      ++by_subkind[2];
    } else if (subkind == "3") {
      // Blanks count only in the registration, while re-use may stand in the handler too, as in
      // touch_>1>2(id, id1).
      ExpectQuestionsOf(fields, fields[2], 4, fields[2] + fields[3]);
      ++by_subkind[3];
    } else {
      ASSERT_EQ(subkind, "4");
      ASSERT_GE(fields.size(), 7u);
      // The bullet keeps the end of one field from running into the start of the next. Field 3 is
      // left out because it may re-use answers but holds no blanks of its own.
      const std::string scanned = fields[2] + "\u2022" + fields[5] + "\u2022" + fields[6];
      ExpectQuestionsOf(fields, scanned, 7, scanned + fields[3]);
      ++by_subkind[4];
    }
  }
  // The four counts add up to the 23 events, so changing an event's subkind means changing two of
  // them.
  EXPECT_EQ(by_subkind[1], 9);
  EXPECT_EQ(by_subkind[2], 6);
  EXPECT_EQ(by_subkind[3], 6);
  EXPECT_EQ(by_subkind[4], 2);
}

struct VerbatimCase {
  const char* name;
  // Counted from 1, while the table is indexed from 0; it must lie within the table.
  int position;
  std::string_view key;
  std::string_view caption;
  std::optional<int> picture;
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
  // The keys are collected in table order, so this also fixes that suicide comes before
  // twoentitystouches.
  EXPECT_EQ(with_module, (std::vector<std::string_view>{"suicide", "twoentitystouches"}));
}

}  // namespace
}  // namespace quorvel
