#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// Receives the lines of a source file, in UTF-8, without their line ends.
class LineSink {
 public:
  virtual ~LineSink() = default;
  virtual void WriteLine(std::string_view text) = 0;
  void WriteBlankLines(int count) {
    for (int i = 0; i < count; ++i) WriteLine({});
  }
};

// Collects the lines as one UTF-8 text, each ended by CR LF.
class StringSink : public LineSink {
 public:
  void WriteLine(std::string_view text) override;
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

struct FileError {
  std::filesystem::path path;
  std::string reason;  // the system's words, or what could not be encoded
};

// Writes `bytes` to `path` without ever leaving it half-written: a temporary file beside it is
// written, flushed to disk and renamed over the target. On failure the target is untouched.
std::optional<FileError> WriteFileAtomically(const std::filesystem::path& path,
                                             std::string_view bytes);

}  // namespace quorvel
