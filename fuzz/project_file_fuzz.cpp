// The project file's reader over any text: it either loads or refuses with a message, never
// both, never neither. A loaded project written again reads back, and writes the same text.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "app/project_file.h"
#include "fuzz_support.h"

namespace quorvel::fuzz {
namespace {

constexpr int kPluginPicture = kBuiltInPictures + 1;

const ProjectLookups kLookups{
    [](std::string_view key) -> std::optional<int> {
      if (key == "icon.bmp") return kPluginPicture;
      return std::nullopt;
    },
    [](std::string_view key) { return key != "gone"; }};

const PictureKeyAt kKeys = [](int position) -> std::optional<std::string> {
  if (position == kPluginPicture) return "icon.bmp";
  return std::nullopt;
};

std::string Written(const LoadedProject& project) {
  return WriteProjectText({project.info, project.includes, project.use_counters, *project.tree},
                          kKeys);
}

}  // namespace
}  // namespace quorvel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorvel;
  using namespace quorvel::fuzz;
  const ProjectLoad load = ReadProjectText(AsText(data, size), "fuzz.qvproj", kLookups);
  FUZZ_CHECK(load.project.has_value() != load.error.has_value());
  if (load.error) {
    FUZZ_CHECK(!load.error->reason.empty());
    return 0;
  }
  const std::string written = Written(*load.project);
  const ProjectLoad again = ReadProjectText(written, "again.qvproj", kLookups);
  FUZZ_CHECK(again.project.has_value());
  FUZZ_CHECK(again.project->tree->size() == load.project->tree->size());
  FUZZ_CHECK(Written(*again.project) == written);
  return 0;
}
