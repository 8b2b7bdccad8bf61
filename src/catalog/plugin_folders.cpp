#include "catalog/plugin_folders.h"

namespace quorvel {

std::vector<std::filesystem::path> ListPluginFolders(const std::filesystem::path&) { return {}; }
std::vector<PluginProblem> PluginPicturePass(const std::vector<std::filesystem::path>&,
                                             PictureList&, PictureList&, PictureLoader&) {
  return {};
}
std::vector<PluginProblem> PluginCataloguePass(const std::vector<std::filesystem::path>&,
                                               const PictureList&, CommandPalette&,
                                               PluginLoadState&) {
  return {};
}

}  // namespace quorvel
