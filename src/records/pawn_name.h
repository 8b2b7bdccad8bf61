#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// How what the user typed becomes a Pawn name: the one rule for every name the program makes
// from answers, such as the function that handles a command typed in chat.

// The longest name every AMX Mod X compiler keeps whole: a made name is cut to it.
inline constexpr std::size_t kMadeNameLength = 31;

// What a made name that would be empty or begin with a digit begins with.
inline constexpr std::string_view kMadeNamePrefix = "n_";

// Whether a name already held by another function: a made name is numbered past it.
using NameTaken = std::function<bool(std::string_view name)>;

// `typed` as part of a Pawn name: each character that cannot stand in one (anything but an ASCII
// letter, a digit or "_"; a UTF-8 sequence counts as one character) becomes "_". A text that
// holds only such characters comes back as it is.
std::string PawnNamePart(std::string_view typed);

// A name as a record writes it: its own text with answers put in at its re-use placeholders
// (">1", ">2"...), such as "command_>1". Gives, for each placeholder number N of the template,
// the text slot N is filled with, so that the whole name is a Pawn name: each answer goes in as
// PawnNamePart makes it; a name that would be empty or begin with a digit gets kMadeNamePrefix
// in front of its first answer; a name longer than kMadeNameLength loses characters from its
// last answer backwards; and a name that `taken` holds gets the number 2, 3... after its last
// answer, the first that is free. Slots the template does not name stay empty. `typed` holds
// the answers by placeholder number (slot N for ">N"); a slot past its end reads as empty.
std::vector<std::string> MadeNameFills(std::string_view name_template,
                                       std::span<const std::string> typed, const NameTaken& taken);

// The name `name_template` writes with `fills` (slot N for ">N").
std::string FillName(std::string_view name_template, std::span<const std::string> fills);

}  // namespace quorvel
