#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace quorvel::detail {

enum class LineRead {
  kLine,     // a line was read
  kPastEnd,  // no line is left
  kFailed,   // the system could not read on
};

// One plug-in text file, read line by line as a stream: a file of a million lines or a line of
// ten megabytes is never held whole.
class PluginTextFile {
 public:
  // Opens only regular files, so a folder or a named pipe given a file's name neither reads as
  // empty nor blocks start-up.
  explicit PluginTextFile(const std::filesystem::path& path);

  // Empty when the file is open; otherwise why it is not, in words for a plug-in author.
  const std::string& open_error() const { return open_error_; }

  // The next line decoded from Windows-1252 to UTF-8, without its line end. A line ends at CR LF
  // or at a lone LF; a CR elsewhere is part of the line, except right before the end of the file.
  LineRead ReadLine(std::string& line);

  // 1-based number of the line last read; after kPastEnd, one more than the file's lines.
  int line_number() const { return line_number_; }

 private:
  std::ifstream stream_;
  std::string open_error_;
  std::string raw_;  // reused for every line
  int line_number_ = 0;
};

// `text` in double quotes for a message, cut short when long, with control characters escaped
// (PrintableText) so that no line of a broken file garbles the error stream.
std::string QuoteForMessage(std::string_view text);

}  // namespace quorvel::detail
