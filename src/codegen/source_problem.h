#pragma once

#include <string>
#include <vector>

namespace quorvel {

enum class CheckSeverity {
  kWarning,  // the source compiles, but likely not as meant
  kError,    // the compiler refuses the source
};

// What a problem's message begins with: the node it belongs to.
enum class ProblemSubject {
  kNone,     // the plugin's texts, the includes, the compiler
  kEvent,    // "The event CAPTION"
  kCommand,  // "The command CAPTION under EVENT"
  kBlock,    // "The block CAPTION under EVENT"
};

// What in a text would end the Pawn text it stands in early, or break it.
enum class TextFault {
  kNone,
  kLineBreak,
  kDoubleQuote,
  kEndsInCaret,
  kNoEscape,  // the last argument: the "^" with the character after it
};

// What is wrong, each with the texts it names in `args`, in order. Texts are printable (control
// characters escaped) and cut after a few dozen bytes with "…"; the wording puts them in quotes.
enum class ProblemCode {
  // The plugin's own texts: the text, with `fault`.
  kNameText,
  kVersionText,
  kAuthorText,
  kDescriptionLineBreak,  // none
  // A node's answers and code.
  kAnswerInText,       // the answer, with `fault`
  kUnknownName,        // the name, the head of the function it is written into
  kUnknownPlayerName,  // as kUnknownName, for the event's player
  kNoLoopPlayer,       // the name of the loop's event player, the function's head
  kEmptyArgument,      // the code as written
  kStatementEmptied,   // the text written as code
  kPrecacheOutside,    // the function's head
  // An event's function name.
  kNotPawnName,            // the name, then each answer it was made from
  kNameEndsInBlank,        // as kNotPawnName
  kFunctionClash,          // the name, the caption of what wrote it first
  kFunctionClashCut,       // as kFunctionClash, then the length the compiler reads
  kDelayClash,             // a delay's function name, the caption of what wrote it first
  kNameCut,                // the name, its length, the length the compiler keeps
  kNameCutByOldCompilers,  // the name, its length, the length compilers before 1.8.3 keep
  // Values and counters named in a node's code and texts.
  kUnknownValue,      // the value
  kUnclosedValue,     // the text from its "{"
  kValueNeedsPlayer,  // the value, the player it needs
  kUnknownCounter,    // the value
  kValueOutsideText,  // the value
  // Blocks.
  kNoCondition,      // none
  kNoSeconds,        // none
  kOrphanOtherwise,  // none
  kEmptyBlock,       // none
  // Includes.
  kNoIncludeModule,     // the command's caption
  kEmptyIncludeModule,  // none: no command names it any more
  // The compiler's own message, as it is shown (not translated): the message.
  kCompiler,
};

// One thing wrong with the plugin as it would be written, as data: ui/problem_messages words it.
struct SourceProblem {
  std::string node_key;  // the plugin-tree node it belongs to; empty when it belongs to none
  ProblemCode code = ProblemCode::kCompiler;
  std::vector<std::string> args;
  CheckSeverity severity = CheckSeverity::kError;
  ProblemSubject subject = ProblemSubject::kNone;
  std::string caption;        // the subject's
  std::string event_caption;  // the event a command or a block stands under
  TextFault fault = TextFault::kNone;
  bool operator==(const SourceProblem&) const = default;
};

// The compiler's (or the compile's) message `text`, as a problem of the node keyed `node_key`.
inline SourceProblem CompilerProblem(std::string node_key, std::string text,
                                     CheckSeverity severity) {
  SourceProblem problem;
  problem.node_key = std::move(node_key);
  problem.code = ProblemCode::kCompiler;
  problem.args = {std::move(text)};
  problem.severity = severity;
  return problem;
}

// The problem in English, for the error output, logs and tests; the window words it in the
// user's language (ui/problem_messages.h), in English exactly so.
std::string EnglishText(const SourceProblem& problem);

}  // namespace quorvel
