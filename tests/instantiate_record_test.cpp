/*
 * Checks how InstantiateRecord turns a record, whose fields are joined by "•", into a filled one.
 * Field 2 is the template with blanks such as &1 or #1; a ScriptedPrompt hands out the answers and
 * notes the questions, and the answers also replace markers such as >1 in the re-use fields. The
 * FillCase table compares the questions, the stop reason and the rebuilt record. Separate tests
 * cover the limit of 100 blanks, answers that themselves look like blanks, and the field list,
 * which keeps emptied fields that the record drops.
 */
#include "editing/instantiate_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "catalog/command_palette.h"
#include "scripted_prompt.h"

namespace quorvel {
namespace {

using Asked = ScriptedPrompt::Asked;

// The two ways the adds run a fill.
struct Run {
  // Blank n has its question in field question_offset + n, with fields counted from 0. In
  // kClientCommand field 3 is the handler, so blank 1 reads field 3 + 1 = 4, "Command:".
  int question_offset;
  // The fields in which >n is replaced by answer n. A listed field must exist even when no marker
  // is used, or the fill stops with kMissingReuseField, as SubkindTwoHasNoReuseField shows.
  std::vector<int> reuse_fields;
};
// Field 2 is listed as well because a registration can hold both kinds of marker: in
// kClientCommand &1 takes the answer, and command_>1 in the same field takes it again.
const Run kEvent{3, {3, 2}};
// There is no handler field, so the questions begin at field 3, which is also the field searched
// for >n. Field 2 is not listed, so a >1 in the code of a command stays as written.
const Run kCommand{2, {3}};

struct FillCase {
  const char* name;
  std::string record;
  Run run;
  std::vector<std::string> answers;  // the prompt cancels once they run out
  // In the order of asking. The marker decides the kind: # expects AskedNumber and & expects
  // AskedText.
  std::vector<Asked> asked;
  // Empty when the fill runs to its end. A cancelled prompt is no stop: it counts as an empty
  // answer and the fill goes on.
  std::optional<FillStop> stop;
  std::string filled;  // the rebuilt record, for completed runs
};

// GoogleTest finds this overload by argument-dependent lookup and so prints the name of the row,
// not a dump of its bytes.
void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

// One answer lands in three places: at &1, and at the >1 in field 2 and in field 3.
const std::string kClientCommand =
    R"(1•3•register_clcmd("&1","command_>1")•command_>1(id)•Command:)";
// The markers >1 and >2 touch, so the answers "a" and "b" have to join as touch_ab, and an empty
// first answer has to leave touch_b.
const std::string kTouch =
    R"(1•3•register_touch("&1","&2","touch_>1>2")•touch_>1>2•Toucher (id) (Classname):)"
    "•Touched (id1) (Classname):";
const std::string kTimedEvent = R"(1•3•set_task(#1,"&2",0)•task_>2()•Time (FLOAT -- eg: 5.0):)"
                                "•Function Name (eg: timer1):";
// &3 stands outside the quotes with no comma before it, so the answer must bring its own: ", 5"
// ends the call with `", 5)`, and an empty answer ends it with `")`.
const std::string kPrintMessage =
    R"(2•1•client_print(#1,print_chat,"&2"&3)•Print to who? (id = Player that trigger event) )"
    "(0 = ALL):•Message:•Extra (put ,) (Leave Blank for nothing):•amxmodx";

const std::vector<std::string> kHudQuestions = {
    "Red Amount:",
    "Green Amount:",
    "Blue Amount:",
    "X Position (FLOAT -- eg: -1.0) (Center: -1.0) (Max: 1.0) (Min: 0.0):",
    "Y Position (FLOAT -- eg: -1.0) (Center: -1.0) (Max: 1.0) (Min: 0.0):",
    "Effects (Default: 0):",
    "Effect Time (FLOAT -- eg: 4.3) (Default: 6.0):",
    "Display Time (FLOAT -- eg: 15.0) (Default: 12.0):",
    "Fade-In Time (FLOAT -- eg: 1.0) (Default: 0.1):",
    "Fade-Out Time (FLOAT -- eg: 1.0) (Default: 0.2):",
    "Channel (Default: 4):",
};

// Serves for the input and for the expected record alike, since a fill passes the question fields
// through unchanged and `code` alone differs.
std::string HudRecord(std::string_view code) {
  std::string record = "2•1•" + std::string(code);
  for (const std::string& question : kHudQuestions) record += "•" + question;
  return record + "•amxmodx";
}

std::vector<Asked> HudAsked() {
  std::vector<Asked> asked;
  // The eleven blanks of the template that uses these questions are all # markers, hence
  // AskedNumber throughout.
  for (const std::string& question : kHudQuestions) asked.push_back(AskedNumber(question));
  return asked;
}

class InstantiateRecordTest : public testing::TestWithParam<FillCase> {};

TEST_P(InstantiateRecordTest, AsksAndFills) {
  const FillCase& c = GetParam();
  ScriptedPrompt prompt(c.answers);
  const InstantiateOutcome outcome =
      InstantiateRecord(c.record, c.run.question_offset, c.run.reuse_fields, prompt);
  EXPECT_EQ(prompt.asked(), c.asked);
  EXPECT_EQ(outcome.stopped, c.stop);
  // A stop hands back nothing half filled, even when a question was already answered, as in
  // MissingQuestion.
  if (c.stop) {
    EXPECT_EQ(outcome.record, "");
    EXPECT_TRUE(outcome.fields.empty());
    EXPECT_TRUE(outcome.answers.empty());
  } else {
    EXPECT_EQ(outcome.record, c.filled);
  }
  // Every span of typed text holds one of the answers, in order and apart.
  std::size_t after = 0;
  for (const TextSpan& span : outcome.answers) {
    // Equality is allowed because two answers may touch, as "a" and "b" do in touch_ab; an overlap
    // or a step backwards fails.
    ASSERT_GE(span.offset, after);
    // Ends the test before substr can be given an offset past the end, for which it would throw.
    ASSERT_LE(span.offset + span.size, outcome.record.size());
    const std::string typed = outcome.record.substr(span.offset, span.size);
    // Tests membership, not which answer the span belongs to. An empty span would fail in a case
    // that scripts no answers, such as CancelEmptiesTheAnswer.
    EXPECT_NE(std::find(c.answers.begin(), c.answers.end(), typed), c.answers.end()) << typed;
    after = span.offset + span.size;
  }
}

// Some rows turn on how numbers are searched. In f(#2,#1) the 1 is found first and no 2 follows
// it, so "Two:" is not asked and #2 is emptied. In f(&1,&10,&01,&0) the run 10 is blank 10, which
// has no answer and is emptied, while &01 and &0 are no blanks and stay. In HitAtStart the 1 is
// the first character of the template, with no room for a marker before it. In
// SecondReuseFieldMissing the record ends at field 4, so the listed field 5 stops the fill after
// the question was put.
INSTANTIATE_TEST_SUITE_P(
    Records, InstantiateRecordTest,
    testing::Values(
        FillCase{"ClientCommand",
                 kClientCommand,
                 kEvent,
                 {"say_hello"},
                 {AskedText("Command:")},
                 std::nullopt,
                 R"(1•3•register_clcmd("say_hello","command_say_hello")•command_say_hello(id))"
                 "•Command:"},
        FillCase{"CancelEmptiesTheAnswer",
                 kClientCommand,
                 kEvent,
                 {},
                 {AskedText("Command:")},
                 std::nullopt,
                 R"(1•3•register_clcmd("","command_")•command_(id)•Command:)"},
        FillCase{
            "TimedEventAsksNumberThenText",
            kTimedEvent,
            kEvent,
            {"5.0", "timer1"},
            {AskedNumber("Time (FLOAT -- eg: 5.0):"), AskedText("Function Name (eg: timer1):")},
            std::nullopt,
            R"(1•3•set_task(5.0,"timer1",0)•task_timer1()•Time (FLOAT -- eg: 5.0):)"
            "•Function Name (eg: timer1):"},
        FillCase{"TwoReusesInOneField",
                 kTouch,
                 kEvent,
                 {"a", "b"},
                 {AskedText("Toucher (id) (Classname):"), AskedText("Touched (id1) (Classname):")},
                 std::nullopt,
                 R"(1•3•register_touch("a","b","touch_ab")•touch_ab•Toucher (id) (Classname):)"
                 "•Touched (id1) (Classname):"},
        FillCase{"EmptyFirstReuse",
                 kTouch,
                 kEvent,
                 {"", "b"},
                 {AskedText("Toucher (id) (Classname):"), AskedText("Touched (id1) (Classname):")},
                 std::nullopt,
                 R"(1•3•register_touch("","b","touch_b")•touch_b•Toucher (id) (Classname):)"
                 "•Touched (id1) (Classname):"},
        FillCase{"ElevenNumberPlaceholders",
                 HudRecord("set_hudmessage(#1,#2, #3, #4, #5, #6, #7, #8, #9, #10, #11)"),
                 kCommand,
                 {"255", "0", "0", "-1.0", "0.25", "0", "6.0", "12.0", "0.1", "0.2", "4"},
                 HudAsked(),
                 std::nullopt,
                 HudRecord("set_hudmessage(255,0, 0, -1.0, 0.25, 0, 6.0, 12.0, 0.1, 0.2, 4)")},
        FillCase{"AnswersAreTakenAsTyped",
                 kPrintMessage,
                 kCommand,
                 {"id", "Hello"},
                 {AskedNumber("Print to who? (id = Player that trigger event) (0 = ALL):"),
                  AskedText("Message:"), AskedText("Extra (put ,) (Leave Blank for nothing):")},
                 std::nullopt,
                 R"(2•1•client_print(id,print_chat,"Hello")•Print to who? (id = Player that )"
                 "trigger event) (0 = ALL):•Message:•Extra (put ,) (Leave Blank for nothing):"
                 "•amxmodx"},
        FillCase{"NoPlaceholders",
                 R"(1•1•register_event("ResetHUD","event_spawn","be")•event_spawn(id))",
                 kEvent,
                 {},
                 {},
                 std::nullopt,
                 R"(1•1•register_event("ResetHUD","event_spawn","be")•event_spawn(id))"},
        // A digit behind no marker uses its number up; placeholder 1 is then filled empty.
        FillCase{"StrayDigitUsesUpItsNumber",
                 "2•1•f(1,#1)•Who:•amxmodx",
                 kCommand,
                 {"x"},
                 {},
                 std::nullopt,
                 "2•1•f(1,)•Who:•amxmodx"},
        FillCase{"OutOfOrderAsksOnlyTheFirst",
                 "2•1•f(#2,#1)•One:•Two:•amxmodx",
                 kCommand,
                 {"x"},
                 {AskedNumber("One:")},
                 std::nullopt,
                 "2•1•f(,x)•One:•Two:•amxmodx"},
        // The scan finds 1 inside "#12", so the 2 found next is the one of "12".
        FillCase{"ScanHitsInsideALongerDigitRun",
                 "2•1•f(#12,#2)•One:•Two:•amxmodx",
                 kCommand,
                 {"x", "y"},
                 {AskedNumber("One:")},
                 std::nullopt,
                 "2•1•f(,)•One:•Two:•amxmodx"},
        FillCase{"CommandTemplateKeepsReuseMarkers",
                 "2•1•f(&1,>1)•One:•amxmodx",
                 kCommand,
                 {"x"},
                 {AskedText("One:")},
                 std::nullopt,
                 "2•1•f(x,>1)•One:•amxmodx"},
        FillCase{"PlaceholderNumberIsTheWholeDigitRun",
                 "2•1•f(&1,&10,&01,&0)•One:•amxmodx",
                 kCommand,
                 {"a"},
                 {AskedText("One:")},
                 std::nullopt,
                 "2•1•f(a,,&01,&0)•One:•amxmodx"},
        FillCase{"InsertedTextIsNotRefilledBySameNumber",
                 "2•1•f(&1)•One:•amxmodx",
                 kCommand,
                 {"&1"},
                 {AskedText("One:")},
                 std::nullopt,
                 "2•1•f(&1)•One:•amxmodx"},
        // What an answer brings in is never searched for blanks again, by any number or marker.
        FillCase{"InsertedTextIsNotFilledByLaterNumbers",
                 "2•1•f(&1,#2)•One:•Two:•amxmodx",
                 kCommand,
                 {"#2", "y"},
                 {AskedText("One:"), AskedNumber("Two:")},
                 std::nullopt,
                 "2•1•f(#2,y)•One:•Two:•amxmodx"},
        FillCase{"InsertedTextIsNotFilledByItsOwnNumber",
                 "2•1•f(&1)•One:•amxmodx",
                 kCommand,
                 {"#1x"},
                 {AskedText("One:")},
                 std::nullopt,
                 "2•1•f(#1x)•One:•amxmodx"},
        FillCase{"MessageHoldingBlanksIsKeptAsTyped",
                 kPrintMessage,
                 kCommand,
                 {"id", "Top &10 players, press #3 or &2", ", 5"},
                 {AskedNumber("Print to who? (id = Player that trigger event) (0 = ALL):"),
                  AskedText("Message:"), AskedText("Extra (put ,) (Leave Blank for nothing):")},
                 std::nullopt,
                 R"(2•1•client_print(id,print_chat,"Top &10 players, press #3 or &2", 5))"
                 "•Print to who? (id = Player that trigger event) (0 = ALL):•Message:"
                 "•Extra (put ,) (Leave Blank for nothing):•amxmodx"},
        // The re-use passes do not look into answers either, in the handler head or in the
        // registration that the answer went into first.
        FillCase{"ReusePassesSkipAnswers",
                 kClientCommand,
                 kEvent,
                 {"a>1&1%NEWLINE%"},
                 {AskedText("Command:")},
                 std::nullopt,
                 R"(1•3•register_clcmd("a>1&1%NEWLINE%","command_a>1&1%NEWLINE%"))"
                 "•command_a>1&1%NEWLINE%(id)•Command:"},
        FillCase{"ReuseWithoutAnswerIsEmptied",
                 "2•1•f()•a>1b>0c>101•amxmodx",
                 kCommand,
                 {},
                 {},
                 std::nullopt,
                 "2•1•f()•ab>0c>101•amxmodx"},
        FillCase{"EmptiedFieldIsDropped",
                 "2•1•&1•Name:•amxmodx",
                 kCommand,
                 {},
                 {AskedText("Name:")},
                 std::nullopt,
                 "2•1•Name:•amxmodx"},
        FillCase{"EmptyCopiedFieldIsDropped",
                 "2•1•f()••amxmodx",
                 kCommand,
                 {},
                 {},
                 std::nullopt,
                 "2•1•f()•amxmodx"},
        FillCase{"EmptyRecord", "", kCommand, {}, {}, FillStop::kNoTemplate, ""},
        FillCase{"NoTemplateField", "2•1", kCommand, {}, {}, FillStop::kNoTemplate, ""},
        // The question field is read before its prompt: the first question was still asked.
        FillCase{"MissingQuestion",
                 "2•1•f(&1,&2)•One:",
                 kCommand,
                 {"x"},
                 {AskedText("One:")},
                 FillStop::kMissingQuestion,
                 ""},
        FillCase{
            "HitAtStart", "2•1•1(&1)•One:•amxmodx", kCommand, {}, {}, FillStop::kHitAtStart, ""},
        FillCase{"SubkindTwoHasNoReuseField",
                 "1•2•client_putinserver(id)",
                 kEvent,
                 {},
                 {},
                 FillStop::kMissingReuseField,
                 ""},
        FillCase{"SecondReuseFieldMissing",
                 "1•3•f(&1)•h>1•Q:",
                 Run{3, {3, 5}},
                 {"x"},
                 {AskedText("Q:")},
                 FillStop::kMissingReuseField,
                 ""}),
    [](const auto& info) { return info.param.name; });

// A record with placeholders #1 to #count and a question for each.
std::string CountingRecord(int count) {
  std::string code = "f(";
  std::string questions;
  for (int n = 1; n <= count; ++n) {
    // The comma ends the digit run and follows the last blank too: a count of 2 gives f(#1,#2,)
    // with the questions Q1 and Q2 in fields 3 and 4.
    code += "#" + std::to_string(n) + ",";
    questions += "•Q" + std::to_string(n);
  }
  return "2•1•" + code + ")" + questions + "•amxmodx";
}

TEST(InstantiateRecordLimitsTest, FillsPlaceholderOneHundred) {
  std::vector<std::string> answers;
  for (int n = 1; n <= 100; ++n) answers.push_back("a" + std::to_string(n));
  ScriptedPrompt prompt(answers);
  const InstantiateOutcome outcome = InstantiateRecord(CountingRecord(100), 2, {}, prompt);
  // Has to hold before fields[2] is read, since a stopped fill returns no fields.
  ASSERT_TRUE(outcome.completed());
  EXPECT_EQ(prompt.asked().size(), 100u);
  EXPECT_EQ(prompt.asked().back(), AskedNumber("Q100"));
  EXPECT_NE(outcome.fields[2].find(",a99,a100,)"), std::string::npos) << outcome.fields[2];
  // The scripted answers hold no #, so one found here could only be a blank left unfilled.
  EXPECT_EQ(outcome.fields[2].find('#'), std::string::npos) << outcome.fields[2];
}

TEST(InstantiateRecordLimitsTest, StopsAfterAskingQuestionOneHundredAndOne) {
  // With no answers scripted each prompt is cancelled, and the empty answers still carry the fill
  // on to number 101.
  ScriptedPrompt prompt;
  const InstantiateOutcome outcome = InstantiateRecord(CountingRecord(101), 2, {}, prompt);
  // The question is put before its number meets the limit, which is why 101 questions, not 100,
  // have been asked by the time of the stop.
  EXPECT_EQ(outcome.stopped, FillStop::kAnswerOutOfRange);
  ASSERT_EQ(prompt.asked().size(), 101u);
  EXPECT_EQ(prompt.asked().back(), AskedNumber("Q101"));
}

// Answers that each hold the next blank many times: were answers searched again, the record
// would grow with the power of the repetitions (and the program run out of memory).
struct GrowthCase {
  const char* name;
  std::string_view key;  // of the built-in command
  // How many copies of the next blank each answer holds. With 10, searching answers again would
  // turn ten copies of blank 2 into 100 of blank 3, and those into 1000 of blank 4.
  int repeats;
};

class AnswersHoldingBlanksTest : public testing::TestWithParam<GrowthCase> {};

TEST_P(AnswersHoldingBlanksTest, GoInOnceAsTyped) {
  CommandPalette palette;
  FillCommandPalette(palette);
  const std::optional<int> position = palette.Find(GetParam().key);
  // Guards the dereference below: a key that is no longer in the built-in palette ends the test
  // here.
  ASSERT_TRUE(position);
  const std::string& record = palette.at(*position).record;
  const Fields fields = SplitRecord(record);

  // Answer n holds blank n + 1 of the same marker as blank n, over and over.
  std::vector<std::string> answers;
  // Indexed by the number of the blank, while `answers` follows the order of the template. The two
  // agree as long as the blanks of the command stand in rising order.
  std::vector<std::string> answer_table(kAnswerSlots);
  for (const Placeholder& blank : FindPlaceholders(fields[2], "&#")) {
    std::string answer;
    // Blank #1 gives "#2", so with two repeats its answer would be "#2#2".
    const std::string next = std::string(1, blank.marker) + std::to_string(*blank.number + 1);
    for (int i = 0; i < GetParam().repeats; ++i) answer += next;
    answers.push_back(answer);
    answer_table[static_cast<std::size_t>(*blank.number)] = answer;
  }
  ScriptedPrompt prompt(answers);
  const std::vector<int> reuse_fields = {3};
  const InstantiateOutcome outcome = InstantiateRecord(record, 2, reuse_fields, prompt);
  ASSERT_TRUE(outcome.completed());
  // One prompt for each blank of the template: the blanks that the answers bring in must not raise
  // questions of their own.
  EXPECT_EQ(prompt.asked().size(), answers.size());

  // Starts from the template and, for each blank, adds its answer and takes off the marker with
  // its digits: ten times "#2" in place of "#1" adds 20 - 2 = 18.
  std::size_t expected_size = fields[2].size();
  std::string expected_code;
  std::size_t copied = 0;
  // Builds the expected code in a single pass from left to right: the text since the last blank,
  // then the answer. `copied` is the end of the last blank, so the blanks must come in order of
  // position, or blank.at - copied would wrap around.
  for (const Placeholder& blank : FindPlaceholders(fields[2], "&#")) {
    expected_code += fields[2].substr(copied, blank.at - copied);
    expected_code += answer_table[static_cast<std::size_t>(*blank.number)];
    copied = blank.at + blank.size;
    expected_size += answer_table[static_cast<std::size_t>(*blank.number)].size() - blank.size;
  }
  expected_code += fields[2].substr(copied);
  // The length is asserted first, so a wrong one ends the test before the long texts are compared
  // and printed.
  ASSERT_EQ(outcome.fields[2].size(), expected_size);
  EXPECT_EQ(outcome.fields[2], expected_code);
}

INSTANTIATE_TEST_SUITE_P(
    BuiltIn, AnswersHoldingBlanksTest,
    testing::Values(GrowthCase{"SetHudMessage", "player-sethudmessage(1st)", 10},
                    GrowthCase{"PrintsMessageOnChat", "player-printsmessageonuser(onchat)", 20000}),
    [](const auto& info) { return info.param.name; });

// The include upkeep of a command reads the last field before the rebuild, so empty fields stay.
TEST(InstantiateRecordFieldsTest, FieldsKeepEmptiedOnes) {
  // No answers are scripted, so &1 is filled with empty text and field 2 ends up empty.
  ScriptedPrompt prompt;
  const std::vector<int> reuse_fields = {3};
  const InstantiateOutcome outcome = InstantiateRecord("2•1•&1•Name:•fun", 2, reuse_fields, prompt);
  ASSERT_TRUE(outcome.completed());
  // Every field keeps its index from the input: "Name:" is still at 3 and "fun" is still last.
  EXPECT_EQ(outcome.fields, (Fields{"2", "1", "", "Name:", "fun"}));
  // The joined text leaves the empty field out, so splitting it again would give "Name:" at index
  // 2; indexes into `fields` do not carry over to it.
  EXPECT_EQ(outcome.record, "2•1•Name:•fun");
}

}  // namespace
}  // namespace quorvel
