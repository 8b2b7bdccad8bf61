#include "app/start_up.h"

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
    const std::vector<std::filesystem::path> folders = ListPluginFolders(place);
    project.plugin_folders.insert(project.plugin_folders.end(), folders.begin(), folders.end());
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

}  // namespace quorvel
