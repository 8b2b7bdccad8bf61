#include "catalog/record_summary.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "app/start_up.h"
#include "catalog/command_palette.h"
#include "catalog/event_palette.h"
#include "editing/add_command.h"
#include "editing/add_event.h"
#include "records/entry_record.h"
#include "scripted_prompt.h"
#include "temp_folder.h"

namespace quorvel {
namespace {

struct SummaryCase {
  const char* name;
  std::string record;
  std::string expected;
};

class DescribeRecordTest : public testing::TestWithParam<SummaryCase> {};

TEST_P(DescribeRecordTest, SaysWhatTheEntryWrites) {
  EXPECT_EQ(DescribeRecord(GetParam().record), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    WellFormed, DescribeRecordTest,
    testing::Values(
        SummaryCase{"Group", "", ""},
        SummaryCase{"Command",
                    "2•1•give_item(#1,\"&2\")•Give to who? (id = Player that trigger event) (0 = "
                    "ALL):•Item Classname•fun",
                    "Writes: give_item(#1,\"&2\")\n"
                    "Asks:\n"
                    "1. Give to who? (id = Player that trigger event) (0 = ALL): (a number)\n"
                    "2. Item Classname (a text)\n"
                    "Needs the module: fun"},
        SummaryCase{"CommandWithoutQuestions", "2•1•f()•amxmodx",
                    "Writes: f()\nNeeds the module: amxmodx"},
        // Blank 1 is the first "1", in "&12"; the "2" after it stands behind "1" and asks
        // nothing, so the prompts ask one text question and so does the tooltip.
        SummaryCase{"BlanksAreFoundByTheDigitScan", "2•1•f(&12,#1,#2)•A•B•fun",
                    "Writes: f(&12,#1,#2)\nAsks:\n1. A (a text)\nNeeds the module: fun"},
        // The README's example: the first "1" is the one in "1.0", so nothing is asked.
        SummaryCase{"DigitBeforeTheBlankAsksNothing", "2•1•set_task(1.0,\"&1\")•Name:•amxmodx",
                    "Writes: set_task(1.0,\"&1\")\nNeeds the module: amxmodx"},
        SummaryCase{"FixedEvent",
                    "1•1•register_event(\"ResetHUD\",\"event_spawn\",\"be\")•event_spawn(id)",
                    "Registers: register_event(\"ResetHUD\",\"event_spawn\",\"be\")\n"
                    "Handles: public event_spawn(id)"},
        SummaryCase{"CalledByName", "1•2•client_putinserver(id)",
                    "Handles: public client_putinserver(id)\n"
                    "Registers nothing: the server calls it by its name."},
        SummaryCase{"Condition", "3•2•get_user_health(id) < #1•Health below:•fun",
                    "Writes: if (get_user_health(id) < #1)\n"
                    "Runs what it holds only when that holds.\n"
                    "Asks:\n1. Health below: (a number)\nNeeds the module: fun"},
        SummaryCase{"NegatedCondition", "3•3•is_user_bot(id)•amxmodx",
                    "Writes: if (!(is_user_bot(id)))\n"
                    "Runs what it holds only when that does not hold.\nNeeds the module: amxmodx"},
        SummaryCase{"EventWithQuestions",
                    "1•3•set_task(#1,\"task_&2\",0)•task_>2()•Time:•Function Name:",
                    "Registers: set_task(#1,\"task_&2\",0)\n"
                    "Handles: public task_>2()\n"
                    "Asks:\n1. Time: (a number)\n2. Function Name: (a text)"}),
    [](const auto& info) { return info.param.name; });

// Plug-in records can be anything; each gives what its fields allow.
INSTANTIATE_TEST_SUITE_P(
    Malformed, DescribeRecordTest,
    testing::Values(
        SummaryCase{"KindOnly", "2", "Writes nothing into the plugin."},
        SummaryCase{"NoTemplate", "2•1", "Writes nothing into the plugin."},
        SummaryCase{"OnlySeparators", "••••", "Writes nothing into the plugin."},
        SummaryCase{"UnknownKind", "4•1•f(#1)•Q•fun", "Writes nothing into the plugin."},
        SummaryCase{"BlockOfUnknownSubkind", "3•9•f(#1)•Q•fun",
                    "Writes: f(#1)\nAsks:\n1. Q (a number)"},
        SummaryCase{"EventOfUnknownSubkind", "1•9•f()•g()", "Writes nothing into the plugin."},
        SummaryCase{"CommandWithoutModule", "2•1•f()", "Writes: f()"},
        SummaryCase{"EmptyModule", "2•1•f(#1)•Q•", "Writes: f(#1)\nAsks:\n1. Q (a number)"},
        SummaryCase{"CommandOfUnknownSubkind", "2•7•f(&1)•Q•fun",
                    "Writes nothing into the plugin.\nAsks:\n1. Q (a text)\nNeeds the module: fun"},
        SummaryCase{"QuestionWithoutPlaceholder", "2•1•f(#)•Q•fun",
                    "Writes: f(#)\nNeeds the module: fun"},
        SummaryCase{"HitAtStart", "2•1•1(&1)•Q•fun",
                    "Writes: 1(&1)\nIs added unfilled: its code begins with the digit of blank "
                    "1.\nNeeds the module: fun"},
        SummaryCase{"SecondBlankWithoutQuestion", "2•1•f(&1,#2)•Q",
                    "Writes: f(&1,#2)\nAsks:\n1. Q (a text)\nIs added unfilled: a blank of its "
                    "code has no question.\nNeeds the module: Q"},
        SummaryCase{"PlaceholderAtStart", "2•1•&1•Q•fun",
                    "Writes: &1\nAsks:\n1. Q (a text)\nNeeds the module: fun"},
        SummaryCase{"EventMissingHandler", "1•3•reg(&1)",
                    "Registers: reg(&1)\nIs added unfilled: a blank of its code has no question."},
        SummaryCase{"EventMissingQuestion", "1•3•reg(&1)•h()",
                    "Registers: reg(&1)\nHandles: public h()\nIs added unfilled: a blank of its "
                    "code has no question."},
        // The prompts scan any event's code, whatever its subkind.
        SummaryCase{"FixedEventWithABlank", "1•1•reg(&1)•h()•Q",
                    "Registers: reg(&1)\nHandles: public h()\nAsks:\n1. Q (a text)"}),
    [](const auto& info) { return info.param.name; });

// A node's answers were given: its tooltip lists no questions, whatever its answers hold.
TEST(DescribeNodeRecordTest, ListsNoQuestions) {
  EXPECT_EQ(DescribeNodeRecord("1•3•register_clcmd(\"&1\",\"command_&1\")•command_&1(id)•Command:"),
            "Registers: register_clcmd(\"&1\",\"command_&1\")\nHandles: public command_&1(id)");
  EXPECT_EQ(DescribeNodeRecord("2•1•give_item(id,\"#1\")•Who:•Item:•fun"),
            "Writes: give_item(id,\"#1\")\nNeeds the module: fun");
  EXPECT_EQ(DescribeNodeRecord(""), "");
}

// The lines of a summary that end in an answer label.
std::size_t LabelledLines(const std::string& text) {
  std::size_t count = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string_view line = std::string_view(text).substr(start, end - start);
    if (line.ends_with(" (a number)") || line.ends_with(" (a text)")) ++count;
    start = end + 1;
  }
  return count;
}

// Every question of every built-in entry has its placeholder, so every one gets a label.
TEST(DescribeBuiltInTest, LabelsEveryQuestion) {
  for (const EventEntry& event : BuiltInEvents()) {
    const Fields fields = SplitRecord(event.record);
    const std::size_t questions = fields[1] == "3"   ? fields.size() - 4
                                  : fields[1] == "4" ? fields.size() - 7
                                                     : 0;
    EXPECT_EQ(LabelledLines(DescribeRecord(event.record)), questions) << event.key;
  }
  CommandPalette palette;
  FillCommandPalette(palette);
  for (int position = 1; position <= static_cast<int>(palette.size()); ++position) {
    const PaletteNode& node = palette.at(position);
    const std::string text = DescribeRecord(node.record);
    if (node.record.empty()) {
      EXPECT_EQ(text, "") << node.key;
      continue;
    }
    EXPECT_EQ(LabelledLines(text), SplitRecord(node.record).size() - 4) << node.key;
  }
}

// The questions a tooltip lists under "Asks:", as the prompt would be asked them.
std::vector<ScriptedPrompt::Asked> ListedQuestions(std::string_view tooltip) {
  std::vector<ScriptedPrompt::Asked> listed;
  bool asking = false;
  for (std::size_t start = 0; start <= tooltip.size();) {
    std::size_t end = tooltip.find('\n', start);
    if (end == std::string_view::npos) end = tooltip.size();
    std::string_view line = tooltip.substr(start, end - start);
    start = end + 1;
    if (line == "Asks:") {
      asking = true;
      continue;
    }
    const std::size_t dot = line.find(". ");
    if (!asking || dot == std::string_view::npos || dot == 0 ||
        line.substr(0, dot).find_first_not_of("0123456789") != std::string_view::npos) {
      asking = false;
      continue;
    }
    line.remove_prefix(dot + 2);
    if (line.ends_with(" (a number)")) {
      listed.push_back(AskedNumber(line.substr(0, line.size() - 11)));
    } else if (line.ends_with(" (a text)")) {
      listed.push_back(AskedText(line.substr(0, line.size() - 9)));
    } else {
      ADD_FAILURE() << "a question without its kind: " << line;
    }
  }
  return listed;
}

// Answers that hold no digit, so that no answer can look like a blank.
std::vector<std::string> Answers() { return {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}; }

// The window's palettes with the example plug-in loaded, and an event to add commands under.
class TooltipMatchesPromptsTest : public testing::Test {
 protected:
  struct Accepting : PictureLoader {
    bool Load(const std::filesystem::path&) override { return true; }
  };

  StartedProgram Start() {
    std::filesystem::copy(std::filesystem::path(QUORVEL_EXAMPLES) / "plugins",
                          program_folder_.path() / "plugins",
                          std::filesystem::copy_options::recursive);
    Accepting loader;
    return StartUp({.program_folder = program_folder_.path()}, loader);
  }

  // Adds the command at `position` of `catalogue` under a fresh event and checks its prompts
  // against its tooltip.
  void CheckCommand(const Catalogue& catalogue, int position) {
    const PaletteNode& node = catalogue.commands().at(position);
    if (node.record.empty()) return;  // a group asks nothing and shows its own tooltip
    TreeNode* event = NodeOf(project_.tree.AddRoot("event" + std::to_string(position), "Event", 1));
    ASSERT_NE(event, nullptr);
    project_.tree.SetRecord(*event, "1•2•client_putinserver(id)");
    ScriptedPrompt prompt(Answers());
    static_cast<void>(AddCommand(project_, catalogue, position, event, prompt));
    std::vector<ScriptedPrompt::Asked> asked = prompt.asked();
    // A text players read is asked with the values it may hold below it.
    for (ScriptedPrompt::Asked& question : asked) {
      question.message = question.message.substr(0, question.message.find('\n'));
    }
    EXPECT_EQ(asked, ListedQuestions(DescribeRecord(node.record)))
        << node.key << ": " << DescribeRecord(node.record);
    ++checked_commands_;
  }

  TempFolder program_folder_;
  StartedProgram started_ = Start();
  const Catalogue& catalogue_ = started_.catalogue;
  Document& project_ = started_.document;
  int checked_commands_ = 0;
};

TEST_F(TooltipMatchesPromptsTest, EveryEventOfThePalette) {
  ASSERT_EQ(catalogue_.events().size(), 23u + 2u);  // and the example plug-in's two
  for (int position = 1; position <= static_cast<int>(catalogue_.events().size()); ++position) {
    const EventEntry& entry = catalogue_.events()[static_cast<std::size_t>(position - 1)];
    ScriptedPrompt prompt(Answers());
    static_cast<void>(AddEvent(project_, catalogue_, position, prompt));
    EXPECT_EQ(prompt.asked(), ListedQuestions(DescribeRecord(entry.record))) << entry.key;
  }
}

TEST_F(TooltipMatchesPromptsTest, EveryBuiltInAndExampleCommand) {
  ASSERT_TRUE(catalogue_.loading().problems.empty());
  ASSERT_NE(catalogue_.commands().Find("greet-hello"), std::nullopt);
  for (int position = 1; position <= static_cast<int>(catalogue_.commands().size()); ++position) {
    CheckCommand(catalogue_, position);
  }
  // The 35 built-in commands, the 9 conditions and 3 blocks, the 3 counter commands and 3
  // counter conditions, the example's 3 commands and its condition.
  EXPECT_EQ(checked_commands_, 35 + 9 + 3 + 6 + 4);
}

// Plug-in authors can write any code; whatever the prompts make of it, the tooltip says.
TEST_F(TooltipMatchesPromptsTest, CommandsWithStrayDigitsAndBrokenBlanks) {
  std::string hundred_and_one = "2•1•f(";
  std::string questions;
  for (int n = 1; n <= 101; ++n) {
    hundred_and_one += "#" + std::to_string(n) + ",";
    questions += "•Q" + std::to_string(n);
  }
  hundred_and_one += ")" + questions + "•amxmodx";
  const std::string records[] = {
      "2•1•f(&12,#1,#2)•A•B•fun",
      "2•1•set_task(1.0,\"&1\")•Name:•amxmodx",
      "2•1•set_task(5.0,\"&1\",#2)•Name:•Id:•amxmodx",
      "2•1•f(#2,#1)•One:•Two:•amxmodx",
      "2•1•f(1,#1)•Who:•amxmodx",
      "2•1•1(&1)•One:•amxmodx",
      "2•1•f(&1,&2)•One:",
      "2•1•f(&1)",
      "2•7•f(&1,#2)•One:•Two:•fun",
      "2•1•f(&10,&1,&2,&3,&4,&5,&6,&7,&8,&9)•1•2•3•4•5•6•7•8•9•10•amxmodx",
      hundred_and_one,
  };
  CommandPalette palette = catalogue_.commands();
  std::vector<int> positions;
  for (const std::string& record : records) {
    const std::optional<int> position =
        palette.Add("playergroup", "test-" + std::to_string(palette.size()), "Test", std::nullopt);
    ASSERT_TRUE(position);
    palette.SetRecord(*position, record);
    positions.push_back(*position);
  }
  const Catalogue catalogue({}, std::move(palette), PictureList::WithBuiltIns(), {});
  for (const int position : positions) CheckCommand(catalogue, position);
  EXPECT_EQ(checked_commands_, static_cast<int>(std::size(records)));
}

}  // namespace
}  // namespace quorvel
