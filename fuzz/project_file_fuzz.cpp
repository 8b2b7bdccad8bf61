// The project-file reader: any text is either refused with a printable message that names the
// file, or loads into a document that saves back to a text which loads into an equal document
// (saving that one gives the same text again), with no picture or palette key lost twice. A
// loaded document, whatever blocks and records it holds, is written as Pawn and checked, the
// same source both times.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "records/printable_text.h"
#include "app/project_file.h"
#include "codegen/plugin_checks.h"
#include "codegen/source_map.h"
#include "codegen/source_writer.h"
#include "fuzz_support.h"
#include "model/picture_list.h"

namespace quorvel::fuzz {
namespace {

// The plug-in pictures the stand-in catalogue has, after the built-in ones.
constexpr std::array<std::string_view, 2> kPluginPictures = {"lamp", "door"};
// The palette keys it has; any other key is one of a removed plug-in.
constexpr std::array<std::string_view, 4> kPaletteKeys = {"playerspawn", "clientcommand",
                                                          "player-giveitem", "player-slayplayer"};

const ProjectLookups& Lookups() {
  static const ProjectLookups lookups{
      [](std::string_view key) -> std::optional<int> {
        for (std::size_t i = 0; i < kPluginPictures.size(); ++i) {
          if (kPluginPictures[i] == key) return kBuiltInPictures + 1 + static_cast<int>(i);
        }
        return std::nullopt;
      },
      [](std::string_view key) {
        for (const std::string_view known : kPaletteKeys) {
          if (known == key) return true;
        }
        return false;
      }};
  return lookups;
}

std::optional<std::string> PictureKey(int position) {
  const int index = position - kBuiltInPictures - 1;
  if (index < 0 || index >= static_cast<int>(kPluginPictures.size())) return std::nullopt;
  return std::string(kPluginPictures[static_cast<std::size_t>(index)]);
}

std::string Saved(const LoadedProject& project) {
  return WriteProjectText({project.info, project.includes, project.use_counters, *project.tree},
                          PictureKey);
}

// The Pawn the document writes, with its line map; the checks run over it too.
std::string Source(const LoadedProject& project) {
  StringSink sink;
  SourceMap map;
  WriteSource(project.info, project.includes, *project.tree, sink, &map);
  static_cast<void>(CheckPlugin(project.info, project.includes, *project.tree));
  return sink.text();
}

}  // namespace
}  // namespace quorvel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorvel;
  using namespace quorvel::fuzz;
  const std::filesystem::path file = "/projects/fuzzed.qvproj";
  const ProjectLoad first = ReadProjectText(AsText(data, size), file, Lookups());
  FUZZ_CHECK(first.project.has_value() != first.error.has_value());
  if (first.error) {
    const std::string message = first.error->Message();
    FUZZ_CHECK(!first.error->reason.empty());
    FUZZ_CHECK(message.find(file.string()) != std::string::npos);
    FUZZ_CHECK(PrintableText(message) == message);
    return 0;
  }
  FUZZ_CHECK(first.project->tree != nullptr);

  const std::string saved = Saved(*first.project);
  const ProjectLoad second = ReadProjectText(saved, file, Lookups());
  if (second.error) std::fprintf(stderr, "%s\n", second.error->Message().c_str());
  FUZZ_CHECK(second.project.has_value());
  // The pictures that were missing were dropped from the nodes; the palette keys stay.
  FUZZ_CHECK(second.project->missing_pictures.empty());
  FUZZ_CHECK(second.project->missing_palette_keys == first.project->missing_palette_keys);
  FUZZ_CHECK(second.project->use_counters == first.project->use_counters);
  FUZZ_CHECK(second.project->includes.names() == first.project->includes.names());
  FUZZ_CHECK(Saved(*second.project) == saved);
  FUZZ_CHECK(Source(*second.project) == Source(*first.project));
  return 0;
}
