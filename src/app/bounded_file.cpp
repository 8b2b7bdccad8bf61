/*
 * Reads a regular file whole into memory, up to a byte limit, and reports any failure as a status
 * with its errno instead of throwing it.
 */
#include "app/bounded_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "system/owned_fd.h"

namespace quorvel {

BoundedRead ReadBoundedFile(const std::filesystem::path& file, std::uintmax_t most) {
  BoundedRead read;
  // Each return goes through here, so a read that fails halfway never hands back partial bytes.
  const auto end = [&read](BoundedRead::Status status, int error = 0) {
    read.status = status;
    read.error = error;
    if (status != BoundedRead::Status::kRead) read.bytes.clear();
    return read;
  };
  // Without O_NONBLOCK, opening a FIFO that has no writer would hang here, before fstat can refuse
  // it.
  const OwnedFd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0) {
    return end(errno == ENOENT ? BoundedRead::Status::kMissing : BoundedRead::Status::kFailed,
               errno);
  }
  struct stat status {};
  if (::fstat(fd.get(), &status) != 0) return end(BoundedRead::Status::kFailed, errno);
  if (!S_ISREG(status.st_mode)) return end(BoundedRead::Status::kNotAFile);
  // The limit is inclusive: with `most` 10, a file of 10 bytes is read and one of 11 is refused.
  if (static_cast<std::uintmax_t>(status.st_size) > most) {
    return end(BoundedRead::Status::kTooLarge);
  }
  read.bytes.reserve(static_cast<std::size_t>(status.st_size));
  char chunk[1 << 16];
  while (true) {
    const ssize_t got = ::read(fd.get(), chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return end(BoundedRead::Status::kFailed, errno);
    if (got == 0) return end(BoundedRead::Status::kRead);
    // A file that grows while it is read is held to the same bound.
    if (read.bytes.size() + static_cast<std::size_t>(got) > most) {
      return end(BoundedRead::Status::kTooLarge);
    }
    read.bytes.append(chunk, static_cast<std::size_t>(got));
  }
}

}  // namespace quorvel
