// events.txt through the catalogue pass, read from a real folder whose info.txt adds a group:
// every event it adds comes after the built-in ones with a key of its own, every text of it is
// one the file holds, its record is of the form the writer reads, and adding it asks exactly
// the questions its line gave.

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/command_palette.h"
#include "catalog/event_palette.h"
#include "catalog/plugin_folders.h"
#include "fuzz_support.h"
#include "model/picture_list.h"
#include "records/cp1252.h"
#include "records/entry_record.h"
#include "records/record_views.h"

namespace quorvel::fuzz {
namespace {

const fs::path& MakeFolder() {
  static const fs::path folder = [] {
    const fs::path made = ScratchFolder() / "fuzzed-events";
    fs::create_directories(made);
    WriteBytes(made / "info.txt",
               "name\x95"
               "Fuzz\r\nshortname\x95"
               "fuzzgroup\r\nimage\x95*\r\n*END*\r\n");
    WriteBytes(made / "commands.txt", "*END*\r\n");
    return made;
  }();
  return folder;
}

std::string FileBytesOf(std::string_view text) {
  const EncodeResult encoded = EncodeCp1252(text);
  FUZZ_CHECK(!encoded.error.has_value());
  return encoded.bytes;
}

}  // namespace
}  // namespace quorvel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorvel;
  using namespace quorvel::fuzz;
  const std::string_view bytes = AsText(data, size);
  const fs::path& folder = MakeFolder();
  WriteBytes(folder / "events.txt", bytes);

  PictureList pictures = PictureList::WithBuiltIns();
  FUZZ_CHECK(pictures.Append({"lamp.bmp", folder / "lamp.bmp"}));
  CommandPalette palette;
  FillStandInPalette(palette);
  PluginLoadState state;
  std::vector<PluginEvent> events;
  const std::vector<PluginProblem> problems =
      PluginCataloguePass({folder}, pictures, palette, state, BuiltInEvents(), events);

  CheckPalette(palette, pictures);
  FUZZ_CHECK(problems.size() <= 1);
  for (const PluginProblem& problem : problems) {
    FUZZ_CHECK(problem.file == "events.txt");
    CheckProblem(problem, bytes);
  }
  if (problems.empty()) FUZZ_CHECK(HasEndLine(bytes));

  std::set<std::string> keys;
  for (const EventEntry& built_in : BuiltInEvents()) keys.emplace(built_in.key);
  for (const PluginEvent& event : events) {
    FUZZ_CHECK(!event.key.empty() && !event.caption.empty());
    FUZZ_CHECK(keys.insert(event.key).second);
    FUZZ_CHECK(!palette.Find(event.key));
    FUZZ_CHECK(bytes.find(FileBytesOf(event.key)) != std::string_view::npos);
    FUZZ_CHECK(bytes.find(FileBytesOf(event.caption)) != std::string_view::npos);
    FUZZ_CHECK(bytes.find(FileBytesOf(event.include_module)) != std::string_view::npos);
    if (event.picture) FUZZ_CHECK(*event.picture == kBuiltInPictures + 1);
    // "1•4•", then the line's parts from the registration on, as the file holds them.
    FUZZ_CHECK(event.record.starts_with("1\u20224\u2022"));
    FUZZ_CHECK(bytes.find(FileBytesOf(event.record.substr(2 + 2 * kSeparator.size()))) !=
               std::string_view::npos);
    const Fields fields = SplitRecord(event.record);
    FUZZ_CHECK(fields.size() >= 7);
    const std::optional<EventView> view = EventView::Of(fields);
    FUZZ_CHECK(view && view->subkind() == EventSubkind::kFullHandler);
    const QuestionPlan plan = view->questions();
    FUZZ_CHECK(!plan.stop);
    FUZZ_CHECK(plan.questions.size() == fields.size() - 7);
    const std::string_view head = *view->handler_head();
    FUZZ_CHECK(head.find('(') != 0 && head.find('(') != std::string_view::npos);
    FUZZ_CHECK(head.ends_with(')'));
  }
  return 0;
}
