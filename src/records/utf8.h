#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// UTF-8, read by one strict rule everywhere: a character is the shortest form of a Unicode
// scalar value, so no surrogate (U+D800 to U+DFFF) and nothing past U+10FFFF.

// One character and the bytes it takes.
struct Utf8Char {
  char32_t code_point;
  std::size_t length;  // 1 to 4
};

// The character `text` starts with. Nullopt when its first bytes start none: the text is
// empty, or starts with a continuation byte, with C0, C1 or F5 to FF, with a sequence cut short,
// broken by a byte that does not continue it, or that is overlong, a surrogate or too large.
std::optional<Utf8Char> DecodeUtf8(std::string_view text);

// Whether the whole of `text` is characters DecodeUtf8 reads.
bool IsUtf8(std::string_view text);

// Appends the UTF-8 of `code_point`, which must be a scalar value.
void AppendUtf8(std::string& out, char32_t code_point);

// What stands for bytes that are no character.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

}  // namespace quorvel
