/*
 * Runs WriteFileAtomically on real files in a temporary folder and checks what is left: contents,
 * permissions, links, and no stray temporary. A call gives std::nullopt on success, or a FileError
 * whose read_only flag tells a refusal the caller may override from other failures. Files are
 * prepared with an ordinary stream, and many tests list the folder as well as reading the file,
 * since a forgotten temporary shows only in the listing.
 */
#include "codegen/atomic_write.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "temp_folder.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using ::testing::UnorderedElementsAreArray;

class AtomicWriteTest : public testing::Test {
 protected:
  fs::path At(const std::string& name) const { return folder_.path() / name; }

  void Write(const std::string& name, std::string_view bytes) const {
    std::ofstream(At(name), std::ios::binary) << bytes;
  }

  static mode_t ModeOf(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_.path())) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

  TempFolder folder_;
};

TEST_F(AtomicWriteTest, NewFileGetsTheUsersDefaultPermissions) {
  // The umask can be read only by setting it, so it is set for a moment and put back. With a mask
  // of 022 the new file must have 0666 & ~022, which is 0644.
  const mode_t mask = ::umask(022);
  ::umask(mask);
  ASSERT_EQ(WriteFileAtomically(At("new.sma"), "x"), std::nullopt);
  EXPECT_EQ(ModeOf(At("new.sma")), 0666 & ~mask);
  EXPECT_EQ(ReadFile(At("new.sma")), "x");
}

TEST_F(AtomicWriteTest, ReplacedFileKeepsItsPermissions) {
  // Each mode lets the owner write, so none is refused as read-only. Under a umask of 022, 0664
  // also shows that the old file's mode is carried over, as a new file would get 0644.
  for (const mode_t mode : {0600, 0640, 0664, 0755}) {
    SCOPED_TRACE(mode);
    Write("kept.sma", "old");
    fs::permissions(At("kept.sma"), static_cast<fs::perms>(mode));
    ASSERT_EQ(WriteFileAtomically(At("kept.sma"), "new"), std::nullopt);
    EXPECT_EQ(ModeOf(At("kept.sma")), mode);
    EXPECT_EQ(ReadFile(At("kept.sma")), "new");
  }
}

TEST_F(AtomicWriteTest, ReadOnlyFileIsReplacedOnlyWhenAllowed) {
  Write("locked.sma", "old");
  // A rename needs write permission on the folder, not on the file it replaces, so the refusal has
  // to come from a check of the file itself.
  fs::permissions(At("locked.sma"), static_cast<fs::perms>(0444));
  const std::optional<FileError> refused = WriteFileAtomically(At("locked.sma"), "new");
  ASSERT_TRUE(refused.has_value());
  EXPECT_TRUE(refused->read_only);
  EXPECT_EQ(refused->path, At("locked.sma"));
  EXPECT_EQ(ReadFile(At("locked.sma")), "old");
  EXPECT_EQ(Names(), std::vector<std::string>{"locked.sma"});

  ASSERT_EQ(WriteFileAtomically(At("locked.sma"), "new", {.replace_read_only = true}),
            std::nullopt);
  EXPECT_EQ(ReadFile(At("locked.sma")), "new");
  EXPECT_EQ(ModeOf(At("locked.sma")), 0444u);
}

TEST_F(AtomicWriteTest, WritesThroughLinksToTheirTarget) {
  fs::create_directory(At("real"));
  Write("real/target.sma", "old");
  // A relative target counts from the link's own folder, not from the working directory. chain.sma
  // passes through two links before it reaches the file.
  fs::create_symlink("real/target.sma", At("relative.sma"));
  fs::create_symlink(At("real/target.sma"), At("absolute.sma"));
  fs::create_symlink("relative.sma", At("chain.sma"));
  fs::create_symlink("real/later.sma", At("dangling.sma"));
  for (const char* link : {"relative.sma", "absolute.sma", "chain.sma"}) {
    SCOPED_TRACE(link);
    const std::string text = std::string("through ") + link;
    ASSERT_EQ(WriteFileAtomically(At(link), text), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(At(link)));
    EXPECT_EQ(ReadFile(At("real/target.sma")), text);
  }
  // A link to a file not there yet writes that file, as editors do.
  ASSERT_EQ(WriteFileAtomically(At("dangling.sma"), "made"), std::nullopt);
  EXPECT_TRUE(fs::is_symlink(At("dangling.sma")));
  EXPECT_EQ(ReadFile(At("real/later.sma")), "made");
  // The temporary stands beside the file it replaces, and goes with the rename.
  EXPECT_THAT(Names(), UnorderedElementsAreArray(
                           {"real", "relative.sma", "absolute.sma", "chain.sma", "dangling.sma"}));
  EXPECT_EQ(std::distance(fs::directory_iterator(At("real")), {}), 2);
}

TEST_F(AtomicWriteTest, LinkToAReadOnlyFileAsksToo) {
  Write("target.sma", "old");
  fs::permissions(At("target.sma"), static_cast<fs::perms>(0444));
  fs::create_symlink("target.sma", At("link.sma"));
  const std::optional<FileError> refused = WriteFileAtomically(At("link.sma"), "new");
  ASSERT_TRUE(refused.has_value());
  EXPECT_TRUE(refused->read_only);
  EXPECT_EQ(ReadFile(At("target.sma")), "old");
}

TEST_F(AtomicWriteTest, ThingsInTheWayAreErrors) {
  fs::create_symlink("loop.sma", At("loop.sma"));
  fs::create_directory(At("folder.sma"));
  // Opening a pipe for writing blocks while it has no reader, and a rename over it would replace
  // it, so it has to be recognised before either.
  ASSERT_EQ(::mkfifo(At("pipe.sma").c_str(), 0600), 0);
  for (const char* name : {"loop.sma", "folder.sma", "pipe.sma"}) {
    SCOPED_TRACE(name);
    const std::optional<FileError> error = WriteFileAtomically(At(name), "x");
    ASSERT_TRUE(error.has_value());
    EXPECT_FALSE(error->read_only);
    EXPECT_FALSE(error->reason.empty());
  }
  EXPECT_TRUE(fs::is_symlink(At("loop.sma")));
  EXPECT_TRUE(fs::is_directory(At("folder.sma")));
  EXPECT_TRUE(fs::is_fifo(At("pipe.sma")));
  EXPECT_EQ(Names().size(), 3u) << "no temporary is left behind";
}

// A write killed before its rename leaves its temporary; the next write removes it. A
// temporary that a running write holds, and anything that only looks like one, stays.
TEST_F(AtomicWriteTest, RemovesOnlyStaleTemporariesOfItsOwnPattern) {
  const std::string stale =
      std::string(kTemporaryPrefix) + "a1b2c3" + std::string(kTemporarySuffix);
  const std::string running =
      std::string(kTemporaryPrefix) + "zz9zz9" + std::string(kTemporarySuffix);
  Write(stale, std::string(8 * 1024 * 1024, 'x'));
  Write(running, "being written");
  // A flock belongs to the open file, not to the process, so it also holds against the write
  // below, which runs in this same process. The descriptor must stay open until the names are
  // compared, as closing it frees the lock.
  const int held = ::open(At(running).c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  // Each name misses the pattern in its own way: capitals, three characters instead of six, text
  // before the prefix, text after the suffix, or another form altogether.
  const std::vector<std::string> kept = {
      std::string(kTemporaryPrefix) + "ABCDEF" + std::string(kTemporarySuffix),
      std::string(kTemporaryPrefix) + "abc" + std::string(kTemporarySuffix),
      "notes" + std::string(kTemporaryPrefix) + "abcdef" + std::string(kTemporarySuffix),
      std::string(kTemporaryPrefix) + "abcdef" + std::string(kTemporarySuffix) + ".bak",
      "mine.sma.tmp123456",
  };
  for (const std::string& name : kept) Write(name, "the user's");
  // link00 fits the pattern, but the entry is a symbolic link, so it is kept.
  const std::string linked =
      std::string(kTemporaryPrefix) + "link00" + std::string(kTemporarySuffix);
  fs::create_symlink(kept[0], At(linked));

  ASSERT_EQ(WriteFileAtomically(At("plugin.sma"), "x"), std::nullopt);
  std::vector<std::string> expected = kept;
  expected.insert(expected.end(), {running, linked, "plugin.sma"});
  EXPECT_THAT(Names(), UnorderedElementsAreArray(expected));
  ::close(held);
}

// The temporary's name is short, so the longest name the file system takes can be written.
TEST_F(AtomicWriteTest, NamesUpToTheSystemsLimitAreWritten) {
  const long longest = ::pathconf(folder_.path().c_str(), _PC_NAME_MAX);
  ASSERT_GT(longest, 20);
  // With a limit of 255 these are 242, 243, 254 and 255. A temporary named by adding two or more
  // characters to the target's name would no longer fit at 254.
  for (const long length : {longest - 13, longest - 12, longest - 1, longest}) {
    SCOPED_TRACE(length);
    const std::string name(static_cast<std::size_t>(length), 'n');
    ASSERT_EQ(WriteFileAtomically(At(name), "x"), std::nullopt);
    EXPECT_EQ(ReadFile(At(name)), "x");
    // Removed in each round so that the last check can ask for an empty folder after the name that
    // is too long.
    fs::remove(At(name));
  }
  const std::optional<FileError> too_long =
      WriteFileAtomically(At(std::string(static_cast<std::size_t>(longest) + 1, 'n')), "x");
  ASSERT_TRUE(too_long.has_value());
  EXPECT_EQ(too_long->reason, "File name too long");
  EXPECT_TRUE(Names().empty());
}

}  // namespace
}  // namespace quorvel
