/*
 * Follows the text an AMX Mod X compiler prints through three stages: parsed into messages, tied
 * to the nodes of a plugin, and summed up in one sentence. Captured output, single lines and
 * random bytes go into ParseCompilerOutput; its CompilerOutput then feeds CompilerProblems, which
 * also needs a SourceMap, and CompilerSummary, which also needs the exit code. The fixture near
 * the end sends real source through the installed compiler and down the same path, so a change in
 * the compiler's wording shows there and not in the captured samples.
 */
#include "codegen/compiler_messages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "amxx_compiler.h"
#include "temp_folder.h"

namespace quorvel {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::IsEmpty;
using ::testing::ResultOf;

// What AMX Mod X 1.10's amxxpc printed for sources broken on purpose, line for line.
constexpr std::string_view kBanner =
    "AMX Mod X Compiler 1.10.0-manual\n"
    "Copyright (c) 1997-2006 ITB CompuPhase\n"
    "Copyright (c) 2004-2013 AMX Mod X Team\n"
    "\n";

// A run with one error and one warning whose summary counts just the error. There is no "Done."
// line either, so this sample separates what the summary says from what the messages add up to.
constexpr std::string_view kFunctionNameWithASpace =
    "/tmp/i12/space.sma(14) : error 001: expected token: \";\", but found \"-identifier-\"\n"
    "/tmp/i12/space.sma(14) : warning 203: symbol is never used: \"cmd\"\n"
    "\n"
    "1 Error.\n"
    "Could not locate output file /tmp/tmp.7bIwZlshe0/space.amx (compile failed).\n";

constexpr std::string_view kWarningsOnly =
    "/tmp/i12/warn.sma(7) : warning 203: symbol is never used: \"b\"\n"
    "/tmp/i12/warn.sma(6) : warning 203: symbol is never used: \"a\"\n"
    "Header size:            192 bytes\n"
    "Code size:              124 bytes\n"
    "Data size:              308 bytes\n"
    "Stack/heap size:      16384 bytes\n"
    "Total requirements:   17008 bytes\n"
    "\n"
    "2 Warnings.\n"
    "Done.\n";

// The quoted file name in the message is empty, and "Compilation aborted." stands on a line of its
// own before the count.
constexpr std::string_view kEmptyInclude =
    "/tmp/i12/inc.sma(2) : fatal error 100: cannot read from file: \"\"\n"
    "\n"
    "Compilation aborted.\n"
    "1 Error.\n"
    "Could not locate output file /tmp/tmp.CIuZIUQfhk/inc.amx (compile failed).\n";

constexpr std::string_view kUsage =
    "Usage: <file.sma> [options]\n"
    "Use -? or --help to see full options\n"
    "\n";

// Puts the banner in front of a captured body. Tests that pass text without this helper check that
// lines are read the same way when no banner came first.
std::string Output(std::string_view body) { return std::string(kBanner) + std::string(body); }

// Compares field by field, so a failure tells which field differs and CompilerMessage needs no
// equality operator for it.
auto Message(std::string file, int first, int last, CompilerMessageKind kind, int number,
             std::string text) {
  return AllOf(Field(&CompilerMessage::file, file), Field(&CompilerMessage::first_line, first),
               Field(&CompilerMessage::last_line, last), Field(&CompilerMessage::kind, kind),
               Field(&CompilerMessage::number, number), Field(&CompilerMessage::text, text));
}

// A message with a single line number has it as both first and last line, here 14 and 14, and the
// printed number 001 is read as 1.
TEST(ParseCompilerOutputTest, ErrorsWarningsAndTheSummary) {
  const CompilerOutput parsed = ParseCompilerOutput(Output(kFunctionNameWithASpace));
  EXPECT_THAT(parsed.messages,
              ElementsAre(Message("/tmp/i12/space.sma", 14, 14, CompilerMessageKind::kError, 1,
                                  "expected token: \";\", but found \"-identifier-\""),
                          Message("/tmp/i12/space.sma", 14, 14, CompilerMessageKind::kWarning, 203,
                                  "symbol is never used: \"cmd\"")));
  EXPECT_EQ(parsed.error_count, 1);
  // No "Warnings." line was printed, so the count is absent rather than 0, although a warning was
  // read.
  EXPECT_EQ(parsed.warning_count, std::nullopt);
  EXPECT_TRUE(parsed.banner);
  EXPECT_FALSE(parsed.done);
  EXPECT_THAT(parsed.other_lines, IsEmpty());
  // These two count the messages that were read, which is why the warning shows here and not in
  // warning_count.
  EXPECT_EQ(parsed.ErrorMessages(), 1);
  EXPECT_EQ(parsed.WarningMessages(), 1);
}

// The mirror of the test before: the summary counts warnings alone, so here error_count is the
// absent one.
TEST(ParseCompilerOutputTest, WarningsAndDone) {
  const CompilerOutput parsed = ParseCompilerOutput(Output(kWarningsOnly));
  EXPECT_EQ(parsed.messages.size(), 2u);
  EXPECT_EQ(parsed.warning_count, 2);
  EXPECT_EQ(parsed.error_count, std::nullopt);
  EXPECT_TRUE(parsed.done);
  // Banner, size table and summary are all known lines, and none of them is left over as unknown.
  EXPECT_EQ(parsed.other_line_count, 0u);
}

// A fatal error has a kind of its own, yet the compiler's "1 Error." includes it.
TEST(ParseCompilerOutputTest, FatalErrorAndAbort) {
  const CompilerOutput parsed = ParseCompilerOutput(Output(kEmptyInclude));
  EXPECT_THAT(parsed.messages,
              ElementsAre(Message("/tmp/i12/inc.sma", 2, 2, CompilerMessageKind::kFatalError, 100,
                                  "cannot read from file: \"\"")));
  EXPECT_TRUE(parsed.aborted);
  EXPECT_EQ(parsed.error_count, 1);
}

struct LineCase {
  const char* name;
  std::string_view line;
  std::optional<CompilerMessage> message;  // none: the line is no message
};

class MessageLineTest : public testing::TestWithParam<LineCase> {};

// The line is the whole output here, mostly without a line end, so these cases also show that a
// last line needs no newline to be read.
TEST_P(MessageLineTest, ReadsTheLine) {
  const CompilerOutput parsed = ParseCompilerOutput(GetParam().line);
  // Leaves before the optional is dereferenced below, which would be undefined for a case without
  // a message.
  if (!GetParam().message) {
    EXPECT_THAT(parsed.messages, IsEmpty());
    return;
  }
  const CompilerMessage& m = *GetParam().message;
  EXPECT_THAT(parsed.messages,
              ElementsAre(Message(m.file, m.first_line, m.last_line, m.kind, m.number, m.text)));
}

// The braces fill CompilerMessage by position. Swapping two members of the same type there, such
// as first_line and last_line, would still compile and quietly change what the table expects.
CompilerMessage Made(std::string file, int first, int last, CompilerMessageKind kind, int number,
                     std::string text) {
  return {std::move(file), first, last, kind, number, std::move(text)};
}

// The limits sit on both sides: 999999999 fits an int and is read, while a line number of twenty
// nines fits no 64-bit integer and makes the line no message. In "/tmp/a) : b/x.sma(4) : error
// 017: a" the first ") : " has no line number before it, so the second one splits the line; in the
// case with the separator in the text the first one fits and wins. The lambda takes the test names
// from the table, so each must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Lines, MessageLineTest,
    testing::Values(
        // A statement over several lines names them all.
        LineCase{"Range", "/tmp/i12/range.sma(5 -- 8) : error 017: undefined symbol \"b\"",
                 Made("/tmp/i12/range.sma", 5, 8, CompilerMessageKind::kError, 17,
                      "undefined symbol \"b\"")},
        // A file that cannot be read has line 0.
        LineCase{"LineZero",
                 "nothere.sma(0) : fatal error 100: cannot read from file: \"nothere.sma\"",
                 Made("nothere.sma", 0, 0, CompilerMessageKind::kFatalError, 100,
                      "cannot read from file: \"nothere.sma\"")},
        LineCase{"IncludeFile",
                 "/c/include/fun.inc(12) : warning 233: symbol \"x\" is marked as deprecated",
                 Made("/c/include/fun.inc", 12, 12, CompilerMessageKind::kWarning, 233,
                      "symbol \"x\" is marked as deprecated")},
        // The compiler quotes the Windows-1252 bytes of the source.
        LineCase{"Windows1252Symbol",
                 "/tmp/i12/nonascii.sma(6) : error 001: expected token: \";\", but found \"\xe9\"",
                 Made("/tmp/i12/nonascii.sma", 6, 6, CompilerMessageKind::kError, 1,
                      "expected token: \";\", but found \"\u00e9\"")},
        LineCase{"CarriageReturnLineEnd", "C:\\srv\\a b (1)\\x.sma(3) : error 010: invalid\r",
                 Made("C:\\srv\\a b (1)\\x.sma", 3, 3, CompilerMessageKind::kError, 10, "invalid")},
        LineCase{"NoText",
                 "x.sma(3) : error 010:", Made("x.sma", 3, 3, CompilerMessageKind::kError, 10, "")},
        LineCase{"TextWithTheSeparatorInIt",
                 "x.sma(3) : error 017: undefined symbol \"a) : error 1: b\"",
                 Made("x.sma", 3, 3, CompilerMessageKind::kError, 17,
                      "undefined symbol \"a) : error 1: b\"")},
        LineCase{"ControlCharactersArePrintable", "x.sma(3) : error 017: a\x1b[31m",
                 Made("x.sma", 3, 3, CompilerMessageKind::kError, 17, "a\\x1b[31m")},
        // The message is the first ") : " that a line range and a kind stand around.
        LineCase{"SeparatorInTheFileName", "/tmp/a) : b/x.sma(4) : error 017: a",
                 Made("/tmp/a) : b/x.sma", 4, 4, CompilerMessageKind::kError, 17, "a")},
        LineCase{"LongestRange", "x.sma(999999999 -- 999999999) : error 017: a",
                 Made("x.sma", 999999999, 999999999, CompilerMessageKind::kError, 17, "a")},
        LineCase{"LongestNumber", "x.sma(3) : error 999999999: a",
                 Made("x.sma", 3, 3, CompilerMessageKind::kError, 999999999, "a")},
        LineCase{"NoLine", "x.sma() : error 017: a", std::nullopt},
        LineCase{"LetterLine", "x.sma(a) : error 017: a", std::nullopt},
        LineCase{"HugeLine", "x.sma(99999999999999999999) : error 017: a", std::nullopt},
        LineCase{"NegativeLine", "x.sma(-3) : error 017: a", std::nullopt},
        LineCase{"HalfRange", "x.sma(3 -- ) : error 017: a", std::nullopt},
        LineCase{"UnknownKind", "x.sma(3) : notice 017: a", std::nullopt},
        LineCase{"NoNumber", "x.sma(3) : error : a", std::nullopt},
        LineCase{"NoColon", "x.sma(3) : error 017 a", std::nullopt},
        LineCase{"NoOpening", "x.sma3) : error 017: a", std::nullopt},
        LineCase{"Prose", "Could not locate output file x.amx (compile failed).", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// Summary lines match exactly: singular or plural, with the full stop, and with a carriage return
// allowed at the end. "3 Errors" without its stop gives no count, and "Done. " with a trailing
// space is not the done line, while "Done." without a newline is.
TEST(ParseCompilerOutputTest, SummaryLines) {
  EXPECT_EQ(ParseCompilerOutput("3 Errors.\n").error_count, 3);
  EXPECT_EQ(ParseCompilerOutput("1 Warning.\n").warning_count, 1);
  EXPECT_EQ(ParseCompilerOutput("12 Warnings.\r\n").warning_count, 12);
  EXPECT_EQ(ParseCompilerOutput("x Errors.\n").error_count, std::nullopt);
  EXPECT_EQ(ParseCompilerOutput("3 Errors\n").error_count, std::nullopt);
  EXPECT_TRUE(ParseCompilerOutput("Done.").done);
  EXPECT_FALSE(ParseCompilerOutput("Done. ").done);
}

// Understood() asks whether the text came from the compiler, not whether it compiled anything, so
// the usage text passes with no message in it.
TEST(ParseCompilerOutputTest, UsageIsCompilerOutputWithoutMessages) {
  const CompilerOutput parsed = ParseCompilerOutput(Output(kUsage));
  EXPECT_TRUE(parsed.Understood());
  EXPECT_THAT(parsed.messages, IsEmpty());
  EXPECT_EQ(parsed.other_line_count, 0u);
}

// Blank lines are neither understood nor counted as unknown, so output made of them looks the same
// as no output.
TEST(ParseCompilerOutputTest, NothingAndGarbage) {
  EXPECT_FALSE(ParseCompilerOutput("").Understood());
  EXPECT_FALSE(ParseCompilerOutput("\n \n\t\r\n").Understood());
  EXPECT_EQ(ParseCompilerOutput("\n \n\t\r\n").other_line_count, 0u);

  std::string garbage;
  // The space after \xff ends the hex escape, which would otherwise take in hex digits that follow
  // it.
  for (int i = 0; i < 50; ++i) garbage += "Segmentation \x01\xff line " + std::to_string(i) + "\n";
  const CompilerOutput parsed = ParseCompilerOutput(garbage);
  EXPECT_FALSE(parsed.Understood());
  EXPECT_EQ(parsed.other_line_count, 50u);
  // The count covers all 50 lines while the kept list stops at kKeptOtherLines and begins with the
  // first. The size is asserted because front() is read next.
  ASSERT_EQ(parsed.other_lines.size(), CompilerOutput::kKeptOtherLines);
  // Byte 0x01 becomes the four visible characters \x01, and byte 0xff is decoded from Windows-1252
  // to U+00FF.
  EXPECT_EQ(parsed.other_lines.front(), "Segmentation \\x01\u00ff line 0");
}

// Output cut anywhere, as from a compiler killed while it printed, and random bytes read
// without fault.
TEST(ParseCompilerOutputTest, TruncatedAndRandomOutputIsRead) {
  const std::string whole = Output(kFunctionNameWithASpace) + std::string(kWarningsOnly) +
                            "x.sma(1 -- 2) : fatal error 100: z\n";
  // Starts at the empty text and ends with the whole one. A cut inside a line range loses the
  // closing bracket, so a shortened number cannot pass for a range that runs backwards.
  for (std::size_t size = 0; size <= whole.size(); ++size) {
    const CompilerOutput parsed = ParseCompilerOutput(std::string_view(whole).substr(0, size));
    for (const CompilerMessage& message : parsed.messages) {
      ASSERT_LE(message.first_line, message.last_line) << "cut at " << size;
    }
  }
  // The seed is fixed and the standard defines this generator's sequence, so a text that fails
  // once fails again on every run.
  std::mt19937 random(12);
  // Made of the pieces of a message line, so random texts come close to real messages more often
  // than arbitrary bytes would. Sizes run from 0 to 79.
  const std::string alphabet = "x.sma(0123456789 -- ) : error warning fatal 017:\r\n\"\xff";
  for (int round = 0; round < 2000; ++round) {
    std::string text;
    const int size = static_cast<int>(random() % 80);
    for (int i = 0; i < size; ++i) text += alphabet[random() % alphabet.size()];
    // The result is not looked at: the test asks only that each call returns.
    ParseCompilerOutput(text);
  }
}

// --- Messages as problems of the plugin ---

TEST(CompilerProblemsTest, MessagesGoToTheNodeOfTheirLine) {
  SourceMap map;
  map.Add("clientcommand", {10, 10});
  map.Add("clientcommand", {14, 17});
  map.Add("player-giveitem0", {16, 16});
  const CompilerOutput parsed = ParseCompilerOutput(
      "/tmp/q/plugin.sma(14) : error 001: expected token: \";\", but found \"-identifier-\"\n"
      "/tmp/q/plugin.sma(16) : warning 213: tag mismatch\n"
      "/tmp/q/plugin.sma(3 -- 16) : error 029: invalid expression, assumed zero\n"
      "/tmp/q/plugin.sma(2) : fatal error 100: cannot read from file: \"\"\n"
      "/usr/include/fun.inc(12) : error 017: undefined symbol \"x\"\n"
      "/tmp/q/other.sma(16) : error 017: undefined symbol \"y\"\n");
  const std::vector<SourceProblem> problems = CompilerProblems(parsed, map, "/var/x/plugin.sma");
  ASSERT_EQ(problems.size(), 6u);
  // Compares the English wording of a problem, so the expected strings below change whenever that
  // wording does.
  const auto is = [](std::string key, CheckSeverity severity, std::string message) {
    return AllOf(Field(&SourceProblem::node_key, key), Field(&SourceProblem::severity, severity),
                 ResultOf(EnglishText, message));
  };
  EXPECT_THAT(
      problems,
      ElementsAre(
          is("clientcommand", CheckSeverity::kError,
             "Line 14: error 001: expected token: \";\", but found \"-identifier-\""),
          is("player-giveitem0", CheckSeverity::kWarning, "Line 16: warning 213: tag mismatch"),
          // Line 3 is no node's: the last line of the range is.
          is("player-giveitem0", CheckSeverity::kError,
             "Line 3 to 16: error 029: invalid expression, assumed zero"),
          is("", CheckSeverity::kError, "Line 2: fatal error 100: cannot read from file: \"\""),
          is("", CheckSeverity::kError, "fun.inc, line 12: error 017: undefined symbol \"x\""),
          is("", CheckSeverity::kError, "other.sma, line 16: error 017: undefined symbol \"y\"")));
}

// Errors outrank warnings in the sentence: the sample with one of each gives "1 error.". Where the
// output has no count line, the messages are counted instead, as with the two errors that give "2
// errors.".
TEST(CompilerSummaryTest, SaysHowTheRunEnded) {
  struct Case {
    std::string output;
    int exit_code;
    std::string summary;
  };
  const std::vector<Case> cases = {
      {"Header size: 1 bytes\nDone.\n", 0, "Compiled."},
      {std::string(kWarningsOnly), 0, "Compiled with 2 warnings."},
      {"x.sma(1) : warning 203: a\nDone.\n", 0, "Compiled with 1 warning."},
      {Output(kFunctionNameWithASpace), 1, "1 error."},
      {"x.sma(1) : error 1: a\nx.sma(2) : error 2: b\n", 1, "2 errors."},
      // The summary counts what the compiler stopped printing after too many on one line.
      {"x.sma(1) : error 1: a\n4 Errors.\n", 1, "4 errors."},
      {Output(kUsage), 1, "The compiler ended with exit code 1 without naming an error."},
      {Output(""), 0, "The compiler ended without saying that it wrote the plugin."},
      {"", 0,
       "The compiler printed nothing and ended with exit code 0: it is not known whether "
       "the plugin compiled."},
      {"hello\nworld\n", 3,
       "The compiler's output is not that of the AMX Mod X compiler (exit "
       "code 3); it began with \"hello\"."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CompilerSummary(ParseCompilerOutput(c.output), c.exit_code), c.summary) << c.output;
  }
}

// --- The real compiler, today ---

class RealCompilerOutputTest : public testing::Test {
 protected:
  // Skipping in SetUp keeps the test bodies from running, so a machine without the compiler
  // reports skipped tests and not failed ones.
  void SetUp() override {
    if (!HaveAmxxCompiler()) GTEST_SKIP() << "no AMX Mod X compiler at " << AmxxCompiler();
  }

  CompilerOutput Compile(std::string_view source) {
    const std::filesystem::path file = folder_.path() / "broken.sma";
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // the compiler opens it. Binary mode keeps the \r\n of the source as given.
    std::ofstream(file, std::ios::binary) << source;
    const CompileResult compiled = CompileSource(file);
    // Other codes pass, since a broken source is expected to end in failure; the output is shown
    // because parsing drops its original form.
    EXPECT_NE(compiled.exit_code, 2) << compiled.output;
    return ParseCompilerOutput(compiled.output);
  }

  TempFolder folder_;
};

TEST_F(RealCompilerOutputTest, EveryLineOfABrokenBuildIsUnderstood) {
  const CompilerOutput parsed = Compile(
      "#include <amxmodx>\r\n"
      "public plugin_init()\r\n"
      "{\r\n"
      "\tnew a = 1 +\r\n"
      "\r\n"
      "\tb\r\n"
      "\tnew c\r\n"
      "}\r\n");
  EXPECT_TRUE(parsed.banner);
  // The part after << is evaluated only when the check fails, so front() is not called on an empty
  // list when all is well.
  EXPECT_EQ(parsed.other_line_count, 0u) << parsed.other_lines.front();
  ASSERT_FALSE(parsed.messages.empty());
  const CompilerMessage& first = parsed.messages.front();
  EXPECT_EQ(std::filesystem::path(first.file).filename(), "broken.sma");
  EXPECT_EQ(first.kind, CompilerMessageKind::kError);
  EXPECT_EQ(first.number, 17);
  EXPECT_EQ(first.first_line, 4);
  EXPECT_EQ(first.last_line, 6);
  // The compiler's own count has to agree with the number of messages read, which would catch an
  // error line the parser passed over.
  EXPECT_EQ(parsed.error_count, parsed.ErrorMessages());
}

// The variable a is never used, so the build succeeds with exactly one warning. Compile returns no
// exit code, so the summary is given 0 by hand.
TEST_F(RealCompilerOutputTest, ACleanBuildIsDone) {
  const CompilerOutput parsed =
      Compile("#include <amxmodx>\r\npublic plugin_init()\r\n{\r\n\tnew a\r\n}\r\n");
  EXPECT_TRUE(parsed.done);
  EXPECT_EQ(parsed.other_line_count, 0u) << parsed.other_lines.front();
  EXPECT_EQ(CompilerSummary(parsed, 0), "Compiled with 1 warning.");
}

}  // namespace
}  // namespace quorvel
