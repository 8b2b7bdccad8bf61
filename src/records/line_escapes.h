#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records/entry_record.h"

namespace quorvel {

// A command statement as Save writes it: first every "%NEWLINE%" becomes CR LF, then every
// "%TAB%" a tab, matched exactly. The `typed` spans (the user's answers, in order and apart)
// are written exactly as typed: an escape counts only when it lies wholly in the entry's own
// text between two answers.
std::string ExpandLineEscapes(std::string_view statement, std::span<const TextSpan> typed = {});
// The same, appended to `out`.
void AppendLineEscapes(std::string& out, std::string_view statement,
                       std::span<const TextSpan> typed = {});

// Where the lines of `text` stand in it when it is cut at each "%NEWLINE%" of its own text, as
// for ExpandLineEscapes: one line for a text without one, none for the empty text.
std::vector<TextSpan> OwnLines(std::string_view text, std::span<const TextSpan> typed = {});

}  // namespace quorvel
