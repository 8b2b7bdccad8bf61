#include "codegen/line_sink.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

namespace quorvel {
namespace {

std::string SystemReason(int error) { return std::strerror(error); }

std::filesystem::path TemporaryBeside(const std::filesystem::path& path) {
  std::random_device random;
  const std::string suffix = ".tmp" + std::to_string(random() % 1000000);
  std::filesystem::path temporary = path;
  temporary += suffix;
  return temporary;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

void StringSink::WriteLine(std::string_view text) {
  text_ += text;
  text_ += "\r\n";
}

std::optional<FileError> WriteFileAtomically(const std::filesystem::path& path,
                                             std::string_view bytes) {
  const std::filesystem::path temporary = TemporaryBeside(path);
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return FileError{path, SystemReason(errno)};
  const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  const int write_error = errno;
  const bool closed = ::close(fd) == 0;
  const int close_error = errno;
  if (!written || !closed) {
    ::unlink(temporary.c_str());
    return FileError{path, SystemReason(written ? close_error : write_error)};
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    const int rename_error = errno;
    ::unlink(temporary.c_str());
    return FileError{path, SystemReason(rename_error)};
  }
  return std::nullopt;
}

}  // namespace quorvel
