/*
 * Pins down how numbered blanks such as &1 and #2 are found in a code text, asked and filled, and
 * how line escapes in a statement are expanded. Two tables run one function each over many inputs;
 * the other tests work on texts of their own. Answer spans link the steps: filling reports where
 * answers landed, and expansion leaves the text under such spans as typed.
 */
#include "records/blank_scan.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "records/line_escapes.h"

namespace quorvel {
namespace {

struct ScanCase {
  const char* name;
  std::string code;
  std::string asked;  // per asked blank: "t" text or "n" number, with its number
  bool hit_at_start;
};

void PrintTo(const ScanCase& c, std::ostream* os) { *os << c.name; }

// The asked blanks of a scan, as "t1 n2 ..." .
std::string Asked(const BlankScan& scan) {
  std::string asked;
  for (const ScanHit& hit : scan.hits) {
    // A hit without a kind is a bare number: it uses up its number but asks nothing.
    if (!hit.kind) continue;
    if (!asked.empty()) asked += ' ';
    asked += (*hit.kind == BlankKind::kText ? "t" : "n") + std::to_string(hit.number);
  }
  return asked;
}

class ScanBlanksTest : public testing::TestWithParam<ScanCase> {};

TEST_P(ScanBlanksTest, FollowsTheDigitScan) {
  const BlankScan scan = ScanBlanks(GetParam().code);
  EXPECT_EQ(Asked(scan), GetParam().asked);
  EXPECT_EQ(scan.hit_at_start, GetParam().hit_at_start);
}

// The scan looks for 1, then for 2 after it, and so on. In f(&12,#1,#2) the 1 of &12 is a text
// blank, the 2 right behind it a bare number, and no 3 follows: only t1.
INSTANTIATE_TEST_SUITE_P(
    Codes, ScanBlanksTest,
    testing::Values(ScanCase{"InOrder", "f(#1,\"&2\"&3)", "n1 t2 t3", false},
                    ScanCase{"TenAndEleven", "f(#1,#2,#3,#4,#5,#6,#7,#8,#9,#10,#11)",
                             "n1 n2 n3 n4 n5 n6 n7 n8 n9 n10 n11", false},
                    ScanCase{"DigitBeforeTheFirstBlank", "set_task(1.0,\"&1\")", "", false},
                    ScanCase{"DigitRunHoldsTheNextNumber", "f(&12,#1,#2)", "t1", false},
                    ScanCase{"OutOfOrder", "f(#2,#1)", "n1", false},
                    // The stray "2" uses up 2, so "&2" asks nothing; 3 is looked for after it.
                    ScanCase{"StrayDigitUsesUpItsNumber", "f(&1,2,&2,&3)", "t1 t3", false},
                    ScanCase{"HitAtStart", "1(&1)", "", true},
                    ScanCase{"NoDigits", "f()", "", false}),
    [](const auto& info) { return info.param.name; });

TEST(FindPlaceholdersTest, ReadsWholeDigitRuns) {
  // &01, &0, &101 and the overlong run are found but carry no number, while 100 is still accepted.
  // A marker without digits, such as the first one of &&2, is not found at all.
  const std::vector<Placeholder> found =
      FindPlaceholders("&1 #10 &01 &0 &100 &101 >1 &&2 & #99999999999999999999", "&#");
  std::vector<std::string> read;
  for (const Placeholder& p : found) {
    read.push_back(std::string(1, p.marker) + (p.number ? std::to_string(*p.number) : "-"));
  }
  EXPECT_EQ(read, (std::vector<std::string>{"&1", "#10", "&-", "&-", "&100", "&-", "&2", "#-"}));
}

TEST(FillBlanksTest, FillsOnceAndTellsWhereAnswersWent) {
  const std::vector<std::string> answers = {"", "&2#1", "", "x"};
  // Slot 1 answers &1, so slot 0 stays unused. The &2#1 put in for &1 is not filled again, and &4,
  // past the last slot, becomes nothing. Spans count in the filled text.
  const FilledText filled = FillBlanks("(&1,&2,#3,&01,&4)", "&#", answers);
  EXPECT_EQ(filled.text, "(&2#1,,x,&01,)");
  EXPECT_EQ(filled.answers, (std::vector<TextSpan>{{1, 4}, {7, 1}}));
}

TEST(FieldSpanTest, FindsEachField) {
  const std::string record = "2•1•f()••fun";
  EXPECT_EQ(FieldSpan(record, 0), (TextSpan{0, 1}));
  EXPECT_EQ(record.substr(FieldSpan(record, 2)->offset, FieldSpan(record, 2)->size), "f()");
  EXPECT_EQ(FieldSpan(record, 3)->size, 0u);
  EXPECT_EQ(record.substr(FieldSpan(record, 4)->offset), "fun");
  EXPECT_FALSE(FieldSpan(record, 5));
  EXPECT_FALSE(FieldSpan("", 0));
}

struct EscapeCase {
  const char* name;
  std::string statement;
  std::vector<TextSpan> typed;
  std::string written;
};

void PrintTo(const EscapeCase& c, std::ostream* os) { *os << c.name; }

class ExpandLineEscapesTest : public testing::TestWithParam<EscapeCase> {};

TEST_P(ExpandLineEscapesTest, ExpandsOnlyTheOwnText) {
  EXPECT_EQ(ExpandLineEscapes(GetParam().statement, GetParam().typed), GetParam().written);
}

// Newlines go before tabs: in %TAB%NEWLINE% the shared percent sign belongs to the newline, which
// leaves %TAB behind as plain text.
INSTANTIATE_TEST_SUITE_P(
    Statements, ExpandLineEscapesTest,
    testing::Values(
        EscapeCase{"NewlinesBeforeTabs", "a%NEWLINE%%TAB%b%TAB%NEWLINE%", {}, "a\r\n\tb%TAB\r\n"},
        EscapeCase{"LowerCaseStays", "a%newline%", {}, "a%newline%"},
        EscapeCase{"AnswerStaysAsTyped", "a%NEWLINE%b%TAB%c", {{1, 9}}, "a%NEWLINE%b\tc"},
        // An escape cut by an answer is no escape.
        EscapeCase{"EscapeAcrossAnAnswer", "%NEW%TAB%LINE%", {{4, 5}}, "%NEW%TAB%LINE%"},
        EscapeCase{"TwoAnswers", "%TAB%x%TAB%y%TAB%", {{5, 1}, {11, 1}}, "\tx\ty\t"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace quorvel
