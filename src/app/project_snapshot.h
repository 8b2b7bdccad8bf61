#pragma once

#include <string>

#include "app/plugin_project.h"

namespace quorvel {

// Everything of the plugin under construction that the user would lose on closing: the typed
// texts, the include list and the whole tree (structure, keys, captions, pictures, records).
// Two equal snapshots mean nothing changed in between.
std::string ProjectSnapshot(const PluginProject& project);

}  // namespace quorvel
