/*
 * Builds what the program holds before its window shows, and words what went wrong on the way.
 * Plug-in folders from every place go into one list, which is walked twice: first for pictures,
 * then for events and commands. The second walk therefore starts with the pictures of all folders
 * present. Problems of both walks end up in one list, which StartUpReport turns into lines.
 */
#include "app/start_up.h"

#include <utility>

#include "records/printable_text.h"

namespace quorvel {

Catalogue LoadCatalogue(const ProgramPlaces& places, PictureLoader& loader) {
  PictureList pictures = PictureList::WithBuiltIns();
  PluginLoading loading;
  loading.places = PluginPlaces(places);
  for (const std::filesystem::path& place : loading.places) {
    PluginFolderList listed = ListPluginFolders(place);
    // A place that cannot be listed is noted and the loop goes on with the next.
    if (listed.error) loading.unreadable_places.emplace_back(place, std::move(*listed.error));
    loading.folders.insert(loading.folders.end(), listed.folders.begin(), listed.folders.end());
  }
  // This assigns the list, so it must come before the append below.
  loading.problems = PluginPicturePass(loading.folders, pictures, loader);
  CommandPalette commands;
  // Built-in commands go in first, so they take the lowest positions.
  FillCommandPalette(commands);
  std::vector<PluginEvent> events;
  std::vector<PluginProblem> catalogue_problems = PluginCataloguePass(
      loading.folders, pictures, commands, loading.state, BuiltInEvents(), events);
  loading.problems.insert(loading.problems.end(), catalogue_problems.begin(),
                          catalogue_problems.end());
  return Catalogue(BuiltInEvents(), std::move(commands), std::move(pictures), std::move(loading),
                   std::move(events));
}

Document NewDocument() {
  Document document;
  document.includes.AddIfMissing("amxmodx");
  return document;
}

StartedProgram StartUp(const ProgramPlaces& places, PictureLoader& loader) {
  return {LoadCatalogue(places, loader), NewDocument()};
}

std::vector<std::string> StartUpReport(const PluginLoading& loading) {
  std::vector<std::string> lines;
  for (const auto& [place, error] : loading.unreadable_places) {
    lines.push_back("Quorvel: the plug-in folder \"" + PrintablePath(place) +
                    "\" cannot be read (" + error + "): no plug-in is loaded");
  }
  for (const PluginProblem& problem : loading.problems) {
    lines.push_back("Quorvel: plug-in skipped from " + DescribePluginProblem(problem));
  }
  return lines;
}

}  // namespace quorvel
