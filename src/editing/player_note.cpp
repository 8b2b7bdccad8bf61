/*
 * Builds the hint shown below a question, chosen by the kind of blank it fills. A number question
 * that names "id" as a word is told the event's players, and a text question is told the values it
 * may hold. Where no hint applies the note functions return empty text, and QuestionNote tests for
 * that when it joins them.
 */
#include "editing/player_note.h"

#include <algorithm>
#include <iterator>

#include "model/value_names.h"
#include "records/shown_text.h"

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
    // A word character on either side rules a match out: in "Did (id = Player)" the "id" inside
    // "Did" follows a "D", so the search goes on and accepts the one after the bracket.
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

namespace {}  // namespace

std::string ValuesNote(const Question& question, std::string_view code,
                       const std::vector<std::string>& players) {
  if (question.kind != BlankKind::kText || !BlankInShownText(code, question.number)) return {};
  std::string values;
  for (const std::string& value : ValuesFor(players)) values += (values.empty() ? "" : " ") + value;
  return "This text may hold values: " + values + " and {counter NAME}; {{ writes a {.";
}

std::string QuestionNote(const Question& question, std::string_view code,
                         const std::vector<std::string>& players) {
  const std::string player = PlayerNote(question, players);
  const std::string values = ValuesNote(question, code, players);
  if (player.empty() || values.empty()) return player + values;
  return player + "\n" + values;
}

}  // namespace quorvel
