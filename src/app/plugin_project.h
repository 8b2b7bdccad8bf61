#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "model/include_list.h"
#include "model/picture_list.h"
#include "model/plugin_info.h"
#include "model/plugin_tree.h"
#include "catalog/command_palette.h"
#include "catalog/event_palette.h"
#include "catalog/plugin_folders.h"

namespace quorvel {

// A command palette node's use counter: 0 at start, lowered by one on every add of the node.
using UseCounter = std::int64_t;

// Everything the window holds for the life of the program: the plugin under construction and
// the catalogues it is built from.
struct PluginProject {
  PluginTree tree;
  IncludeList includes;
  PluginInfo info;

  // Both lists hold the same pictures at the same positions: 32 x 32 and 16 x 16.
  PictureList image_list1;
  PictureList image_list2;

  std::span<const EventEntry> events;  // the event palette; position = index + 1
  CommandPalette commands;
  std::vector<UseCounter> use_counters;  // one per command palette node, by position - 1

  std::filesystem::path help_file;
  std::vector<std::filesystem::path> plugin_places;  // where plug-in folders were looked for
  // The plug-in places that are there but could not be listed, with the system's words.
  std::vector<std::pair<std::filesystem::path, std::string>> unreadable_places;
  std::vector<std::filesystem::path> plugin_folders;
  PluginLoadState load_state;
  std::vector<PluginProblem> plugin_problems;
};

}  // namespace quorvel
