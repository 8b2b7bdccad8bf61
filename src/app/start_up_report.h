#pragma once

#include <string>

#include "app/save_folder.h"
#include "catalog/catalogue.h"

namespace quorvel {

// What start-up found, one fact a line, for checking a program from outside:
//   plug-in place: PATH     each folder looked in for plug-in folders, in reading order
//   plug-in: PATH           each plug-in folder read, in reading order
//   save folder: PATH       where Save writes ("(documents)" follows when it is the fallback)
//   event: CAPTION          the event palette, in order
//   command: CAPTION        the command palette, in order, two spaces of indent per level
// Every line ends with "\n".
[[nodiscard]] std::string DescribeStartUp(const Catalogue& catalogue,
                                          const SaveFolder& save_folder);

}  // namespace quorvel
