/*
 * Works out where plug-ins and example projects lie, starting from the folder of the program file.
 * InstalledDataFolder tells an installed program from any other, and PluginPlaces and
 * ExamplesFolder both branch on whether its result is empty. Nothing is cached, so each call asks
 * the disk again.
 */
#include "app/program_places.h"

#include <unistd.h>

#include <algorithm>
#include <system_error>

#include "app/project_file.h"

namespace quorvel {
namespace {

bool IsFolder(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

// The same folder written two ways ("a/b/", "a/./b") compares equal once both exist.
bool SameFolder(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code error;
  const bool same = std::filesystem::equivalent(a, b, error);
  // equivalent fails when neither path exists, so the spelling decides then: "a/./b" still matches
  // "a/b".
  return error ? a.lexically_normal() == b.lexically_normal() : same;
}

}  // namespace

std::filesystem::path InstalledDataFolder(const std::filesystem::path& program_folder) {
  // "prefix/bin/" has an empty file name; normalising first drops the trailing separator.
  std::filesystem::path folder = program_folder.lexically_normal();
  if (!folder.has_filename()) folder = folder.parent_path();
  if (folder.filename() != "bin") return {};
  // For "/usr/bin/" the folder is now "/usr/bin", which gives "/usr/share/quorvel".
  std::filesystem::path data = folder.parent_path() / "share" / "quorvel";
  return IsFolder(data) ? data : std::filesystem::path();
}

std::vector<std::filesystem::path> PluginPlaces(const ProgramPlaces& places) {
  std::vector<std::filesystem::path> found{places.program_folder / "plugins"};
  const std::filesystem::path data = InstalledDataFolder(places.program_folder);
  if (data.empty()) return found;
  auto add = [&found](const std::filesystem::path& place) {
    const bool named = std::any_of(found.begin(), found.end(), [&place](const auto& known) {
      return SameFolder(known, place);
    });
    // Keeping the earlier entry preserves the reading order; places are added whether or not they
    // exist.
    if (!named) found.push_back(place);
  };
  add(data / "plugins");
  if (!places.user_data_folder.empty()) add(places.user_data_folder / "quorvel" / "plugins");
  return found;
}

std::filesystem::path ExamplesFolder(const ProgramPlaces& places) {
  const std::filesystem::path data = InstalledDataFolder(places.program_folder);
  return (data.empty() ? places.program_folder : data) / "examples";
}

std::vector<std::filesystem::path> ExampleProjects(const ProgramPlaces& places) {
  std::vector<std::filesystem::path> found;
  std::error_code error;
  std::filesystem::directory_iterator entries(ExamplesFolder(places), error);
  for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
    const std::filesystem::path& path = entries->path();
    if (path.extension() == kProjectFileSuffix && entries->is_regular_file(error) && !error) {
      found.push_back(path);
    }
    // Forgets a failed is_regular_file, so that one bad entry doesn't end the loop; an error from
    // increment comes after this and does end it, keeping what was found.
    error.clear();
  }
  std::sort(found.begin(), found.end());
  return found;
}

bool CanWriteInto(const std::filesystem::path& folder) {
  // Creating a file in a folder takes search permission (X_OK) as well as write permission.
  return IsFolder(folder) && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace quorvel
