#include "codegen/atomic_write.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

#include "system/owned_fd.h"

// Every system call whose failure the write must survive goes through this seam, so that a test
// can compile this file with its own stand-ins (tests/atomic_write_faults_test.cpp) and make any
// of them fail, be interrupted or write short. In the program it is the system's call itself.
#ifndef QUORVEL_SYSTEM_CALL
#define QUORVEL_SYSTEM_CALL(call) ::call
#endif

namespace quorvel {
namespace {

namespace fs = std::filesystem;

// As many links as the system itself follows before it gives up with ELOOP.
constexpr int kMostLinks = 40;
constexpr std::string_view kNameLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kRandomLetters = 6;

std::string SystemReason(int error) {
  std::string reason = std::strerror(error);
  if (error == ENOSPC || error == EDQUOT) {
    reason +=
        ": the disk (or your share of it) is full. Nothing was replaced; free some space "
        "and save again.";
  }
  return reason;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = QUORVEL_SYSTEM_CALL(write(fd, bytes.data(), bytes.size()));
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// The file that writing `path` should replace: `path` itself, or the end of the chain of
// symbolic links that starts there (which need not exist yet). Sets `error` on a loop.
fs::path FollowLinks(const fs::path& path, int& error) {
  fs::path target = path;
  for (int links = 0; links <= kMostLinks; ++links) {
    struct stat status {};
    if (::lstat(target.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return target;
    std::error_code ec;
    const fs::path next = fs::read_symlink(target, ec);
    if (ec) {
      error = ec.value();
      return target;
    }
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  error = ELOOP;
  return target;
}

bool IsReadOnly(const fs::path& file, const struct stat& status) {
  if (status.st_uid == ::geteuid()) return (status.st_mode & S_IWUSR) == 0;
  return ::access(file.c_str(), W_OK) != 0;
}

bool IsOurTemporary(std::string_view name) {
  if (name.size() != kTemporaryPrefix.size() + kRandomLetters + kTemporarySuffix.size() ||
      !name.starts_with(kTemporaryPrefix) || !name.ends_with(kTemporarySuffix)) {
    return false;
  }
  const std::string_view letters = name.substr(kTemporaryPrefix.size(), kRandomLetters);
  return letters.find_first_not_of(kNameLetters) == std::string_view::npos;
}

// Removes the temporaries that writes killed before their rename left in `folder`. A write
// holds a lock on its temporary until the rename, so a locked one belongs to a running write.
void RemoveStaleTemporaries(const fs::path& folder) {
  DIR* listing = ::opendir(folder.c_str());
  if (listing == nullptr) return;
  while (const dirent* entry = ::readdir(listing)) {
    if (!IsOurTemporary(entry->d_name)) continue;
    const int fd =
        ::openat(::dirfd(listing), entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    const OwnedFd file(fd);
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      ::unlinkat(::dirfd(listing), entry->d_name, 0);
    }
  }
  ::closedir(listing);
}

// Creates a new temporary in `folder`, locked; sets `path` to its name.
OwnedFd CreateTemporary(const fs::path& folder, fs::path& path) {
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name(kTemporaryPrefix);
    for (std::size_t i = 0; i < kRandomLetters; ++i) {
      name += kNameLetters[random() % kNameLetters.size()];
    }
    name += kTemporarySuffix;
    path = folder / name;
    // 0666 less the user's umask, as for any new file.
    const int fd = QUORVEL_SYSTEM_CALL(
        open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (fd >= 0) {
      ::flock(fd, LOCK_EX);
      return OwnedFd(fd);
    }
    if (errno != EEXIST) return OwnedFd();
  }
  errno = EEXIST;
  return OwnedFd();
}

// Gives the temporary the owner and permissions of the file it replaces. The owner is kept only
// where the system allows it; the permissions always.
bool TakeOver(int fd, const struct stat& replaced) {
  [[maybe_unused]] const int owned = ::fchown(fd, replaced.st_uid, replaced.st_gid);
  return QUORVEL_SYSTEM_CALL(fchmod(fd, replaced.st_mode & 07777)) == 0;
}

void SyncFolder(const fs::path& folder) {
  const OwnedFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() >= 0) QUORVEL_SYSTEM_CALL(fsync(fd.get()));
}

}  // namespace

std::optional<FileError> WriteFileAtomically(const fs::path& path, std::string_view bytes,
                                             WriteOptions options) {
  const auto fail = [&](int error) { return FileError{path, SystemReason(error), false, error}; };
  int link_error = 0;
  const fs::path target = FollowLinks(path, link_error);
  if (link_error != 0) return fail(link_error);

  struct stat existing {};
  const bool replaces = ::stat(target.c_str(), &existing) == 0;
  if (!replaces && errno != ENOENT) return fail(errno);
  if (replaces) {
    if (S_ISDIR(existing.st_mode))
      return FileError{path, "A folder of that name is in the way.", false, 0,
                       WriteFault::kFolderInTheWay};
    if (!S_ISREG(existing.st_mode)) {
      return FileError{path, "Something that is not an ordinary file is in the way.", false, 0,
                       WriteFault::kNotAFile};
    }
    if (IsReadOnly(target, existing) && !options.replace_read_only) {
      return FileError{path, "The file is read-only.", /*read_only=*/true, 0,
                       WriteFault::kReadOnly};
    }
  }

  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  RemoveStaleTemporaries(folder);
  fs::path temporary;
  OwnedFd fd = CreateTemporary(folder, temporary);
  if (fd.get() < 0) return fail(errno);
  const bool written = (!replaces || TakeOver(fd.get(), existing)) && WriteAll(fd.get(), bytes) &&
                       QUORVEL_SYSTEM_CALL(fsync(fd.get())) == 0;
  // Renamed while still open and locked, so that no other save takes it for a stale one.
  if (!written || QUORVEL_SYSTEM_CALL(rename(temporary.c_str(), target.c_str())) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    return fail(error);
  }
  // The bytes are on disk and in place: a failing close can no longer undo that.
  fd.Reset();
  SyncFolder(folder);
  return std::nullopt;
}

}  // namespace quorvel
