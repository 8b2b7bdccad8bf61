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
  // `file` as a name inside the open folder, "/" between its parts, when it was found from there;
  // empty when it was resolved by its full path.
  std::string name_in_folder;
};

// Resolves `line` against the plug-in folder. Plug-ins are written on Windows, so "\" separates
// like "/". A plug-in may only show its own pictures: a line that leads outside `folder` (an
// absolute path, "..", or a symbolic link) is refused before anything is opened, and so is
// anything that is not an ordinary file (a folder, a named pipe) so that no reader can block.
// `folder` must be canonical. When `folder_fd` is that folder open as a descriptor, a line whose
// parts are real folders and an ordinary file is found from it, part by part, without resolving
// the folders above it; any other line is resolved by its full path, as without a descriptor.
[[nodiscard]] PicturePath ResolvePicturePath(const std::filesystem::path& folder,
                                             std::string_view line, int folder_fd = -1);

// The key of a plug-in picture: its line with the upper-case letters of Windows-1252 (A-Z,
// À-Þ but ×, Š, Œ, Ž, Ÿ) lowered. Takes and gives UTF-8; the length never changes.
std::string LowerPictureKey(std::string_view line);

}  // namespace quorvel::detail
