#include "app/save_folder.h"

#include <system_error>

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
  if (target.in_documents) {
    // A fresh account may have no documents folder yet; when it cannot be made, the write
    // below fails and says why.
    std::error_code ignored;
    std::filesystem::create_directories(target.folder, ignored);
  }
  return {SaveSource(document, target.folder, options), target.in_documents};
}

}  // namespace quorvel
