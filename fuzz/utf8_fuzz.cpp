// The UTF-8 decoder against a second reading of the same rule, written from the code points'
// arithmetic rather than from byte ranges: both agree on every input, a character read is
// written back as the very bytes it was read from, and the decoders built on it (the
// Windows-1252 encoder, the printable text) keep to it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "records/cp1252.h"
#include "records/printable_text.h"
#include "records/utf8.h"

namespace quorvel::fuzz {
namespace {

// The character at the start of `text`: the value its bits give, if that value is a scalar
// value whose shortest form is the length the lead byte gives.
std::optional<Utf8Char> ByArithmetic(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return Utf8Char{lead, 1};
  std::size_t length = 0;
  if ((lead >> 5) == 0x6) length = 2;
  if ((lead >> 4) == 0xE) length = 3;
  if ((lead >> 3) == 0x1E) length = 4;
  if (length == 0 || text.size() < length) return std::nullopt;
  char32_t value = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    value = (value << 6) | (next & 0x3F);
  }
  constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  if (value < kLeast[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    return std::nullopt;
  }
  return Utf8Char{value, length};
}

}  // namespace
}  // namespace quorvel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorvel;
  using namespace quorvel::fuzz;
  const std::string_view bytes = AsText(data, size);

  bool whole = true;
  std::size_t first_bad = bytes.size();
  for (std::size_t at = 0; at < bytes.size();) {
    const std::string_view rest = bytes.substr(at);
    const std::optional<Utf8Char> read = DecodeUtf8(rest);
    const std::optional<Utf8Char> expected = ByArithmetic(rest);
    FUZZ_CHECK(read.has_value() == expected.has_value());
    if (!read) {
      if (whole) first_bad = at;
      whole = false;
      ++at;
      continue;
    }
    FUZZ_CHECK(read->code_point == expected->code_point && read->length == expected->length);
    std::string written;
    AppendUtf8(written, read->code_point);
    FUZZ_CHECK(written == rest.substr(0, read->length));
    at += read->length;
  }
  FUZZ_CHECK(IsUtf8(bytes) == whole);

  // What is no character is never encoded as one, and is where the encoder stops.
  const EncodeResult encoded = EncodeCp1252(bytes);
  if (!whole) {
    FUZZ_CHECK(encoded.error.has_value());
    FUZZ_CHECK(encoded.error->offset <= first_bad);
    if (encoded.error->offset == first_bad) {
      FUZZ_CHECK(encoded.error->code_point == kReplacementCharacter);
    }
  }
  // Printable text is always characters, and leaves a text of characters without controls as
  // it is.
  const std::string printable = PrintableText(bytes);
  FUZZ_CHECK(IsUtf8(printable));
  if (whole && printable.size() == bytes.size()) FUZZ_CHECK(printable == bytes);
  return 0;
}
