#include "app/project_io.h"

#include <algorithm>
#include <utility>

namespace quorvel {
namespace {

void RemoveAllNodes(PluginTree& tree) {
  tree.ClearSelection();
  while (!tree.roots().empty()) tree.Remove(tree.roots().back()->key);
}

void CopyNode(const TreeNode& from, TreeNode& to, PluginTree& tree) {
  to.palette_key = from.palette_key;
  to.statement_emptied = from.statement_emptied;
  to.module_empty = from.module_empty;
  tree.SetRecord(to, from.record, from.answers);
}

}  // namespace

UseCounters CountersByKey(const PluginProject& project) {
  UseCounters counters;
  for (std::size_t i = 0; i < project.use_counters.size(); ++i) {
    if (project.use_counters[i] != 0) {
      counters[project.commands.at(static_cast<int>(i) + 1).key] = project.use_counters[i];
    }
  }
  return counters;
}

PictureKeyAt PictureKeysOf(const PluginProject& project) {
  return [&project](int position) -> std::optional<std::string> {
    if (position < 1 || static_cast<std::size_t>(position) > project.image_list1.size()) {
      return std::nullopt;
    }
    return project.image_list1.at(position).key;
  };
}

ProjectLookups LookupsOf(const PluginProject& project) {
  return {[&project](std::string_view key) -> std::optional<int> {
            const std::vector<int> found = project.image_list1.Find(key);
            if (found.empty()) return std::nullopt;
            return found.front();
          },
          [&project](std::string_view key) {
            return project.commands.Find(key) != 0 ||
                   std::any_of(project.events.begin(), project.events.end(),
                               [&](const EventEntry& event) { return event.key == key; });
          }};
}

std::string ProjectText(const PluginProject& project) {
  const UseCounters counters = CountersByKey(project);
  return WriteProjectText({project.info, project.includes, counters, project.tree},
                          PictureKeysOf(project));
}

std::optional<FileError> SaveProject(const std::filesystem::path& path,
                                     const PluginProject& project, WriteOptions options) {
  const UseCounters counters = CountersByKey(project);
  return SaveProjectFile(path, {project.info, project.includes, counters, project.tree},
                         PictureKeysOf(project), options);
}

ProjectLoad LoadProject(const std::filesystem::path& path, const PluginProject& project) {
  return LoadProjectFile(path, LookupsOf(project));
}

void TakeLoadedProject(PluginProject& project, LoadedProject& loaded) {
  project.info = loaded.info;
  project.includes = loaded.includes;
  for (std::size_t i = 0; i < project.use_counters.size(); ++i) {
    const auto found = loaded.use_counters.find(project.commands.at(static_cast<int>(i) + 1).key);
    project.use_counters[i] = found == loaded.use_counters.end() ? 0 : found->second;
  }
  PluginTree& tree = project.tree;
  RemoveAllNodes(tree);
  for (const auto& root : loaded.tree->roots()) {
    TreeNode* event = tree.AddRoot(root->key, root->caption, root->picture);
    CopyNode(*root, *event, tree);
    for (const auto& child : root->children) {
      TreeNode* command = tree.AddChild(event->key, child->key, child->caption, child->picture);
      CopyNode(*child, *command, tree);
    }
  }
}

void ClearPlugin(PluginProject& project) {
  project.info = {};
  project.includes = {};
  project.includes.AddIfMissing("amxmodx");
  std::fill(project.use_counters.begin(), project.use_counters.end(), 0);
  RemoveAllNodes(project.tree);
}

}  // namespace quorvel
