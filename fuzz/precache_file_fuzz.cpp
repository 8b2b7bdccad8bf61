// precache_program.txt through the picture pass, read from a real folder: every picture taken
// lies inside the folder, no other file is ever opened, and both picture lists stay twins.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/picture_loader.h"
#include "catalog/plugin_folders.h"
#include "catalog/plugin_picture_path.h"
#include "fuzz_support.h"
#include "model/picture_list.h"

namespace quorvel::fuzz {
namespace {

// Takes a file beginning "BM" for a picture; checks that it is only ever asked about files
// inside the plug-in folder.
class CheckingLoader : public PictureLoader {
 public:
  bool Load(const fs::path& file) override {
    FUZZ_CHECK(IsResolvedBelow(file, PictureFolder()));
    FUZZ_CHECK(fs::is_regular_file(file));
    std::ifstream in(file, std::ios::binary);
    char head[2] = {};
    return in.read(head, 2) && std::string_view(head, 2) == "BM";
  }
};

}  // namespace
}  // namespace quorvel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorvel;
  using namespace quorvel::fuzz;
  const std::string_view bytes = AsText(data, size);
  const fs::path& folder = PictureFolder();
  WriteBytes(folder / "precache_program.txt", bytes);

  PictureList pictures = PictureList::WithBuiltIns();
  CheckingLoader loader;
  const std::vector<PluginProblem> problems = PluginPicturePass({folder}, pictures, loader);

  FUZZ_CHECK(problems.size() <= 1);
  for (const PluginProblem& problem : problems) {
    FUZZ_CHECK(problem.file == "precache_program.txt");
    CheckProblem(problem, bytes);
  }
  if (problems.empty()) FUZZ_CHECK(HasEndLine(bytes));

  FUZZ_CHECK(pictures.size() - kBuiltInPictures <= static_cast<std::size_t>(MostLineNumber(bytes)));
  std::set<std::string> keys;
  for (int position = kBuiltInPictures + 1; position <= static_cast<int>(pictures.size());
       ++position) {
    const PictureEntry& entry = pictures.at(position);
    FUZZ_CHECK(entry.key.has_value());
    FUZZ_CHECK(IsResolvedBelow(entry.file, folder));
    FUZZ_CHECK(detail::LowerPictureKey(*entry.key) == *entry.key);
    FUZZ_CHECK(keys.insert(*entry.key).second);
    FUZZ_CHECK(pictures.Find(*entry.key) == position);
  }
  return 0;
}
