// The atomic write with its system calls replaced by stand-ins that pass each call on to the
// system unless told to fail it, interrupt it or write short, and that log every call. This
// file compiles the write's own source with the stand-ins in place of the system's calls; the
// Save below, from the library, then writes through them too.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "temp_folder.h"

namespace quorvel::faults {

struct Call {
  std::string name;
  int fd = -1;
  std::size_t bytes = 0;  // what a write was asked to write
};

// Every call made, in order.
inline std::vector<Call> calls;
// For each call name, what its next calls do: an errno to fail with, or 0 to reach the system.
inline std::map<std::string, std::deque<int>> planned;
// Writes at most this many bytes a call, as the system may (0: as many as asked).
inline std::size_t most_written = 0;

inline int Planned(const std::string& name) {
  std::deque<int>& next = planned[name];
  if (next.empty()) return 0;
  const int error = next.front();
  next.pop_front();
  return error;
}

inline ssize_t write(int fd, const void* data, std::size_t size) {
  calls.push_back({"write", fd, size});
  if (const int error = Planned("write")) {
    errno = error;
    return -1;
  }
  return ::write(fd, data, most_written == 0 ? size : std::min(size, most_written));
}

inline int fsync(int fd) {
  calls.push_back({"fsync", fd});
  if (const int error = Planned("fsync")) {
    errno = error;
    return -1;
  }
  return ::fsync(fd);
}

inline int open(const char* path, int flags, mode_t mode) {
  if (const int error = Planned("open")) {
    calls.push_back({"open", -1});
    errno = error;
    return -1;
  }
  const int fd = ::open(path, flags, mode);
  calls.push_back({"open", fd});
  return fd;
}

inline int fchmod(int fd, mode_t mode) {
  calls.push_back({"fchmod", fd});
  if (const int error = Planned("fchmod")) {
    errno = error;
    return -1;
  }
  return ::fchmod(fd, mode);
}

inline int rename(const char* from, const char* to) {
  calls.push_back({"rename", -1});
  if (const int error = Planned("rename")) {
    errno = error;
    return -1;
  }
  return ::rename(from, to);
}

}  // namespace quorvel::faults

#define QUORVEL_SYSTEM_CALL(call) ::quorvel::faults::call
#include "codegen/atomic_write.cpp"  // NOLINT: the write's source, over the stand-ins
#include "codegen/source_writer.h"
#include "model/document.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

class AtomicWriteFaultsTest : public ::testing::Test {
 protected:
  AtomicWriteFaultsTest() {
    std::ofstream(target_, std::ios::binary) << kEarlier;
    faults::calls.clear();
    faults::planned.clear();
    faults::most_written = 0;
  }
  ~AtomicWriteFaultsTest() override {
    faults::planned.clear();
    faults::most_written = 0;
  }

  // The folder holds the earlier file alone: no temporary was left behind.
  void ExpectOnlyTheEarlierFile() const {
    EXPECT_EQ(ReadFile(target_), kEarlier);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_.path()), {}), 1)
        << "a temporary was left behind";
  }

  // The descriptor the temporary was opened on.
  static int TemporaryFd() {
    for (const faults::Call& call : faults::calls) {
      if (call.name == "open") return call.fd;
    }
    return -1;
  }

  static constexpr std::string_view kEarlier = "the earlier plugin\r\n";
  const std::string large_ = std::string(3 << 20, 'p') + "\r\n";
  TempFolder folder_;
  const fs::path target_ = folder_.path() / "plugin.sma";
};

TEST_F(AtomicWriteFaultsTest, AnInterruptedOrShortWriteGoesOnWithTheRest) {
  faults::planned["write"] = {EINTR, 0, EINTR, EINTR};
  faults::most_written = 1 << 20;
  ASSERT_EQ(WriteFileAtomically(target_, large_), std::nullopt);
  EXPECT_EQ(ReadFile(target_), large_);
  const auto writes = std::count_if(faults::calls.begin(), faults::calls.end(),
                                    [](const faults::Call& call) { return call.name == "write"; });
  EXPECT_GE(writes, 3 + 4) << "each short write is followed by one for the rest";
}

// Without the flush to disk before the rename, a power cut after it could leave the new name on
// an empty or partial file: the temporary's bytes reach the disk after the last write, before
// the rename.
TEST_F(AtomicWriteFaultsTest, TheBytesAreFlushedBeforeTheRename) {
  ASSERT_EQ(WriteFileAtomically(target_, large_), std::nullopt);
  const int temporary = TemporaryFd();
  ASSERT_GE(temporary, 0) << "the temporary was not opened through the seam";
  // The first call named `name` on `fd` (any, when negative) from `from` on.
  const auto first = [](const std::string& name, int fd, std::size_t from) {
    for (std::size_t i = from; i < faults::calls.size(); ++i) {
      if (faults::calls[i].name == name && (fd < 0 || faults::calls[i].fd == fd)) return i;
    }
    return faults::calls.size();
  };
  const std::size_t renamed = first("rename", -1, 0);
  ASSERT_LT(renamed, faults::calls.size());
  std::size_t last_write = renamed;
  for (std::size_t i = 0; i < renamed; ++i) {
    if (faults::calls[i].name == "write" && faults::calls[i].fd == temporary) last_write = i;
  }
  ASSERT_LT(last_write, renamed) << "the temporary was never written before the rename";
  EXPECT_LT(first("fsync", temporary, last_write), renamed)
      << "the temporary is not flushed between its last write and the rename";
  EXPECT_EQ(ReadFile(target_), large_);
}

// A full disk shows at the write, at the flush (where a delayed allocation fails), or as no
// room for the temporary at all; a quota the same. The earlier file stays, no temporary is
// left, and the reason says the disk is full.
struct FullDiskCase {
  const char* name;
  const char* call;
  int error;
  friend void PrintTo(const FullDiskCase& c, std::ostream* out) { *out << c.name; }
};

class FullDiskTest : public AtomicWriteFaultsTest,
                     public ::testing::WithParamInterface<FullDiskCase> {};

TEST_P(FullDiskTest, LeavesTheEarlierFileAndSaysWhy) {
  const FullDiskCase& c = GetParam();
  faults::planned[c.call] = {c.error};
  const std::optional<FileError> error = WriteFileAtomically(target_, large_);
  ASSERT_TRUE(error.has_value()) << "the failing " << c.call << " went unnoticed";
  EXPECT_EQ(error->path, target_);
  EXPECT_FALSE(error->read_only);
  EXPECT_THAT(error->reason, HasSubstr(std::strerror(c.error)));
  EXPECT_THAT(error->reason, HasSubstr("is full"));
  ExpectOnlyTheEarlierFile();
  // Once there is room again, the same write goes through.
  ASSERT_EQ(WriteFileAtomically(target_, large_), std::nullopt);
  EXPECT_EQ(ReadFile(target_), large_);
}

INSTANTIATE_TEST_SUITE_P(Cases, FullDiskTest,
                         ::testing::Values(FullDiskCase{"Write", "write", ENOSPC},
                                           FullDiskCase{"Flush", "fsync", ENOSPC},
                                           FullDiskCase{"NoRoomForTheTemporary", "open", ENOSPC},
                                           FullDiskCase{"QuotaAtWrite", "write", EDQUOT},
                                           FullDiskCase{"QuotaAtFlush", "fsync", EDQUOT}),
                         [](const auto& info) { return std::string(info.param.name); });

// Other refusals of the system on the way: the earlier file stays, nothing is left over, and the
// system's words are the reason.
TEST_F(AtomicWriteFaultsTest, EveryFailingCallLeavesTheEarlierFile) {
  for (const auto& [call, error] : std::vector<std::pair<const char*, int>>{{"write", EIO},
                                                                            {"fsync", EIO},
                                                                            {"rename", EACCES},
                                                                            {"fchmod", EPERM},
                                                                            {"open", EMFILE}}) {
    SCOPED_TRACE(call);
    faults::planned[call] = {error};
    const std::optional<FileError> failed = WriteFileAtomically(target_, large_);
    ASSERT_TRUE(failed.has_value());
    EXPECT_EQ(failed->reason, std::strerror(error));
    ExpectOnlyTheEarlierFile();
  }
}

// Save tells the user: the status says the write failed, the detail why, and the source that
// was there before is still there.
TEST_F(AtomicWriteFaultsTest, SaveOnAFullDiskFailsSayingTheDiskIsFull) {
  Document project;
  project.info.file_name = "plugin";
  project.includes.AddIfMissing("amxmodx");
  for (const char* call : {"write", "fsync"}) {
    SCOPED_TRACE(call);
    faults::planned[call] = {ENOSPC};
    const SaveResult saved = SaveSource(project, folder_.path());
    EXPECT_EQ(saved.status, SaveStatus::kWriteFailed);
    EXPECT_EQ(saved.path, target_);
    EXPECT_THAT(saved.detail, HasSubstr("No space left on device"));
    EXPECT_THAT(saved.detail, HasSubstr("free some space and save again"));
    ExpectOnlyTheEarlierFile();
  }
  EXPECT_EQ(SaveSource(project, folder_.path()).status, SaveStatus::kSaved);
  EXPECT_TRUE(ReadFile(target_).starts_with("#include <amxmodx>\r\n"));
}

}  // namespace
}  // namespace quorvel
