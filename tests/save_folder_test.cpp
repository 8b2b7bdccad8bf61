/*
 * Checks which folder a save is sent to and what then appears on disk. The table cases give
 * ChooseSaveFolder made-up paths and compare only its answer. The fixture cases save a small
 * project under a temporary root and pass the writable flag by hand, so a read-only program folder
 * is played without changing permissions.
 */
#include "app/save_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "temp_folder.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

struct ChoiceCase {
  const char* name;
  bool program_folder_writable;
  bool documents_known;
  bool in_documents;
  // GoogleTest finds this by argument-dependent lookup and shows the case's name in a failure
  // instead of the struct's raw bytes.
  friend void PrintTo(const ChoiceCase& c, std::ostream* out) { *out << c.name; }
};

class ChooseSaveFolderTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ChooseSaveFolderTest, ProgramFolderFirst) {
  const ChoiceCase& c = GetParam();
  const ProgramPlaces places{.program_folder = "/usr/bin",
                             .documents_folder = c.documents_known ? "/home/u/Documents" : ""};
  const SaveFolder chosen = ChooseSaveFolder(places, c.program_folder_writable);
  EXPECT_EQ(chosen.in_documents, c.in_documents);
  EXPECT_EQ(chosen.folder, c.in_documents ? places.documents_folder : places.program_folder);
}

// Documents are expected only when the program folder is not writable and a documents folder is
// known: {false, true} gives true, while {false, false} falls back to the program folder.
INSTANTIATE_TEST_SUITE_P(Cases, ChooseSaveFolderTest,
                         ::testing::Values(ChoiceCase{"Writable", true, true, false},
                                           ChoiceCase{"ReadOnly", false, true, true},
                                           ChoiceCase{"ReadOnlyNoDocuments", false, false, false}),
                         [](const auto& info) { return info.param.name; });

class SaveSourceWhereItCanTest : public ::testing::Test {
 protected:
  // Makes only the program folder; the tests rely on the documents folder and its parent being
  // absent at the start.
  SaveSourceWhereItCanTest() {
    project_.info.file_name = "welcome";
    project_.includes.AddIfMissing("amxmodx");
    fs::create_directories(places_.program_folder);
  }

  // Must stay above places_, whose initializer reads root_.path(): members are initialized in
  // declaration order.
  TempFolder root_;
  ProgramPlaces places_{.program_folder = root_.path() / "usr" / "bin",
                        .documents_folder = root_.path() / "home" / "Documents"};
  Document project_;
};

TEST_F(SaveSourceWhereItCanTest, WritesIntoTheProgramFolderWhenItCan) {
  const PlacedSave saved = SaveSourceWhereItCan(project_, places_, true);
  ASSERT_EQ(saved.result.status, SaveStatus::kSaved) << saved.result.detail;
  EXPECT_FALSE(saved.in_documents);
  EXPECT_EQ(saved.result.path, places_.program_folder / "welcome.sma");
  EXPECT_TRUE(ReadFile(saved.result.path).starts_with("#include <amxmodx>\r\n"));
  EXPECT_FALSE(fs::exists(places_.documents_folder));
}

TEST_F(SaveSourceWhereItCanTest, MakesAMissingDocumentsFolderAndWritesThere) {
  const PlacedSave saved = SaveSourceWhereItCan(project_, places_, false);
  ASSERT_EQ(saved.result.status, SaveStatus::kSaved) << saved.result.detail;
  EXPECT_TRUE(saved.in_documents);
  EXPECT_EQ(saved.result.path, places_.documents_folder / "welcome.sma");
  EXPECT_TRUE(ReadFile(saved.result.path).starts_with("#include <amxmodx>\r\n"));
  // The folder could really be written into here, so its being empty shows that the flag passed in
  // decides.
  EXPECT_TRUE(fs::is_empty(places_.program_folder));
}

TEST_F(SaveSourceWhereItCanTest, DocumentsFolderThatCannotBeMadeFailsSayingWhere) {
  // The parent has to exist first, as ofstream makes no folders. A plain file at the folder's own
  // path then blocks its creation even for root, whom permissions would not stop.
  fs::create_directories(places_.documents_folder.parent_path());
  std::ofstream(places_.documents_folder) << "a file, not a folder";
  const PlacedSave saved = SaveSourceWhereItCan(project_, places_, false);
  EXPECT_EQ(saved.result.status, SaveStatus::kWriteFailed);
  EXPECT_TRUE(saved.in_documents);
  EXPECT_EQ(saved.result.path, places_.documents_folder / "welcome.sma");
  EXPECT_THAT(saved.result.detail, ::testing::HasSubstr("cannot be made"));
  EXPECT_THAT(saved.result.detail, ::testing::HasSubstr(places_.documents_folder.string()));
}

}  // namespace
}  // namespace quorvel
