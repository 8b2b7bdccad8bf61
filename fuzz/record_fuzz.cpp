// The record splitter and the Windows-1252 codec: decoding then encoding gives the bytes back,
// a split joined gives the record back, and every field's span is where the field stands.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "records/cp1252.h"
#include "records/entry_record.h"

namespace quorvel::fuzz {
namespace {

// True when `text` is well-formed UTF-8: shortest forms only, no surrogates, nothing past
// U+10FFFF.
bool IsUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    char32_t least = 0;
    if (lead < 0x80) {
      ++i;
      continue;
    }
    if ((lead >> 5) == 0x6) {
      length = 2;
      least = 0x80;
    } else if ((lead >> 4) == 0xE) {
      length = 3;
      least = 0x800;
    } else if ((lead >> 3) == 0x1E) {
      length = 4;
      least = 0x10000;
    } else {
      return false;
    }
    if (i + length > text.size()) return false;
    char32_t cp = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (next & 0x3F);
    }
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

std::size_t CountSeparators(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = text.find(kSeparator); at != std::string_view::npos;
       at = text.find(kSeparator, at + kSeparator.size())) {
    ++count;
  }
  return count;
}

void CheckSplit(std::string_view record) {
  const Fields fields = SplitRecord(record);
  if (record.empty()) {
    FUZZ_CHECK(fields.empty());
    FUZZ_CHECK(!FieldSpan(record, 0).has_value());
    return;
  }
  FUZZ_CHECK(fields.size() == CountSeparators(record) + 1);
  std::string joined;
  std::string non_empty;
  Fields kept;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    FUZZ_CHECK(fields[i].find(kSeparator) == std::string::npos);
    const std::optional<TextSpan> span = FieldSpan(record, i);
    FUZZ_CHECK(span.has_value());
    FUZZ_CHECK(record.substr(span->offset, span->size) == fields[i]);
    FUZZ_CHECK(FieldAt(fields, i) == std::string_view(fields[i]));
    if (i > 0) joined += kSeparator;
    joined += fields[i];
    if (!fields[i].empty()) {
      if (!non_empty.empty()) non_empty += kSeparator;
      non_empty += fields[i];
      kept.push_back(fields[i]);
    }
  }
  FUZZ_CHECK(joined == record);
  FUZZ_CHECK(!FieldSpan(record, fields.size()).has_value());
  FUZZ_CHECK(!FieldAt(fields, fields.size()).has_value());
  // Joining leaves the empty fields out, and a join splits into the fields it kept.
  const std::string rebuilt = JoinRecord(fields);
  FUZZ_CHECK(rebuilt == non_empty);
  FUZZ_CHECK(SplitRecord(rebuilt) == kept);
}

}  // namespace
}  // namespace quorvel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorvel;
  using namespace quorvel::fuzz;
  const std::string_view bytes = AsText(data, size);

  // A file's bytes: every byte decodes, to well-formed UTF-8, and encodes back to itself.
  const std::string decoded = DecodeCp1252(bytes);
  FUZZ_CHECK(IsUtf8(decoded));
  FUZZ_CHECK(decoded.size() >= bytes.size() && decoded.size() <= 3 * bytes.size());
  const EncodeResult encoded = EncodeCp1252(decoded);
  FUZZ_CHECK(!encoded.error.has_value());
  FUZZ_CHECK(encoded.bytes == bytes);
  FUZZ_CHECK(CountSeparators(decoded) ==
             static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\x95')));
  CheckSplit(decoded);

  // The same bytes as text typed into the program: what encodes decodes back to that text;
  // what does not names a character where one starts.
  const EncodeResult typed = EncodeCp1252(bytes);
  if (typed.error) {
    FUZZ_CHECK(typed.bytes.empty());
    FUZZ_CHECK(typed.error->offset < bytes.size());
    FUZZ_CHECK((static_cast<unsigned char>(bytes[typed.error->offset]) & 0xC0) != 0x80 ||
               typed.error->code_point == 0xFFFD);
    FUZZ_CHECK(!CodePointName(typed.error->code_point).empty());
  } else {
    FUZZ_CHECK(IsUtf8(bytes));
    FUZZ_CHECK(DecodeCp1252(typed.bytes) == bytes);
  }
  CheckSplit(bytes);
  return 0;
}
