#include "records/pawn_name.h"

#include <algorithm>
#include <optional>

#include "records/blank_scan.h"

namespace quorvel {
namespace {

bool IsNameByte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || IsDigit(c) || c == '_';
}

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// A name template cut into its own text and its numbered re-use placeholders, in order.
struct NamePiece {
  std::string_view text;  // the template's own text, when `number` is none
  std::optional<int> number;
};

std::vector<NamePiece> PiecesOf(std::string_view name_template) {
  std::vector<NamePiece> pieces;
  std::size_t copied = 0;
  for (const Placeholder& placeholder : FindPlaceholders(name_template, {&kReuseMarker, 1})) {
    if (!placeholder.number) continue;
    pieces.push_back({name_template.substr(copied, placeholder.at - copied), std::nullopt});
    pieces.push_back({{}, placeholder.number});
    copied = placeholder.at + placeholder.size;
  }
  pieces.push_back({name_template.substr(copied), std::nullopt});
  return pieces;
}

std::string NameOf(const std::vector<NamePiece>& pieces, std::span<const std::string> fills) {
  std::string name;
  for (const NamePiece& piece : pieces) {
    if (!piece.number) {
      name += piece.text;
    } else if (static_cast<std::size_t>(*piece.number) < fills.size()) {
      name += fills[static_cast<std::size_t>(*piece.number)];
    }
  }
  return name;
}

// The placeholder numbers of the name from its last one backwards, each once.
std::vector<int> NumbersFromLast(const std::vector<NamePiece>& pieces) {
  std::vector<int> numbers;
  for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
    if (piece->number &&
        std::find(numbers.begin(), numbers.end(), *piece->number) == numbers.end()) {
      numbers.push_back(*piece->number);
    }
  }
  return numbers;
}

// Takes characters off the answers, the last one first, until the name fits.
void CutToLength(const std::vector<NamePiece>& pieces, const std::vector<int>& from_last,
                 std::vector<std::string>& fills) {
  for (const int number : from_last) {
    std::string& fill = fills[static_cast<std::size_t>(number)];
    while (!fill.empty() && NameOf(pieces, fills).size() > kMadeNameLength) fill.pop_back();
  }
}

}  // namespace

std::string PawnNamePart(std::string_view typed) {
  std::string part;
  part.reserve(typed.size());
  bool in_sequence = false;  // inside a character of more than one byte
  for (const char c : typed) {
    if (in_sequence && IsContinuationByte(c)) continue;
    in_sequence = static_cast<unsigned char>(c) >= 0x80;
    part += IsNameByte(c) ? c : '_';
  }
  return part;
}

std::vector<std::string> MadeNameFills(std::string_view name_template,
                                       std::span<const std::string> typed, const NameTaken& taken) {
  const std::vector<NamePiece> pieces = PiecesOf(name_template);
  std::vector<std::string> fills(kLastBlank + 1);
  const std::vector<int> from_last = NumbersFromLast(pieces);
  if (from_last.empty()) return fills;
  for (const int number : from_last) {
    const auto slot = static_cast<std::size_t>(number);
    if (slot < typed.size()) fills[slot] = PawnNamePart(typed[slot]);
  }
  const std::string whole = NameOf(pieces, fills);
  if (pieces.front().text.empty() && (whole.empty() || IsDigit(whole.front()))) {
    const auto first = static_cast<std::size_t>(*pieces[1].number);
    fills[first].insert(0, kMadeNamePrefix);
  }
  CutToLength(pieces, from_last, fills);
  if (!taken || !taken(NameOf(pieces, fills))) return fills;

  // Numbered after the last answer: "command_hello2", "command_hello3"... A plugin holds far
  // fewer functions than the bound, which only keeps a lookup that holds every name from
  // running on.
  std::string& last = fills[static_cast<std::size_t>(from_last.front())];
  const std::string base = last;
  constexpr int kMostNumber = 1'000'000;
  for (int number = 2; number < kMostNumber; ++number) {
    const std::string suffix = std::to_string(number);
    last = base + suffix;
    while (last.size() > suffix.size() && NameOf(pieces, fills).size() > kMadeNameLength) {
      last.erase(last.size() - suffix.size() - 1, 1);
    }
    if (!taken(NameOf(pieces, fills))) break;
  }
  return fills;
}

std::string FillName(std::string_view name_template, std::span<const std::string> fills) {
  return NameOf(PiecesOf(name_template), fills);
}

}  // namespace quorvel
