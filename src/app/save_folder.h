#pragma once

#include <filesystem>

#include "app/program_places.h"
#include "codegen/source_writer.h"
#include "model/document.h"

namespace quorvel {

// The folder Save writes into: the program folder when it can be written into, else the user's
// documents folder. With no documents folder known it stays the program folder, whose failure
// then says why.
struct SaveFolder {
  std::filesystem::path folder;
  bool in_documents = false;  // the program folder could not be written into
};
[[nodiscard]] SaveFolder ChooseSaveFolder(const ProgramPlaces& places,
                                          bool program_folder_writable);

// Saves the source into the folder ChooseSaveFolder names, making a missing documents folder
// first. The result's path says where the file went or was meant to go.
struct PlacedSave {
  SaveResult result;
  bool in_documents = false;
};
[[nodiscard]] PlacedSave SaveSourceWhereItCan(const Document& document, const ProgramPlaces& places,
                                              bool program_folder_writable,
                                              WriteOptions options = {});

}  // namespace quorvel
