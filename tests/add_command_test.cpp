#include "editing/add_command.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "scripted_prompt.h"

namespace quorvel {
namespace {

using testing::ElementsAre;

constexpr const char* kGiveItemRecord =
    R"(2•1•give_item(#1,"&2")•Give to who? (id = Player that trigger event) (0 = ALL):)"
    "•Item Classname•fun";
constexpr const char* kGiveToWho = "Give to who? (id = Player that trigger event) (0 = ALL):";

// Palette positions of the fixture's small command palette.
constexpr int kPlayerGroup = 1;
constexpr int kGiveItem = 2;
constexpr int kRespawn = 3;
constexpr int kChangeMap = 5;
constexpr int kPluginFun = 6;
constexpr int kBroken = 7;

// Two events, "Player Spawn" selected, and a palette of real and plug-in commands.
class AddCommandTest : public testing::Test {
 protected:
  AddCommandTest() {
    CommandPalette& palette = project_.commands;
    palette.Add(std::nullopt, "playergroup", "Player Commands", 9);
    AddPaletteCommand("playergroup", "player-giveitem", "Give Item", 8, kGiveItemRecord);
    AddPaletteCommand("playergroup", "player-respawn", "Respawn", 13,
                      "2•1•spawn(#1)•Respawn who? (id = Player that trigger event) (0 = ALL):•fun");
    palette.Add(std::nullopt, "servergroup", "Server Commands", 23);
    AddPaletteCommand("servergroup", "server-changemap", "Change Map", 24,
                      R"(2•1•server_cmd("changelevel ^"&1^"")•Map name:•amxmodx)");
    AddPaletteCommand("playergroup", "plugin-funthing", "Fun Thing", std::nullopt,
                      "2•1•fun_thing(#1)•Who:•Fun");
    AddPaletteCommand("playergroup", "plugin-broken", "Broken", 57, "2•1•broken(&1)");
    project_.use_counters.assign(palette.size(), 0);

    project_.includes.AddIfMissing("amxmodx");
    spawn_ = project_.tree.AddRoot("playerspawn", "Player Spawn", 1);
    project_.tree.AddRoot("playerjoin", "Player Join", 2);
    project_.tree.Select(spawn_);
  }

  void AddPaletteCommand(std::string_view group, std::string key, std::string caption,
                         std::optional<int> picture, std::string record) {
    const int position = project_.commands.Add(group, std::move(key), std::move(caption), picture);
    project_.commands.SetRecord(position, std::move(record));
  }

  static std::vector<std::string> Keys(const TreeNode& parent) {
    std::vector<std::string> keys;
    for (const auto& child : parent.children) keys.push_back(child->key);
    return keys;
  }

  PluginProject project_;
  TreeNode* spawn_ = nullptr;
};

TEST_F(AddCommandTest, AppendsFilledChildAndItsModule) {
  ScriptedPrompt prompt({"id", "weapon_ak47"});
  EXPECT_EQ(AddCommand(project_, kGiveItem, prompt), AddOutcome::kAdded);

  EXPECT_THAT(prompt.asked(), ElementsAre(AskedNumber(kGiveToWho), AskedText("Item Classname")));
  const TreeNode* node = project_.tree.Find("player-giveitem0");
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->parent, spawn_);
  EXPECT_EQ(node->caption, "Give Item");
  EXPECT_EQ(node->palette_key, "player-giveitem");
  EXPECT_EQ(node->picture, 8);
  EXPECT_EQ(node->record, std::string(R"(2•1•give_item(id,"weapon_ak47")•)") + kGiveToWho +
                              "•Item Classname•fun");
  EXPECT_THAT(project_.includes.names(), ElementsAre("amxmodx", "fun"));
  EXPECT_EQ(project_.tree.selected(), spawn_);
  EXPECT_EQ(project_.use_counters[kGiveItem - 1], -1);
}

TEST_F(AddCommandTest, KeysCountPerPaletteNode) {
  ScriptedPrompt prompt;
  for (const int position : {kGiveItem, kGiveItem, kRespawn, kGiveItem}) {
    EXPECT_EQ(AddCommand(project_, position, prompt), AddOutcome::kAdded);
  }
  EXPECT_THAT(Keys(*spawn_), ElementsAre("player-giveitem0", "player-giveitem-1", "player-respawn0",
                                         "player-giveitem-2"));
  EXPECT_EQ(project_.use_counters[kGiveItem - 1], -3);
  EXPECT_EQ(project_.use_counters[kRespawn - 1], -1);
  EXPECT_EQ(project_.use_counters[kChangeMap - 1], 0);
}

TEST_F(AddCommandTest, IncludeModulesAreComparedExactly) {
  ScriptedPrompt prompt;
  AddCommand(project_, kChangeMap, prompt);
  EXPECT_THAT(project_.includes.names(), ElementsAre("amxmodx"));
  AddCommand(project_, kGiveItem, prompt);
  AddCommand(project_, kRespawn, prompt);
  AddCommand(project_, kPluginFun, prompt);
  EXPECT_THAT(project_.includes.names(), ElementsAre("amxmodx", "fun", "Fun"));
}

TEST_F(AddCommandTest, ChangeMapAsksForTheMapAsText) {
  ScriptedPrompt prompt({"de_dust2"});
  EXPECT_EQ(AddCommand(project_, kChangeMap, prompt), AddOutcome::kAdded);
  EXPECT_THAT(prompt.asked(), ElementsAre(AskedText("Map name:")));
  EXPECT_EQ(project_.tree.Find("server-changemap0")->record,
            R"(2•1•server_cmd("changelevel ^"de_dust2^"")•Map name:•amxmodx)");
}

// Commands belong to events: with a command selected, or anything deeper, the new command
// joins the event at the top.
TEST_F(AddCommandTest, SelectedCommandStandsForItsEvent) {
  ScriptedPrompt prompt;
  ASSERT_EQ(AddCommand(project_, kGiveItem, prompt), AddOutcome::kAdded);
  TreeNode* command = project_.tree.Find("player-giveitem0");
  TreeNode* nested = project_.tree.AddChild("player-giveitem0", "nested", "Nested", std::nullopt);
  ASSERT_NE(nested, nullptr);

  for (TreeNode* selected : {command, nested}) {
    project_.tree.Select(selected);
    EXPECT_EQ(AddCommand(project_, kRespawn, prompt), AddOutcome::kAdded);
    EXPECT_EQ(project_.tree.selected(), selected);
  }
  EXPECT_THAT(Keys(*spawn_),
              ElementsAre("player-giveitem0", "player-respawn0", "player-respawn-1"));
  EXPECT_THAT(Keys(*command), ElementsAre("nested"));
}

TEST_F(AddCommandTest, WithoutPaletteSelectionNothingChanges) {
  for (const std::optional<int> position :
       {std::optional<int>(), std::optional<int>(0), std::optional<int>(8)}) {
    ScriptedPrompt prompt;
    EXPECT_EQ(AddCommand(project_, position, prompt), AddOutcome::kNoPaletteSelection);
  }
  EXPECT_THAT(project_.use_counters, testing::Each(0));
  EXPECT_TRUE(spawn_->children.empty());
}

TEST_F(AddCommandTest, GroupAddsNothingAndKeepsItsCounter) {
  ScriptedPrompt prompt;
  EXPECT_EQ(AddCommand(project_, kPlayerGroup, prompt), AddOutcome::kNoRecord);
  EXPECT_EQ(project_.use_counters[kPlayerGroup - 1], 0);
  EXPECT_EQ(project_.tree.size(), 2u);
  EXPECT_TRUE(prompt.asked().empty());
}

TEST_F(AddCommandTest, WithoutTreeSelectionOnlyTheCounterIsLowered) {
  project_.tree.ClearSelection();
  ScriptedPrompt prompt;
  EXPECT_EQ(AddCommand(project_, kGiveItem, prompt), AddOutcome::kNoTreeSelection);
  EXPECT_EQ(project_.use_counters[kGiveItem - 1], -1);
  EXPECT_EQ(project_.tree.size(), 2u);
  EXPECT_TRUE(prompt.asked().empty());
  EXPECT_THAT(project_.includes.names(), ElementsAre("amxmodx"));
}

// A key already taken costs its counter value: the next add skips past it.
TEST_F(AddCommandTest, DuplicateKeyAsksNothingAndTheNextAddMovesOn) {
  ASSERT_NE(project_.tree.AddRoot("player-giveitem0", "Taken", std::nullopt), nullptr);
  ScriptedPrompt prompt;
  EXPECT_EQ(AddCommand(project_, kGiveItem, prompt), AddOutcome::kDuplicateKey);
  EXPECT_TRUE(prompt.asked().empty());
  EXPECT_TRUE(spawn_->children.empty());
  EXPECT_EQ(project_.tree.Find("player-giveitem0")->caption, "Taken");

  EXPECT_EQ(AddCommand(project_, kGiveItem, prompt), AddOutcome::kAdded);
  EXPECT_THAT(Keys(*spawn_), ElementsAre("player-giveitem-1"));
}

TEST_F(AddCommandTest, StoppedFillKeepsTheCopyAndListsNoModule) {
  ScriptedPrompt prompt;
  EXPECT_EQ(AddCommand(project_, kBroken, prompt), AddOutcome::kFillStopped);
  const TreeNode* node = project_.tree.Find("plugin-broken0");
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->record, "2•1•broken(&1)");
  EXPECT_EQ(node->picture, 57);
  EXPECT_EQ(project_.use_counters[kBroken - 1], -1);
  EXPECT_THAT(project_.includes.names(), ElementsAre("amxmodx"));
}

}  // namespace
}  // namespace quorvel
