#pragma once

#include <string>

#include "app/plugin_project.h"
#include "app/save_folder.h"

namespace quorvel {

// What start-up found, one fact a line, for checking a program from outside:
//   plug-in place: PATH     each folder looked in for plug-in folders, in reading order
//   plug-in: PATH           each plug-in folder read, in reading order
//   save folder: PATH       where Save writes ("(documents)" follows when it is the fallback)
//   event: CAPTION          the event palette, in order
//   command: CAPTION        the command palette, in order, two spaces of indent per level
// Every line ends with "\n".
std::string DescribeStartUp(const PluginProject& project, const SaveFolder& save_folder);

}  // namespace quorvel
