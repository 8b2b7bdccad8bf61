/*
 * Reads what a compiler run printed into a CompilerOutput, and turns that into problems tied to
 * nodes and into one sentence about how the run ended. ParseCompilerOutput cuts the text into
 * lines and gives each non-blank one to ReadLine, which tries the known forms in a fixed order and
 * sets aside a line that fits none. The small readers below it return none for text not of their
 * form, so the next form can be tried. CompilerProblems and SummarizeCompile both only read the
 * finished CompilerOutput, so neither depends on the other having run.
 */
#include "codegen/compiler_messages.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "records/cp1252.h"
#include "records/printable_text.h"
#include "records/utf8.h"

namespace quorvel {
namespace {

// substr() stops at the end of `text`, so a text shorter than the prefix compares unequal instead
// of being read past its end.
bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// The most digits a number of the output has: no line or count comes near.
constexpr std::size_t kMostDigits = 9;
// The longest "FIRST -- LAST" between a message's brackets.
constexpr std::size_t kLongestLines = kMostDigits + 4 + kMostDigits;

// A whole decimal number of at most kMostDigits digits, else none.
std::optional<int> ReadNumber(std::string_view digits) {
  if (digits.empty() || digits.size() > kMostDigits) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // from_chars() stops at the first character that is no digit and accepts a leading minus: "12a"
  // is refused because `end` falls short, "-5" because the value is negative.
  if (error != std::errc() || end != digits.data() + digits.size() || value < 0) {
    return std::nullopt;
  }
  return value;
}

// The compiler prints the source's own bytes, Windows-1252, inside its messages.
std::string Readable(std::string_view text) {
  // Text that is already UTF-8 must not be decoded again: each byte of a multi-byte character
  // would become a character of its own.
  return PrintableText(IsUtf8(text) ? std::string(text) : DecodeCp1252(text));
}

// "warning NNN: text", "error NNN: text" or "fatal error NNN: text".
std::optional<CompilerMessage> ReadKindAndText(std::string_view rest) {
  // Each word includes its closing space and none begins another, so at most one entry fits a line
  // and the order of the entries decides nothing.
  constexpr std::array<std::pair<std::string_view, CompilerMessageKind>, 3> kKinds = {{
      {"fatal error ", CompilerMessageKind::kFatalError},
      {"error ", CompilerMessageKind::kError},
      {"warning ", CompilerMessageKind::kWarning},
  }};
  for (const auto& [word, kind] : kKinds) {
    if (!StartsWith(rest, word)) continue;
    rest.remove_prefix(word.size());
    // The colon follows the number: looked for only that far, so that a line of many ") : "
    // is read in time linear in its length.
    const std::size_t colon = rest.substr(0, kMostDigits + 1).find(':');
    // With nine digits at most, the colon is within the first ten characters or the line is no
    // message. "017: undefined symbol" has it at 3, which gives number 17 and the text after it.
    if (colon == std::string_view::npos) return std::nullopt;
    const auto number = ReadNumber(rest.substr(0, colon));
    if (!number) return std::nullopt;
    std::string_view text = rest.substr(colon + 1);
    if (StartsWith(text, " ")) text.remove_prefix(1);
    CompilerMessage message;
    message.kind = kind;
    message.number = *number;
    message.text = Readable(text);
    return message;
  }
  return std::nullopt;
}

// "LINE" or "FIRST -- LAST".
bool ReadLines(std::string_view lines, CompilerMessage& message) {
  // "12 -- 15" has its dashes at 2, so the last line is read from 2 + 4 = 6. Without dashes find()
  // gives npos, the whole text is the first number, and the last line equals it.
  const std::size_t dashes = lines.find(" -- ");
  const auto first = ReadNumber(lines.substr(0, dashes));
  if (!first) return false;
  const auto last = dashes == std::string_view::npos ? first : ReadNumber(lines.substr(dashes + 4));
  if (!last) return false;
  message.first_line = *first;
  // Keeps last_line from ever being below first_line: "15 -- 12" becomes 15 to 15.
  message.last_line = std::max(*first, *last);
  return true;
}

// Tries each ") : " from the left, since a path may hold one too, and takes the first with a kind
// and number after it and line numbers before it. In "a(1) : b(12) : error 017: x" the first is
// followed by "b(12)", no kind, so the second is taken and the file is "a(1) : b".
std::optional<CompilerMessage> ReadMessage(std::string_view line) {
  for (std::size_t close = line.find(") : "); close != std::string_view::npos;
       close = line.find(") : ", close + 1)) {
    // The opening bracket stands at most kLongestLines before the closing one.
    const std::size_t from = close > kLongestLines + 1 ? close - kLongestLines - 1 : 0;
    const std::size_t found = line.substr(from, close - from).rfind('(');
    if (found == std::string_view::npos) continue;
    const std::size_t open = from + found;
    auto message = ReadKindAndText(line.substr(close + 4));
    if (!message || !ReadLines(line.substr(open + 1, close - open - 1), *message)) continue;
    message->file = std::string(line.substr(0, open));
    return message;
  }
  return std::nullopt;
}

// "N Errors." / "1 Error." and the same for warnings.
std::optional<int> ReadCount(std::string_view line, std::string_view one, std::string_view many) {
  const std::size_t space = line.find(' ');
  if (space == std::string_view::npos) return std::nullopt;
  const std::string_view word = line.substr(space + 1);
  // The whole rest of the line must match, so a sentence that merely starts with a number and
  // "Errors." is no count. Whether the word agrees with the number is not checked.
  if (word != one && word != many) return std::nullopt;
  return ReadNumber(line.substr(0, space));
}

// Lines the compiler prints around its messages: its banner, the sizes of a written plugin,
// what it says when it wrote nothing or was called wrongly.
bool IsCompilerProse(std::string_view line) {
  constexpr std::array<std::string_view, 10> kPrefixes = {"Copyright (c) ",
                                                          "Header size:",
                                                          "Code size:",
                                                          "Data size:",
                                                          "Stack/heap size:",
                                                          "Total requirements:",
                                                          "Could not locate output file",
                                                          "Usage: ",
                                                          "Use -? or --help",
                                                          "Compilation aborted."};
  return std::any_of(kPrefixes.begin(), kPrefixes.end(),
                     [&](std::string_view prefix) { return StartsWith(line, prefix); });
}

// The first form that fits takes the line, so each line is counted once. Should a count be printed
// twice, the later one replaces the earlier.
void ReadLine(std::string_view line, CompilerOutput& output, bool& known) {
  if (auto message = ReadMessage(line)) {
    output.messages.push_back(std::move(*message));
    known = true;
  } else if (const auto errors = ReadCount(line, "Error.", "Errors.")) {
    output.error_count = *errors;
    known = true;
  } else if (const auto warnings = ReadCount(line, "Warning.", "Warnings.")) {
    output.warning_count = *warnings;
    known = true;
  } else if (line == "Done.") {
    output.done = known = true;
  } else if (StartsWith(line, "AMX Mod X Compiler")) {
    output.banner = known = true;
  } else if (IsCompilerProse(line)) {
    // IsCompilerProse() matches by prefix, but only the exact line sets `aborted`.
    if (line == "Compilation aborted.") output.aborted = true;
    known = true;
  } else {
    // The cap bounds what is stored, not what is counted: 25 unknown lines leave 20 kept and a
    // count of 25.
    if (output.other_lines.size() < CompilerOutput::kKeptOtherLines) {
      output.other_lines.push_back(Readable(line));
    }
    ++output.other_line_count;
  }
}

bool IsBlankLine(std::string_view line) {
  return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// Both separators count, whichever system the path comes from. A path that ends in one gives an
// empty name.
std::string_view LastComponent(std::string_view path) {
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string KindWord(CompilerMessageKind kind) {
  switch (kind) {
    case CompilerMessageKind::kWarning:
      return "warning";
    case CompilerMessageKind::kError:
      return "error";
    case CompilerMessageKind::kFatalError:
      break;
  }
  return "fatal error";
}

// As the compiler prints it: three digits at least, "017".
std::string MessageNumber(int number) {
  std::string digits = std::to_string(number);
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  return digits;
}

std::string Plural(int count, std::string_view one, std::string_view many) {
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

}  // namespace

bool CompilerOutput::Understood() const {
  // The two counts are tested for being there, not for their value: "0 Errors." is understood as
  // well.
  return banner || done || aborted || !messages.empty() || error_count || warning_count;
}

int CompilerOutput::ErrorMessages() const {
  return static_cast<int>(std::count_if(messages.begin(), messages.end(), [](const auto& m) {
    return m.kind != CompilerMessageKind::kWarning;
  }));
}

int CompilerOutput::WarningMessages() const {
  // Whatever ErrorMessages() does not count is a warning, so the two add up to all messages.
  return static_cast<int>(messages.size()) - ErrorMessages();
}

CompilerOutput ParseCompilerOutput(std::string_view output) {
  CompilerOutput parsed;
  bool known = false;
  std::size_t begin = 0;
  while (begin < output.size()) {
    std::size_t end = output.find('\n', begin);
    // A last line without a newline runs to the end; `begin` then passes size() and the loop
    // stops.
    if (end == std::string_view::npos) end = output.size();
    // Carriage returns are taken off before ReadLine, which compares whole lines: "Done.\r" would
    // not equal "Done.".
    std::string_view line = output.substr(begin, end - begin);
    while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!IsBlankLine(line)) ReadLine(line, parsed, known);
    begin = end + 1;
  }
  return parsed;
}

std::vector<SourceProblem> CompilerProblems(const CompilerOutput& output, const SourceMap& map,
                                            std::string_view source_file_name) {
  const std::string_view own_name = LastComponent(source_file_name);
  std::vector<SourceProblem> problems;
  for (const CompilerMessage& message : output.messages) {
    // Without the check for an empty name, a message with an empty file would pass for the
    // plugin's own when no source name is given.
    const bool own = !own_name.empty() && LastComponent(message.file) == own_name;
    SourceProblem problem;
    if (own) {
      std::optional<std::string_view> node = map.NodeAt(message.first_line);
      if (!node) node = map.NodeAt(message.last_line);
      if (node) problem.node_key = std::string(*node);
    }
    std::string where = own ? "Line " : PrintableText(LastComponent(message.file)) + ", line ";
    where += std::to_string(message.first_line);
    if (message.last_line != message.first_line) {
      where += " to " + std::to_string(message.last_line);
    }
    problem.code = ProblemCode::kCompiler;
    problem.args = {where + ": " + KindWord(message.kind) + " " + MessageNumber(message.number) +
                    ": " + message.text};
    problem.severity = message.kind == CompilerMessageKind::kWarning ? CheckSeverity::kWarning
                                                                     : CheckSeverity::kError;
    problems.push_back(std::move(problem));
  }
  return problems;
}

CompileSummary SummarizeCompile(const CompilerOutput& output, int exit_code) {
  // Messages and printed count can disagree, or the count be missing, so the larger wins: two
  // error messages without a count give 2, one message and "3 Errors." give 3.
  const int errors = std::max(output.ErrorMessages(), output.error_count.value_or(0));
  const int warnings = std::max(output.WarningMessages(), output.warning_count.value_or(0));
  if (!output.Understood()) {
    if (output.other_line_count == 0) return {CompileEnd::kSilent, 0, exit_code, {}};
    // ReadLine keeps the first unknown line before it raises the count, so front() exists whenever
    // the count is not 0.
    return {CompileEnd::kNotCompiler, 0, exit_code, output.other_lines.front()};
  }
  // The order matters: named errors say more than the exit code they may come with, and warnings
  // are reported only once the exit code is 0 and "Done." was seen.
  if (errors > 0) return {CompileEnd::kErrors, errors, exit_code, {}};
  if (exit_code != 0) return {CompileEnd::kExitCode, 0, exit_code, {}};
  if (!output.done) return {CompileEnd::kNotDone, 0, exit_code, {}};
  if (warnings > 0) return {CompileEnd::kWarnings, warnings, exit_code, {}};
  return {CompileEnd::kCompiled, 0, exit_code, {}};
}

// Only words what SummarizeCompile chose. A new CompileEnd needs its own case here, or it would
// read "Compiled.".
std::string CompilerSummary(const CompilerOutput& output, int exit_code) {
  const CompileSummary summary = SummarizeCompile(output, exit_code);
  const std::string code = std::to_string(summary.exit_code);
  switch (summary.end) {
    case CompileEnd::kSilent:
      return "The compiler printed nothing and ended with exit code " + code +
             ": it is not known whether the plugin compiled.";
    case CompileEnd::kNotCompiler:
      return "The compiler's output is not that of the AMX Mod X compiler (exit code " + code +
             "); it began with \"" + summary.first_line + "\".";
    case CompileEnd::kErrors:
      return Plural(summary.count, "error.", "errors.");
    case CompileEnd::kExitCode:
      return "The compiler ended with exit code " + code + " without naming an error.";
    case CompileEnd::kNotDone:
      return "The compiler ended without saying that it wrote the plugin.";
    case CompileEnd::kWarnings:
      return "Compiled with " + Plural(summary.count, "warning.", "warnings.");
    case CompileEnd::kCompiled:
      break;
  }
  return "Compiled.";
}

}  // namespace quorvel
