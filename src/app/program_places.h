#pragma once

#include <filesystem>
#include <vector>

namespace quorvel {

// The folders the program reads from and writes into. The platform names the user's folders;
// an empty path means it knows none.
struct ProgramPlaces {
  std::filesystem::path program_folder{};    // the folder that holds the program file
  std::filesystem::path user_data_folder{};  // the user's data folder, usually ~/.local/share
  std::filesystem::path documents_folder{};  // the user's documents folder
};

// For a program file installed as <prefix>/bin/quorvel: its data folder <prefix>/share/quorvel,
// when that folder exists. Empty for a program run from anywhere else, its build folder
// included.
std::filesystem::path InstalledDataFolder(const std::filesystem::path& program_folder);

// The folders that hold plug-in folders, in the order they are read: the program folder's
// "plugins"; for an installed program then <prefix>/share/quorvel/plugins and the user's
// <data folder>/quorvel/plugins. A folder named twice is read once, at its first place.
std::vector<std::filesystem::path> PluginPlaces(const ProgramPlaces& places);

// The folder of the example projects shipped with the program: <prefix>/share/quorvel/examples
// for an installed program, else the program folder's "examples" (the build copies them there).
std::filesystem::path ExamplesFolder(const ProgramPlaces& places);

// The example projects in ExamplesFolder: its regular files named *.qvproj, sorted by name. None
// when the folder is missing or cannot be read.
std::vector<std::filesystem::path> ExampleProjects(const ProgramPlaces& places);

// Whether the program may create files in `folder`: it exists, is a folder, and the system
// grants writing there.
bool CanWriteInto(const std::filesystem::path& folder);

}  // namespace quorvel
