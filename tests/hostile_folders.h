#pragma once

// Hostile plug-in folders, generated at run time (none is committed): the ones that once slowed
// start-up or exhausted memory, for the tests that check each is refused or loads, and for the
// benchmark that measures them.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::hostile {

namespace fs = std::filesystem;

// --- Writing files ---

inline void WriteFile(const fs::path& path, std::string_view bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// `line` repeated `count` times, written in chunks so that no test holds the whole file.
inline void WriteRepeated(std::ofstream& out, std::string_view piece, std::uint64_t count) {
  std::string chunk;
  const std::uint64_t per_chunk = std::max<std::uint64_t>(1, (1 << 20) / (piece.size() + 1));
  for (std::uint64_t i = 0; i < per_chunk; ++i) chunk += piece;
  while (count >= per_chunk) {
    out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    count -= per_chunk;
  }
  for (; count > 0; --count) out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
}

// Plug-in lines: "|" stands for the separator byte 0x95; each line ends in CR LF.
inline std::string Lines(std::initializer_list<std::string_view> lines) {
  std::string bytes;
  for (std::string_view line : lines) {
    for (const char c : line) bytes += c == '|' ? '\x95' : c;
    bytes += "\r\n";
  }
  return bytes;
}

// A file of `lines` whose one line `huge_at` (0-based) holds `huge` bytes of `fill` after the
// text `head`; the other lines are written as given.
inline void WriteWithHugeLine(const fs::path& path, const std::vector<std::string>& lines,
                              std::size_t huge_at, std::string_view head, char fill,
                              std::uint64_t huge) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i == huge_at) {
      out << Lines({head}).substr(0, head.size());
      WriteRepeated(out, std::string(1, fill), huge);
    }
    out << Lines({lines[i]});
  }
}

// --- Pictures ---

inline std::uint32_t Crc32(std::string_view bytes) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t c = 0xFFFFFFFFu;
  for (const char byte : bytes) c = table[(c ^ static_cast<unsigned char>(byte)) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

inline void PutBig32(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

inline void PutChunk(std::string& png, std::string_view type, std::string_view data) {
  PutBig32(png, static_cast<std::uint32_t>(data.size()));
  const std::string body = std::string(type) + std::string(data);
  png += body;
  PutBig32(png, Crc32(body));
}

// The zlib stream of `size` zero bytes, with fixed Huffman codes: one literal, then copies of
// 258 bytes from one back, 13 bits each, so that a picture of 64 MB packs into about 400 KB.
inline std::string ZerosDeflated(std::uint64_t size) {
  std::string out = "\x78\x01";
  std::uint64_t bits = 0;
  int count = 0;
  const auto put = [&](std::uint32_t value, int n) {  // LSB first
    bits |= static_cast<std::uint64_t>(value) << count;
    count += n;
    while (count >= 8) {
      out += static_cast<char>(bits & 0xFF);
      bits >>= 8;
      count -= 8;
    }
  };
  const auto huffman = [&](std::uint32_t code, int n) {  // MSB first
    for (int i = n - 1; i >= 0; --i) put((code >> i) & 1, 1);
  };
  put(1, 1);  // the final block
  put(1, 2);  // fixed codes
  std::uint64_t left = size;
  if (left > 0) {
    huffman(0x30, 8);  // the literal 0
    --left;
  }
  for (; left >= 258; left -= 258) {
    huffman(0xC5, 8);  // length 258
    huffman(0, 5);     // distance 1
  }
  for (; left > 0; --left) huffman(0x30, 8);
  huffman(0, 7);  // end of block
  if (count > 0) put(0, 8 - count);
  PutBig32(out, static_cast<std::uint32_t>(((size % 65521) << 16) | 1));  // Adler-32 of zeros
  return out;
}

inline std::string PngHeader(std::uint32_t width, std::uint32_t height) {
  std::string png = "\x89PNG\r\n\x1a\n";
  std::string header;
  PutBig32(header, width);
  PutBig32(header, height);
  header += std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA
  PutChunk(png, "IHDR", header);
  return png;
}

// A whole, valid PNG of `width` x `height` transparent pixels.
inline std::string TransparentPng(std::uint32_t width, std::uint32_t height) {
  std::string png = PngHeader(width, height);
  PutChunk(png, "IDAT", ZerosDeflated((1 + 4ull * width) * height));
  PutChunk(png, "IEND", "");
  return png;
}

// --- The folders ---

// One folder that loads, to follow a hostile one: a picture, a group "nextgroup" and a command.
inline void WriteNextFolder(const fs::path& plugins) {
  const fs::path next = plugins / "zz_next";
  WriteFile(next / "next.png", TransparentPng(16, 16));
  WriteFile(next / "precache_program.txt", Lines({"next.png", "*END*"}));
  WriteFile(next / "info.txt",
            Lines({"name|Next", "shortname|nextgroup", "image|next.png", "*END*"}));
  WriteFile(next / "commands.txt",
            Lines({"command|nextgroup|Next go|next-go|*|1|go()|amxmodx", "*END*"}));
}

// The three files of a plain folder "a_hostile" that one row then makes hostile.
inline void WritePlainFiles(const fs::path& folder) {
  WriteFile(folder / "precache_program.txt", Lines({"*END*"}));
  WriteFile(folder / "info.txt",
            Lines({"name|Hostile", "shortname|hostilegroup", "image|*", "*END*"}));
  WriteFile(folder / "commands.txt", Lines({"*END*"}));
}

struct Row {
  const char* name;
  // Writes the hostile folder into `plugins`/a_hostile; zz_next follows it.
  std::function<void(const fs::path& folder)> make;
};

constexpr std::uint64_t kMb = 1024 * 1024;

inline const std::vector<Row>& Rows() {
  static const std::vector<Row> rows = {
      {"PicturesOf4096Square",
       [](const fs::path& folder) {
         // 120 names of one picture: links, so that the disk holds it once.
         WriteFile(folder / "big0.png", TransparentPng(4096, 4096));
         std::string precache;
         for (int i = 0; i < 120; ++i) {
           const std::string name = "big" + std::to_string(i) + ".png";
           if (i > 0) fs::create_hard_link(folder / "big0.png", folder / name);
           precache += name + "\r\n";
         }
         WriteFile(folder / "precache_program.txt", precache + "*END*\r\n");
         WriteFile(folder / "info.txt",
                   Lines({"name|Hostile", "shortname|hostilegroup", "image|big0.png", "*END*"}));
         WriteFile(folder / "commands.txt", Lines({"*END*"}));
       }},
      {"SeparatorLineOf60MbInCommands",
       [](const fs::path& folder) {
         WritePlainFiles(folder);
         WriteWithHugeLine(folder / "commands.txt", {"", "*END*"}, 0, "", '\x95', 60 * kMb);
       }},
      {"GroupCaptionOf50MbInInfo",
       [](const fs::path& folder) {
         WritePlainFiles(folder);
         WriteWithHugeLine(folder / "info.txt", {"", "shortname|hostilegroup", "image|*", "*END*"},
                           0, "name|", 'g', 50 * kMb);
       }},
      {"CommandCaptionOf50Mb",
       [](const fs::path& folder) {
         WritePlainFiles(folder);
         WriteWithHugeLine(folder / "commands.txt", {"|hostile-go|*|1|go()|amxmodx", "*END*"}, 0,
                           "command|hostilegroup|", 'c', 50 * kMb);
       }},
      {"CommandCodeOf50Mb",
       [](const fs::path& folder) {
         WritePlainFiles(folder);
         WriteWithHugeLine(folder / "commands.txt", {"|amxmodx", "*END*"}, 0,
                           "command|hostilegroup|Huge|hostile-go|*|1|", 'x', 50 * kMb);
       }},
      {"TwoMillionCommandLines",
       [](const fs::path& folder) {
         WritePlainFiles(folder);
         std::ofstream out(folder / "commands.txt", std::ios::binary | std::ios::trunc);
         for (int i = 0; i < 2'000'000; ++i) {
           out << Lines({"command|hostilegroup|Command " + std::to_string(i) + "|hostile-" +
                         std::to_string(i) + "|*|1|client_print(0,print_chat,\"x\")|amxmodx"});
         }
         out << Lines({"*END*"});
       }},
      {"InfoOf4GbAndMore",
       [](const fs::path& folder) {
         // Sparse: the disk holds nothing of it, and nothing may read it.
         WritePlainFiles(folder);
         const int fd = ::open((folder / "info.txt").c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
         if (fd >= 0) {
           [[maybe_unused]] const int sized = ::ftruncate(fd, 4600ll * static_cast<off_t>(kMb));
           ::close(fd);
         }
       }},
  };
  return rows;
}

// Writes `row` as plugins/a_hostile, with plugins/zz_next after it.
inline void WriteRow(const Row& row, const fs::path& plugins) {
  row.make(plugins / "a_hostile");
  WriteNextFolder(plugins);
}

// The bytes the folder's files hold on disk, as a listing shows them (a sparse file by its
// length).
inline std::uint64_t FilesSize(const fs::path& plugins) {
  std::uint64_t total = 0;
  for (const auto& entry : fs::recursive_directory_iterator(plugins)) {
    if (entry.is_regular_file()) total += entry.file_size();
  }
  return total;
}

}  // namespace quorvel::hostile
