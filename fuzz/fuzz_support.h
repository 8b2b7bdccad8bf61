#pragma once

// What the fuzz targets share: a property check that libFuzzer reports as a finding, a scratch
// plug-in folder, and the checks that hold after any plug-in load.

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "catalog/command_palette.h"
#include "catalog/plugin_folders.h"
#include "model/picture_list.h"
#include "records/printable_text.h"

namespace quorvel::fuzz {

namespace fs = std::filesystem;

// A broken property is a finding: libFuzzer keeps the input that broke it.
[[noreturn]] inline void PropertyFailed(const char* what, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: property does not hold: %s\n", file, line, what);
  std::abort();
}

#define FUZZ_CHECK(condition) \
  ((condition) ? void(0) : ::quorvel::fuzz::PropertyFailed(#condition, __FILE__, __LINE__))

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A folder of this process's own, in memory where the system has such a place, removed when
// the process ends normally. Made once: every input reuses it.
inline const fs::path& ScratchFolder() {
  static const fs::path folder = [] {
    const fs::path shm = "/dev/shm";
    const fs::path base = fs::is_directory(shm) ? shm : fs::temp_directory_path();
    fs::path made = base / ("quorvel-fuzz-" + std::to_string(::getpid()));
    fs::remove_all(made);
    fs::create_directories(made);
    static const fs::path removed = made;
    std::atexit([] {
      std::error_code ignored;
      fs::remove_all(removed, ignored);
    });
    return fs::canonical(made);
  }();
  return folder;
}

inline void WriteBytes(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  FUZZ_CHECK(out.good());
}

// The number of lines the reader can count in `bytes`: one per LF, one for a last line without
// one, and one more past the end.
inline std::int64_t MostLineNumber(std::string_view bytes) {
  std::int64_t lines = 1;
  for (const char c : bytes) lines += c == '\n';
  return lines + 1;
}

// True when some line of `bytes` is exactly "*END*" (before its CR LF or LF, or at the end).
inline bool HasEndLine(std::string_view bytes) {
  std::size_t start = 0;
  while (start <= bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(start, end - start);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line == "*END*") return true;
    start = end + 1;
  }
  return false;
}

// A problem names one of the four files, a line the file can have, and reads as one printable
// line on the error stream.
inline void CheckProblem(const PluginProblem& problem, std::string_view file_bytes) {
  FUZZ_CHECK(problem.file == "precache_program.txt" || problem.file == "info.txt" ||
             problem.file == "commands.txt" || problem.file == "events.txt");
  FUZZ_CHECK(problem.line >= 0 && problem.line <= MostLineNumber(file_bytes));
  FUZZ_CHECK(!problem.reason.empty());
  const std::string line = DescribePluginProblem(problem);
  for (const char c : line) {
    const auto byte = static_cast<unsigned char>(c);
    FUZZ_CHECK(byte >= 0x20 && byte != 0x7F);
  }
  FUZZ_CHECK(PrintableText(line) == line);
}

// A stand-in for the built-in palette, small so that each input runs fast: the group
// "playergroup" and one command in it.
inline void FillStandInPalette(CommandPalette& palette) {
  FUZZ_CHECK(palette.Add(std::nullopt, "playergroup", "Player Commands", 9));
  const std::optional<int> slay =
      palette.Add("playergroup", "player-slayplayer", "Slay Player", 56);
  FUZZ_CHECK(slay);
  palette.SetRecord(*slay, "2\u20221\u2022user_kill(#1)\u2022Slay who?\u2022amxmodx");
}

// The palette's own invariants: each node is found by its key, stands below its parent at one
// level more, and is listed once among its parent's children or the roots.
inline void CheckPalette(const CommandPalette& palette, const PictureList& pictures) {
  std::size_t listed = palette.roots().size();
  for (int position = 1; position <= static_cast<int>(palette.size()); ++position) {
    const PaletteNode& node = palette.at(position);
    FUZZ_CHECK(palette.Find(node.key) == position);
    FUZZ_CHECK(node.depth >= 1 && node.depth <= kMaxPaletteDepth);
    if (!node.parent) {
      FUZZ_CHECK(node.depth == 1);
    } else {
      FUZZ_CHECK(*node.parent < position);
      const PaletteNode& parent = palette.at(*node.parent);
      FUZZ_CHECK(parent.record.empty());
      FUZZ_CHECK(node.depth == parent.depth + 1);
    }
    for (const int child : node.children) FUZZ_CHECK(palette.at(child).parent == position);
    listed += node.children.size();
    if (node.picture) {
      FUZZ_CHECK(*node.picture >= 1 && *node.picture <= static_cast<int>(pictures.size()));
    }
  }
  FUZZ_CHECK(listed == palette.size());
}

}  // namespace quorvel::fuzz

namespace quorvel::fuzz {

// A plug-in folder with what a line of precache_program.txt may name: pictures (beginning "BM"),
// one in a subfolder and one with a name outside ASCII, a file that is no picture, a folder, a
// named pipe, links inside and out, a loop of links; and a picture beside the folder that no
// line may reach. Made once; returns the folder, resolved.
inline const fs::path& PictureFolder() {
  static const fs::path folder = [] {
    const fs::path root = ScratchFolder() / "pictures";
    const fs::path made = root / "plugin";
    fs::create_directories(made / "sub");
    fs::create_directories(made / "dir.bmp");
    for (const char* name : {"a.bmp", "Lamp.bmp", "sub/b.bmp", "Caf\u00e9.bmp", "\u0160ip.bmp"}) {
      WriteBytes(made / name, "BM");
    }
    WriteBytes(made / "notes.bmp", "not a picture");
    WriteBytes(root / "outside.bmp", "BM");
    FUZZ_CHECK(::mkfifo((made / "pipe.bmp").c_str(), 0600) == 0);
    fs::create_symlink("../outside.bmp", made / "escape.bmp");
    fs::create_symlink("a.bmp", made / "alias.bmp");
    fs::create_symlink("loop.bmp", made / "loop.bmp");
    fs::create_directory_symlink("..", made / "up");
    fs::create_directory_symlink("../..", made / "sub" / "upper");
    return fs::canonical(made);
  }();
  return folder;
}

// True when `file` is resolved and lies below `folder`.
inline bool IsResolvedBelow(const fs::path& file, const fs::path& folder) {
  std::error_code ec;
  if (!file.is_absolute() || fs::canonical(file, ec) != file || ec) return false;
  const fs::path relative = file.lexically_relative(folder);
  return !relative.empty() && *relative.begin() != ".." && relative != ".";
}

}  // namespace quorvel::fuzz
