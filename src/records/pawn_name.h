#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quorvel {

// How a text becomes a Pawn name: the one rule for every name the program makes from what was
// typed or from a key, such as the function a delay's task runs.

// The longest name every AMX Mod X compiler keeps whole.
inline constexpr std::size_t kMadeNameLength = 31;

// What a made name that would be empty or begin with a digit begins with.
inline constexpr std::string_view kMadeNamePrefix = "n_";

// `typed` as part of a Pawn name: each character that cannot stand in one (anything but an ASCII
// letter, a digit or "_"; a UTF-8 sequence counts as one character) becomes "_". A text that
// holds only such characters comes back as it is.
std::string PawnNamePart(std::string_view typed);

}  // namespace quorvel
