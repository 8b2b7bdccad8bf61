/*
 * Expands the line break and tab escapes of a statement while leaving the user's answers
 * untouched, and finds the lines such a text falls into. AppendLineEscapes alternates between the
 * entry's own text, which goes through AppendOwnText, and the typed spans, which are copied byte
 * for byte. OwnLines applies the same division without writing anything, so its spans refer to the
 * unexpanded text. Both need the typed spans in ascending order.
 */
#include "records/line_escapes.h"

#include <algorithm>

namespace quorvel {
namespace {

// Appends `text` with its escapes expanded, in one pass; text without a '%' is copied as it is.
void AppendOwnText(std::string& out, std::string_view text) {
  static constexpr std::string_view kNewline = "%NEWLINE%";
  static constexpr std::string_view kTab = "%TAB%";
  if (text.find('%') == std::string_view::npos) {
    out += text;
    return;
  }
  // Every "%NEWLINE%" first, then every "%TAB%" of what that left, so that "%TAB%NEWLINE%" is
  // "%TAB" and a line break, as it has always been written.
  std::string newlines_done;
  // Views either `text` or `newlines_done`, which is declared outside the branch below so that it
  // is still alive during the tab pass.
  std::string_view rest = text;
  if (text.find(kNewline) != std::string_view::npos) {
    newlines_done.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(kNewline, from)) != std::string_view::npos;
         from = at + kNewline.size()) {
      newlines_done.append(text.substr(from, at - from)).append("\r\n");
    }
    newlines_done.append(text.substr(from));
    rest = newlines_done;
  }
  std::size_t from = 0;
  for (std::size_t at; (at = rest.find(kTab, from)) != std::string_view::npos;
       from = at + kTab.size()) {
    out.append(rest.substr(from, at - from)).append("\t");
  }
  out.append(rest.substr(from));
}

}  // namespace

void AppendLineEscapes(std::string& out, std::string_view statement,
                       std::span<const TextSpan> typed) {
  // Everything before `own` has been written already.
  std::size_t own = 0;
  for (const TextSpan& span : typed) {
    // Keeps a span that starts too early or past the end within the unwritten part, so the substr
    // calls below stay in range.
    const std::size_t begin = std::clamp(span.offset, own, statement.size());
    const std::size_t end = std::min(statement.size(), begin + span.size);
    // Each stretch is expanded by itself, so an escape whose halves lie on two sides of an answer
    // is not recognised.
    AppendOwnText(out, statement.substr(own, begin - own));
    out += statement.substr(begin, end - begin);
    own = end;
  }
  AppendOwnText(out, statement.substr(own));
}

std::vector<TextSpan> OwnLines(std::string_view text, std::span<const TextSpan> typed) {
  static constexpr std::string_view kNewline = "%NEWLINE%";
  std::vector<TextSpan> lines;
  if (text.empty()) return lines;
  // `start` is where the current line begins, `from` where the search goes on; they part when an
  // escape touches an answer, since the line then continues.
  std::size_t start = 0;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find(kNewline, from)) != std::string_view::npos;) {
    const auto in_answer = std::find_if(typed.begin(), typed.end(), [&](const TextSpan& span) {
      // True when the escape and the answer overlap by a byte or more; an answer that merely ends
      // where the escape begins does not hide it.
      return at < span.offset + span.size && span.offset < at + kNewline.size();
    });
    if (in_answer != typed.end()) {
      // Resumes right behind the answer, where an escape of the entry's own may begin.
      from = std::max(at + 1, in_answer->offset + in_answer->size);
      continue;
    }
    lines.push_back({start, at - start});
    start = from = at + kNewline.size();
  }
  // The last line is added even when empty: "a%NEWLINE%" gives {0, 1} and {10, 0}.
  lines.push_back({start, text.size() - start});
  return lines;
}

std::string ExpandLineEscapes(std::string_view statement, std::span<const TextSpan> typed) {
  std::string written;
  AppendLineEscapes(written, statement, typed);
  return written;
}

}  // namespace quorvel
