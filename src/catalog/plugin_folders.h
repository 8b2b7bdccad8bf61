#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "catalog/command_palette.h"
#include "catalog/event_palette.h"
#include "catalog/picture_loader.h"
#include "model/picture_list.h"

namespace quorvel {

// Carried across lines, files and folders of the catalogue pass; never reset.
struct PluginLoadState {
  std::string caption;
  std::string key;
  std::string group_key;
};

// Why a plug-in folder's pass (or one of its files) stopped early. Nothing of it is shown in the
// window; it serves plug-in authors on the error stream, and tests.
struct PluginProblem {
  std::filesystem::path folder;
  std::string file;       // "precache_program.txt", "info.txt", "commands.txt" or "events.txt"
  std::int64_t line = 0;  // 1-based line number, 0 when the file could not be opened
  std::string reason;
};

// One problem as a line for the error stream: the file's path, the line number when there is
// one, and the reason, every name in it printable (PrintableText).
std::string DescribePluginProblem(const PluginProblem& problem);

// What listing the folder "plugins" found.
struct PluginFolderList {
  std::vector<std::filesystem::path> folders;
  // Why a "plugins" that is there could not be listed (a file, a named pipe, a loop of links, no
  // permission), in the system's words. None when it was listed, and when it is missing: a
  // program folder without plug-ins is no fault.
  std::optional<std::string> error;
};

// The immediate subfolders of `plugins_dir` as full paths, ordered by name ignoring ASCII case,
// ties broken by bytes. Empty when the folder is missing or unreadable.
PluginFolderList ListPluginFolders(const std::filesystem::path& plugins_dir);

// Appends every folder's pictures to the list, after the built-in ones. Returns what ended a folder
// early, in the order met; the folders after it still load.
[[nodiscard]] std::vector<PluginProblem> PluginPicturePass(
    const std::vector<std::filesystem::path>& folders, PictureList& pictures,
    PictureLoader& loader);

// Adds every folder's group, sub-group and command nodes to the palette, and the events of its
// events.txt, when it has one, to `events`: after `built_in_events`, whose keys no plug-in event
// may take, nor a key of the command palette. Returns what ended a folder (or the rest of its
// commands.txt or events.txt) early, in the order met.
[[nodiscard]] std::vector<PluginProblem> PluginCataloguePass(
    const std::vector<std::filesystem::path>& folders, const PictureList& pictures,
    CommandPalette& palette, PluginLoadState& state, std::span<const EventEntry> built_in_events,
    std::vector<PluginEvent>& events);
// The same for a loader that keeps only the command palette: events.txt is read against the
// built-in events, and what it adds is dropped.
[[nodiscard]] std::vector<PluginProblem> PluginCataloguePass(
    const std::vector<std::filesystem::path>& folders, const PictureList& pictures,
    CommandPalette& palette, PluginLoadState& state);

}  // namespace quorvel
