#include "records/entry_record.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace quorvel
