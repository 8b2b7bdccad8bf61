#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/plugin_project.h"
#include "app/program_places.h"
#include "catalog/picture_loader.h"

namespace quorvel {

// Fills an empty project once, before the window is shown: the include "amxmodx", the help file,
// the 56 built-in pictures, the plug-in pictures, the event palette, the command palette, the
// plug-in commands, and one use counter of 0 per command palette node, in that order. Plug-in
// folders are read from every place PluginPlaces names, place after place.
void StartUp(PluginProject& project, const ProgramPlaces& places, PictureLoader& loader);

// The same for a program that knows only its own folder.
void StartUp(PluginProject& project, const std::filesystem::path& program_folder,
             PictureLoader& loader);

// The lines start-up leaves for the error output, for plug-in authors: why an existing folder
// "plugins" could not be read, then each plug-in problem in the order met. Every name in them is
// printable (PrintableText), so a folder's name cannot forge a line or colour the terminal.
std::vector<std::string> StartUpReport(const PluginProject& project);

}  // namespace quorvel
