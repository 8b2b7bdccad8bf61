#pragma once

#include <string>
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

}  // namespace quorvel
