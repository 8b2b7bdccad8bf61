#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records/entry_record.h"

namespace quorvel {

// Values in what players read. A text answer may name live values in braces: "Welcome {name}!"
// or "{killer} has {counter kills} kills". Save hands them to the native as format arguments
// where its text is a format (client_print, show_hudmessage...), or formats a text first where
// it is not (show_motd...). "{{" writes "{". An answer without "{" is written as typed.

// What a node can name: the players its event and the blocks around it offer ("id", "killer",
// "victim"), and the document's counters.
struct ValueScope {
  std::function<bool(std::string_view player)> has_player;
  // Whether the counter `name` is kept per player; none when the document has no such counter.
  std::function<std::optional<bool>(std::string_view name)> counter_per_player;
};

enum class ValueFault {
  kUnknown,         // no value of that name: "{nmae}"
  kUnclosed,        // a "{" without its "}"
  kNoPlayer,        // the value needs a player that the node's event and blocks do not offer
  kUnknownCounter,  // "{counter NAME}" names no counter of the document
  kNotInText,       // values stand in an answer that is not inside a text ("...") of the code
};

struct ValueProblem {
  ValueFault fault;
  std::string value;   // as typed, braces and all ("{killer}")
  std::string player;  // for kNoPlayer: the player it needs
};

// Whether `answer` holds a value, or a "{" at all: only such answers are rewritten.
inline bool MayHoldValues(std::string_view answer) {
  return answer.find('{') != std::string_view::npos;
}

// The names a text answer may use, for the prompt and the tooltips: "{name}", "{map}"...
// Those that need a player `scope` does not offer are left out, and so are the counters.
std::vector<std::string> OfferedValues(const ValueScope& scope);

// What is wrong with the values of one answer, in order.
std::vector<ValueProblem> CheckValues(std::string_view answer, const ValueScope& scope);

// A statement whose answers name values, as Save writes it. The texts it needs are declared once
// at the top of its handler (`declarations`, which the writer gathers and writes each once) and
// filled just before it (`fills`), so that the player read is the one in scope there (a loop's).
// No braces of their own: a line opening with "{" would continue an expression statement above
// it in Pawn, which needs no ";".
struct StatementWithValues {
  std::vector<std::string> declarations;
  std::vector<std::string> fills;
  std::string statement;
  std::vector<TextSpan> answers;  // where the typed text stands in `statement`, as before
};

// Rewrites `statement`, whose typed answers stand at `answers` (spans into it, in order), when
// one of them holds a "{" inside a text; none when none does, so that the statement is written
// exactly as before. A value that cannot be written (CheckValues says why) stays as typed.
// `text_buffers` counts the formatted texts of the handler so far (q_text1, q_text2...): the
// writer starts it at 0 for each handler.
std::optional<StatementWithValues> WriteValues(std::string_view statement,
                                               std::span<const TextSpan> answers,
                                               const ValueScope& scope, int& text_buffers);

// A command's or a condition's code with each "{counter NAME}" (or "{counter NAME of PLAYER}")
// that stands outside its texts made the counter's variable: g_NAME for a counter of the whole
// server, g_NAME[id] (g_NAME[PLAYER]) for one per player. The answers move with the text around
// them. None when the code names no counter there; a counter that cannot be written stays as
// typed, and the checks say why.
struct CodeWithCounters {
  std::string code;
  std::vector<TextSpan> answers;
};
std::optional<CodeWithCounters> WriteCounterNames(std::string_view code,
                                                  std::span<const TextSpan> answers,
                                                  const ValueScope& scope);

// The players that the values and counters of `code` read ("{name}" reads `id`, "{killer}"
// `killer`, "{counter kills of victim}" `victim`), in its texts and outside them: a handler
// declares a player's variable only when something uses it.
std::vector<std::string> PlayersReadByValues(std::string_view code);

// What is wrong with the counters that code names outside its texts, in order.
std::vector<ValueProblem> CheckCounterNames(std::string_view code, const ValueScope& scope);

}  // namespace quorvel
