#include "catalog/plugin_picture_path.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "catalog/plugin_text_file.h"

namespace quorvel::detail {
namespace {

namespace fs = std::filesystem;

// The line as a relative path: "\" becomes "/", and the UTF-8 text is taken as UTF-8 on every
// platform.
fs::path PathOfLine(std::string_view line) {
  std::u8string text(line.begin(), line.end());
  std::replace(text.begin(), text.end(), u8'\\', u8'/');
  return fs::path(text);
}

// True when `file` lies below `folder`, both resolved; the folder itself is not below itself.
bool IsBelow(const fs::path& file, const fs::path& folder) {
  const auto [in_file, in_folder] =
      std::mismatch(file.begin(), file.end(), folder.begin(), folder.end());
  return in_folder == folder.end() && in_file != file.end();
}

// The lower case of a two-byte UTF-8 character led by C3 or C5, or the character itself.
std::pair<unsigned char, unsigned char> LowerLatin(unsigned char lead, unsigned char trail) {
  if (lead == 0xC3 && trail >= 0x80 && trail <= 0x9E && trail != 0x97) {
    return {lead, trail + 0x20};  // U+00C0 to U+00DE but U+00D7 lower to 0x20 above
  }
  if (lead == 0xC5 && (trail == 0x92 || trail == 0xA0 || trail == 0xBD)) {
    return {lead, trail + 1};  // Œ Š Ž: the lower case follows
  }
  if (lead == 0xC5 && trail == 0xB8) return {0xC3, 0xBF};  // Ÿ U+0178 lowers to ÿ U+00FF
  return {lead, trail};
}

PicturePath Refused(std::string_view line, std::string_view why) {
  return {{}, "the picture " + QuoteForMessage(line) + " " + std::string(why)};
}

}  // namespace

PicturePath ResolvePicturePath(const fs::path& folder, std::string_view line) {
  if (line.empty()) return {{}, "the line is blank, so it names no picture file"};
  // The system would stop reading a name at a NUL, so the name checked would not be the name
  // given.
  if (line.find('\0') != std::string_view::npos) return Refused(line, "holds a NUL character");
  const fs::path relative = PathOfLine(line);
  if (relative.has_root_path()) {
    return Refused(line, "is outside the plug-in folder: name it relative to the folder");
  }
  std::error_code ec;
  const fs::path lexical = fs::weakly_canonical(folder / relative, ec);
  if (ec) return Refused(line, "cannot be found: " + ec.message());
  if (!IsBelow(lexical, folder)) return Refused(line, "is outside the plug-in folder");
  // Resolved again as the system opens it: the lexical form drops a missing part before ".."
  // ("x/../link.bmp") and keeps the link after it standing, which could name a file anywhere.
  fs::path file = fs::canonical(folder / relative, ec);
  if (ec == std::errc::no_such_file_or_directory) return Refused(line, "is missing");
  if (ec) return Refused(line, "cannot be opened: " + ec.message());
  if (!IsBelow(file, folder)) return Refused(line, "is outside the plug-in folder");
  const fs::file_status status = fs::status(file, ec);
  if (ec) return Refused(line, "cannot be opened: " + ec.message());
  if (status.type() != fs::file_type::regular) return Refused(line, "is not an ordinary file");
  return {std::move(file), std::nullopt};
}

std::string LowerPictureKey(std::string_view line) {
  std::string key(line);
  for (std::size_t i = 0; i < key.size(); ++i) {
    const auto lead = static_cast<unsigned char>(key[i]);
    if (lead >= 'A' && lead <= 'Z') {
      key[i] = static_cast<char>(lead + ('a' - 'A'));
    } else if ((lead == 0xC3 || lead == 0xC5) && i + 1 < key.size()) {
      const auto [lower_lead, lower_trail] =
          LowerLatin(lead, static_cast<unsigned char>(key[i + 1]));
      key[i] = static_cast<char>(lower_lead);
      key[++i] = static_cast<char>(lower_trail);
    }
  }
  return key;
}

}  // namespace quorvel::detail
