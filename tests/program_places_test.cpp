/*
 * Checks how the program's own folder decides where its data, plug-ins and example projects are
 * looked for, and which folders count as writable. Each test builds a real folder tree with
 * Layout, passes paths inside it to the function under test, and compares the result with paths
 * joined from the same root. Nothing in the results therefore depends on what is installed on the
 * machine. Where a function returns a list, the expected order is checked as well as the contents.
 */
#include "app/program_places.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "temp_folder.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

// A folder tree under a fresh temporary root: names ending in "/" are folders, others files.
class Layout {
 public:
  // Parents are made along with each entry and a folder that already stands is no error, so
  // entries can come in any order and share parents.
  explicit Layout(const std::vector<std::string>& entries) {
    for (const std::string& entry : entries) {
      if (entry.ends_with('/')) {
        fs::create_directories(root_.path() / entry);
      } else {
        // An output stream creates a file but no folders, so the parent has to exist first. For
        // "usr/share/quorvel" this makes "usr/share", and the last name then becomes a file.
        fs::create_directories((root_.path() / entry).parent_path());
        std::ofstream(root_.path() / entry) << "x";
      }
    }
  }
  // Joins names without looking at the disk, so it also gives paths that do not exist, such as
  // "missing" below.
  fs::path operator/(const std::string& relative) const { return root_.path() / relative; }

 private:
  TempFolder root_;
};

struct InstalledCase {
  const char* name;
  std::vector<std::string> layout;
  std::string program_folder;
  std::string data_folder;  // empty: not an installed program
  // GoogleTest prints a parameter through this function; without it a failing case would be shown
  // as raw bytes.
  friend void PrintTo(const InstalledCase& c, std::ostream* out) { *out << c.name; }
};

class InstalledDataFolderTest : public ::testing::TestWithParam<InstalledCase> {};

TEST_P(InstalledDataFolderTest, FindsTheDataFolderBesideBin) {
  const InstalledCase& c = GetParam();
  const Layout layout(c.layout);
  // The empty case is kept apart because joining the root with "" gives the root with a trailing
  // separator, not an empty path.
  const fs::path expected = c.data_folder.empty() ? fs::path() : layout / c.data_folder;
  EXPECT_EQ(InstalledDataFolder(layout / c.program_folder), expected);
}

// The paths are compared exactly, so "usr/bin/" and "usr/./bin" must both give "usr/share/quorvel"
// with no leftover separator or dot. Any other failed condition gives an empty path: a wrong
// folder name, nothing in "share", or a file in the data folder's place.
INSTANTIATE_TEST_SUITE_P(
    Layouts, InstalledDataFolderTest,
    ::testing::Values(
        InstalledCase{"BuildFolder", {"build/bin/"}, "build/bin", ""},
        InstalledCase{
            "Installed", {"usr/bin/", "usr/share/quorvel/"}, "usr/bin", "usr/share/quorvel"},
        InstalledCase{"TrailingSeparator",
                      {"usr/bin/", "usr/share/quorvel/"},
                      "usr/bin/",
                      "usr/share/quorvel"},
        InstalledCase{
            "DotSegments", {"usr/bin/", "usr/share/quorvel/"}, "usr/./bin", "usr/share/quorvel"},
        InstalledCase{"FolderNotNamedBin", {"opt/tools/", "opt/share/quorvel/"}, "opt/tools", ""},
        InstalledCase{"NoDataFolder", {"usr/bin/", "usr/share/"}, "usr/bin", ""},
        InstalledCase{"DataFolderIsAFile", {"usr/bin/", "usr/share/quorvel"}, "usr/bin", ""}),
    [](const auto& info) { return info.param.name; });

TEST(PluginPlacesTest, ProgramRunFromAFolderReadsOnlyItsOwnPlugins) {
  const Layout layout({"build/bin/", "home/.local/share/quorvel/plugins/"});
  // The user's plug-in folder exists in this layout, so its absence from the result comes from the
  // program not being installed and not from a missing folder.
  const ProgramPlaces places{.program_folder = layout / "build/bin",
                             .user_data_folder = layout / "home/.local/share"};
  EXPECT_THAT(PluginPlaces(places), ElementsAre(layout / "build/bin/plugins"));
}

TEST(PluginPlacesTest, InstalledProgramReadsItsFolderThenTheDataFolderThenTheUsers) {
  // None of the three "plugins" folders is created, so the list holds places to look in, whether
  // or not they exist.
  const Layout layout({"usr/bin/", "usr/share/quorvel/"});
  ProgramPlaces places{.program_folder = layout / "usr/bin",
                       .user_data_folder = layout / "home/.local/share"};
  EXPECT_THAT(PluginPlaces(places),
              ElementsAre(layout / "usr/bin/plugins", layout / "usr/share/quorvel/plugins",
                          layout / "home/.local/share/quorvel/plugins"));

  // An empty user folder must add no entry at all; joined blindly it would give the relative path
  // "quorvel/plugins".
  places.user_data_folder.clear();
  EXPECT_THAT(PluginPlaces(places),
              ElementsAre(layout / "usr/bin/plugins", layout / "usr/share/quorvel/plugins"));
}

TEST(PluginPlacesTest, ProgramInstalledIntoTheUsersOwnFolderReadsItsPluginsOnce) {
  // Installed with the prefix ~/.local, the data folder is the user's: read twice, every
  // plug-in would collide with itself.
  const Layout layout({"home/.local/bin/", "home/.local/share/quorvel/plugins/"});
  // The user folder ends in a separator here while the data folder found beside "bin" does not, so
  // the duplicate must be recognised despite the different spelling.
  const ProgramPlaces places{.program_folder = layout / "home/.local/bin",
                             .user_data_folder = layout / "home/.local/share/"};
  EXPECT_THAT(PluginPlaces(places), ElementsAre(layout / "home/.local/bin/plugins",
                                                layout / "home/.local/share/quorvel/plugins"));
}

// Installed, the examples are the data folder's and the program folder's own are not read; run
// from a build folder, its "examples". Only *.qvproj files, in name order: a folder or another
// file beside them is no example.
TEST(ExampleProjectsTest, ListsTheProjectFilesOfTheOneExamplesFolder) {
  const Layout layout({"usr/bin/examples/stray.qvproj", "usr/share/quorvel/examples/welcome.qvproj",
                       "usr/share/quorvel/examples/advert.qvproj",
                       "usr/share/quorvel/examples/notes.txt",
                       "usr/share/quorvel/examples/folder.qvproj/", "build/bin/examples/a.qvproj"});
  EXPECT_THAT(ExampleProjects({.program_folder = layout / "usr/bin"}),
              ElementsAre(layout / "usr/share/quorvel/examples/advert.qvproj",
                          layout / "usr/share/quorvel/examples/welcome.qvproj"));
  EXPECT_THAT(ExampleProjects({.program_folder = layout / "build/bin"}),
              ElementsAre(layout / "build/bin/examples/a.qvproj"));
  // A program folder that does not exist gives an empty list, not an exception.
  EXPECT_THAT(ExampleProjects({.program_folder = layout / "nowhere/bin"}), testing::IsEmpty());
}

TEST(CanWriteIntoTest, OnlyAnExistingFolderThatGrantsWriting) {
  const Layout layout({"folder/", "file", "locked/"});
  EXPECT_TRUE(CanWriteInto(layout / "folder"));
  EXPECT_FALSE(CanWriteInto(layout / "missing"));
  EXPECT_FALSE(CanWriteInto(layout / "file"));
  ::chmod((layout / "locked").c_str(), 0555);
  if (::geteuid() != 0) {  // the superuser writes anywhere
    EXPECT_FALSE(CanWriteInto(layout / "locked"));
  }
  ::chmod((layout / "locked").c_str(), 0755);
}

}  // namespace
}  // namespace quorvel
