/*
 * Ties the project file functions to a whole document and its catalogue. Saving and text making
 * bundle the document's parts by reference and pass them on with a picture key lookup; loading
 * passes the catalogue's lookups to the reader, and the result reaches a document only through
 * TakeLoadedProject.
 */
#include "app/project_io.h"

#include <utility>

namespace quorvel {

PictureKeyAt PictureKeysOf(const Catalogue& catalogue) {
  // The callback holds a reference to the catalogue's picture list, so it must not outlive the
  // catalogue.
  return [&pictures = catalogue.pictures()](int position) -> std::optional<std::string> {
    // Positions count from 1: with three pictures, 1 to 3 give a key, while 0 and 4 give none.
    if (position < 1 || static_cast<std::size_t>(position) > pictures.size()) {
      return std::nullopt;
    }
    return pictures.at(position).key;
  };
}

ProjectLookups LookupsOf(const Catalogue& catalogue) {
  return {[&catalogue](std::string_view key) { return catalogue.pictures().Find(key); },
          [&catalogue](std::string_view key) { return catalogue.HasPaletteKey(key); }};
}

std::string ProjectText(const Document& document, const Catalogue& catalogue) {
  return WriteProjectText(
      {document.info, document.includes, document.use_counters, document.tree, &document.counters},
      PictureKeysOf(catalogue));
}

std::optional<ProjectWriteError> SaveProject(const std::filesystem::path& path,
                                             const Document& document, const Catalogue& catalogue,
                                             WriteOptions options) {
  return SaveProjectFile(
      path,
      {document.info, document.includes, document.use_counters, document.tree, &document.counters},
      PictureKeysOf(catalogue), options);
}

ProjectLoad LoadProject(const std::filesystem::path& path, const Catalogue& catalogue) {
  return LoadProjectFile(path, LookupsOf(catalogue));
}

void TakeLoadedProject(Document& document, LoadedProject& loaded) {
  document.info = std::move(loaded.info);
  document.includes = std::move(loaded.includes);
  document.use_counters = std::move(loaded.use_counters);
  // The tree is moved out of its pointer, so `loaded.tree` must not be null here.
  document.tree = std::move(*loaded.tree);
  document.counters = std::move(loaded.counters);
}

}  // namespace quorvel
