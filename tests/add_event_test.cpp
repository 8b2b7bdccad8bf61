#include "editing/add_event.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "scripted_prompt.h"

namespace quorvel {
namespace {

using testing::ElementsAre;

// A small palette of real events, plus two that name an include module; one of those cannot
// be filled, as its question field is missing.
constexpr std::array<EventEntry, 6> kEvents = {{
    {"playerspawn", "Player Spawn", 1,
     R"(1•1•register_event("ResetHUD","event_spawn","be")•event_spawn(id))", ""},
    {"playerjoin", "Player Join", 2, "1•2•client_putinserver(id)", ""},
    {"clientcommand", "Client Command", 36,
     R"(1•3•register_clcmd("&1","command_>1")•command_>1(id)•Command:)", ""},
    {"twoentitystouches", "Two Entitys Touches", 43,
     R"(1•3•register_touch("&1","&2","touch_>1>2")•touch_>1>2•Toucher (id) (Classname):)"
     "•Touched (id1) (Classname):",
     ""},
    {"hamspawn", "Ham Spawn", 7, R"(1•1•RegisterHam(Ham_Spawn,"player","ham_spawn")•ham_spawn(id))",
     "hamsandwich"},
    {"brokenevent", "Broken Event", 8, "1•3•f(&1)•h>1()", "fakemeta"},
}};
constexpr int kPlayerSpawn = 1;
constexpr int kPlayerJoin = 2;
constexpr int kClientCommand = 3;
constexpr int kTouch = 4;
constexpr int kHamSpawn = 5;
constexpr int kBroken = 6;

class AddEventTest : public testing::Test {
 protected:
  AddEventTest() { document_.includes.AddIfMissing("amxmodx"); }

  AddOutcome Add(std::optional<int> position, Prompt& prompt) {
    return AddEvent(document_, catalogue_, position, prompt).outcome;
  }
  void Remove(std::string_view key) {
    TreeNode* node = document_.tree.Find(key);
    ASSERT_NE(node, nullptr) << key;
    [[maybe_unused]] const DetachedNode removed = document_.tree.Detach(*node);
  }

  std::vector<std::string> RootKeys() const {
    std::vector<std::string> keys;
    for (const auto& root : document_.tree.roots()) keys.push_back(root->key);
    return keys;
  }

  Document document_;
  const Catalogue catalogue_{kEvents, CommandPalette(), PictureList::WithBuiltIns(), {}};
};

TEST_F(AddEventTest, AppendsFilledRootAfterTheOthersAndGivesIt) {
  ScriptedPrompt prompt({"player", "func_door"});
  ASSERT_EQ(Add(kPlayerSpawn, prompt), AddOutcome::kAdded);
  TreeNode* spawn = document_.tree.Find("playerspawn");

  const AddResult added = AddEvent(document_, catalogue_, kTouch, prompt);
  EXPECT_EQ(added.outcome, AddOutcome::kAdded);

  EXPECT_THAT(RootKeys(), ElementsAre("playerspawn", "twoentitystouches"));
  EXPECT_EQ(added.added, document_.tree.Find("twoentitystouches"));
  EXPECT_THAT(prompt.asked(), ElementsAre(AskedText("Toucher (id) (Classname):"),
                                          AskedText("Touched (id1) (Classname):")));
  const TreeNode* touch = document_.tree.Find("twoentitystouches");
  ASSERT_NE(touch, nullptr);
  EXPECT_EQ(touch->caption, "Two Entitys Touches");
  EXPECT_EQ(touch->palette_key, "twoentitystouches");
  EXPECT_EQ(touch->picture, 43);
  EXPECT_EQ(touch->parent, nullptr);
  EXPECT_EQ(touch->record,
            R"(1•3•register_touch("player","func_door","touch_playerfunc_door"))"
            "•touch_playerfunc_door•Toucher (id) (Classname):•Touched (id1) (Classname):");
  EXPECT_EQ(spawn->record, R"(1•1•register_event("ResetHUD","event_spawn","be")•event_spawn(id))");
}

TEST_F(AddEventTest, WithoutAPaletteEntryNothingChanges) {
  for (const std::optional<int> position : {std::optional<int>(), std::optional<int>(0),
                                            std::optional<int>(-1), std::optional<int>(7)}) {
    ScriptedPrompt prompt;
    EXPECT_EQ(Add(position, prompt), AddOutcome::kNoPaletteEntry);
    EXPECT_TRUE(prompt.asked().empty());
  }
  EXPECT_TRUE(document_.tree.empty());
}

TEST_F(AddEventTest, DuplicateEventAsksNothingUntilDeleted) {
  ScriptedPrompt prompt({"first", "second"});
  ASSERT_EQ(Add(kClientCommand, prompt), AddOutcome::kAdded);

  EXPECT_EQ(Add(kClientCommand, prompt), AddOutcome::kDuplicateKey);
  EXPECT_EQ(prompt.asked().size(), 1u);
  EXPECT_EQ(document_.tree.size(), 1u);
  EXPECT_EQ(document_.tree.Find("clientcommand")->record,
            R"(1•3•register_clcmd("first","command_first")•command_first(id)•Command:)");

  // The palette entry still holds its placeholders, so a new add starts afresh.
  Remove("clientcommand");
  EXPECT_EQ(Add(kClientCommand, prompt), AddOutcome::kAdded);
  EXPECT_EQ(document_.tree.Find("clientcommand")->record,
            R"(1•3•register_clcmd("second","command_second")•command_second(id)•Command:)");
}

// A handler-only event has no field for its re-use pass: the fill stops with the record as
// copied, which is already final.
TEST_F(AddEventTest, HandlerOnlyEventKeepsItsRecordWithoutPrompt) {
  ScriptedPrompt prompt;
  EXPECT_EQ(Add(kPlayerJoin, prompt), AddOutcome::kFillStopped);
  EXPECT_TRUE(prompt.asked().empty());
  EXPECT_EQ(document_.tree.Find("playerjoin")->record, "1•2•client_putinserver(id)");
}

TEST_F(AddEventTest, IncludeModuleIsListedOnceWhenTheNodeIsAdded) {
  ScriptedPrompt prompt;
  EXPECT_EQ(Add(kPlayerSpawn, prompt), AddOutcome::kAdded);
  EXPECT_THAT(document_.includes.names(), ElementsAre("amxmodx"));

  EXPECT_EQ(Add(kHamSpawn, prompt), AddOutcome::kAdded);
  Remove("hamspawn");
  EXPECT_EQ(Add(kHamSpawn, prompt), AddOutcome::kAdded);
  EXPECT_THAT(document_.includes.names(), ElementsAre("amxmodx", "hamsandwich"));
}

TEST_F(AddEventTest, IncludeModuleIsListedThoughTheFillStops) {
  ScriptedPrompt prompt;
  EXPECT_EQ(Add(kBroken, prompt), AddOutcome::kFillStopped);
  EXPECT_THAT(document_.includes.names(), ElementsAre("amxmodx", "fakemeta"));
  EXPECT_EQ(document_.tree.Find("brokenevent")->record, "1•3•f(&1)•h>1()");
  EXPECT_TRUE(prompt.asked().empty());
}

TEST_F(AddEventTest, DuplicateListsNoIncludeModule) {
  ASSERT_TRUE(document_.tree.AddRoot("hamspawn", "Stray", std::nullopt));
  ScriptedPrompt prompt;
  EXPECT_EQ(Add(kHamSpawn, prompt), AddOutcome::kDuplicateKey);
  EXPECT_THAT(document_.includes.names(), ElementsAre("amxmodx"));
  EXPECT_EQ(document_.tree.Find("hamspawn")->caption, "Stray");
}

}  // namespace
}  // namespace quorvel
