#include "catalog/plugin_text_file.h"

#include <cerrno>
#include <system_error>

#include "app/printable_text.h"
#include "records/cp1252.h"

namespace quorvel::detail {
namespace {

namespace fs = std::filesystem;

// Why `path` cannot be read as a text file, or empty when it can be opened.
std::string CheckOpenable(const fs::path& path) {
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (status.type() == fs::file_type::not_found) return "the file is missing";
  if (ec) return "the file cannot be opened: " + ec.message();
  if (status.type() == fs::file_type::directory) return "this is a folder, not a file";
  if (status.type() != fs::file_type::regular) return "this is not an ordinary file";
  return {};
}

}  // namespace

PluginTextFile::PluginTextFile(const fs::path& path) : open_error_(CheckOpenable(path)) {
  if (!open_error_.empty()) return;
  errno = 0;
  stream_.open(path, std::ios::binary);
  if (!stream_.is_open()) {
    const int error = errno;
    open_error_ = "the file cannot be opened";
    if (error != 0) open_error_ += ": " + std::generic_category().message(error);
  }
}

LineRead PluginTextFile::ReadLine(std::string& line) {
  if (!stream_.is_open()) return LineRead::kFailed;
  if (!std::getline(stream_, raw_)) {
    if (stream_.bad()) return LineRead::kFailed;
    ++line_number_;
    return LineRead::kPastEnd;
  }
  ++line_number_;
  if (!raw_.empty() && raw_.back() == '\r') raw_.pop_back();
  line = DecodeCp1252(raw_);
  return LineRead::kLine;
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
