#include "codegen/text_values.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "model/counters.h"
#include "model/value_names.h"

namespace quorvel {
namespace {

// How a value is written: a number handed straight to the format ("%d" and its expression),
// or a text filled into a buffer first ("%s" and the buffer).
struct ValueDef {
  std::string_view name;
  std::string_view player;  // the player it reads, or empty
  std::string_view format;
  // The expressions handed to the format, "$" standing for the player; or, for a text, the
  // call that fills the buffer, "$" the player and "@" the buffer.
  std::string_view code;
  int buffer = 0;  // the size of the buffer a text needs; 0 for a number
};

constexpr std::array<ValueDef, 12> kValues = {{
    {"name", "id", "%s", "get_user_name($,@,charsmax(@))", 32},
    {"killer", "killer", "%s", "get_user_name($,@,charsmax(@))", 32},
    {"victim", "victim", "%s", "get_user_name($,@,charsmax(@))", 32},
    {"map", "", "%s", "get_mapname(@,charsmax(@))", 32},
    {"hostname", "", "%s", "get_cvar_string(\"hostname\",@,charsmax(@))", 64},
    {"team", "id", "%s", "get_user_team($,@,charsmax(@))", 16},
    {"players", "", "%d", "get_playersnum()"},
    {"maxplayers", "", "%d", "get_maxplayers()"},
    {"timeleft", "", "%d:%02d", "get_timeleft() / 60,get_timeleft() % 60"},
    {"health", "id", "%d", "get_user_health($)"},
    {"armor", "id", "%d", "get_user_armor($)"},
    {"frags", "id", "%d", "get_user_frags($)"},
}};

constexpr std::string_view kCounterWord = kCounterValueStart.substr(1);  // "counter "

const ValueDef* FindValue(std::string_view name) {
  for (const ValueDef& value : kValues) {
    if (value.name == name) return &value;
  }
  return nullptr;
}

// The natives whose text is a format, and which of their arguments (from 0) it is.
struct FormatNative {
  std::string_view name;
  int format_argument;
};
constexpr std::array<FormatNative, 9> kFormatNatives = {{
    {"client_print", 2},
    {"client_print_color", 2},
    {"console_print", 1},
    {"console_cmd", 1},
    {"client_cmd", 1},
    {"show_hudmessage", 1},
    {"server_print", 0},
    {"server_cmd", 0},
    {"log_amx", 0},
}};

std::string Replaced(std::string_view pattern, std::string_view player, std::string_view buffer) {
  std::string out;
  for (const char c : pattern) {
    if (c == '$') {
      out += player;
    } else if (c == '@') {
      out += buffer;
    } else {
      out += c;
    }
  }
  return out;
}

// One piece of an answer: typed text, or a value in braces.
struct Piece {
  std::string_view text;  // the typed text, or the value as typed with its braces
  bool is_value = false;
  std::string_view inside;  // a value's name between the braces
};

// Splits an answer into text and values; "{{" is a text piece of one "{". A "{" without "}"
// makes the rest text, and `unclosed` says so.
std::vector<Piece> Pieces(std::string_view answer, bool* unclosed = nullptr) {
  std::vector<Piece> pieces;
  std::size_t start = 0;
  std::size_t at = 0;
  while (at < answer.size()) {
    if (answer[at] != '{') {
      ++at;
      continue;
    }
    if (at > start) pieces.push_back({answer.substr(start, at - start), false, {}});
    if (at + 1 < answer.size() && answer[at + 1] == '{') {
      pieces.push_back({answer.substr(at, 1), false, {}});
      at += 2;
      start = at;
      continue;
    }
    const std::size_t close = answer.find('}', at);
    if (close == std::string_view::npos) {
      if (unclosed != nullptr) *unclosed = true;
      pieces.push_back({answer.substr(at), false, {}});
      return pieces;
    }
    pieces.push_back(
        {answer.substr(at, close + 1 - at), true, answer.substr(at + 1, close - at - 1)});
    at = close + 1;
    start = at;
  }
  if (start < answer.size()) pieces.push_back({answer.substr(start), false, {}});
  return pieces;
}

bool IsIdentifier(std::string_view name) {
  if (name.empty() || (name[0] >= '0' && name[0] <= '9')) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
}

// The variable of "{counter NAME}" ("g_NAME", "g_NAME[id]") or "{counter NAME of PLAYER}"
// ("g_NAME[PLAYER]"); none, with `problem` set, when it names no counter or a player that is
// not there. A counter of the whole server has no player: "of PLAYER" is left out for it.
std::optional<std::string> CounterVariable(std::string_view named, const ValueScope& scope,
                                           const std::string& value,
                                           std::optional<ValueProblem>& problem) {
  std::string_view name = named;
  std::string_view player = "id";
  if (const std::size_t of = named.find(" of "); of != std::string_view::npos) {
    name = named.substr(0, of);
    player = named.substr(of + 4);
  }
  const std::optional<bool> per_player = IsIdentifier(name) && scope.counter_per_player
                                             ? scope.counter_per_player(name)
                                             : std::nullopt;
  if (!per_player) {
    problem = ValueProblem{ValueFault::kUnknownCounter, value, {}};
    return std::nullopt;
  }
  if (!*per_player) return "g_" + std::string(name);
  const bool known_player =
      IsIdentifier(player) ? scope.has_player && scope.has_player(player) : !player.empty();
  if (!known_player) {
    problem = ValueProblem{ValueFault::kNoPlayer, value, std::string(player)};
    return std::nullopt;
  }
  return "g_" + std::string(name) + "[" + std::string(player) + "]";
}

// What a value writes, or a problem.
struct Resolved {
  std::string format;
  std::string arguments;  // joined by ","
  std::string buffer;     // a text's buffer, empty for a number
  int buffer_size = 0;
  std::string fill;  // the call that fills the buffer
  std::optional<ValueProblem> problem;
};

Resolved Resolve(const Piece& piece, const ValueScope& scope) {
  Resolved resolved;
  const std::string value(piece.text);
  if (piece.inside.starts_with(kCounterWord)) {
    const std::optional<std::string> variable =
        CounterVariable(piece.inside.substr(kCounterWord.size()), scope, value, resolved.problem);
    if (!variable) return resolved;
    resolved.format = "%d";
    resolved.arguments = *variable;
    return resolved;
  }
  const ValueDef* def = FindValue(piece.inside);
  if (def == nullptr) {
    resolved.problem = ValueProblem{ValueFault::kUnknown, value, {}};
    return resolved;
  }
  if (!def->player.empty() && !(scope.has_player && scope.has_player(def->player))) {
    resolved.problem = ValueProblem{ValueFault::kNoPlayer, value, std::string(def->player)};
    return resolved;
  }
  resolved.format = def->format;
  if (def->buffer == 0) {
    resolved.arguments = Replaced(def->code, def->player, {});
    return resolved;
  }
  resolved.buffer = "q_" + std::string(def->name);
  resolved.buffer_size = def->buffer;
  resolved.fill = Replaced(def->code, def->player, resolved.buffer);
  resolved.arguments = resolved.buffer;
  return resolved;
}

// A text ("...") of the statement: the places of its quotes. "^" escapes the next character.
struct Literal {
  std::size_t open;
  std::size_t close;
};

std::vector<Literal> Literals(std::string_view code) {
  std::vector<Literal> literals;
  for (std::size_t at = 0; at < code.size(); ++at) {
    if (code[at] == '\'') {  // a character constant: '"' is no text
      const std::size_t end = code.find('\'', at + 1);
      if (end == std::string_view::npos) break;
      at = end;
      continue;
    }
    if (code[at] != '"') continue;
    std::size_t end = at + 1;
    while (end < code.size() && code[end] != '"') end += code[end] == '^' ? 2 : 1;
    if (end >= code.size()) break;
    literals.push_back({at, end});
    at = end;
  }
  return literals;
}

const Literal* LiteralAround(const std::vector<Literal>& literals, const TextSpan& answer) {
  for (const Literal& literal : literals) {
    if (answer.offset > literal.open && answer.offset + answer.size <= literal.close) {
      return &literal;
    }
  }
  return nullptr;
}

// Which argument (from 0) of the statement's first call the text at `at` is, and that call's
// name; none when the text stands elsewhere.
std::optional<std::pair<std::string_view, int>> ArgumentAt(std::string_view code,
                                                           const std::vector<Literal>& literals,
                                                           std::size_t at) {
  std::size_t name_start = 0;
  while (name_start < code.size() && (code[name_start] == ' ' || code[name_start] == '\t')) {
    ++name_start;
  }
  const std::size_t paren = code.find('(', name_start);
  if (paren == std::string_view::npos || paren > at) return std::nullopt;
  std::string_view name = code.substr(name_start, paren - name_start);
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  int depth = 0;
  int argument = 0;
  for (std::size_t i = paren + 1; i < at; ++i) {
    const auto inside = std::find_if(literals.begin(), literals.end(),
                                     [&](const Literal& l) { return l.open == i; });
    if (inside != literals.end()) {
      i = inside->close;
      continue;
    }
    const char c = code[i];
    if (c == '(' || c == '[' || c == '{') ++depth;
    if (c == ')' || c == ']' || c == '}') {
      if (depth == 0) return std::nullopt;  // the call ended before the text
      --depth;
    }
    if (c == ',' && depth == 0) ++argument;
  }
  return std::make_pair(name, argument);
}

bool IsFormatArgument(std::string_view native, int argument) {
  return std::any_of(kFormatNatives.begin(), kFormatNatives.end(), [&](const FormatNative& f) {
    return f.name == native && f.format_argument == argument;
  });
}

// The answers inside one text, and what its new body is.
struct RewrittenLiteral {
  std::string body;               // between the quotes
  std::vector<TextSpan> answers;  // into body
  std::vector<std::string> arguments;
};

void AddOnce(std::vector<std::string>& lines, std::string line) {
  if (std::find(lines.begin(), lines.end(), line) == lines.end()) lines.push_back(std::move(line));
}

void AddBuffer(const Resolved& value, StatementWithValues& out) {
  AddOnce(out.declarations, "new " + value.buffer + "[" + std::to_string(value.buffer_size) + "]");
  AddOnce(out.fills, value.fill);
}

RewrittenLiteral Rewrite(std::string_view statement, const Literal& literal,
                         std::span<const TextSpan> answers, const ValueScope& scope,
                         StatementWithValues& lines) {
  RewrittenLiteral out;
  std::size_t own = literal.open + 1;
  for (const TextSpan& answer : answers) {
    if (answer.offset < own || answer.offset + answer.size > literal.close) continue;
    out.body += statement.substr(own, answer.offset - own);
    const std::size_t start = out.body.size();
    for (const Piece& piece : Pieces(statement.substr(answer.offset, answer.size))) {
      if (!piece.is_value) {
        for (const char c : piece.text)
          out.body += c == '%' ? std::string("%%") : std::string(1, c);
        continue;
      }
      const Resolved value = Resolve(piece, scope);
      if (value.problem) {  // written as typed; the checks say why
        for (const char c : piece.text)
          out.body += c == '%' ? std::string("%%") : std::string(1, c);
        continue;
      }
      out.body += value.format;
      if (!value.buffer.empty()) AddBuffer(value, lines);
      out.arguments.push_back(value.arguments);
    }
    out.answers.push_back({start, out.body.size() - start});
    own = answer.offset + answer.size;
  }
  out.body += statement.substr(own, literal.close - own);
  return out;
}

}  // namespace

std::vector<std::string> OfferedValues(const ValueScope& scope) {
  std::vector<std::string> offered;
  for (const ValueName& value : kValueNames) {
    if (!value.player.empty() && !(scope.has_player && scope.has_player(value.player))) continue;
    offered.push_back("{" + std::string(value.name) + "}");
  }
  return offered;
}

std::vector<ValueProblem> CheckValues(std::string_view answer, const ValueScope& scope) {
  std::vector<ValueProblem> problems;
  bool unclosed = false;
  const std::vector<Piece> pieces = Pieces(answer, &unclosed);
  for (const Piece& piece : pieces) {
    if (!piece.is_value) continue;
    if (std::optional<ValueProblem> problem = Resolve(piece, scope).problem) {
      problems.push_back(std::move(*problem));
    }
  }
  if (unclosed) problems.push_back({ValueFault::kUnclosed, std::string(pieces.back().text), {}});
  return problems;
}

std::optional<StatementWithValues> WriteValues(std::string_view statement,
                                               std::span<const TextSpan> answers,
                                               const ValueScope& scope, int& text_buffers) {
  const std::vector<Literal> literals = Literals(statement);
  std::vector<const Literal*> rewritten;
  for (const TextSpan& answer : answers) {
    if (!MayHoldValues(statement.substr(answer.offset, answer.size))) continue;
    const Literal* literal = LiteralAround(literals, answer);
    if (literal != nullptr &&
        std::find(rewritten.begin(), rewritten.end(), literal) == rewritten.end()) {
      rewritten.push_back(literal);
    }
  }
  if (rewritten.empty()) return std::nullopt;
  std::sort(rewritten.begin(), rewritten.end(),
            [](const Literal* a, const Literal* b) { return a->open < b->open; });

  StatementWithValues out;
  std::size_t own = 0;
  // Answers outside the rewritten texts keep their text, shifted to where it now stands.
  const auto copy_own = [&](std::size_t end) {
    for (const TextSpan& answer : answers) {
      if (answer.offset >= own && answer.offset + answer.size <= end) {
        out.answers.push_back({out.statement.size() + (answer.offset - own), answer.size});
      }
    }
    out.statement += statement.substr(own, end - own);
  };
  for (const Literal* literal : rewritten) {
    copy_own(literal->open);
    RewrittenLiteral body = Rewrite(statement, *literal, answers, scope, out);
    const auto argument = ArgumentAt(statement, literals, literal->open);
    const bool inline_format = argument && IsFormatArgument(argument->first, argument->second);
    std::string arguments;
    for (const std::string& value : body.arguments) arguments += "," + value;
    if (inline_format) {
      out.statement += '"';
      for (const TextSpan& span : body.answers) {
        out.answers.push_back({out.statement.size() + span.offset, span.size});
      }
      out.statement += body.body;
      out.statement += '"';
      out.statement += arguments;
    } else {
      // Not a format: the text is formatted into a buffer of its own, which stands in its place.
      const std::string buffer = "q_text" + std::to_string(++text_buffers);
      out.declarations.push_back("new " + buffer + "[256]");
      // The lines before the statement are written as they stand, escapes and all.
      std::string format = "formatex(" + buffer + ",charsmax(" + buffer + "),\"" + body.body +
                           "\"" + arguments + ")";
      out.fills.push_back(std::move(format));
      out.statement += buffer;
    }
    own = literal->close + 1;
  }
  copy_own(statement.size());
  return out;
}

namespace {

// Each "{counter ...}" of `code` that stands outside its texts: where it begins and ends.
std::vector<TextSpan> CounterTokens(std::string_view code) {
  const std::vector<Literal> literals = Literals(code);
  std::vector<TextSpan> tokens;
  for (std::size_t at = code.find('{'); at != std::string_view::npos; at = code.find('{', at + 1)) {
    const bool in_text = std::any_of(literals.begin(), literals.end(),
                                     [&](const Literal& l) { return at > l.open && at < l.close; });
    if (in_text || code.substr(at + 1, kCounterWord.size()) != kCounterWord) continue;
    const std::size_t close = code.find('}', at);
    if (close == std::string_view::npos) break;
    tokens.push_back({at, close + 1 - at});
    at = close;
  }
  return tokens;
}

}  // namespace

std::optional<CodeWithCounters> WriteCounterNames(std::string_view code,
                                                  std::span<const TextSpan> answers,
                                                  const ValueScope& scope) {
  const std::vector<TextSpan> tokens = CounterTokens(code);
  if (tokens.empty()) return std::nullopt;
  CodeWithCounters out;
  std::vector<long long> shift(answers.size(), 0);
  std::vector<long long> grow(answers.size(), 0);
  std::size_t own = 0;
  for (const TextSpan& token : tokens) {
    out.code.append(code.substr(own, token.offset - own));
    const std::string_view inside = code.substr(token.offset + 1, token.size - 2);
    std::optional<ValueProblem> problem;
    const std::string written(code.substr(token.offset, token.size));
    std::optional<std::string> variable =
        CounterVariable(inside.substr(kCounterWord.size()), scope, written, problem);
    const std::string& text = variable ? *variable : written;
    out.code.append(text);
    const long long delta =
        static_cast<long long>(text.size()) - static_cast<long long>(token.size);
    for (std::size_t i = 0; i < answers.size(); ++i) {
      const TextSpan& answer = answers[i];
      if (answer.offset >= token.offset + token.size) {
        shift[i] += delta;
      } else if (answer.offset + answer.size > token.offset) {
        // An answer inside the counter's braces (its name, its player) is now the variable's.
        const std::size_t start = std::max(answer.offset, token.offset);
        const std::size_t end = std::min(answer.offset + answer.size, token.offset + token.size);
        grow[i] -= static_cast<long long>(end - start);
      }
    }
    own = token.offset + token.size;
  }
  out.code.append(code.substr(own));
  for (std::size_t i = 0; i < answers.size(); ++i) {
    const long long size = static_cast<long long>(answers[i].size) + grow[i];
    if (size <= 0) continue;
    out.answers.push_back(
        {static_cast<std::size_t>(static_cast<long long>(answers[i].offset) + shift[i]),
         static_cast<std::size_t>(size)});
  }
  return out;
}

std::vector<std::string> PlayersReadByValues(std::string_view code) {
  std::vector<std::string> players;
  const auto add = [&players](std::string_view player) {
    if (std::find(players.begin(), players.end(), player) == players.end()) {
      players.emplace_back(player);
    }
  };
  for (const Piece& piece : Pieces(code)) {
    if (!piece.is_value) continue;
    if (piece.inside.starts_with(kCounterWord)) {
      const std::string_view named = piece.inside.substr(kCounterWord.size());
      const std::size_t of = named.find(" of ");
      add(of == std::string_view::npos ? std::string_view("id") : named.substr(of + 4));
    } else if (const ValueDef* def = FindValue(piece.inside); def != nullptr) {
      if (!def->player.empty()) add(def->player);
    }
  }
  return players;
}

std::vector<ValueProblem> CheckCounterNames(std::string_view code, const ValueScope& scope) {
  std::vector<ValueProblem> problems;
  for (const TextSpan& token : CounterTokens(code)) {
    const std::string_view inside = code.substr(token.offset + 1, token.size - 2);
    std::optional<ValueProblem> problem;
    static_cast<void>(CounterVariable(inside.substr(kCounterWord.size()), scope,
                                      std::string(code.substr(token.offset, token.size)), problem));
    if (problem) problems.push_back(std::move(*problem));
  }
  return problems;
}

}  // namespace quorvel
