/*
 * Turns typed text into characters that a Pawn name may hold, byte by byte, without decoding the
 * UTF-8.
 */
#include "records/pawn_name.h"

#include "records/blank_scan.h"

namespace quorvel {
namespace {

bool IsNameByte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || IsDigit(c) || c == '_';
}

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string PawnNamePart(std::string_view typed) {
  std::string part;
  part.reserve(typed.size());
  bool in_sequence = false;  // inside a character of more than one byte
  for (const char c : typed) {
    // The lead byte has already given the "_" for the whole character, so the two bytes of "é"
    // yield one underscore, not two.
    if (in_sequence && IsContinuationByte(c)) continue;
    in_sequence = static_cast<unsigned char>(c) >= 0x80;
    part += IsNameByte(c) ? c : '_';
  }
  return part;
}

}  // namespace quorvel
