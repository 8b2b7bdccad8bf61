// Save when the system is against it: a program folder the user may not write into (checked as
// an unprivileged user, since root writes anywhere), and the program killed outright while it
// writes a large plugin.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/program_places.h"
#include "app/save_folder.h"
#include "codegen/source_writer.h"
#include "model/document.h"
#include "temp_folder.h"
#include "unprivileged.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;

std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

std::size_t Temporaries(const fs::path& folder) {
  std::size_t count = 0;
  for (const std::string& name : Names(folder)) count += name.starts_with(kTemporaryPrefix);
  return count;
}

class ReadOnlyProgramFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    project_.info.file_name = "welcome";
    project_.includes.AddIfMissing("amxmodx");
  }

  void MakeFolders() {
    fs::create_directories(places_.program_folder);
    fs::create_directories(places_.documents_folder.parent_path());
    std::ofstream(places_.program_folder / "welcome.sma", std::ios::binary) << kEarlier;
  }

  static constexpr std::string_view kEarlier = "the earlier plugin\r\n";
  TempFolder root_;
  ProgramPlaces places_{.program_folder = root_.path() / "usr" / "bin",
                        .documents_folder = root_.path() / "home" / "Documents"};
  Document project_;
};

// The program folder is read-only: the file goes into the documents folder, and the earlier one
// beside the program stays as it was.
TEST_F(ReadOnlyProgramFolderTest, SaveGoesToTheDocumentsFolder) {
  RUN_UNPRIVILEGED();
  MakeFolders();
  const ReadOnly read_only(places_.program_folder);
  ASSERT_FALSE(CanWriteInto(places_.program_folder));

  // Written there all the same, the system refuses, and Save says so.
  const SaveResult refused = SaveSource(project_, places_.program_folder);
  EXPECT_EQ(refused.status, SaveStatus::kWriteFailed);
  EXPECT_EQ(refused.detail, std::strerror(EACCES));

  const PlacedSave saved =
      SaveSourceWhereItCan(project_, places_, CanWriteInto(places_.program_folder));
  ASSERT_EQ(saved.result.status, SaveStatus::kSaved) << saved.result.detail;
  EXPECT_TRUE(saved.in_documents);
  EXPECT_EQ(saved.result.path, places_.documents_folder / "welcome.sma");
  EXPECT_TRUE(ReadFile(saved.result.path).starts_with("#include <amxmodx>\r\n"));
  EXPECT_EQ(ReadFile(places_.program_folder / "welcome.sma"), kEarlier);
  EXPECT_THAT(Names(places_.program_folder), UnorderedElementsAre("welcome.sma"));
}

// Neither folder can be written into: Save fails saying why and where, and nothing changes.
TEST_F(ReadOnlyProgramFolderTest, NoFolderToWriteIntoFailsSayingWhy) {
  RUN_UNPRIVILEGED();
  MakeFolders();
  const ReadOnly program(places_.program_folder);
  const ReadOnly home(places_.documents_folder.parent_path());
  const PlacedSave saved =
      SaveSourceWhereItCan(project_, places_, CanWriteInto(places_.program_folder));
  EXPECT_EQ(saved.result.status, SaveStatus::kWriteFailed);
  EXPECT_TRUE(saved.in_documents);
  EXPECT_EQ(saved.result.path, places_.documents_folder / "welcome.sma");
  EXPECT_THAT(saved.result.detail, HasSubstr("Permission denied"));
  EXPECT_FALSE(fs::exists(places_.documents_folder));
  EXPECT_EQ(ReadFile(places_.program_folder / "welcome.sma"), kEarlier);
  EXPECT_THAT(Names(places_.program_folder), UnorderedElementsAre("welcome.sma"));
}

// A plugin of some megabytes whose every command line names `version`, so that a file mixed
// from two versions matches neither.
void FillLargePlugin(Document& project, const std::string& version) {
  project.info.file_name = "large";
  project.info.name = "Large " + version;
  project.includes.AddIfMissing("amxmodx");
  for (int event = 0; event < 100; ++event) {
    const std::string key = "event" + std::to_string(event);
    TreeNode* root = NodeOf(project.tree.AddRoot(key, "Client Command", std::nullopt));
    project.tree.SetRecord(*root, "1•3•register_clcmd(\"say " + key + "\",\"command_" + key +
                                      "\")•command_" + key + "(id)");
    for (int command = 0; command < 800; ++command) {
      const std::string child = key + "-print" + std::to_string(command);
      TreeNode* node = NodeOf(project.tree.AddChild(key, child, "Print", std::nullopt));
      project.tree.SetRecord(
          *node, "2•1•client_print(id,print_chat,\"" + version + " " + child + "\")•amxmodx");
    }
  }
}

// Saved once into a folder of its own: the bytes each version's Save writes.
std::string SavedBytes(const Document& project) {
  const TempFolder folder;
  const SaveResult saved = SaveSource(project, folder.path());
  EXPECT_EQ(saved.status, SaveStatus::kSaved) << saved.detail;
  return ReadFile(saved.path);
}

// Waits at most ten seconds for `pid` to end.
bool Reaped(pid_t pid) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < deadline) {
    if (::waitpid(pid, nullptr, WNOHANG) == pid) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

// A process writes a large plugin over and over, the bytes Save made of two versions in turn,
// and is killed at a random moment. The file is then whole: the one that was there or one of the
// two versions, never a mix; a temporary the killed write left is removed by the next save.
TEST(KilledSaveTest, LeavesAWholeFileAndNoTemporaryTheNextSaveKeeps) {
  Document first;
  Document second;
  FillLargePlugin(first, "first");
  FillLargePlugin(second, "second");
  const std::string first_bytes = SavedBytes(first);
  const std::string second_bytes = SavedBytes(second);
  ASSERT_GT(first_bytes.size(), 4u << 20);
  const std::string earlier = "the earlier plugin\r\n";

  const TempFolder folder;
  const fs::path target = folder.path() / "large.sma";
  const unsigned seed = std::random_device()();
  std::mt19937 random(seed);
  SCOPED_TRACE("seed " + std::to_string(seed));
  // A kill may come between two writes, so rounds go on until enough came during one.
  constexpr int kKillsWhileWriting = 10;
  constexpr int kMostRounds = 150;
  int killed_while_writing = 0;
  int round = 0;
  for (; round < kMostRounds && killed_while_writing < kKillsWhileWriting; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    std::ofstream(target, std::ios::binary | std::ios::trunc) << earlier;
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      ::alarm(30);  // should the kill never come
      for (int i = 0;; ++i) {
        [[maybe_unused]] const auto failed =
            WriteFileAtomically(target, i % 2 == 0 ? first_bytes : second_bytes);
      }
    }
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution<int>(500, 30000)(random)));
    ASSERT_EQ(::kill(writer, SIGKILL), 0);
    ASSERT_TRUE(Reaped(writer)) << "the killed writer did not end within ten seconds";

    const std::string left = ReadFile(target);
    EXPECT_TRUE(left == earlier || left == first_bytes || left == second_bytes)
        << "the file holds " << left.size() << " bytes that are no version of it";
    if (Temporaries(folder.path()) > 0) ++killed_while_writing;
    EXPECT_LE(Temporaries(folder.path()), 1u);

    // The next save cleans up after the killed one.
    ASSERT_EQ(SaveSource(first, folder.path()).status, SaveStatus::kSaved);
    EXPECT_EQ(ReadFile(target), first_bytes);
    EXPECT_THAT(Names(folder.path()), UnorderedElementsAre("large.sma"))
        << "a temporary of the killed save was left";
  }
  EXPECT_GT(killed_while_writing, 0) << "no kill of " << round << " came during a write";
  std::printf("%d of %d kills came while a temporary was being written\n", killed_while_writing,
              round);
}

}  // namespace
}  // namespace quorvel
