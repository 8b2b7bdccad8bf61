#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// What stopped a write: the window words it from this and the error's other members, `reason`
// says it in English.
enum class WriteFault {
  kSystem,          // the system refused: system_error
  kFolderInTheWay,  // a folder stands where the file goes
  kNotAFile,        // something that is no ordinary file stands there
  kReadOnly,        // the file is read-only
  kWouldNotOpen,    // a project text that reading would refuse (the project's error says why)
  kFolderUnmade,    // the folder it goes into could not be made: folder, system_error
};

struct FileError {
  std::filesystem::path path;
  std::string reason;      // the system's words, or what could not be encoded
  bool read_only = false;  // the file is read-only and WriteOptions did not allow replacing it
  int system_error = 0;    // the system's error number, when the system refused
  WriteFault fault = WriteFault::kSystem;
};

struct WriteOptions {
  bool replace_read_only = false;
};

// Writes `bytes` to `path` without ever leaving it half-written: a temporary file beside it is
// written, flushed to disk and renamed over the target. On failure the target is untouched.
// - A symbolic link is followed: the file it names is replaced and the link stays a link.
// - An existing file keeps its permissions (and its owner, where the system allows); a read-only
//   one is left alone, with `read_only` set, unless `options` allow replacing it.
// - Only an ordinary file is replaced: a folder or a named pipe in the way is an error.
// - The temporary's name is short (kTemporaryPrefix, six letters or digits, kTemporarySuffix),
//   so that every name the file system allows can be written. Temporaries of that pattern that
//   a write killed before its rename left in the folder are removed; one that a running write
//   holds (it keeps a lock on it) is not.
std::optional<FileError> WriteFileAtomically(const std::filesystem::path& path,
                                             std::string_view bytes, WriteOptions options = {});

inline constexpr std::string_view kTemporaryPrefix = ".quorvel-save-";
inline constexpr std::string_view kTemporarySuffix = ".tmp";

}  // namespace quorvel
