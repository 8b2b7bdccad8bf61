#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace quorvel {

// A file of someone else's read whole, held to a bound before and while it is read. Only an
// ordinary file is read (a named pipe given a file's name neither blocks nor reads as empty);
// a link is followed.
struct BoundedRead {
  enum class Status { kRead, kMissing, kNotAFile, kTooLarge, kFailed };
  Status status = Status::kRead;
  std::string bytes;  // the file's bytes, for kRead
  int error = 0;      // the system's error number, for kFailed
};

[[nodiscard]] BoundedRead ReadBoundedFile(const std::filesystem::path& file, std::uintmax_t most);

}  // namespace quorvel
