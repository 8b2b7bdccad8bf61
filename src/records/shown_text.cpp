#include "records/shown_text.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace quorvel {
namespace {

// The natives whose texts players read on their screens.
constexpr std::string_view kShownTexts[] = {"client_print(", "client_print_color(",
                                            "show_hudmessage(", "show_motd(", "console_print("};

}  // namespace

// Whether the blank "&N" of `code` stands inside a text that players read: a text (after an
// odd number of quotes that no "^" escapes) of a native that shows it.
bool BlankInShownText(std::string_view code, int number) {
  std::size_t start = 0;
  while (start < code.size() && (code[start] == ' ' || code[start] == '\t')) ++start;
  if (std::none_of(std::begin(kShownTexts), std::end(kShownTexts), [&](std::string_view native) {
        return code.substr(start).starts_with(native);
      })) {
    return false;
  }
  const std::string blank = "&" + std::to_string(number);
  bool in_text = false;
  for (std::size_t at = 0; at < code.size(); ++at) {
    if (code[at] == '^' && in_text) {
      ++at;
      continue;
    }
    if (code[at] == '"') in_text = !in_text;
    if (in_text && code.substr(at, blank.size()) == blank &&
        (at + blank.size() >= code.size() || code[at + blank.size()] < '0' ||
         code[at + blank.size()] > '9')) {
      return true;
    }
  }
  return false;
}

bool HasShownTextBlank(std::string_view code) {
  for (int number = 1; number <= 100; ++number) {
    if (code.find("&" + std::to_string(number)) == std::string_view::npos) continue;
    if (BlankInShownText(code, number)) return true;
  }
  return false;
}

}  // namespace quorvel
