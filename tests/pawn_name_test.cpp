// The one rule that makes a Pawn name of what the user typed: every case a handler's name meets,
// from an answer that is a name already to one that no compiler could read.
#include "records/pawn_name.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace quorvel {
namespace {

struct NameCase {
  const char* name;
  std::string_view name_template;
  std::vector<std::string> typed;  // slot N for ">N"; slot 0 unused
  // std::less<> lets contains() look up the string_view that NameTaken receives without building a
  // string for it.
  std::set<std::string, std::less<>> taken;
  std::string expected;
};

class MadeNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(MadeNameTest, MakesThePawnNameTheRuleSays) {
  const NameCase& c = GetParam();
  const NameTaken taken = [&](std::string_view name) { return c.taken.contains(name); };
  const std::vector<std::string> fills = MadeNameFills(c.name_template, c.typed, taken);
  // MadeNameFills only settles the text for each slot; FillName puts those texts into the
  // template, so both have to be given the same template.
  const std::string made = FillName(c.name_template, fills);
  EXPECT_EQ(made, c.expected);
  // Checked for each case besides the exact name: the result keeps within the limit and is none of
  // the taken names, also after a number was added to it.
  EXPECT_LE(made.size(), kMadeNameLength);
  EXPECT_FALSE(c.taken.contains(made));
}

// Longer than a whole made name may be, so a case that uses it must cut.
const std::string kLong(40, 'x');

// The lengths work out to 31. "touch_player" is 12 characters, which leaves 19 of the 40 typed.
// With two long answers "t_" leaves 29, so the last answer is cut to nothing before the first one
// loses 11. When "command_" with 23 "x" is taken, one "x" goes to make room for the "2".
INSTANTIATE_TEST_SUITE_P(
    Names, MadeNameTest,
    testing::Values(
        NameCase{
            "AnIdentifierStaysAsTyped", "command_>1", {"", "say_hello"}, {}, "command_say_hello"},
        NameCase{
            "SpaceAndSlashBecomeUnderscores", "command_>1", {"", "say /rs"}, {}, "command_say__rs"},
        NameCase{"DashAndDot", "command_>1", {"", "amx_hello-2"}, {}, "command_amx_hello_2"},
        NameCase{"Dot", "command_>1", {"", "quorvel.test"}, {}, "command_quorvel_test"},
        NameCase{
            "AUtf8CharacterIsOneUnderscore", "chat_>1", {"", "/caf\u00e9!"}, {}, "chat__caf__"},
        NameCase{"EmptyAnswerKeepsTheTemplatesText", "command_>1", {"", ""}, {}, "command_"},
        NameCase{"ADigitFirstGetsThePrefix", ">1", {"", "5rs"}, {}, "n_5rs"},
        NameCase{"AnEmptyNameGetsThePrefix", ">1", {"", ""}, {}, "n_"},
        NameCase{"ADigitAfterTheTemplatesTextNeedsNone", "task_>1", {"", "5"}, {}, "task_5"},
        NameCase{"LongIsCutFromTheLastAnswer",
                 "touch_>1>2",
                 {"", "player", kLong},
                 {},
                 "touch_player" + std::string(31 - 12, 'x')},
        NameCase{"CutReachesTheFirstAnswerLast",
                 "t_>1>2",
                 {"", kLong, kLong},
                 {},
                 "t_" + std::string(29, 'x')},
        NameCase{"TakenGetsTwo", "command_>1", {"", "hello"}, {"command_hello"}, "command_hello2"},
        NameCase{"TakenTwiceGetsThree",
                 "command_>1",
                 {"", "say /rs"},
                 {"command_say__rs", "command_say__rs2"},
                 "command_say__rs3"},
        NameCase{"TheNumberFitsInTheLength",
                 "command_>1",
                 {"", kLong},
                 {"command_" + std::string(23, 'x')},
                 "command_" + std::string(22, 'x') + "2"},
        NameCase{"TheNumberGoesAfterTheLastAnswer",
                 ">1_handler",
                 {"", "rs"},
                 {"rs_handler"},
                 "rs2_handler"},
        NameCase{"ARepeatedAnswerIsOneFill", ">1_>1", {"", "a b"}, {"a_b_a_b"}, "a_b2_a_b2"},
        NameCase{"AnUnansweredSlotReadsEmpty", "x_>7", {"", "a"}, {}, "x_"}),
    [](const testing::TestParamInfo<NameCase>& info) { return info.param.name; });

// "%" and "@" are replaced too, although IsPawnIdentifier takes "@task" as a name.
TEST(PawnNamePartTest, KeepsNameCharactersAndReplacesEachOtherCharacterOnce) {
  EXPECT_EQ(PawnNamePart("abc_XYZ_019"), "abc_XYZ_019");
  EXPECT_EQ(PawnNamePart("a b\tc\"d%e@f"), "a_b_c_d_e_f");
  // Two characters of two and three bytes, and a stray continuation byte after ASCII.
  EXPECT_EQ(PawnNamePart("\u00e9\u20acz\x80"), "__z_");
}

}  // namespace
}  // namespace quorvel
