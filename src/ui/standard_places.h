#pragma once

#include "app/program_places.h"

namespace quorvel {

// The running program's places: the folder of its program file, the user's generic data folder
// and documents folder as the desktop names them. Needs a QCoreApplication.
ProgramPlaces StandardProgramPlaces();

}  // namespace quorvel
