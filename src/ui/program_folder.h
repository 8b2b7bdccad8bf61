#pragma once

#include <filesystem>

namespace quorvel {

// The folder that holds the running program, in the system's own bytes. Qt gives the program's
// folder as a QString, which cannot hold a name that is not UTF-8 (a folder named on a Latin-1
// system): such a folder came back empty, and the working folder was used in its place.
// Needs a QCoreApplication only where the system offers no link to the program file.
std::filesystem::path ProgramFolder();

}  // namespace quorvel
