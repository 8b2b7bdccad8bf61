#include "catalog/plugin_picture_path.h"

#include <fcntl.h>
#include <sys/stat.h>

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

// The line as a name inside the folder open as `folder_fd`, when each of its parts is the plain
// name of a real folder or, for the last one, of an ordinary file, none of them a symbolic link:
// such a name is already resolved and lies inside the folder. None when a part is empty, "." or
// "..", a link, missing or anything else, or cannot be looked at: the full resolution then gives
// the outcome and its words.
std::optional<std::string> PlainNameInFolder(int folder_fd, std::string_view line) {
  std::string name(line);
  std::replace(name.begin(), name.end(), '\\', '/');
  std::size_t begin = 0;
  while (true) {
    const std::size_t end = std::min(name.find('/', begin), name.size());
    const std::string_view part(name.data() + begin, end - begin);
    if (part.empty() || part == "." || part == "..") return std::nullopt;
    const bool last = end == name.size();
    // The parts up to this one, each looked at before: only this one may be a link.
    if (!last) name[end] = '\0';
    struct stat status {};
    const bool looked = ::fstatat(folder_fd, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
    if (!last) name[end] = '/';
    if (!looked) return std::nullopt;
    if (last) {
      if (!S_ISREG(status.st_mode)) return std::nullopt;
      return name;
    }
    if (!S_ISDIR(status.st_mode)) return std::nullopt;
    begin = end + 1;
  }
}

PicturePath Refused(std::string_view line, std::string_view why) {
  return {{}, "the picture " + QuoteForMessage(line) + " " + std::string(why), {}};
}

}  // namespace

PicturePath ResolvePicturePath(const fs::path& folder, std::string_view line, int folder_fd) {
  if (line.empty()) return {{}, "the line is blank, so it names no picture file", {}};
  // The system would stop reading a name at a NUL, so the name checked would not be the name
  // given.
  if (line.find('\0') != std::string_view::npos) return Refused(line, "holds a NUL character");
  if (folder_fd >= 0) {
    std::optional<std::string> plain = PlainNameInFolder(folder_fd, line);
    if (plain) {
      fs::path file = folder / *plain;
      return {std::move(file), std::nullopt, std::move(*plain)};
    }
  }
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
  return {std::move(file), std::nullopt, {}};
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
