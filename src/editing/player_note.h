#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records/blank_scan.h"

namespace quorvel {

// Whether a question asks for a player: a number question that names "id", as "Give to who?
// (id = Player that trigger event) (0 = ALL):" does.
bool AsksForPlayer(const Question& question);

// What the prompt adds below a question that asks for a player, from the player names the
// command's event hands it: empty for an event that hands only "id", which every such
// question speaks of already; else the names it offers, or that it offers none.
std::string PlayerNote(const Question& question, const std::vector<std::string>& players);

// What the prompt adds below a text question whose answer stands inside a text ("...") of the
// command's code `code`, a text players read: the values it may hold where the players
// `players` are offered. Empty for any other question.
std::string ValuesNote(const Question& question, std::string_view code,
                       const std::vector<std::string>& players);

// Both notes of a question, one after the other.
std::string QuestionNote(const Question& question, std::string_view code,
                         const std::vector<std::string>& players);

}  // namespace quorvel
