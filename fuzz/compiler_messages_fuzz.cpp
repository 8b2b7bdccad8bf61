// The compiler's output, whatever a compiler or something in its place prints: reading is line
// by line (an output cut at a line end reads as its two parts), every message keeps a line range in
// order and printable text, a message printed again the compiler's way reads back the same, and
// the problems and the summary made from it read as printable text.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "codegen/compiler_messages.h"
#include "codegen/source_map.h"
#include "fuzz_support.h"
#include "records/printable_text.h"

namespace quorvel::fuzz {
namespace {

bool SameMessage(const CompilerMessage& a, const CompilerMessage& b) {
  return a.file == b.file && a.first_line == b.first_line && a.last_line == b.last_line &&
         a.kind == b.kind && a.number == b.number && a.text == b.text;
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

// As the compiler prints a message, with a plain file name.
std::string Printed(const CompilerMessage& message) {
  std::string lines = std::to_string(message.first_line);
  if (message.last_line != message.first_line) {
    lines += " -- " + std::to_string(message.last_line);
  }
  std::string number = std::to_string(message.number);
  if (number.size() < 3) number.insert(0, 3 - number.size(), '0');
  return "plugin.sma(" + lines + ") : " + KindWord(message.kind) + " " + number + ": " +
         message.text + "\n";
}

bool Printable(const std::string& text) { return PrintableText(text) == text; }

}  // namespace
}  // namespace quorvel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorvel;
  using namespace quorvel::fuzz;
  const std::string_view output = AsText(data, size);
  const CompilerOutput parsed = ParseCompilerOutput(output);

  // Line by line: the output cut at a line end reads as its two parts read one after the other.
  const std::size_t middle = output.find('\n', output.size() / 2);
  const std::size_t cut = middle == std::string_view::npos ? output.size() : middle + 1;
  const CompilerOutput before = ParseCompilerOutput(output.substr(0, cut));
  const CompilerOutput after = ParseCompilerOutput(output.substr(cut));
  std::vector<CompilerMessage> parts = before.messages;
  parts.insert(parts.end(), after.messages.begin(), after.messages.end());
  FUZZ_CHECK(parts.size() == parsed.messages.size());
  for (std::size_t i = 0; i < parts.size(); ++i) {
    FUZZ_CHECK(SameMessage(parts[i], parsed.messages[i]));
  }
  FUZZ_CHECK(before.other_line_count + after.other_line_count == parsed.other_line_count);
  const std::size_t lines =
      static_cast<std::size_t>(std::count(output.begin(), output.end(), '\n')) + 1;
  FUZZ_CHECK(parsed.messages.size() + parsed.other_line_count <= lines);
  FUZZ_CHECK(parsed.other_lines.size() ==
             std::min(parsed.other_line_count, CompilerOutput::kKeptOtherLines));
  for (const std::string& line : parsed.other_lines) FUZZ_CHECK(Printable(line) && !line.empty());
  FUZZ_CHECK(parsed.ErrorMessages() + parsed.WarningMessages() ==
             static_cast<int>(parsed.messages.size()));

  for (const CompilerMessage& message : parsed.messages) {
    FUZZ_CHECK(message.first_line >= 0 && message.first_line <= message.last_line);
    FUZZ_CHECK(message.number >= 0);
    FUZZ_CHECK(Printable(message.text));
    const CompilerOutput again = ParseCompilerOutput(Printed(message));
    FUZZ_CHECK(again.messages.size() == 1);
    CompilerMessage expected = message;
    expected.file = "plugin.sma";
    FUZZ_CHECK(SameMessage(again.messages[0], expected));
  }

  // Problems of a plugin whose lines 1 to 3 one node wrote and 5 to 9 another.
  SourceMap map;
  map.Add("first", {1, 3});
  map.Add("second", {5, 9});
  const std::vector<SourceProblem> problems = CompilerProblems(parsed, map, "/x/plugin.sma");
  FUZZ_CHECK(problems.size() == parsed.messages.size());
  for (std::size_t i = 0; i < problems.size(); ++i) {
    FUZZ_CHECK(Printable(EnglishText(problems[i])));
    const std::string& key = problems[i].node_key;
    FUZZ_CHECK(key.empty() || key == "first" || key == "second");
    if (!key.empty()) {
      const std::string& file = parsed.messages[i].file;
      FUZZ_CHECK(file.ends_with("plugin.sma"));
    }
  }
  for (const int exit_code : {0, 1, -9}) {
    const std::string summary = CompilerSummary(parsed, exit_code);
    FUZZ_CHECK(!summary.empty() && Printable(summary));
  }
  return 0;
}
