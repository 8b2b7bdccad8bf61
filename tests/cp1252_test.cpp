#include "records/cp1252.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "records/entry_record.h"

namespace quorvel {
namespace {

TEST(Cp1252Test, EveryByteSurvivesDecodeAndEncode) {
  std::string all_bytes;
  for (int b = 0; b < 256; ++b) all_bytes += static_cast<char>(b);
  const EncodeResult encoded = EncodeCp1252(DecodeCp1252(all_bytes));
  ASSERT_FALSE(encoded.error);
  EXPECT_EQ(encoded.bytes, all_bytes);
}

TEST(Cp1252Test, SeparatorIsByte95) {
  EXPECT_EQ(DecodeCp1252("a\x95"
                         "b"),
            std::string("a") + std::string(kSeparator) + "b");
  EXPECT_EQ(EncodeCp1252(kSeparator).bytes, "\x95");
}

TEST(Cp1252Test, UndefinedBytesMapToControls) {
  EXPECT_EQ(DecodeCp1252("\x81\x8d\x8f\x90\x9d"), "\u0081\u008d\u008f\u0090\u009d");
  EXPECT_EQ(DecodeCp1252("\x80\x9f\xe9"), "\u20ac\u0178\u00e9");
}

TEST(Cp1252Test, UnencodableCharacterIsNamedWithItsOffset) {
  const EncodeResult star = EncodeCp1252("ok \u2605 no");
  ASSERT_TRUE(star.error);
  EXPECT_EQ(star.error->code_point, U'\u2605');
  EXPECT_EQ(star.error->offset, 3u);
  EXPECT_TRUE(star.bytes.empty());
  EXPECT_EQ(CodePointName(star.error->code_point), "U+2605");
  EXPECT_EQ(CodePointName(U'\U0001F600'), "U+1F600");
}

TEST(Cp1252Test, MalformedUtf8IsRefused) {
  const EncodeResult bad = EncodeCp1252("a\xff");
  ASSERT_TRUE(bad.error);
  EXPECT_EQ(bad.error->code_point, U'\uFFFD');
  EXPECT_EQ(bad.error->offset, 1u);
  EXPECT_TRUE(EncodeCp1252("\xe2\x80").error);  // cut short
}

// A longer form of a character is no form of it: "\xc0\xaf" must not be written as "/". A
// surrogate or a value past U+10FFFF is no character either, and is not named as one.
TEST(Cp1252Test, OverlongFormsAreRefused) {
  struct Case {
    const char* name;
    std::string_view text;
    std::size_t offset;
  };
  const Case cases[] = {
      {"two bytes for a quote", "=\xc0\xa2", 1},
      {"two bytes for a slash", "\xc1\xaf", 0},
      {"three bytes for a slash", "ab\xe0\x80\xaf", 2},
      {"three bytes for e acute", "\xe0\x83\xa9", 0},
      {"four bytes for the euro sign", "\xf0\x82\x82\xac", 0},
      {"a surrogate", "x\xed\xa0\x80", 1},
      {"past U+10FFFF", "\xf4\x90\x80\x80", 0},
      {"a lead byte beyond F4", "ab\xf5\x80\x80\x80", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const EncodeResult encoded = EncodeCp1252(c.text);
    ASSERT_TRUE(encoded.error);
    EXPECT_EQ(encoded.error->code_point, U'\uFFFD');
    EXPECT_EQ(encoded.error->offset, c.offset);
    EXPECT_TRUE(encoded.bytes.empty());
  }
  // The shortest forms of the same characters encode.
  EXPECT_EQ(EncodeCp1252("=\"/\u00e9\u20ac").bytes, "=\"/\xe9\x80");
}

// Encoding in place gives what EncodeCp1252 gives, wherever the first letter beyond ASCII
// stands (in a block of 32 bytes, a word of 8, or the bytes after the last word), and leaves a
// text it cannot encode as it was.
TEST(Cp1252Test, EncodingInPlaceMatchesEncoding) {
  const std::string ascii(70, 'a');  // two blocks of 32 and a few bytes over
  const std::vector<std::string> texts = {
      "",
      ascii,
      "\u00e9" + ascii,
      ascii.substr(0, 33) + "\u20ac" + ascii.substr(33),
      ascii + "\u00e9",
      "\u00e9\u20ac\u0178" + ascii + "\u2022",
      ascii.substr(0, 40) + "\u2605" + ascii.substr(40),  // not in the code page
      "\u2605" + ascii,
      ascii + "\u2605",
      "\u00e9" + ascii + "\u2605",  // encodable first, then not
      ascii + "\xe2\x80",           // cut short at the end
      ascii.substr(0, 9) + "\xc0\xaf" + ascii,
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(testing::PrintToString(text));
    const EncodeResult expected = EncodeCp1252(text);
    std::string in_place = text;
    const std::optional<EncodeError> error = EncodeCp1252InPlace(in_place);
    ASSERT_EQ(error.has_value(), expected.error.has_value());
    if (error) {
      EXPECT_EQ(error->code_point, expected.error->code_point);
      EXPECT_EQ(error->offset, expected.error->offset);
      EXPECT_EQ(in_place, text);
    } else {
      EXPECT_EQ(in_place, expected.bytes);
    }
  }
}

}  // namespace
}  // namespace quorvel

namespace quorvel {
namespace {

TEST(Cp1252Test, Utf8BulletInAFileIsNotASeparator) {
  EXPECT_EQ(SplitRecord(DecodeCp1252("a\xe2\x80\xa2"
                                     "b"))
                .size(),
            1u);
  EXPECT_EQ(SplitRecord(DecodeCp1252("a\x95"
                                     "b"))
                .size(),
            2u);
}

}  // namespace
}  // namespace quorvel
