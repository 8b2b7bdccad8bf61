#pragma once

// The project file of the plugin a program is building: what is written from its PluginProject,
// and how a file read back replaces the plugin in it. The catalogue (palettes, pictures) stays.

#include <filesystem>
#include <optional>
#include <string>

#include "app/plugin_project.h"
#include "app/project_file.h"

namespace quorvel {

// The use counters of the command palette, by palette key.
UseCounters CountersByKey(const PluginProject& project);
// The key of each plug-in picture, by its position in the picture lists.
PictureKeyAt PictureKeysOf(const PluginProject& project);
// The catalogue lookups reading needs: the loaded plug-in pictures and both palettes.
ProjectLookups LookupsOf(const PluginProject& project);

// The project file's text for the plugin of `project`.
std::string ProjectText(const PluginProject& project);
std::optional<FileError> SaveProject(const std::filesystem::path& path,
                                     const PluginProject& project, WriteOptions options = {});
// Reads a project file against the catalogue of `project`; `project` is not changed.
ProjectLoad LoadProject(const std::filesystem::path& path, const PluginProject& project);

// Replaces the plugin of `project` (texts, includes, use counters, tree) with `loaded`. A
// counter the file does not name starts at 0; the selection is cleared.
void TakeLoadedProject(PluginProject& project, LoadedProject& loaded);
// Empties the plugin, as a program that has just started holds it.
void ClearPlugin(PluginProject& project);

}  // namespace quorvel
