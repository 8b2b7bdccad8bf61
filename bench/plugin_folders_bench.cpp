// Start-up cost of plug-in folders: listing them and running both passes over many commands.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>

#include "catalog/plugin_folders.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kBmp = "BM";  // enough for a loader that reads no further

class HeadLoader : public PictureLoader {
 public:
  bool Load(const fs::path& file) override {
    std::ifstream in(file, std::ios::binary);
    char head[2] = {};
    return in.read(head, 2) && std::string_view(head, 2) == kBmp;
  }
};

// A plugins folder of `folders` folders, each with one picture, one group and `commands`
// commands; removed when the benchmark ends.
class PluginsOnDisk {
 public:
  PluginsOnDisk(int folders, int commands)
      : dir_(fs::temp_directory_path() /
             ("quorvel-bench-" + std::to_string(std::random_device{}()))) {
    for (int f = 0; f < folders; ++f) {
      const std::string name = "folder" + std::to_string(f);
      const fs::path folder = dir_ / name;
      fs::create_directories(folder);
      std::ofstream(folder / (name + ".bmp"), std::ios::binary) << kBmp;
      std::ofstream(folder / "precache_program.txt", std::ios::binary)
          << name << ".bmp\r\n*END*\r\n";
      std::ofstream(folder / "info.txt", std::ios::binary)
          << "name\x95" << name << "\r\nshortname\x95" << name << "\r\nimage\x95" << name
          << ".bmp\r\n*END*\r\n";
      std::ofstream out(folder / "commands.txt", std::ios::binary);
      for (int c = 0; c < commands; ++c) {
        out << "command\x95" << name
            << "\x95"
               "Command "
            << c << "\x95" << name << "-" << c
            << "\x95*\x95"
               "1\x95"
               "client_print(#1,print_chat,\"&2\")\x95Who?\x95Text?\x95"
            << "amxmodx\r\n";
      }
      out << "*END*\r\n";
    }
  }
  ~PluginsOnDisk() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  const fs::path& dir() const { return dir_; }

 private:
  fs::path dir_;
};

void BM_LoadPluginFolders(benchmark::State& state) {
  const PluginsOnDisk plugins(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  HeadLoader loader;
  for (auto _ : state) {
    PictureList image_list1;
    PictureList image_list2;
    CommandPalette palette;
    PluginLoadState load_state;
    const std::vector<fs::path> folders = ListPluginFolders(plugins.dir()).folders;
    auto problems = PluginPicturePass(folders, image_list1, image_list2, loader);
    auto more = PluginCataloguePass(folders, image_list1, palette, load_state);
    benchmark::DoNotOptimize(problems.size() + more.size() + palette.size());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(1));
}
BENCHMARK(BM_LoadPluginFolders)->Args({10, 10})->Args({20, 500})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvel

BENCHMARK_MAIN();
