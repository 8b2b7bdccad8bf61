// Plug-in folders at start-up: building Quorvel's window over N plug-in folders against a bare
// window that reads the same files into memory, decodes the same pictures with QImageReader and
// fills its command palette with the same items.
#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <chrono>
#include <fstream>
#include <sstream>

#include "../tests/qt/form_window.h"
#include "bare_window.h"
#include "bench_files.h"
#include "benches.h"
#include "floor_table.h"

namespace quorvel::bench {
namespace {

using Clock = std::chrono::steady_clock;

// Binary mode keeps the bytes as they are on disk, which the picture decoding needs. A file that
// cannot be opened gives an empty string.
std::string ReadWhole(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

QImage Decode(const std::string& bytes) {
  // fromRawData does not copy, so bytes must outlive the buffer and reader; the image returned
  // holds its own pixels. Bytes that cannot be decoded give a null image.
  QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  QImageReader reader(&buffer);
  return reader.read();
}

// The folders are written once, before the loop, and stay untimed. The clock stops before the
// window is destroyed, so only its construction counts.
void Quorvel(benchmark::State& state) {
  const TempFolder program_folder;
  WritePluginFolders(program_folder.path(), static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const auto start = Clock::now();
    auto window = std::make_unique<FormWindow>(program_folder.path());
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    benchmark::DoNotOptimize(window.get());
  }
}

void Bare(benchmark::State& state) {
  const TempFolder program_folder;
  // The returned items tell the loop which files to read and which captions to add, so the floor
  // spends no time searching folders.
  const std::vector<PluginFolderItems> folders =
      WritePluginFolders(program_folder.path(), static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const auto start = Clock::now();
    auto window = std::make_unique<BareWindow>();
    for (const PluginFolderItems& folder : folders) {
      std::string picture;
      for (const auto& file : folder.files) {
        std::string bytes = ReadWhole(file);
        // Only the picture's bytes are kept for decoding; the other files are read just for the
        // cost of reading them.
        if (file == folder.picture) picture = std::move(bytes);
        benchmark::DoNotOptimize(bytes.data());
      }
      window->AddGroup(folder.group_caption, Decode(picture), folder.command_captions);
    }
    // Taken while the window still exists, so its destruction stays out of the floor as it does in
    // Quorvel.
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
}

}  // namespace

void RegisterPluginFolderBenchmarks() {
  for (const int folders : {10, 100, 1000}) {
    const std::string size = std::to_string(folders);
    Register("plug-ins/" + size + "/quorvel", Quorvel, 5)
        ->Arg(folders)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    Register("plug-ins/" + size + "/bare", Bare, 5)
        ->Arg(folders)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    // Only 1,000 folders carry a goal, a ratio of at most 1.5; for 10 and 100 the goal is 0, so
    // their ratios are shown without a verdict.
    AddFloorLine(
        "Window over " + std::string(folders == 1000 ? "1,000" : size) + " plug-in folders",
        "plug-ins/" + size + "/quorvel", "plug-ins/" + size + "/bare", folders == 1000 ? 1.5 : 0);
  }
}

}  // namespace quorvel::bench
