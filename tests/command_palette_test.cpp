/*
 * Pins down the table of built-in commands that FillCommandPalette writes, and the rules
 * CommandPalette.Add follows when a palette grows. Positions count from 1 and run through groups
 * and entries alike, so the tests walk from 1 to size() and read each node with at(). The fixtures
 * fill a fresh palette for each test, so the one test that adds to it disturbs no other. General
 * rules on keys, records and pictures are checked across the table, while the parameterized cases
 * compare chosen entries word for word. Adding or moving a built-in entry shifts the positions
 * after it, and with them the numbers written out here.
 */
#include "catalog/command_palette.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/event_palette.h"
#include "model/picture_list.h"
#include "record_checks.h"
#include "records/entry_record.h"

namespace quorvel {
namespace {

using namespace testing_records;

class BuiltInCommandsTest : public testing::Test {
 protected:
  // The palette starts empty, so the first built-in node gets position 1 and the literal positions
  // in the tests hold.
  BuiltInCommandsTest() { FillCommandPalette(palette_); }
  CommandPalette palette_;
};

// Positions are part of what is tested: a group's children must be exactly the positions between
// it and the next root. The root at 25 is followed by the one at 30, so its children must be 26,
// 27, 28 and 29.
TEST_F(BuiltInCommandsTest, EightGroupsHoldTheirEntriesAtTheirPositions) {
  ASSERT_EQ(palette_.size(), 61u);
  EXPECT_EQ(palette_.roots(), (std::vector<int>{1, 25, 30, 36, 39, 41, 51, 55}));
  // Each group's entries follow it at once, up to the next group.
  std::vector<int> roots = palette_.roots();
  // An end mark one past the last position, 61, so that the last group, at 55, is checked like the
  // others and must hold 56 to 61.
  roots.push_back(62);
  for (std::size_t g = 0; g + 1 < roots.size(); ++g) {
    const PaletteNode& group = palette_.at(roots[g]);
    SCOPED_TRACE(group.key);
    std::vector<int> expected_children;
    for (int p = roots[g] + 1; p < roots[g + 1]; ++p) expected_children.push_back(p);
    EXPECT_EQ(group.children, expected_children);
  }
  EXPECT_EQ(palette_.at(1).children.size(), 23u);
  EXPECT_EQ(palette_.at(40).key, "entity-forceuse");
}

// Find gives one position for a key, so if two nodes shared a key, at least one of them would fail
// the comparison with its own position.
TEST_F(BuiltInCommandsTest, KeysAreDistinctAndNamedAfterTheirGroup) {
  for (int position = 1; position <= static_cast<int>(palette_.size()); ++position) {
    const PaletteNode& node = palette_.at(position);
    SCOPED_TRACE(node.key);
    EXPECT_EQ(palette_.Find(node.key), position);
    EXPECT_FALSE(node.caption.empty());
    if (!node.parent) {
      // The name check further down cuts these five letters off a parent's key, so a root without
      // them ends the test here.
      ASSERT_TRUE(node.key.ends_with("group"));
      EXPECT_GT(node.key.size(), 5u);
      EXPECT_EQ(node.record, "");
      continue;
    }
    const std::string& group_key = palette_.at(*node.parent).key;
    // From "playergroup" this leaves "player", so the group's entries must start with "player-"
    // and have something after the hyphen.
    const std::string word = group_key.substr(0, group_key.size() - 5);
    EXPECT_TRUE(node.key.starts_with(word + "-")) << "group " << group_key;
    EXPECT_GT(node.key.size(), word.size() + 1);
    // The built-in palette has two levels only: an entry that has a parent is never itself a
    // parent.
    EXPECT_TRUE(node.children.empty());
  }
}

// Kind 2, subkind 1 (a block: kind 3, a condition's subkind 2 in the group of conditions, each
// other block once in its own group), a template, one question per text or number placeholder
// (numbered from 1, each once, no stray digit in the way of the scan, no re-use placeholder),
// then the module.
TEST_F(BuiltInCommandsTest, EveryEntryRecordHasTheFormOfItsKind) {
  std::vector<std::string> blocks;
  for (int position = 1; position <= static_cast<int>(palette_.size()); ++position) {
    const PaletteNode& node = palette_.at(position);
    if (!node.parent) continue;
    SCOPED_TRACE(node.key);
    const Fields fields = SplitRecord(node.record);
    // Kind, subkind, template and module are the least a record holds; fewer would make the
    // indexes below run past the end and the question count negative.
    ASSERT_GE(fields.size(), 4u);
    const std::string& group = palette_.at(*node.parent).key;
    if (group == "conditiongroup") {
      EXPECT_EQ(fields[0] + fields[1], "32");
    } else if (group == "blockgroup") {
      EXPECT_EQ(fields[0], "3");
      blocks.push_back(fields[1]);
    } else if (group == "countergroup") {
      // Its commands change a counter, its conditions test one.
      EXPECT_TRUE(fields[0] + fields[1] == "21" || fields[0] + fields[1] == "32");
      EXPECT_TRUE(fields[2].starts_with("{counter &1 of #2}"));
    } else {
      EXPECT_EQ(fields[0], "2");
      EXPECT_EQ(fields[1], "1");
    }
    for (const std::string& field : fields) EXPECT_FALSE(field.empty());
    // What is left after the four fixed fields is the questions. The record of "player-giveitem"
    // splits into six fields, so it has two questions, and its template give_item(#1,"&2") must
    // number its placeholders 1 and 2.
    const int questions = static_cast<int>(fields.size()) - 4;
    EXPECT_EQ(NumbersAfter(fields[2], "&#"), OneTo(questions));
    EXPECT_EQ(ScanMarkers(fields[2]).find_first_not_of("&#"), std::string::npos);
    EXPECT_EQ(ScanMarkers(fields[2]).size(), static_cast<std::size_t>(questions));
    EXPECT_TRUE(NumbersAfter(fields[2], ">").empty());
    const std::string& module = fields.back();
    EXPECT_TRUE(module == "amxmodx" || module == "fun" || module == "engine") << module;
  }
  // Subkinds were collected in position order, so this fixes their order as well as that each
  // occurs once.
  EXPECT_EQ(blocks, (std::vector<std::string>{"4", "5", "6"}));
}

// Every built-in picture is shown somewhere; only picture 12 twice (the event "Precache" and the
// group "Precache Commands"). The conditions and blocks after position 40 borrow theirs.
TEST_F(BuiltInCommandsTest, BothPalettesUseEveryPictureOnceButTwelveTwice) {
  std::map<int, int> uses;
  for (const EventEntry& event : BuiltInEvents()) {
    ASSERT_TRUE(event.picture.has_value()) << event.key;
    ++uses[*event.picture];
  }
  for (int position = 1; position <= 40; ++position) {
    ASSERT_TRUE(palette_.at(position).picture.has_value()) << palette_.at(position).key;
    ++uses[*palette_.at(position).picture];
  }
  // The map is sorted by picture number. As many different numbers as there are pictures, the
  // lowest 1 and the highest kBuiltInPictures, leave no room for a gap or a number out of range.
  EXPECT_EQ(uses.size(), static_cast<std::size_t>(kBuiltInPictures));
  EXPECT_EQ(uses.begin()->first, 1);
  EXPECT_EQ(uses.rbegin()->first, kBuiltInPictures);
  for (const auto& [picture, count] : uses) {
    EXPECT_EQ(count, picture == 12 ? 2 : 1) << "picture " << picture;
  }
}

// A new node takes the next free position, 62, even though its group ends at 24, so existing
// positions stay as they were. Only the group's list of children ties it to the group.
TEST_F(BuiltInCommandsTest, PluginCommandJoinsABuiltInGroupAfterItsLastCommand) {
  EXPECT_EQ(palette_.Add("playergroup", "player-extra", "Extra", 57), 62);
  const std::vector<int>& children = palette_.at(1).children;
  ASSERT_EQ(children.size(), 24u);
  EXPECT_EQ(children.back(), 62);
  // Index 22 is the 23rd child, which was the last before the addition; it must still stand just
  // ahead of the new one.
  EXPECT_EQ(palette_.at(children[22]).key, "player-slayplayer");
}

// Builds a single chain, one node per level. As the palette starts empty and a root has depth 1,
// each node's position equals its depth, which is why one number serves for both checks.
TEST(CommandPaletteTest, NestsNoDeeperThanTheBound) {
  CommandPalette palette;
  ASSERT_EQ(palette.Add(std::nullopt, "level1", "Level 1", std::nullopt), 1);
  for (int depth = 2; depth <= kMaxPaletteDepth; ++depth) {
    const std::string parent = "level" + std::to_string(depth - 1);
    ASSERT_EQ(palette.Add(parent, "level" + std::to_string(depth), "Level", std::nullopt), depth);
    EXPECT_EQ(palette.at(depth).depth, depth);
  }
  const std::string deepest = "level" + std::to_string(kMaxPaletteDepth);
  // A refused Add must leave no trace: no position returned, no key to find and no child listed
  // under the parent.
  EXPECT_EQ(palette.Add(deepest, "too-deep", "Too deep", std::nullopt), std::nullopt);
  EXPECT_EQ(palette.Find("too-deep"), std::nullopt);
  EXPECT_TRUE(palette.at(kMaxPaletteDepth).children.empty());
  // The deepest level still takes siblings.
  EXPECT_NE(palette.Add("level31", "beside", "Beside", std::nullopt), std::nullopt);
}

// One expected palette node. The views point at string literals, which outlive the test; name
// becomes the end of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct VerbatimCase {
  const char* name;
  int position;
  std::string_view key;
  std::string_view caption;
  int picture;
  std::string_view record;
};

class CommandVerbatimTest : public testing::TestWithParam<VerbatimCase> {
 protected:
  CommandVerbatimTest() { FillCommandPalette(palette_); }
  CommandPalette palette_;
};

TEST_P(CommandVerbatimTest, MatchesTheCatalogue) {
  const VerbatimCase& expected = GetParam();
  // Stops before at() if the table's length has changed, since the expected positions would then
  // no longer be reliable.
  ASSERT_EQ(palette_.size(), 61u);
  const PaletteNode& node = palette_.at(expected.position);
  EXPECT_EQ(node.key, expected.key);
  EXPECT_EQ(node.caption, expected.caption);
  // The node's picture is optional, and an empty optional equals no number, so a missing picture
  // fails here too.
  EXPECT_EQ(node.picture, expected.picture);
  EXPECT_EQ(node.record, expected.record);
}

// A sample that covers groups, whose record is empty, and entries with two to eleven questions.
// Records are written as adjacent literals that the compiler joins into one; raw literals are used
// where the template itself contains quotes.
INSTANTIATE_TEST_SUITE_P(
    Commands, CommandVerbatimTest,
    testing::Values(
        VerbatimCase{"PlayerGroup", 1, "playergroup", "Player Commands", 9, ""},
        VerbatimCase{"PrintsMessage", 2, "player-printsmessageonuser(onchat)",
                     "Prints Message on user (On Chat)", 7,
                     R"(2•1•client_print(#1,print_chat,"&2"&3))"
                     R"(•Print to who? (id = Player that trigger event) (0 = ALL):•Message:)"
                     R"(•Extra (put ,) (Leave Blank for nothing):•amxmodx)"},
        VerbatimCase{"GiveItem", 3, "player-giveitem", "Give Item", 8,
                     R"(2•1•give_item(#1,"&2"))"
                     R"(•Give to who? (id = Player that trigger event) (0 = ALL):•Item Classname)"
                     R"(•fun)"},
        VerbatimCase{"FootstepSound", 7, "player-footstepssound", "Footstep Sound", 14,
                     "2•1•set_user_footsteps(#1,#2)"
                     "•Set silent footsteps to who? (id = Player that trigger event) (0 = ALL):"
                     "•Silent footsteps? (1 = Yes | 0 = No):•fun"},
        // entity_set_float is an engine native.
        VerbatimCase{"SetUserGravity", 9, "player-setusergravity", "Set user Gravity", 20,
                     "2•1•entity_set_float(#1,EV_FL_gravity,#2)"
                     "•Set Gravity to who? (id = Player that trigger event) (0 = ALL):"
                     "•Gravity (FLOAT -- eg: 0.3) (Normal: 1.0):•engine"},
        VerbatimCase{"SetHudMessageFirst", 16, "player-sethudmessage(1st)", "Set HUD Message (1st)",
                     48,
                     "2•1•set_hudmessage(#1,#2, #3, #4, #5, #6, #7, #8, #9, #10, #11)"
                     "•Red Amount:•Green Amount:•Blue Amount:"
                     "•X Position (FLOAT -- eg: -1.0) (Center: -1.0) (Max: 1.0) (Min: 0.0):"
                     "•Y Position (FLOAT -- eg: -1.0) (Center: -1.0) (Max: 1.0) (Min: 0.0):"
                     "•Effects (Default: 0):•Effect Time (FLOAT -- eg: 4.3) (Default: 6.0):"
                     "•Display Time (FLOAT -- eg: 15.0) (Default: 12.0):"
                     "•Fade-In Time (FLOAT -- eg: 1.0) (Default: 0.1):"
                     "•Fade-Out Time (FLOAT -- eg: 1.0) (Default: 0.2):•Channel (Default: 4):"
                     "•amxmodx"},
        VerbatimCase{"SlayPlayer", 24, "player-slayplayer", "Slay Player", 56,
                     "2•1•user_kill(#1,#2)•Slay who? (id = Player that triggered) (0 = All):"
                     "•Decrease Frags? (1 = Yes | 0 = No):•amxmodx"},
        VerbatimCase{"PrecacheGroup", 25, "precachegroup", "Precache Commands", 12, ""},
        VerbatimCase{"BanPlayer", 34, "server-banplayer", "Ban Player", 27,
                     R"(2•1•server_cmd("ban ^"&1^" #2 kick"#3)•Steamid:•Minutes (0 = Infinite):)"
                     R"(•Extra (Put ,) (Leave blank to nothing):•amxmodx)"},
        VerbatimCase{"ForceUse", 40, "entity-forceuse", "Force Use", 45,
                     "2•1•force_use(#1,#2)•Entity (USE) id (Can be player id):"
                     "•Entity (USED) id (Can be player id):•engine"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace quorvel
