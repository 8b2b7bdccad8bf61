#include "records/entry_record.h"

#include <gtest/gtest.h>

#include <limits>

namespace quorvel {
namespace {

struct SplitCase {
  const char* name;
  std::string record;
  Fields fields;
};

class SplitRecordTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitRecordTest, CutsAtEverySeparator) {
  EXPECT_EQ(SplitRecord(GetParam().record), GetParam().fields);
}

// Reading one field of the whole record finds what splitting finds, up to the missing ones.
TEST_P(SplitRecordTest, RecordFieldReadsTheSameFields) {
  const Fields& fields = GetParam().fields;
  for (std::size_t i = 0; i <= fields.size() + 1; ++i) {
    EXPECT_EQ(RecordField(GetParam().record, i), FieldAt(fields, i)) << "field " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Records, SplitRecordTest,
    testing::Values(SplitCase{"Three", "1•2•plugin_precache()", {"1", "2", "plugin_precache()"}},
                    SplitCase{"EmptyRecordHasNoFields", "", {}},
                    SplitCase{"TwoSeparatorsInARow", "a••b", {"a", "", "b"}},
                    SplitCase{"TrailingSeparator", "2•1•f()•", {"2", "1", "f()", ""}},
                    SplitCase{"LeadingSeparator", "•x", {"", "x"}},
                    SplitCase{"OnlySeparator", "•", {"", ""}},
                    SplitCase{"NoSeparator", "give_item(#1)", {"give_item(#1)"}},
                    // The other bullets and the byte 0x95 itself are text, not separators.
                    SplitCase{"OtherBulletsAreText", "a\u2023b\u00b7c", {"a\u2023b\u00b7c"}}),
    [](const auto& info) { return info.param.name; });

TEST(JoinRecordTest, LeavesOutEmptyFields) {
  EXPECT_EQ(JoinRecord({"2", "1", "", "Question", "fun"}), "2•1•Question•fun");
  EXPECT_EQ(JoinRecord({"", "x"}), "x");
  EXPECT_EQ(JoinRecord({"", ""}), "");
  EXPECT_EQ(JoinRecord({}), "");
}

TEST(JoinRecordTest, RoundTripsARecordWithoutEmptyFields) {
  const std::string record =
      "2•1•give_item(#1,\"&2\")•Give to who? (id = Player that trigger event) (0 = ALL):•Item "
      "Classname•fun";
  EXPECT_EQ(JoinRecord(SplitRecord(record)), record);
}

TEST(FieldAtTest, MissingFieldIsNone) {
  const Fields fields = SplitRecord("1•2•client_putinserver(id)");
  EXPECT_EQ(FieldAt(fields, 2), "client_putinserver(id)");
  EXPECT_EQ(FieldAt(fields, 3), std::nullopt);
  EXPECT_EQ(FieldAt(SplitRecord(""), 0), std::nullopt);
}

// The span rule both the writer and the checks use to find a field's answers: its ends count,
// one byte past either does not, and no sum wraps around.
TEST(SpanWithinTest, WhollyInsideOnly) {
  constexpr std::size_t kFar = std::numeric_limits<std::size_t>::max();
  const TextSpan field{10, 5};
  struct Case {
    const char* name;
    TextSpan inner;
    bool within;
  };
  const Case cases[] = {
      {"the whole field", {10, 5}, true},       {"empty at its start", {10, 0}, true},
      {"empty at its end", {15, 0}, true},      {"inside", {11, 3}, true},
      {"a byte before", {9, 2}, false},         {"a byte past", {14, 2}, false},
      {"empty past its end", {16, 0}, false},   {"a size that would wrap", {12, kFar}, false},
      {"an offset far away", {kFar, 1}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(SpanWithin(c.inner, field), c.within) << c.name;
}

}  // namespace
}  // namespace quorvel
