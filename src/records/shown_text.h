#pragma once

#include <string_view>

namespace quorvel {

// Whether the text blank "&N" of the code template `code` stands inside a text that players
// read on their screens: a text ("...") of client_print, show_hudmessage, show_motd and the
// like. Such an answer may hold values ("{name}").
bool BlankInShownText(std::string_view code, int number);
// Whether any text blank of `code` does.
bool HasShownTextBlank(std::string_view code);

}  // namespace quorvel
