// Opening and saving a 10,000-node project file against parsing and serialising the same JSON
// with nlohmann-json alone (and, for saving, one write of the library's text, flushed as the
// atomic write flushes its file).
#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/project_io.h"
#include "bench_files.h"
#include "benches.h"
#include "built_plugin.h"
#include "floor_table.h"

namespace quorvel::bench {
namespace {

// Times the project file's round trip at one fixed plugin size, with each measured operation
// paired with a floor that does the bare JSON work. Every benchmark builds its own SavedProject
// before its loop, so building the plugin and writing its file first are not timed. The loops then
// load, parse, save or serialise that same plugin, and a failure ends the run through
// SkipWithError. The registering function at the end names the runs and pairs them by those names.
constexpr int kNodes = 10000;

// The plugin, and its project file written once into a folder of its own.
struct SavedProject {
  // The text is read back from the saved file, so SerialiseAlone starts from the very bytes that
  // SaveProject wrote.
  SavedProject() : plugin(kNodes), file(folder.path() / "bench.qvproj") {
    plugin.document.info.file_name = "bench";
    static_cast<void>(SaveProject(file, plugin.document, plugin.catalogue));
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    text = bytes.str();
  }
  BuiltPlugin plugin;
  // Must stay declared before file: members are initialised in declaration order, and file is
  // built from folder.path().
  TempFolder folder;
  std::filesystem::path file;
  std::string text;
};

// The loaded project is destroyed at the end of each round, so freeing its nodes is timed along
// with reading them.
void Open(benchmark::State& state) {
  SavedProject saved;
  for (auto _ : state) {
    ProjectLoad load = LoadProject(saved.file, saved.plugin.catalogue);
    if (load.error) {
      state.SkipWithError(load.error->Message().c_str());
      return;
    }
    benchmark::DoNotOptimize(load.project->tree->size());
  }
}

// Opening as the window does: the loaded plugin then replaces the one the program holds.
void OpenIntoProgram(benchmark::State& state) {
  SavedProject saved;
  for (auto _ : state) {
    ProjectLoad load = LoadProject(saved.file, saved.plugin.catalogue);
    if (load.error) {
      state.SkipWithError(load.error->Message().c_str());
      return;
    }
    // The first round replaces the built plugin, each later one the plugin loaded in the round
    // before.
    TakeLoadedProject(saved.plugin.document, *load.project);
    benchmark::DoNotOptimize(saved.plugin.document.tree.size());
  }
}

void ParseAlone(benchmark::State& state) {
  SavedProject saved;
  for (auto _ : state) {
    // The file is read again each round because LoadProject starts from the path too; parsing text
    // held in memory would leave the read out of the floor.
    std::ifstream in(saved.file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const nlohmann::json json = nlohmann::json::parse(bytes.str());
    benchmark::DoNotOptimize(json.size());
  }
}

void Save(benchmark::State& state) {
  SavedProject saved;
  for (auto _ : state) {
    if (const auto error = SaveProject(saved.file, saved.plugin.document, saved.plugin.catalogue)) {
      state.SkipWithError(error->reason.c_str());
      return;
    }
  }
}

void WriteText(benchmark::State& state) {
  SavedProject saved;
  for (auto _ : state)
    benchmark::DoNotOptimize(ProjectText(saved.plugin.document, saved.plugin.catalogue).size());
}

// The library's text of the same JSON, written over the file and flushed to the disk.
void SerialiseAlone(benchmark::State& state, bool write) {
  SavedProject saved;
  // ordered_json keeps the members in the file's order, where plain json would sort them by key.
  // Parsing sits outside the loop, so only dump and the optional write are timed.
  const nlohmann::ordered_json json = nlohmann::ordered_json::parse(saved.text);
  const std::filesystem::path file = saved.folder.path() / "alone.qvproj";
  for (auto _ : state) {
    const std::string text = json.dump(2);
    if (!write) {
      benchmark::DoNotOptimize(text.size());
      continue;
    }
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    // The chain stops at the first failure: fsync runs only after a full write, and a short write
    // counts as failed.
    const bool written =
        fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
        ::fsync(fd) == 0;
    // Closed before the result is checked, so a failed write does not leave the descriptor open.
    if (fd >= 0) ::close(fd);
    if (!written) {
      state.SkipWithError("the file was not written");
      return;
    }
  }
}

}  // namespace

void RegisterProjectFileBenchmarks() {
  Register("project/open/10000/quorvel", Open)->Unit(benchmark::kMillisecond);
  Register("project/open/10000/into-program", OpenIntoProgram)->Unit(benchmark::kMillisecond);
  Register("project/open/10000/parse-alone", ParseAlone)->Unit(benchmark::kMillisecond);
  Register("project/save/10000/quorvel", Save)->Unit(benchmark::kMillisecond);
  // The lambda fixes the write flag, giving one function two runs: true here, and false for
  // dump-alone below.
  Register("project/save/10000/dump-write-fsync", [](benchmark::State& state) {
    SerialiseAlone(state, true);
  })->Unit(benchmark::kMillisecond);
  Register("project/text/10000/quorvel", WriteText)->Unit(benchmark::kMillisecond);
  Register("project/text/10000/dump-alone", [](benchmark::State& state) {
    SerialiseAlone(state, false);
  })->Unit(benchmark::kMillisecond);
  // Both run names repeat ones registered above, so renaming a run means changing it here as well.
  AddFloorLine("Open project, 10,000 nodes, vs read + parse alone", "project/open/10000/quorvel",
               "project/open/10000/parse-alone", 2.0);
  AddFloorLine("Open into the program, 10,000 nodes, vs read + parse alone",
               "project/open/10000/into-program", "project/open/10000/parse-alone");
  AddFloorLine("Save project, 10,000 nodes, vs dump + write + fsync alone",
               "project/save/10000/quorvel", "project/save/10000/dump-write-fsync", 2.0);
  AddFloorLine("Project text, 10,000 nodes, vs dump alone", "project/text/10000/quorvel",
               "project/text/10000/dump-alone");
}

}  // namespace quorvel::bench
