// Resolving a line of precache_program.txt to a picture file: a resolved path is always inside
// its folder, resolved, and an ordinary file; and a picture's key is its line lowered as the
// code page lowers letters.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "catalog/plugin_picture_path.h"
#include "fuzz_support.h"
#include "records/cp1252.h"

namespace quorvel::fuzz {
namespace {

// Windows-1252's own lower case of one byte: A-Z, À-Þ but ×, and Š Œ Ž Ÿ.
char LowerByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7)) {
    return static_cast<char>(byte + 0x20);
  }
  switch (byte) {
    case 0x8A:
      return '\x9A';
    case 0x8C:
      return '\x9C';
    case 0x8E:
      return '\x9E';
    case 0x9F:
      return '\xFF';
    default:
      return c;
  }
}

void CheckResolved(const fs::path& folder, std::string_view line) {
  const detail::PicturePath picture = detail::ResolvePicturePath(folder, line);
  if (picture.refusal) {
    FUZZ_CHECK(!picture.refusal->empty());
    FUZZ_CHECK(picture.file.empty());
    return;
  }
  FUZZ_CHECK(IsResolvedBelow(picture.file, folder));
  FUZZ_CHECK(fs::is_regular_file(picture.file));
  FUZZ_CHECK(line.find('\0') == std::string_view::npos);
}

}  // namespace
}  // namespace quorvel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorvel;
  using namespace quorvel::fuzz;
  const std::string_view bytes = AsText(data, size);
  const fs::path& folder = PictureFolder();

  // A line as the file gives it, decoded from the code page.
  const std::string line = DecodeCp1252(bytes);
  CheckResolved(folder, line);
  std::string lowered(bytes);
  for (char& c : lowered) c = LowerByte(c);
  const std::string key = detail::LowerPictureKey(line);
  FUZZ_CHECK(key == DecodeCp1252(lowered));
  FUZZ_CHECK(detail::LowerPictureKey(key) == key);

  // Any bytes at all, as a name the program might be handed some other way.
  CheckResolved(folder, bytes);
  FUZZ_CHECK(detail::LowerPictureKey(bytes).size() == bytes.size());
  return 0;
}
