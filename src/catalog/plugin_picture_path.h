#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel::detail {

// The file a line of precache_program.txt names, or why it names no file the program may open.
struct PicturePath {
  std::filesystem::path file;  // resolved: no symbolic links, no "." or ".."; empty if refused
  std::optional<std::string> refusal;  // why the line names no file; none when `file` is set
};

// Resolves `line` against the plug-in folder. Plug-ins are written on Windows, so "\" separates
// like "/". A plug-in may only show its own pictures: a line that leads outside `folder` (an
// absolute path, "..", or a symbolic link) is refused before anything is opened, and so is
// anything that is not an ordinary file (a folder, a named pipe) so that no reader can block.
// `folder` must be canonical.
[[nodiscard]] PicturePath ResolvePicturePath(const std::filesystem::path& folder,
                                             std::string_view line);

// The key of a plug-in picture: its line with the upper-case letters of Windows-1252 (A-Z,
// À-Þ but ×, Š, Œ, Ž, Ÿ) lowered. Takes and gives UTF-8; the length never changes.
std::string LowerPictureKey(std::string_view line);

}  // namespace quorvel::detail
