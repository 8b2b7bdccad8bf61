// The project-file reader: any text is either refused with a printable message that names the
// file, or loads into a document that saves back to a text which loads into an equal document
// (saving that one gives the same text again), with no picture or palette key lost twice. A
// loaded document, whatever blocks and records it holds, is written as Pawn and checked, the
// same source both times. Then the writer: the same bytes, read as a user's clicks and typing, edit
// the document the text opened to (or an empty one) as the window can, and what that makes is
// written and opens again to the same document and the same text, and the text kept in parts
// between those edits is the same text after each.

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "../tests/window_edits.h"
#include "app/project_io.h"
#include "app/start_up.h"
#include "codegen/plugin_checks.h"
#include "codegen/source_map.h"
#include "codegen/source_writer.h"
#include "fuzz_support.h"
#include "model/picture_list.h"
#include "records/printable_text.h"

namespace quorvel::fuzz {
namespace {

// The plug-in pictures the stand-in catalogue has, after the built-in ones.
constexpr std::array<std::string_view, 2> kPluginPictures = {"lamp", "door"};
// The palette keys it has; any other key is one of a removed plug-in.
constexpr std::array<std::string_view, 4> kPaletteKeys = {"playerspawn", "clientcommand",
                                                          "player-giveitem", "player-slayplayer"};

const ProjectLookups& Lookups() {
  static const ProjectLookups lookups{[](std::string_view key) -> std::optional<int> {
                                        for (std::size_t i = 0; i < kPluginPictures.size(); ++i) {
                                          if (kPluginPictures[i] == key)
                                            return kBuiltInPictures + 1 + static_cast<int>(i);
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

// The Pawn the document writes, with its line map, whatever blocks and records it holds; the
// checks run over it too.
std::string Source(const LoadedProject& project) {
  StringSink sink;
  SourceMap map;
  WriteSource(project.info, project.includes, *project.tree, sink, &map);
  static_cast<void>(CheckPlugin(project.info, project.includes, *project.tree));
  return *sink.CollectedText();
}

class AcceptingLoader : public PictureLoader {
 public:
  bool Load(const fs::path&) override { return true; }
};

// The program as it starts with no plug-in folder: the built-in palettes.
const Catalogue& BuiltIns() {
  static const StartedProgram program = [] {
    AcceptingLoader loader;
    fs::create_directories(ScratchFolder() / "program");
    return StartUp({.program_folder = ScratchFolder() / "program"}, loader);
  }();
  return program.catalogue;
}

// The window's choices, from the fuzzer's bytes.
struct ProvidedChoices {
  FuzzedDataProvider& bytes;
  std::size_t Pick(std::size_t count) {
    return bytes.ConsumeIntegralInRange<std::size_t>(0, count - 1);
  }
  std::string Typed() { return window_edits::TypedFrom(*this); }
};

void CheckWindowMade(const std::uint8_t* data, std::size_t size) {
  const Catalogue& catalogue = BuiltIns();
  Document document;
  ProjectLoad opened = ReadProjectText(AsText(data, size), "opened.qvproj", LookupsOf(catalogue));
  if (opened.project) TakeLoadedProject(document, *opened.project);
  FuzzedDataProvider bytes(data, size);
  ProvidedChoices choices{bytes};
  // The text kept in parts, as the recovery file takes it, is a fresh write after every edit.
  KeptProjectText kept;
  const PictureKeyAt keys = PictureKeysOf(catalogue);
  const auto kept_is_fresh = [&] {
    const ProjectParts parts{document.info, document.includes, document.use_counters, document.tree,
                             &document.counters};
    FUZZ_CHECK(kept.Update(parts, keys)->Join() == ProjectText(document, catalogue));
  };
  window_edits::Edit(
      document, catalogue, choices, bytes.ConsumeIntegralInRange(0, 40), kept_is_fresh,
      [] { return std::unique_ptr<ReversibleEdit>(); }, 9);

  const std::string text = ProjectText(document, catalogue);
  ProjectLoad load = ReadProjectText(text, "made.qvproj", LookupsOf(catalogue));
  if (load.error) std::fprintf(stderr, "%s\n", load.error->Message().c_str());
  FUZZ_CHECK(load.project.has_value());
  Document reopened;
  TakeLoadedProject(reopened, *load.project);
  FUZZ_CHECK(reopened.info == document.info);
  FUZZ_CHECK(reopened.includes.names() == document.includes.names());
  FUZZ_CHECK(reopened.use_counters == document.use_counters);
  FUZZ_CHECK(ProjectText(reopened, catalogue) == text);
}

}  // namespace
}  // namespace quorvel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorvel;
  using namespace quorvel::fuzz;
  const std::filesystem::path file = "/projects/fuzzed.qvproj";
  const ProjectLoad first = ReadProjectText(AsText(data, size), file, Lookups());
  FUZZ_CHECK(first.project.has_value() != first.error.has_value());
  CheckWindowMade(data, size);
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
