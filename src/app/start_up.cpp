#include "app/start_up.h"

namespace quorvel {

void StartUp(PluginProject& project, const std::filesystem::path& program_folder,
             PictureLoader& loader) {
  project.includes.AddIfMissing("amxmodx");
  project.help_file = program_folder / "Quorvel.hlp";
  for (int i = 0; i < kBuiltInPictures; ++i) {
    project.image_list1.Append({});
    project.image_list2.Append({});
  }
  project.plugins_dir = program_folder / "plugins";
  project.plugin_folders = ListPluginFolders(project.plugins_dir);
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

}  // namespace quorvel
