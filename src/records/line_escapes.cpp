#include "records/line_escapes.h"

#include <algorithm>

namespace quorvel {
namespace {

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  std::size_t pos = 0;
  while ((pos = text.find(from, pos)) != std::string::npos) {
    text.replace(pos, from.size(), to);
    pos += to.size();
  }
  return text;
}

std::string ExpandOwnText(std::string_view text) {
  return ReplaceAll(ReplaceAll(std::string(text), "%NEWLINE%", "\r\n"), "%TAB%", "\t");
}

}  // namespace

std::string ExpandLineEscapes(std::string_view statement, std::span<const TextSpan> typed) {
  std::string written;
  std::size_t own = 0;
  for (const TextSpan& span : typed) {
    const std::size_t begin = std::clamp(span.offset, own, statement.size());
    const std::size_t end = std::min(statement.size(), begin + span.size);
    written += ExpandOwnText(statement.substr(own, begin - own));
    written += statement.substr(begin, end - begin);
    own = end;
  }
  written += ExpandOwnText(statement.substr(own));
  return written;
}

}  // namespace quorvel
