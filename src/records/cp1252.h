#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// Windows-1252 exists only at file boundaries; in memory all text is UTF-8.
// The five bytes that the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the
// control characters of the same value, so every byte read survives to a file written.

// Decodes 8-bit text to UTF-8; it cannot fail.
std::string DecodeCp1252(std::string_view bytes);

struct EncodeError {
  char32_t code_point = 0;  // U+FFFD for input that is not UTF-8 (records/utf8.h)
  std::size_t offset = 0;   // byte offset of the character in the UTF-8 input
};

struct EncodeResult {
  std::string bytes;
  std::optional<EncodeError> error;  // set when some character has no Windows-1252 byte
};

// Encodes UTF-8 text; on the first character the code page cannot hold, `bytes` is empty.
EncodeResult EncodeCp1252(std::string_view utf8);

// The same, in place: Windows-1252 text is never longer than the UTF-8 it encodes, so `text`
// becomes its own bytes, and plain ASCII (nearly all of a source file) is left where it stands.
// On the first character the code page cannot hold, gives the same error as EncodeCp1252 and
// leaves `text` as it was.
std::optional<EncodeError> EncodeCp1252InPlace(std::string& text);

// "U+20AC" style name of a code point, for messages.
std::string CodePointName(char32_t code_point);

}  // namespace quorvel
