/*
 * Pins down how text and paths are made fit to show on one line: readable UTF-8 passes unchanged,
 * while control characters, line separators, bidirectional controls and malformed bytes come out
 * as visible escapes.
 */
#include "records/printable_text.h"

#include <gtest/gtest.h>

#include <string>

namespace quorvel {
namespace {

struct PrintableCase {
  // Becomes the test's name suffix, so it must be unique in the table and hold only letters and
  // digits.
  const char* name;
  // A std::string rather than a C string, so that a case can carry a NUL inside.
  std::string text;
  std::string shown;
};

class PrintableTextTest : public testing::TestWithParam<PrintableCase> {};

TEST_P(PrintableTextTest, EscapesWhatCouldGarbleALine) {
  EXPECT_EQ(PrintableText(GetParam().text), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintableTextTest,
    testing::Values(PrintableCase{"Plain", "lights/Lamp.bmp", "lights/Lamp.bmp"},
                    PrintableCase{"Utf8StaysAsItIs", "caf\u00e9 \u2022 \u20ac \U0001F600",
                                  "caf\u00e9 \u2022 \u20ac \U0001F600"},
                    PrintableCase{"LineEnds", "a\nb\r\nc", "a\\nb\\r\\nc"},
                    PrintableCase{"Tab", "a\tb", "a\\tb"},
                    PrintableCase{"Nul", std::string("evil\0tail", 9), "evil\\x00tail"},
                    PrintableCase{"TerminalEscape", "\x1b[31mred\x1b[0m", "\\x1b[31mred\\x1b[0m"},
                    PrintableCase{"Delete", "a\x7f", "a\\x7f"},
                    PrintableCase{"C1Control", "a\u0085b\u009b", "a\\u0085b\\u009b"},
                    PrintableCase{"LineSeparators", "a\u2028b\u2029", "a\\u2028b\\u2029"},
                    PrintableCase{"BidirectionalControls", "x\u202egnp.exe\u2066",
                                  "x\\u202egnp.exe\\u2066"},
                    PrintableCase{"Latin1Byte", "caf\xe9", "caf\\xe9"},
                    PrintableCase{"StrayContinuation", "\x80x", "\\x80x"},
                    PrintableCase{"CutSequence", "ab\xe2\x80", "ab\\xe2\\x80"},
                    PrintableCase{"Overlong", "\xc0\xaf", "\\xc0\\xaf"},
                    PrintableCase{"Surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
                    PrintableCase{"BeyondUnicode", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"}),
    [](const testing::TestParamInfo<PrintableCase>& info) { return std::string(info.param.name); });

TEST(PrintablePathTest, ShowsTheSystemsBytes) {
  // E9 before a slash starts no valid sequence, so it is escaped alone and the slash survives.
  EXPECT_EQ(PrintablePath(std::filesystem::path("/tmp/caf\xe9/x\ny.sma")),
            "/tmp/caf\\xe9/x\\ny.sma");
}

}  // namespace
}  // namespace quorvel
