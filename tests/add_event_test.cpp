/*
 * Checks how a palette event becomes a root of a document's tree: where it lands, how the
 * placeholders in its record are filled from the prompt's answers, and which include module gets
 * listed. A test passes AddEvent a position counted from 1 and a ScriptedPrompt that hands out its
 * answers in order, then looks at the outcome, the tree, the include names and the questions
 * asked. The later, table-driven test makes several adds to one document, as a function's name
 * there depends on the events added before it.
 */
#include "editing/add_event.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <utility>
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
// These positions count from 1 and follow the order of kEvents, so moving or inserting an entry
// there means renumbering here. They are not the picture numbers: kTouch is 4 while its entry
// holds 43.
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
  // ASSERT_NE returns from this helper alone: when the key is absent the test is marked failed,
  // but its following lines still run.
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
  // Player Spawn asks nothing, so both answers are still there for the touch event, which asks
  // twice.
  ScriptedPrompt prompt({"player", "func_door"});
  ASSERT_EQ(Add(kPlayerSpawn, prompt), AddOutcome::kAdded);
  // Taken before the second add and read after it, so the node has to stay in place when another
  // root is appended.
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
  // The first answer replaces &1 and >1, the second &2 and >2. In touch_>1>2 the marks stand side
  // by side, so the answers are joined with nothing between them, in the registration and the
  // handler alike.
  EXPECT_EQ(touch->record,
            R"(1•3•register_touch("player","func_door","touch_playerfunc_door"))"
            "•touch_playerfunc_door•Toucher (id) (Classname):•Touched (id1) (Classname):");
  EXPECT_EQ(spawn->record, R"(1•1•register_event("ResetHUD","event_spawn","be")•event_spawn(id))");
}

TEST_F(AddEventTest, WithoutAPaletteEntryNothingChanges) {
  // No position at all, then three outside the valid 1 to 6: 0, a negative one, and 7, one past
  // the last entry.
  for (const std::optional<int> position : {std::optional<int>(), std::optional<int>(0),
                                            std::optional<int>(-1), std::optional<int>(7)}) {
    ScriptedPrompt prompt;
    EXPECT_EQ(Add(position, prompt), AddOutcome::kNoPaletteEntry);
    EXPECT_TRUE(prompt.asked().empty());
  }
  EXPECT_TRUE(document_.tree.empty());
}

TEST_F(AddEventTest, DuplicateEventAsksNothingUntilDeleted) {
  // The refused add must not use up an answer: "second" has to be left for the add after the
  // deletion.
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
  // A stopped fill is not a refused add: the node is put in the tree and stays there, so a caller
  // must not take this outcome to mean that nothing changed.
  EXPECT_EQ(Add(kPlayerJoin, prompt), AddOutcome::kFillStopped);
  EXPECT_TRUE(prompt.asked().empty());
  EXPECT_EQ(document_.tree.Find("playerjoin")->record, "1•2•client_putinserver(id)");
}

TEST_F(AddEventTest, IncludeModuleIsListedOnceWhenTheNodeIsAdded) {
  ScriptedPrompt prompt;
  EXPECT_EQ(Add(kPlayerSpawn, prompt), AddOutcome::kAdded);
  EXPECT_THAT(document_.includes.names(), ElementsAre("amxmodx"));

  EXPECT_EQ(Add(kHamSpawn, prompt), AddOutcome::kAdded);
  // Remove touches the tree alone, so hamsandwich is still listed when the event comes back; the
  // second add must not list it twice.
  Remove("hamspawn");
  EXPECT_EQ(Add(kHamSpawn, prompt), AddOutcome::kAdded);
  EXPECT_THAT(document_.includes.names(), ElementsAre("amxmodx", "hamsandwich"));
}

TEST_F(AddEventTest, IncludeModuleIsListedThoughTheFillStops) {
  ScriptedPrompt prompt;
  // The record has &1 and >1 but no question after its handler, so nothing is asked and both marks
  // stay. The node is in the tree all the same, and so its module is listed.
  EXPECT_EQ(Add(kBroken, prompt), AddOutcome::kFillStopped);
  EXPECT_THAT(document_.includes.names(), ElementsAre("amxmodx", "fakemeta"));
  EXPECT_EQ(document_.tree.Find("brokenevent")->record, "1•3•f(&1)•h>1()");
  EXPECT_TRUE(prompt.asked().empty());
}

TEST_F(AddEventTest, DuplicateListsNoIncludeModule) {
  // A root made by hand under the same key, with another caption: the key alone makes the event a
  // duplicate. The refusal comes before the module is listed, so hamsandwich stays out.
  ASSERT_TRUE(document_.tree.AddRoot("hamspawn", "Stray", std::nullopt));
  ScriptedPrompt prompt;
  EXPECT_EQ(Add(kHamSpawn, prompt), AddOutcome::kDuplicateKey);
  EXPECT_THAT(document_.includes.names(), ElementsAre("amxmodx"));
  EXPECT_EQ(document_.tree.Find("hamspawn")->caption, "Stray");
}

// The command events register the command exactly as typed and make their function's name of
// it by the one rule; the names of two events are kept apart.
struct CommandNameCase {
  const char* name;
  // Added in this order to one document; the order decides which of two clashing names gets a
  // number.
  std::vector<std::pair<int, std::string>> adds;  // event position in kNamedEvents, answer
  std::string last_record;                        // the record of the last event added
};

// Positions count from 1 here too. The three command events share the form command_>1, so their
// function names can clash across events.
constexpr std::array<EventEntry, 4> kNamedEvents = {{
    {"servercommand", "Server Command", 35,
     R"(1•3•register_srvcmd("&1","command_>1")•command_>1(id)•Command:)", ""},
    {"clientcommand", "Client Command", 36,
     R"(1•3•register_clcmd("&1","command_>1")•command_>1(id)•Command:)", ""},
    {"consolecommand", "Console Command", 37,
     R"(1•3•register_concmd("&1","command_>1")•command_>1(id)•Command:)", ""},
    {"timedevent", "Timed Event", 38,
     R"(1•3•set_task(#1,"task_&2",0)•task_>2()•Time (FLOAT -- eg: 5.0):)"
     R"(•Function Name (eg: timer1):)",
     ""},
}};

class CommandNameTest : public testing::TestWithParam<CommandNameCase> {};

TEST_P(CommandNameTest, RegistersAsTypedAndNamesItsFunctionByTheRule) {
  Document document;
  const Catalogue catalogue{kNamedEvents, CommandPalette(), PictureList::WithBuiltIns(), {}};
  for (const auto& [position, answer] : GetParam().adds) {
    // The answer is given twice because Timed Event asks two questions; a command event takes one
    // and leaves the other.
    ScriptedPrompt prompt({answer, answer});
    ASSERT_EQ(AddEvent(document, catalogue, position, prompt).outcome, AddOutcome::kAdded);
  }
  const TreeNode& last = *document.tree.roots().back();
  EXPECT_EQ(last.record, GetParam().last_record);
  // The answer stands as typed where the command is registered: the first answer span.
  ASSERT_FALSE(last.answers.empty());
  EXPECT_EQ(last.record.substr(last.answers.front().offset, last.answers.front().size),
            GetParam().adds.back().second.substr(0, last.answers.front().size));
}

// In a command's function name, a character that cannot stand there becomes one underscore: "say
// /rs" gives say__rs, for the space and the slash. A name already in use gets a number, and
// clashes are judged after that change: "a b", "a/b" and "a.b" all come to command_a_b, so the
// third add ends in 3.
INSTANTIATE_TEST_SUITE_P(
    Names, CommandNameTest,
    testing::Values(CommandNameCase{"WorkedExampleUnchanged",
                                    {{2, "say_hello"}},
                                    R"(1•3•register_clcmd("say_hello","command_say_hello"))"
                                    "•command_say_hello(id)•Command:"},
                    CommandNameCase{"ChatWords",
                                    {{2, "say /rs"}},
                                    R"(1•3•register_clcmd("say /rs","command_say__rs"))"
                                    "•command_say__rs(id)•Command:"},
                    CommandNameCase{"ServerCommandWithADash",
                                    {{1, "amx_hello-2"}},
                                    R"(1•3•register_srvcmd("amx_hello-2","command_amx_hello_2"))"
                                    "•command_amx_hello_2(id)•Command:"},
                    CommandNameCase{"ConsoleCommandWithADot",
                                    {{3, "quorvel.test"}},
                                    R"(1•3•register_concmd("quorvel.test","command_quorvel_test"))"
                                    "•command_quorvel_test(id)•Command:"},
                    CommandNameCase{"SameAnswerUnderTwoEvents",
                                    {{1, "hello"}, {2, "hello"}},
                                    R"(1•3•register_clcmd("hello","command_hello2"))"
                                    "•command_hello2(id)•Command:"},
                    CommandNameCase{"TwoAnswersMendedAlike",
                                    {{2, "a b"}, {3, "a/b"}, {1, "a.b"}},
                                    R"(1•3•register_srvcmd("a.b","command_a_b3"))"
                                    "•command_a_b3(id)•Command:"},
                    // Timed Event names its task in the registration by the text answer: both stay
                    // as typed, and the checks name what is wrong.
                    CommandNameCase{
                        "TimedEventAsTyped",
                        {{4, "5 0"}},
                        R"(1•3•set_task(5 0,"task_5 0",0)•task_5 0()•Time (FLOAT -- eg: 5.0):)"
                        "•Function Name (eg: timer1):"}),
    [](const testing::TestParamInfo<CommandNameCase>& info) { return info.param.name; });

}  // namespace
}  // namespace quorvel
