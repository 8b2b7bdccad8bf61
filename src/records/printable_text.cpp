/*
 * Makes text fit to show by walking it one UTF-8 character at a time and replacing control
 * characters and undecodable bytes with escapes. PrintablePath hands the path's bytes to the same
 * routine. A backslash already in the text is not doubled, so the result cannot be turned back
 * into the input with certainty.
 */
#include "records/printable_text.h"

#include <cstdint>
#include <optional>

#include "records/utf8.h"

namespace quorvel {
namespace {

constexpr char kHex[] = "0123456789abcdef";

void AppendHex(std::string& out, std::uint32_t value, int digits) {
  // Goes from the highest digit down: 0x1b with two digits gives "1", then "b".
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out += kHex[(value >> shift) & 0xF];
}

// Characters that move the cursor, start a line or turn the order of the text around.
bool IsControl(std::uint32_t c) {
  return c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F) || c == 0x2028 || c == 0x2029 ||
         (c >= 0x200E && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069);
}

void AppendEscape(std::string& out, std::uint32_t c) {
  switch (c) {
    case '\n':
      out += "\\n";
      return;
    case '\r':
      out += "\\r";
      return;
    case '\t':
      out += "\\t";
      return;
    default:
      break;
  }
  if (c < 0x80) {
    out += "\\x";
    AppendHex(out, c, 2);
  } else {
    // Four digits are enough, because the highest code point that IsControl accepts is U+2069.
    out += "\\u";
    AppendHex(out, c, 4);
  }
}

}  // namespace

std::string PrintableText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const std::optional<Utf8Char> decoded = DecodeUtf8(text);
    if (!decoded) {
      out += "\\x";
      AppendHex(out, static_cast<unsigned char>(text[0]), 2);
      // Only one byte is dropped, so a valid character right behind a bad byte is still read
      // whole.
      text.remove_prefix(1);
      continue;
    }
    if (IsControl(decoded->code_point)) {
      AppendEscape(out, decoded->code_point);
    } else {
      out += text.substr(0, decoded->length);
    }
    text.remove_prefix(decoded->length);
  }
  return out;
}

std::string PrintablePath(const std::filesystem::path& path) {
#ifdef _WIN32
  // The native path is made of wide characters here, so it is converted to UTF-8 first.
  const std::u8string text = path.u8string();
  return PrintableText({reinterpret_cast<const char*>(text.data()), text.size()});
#else
  return PrintableText(path.native());
#endif
}

}  // namespace quorvel
