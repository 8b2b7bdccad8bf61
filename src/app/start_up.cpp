#include "app/start_up.h"

#include <utility>

#include "app/printable_text.h"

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
  PluginFolderList listed = ListPluginFolders(project.plugins_dir);
  project.plugin_folders = std::move(listed.folders);
  project.plugins_dir_error = std::move(listed.error);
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

std::vector<std::string> StartUpReport(const PluginProject& project) {
  std::vector<std::string> lines;
  if (!project.plugins_dir_error.empty()) {
    lines.push_back("Quorvel: the plug-in folder \"" + PrintablePath(project.plugins_dir) +
                    "\" cannot be read (" + project.plugins_dir_error + "): no plug-in is loaded");
  }
  for (const PluginProblem& problem : project.plugin_problems) {
    lines.push_back("Quorvel: plug-in skipped from " + DescribePluginProblem(problem));
  }
  return lines;
}

}  // namespace quorvel
