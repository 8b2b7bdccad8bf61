#pragma once

// The project file of the document a program is building: what is written from it against the
// catalogue (which names the plug-in pictures), and how a file read back replaces it. The
// catalogue stays.

#include <filesystem>
#include <optional>
#include <string>

#include "app/project_file.h"
#include "catalog/catalogue.h"
#include "model/document.h"

namespace quorvel {

// The key of each plug-in picture, by its position in the catalogue's picture list.
PictureKeyAt PictureKeysOf(const Catalogue& catalogue);
// The catalogue lookups reading needs: the loaded plug-in pictures and both palettes.
ProjectLookups LookupsOf(const Catalogue& catalogue);

// The project file's text for `document`.
std::string ProjectText(const Document& document, const Catalogue& catalogue);
std::optional<ProjectWriteError> SaveProject(const std::filesystem::path& path,
                                             const Document& document, const Catalogue& catalogue,
                                             WriteOptions options = {});
// Reads a project file against `catalogue`.
ProjectLoad LoadProject(const std::filesystem::path& path, const Catalogue& catalogue);

// Replaces `document` (texts, includes, use counters, tree) with `loaded`, whose parts it takes:
// only its notes of what was missing stay.
void TakeLoadedProject(Document& document, LoadedProject& loaded);

}  // namespace quorvel
