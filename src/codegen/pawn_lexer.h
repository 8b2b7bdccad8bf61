#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "records/entry_record.h"

namespace quorvel {

// The pieces of Pawn source as the AMX Mod X compiler reads them, for the checks before saving
// and the source pane's colours. Bytes from 0x80 up are taken as letters of no kind: they stand
// in strings and comments, or are no Pawn at all.
enum class PawnTokenKind {
  kPreprocessor,  // a directive, from "#" to the end of the line or a comment
  kKeyword,
  kIdentifier,  // a name: a letter, "_" or "@", then letters, digits, "_" or "@"
  kNumber,      // decimal, 0x hexadecimal, 0b binary, with "_" and a fraction or exponent
  kString,      // "..." with its quotes (and the "!" of a packed one); an open one ends at the line
  kCharacter,   // '...'
  kComment,     // "//" to the end of the line, or "/*" to "*/" across lines
  kPunctuation,  // one operator or bracket character
  kOther,        // a run of characters Pawn has no use for
};

struct PawnToken {
  PawnTokenKind kind;
  TextSpan span;  // into the text lexed
};

// Where a line ends: in code, or inside a block comment that goes on in the next line.
enum class PawnLineEnd { kCode, kBlockComment };

struct PawnLine {
  std::vector<PawnToken> tokens;  // in order, apart; white space belongs to none
  std::vector<TextSpan> escapes;  // "^" escapes inside strings and characters, in order
  PawnLineEnd end = PawnLineEnd::kCode;
};

// One line, without its line end, starting in the state the previous line ended in.
PawnLine LexPawnLine(std::string_view line, PawnLineEnd start = PawnLineEnd::kCode);

// A whole text whose lines end in "\n" or "\r\n"; spans count from the start of `text`.
PawnLine LexPawn(std::string_view text);

// True for a name the compiler takes as one symbol (keywords included).
bool IsPawnIdentifier(std::string_view text);

}  // namespace quorvel
