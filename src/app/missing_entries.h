#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quorvel {

// The one note for the user when an opened project holds nodes of palette entries that no
// palette has any more, such as the events and commands of a plug-in that was removed: it names
// them (the first kMostNamedEntries, then how many more) and says what still works.
std::string MissingEntriesMessage(const std::filesystem::path& file,
                                  const std::vector<std::string>& palette_keys);

inline constexpr std::size_t kMostNamedEntries = 10;

}  // namespace quorvel
