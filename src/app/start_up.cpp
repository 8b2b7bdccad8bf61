#include "app/start_up.h"

#include <utility>

#include "app/printable_text.h"

namespace quorvel {

void StartUp(PluginProject& project, const ProgramPlaces& places, PictureLoader& loader) {
  project.includes.AddIfMissing("amxmodx");
  project.help_file = places.program_folder / "Quorvel.hlp";
  for (int i = 0; i < kBuiltInPictures; ++i) {
    project.image_list1.Append({});
    project.image_list2.Append({});
  }
  project.plugin_places = PluginPlaces(places);
  for (const std::filesystem::path& place : project.plugin_places) {
    PluginFolderList listed = ListPluginFolders(place);
    if (!listed.error.empty()) project.unreadable_places.emplace_back(place, std::move(listed.error));
    project.plugin_folders.insert(project.plugin_folders.end(), listed.folders.begin(),
                                  listed.folders.end());
  }
  project.plugin_problems =
      PluginPicturePass(project.plugin_folders, project.image_list1, project.image_list2, loader);
  project.events = BuiltInEvents();
  FillCommandPalette(project.commands);
  std::vector<PluginProblem> catalogue_problems = PluginCataloguePass(
      project.plugin_folders, project.image_list1, project.commands, project.load_state);
  project.plugin_problems.insert(project.plugin_problems.end(), catalogue_problems.begin(),
                                 catalogue_problems.end());
  project.use_counters.assign(project.commands.size(), 0);
}

void StartUp(PluginProject& project, const std::filesystem::path& program_folder,
             PictureLoader& loader) {
  StartUp(project, ProgramPlaces{.program_folder = program_folder}, loader);
}

std::vector<std::string> StartUpReport(const PluginProject& project) {
  std::vector<std::string> lines;
  for (const auto& [place, error] : project.unreadable_places) {
    lines.push_back("Quorvel: the plug-in folder \"" + PrintablePath(place) + "\" cannot be read (" +
                    error + "): no plug-in is loaded");
  }
  for (const PluginProblem& problem : project.plugin_problems) {
    lines.push_back("Quorvel: plug-in skipped from " + DescribePluginProblem(problem));
  }
  return lines;
}

}  // namespace quorvel
