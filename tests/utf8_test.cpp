/*
 * Checks that reading UTF-8 accepts well-formed characters and refuses the rest, and that writing
 * agrees with reading. A table probes the decoder at the edges of each length and with malformed
 * bytes; a loop then sends each scalar value through the encoder and back. The last test applies
 * the same rule to whole strings.
 */
#include "records/utf8.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace quorvel {
namespace {

struct DecodeCase {
  const char* name;
  std::string_view bytes;
  std::optional<char32_t> code_point;  // none: the bytes start no character
  // Left at 0 where no character is expected; the test returns before reading it.
  std::size_t length = 0;
};

class DecodeUtf8Test : public testing::TestWithParam<DecodeCase> {};

// Each bound of each length, and each way bytes can fail to be a character.
TEST_P(DecodeUtf8Test, ReadsTheFirstCharacterByTheStrictRule) {
  const DecodeCase& c = GetParam();
  const std::optional<Utf8Char> decoded = DecodeUtf8(c.bytes);
  // Both sides must agree on whether there is a character, so past the next line both optionals
  // are safe to dereference.
  ASSERT_EQ(decoded.has_value(), c.code_point.has_value());
  if (!decoded) return;
  EXPECT_EQ(decoded->code_point, *c.code_point);
  EXPECT_EQ(decoded->length, c.length);
}

// "Nul" gives its length because a plain literal would end at the zero byte and be empty. An
// overlong form spells a value that fits in fewer bytes: E0 9F BF would be 0x7FF, which DF BF
// already holds in two. F4 90 80 80 would be 0x110000, one past the last scalar.
INSTANTIATE_TEST_SUITE_P(
    Bounds, DecodeUtf8Test,
    testing::Values(DecodeCase{"Nul", std::string_view("\0x", 2), U'\0', 1},
                    DecodeCase{"LastAscii", "\x7f", U'\x7f', 1},
                    DecodeCase{"FirstOfTwo", "\xc2\x80", U'\u0080', 2},
                    DecodeCase{"LastOfTwo", "\xdf\xbf", U'\u07ff', 2},
                    DecodeCase{"FirstOfThree", "\xe0\xa0\x80", U'\u0800', 3},
                    DecodeCase{"BeforeSurrogates", "\xed\x9f\xbf", U'\ud7ff', 3},
                    DecodeCase{"AfterSurrogates", "\xee\x80\x80", U'\ue000', 3},
                    DecodeCase{"LastOfThree", "\xef\xbf\xbf", U'\uffff', 3},
                    DecodeCase{"FirstOfFour", "\xf0\x90\x80\x80", U'\U00010000', 4},
                    DecodeCase{"LastScalar", "\xf4\x8f\xbf\xbf", U'\U0010ffff', 4},
                    DecodeCase{"OnlyTheFirstIsRead", "\xc3\xa9\xc3\xa9", U'\u00e9', 2},
                    DecodeCase{"Empty", "", std::nullopt},
                    DecodeCase{"StrayContinuation", "\x80", std::nullopt},
                    DecodeCase{"OverlongSlashC0", "\xc0\xaf", std::nullopt},
                    DecodeCase{"OverlongC1", "\xc1\xbf", std::nullopt},
                    DecodeCase{"OverlongThree", "\xe0\x9f\xbf", std::nullopt},
                    DecodeCase{"OverlongFour", "\xf0\x8f\xbf\xbf", std::nullopt},
                    DecodeCase{"FirstSurrogate", "\xed\xa0\x80", std::nullopt},
                    DecodeCase{"LastSurrogate", "\xed\xbf\xbf", std::nullopt},
                    DecodeCase{"PastTheLastScalar", "\xf4\x90\x80\x80", std::nullopt},
                    DecodeCase{"LeadF5", "\xf5\x80\x80\x80", std::nullopt},
                    DecodeCase{"LeadFF", "\xff", std::nullopt},
                    DecodeCase{"CutShort", "\xe2\x82", std::nullopt},
                    DecodeCase{"CutShortOfFour", "\xf0\x9f\x98", std::nullopt},
                    DecodeCase{"BrokenBySecond", "\xe2\x28\xa1", std::nullopt},
                    DecodeCase{"BrokenByThird", "\xe2\x82\x28", std::nullopt},
                    DecodeCase{"BrokenByLeadOfAnother", "\xf0\x9f\xc3\xa9", std::nullopt}),
    [](const testing::TestParamInfo<DecodeCase>& info) { return info.param.name; });

// Every scalar value written and read again is itself, in the bytes its range takes.
TEST(Utf8Test, EveryScalarValueRoundTrips) {
  for (char32_t code_point = 0; code_point <= 0x10FFFF; ++code_point) {
    // Jumps over the surrogates, D800 to DFFF, which are not scalar values and which the decoder
    // refuses.
    if (code_point == 0xD800) code_point = 0xE000;
    std::string bytes;
    AppendUtf8(bytes, code_point);
    // Worked out from the ranges, not taken from the encoder, so a wrong length cannot confirm
    // itself: 0x20AC is below 0x10000 and takes 3.
    const std::size_t length = code_point < 0x80      ? 1
                               : code_point < 0x800   ? 2
                               : code_point < 0x10000 ? 3
                                                      : 4;
    const std::optional<Utf8Char> decoded = DecodeUtf8(bytes);
    // Fatal, so a broken range stops at its first value instead of reporting each one. The cast
    // prints the value as a number.
    ASSERT_TRUE(decoded) << std::hex << static_cast<unsigned>(code_point);
    ASSERT_EQ(decoded->code_point, code_point);
    ASSERT_EQ(decoded->length, length);
    ASSERT_EQ(bytes.size(), length);
  }
}

TEST(Utf8Test, WholeTextsAreCharactersOrNot) {
  EXPECT_TRUE(IsUtf8(""));
  EXPECT_TRUE(IsUtf8("plain ascii"));
  EXPECT_TRUE(IsUtf8("caf\u00e9 \u20ac \U0001f600\u2022"));
  // A lone E9 opens a three-byte character whose other bytes never come.
  EXPECT_FALSE(IsUtf8("caf\xe9"));           // Windows-1252
  EXPECT_FALSE(IsUtf8("ok\xed\xa0\x80ok"));  // a surrogate inside
  EXPECT_FALSE(IsUtf8("\u00e9\xe2\x82"));    // cut at the end
  // The bad byte follows a thousand good ones, so a check that stopped early would miss it.
  EXPECT_FALSE(IsUtf8(std::string(1000, 'a') + "\x80"));
}

}  // namespace
}  // namespace quorvel
