/*
 * Checks AddCommand by its outcome and by what it leaves behind: the new node and its record, the
 * questions asked, the use counters and the include list. The fixture gives each test a fresh
 * palette and a document with two events, and its Add runs the command on `target_` with a
 * scripted prompt. Several adds in one test share the document, so keys, counters and includes
 * carry over from one to the next.
 */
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

// The fields of a record are parted by "•": here the code stands third, then a question for each
// blank, then the module. "#1" is asked as a number and "&2" as a text.
constexpr const char* kGiveItemRecord =
    R"(2•1•give_item(#1,"&2")•Give to who? (id = Player that trigger event) (0 = ALL):)"
    "•Item Classname•fun";
// Repeats the first question of kGiveItemRecord word for word; the tests compare the asked text
// with it, so the two must change together.
constexpr const char* kGiveToWho = "Give to who? (id = Player that trigger event) (0 = ALL):";

// Palette positions of the fixture's small command palette.
constexpr int kPlayerGroup = 1;
constexpr int kGiveItem = 2;
constexpr int kRespawn = 3;
constexpr int kChangeMap = 5;
constexpr int kPluginFun = 6;
constexpr int kBroken = 7;

// Returns void because ASSERT_TRUE leaves its function with a plain return. That protects the use
// of `*position` but ends only this helper, not the test.
void AddPaletteCommand(CommandPalette& palette, std::string_view group, std::string key,
                       std::string caption, std::optional<int> picture, std::string record) {
  const std::optional<int> position =
      palette.Add(group, std::move(key), std::move(caption), picture);
  ASSERT_TRUE(position);
  palette.SetRecord(*position, std::move(record));
}

// A palette of real and plug-in commands.
CommandPalette MakePalette() {
  // Positions count from 1 in the order of adding, across the groups: Fun Thing joins the player
  // group after Change Map was added and is 6. An entry put in between would shift the constants
  // above.
  CommandPalette palette;
  EXPECT_TRUE(palette.Add(std::nullopt, "playergroup", "Player Commands", 9));
  AddPaletteCommand(palette, "playergroup", "player-giveitem", "Give Item", 8, kGiveItemRecord);
  AddPaletteCommand(palette, "playergroup", "player-respawn", "Respawn", 13,
                    "2•1•spawn(#1)•Respawn who? (id = Player that trigger event) (0 = ALL):•fun");
  EXPECT_TRUE(palette.Add(std::nullopt, "servergroup", "Server Commands", 23));
  AddPaletteCommand(palette, "servergroup", "server-changemap", "Change Map", 24,
                    R"(2•1•server_cmd("changelevel ^"&1^"")•Map name:•amxmodx)");
  AddPaletteCommand(palette, "playergroup", "plugin-funthing", "Fun Thing", std::nullopt,
                    "2•1•fun_thing(#1)•Who:•Fun");
  // The code has a blank 1 but no question follows it, which makes the add end in kFillStopped.
  AddPaletteCommand(palette, "playergroup", "plugin-broken", "Broken", 57, "2•1•broken(&1)");
  return palette;
}

// Two events, the command going under "Player Spawn".
class AddCommandTest : public testing::Test {
 protected:
  // Failures are reported with EXPECT, since gtest's ASSERT macros cannot be used in a
  // constructor.
  AddCommandTest() {
    document_.includes.AddIfMissing("amxmodx");
    spawn_ = &document_.tree.AddRoot("playerspawn", "Player Spawn", 1)->get();
    document_.tree.SetRecord(
        *spawn_, "1•1•register_event(\"ResetHUD\",\"event_spawn\",\"be\")•event_spawn(id)");
    TreeNode* join = NodeOf(document_.tree.AddRoot("playerjoin", "Player Join", 2));
    EXPECT_TRUE(join);
    if (join != nullptr) document_.tree.SetRecord(*join, "1•2•client_putinserver(id)");
    target_ = spawn_;
  }

  AddOutcome Add(std::optional<int> position, Prompt& prompt) {
    return AddCommand(document_, catalogue_, position, target_, prompt).outcome;
  }
  UseCounter Counter(int position) const {
    return document_.use_counters.Current(catalogue_.commands().at(position).key);
  }

  static std::vector<std::string> Keys(const TreeNode& parent) {
    std::vector<std::string> keys;
    for (const auto& child : parent.children) keys.push_back(child->key);
    return keys;
  }

  const Catalogue catalogue_{{}, MakePalette(), PictureList::WithBuiltIns(), {}};
  Document document_;
  TreeNode* spawn_ = nullptr;
  const TreeNode* target_ = nullptr;  // the node the view has selected
};

TEST_F(AddCommandTest, AppendsFilledChildAndItsModule) {
  ScriptedPrompt prompt({"id", "weapon_ak47"});
  EXPECT_EQ(Add(kGiveItem, prompt), AddOutcome::kAdded);

  EXPECT_THAT(prompt.asked(), ElementsAre(AskedNumber(kGiveToWho), AskedText("Item Classname")));
  // The key is the palette key followed by the counter's value before the add, here 0; the add
  // lowers the counter to -1.
  const TreeNode* node = document_.tree.Find("player-giveitem0");
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->parent, spawn_);
  EXPECT_EQ(node->caption, "Give Item");
  EXPECT_EQ(node->palette_key, "player-giveitem");
  EXPECT_EQ(node->picture, 8);
  EXPECT_EQ(node->record, std::string(R"(2•1•give_item(id,"weapon_ak47")•)") + kGiveToWho +
                              "•Item Classname•fun");
  EXPECT_THAT(document_.includes.names(), ElementsAre("amxmodx", "fun"));
  EXPECT_EQ(Counter(kGiveItem), -1);
}

// A question that asks for a player names the players the event offers, where they are more
// than the "id" every such question speaks of; a text question asks as it stands.
TEST_F(AddCommandTest, APlayerQuestionNamesThePlayersOfItsEvent) {
  const struct {
    const char* event_record;
    std::string note;
  } cases[] = {
      {"1•2•client_putinserver(id)", ""},
      {"1•3•set_task(#1,\"task_&2\",0)•task_x()•Time:•Name:",
       "\nThis event has no player: answer 0 (all players), not id."},
      {"1•4•register_event(\"DeathMsg\",\"event_death\",\"a\")•event_death()•id killer victim"
       "•new killer = read_data(1)••",
       "\nThe players of this event: id, killer, victim (or 0 for all players)."},
  };
  // The rounds add to the same event, whose record is replaced each time. The answer "killer" is
  // accepted in all three, even where the event offers only `id` or no player: the note informs
  // and refuses nothing.
  for (const auto& c : cases) {
    document_.tree.SetRecord(*spawn_, c.event_record);
    ScriptedPrompt prompt({"killer", "weapon_ak47"});
    EXPECT_EQ(Add(kGiveItem, prompt), AddOutcome::kAdded);
    EXPECT_THAT(prompt.asked(),
                ElementsAre(ScriptedPrompt::Asked{"[NUMBER] " + std::string(kGiveToWho) + c.note,
                                                  "Question [NUMBER]"},
                            AskedText("Item Classname")))
        << c.event_record;
  }
}

// Give Item's counter goes 0, -1, -2, -3, so its keys end in 0, -1 and -2, the dash being the
// minus sign. Respawn counts on its own from 0.
TEST_F(AddCommandTest, KeysCountPerPaletteNode) {
  ScriptedPrompt prompt;
  for (const int position : {kGiveItem, kGiveItem, kRespawn, kGiveItem}) {
    EXPECT_EQ(Add(position, prompt), AddOutcome::kAdded);
  }
  EXPECT_THAT(Keys(*spawn_), ElementsAre("player-giveitem0", "player-giveitem-1", "player-respawn0",
                                         "player-giveitem-2"));
  EXPECT_EQ(Counter(kGiveItem), -3);
  EXPECT_EQ(Counter(kRespawn), -1);
  EXPECT_EQ(Counter(kChangeMap), 0);
}

// Change Map's "amxmodx" is listed from the start and Respawn's "fun" since Give Item, so neither
// is added twice; Fun Thing's "Fun" differs in case and gets an entry of its own.
TEST_F(AddCommandTest, IncludeModulesAreComparedExactly) {
  ScriptedPrompt prompt;
  Add(kChangeMap, prompt);
  EXPECT_THAT(document_.includes.names(), ElementsAre("amxmodx"));
  Add(kGiveItem, prompt);
  Add(kRespawn, prompt);
  Add(kPluginFun, prompt);
  EXPECT_THAT(document_.includes.names(), ElementsAre("amxmodx", "fun", "Fun"));
}

TEST_F(AddCommandTest, ChangeMapAsksForTheMapAsText) {
  ScriptedPrompt prompt({"de_dust2"});
  EXPECT_EQ(Add(kChangeMap, prompt), AddOutcome::kAdded);
  EXPECT_THAT(prompt.asked(), ElementsAre(AskedText("Map name:")));
  // Only "&1" gives way to the answer; the escaped quotes around it and the question stay in the
  // record.
  EXPECT_EQ(document_.tree.Find("server-changemap0")->record,
            R"(2•1•server_cmd("changelevel ^"de_dust2^"")•Map name:•amxmodx)");
}

// Commands belong to events: with a command selected, or anything deeper, the new command
// joins the event at the top.
TEST_F(AddCommandTest, SelectedCommandStandsForItsEvent) {
  ScriptedPrompt prompt;
  ASSERT_EQ(Add(kGiveItem, prompt), AddOutcome::kAdded);
  TreeNode* command = document_.tree.Find("player-giveitem0");
  // Put into the tree directly, since AddCommand would hang it under the event.
  const AddedNode nested =
      document_.tree.AddChild("player-giveitem0", "nested", "Nested", std::nullopt);
  ASSERT_TRUE(nested);

  for (const TreeNode* selected : {command, &nested->get()}) {
    target_ = selected;
    EXPECT_EQ(Add(kRespawn, prompt), AddOutcome::kAdded);
  }
  EXPECT_THAT(Keys(*spawn_),
              ElementsAre("player-giveitem0", "player-respawn0", "player-respawn-1"));
  EXPECT_THAT(Keys(*command), ElementsAre("nested"));
}

TEST_F(AddCommandTest, WithoutAPaletteEntryNothingChanges) {
  // No position at all, one below the first entry and one past the palette's seven.
  for (const std::optional<int> position :
       {std::optional<int>(), std::optional<int>(0), std::optional<int>(8)}) {
    ScriptedPrompt prompt;
    EXPECT_EQ(Add(position, prompt), AddOutcome::kNoPaletteEntry);
  }
  EXPECT_TRUE(document_.use_counters.untouched());
  EXPECT_TRUE(spawn_->children.empty());
}

TEST_F(AddCommandTest, GroupAddsNothingAndKeepsItsCounter) {
  ScriptedPrompt prompt;
  // A group has no record, and the add ends on that before it lowers the counter.
  EXPECT_EQ(Add(kPlayerGroup, prompt), AddOutcome::kNoRecord);
  EXPECT_EQ(Counter(kPlayerGroup), 0);
  EXPECT_EQ(document_.tree.size(), 2u);
  EXPECT_TRUE(prompt.asked().empty());
}

TEST_F(AddCommandTest, WithoutATargetOnlyTheCounterIsLowered) {
  target_ = nullptr;
  ScriptedPrompt prompt;
  // The counter is lowered even though no node is made, so this number is spent and the next Give
  // Item would get -1.
  EXPECT_EQ(Add(kGiveItem, prompt), AddOutcome::kNoTarget);
  EXPECT_EQ(Counter(kGiveItem), -1);
  EXPECT_EQ(document_.tree.size(), 2u);
  EXPECT_TRUE(prompt.asked().empty());
  EXPECT_THAT(document_.includes.names(), ElementsAre("amxmodx"));
}

// A key already taken costs its counter value: the next add skips past it.
TEST_F(AddCommandTest, DuplicateKeyAsksNothingAndTheNextAddMovesOn) {
  // The taken key belongs to a root, not to a command of the event: keys are unique across the
  // whole tree. The refused add still lowers the counter from 0 to -1, the number the next add
  // uses.
  ASSERT_TRUE(document_.tree.AddRoot("player-giveitem0", "Taken", std::nullopt));
  ScriptedPrompt prompt;
  EXPECT_EQ(Add(kGiveItem, prompt), AddOutcome::kDuplicateKey);
  EXPECT_TRUE(prompt.asked().empty());
  EXPECT_TRUE(spawn_->children.empty());
  EXPECT_EQ(document_.tree.Find("player-giveitem0")->caption, "Taken");

  EXPECT_EQ(Add(kGiveItem, prompt), AddOutcome::kAdded);
  EXPECT_THAT(Keys(*spawn_), ElementsAre("player-giveitem-1"));
}

// A counter stays where a project file can store it: at its last value the add is refused
// before anything changes, and the counter stays where it stood.
TEST_F(AddCommandTest, CounterAtItsLeastRefusesTheAdd) {
  // One above the limit: the first add uses kLeastUseCounter + 1 in its key, the -9007199254740991
  // below, and lowers the counter to the limit. The second finds it there and is refused.
  document_.use_counters.Set("player-giveitem", kLeastUseCounter + 1);
  ScriptedPrompt prompt({"id", "weapon_knife"});
  EXPECT_EQ(Add(kGiveItem, prompt), AddOutcome::kAdded);
  EXPECT_THAT(Keys(*spawn_), ElementsAre("player-giveitem-9007199254740991"));
  EXPECT_EQ(Counter(kGiveItem), kLeastUseCounter);

  EXPECT_EQ(Add(kGiveItem, prompt), AddOutcome::kCounterSpent);
  EXPECT_EQ(Counter(kGiveItem), kLeastUseCounter);
  EXPECT_EQ(spawn_->children.size(), 1u);
  EXPECT_EQ(prompt.asked().size(), 2u) << "the refused add asks nothing";
  EXPECT_EQ(Add(kRespawn, prompt), AddOutcome::kAdded) << "other counters go on";
}

TEST_F(AddCommandTest, StoppedFillKeepsTheCopyAndListsNoModule) {
  ScriptedPrompt prompt;
  // A stopped fill is not rolled back: the node stays with the palette's record unfilled, and its
  // counter value is used up.
  EXPECT_EQ(Add(kBroken, prompt), AddOutcome::kFillStopped);
  const TreeNode* node = document_.tree.Find("plugin-broken0");
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->record, "2•1•broken(&1)");
  EXPECT_EQ(node->picture, 57);
  EXPECT_EQ(Counter(kBroken), -1);
  EXPECT_THAT(document_.includes.names(), ElementsAre("amxmodx"));
}

}  // namespace
}  // namespace quorvel
