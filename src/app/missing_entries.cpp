/*
 * Words the note about palette entries a project uses but no palette has, choosing singular or
 * plural by the number of keys.
 */
#include "app/missing_entries.h"

#include "records/printable_text.h"

namespace quorvel {

std::string MissingEntriesMessage(const std::filesystem::path& file,
                                  const std::vector<std::string>& palette_keys) {
  std::string names;
  // With 12 keys, the first 10 are named in quotes and " and 2 more" follows; with exactly 10,
  // nothing follows.
  for (std::size_t i = 0; i < palette_keys.size() && i < kMostNamedEntries; ++i) {
    names += (names.empty() ? "\"" : ", \"") + PrintableText(palette_keys[i]) + "\"";
  }
  if (palette_keys.size() > kMostNamedEntries) {
    names += " and " + std::to_string(palette_keys.size() - kMostNamedEntries) + " more";
  }
  const bool one = palette_keys.size() == 1;
  return "The project \"" + PrintablePath(file) + "\" holds " +
         (one ? "an entry that no palette has" : "entries that no palette has") +
         " any more: " + names + ". Its plug-in may have been removed. " +
         (one ? "Its nodes are" : "Their nodes are") +
         " kept, and Save writes them as they were saved, but their answers cannot be edited.";
}

}  // namespace quorvel
