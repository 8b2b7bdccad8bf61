#pragma once

#include "model/counters.h"
#include "model/include_list.h"
#include "model/plugin_info.h"
#include "model/plugin_tree.h"
#include "model/use_counters.h"

namespace quorvel {

// The plugin under construction: the one thing the user edits. The catalogue it is built from
// is kept apart and never changes.
struct Document {
  PluginTree tree;
  IncludeList includes;
  PluginInfo info;
  UseCounters use_counters;
  Counters counters;
};

}  // namespace quorvel
