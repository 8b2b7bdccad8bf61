#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "codegen/plugin_checks.h"
#include "codegen/source_map.h"

namespace quorvel {

enum class CompilerMessageKind { kWarning, kError, kFatalError };

// One message of the AMX Mod X compiler: "FILE(LINE) : error NNN: text", or with the lines of a
// statement that spans several, "FILE(FIRST -- LAST) : ...".
struct CompilerMessage {
  std::string file;    // as printed: the path the compiler was given, or an include file
  int first_line = 0;  // from 1; 0 when the compiler names no line (a file it could not read)
  int last_line = 0;   // first_line unless the message names a range
  CompilerMessageKind kind = CompilerMessageKind::kError;
  int number = 0;
  std::string text;  // UTF-8; the symbols it quotes come from the Windows-1252 source
};

// What one run printed, line by line. Nothing in the output can make the reading fail: a line
// of no known form is kept aside, and a number too large for a line is no line number.
struct CompilerOutput {
  std::vector<CompilerMessage> messages;  // in the order printed
  std::optional<int> error_count;         // the summary, "1 Error." or "N Errors."
  std::optional<int> warning_count;       // "1 Warning." or "N Warnings."
  bool done = false;                      // "Done.": the plugin was written
  bool aborted = false;                   // "Compilation aborted."
  bool banner = false;                    // "AMX Mod X Compiler ..."
  // Non-blank lines of no form the compiler prints, made printable, at most kKeptOtherLines.
  std::vector<std::string> other_lines;
  std::size_t other_line_count = 0;  // all of them, kept or not

  static constexpr std::size_t kKeptOtherLines = 20;

  // True when any line was one the compiler prints: its banner, a message or a summary.
  bool Understood() const;
  // Errors and fatal errors among the messages.
  int ErrorMessages() const;
  int WarningMessages() const;
};

CompilerOutput ParseCompilerOutput(std::string_view output);

// The compiler's messages as problems of the plugin, in the order printed. A message about the
// file `source_file_name` (matched by its last path component) belongs to the node that wrote
// its line, by `map`: the first line of a range, else its last; a line no node wrote, or another
// file (an include file), belongs to no node. Warnings are warnings, errors and fatal errors
// errors. The message names the line: "Line 15: error 017: undefined symbol "Line"".
std::vector<SourceProblem> CompilerProblems(const CompilerOutput& output, const SourceMap& map,
                                            std::string_view source_file_name);

// How a finished run ended, for the window to word; CompilerSummary() says it in English.
enum class CompileEnd {
  kSilent,       // the compiler printed nothing: exit_code
  kNotCompiler,  // the output is no AMX Mod X compiler's: exit_code, first_line
  kErrors,       // count errors
  kExitCode,     // exit_code other than 0, with no error named
  kNotDone,      // no line said the plugin was written
  kWarnings,     // compiled, with count warnings
  kCompiled,
};

struct CompileSummary {
  CompileEnd end = CompileEnd::kCompiled;
  int count = 0;
  int exit_code = 0;
  std::string first_line;  // as printed
};

CompileSummary SummarizeCompile(const CompilerOutput& output, int exit_code);

// One sentence for the status bar about a finished run: "Compiled.", "Compiled with 2 warnings.",
// "3 errors." and so on; for an exit code that disagrees with the output, or output that is no
// compiler's, what was seen instead.
std::string CompilerSummary(const CompilerOutput& output, int exit_code);

}  // namespace quorvel
