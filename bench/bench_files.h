#pragma once

// Folders and files the benchmarks make for themselves and remove afterwards.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../tests/temp_folder.h"

namespace quorvel::bench {

// The tests' fresh folder, removed with everything in it afterwards.
using quorvel::TempFolder;

// A 24-bit BMP of `side` x `side` pixels in one colour.
inline std::string BmpBytes(int side, std::uint8_t shade) {
  const int row = (side * 3 + 3) / 4 * 4;
  const std::uint32_t pixels = static_cast<std::uint32_t>(row * side);
  std::string bytes(54 + pixels, '\0');
  auto put = [&](std::size_t at, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
  };
  bytes[0] = 'B';
  bytes[1] = 'M';
  put(2, static_cast<std::uint32_t>(bytes.size()), 4);
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, static_cast<std::uint32_t>(side), 4);
  put(22, static_cast<std::uint32_t>(side), 4);
  put(26, 1, 2);
  put(28, 24, 2);
  put(34, pixels, 4);
  for (std::size_t i = 54; i < bytes.size(); ++i) bytes[i] = static_cast<char>(shade + i % 3);
  return bytes;
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

// What one generated plug-in folder holds, as the palette shows it.
struct PluginFolderItems {
  std::vector<std::filesystem::path> files;  // the three text files and the picture
  std::filesystem::path picture;
  std::string group_caption;
  std::vector<std::string> command_captions;
};

// `count` plug-in folders under `program_folder`/plugins, each with one 32 x 32 BMP, its group
// and three commands that show the picture, and with `with_event` an event too ("folderN
// spawned"). Returns what each folder adds to the command palette.
inline std::vector<PluginFolderItems> WritePluginFolders(
    const std::filesystem::path& program_folder, int count, bool with_event = false) {
  std::vector<PluginFolderItems> all;
  for (int f = 0; f < count; ++f) {
    const std::string name = "folder" + std::to_string(f);
    const std::filesystem::path folder = program_folder / "plugins" / name;
    std::filesystem::create_directories(folder);
    PluginFolderItems items;
    items.picture = folder / (name + ".bmp");
    items.group_caption = name + " Commands [Plugin]";
    WriteBytes(items.picture, BmpBytes(32, static_cast<std::uint8_t>(f)));
    WriteBytes(folder / "precache_program.txt", name + ".bmp\r\n*END*\r\n");
    WriteBytes(folder / "info.txt", "name\x95" + name + "\r\nshortname\x95" + name +
                                        "\r\nimage\x95" + name + ".bmp\r\n*END*\r\n");
    std::string commands;
    for (int c = 0; c < 3; ++c) {
      const std::string caption = "Command " + std::to_string(c);
      commands += "command\x95" + name + "\x95" + caption + "\x95" + name + "-" +
                  std::to_string(c) + "\x95" + name + ".bmp\x95" +
                  "1\x95"
                  "client_print(#1,print_chat,\"&2\")\x95Who?\x95Text?\x95"
                  "amxmodx\r\n";
      items.command_captions.push_back(caption);
    }
    WriteBytes(folder / "commands.txt", commands + "*END*\r\n");
    if (with_event) {
      WriteBytes(folder / "events.txt",
                 "event\x95" + name + " spawned\x95" + name + "-spawn\x95" + name +
                     ".bmp\x95RegisterHam(Ham_Spawn,\"player\",\"" + name + "_spawned\",1)\x95" +
                     name + "_spawned(id)\x95id\x95\x95\x95hamsandwich\r\n*END*\r\n");
    }
    items.files = {folder / "precache_program.txt", folder / "info.txt", folder / "commands.txt",
                   items.picture};
    all.push_back(std::move(items));
  }
  return all;
}

}  // namespace quorvel::bench
