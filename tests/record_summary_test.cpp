#include "catalog/record_summary.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "catalog/command_palette.h"
#include "catalog/event_palette.h"
#include "records/entry_record.h"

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
        // "&12" holds the digits of 1 and 2 but is placeholder 12; "#1" and "#2" decide.
        SummaryCase{"WholeDigitRunsDecideTheLabel", "2•1•f(&12,#1,#2)•A•B•fun",
                    "Writes: f(&12,#1,#2)\nAsks:\n1. A (a number)\n2. B (a number)\n"
                    "Needs the module: fun"},
        SummaryCase{"FixedEvent",
                    "1•1•register_event(\"ResetHUD\",\"event_spawn\",\"be\")•event_spawn(id)",
                    "Registers: register_event(\"ResetHUD\",\"event_spawn\",\"be\")\n"
                    "Handles: public event_spawn(id)"},
        SummaryCase{"CalledByName", "1•2•client_putinserver(id)",
                    "Handles: public client_putinserver(id)\n"
                    "Registers nothing: the server calls it by its name."},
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
        SummaryCase{"UnknownKind", "3•1•f(#1)•Q•fun", "Writes nothing into the plugin."},
        SummaryCase{"EventOfUnknownSubkind", "1•4•f()•g()", "Writes nothing into the plugin."},
        SummaryCase{"CommandWithoutModule", "2•1•f()", "Writes: f()"},
        SummaryCase{"EmptyModule", "2•1•f(#1)•Q•", "Writes: f(#1)\nAsks:\n1. Q (a number)"},
        SummaryCase{"CommandOfUnknownSubkind", "2•7•f(&1)•Q•fun",
                    "Writes nothing into the plugin.\nAsks:\n1. Q (a text)\nNeeds the module: fun"},
        SummaryCase{"QuestionWithoutPlaceholder", "2•1•f(#)•Q•fun",
                    "Writes: f(#)\nAsks:\n1. Q\nNeeds the module: fun"},
        SummaryCase{"PlaceholderAtStart", "2•1•&1•Q•fun",
                    "Writes: &1\nAsks:\n1. Q (a text)\nNeeds the module: fun"},
        SummaryCase{"EventMissingHandler", "1•3•reg(&1)", "Registers: reg(&1)"},
        SummaryCase{"EventMissingQuestion", "1•3•reg(&1)•h()",
                    "Registers: reg(&1)\nHandles: public h()"}),
    [](const auto& info) { return info.param.name; });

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
    const std::size_t questions = fields[1] == "3" ? fields.size() - 4 : 0;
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

}  // namespace
}  // namespace quorvel
