#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "system/owned_fd.h"

namespace quorvel::detail {

// No real plug-in file comes near these: a file larger is refused before it is read, and a longer
// line is a problem of its line, never held whole.
inline constexpr std::uintmax_t kMostPluginFileBytes = 4 * 1024 * 1024;
inline constexpr std::size_t kMostPluginLineBytes = 64 * 1024;

enum class LineRead {
  kLine,      // a line was read
  kPastEnd,   // no line is left
  kTooLong,   // the line is longer than kMostPluginLineBytes; it was skipped, not kept
  kTooLarge,  // the file grew past kMostPluginFileBytes while it was read
  kFailed,    // the system could not read on
};

// One plug-in text file, read line by line in chunks: memory stays bounded by the longest line
// allowed, whatever the file holds, and reading is linear in its size.
class PluginTextFile {
 public:
  // Opens only regular files of at most kMostPluginFileBytes, so a folder or a named pipe given
  // a file's name neither reads as empty nor blocks start-up, and a huge file costs nothing.
  explicit PluginTextFile(const std::filesystem::path& path) : PluginTextFile(path, -1, nullptr) {}
  // The same file found as `name` in its folder, open as the descriptor `folder_fd`, rather than
  // through every folder of `path` again: the outcome and its words are the same. With
  // `folder_fd` -1, `path` itself is opened.
  PluginTextFile(const std::filesystem::path& path, int folder_fd, const char* name);

  // Why the file is not open, in words for a plug-in author; none when it is open.
  [[nodiscard]] const std::optional<std::string>& open_error() const { return open_error_; }
  // True when the file is not open because there is none of its name.
  [[nodiscard]] bool missing() const { return missing_; }

  // The next line decoded from Windows-1252 to UTF-8, without its line end. A line ends at CR LF
  // or at a lone LF; a CR elsewhere is part of the line, except right before the end of the file.
  // `line` is set only for kLine.
  LineRead ReadLine(std::string& line);

  // 1-based number of the line last read (a skipped long line counts); after kPastEnd, one more
  // than the file's lines. 64 bits: no file can count past it.
  std::int64_t line_number() const { return line_number_; }

  // Why the last ReadLine gave kTooLong, kTooLarge or kFailed, in words for a plug-in author.
  std::string ReadError(LineRead read) const;

 private:
  // Refills the chunk when it is used up; false at the end of the file or on a failure.
  bool Refill();

  OwnedFd fd_;
  std::optional<std::string> open_error_;
  bool missing_ = false;
  std::string raw_;                    // the line being read, reused for every line
  std::array<char, 16 * 1024> chunk_;  // only the bytes read into it are looked at
  std::size_t chunk_at_ = 0;
  std::size_t chunk_end_ = 0;
  std::uintmax_t bytes_read_ = 0;
  bool failed_ = false;
  bool at_end_ = false;  // the system gave no more bytes
  std::int64_t line_number_ = 0;
};

// `text` in double quotes for a message, cut short when long, with control characters escaped
// (PrintableText) so that no line of a broken file garbles the error stream.
std::string QuoteForMessage(std::string_view text);

}  // namespace quorvel::detail
