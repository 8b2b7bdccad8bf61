// Save of a 10,000-node plugin against one write of the same bytes into the same folder.
#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "bench_files.h"
#include "benches.h"
#include "built_plugin.h"
#include "codegen/atomic_write.h"
#include "codegen/source_writer.h"
#include "floor_table.h"
#include "records/cp1252.h"

namespace quorvel::bench {
namespace {

constexpr int kNodes = 10000;

void Save(benchmark::State& state) {
  BuiltPlugin plugin(kNodes);
  plugin.document.info.file_name = "bench";
  const TempFolder program_folder;
  for (auto _ : state) {
    const SaveResult result = SaveSource(plugin.document, program_folder.path());
    if (result.status != SaveStatus::kSaved) {
      state.SkipWithError(result.detail.c_str());
      return;
    }
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(std::filesystem::file_size(
                                                   SourcePath(program_folder.path(), "bench"))));
}

// What Save does before it writes: the source text, encoded, with no file.
void SourceText(benchmark::State& state) {
  BuiltPlugin plugin(kNodes);
  std::size_t size = 0;
  for (auto _ : state) {
    StringSink sink;
    WriteSource(plugin.document.info, plugin.document.includes, plugin.document.tree, sink);
    if (EncodeCp1252InPlace(*sink.CollectedText())) {
      state.SkipWithError("the text could not be encoded");
      return;
    }
    size = sink.text().size();
    benchmark::DoNotOptimize(sink.text().data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
}

// The bytes Save writes for the same plugin.
std::string SavedBytes() {
  BuiltPlugin plugin(kNodes);
  plugin.document.info.file_name = "bench";
  const TempFolder program_folder;
  static_cast<void>(SaveSource(plugin.document, program_folder.path()));
  std::ifstream in(SourcePath(program_folder.path(), "bench"), std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// One write of `bytes` over the file, flushed to the disk when `flush` is set.
void OneWrite(benchmark::State& state, bool flush) {
  const std::string bytes = SavedBytes();
  const TempFolder program_folder;
  const std::filesystem::path file = program_folder.path() / "bench.sma";
  for (auto _ : state) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    const bool written =
        fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    const bool flushed = !flush || (fd >= 0 && ::fsync(fd) == 0);
    if (fd >= 0) ::close(fd);
    if (!written || !flushed) {
      state.SkipWithError("the file was not written");
      return;
    }
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}

// The same bytes through the same safe replace Save uses (a temporary written and flushed, renamed
// over the file, the folder flushed), so that what the text costs stands apart from what keeping
// the file whole after a crash costs.
void SafeReplace(benchmark::State& state) {
  const std::string bytes = SavedBytes();
  const TempFolder program_folder;
  const std::filesystem::path file = program_folder.path() / "bench.sma";
  for (auto _ : state) {
    if (const auto error = WriteFileAtomically(file, bytes)) {
      state.SkipWithError(error->reason.c_str());
      return;
    }
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}

}  // namespace

void RegisterSaveBenchmarks() {
  Register("save/10000/quorvel", Save)->Unit(benchmark::kMillisecond);
  Register("save/10000/text", SourceText)->Unit(benchmark::kMillisecond);
  Register("save/10000/one-write-fsync", [](benchmark::State& state) {
    OneWrite(state, true);
  })->Unit(benchmark::kMillisecond);
  Register("save/10000/one-write", [](benchmark::State& state) {
    OneWrite(state, false);
  })->Unit(benchmark::kMillisecond);
  Register("save/10000/safe-replace", SafeReplace)->Unit(benchmark::kMillisecond);
  AddFloorLine("Save, 10,000 nodes, vs one write + fsync", "save/10000/quorvel",
               "save/10000/one-write-fsync", 2.0);
  AddFloorLine("Save, 10,000 nodes, vs one write", "save/10000/quorvel", "save/10000/one-write");
  AddFloorLine("Save's text alone, 10,000 nodes, vs one write", "save/10000/text",
               "save/10000/one-write");
  AddFloorLine("Save, 10,000 nodes, vs the same bytes safely replaced", "save/10000/quorvel",
               "save/10000/safe-replace");
  AddFloorLine("The safe replace alone vs one write + fsync", "save/10000/safe-replace",
               "save/10000/one-write-fsync");
}

}  // namespace quorvel::bench
