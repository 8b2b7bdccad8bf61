#include "editing/player_note.h"

namespace quorvel {
namespace {

bool IsWordCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || IsDigit(c) || c == '_';
}

}  // namespace

bool AsksForPlayer(const Question& question) {
  if (question.kind != BlankKind::kNumber) return false;
  const std::string_view text = question.text;
  for (std::size_t at = text.find("id"); at != std::string_view::npos;
       at = text.find("id", at + 1)) {
    const bool starts = at == 0 || !IsWordCharacter(text[at - 1]);
    const bool ends = at + 2 == text.size() || !IsWordCharacter(text[at + 2]);
    if (starts && ends) return true;
  }
  return false;
}

std::string PlayerNote(const Question& question, const std::vector<std::string>& players) {
  if (!AsksForPlayer(question)) return {};
  if (players.size() == 1 && players.front() == "id") return {};
  if (players.empty()) {
    return "This event has no player: answer 0 (all players), not id.";
  }
  std::string names;
  for (const std::string& name : players) names += (names.empty() ? "" : ", ") + name;
  return "The players of this event: " + names + " (or 0 for all players).";
}

}  // namespace quorvel
