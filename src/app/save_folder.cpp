#include "app/save_folder.h"

#include <system_error>

#include "records/printable_text.h"

namespace quorvel {

SaveFolder ChooseSaveFolder(const ProgramPlaces& places, bool program_folder_writable) {
  if (program_folder_writable || places.documents_folder.empty()) {
    return {places.program_folder, false};
  }
  return {places.documents_folder, true};
}

PlacedSave SaveSourceWhereItCan(const Document& document, const ProgramPlaces& places,
                                bool program_folder_writable, WriteOptions options) {
  const SaveFolder target = ChooseSaveFolder(places, program_folder_writable);
  // A fresh account may have no documents folder yet.
  std::error_code not_made;
  if (target.in_documents) std::filesystem::create_directories(target.folder, not_made);
  PlacedSave placed{SaveSource(document, target.folder, options), target.in_documents};
  // A write into a folder that could not be made fails for the folder's reason, not for the
  // missing file's; a refused name or text still says what is wrong with it.
  if (not_made && placed.result.status == SaveStatus::kWriteFailed) {
    placed.result.fault = WriteFault::kFolderUnmade;
    placed.result.folder = target.folder;
    placed.result.system_error = not_made.value();
    placed.result.detail = "The documents folder \"" + PrintablePath(target.folder) +
                           "\" cannot be made: " + not_made.message() + ".";
  }
  return placed;
}

}  // namespace quorvel
