#include "records/cp1252.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "records/utf8.h"

namespace quorvel {
namespace {

// Code points of bytes 0x80 to 0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

char32_t CodePointOfByte(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
  return byte;
}

std::optional<unsigned char> ByteOfCodePoint(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<unsigned char>(cp);
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == cp) return static_cast<unsigned char>(0x80 + i);
  }
  return std::nullopt;
}

// Reads one character at `pos`, advancing past it; for bytes that are no character, the
// replacement character, one byte on.
char32_t NextCodePoint(std::string_view text, std::size_t& pos) {
  if (const std::optional<Utf8Char> next = DecodeUtf8(text.substr(pos))) {
    pos += next->length;
    return next->code_point;
  }
  ++pos;
  return kReplacementCharacter;
}

}  // namespace

std::string DecodeCp1252(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      out += c;
    } else {
      AppendUtf8(out, CodePointOfByte(byte));
    }
  }
  return out;
}

namespace {

// Where the run of ASCII that starts at `pos` ends: ASCII is the same byte in both, so it is
// looked through a block at a time.
std::size_t AsciiRunEnd(std::string_view text, std::size_t pos) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
  constexpr std::size_t kWord = sizeof(std::uint64_t);
  const char* const data = text.data();
  for (; pos + 4 * kWord <= text.size(); pos += 4 * kWord) {
    std::uint64_t words[4];
    std::memcpy(words, data + pos, sizeof words);
    if (((words[0] | words[1] | words[2] | words[3]) & kHighBits) != 0) break;
  }
  for (; pos + kWord <= text.size(); pos += kWord) {
    std::uint64_t word;
    std::memcpy(&word, data + pos, kWord);
    if ((word & kHighBits) != 0) break;
  }
  while (pos < text.size() && static_cast<unsigned char>(data[pos]) < 0x80) ++pos;
  return pos;
}

}  // namespace

EncodeResult EncodeCp1252(std::string_view utf8) {
  EncodeResult result;
  result.bytes.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const std::size_t ascii_end = AsciiRunEnd(utf8, pos);
    result.bytes.append(utf8.substr(pos, ascii_end - pos));
    pos = ascii_end;
    if (pos == utf8.size()) break;
    const std::size_t start = pos;
    const char32_t cp = NextCodePoint(utf8, pos);
    const std::optional<unsigned char> byte = ByteOfCodePoint(cp);
    if (!byte) {
      result.bytes.clear();
      result.error = EncodeError{cp, start};
      return result;
    }
    result.bytes += static_cast<char>(*byte);
  }
  return result;
}

std::optional<EncodeError> EncodeCp1252InPlace(std::string& text) {
  const std::size_t first = AsciiRunEnd(text, 0);
  if (first == text.size()) return std::nullopt;
  // Looked through first, so that a text that cannot be encoded is left as it was.
  for (std::size_t pos = AsciiRunEnd(text, first); pos < text.size();
       pos = AsciiRunEnd(text, pos)) {
    const std::size_t start = pos;
    const char32_t cp = NextCodePoint(text, pos);
    if (!ByteOfCodePoint(cp)) return EncodeError{cp, start};
  }
  std::size_t out = first;
  std::size_t pos = first;
  while (pos < text.size()) {
    const std::size_t ascii_end = AsciiRunEnd(text, pos);
    std::memmove(text.data() + out, text.data() + pos, ascii_end - pos);
    out += ascii_end - pos;
    pos = ascii_end;
    if (pos == text.size()) break;
    text[out++] = static_cast<char>(*ByteOfCodePoint(NextCodePoint(text, pos)));
  }
  text.resize(out);
  return std::nullopt;
}

std::string CodePointName(char32_t code_point) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(code_point));
  return name;
}

}  // namespace quorvel
