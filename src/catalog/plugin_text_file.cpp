#include "catalog/plugin_text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include "records/cp1252.h"
#include "records/printable_text.h"

namespace quorvel::detail {
namespace {

namespace fs = std::filesystem;

// "4 MB", "64 KB": the limits as a plug-in author reads them.
std::string SizeText(std::uintmax_t bytes) {
  if (bytes % (1024 * 1024) == 0) return std::to_string(bytes / (1024 * 1024)) + " MB";
  return std::to_string(bytes / 1024) + " KB";
}

// Why `name` (in the folder open as `at`, or AT_FDCWD) cannot be read as a text file; none when
// it can be opened. Looked at before it is opened, so that no device is ever opened.
std::optional<std::string> CheckOpenable(int at, const char* name, bool& missing) {
  struct stat status {};
  if (::fstatat(at, name, &status, 0) != 0) {
    missing = errno == ENOENT;
    if (missing) return "the file is missing";
    return "the file cannot be opened: " + std::generic_category().message(errno);
  }
  if (S_ISDIR(status.st_mode)) return "this is a folder, not a file";
  if (!S_ISREG(status.st_mode)) return "this is not an ordinary file";
  if (static_cast<std::uintmax_t>(status.st_size) > kMostPluginFileBytes) {
    return "the file holds " + std::to_string(status.st_size) + " bytes, more than the " +
           SizeText(kMostPluginFileBytes) + " a plug-in file may hold, so it is not read";
  }
  return std::nullopt;
}

}  // namespace

PluginTextFile::PluginTextFile(const fs::path& path, int folder_fd, const char* name) {
  const int at = folder_fd >= 0 ? folder_fd : AT_FDCWD;
  const char* const opened = folder_fd >= 0 ? name : path.c_str();
  open_error_ = CheckOpenable(at, opened, missing_);
  if (open_error_) return;
  // Never blocks, should a named pipe have taken the file's place since it was looked at.
  fd_.Reset(::openat(at, opened, O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd_.get() < 0) {
    open_error_ = "the file cannot be opened: " + std::generic_category().message(errno);
  }
}

bool PluginTextFile::Refill() {
  if (chunk_at_ < chunk_end_) return true;
  if (failed_ || fd_.get() < 0 || at_end_) return false;
  // Like a stream's read: the chunk is filled up to the end of the file.
  std::size_t filled = 0;
  while (filled < chunk_.size()) {
    const ssize_t got = ::read(fd_.get(), chunk_.data() + filled, chunk_.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      failed_ = true;
      return false;
    }
    if (got == 0) {
      at_end_ = true;
      break;
    }
    filled += static_cast<std::size_t>(got);
  }
  chunk_at_ = 0;
  chunk_end_ = filled;
  bytes_read_ += chunk_end_;
  return chunk_end_ > 0;
}

LineRead PluginTextFile::ReadLine(std::string& line) {
  if (fd_.get() < 0) return LineRead::kFailed;
  raw_.clear();
  bool begun = false;     // some byte of this line, its line end included, was read
  bool too_long = false;  // the line outgrew the limit: the rest of it is skipped
  bool ended = false;     // its LF was read
  while (!ended && Refill()) {
    if (bytes_read_ > kMostPluginFileBytes) {
      ++line_number_;
      return LineRead::kTooLarge;
    }
    begun = true;
    const char* from = chunk_.data() + chunk_at_;
    const char* to = chunk_.data() + chunk_end_;
    const char* lf = std::find(from, to, '\n');
    ended = lf != to;
    // One byte more than the limit is kept, for the CR of a CR LF.
    if (!too_long) {
      const auto size = static_cast<std::size_t>(lf - from);
      if (raw_.size() + size > kMostPluginLineBytes + 1) {
        too_long = true;
        raw_.clear();
      } else {
        raw_.append(from, size);
      }
    }
    chunk_at_ = static_cast<std::size_t>(lf - chunk_.data()) + (ended ? 1 : 0);
  }
  if (failed_) return LineRead::kFailed;
  ++line_number_;
  if (!begun) return LineRead::kPastEnd;
  if (!raw_.empty() && raw_.back() == '\r') raw_.pop_back();
  if (too_long || raw_.size() > kMostPluginLineBytes) return LineRead::kTooLong;
  line = DecodeCp1252(raw_);
  return LineRead::kLine;
}

std::string PluginTextFile::ReadError(LineRead read) const {
  switch (read) {
    case LineRead::kTooLong:
      return "the line is longer than the " + SizeText(kMostPluginLineBytes) +
             " a plug-in line may hold";
    case LineRead::kTooLarge:
      return "the file grew past the " + SizeText(kMostPluginFileBytes) +
             " a plug-in file may hold while it was read";
    case LineRead::kLine:
    case LineRead::kPastEnd:
    case LineRead::kFailed:
      break;
  }
  return "the file cannot be read any further";
}

std::string QuoteForMessage(std::string_view text) {
  constexpr std::size_t kLongest = 80;
  std::size_t cut = text.size();
  if (cut > kLongest) {
    cut = kLongest;
    // Never cut inside a UTF-8 character.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  }
  return "\"" + PrintableText(text.substr(0, cut)) + (cut < text.size() ? "...\"" : "\"");
}

}  // namespace quorvel::detail
