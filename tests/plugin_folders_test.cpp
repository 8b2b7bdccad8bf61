/*
 * Loads whole folders of plug-ins and checks what they leave behind: pictures, palette nodes,
 * events, the state carried along, and problems. Load lists the folders, runs the picture pass
 * over them and then the catalogue pass, and gathers the outcome in a Loaded that the tests read.
 * The input is either fixture folders, some of them compared with a text dump, or folders that
 * GeneratedPlugins writes at run time for links, pipes, huge files and garbage. FakePictureLoader
 * takes the platform reader's place and records which files it was asked for.
 */
#include "catalog/plugin_folders.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/command_palette.h"
#include "catalog/picture_loader.h"
#include "catalog/plugin_picture_path.h"
#include "catalog/plugin_text_file.h"
#include "model/picture_list.h"
#include "temp_folder.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

const fs::path kFixtures = fs::path(QUORVEL_FIXTURES) / "plugins";

// Accepts a file that exists and begins like a BMP or a PNG, as the platform's reader would,
// and keeps every path it was asked about.
class FakePictureLoader : public PictureLoader {
 public:
  bool Load(const fs::path& file) override {
    // Noted before the file is opened, so a file that is then turned down is on the list too.
    // Tests use the list to show that a refused path did not get as far as the loader.
    asked.push_back(file);
    std::ifstream in(file, std::ios::binary);
    char head[8] = {};
    in.read(head, sizeof head);
    // Only the bytes that were read count. A short file gives a short view, and one that cannot be
    // opened gives an empty view, which begins like neither format and so is turned down.
    const std::string_view start(head, static_cast<std::size_t>(in.gcount()));
    return start.starts_with("BM") || start.starts_with("\x89PNG\r\n\x1a\n");
  }
  std::vector<fs::path> asked;
};

// What start-up would hold after loading `plugins_dir`, over a stand-in for the built-in
// palette: the group "playergroup" with one command.
struct Loaded {
  // Starts with the built-in pictures, so the first picture of a plug-in gets position
  // kBuiltInPictures + 1.
  PictureList pictures = PictureList::WithBuiltIns();
  CommandPalette palette;
  PluginLoadState state;
  std::vector<PluginEvent> events;  // after the built-in ones
  std::vector<PluginProblem> problems;
  FakePictureLoader loader;
};

// Returns void because it uses ASSERT. A failure in here ends only Load, and the calling test goes
// on with a half-filled Loaded.
void Load(const fs::path& plugins_dir, Loaded& loaded) {
  ASSERT_TRUE(loaded.palette.Add(std::nullopt, "playergroup", "Player Commands", 9));
  const std::optional<int> slay =
      loaded.palette.Add("playergroup", "player-slayplayer", "Slay Player", 56);
  ASSERT_TRUE(slay);
  loaded.palette.SetRecord(*slay, "2\u20221\u2022user_kill(#1)\u2022Slay who?\u2022amxmodx");
  const std::vector<fs::path> folders = ListPluginFolders(plugins_dir).folders;
  // The picture pass goes over all folders before the catalogue pass starts, because the
  // catalogue's lines name pictures that must already be in the list. Its problems also come first
  // in `problems`, and tests that compare them in order rely on that.
  loaded.problems = PluginPicturePass(folders, loaded.pictures, loaded.loader);
  const std::vector<PluginProblem> more = PluginCataloguePass(
      folders, loaded.pictures, loaded.palette, loaded.state, BuiltInEvents(), loaded.events);
  loaded.problems.insert(loaded.problems.end(), more.begin(), more.end());
}

// `key` must be in the palette: the result of Find is dereferenced without a check.
std::vector<std::string> ChildKeys(const CommandPalette& palette, std::string_view key) {
  std::vector<std::string> keys;
  for (const int child : palette.at(*palette.Find(key)).children) {
    keys.push_back(palette.at(child).key);
  }
  return keys;
}

// --- The worked example of a plug-in folder ---

TEST(PluginFolders, WorkedExampleAddsPicturesGroupsAndCommands) {
  Loaded loaded;
  Load(kFixtures / "worked_example" / "plugins", loaded);
  EXPECT_THAT(loaded.problems, IsEmpty());

  // Made canonical because the picture entries hold resolved paths; a link in the way to the
  // fixtures would otherwise make equal files compare as different.
  const fs::path lights = fs::canonical(kFixtures / "worked_example" / "plugins" / "lights");
  ASSERT_EQ(loaded.pictures.size(), kBuiltInPictures + 2u);
  // The key is the file name in lower case, "lamp.bmp", while the path in the next check keeps the
  // spelling on disk, "Lamp.bmp".
  EXPECT_EQ(loaded.pictures.at(kBuiltInPictures + 1).key, "lamp.bmp");
  EXPECT_EQ(loaded.pictures.at(kBuiltInPictures + 1).file, lights / "Lamp.bmp");
  EXPECT_EQ(loaded.pictures.at(kBuiltInPictures + 2).key, "dark.bmp");
  EXPECT_EQ(loaded.pictures.at(kBuiltInPictures + 2).file, lights / "dark.bmp");

  const CommandPalette& palette = loaded.palette;
  // The first root is the "playergroup" that Load puts in, the second the plug-in's own group.
  ASSERT_EQ(palette.roots().size(), 2u);
  const PaletteNode& group = palette.at(palette.roots()[1]);
  EXPECT_EQ(group.key, "lightsgroup");
  EXPECT_EQ(group.caption, "Lights Commands [Plugin]");
  EXPECT_EQ(group.picture, kBuiltInPictures + 1);
  EXPECT_EQ(group.record, "");
  EXPECT_THAT(ChildKeys(palette, "lightsgroup"), ElementsAre("lights-map"));

  const PaletteNode& sub_group = palette.at(*palette.Find("lights-map"));
  EXPECT_EQ(sub_group.caption, "Map lights");
  EXPECT_EQ(sub_group.picture, std::nullopt);
  EXPECT_EQ(sub_group.record, "");
  EXPECT_THAT(ChildKeys(palette, "lights-map"), ElementsAre("lights-setlights"));

  const PaletteNode& set_lights = palette.at(*palette.Find("lights-setlights"));
  EXPECT_EQ(set_lights.caption, "Set map lights");
  EXPECT_EQ(set_lights.picture, kBuiltInPictures + 2);
  EXPECT_EQ(set_lights.record,
            "2\u20221\u2022set_lights(\"&1\")\u2022Light (a = dark | z = bright):\u2022engine");

  // A plug-in may put a command into a group it did not make; the command then goes after the
  // children already there.
  EXPECT_THAT(ChildKeys(palette, "playergroup"), ElementsAre("player-slayplayer", "lights-bell"));
  const PaletteNode& bell = palette.at(*palette.Find("lights-bell"));
  EXPECT_EQ(bell.caption, "Ring a bell");
  EXPECT_EQ(bell.picture, std::nullopt);
  EXPECT_EQ(bell.record,
            "2\u20221\u2022client_cmd(#1,\"spk buttons/bell1\")\u2022Ring for who? (0 = ALL):"
            "\u2022amxmodx");

  // The state holds what was read last. "lights-bell" went under "playergroup", yet the group key
  // is still that of the group the plug-in's info made.
  EXPECT_EQ(loaded.state.caption, "Ring a bell");
  EXPECT_EQ(loaded.state.key, "lights-bell");
  EXPECT_EQ(loaded.state.group_key, "lightsgroup");
}

TEST(PluginFolders, ShippedExampleLoadsWithoutProblems) {
  Loaded loaded;
  Load(fs::path(QUORVEL_EXAMPLES) / "plugins", loaded);
  EXPECT_THAT(loaded.problems, IsEmpty());
  EXPECT_EQ(loaded.pictures.size(), kBuiltInPictures + 2u);
  const PaletteNode& group = loaded.palette.at(*loaded.palette.Find("greetgroup"));
  EXPECT_EQ(group.caption, "Greetings Commands [Plugin]");
  EXPECT_EQ(group.picture, kBuiltInPictures + 1);
  EXPECT_THAT(ChildKeys(loaded.palette, "greet-welcome"),
              ElementsAre("greet-hello", "greet-twolines", "greet-new"));
  EXPECT_THAT(ChildKeys(loaded.palette, "playergroup"),
              ElementsAre("player-slayplayer", "greet-centre"));
  EXPECT_EQ(loaded.palette.at(*loaded.palette.Find("greet-hello")).record,
            "2\u20221\u2022client_print(#1,print_chat,\"&2\")\u2022"
            "Say it to who? (id = the player of the event) (0 = ALL):\u2022Message:\u2022amxmodx");
}

// The README shows the example's files as they are, "•" for the separator byte.
TEST(PluginFolders, ReadmeShowsTheShippedExampleAsItIs) {
  const std::string readme = ReadFile(fs::path(QUORVEL_SOURCE_DIR) / "README.md");
  for (const char* name : {"precache_program.txt", "info.txt", "commands.txt"}) {
    std::string shown;
    // Turns the file's bytes into what the README can show: byte 0x95 becomes "•" and the CR of
    // each line end is dropped, so a line "a", 0x95, "b", CR, LF reads "a•b" and a line feed.
    for (const char c : ReadFile(fs::path(QUORVEL_EXAMPLES) / "plugins" / "greetings" / name)) {
      if (c == '\x95') {
        shown += "\u2022";
      } else if (c != '\r') {
        shown += c;
      }
    }
    // The closing fence follows the text directly, so each example file has to end with a line
    // end. A change to an example file must be made in the README as well.
    EXPECT_THAT(readme, HasSubstr("`" + std::string(name) + "`\n```\n" + shown + "```\n")) << name;
  }
}

// --- Golden cases: each folder under fixtures/plugins/ beside the dump it must give ---

// Bytes below 0x20 written as \xNN, so that line ends inside texts stay visible.
std::string Shown(std::string_view text) {
  std::string shown = "\"";
  for (const char c : text) {
    // char may be signed, which would make the bytes of UTF-8 letters negative: they would fail
    // the test against 0x20 and then index kHex below zero.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7F) {
      shown += c;
      continue;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    shown += "\\x";
    // The high four bits give the first digit and the low four the second: 0x0D becomes "\x0d".
    shown += kHex[byte >> 4];
    shown += kHex[byte & 0xF];
  }
  return shown + "\"";
}

// Compares the paths as text only, so `path` has to be canonical already, as `plugins_dir` is made
// here. The result uses "/" and does not depend on where the sources lie, which lets the dumps be
// kept as files.
std::string Relative(const fs::path& path, const fs::path& plugins_dir) {
  return path.lexically_relative(fs::canonical(plugins_dir)).generic_string();
}

// Writes a node before its children, two blanks deeper per level, so the dump shows both nesting
// and order. A node without a picture or record gets no such word, which tells "none" apart from a
// value.
void DumpNode(const CommandPalette& palette, int position, int depth, std::ostream& out) {
  const PaletteNode& node = palette.at(position);
  out << std::string(2 * depth, ' ') << node.key << " " << Shown(node.caption);
  if (node.picture) out << " picture " << *node.picture;
  if (!node.record.empty()) out << " record " << Shown(node.record);
  out << "\n";
  for (const int child : node.children) DumpNode(palette, child, depth + 1, out);
}

std::string Dump(const Loaded& loaded, const fs::path& plugins_dir) {
  std::ostringstream out;
  out << "pictures\n";
  // Built-in pictures are left out: they are the same in each case, and a new one would otherwise
  // change the dumps. Positions count from 1, hence "<=" in the condition.
  for (int position = kBuiltInPictures + 1; position <= static_cast<int>(loaded.pictures.size());
       ++position) {
    const PictureEntry& entry = loaded.pictures.at(position);
    out << "  " << position << " " << Shown(entry.key.value_or("(no key)")) << " "
        << Relative(entry.file, plugins_dir);
    out << "\n";
  }
  out << "palette\n";
  for (const int root : loaded.palette.roots()) DumpNode(loaded.palette, root, 1, out);
  out << "state\n  caption " << Shown(loaded.state.caption) << "\n  key " << Shown(loaded.state.key)
      << "\n  group key " << Shown(loaded.state.group_key) << "\n";
  // Only a case whose folders add events has the part: the others were written before it.
  if (!loaded.events.empty()) out << "events\n";
  for (const PluginEvent& event : loaded.events) {
    out << "  " << event.key << " " << Shown(event.caption);
    if (event.picture) out << " picture " << *event.picture;
    out << " record " << Shown(event.record) << " module " << Shown(event.include_module) << "\n";
  }
  out << "loader asked\n";
  for (const fs::path& file : loaded.loader.asked) {
    out << "  " << Relative(file, plugins_dir) << "\n";
  }
  out << "problems\n";
  for (const PluginProblem& problem : loaded.problems) {
    out << "  " << Relative(problem.folder, plugins_dir) << "/" << problem.file << " line "
        << problem.line << ": " << problem.reason << "\n";
  }
  return out.str();
}

class PluginFoldersGolden : public ::testing::TestWithParam<const char*> {};

// QUORVEL_UPDATE_GOLDEN=1 rewrites the expected dumps; read their diff before committing.
TEST_P(PluginFoldersGolden, DumpMatchesExpected) {
  const fs::path dir = kFixtures / GetParam();
  // Canonical before Load sees it, so that the folders in the problems share their beginning with
  // the path that Relative takes off.
  const fs::path plugins_dir = fs::canonical(dir / "plugins");
  Loaded loaded;
  Load(plugins_dir, loaded);
  const std::string dump = Dump(loaded, plugins_dir);
  if (std::getenv("QUORVEL_UPDATE_GOLDEN") != nullptr) {
    // The temporary stream is closed at the end of this statement, so the comparison below already
    // reads the new content. With the variable set, the test therefore passes whatever the dump
    // was, as long as the file can be written.
    std::ofstream(dir / "expected.txt", std::ios::binary) << dump;
  }
  EXPECT_EQ(dump, ReadFile(dir / "expected.txt"));
}

// Each string is both the folder under the fixtures and the test's name, so a new case needs a
// folder name made of letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(
    Cases, PluginFoldersGolden,
    ::testing::Values("state_carried", "picture_keys", "line_ends_and_encoding", "precache_missing",
                      "precache_without_end", "precache_bad_pictures", "precache_outside_folder",
                      "precache_duplicate_key", "info_missing", "info_without_end",
                      "info_blank_line", "info_short_lines", "info_empty_key", "info_duplicate_key",
                      "info_two_groups", "commands_missing", "commands_without_end",
                      "commands_blank_line", "commands_short_lines", "commands_unknown_parent",
                      "commands_parent_is_command", "commands_duplicate_key",
                      "commands_record_shapes", "events_shapes", "events_refused"),
    [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// --- Folders written at run time: links, odd files and files too big to commit ---

class GeneratedPlugins : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(plugins()); }

  const fs::path& root() const { return temp_.path(); }
  fs::path plugins() const { return root() / "plugins"; }

  // Writes the lines with "|" as the separator byte 0x95 and CR LF after every line.
  void WriteLines(const fs::path& relative, std::initializer_list<std::string_view> lines) {
    std::string bytes;
    // No "*END*" is added here, so a test can leave it out; one that wants a complete file has to
    // give it as its last line.
    for (std::string_view line : lines) bytes += WithSeparators(line) + "\r\n";
    WriteBytes(relative, bytes);
  }
  static std::string WithSeparators(std::string_view text) {
    std::string bytes(text);
    // Each "|" becomes one byte, so the length of a line stays as written, which the tests at the
    // 64 KB limit need. A line cannot hold a "|" of its own.
    std::replace(bytes.begin(), bytes.end(), '|', '\x95');
    return bytes;
  }
  void WriteBytes(const fs::path& relative, std::string_view bytes) {
    const fs::path path = plugins() / relative;
    // The parent folders are made as needed, so naming a file is enough to create its plug-in
    // folder. A relative path starting with "../" lands beside "plugins", which tests use for
    // files that lie outside.
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
  void WritePicture(const fs::path& relative) {
    // Copies a real fixture picture, because FakePictureLoader turns down a file that does not
    // begin like a BMP or PNG.
    WriteBytes(relative, ReadFile(kFixtures / "worked_example/plugins/lights/Lamp.bmp"));
  }
  // A folder that loads: one picture, a group "<name>group" with it and one command.
  void WriteGoodFolder(const std::string& name) {
    WriteLines(name + "/precache_program.txt", {name + ".bmp", "*END*"});
    WritePicture(name + "/" + name + ".bmp");
    // The list holds views of strings that live only until this call returns. Keeping such a list
    // in a variable first would leave the views dangling.
    WriteLines(name + "/info.txt",
               {"name|" + name, "shortname|" + name + "group", "image|" + name + ".bmp", "*END*"});
    WriteLines(name + "/commands.txt",
               {"command|" + name + "group|Go|" + name + "-go|*|1|go()|amxmodx", "*END*"});
  }
  // Each good folder's picture, group and command are there.
  void ExpectGoodFoldersLoaded(const Loaded& loaded, std::initializer_list<std::string> names) {
    for (const std::string& name : names) {
      EXPECT_TRUE(loaded.pictures.Find(name + ".bmp")) << name;
      EXPECT_NE(loaded.palette.Find(name + "group"), std::nullopt) << name;
      EXPECT_NE(loaded.palette.Find(name + "-go"), std::nullopt) << name;
    }
  }
  // Keeps the order of loading: a folder's problems from the picture pass stand before those from
  // the catalogue pass. A folder reached by a link goes by the link's name.
  std::vector<PluginProblem> ProblemsOf(const Loaded& loaded, std::string_view folder) const {
    std::vector<PluginProblem> found;
    for (const PluginProblem& problem : loaded.problems) {
      if (problem.folder.filename() == folder) found.push_back(problem);
    }
    return found;
  }

  TempFolder temp_;
};

std::vector<std::string> Names(const std::vector<fs::path>& folders) {
  std::vector<std::string> names;
  for (const fs::path& folder : folders) names.push_back(folder.filename().string());
  return names;
}

TEST_F(GeneratedPlugins, ListsDirectoriesByNameIgnoringAsciiCase) {
  // "Alpha" and "alpha" are equal when case is ignored and are then put in byte order, capital
  // first. The listing also takes a link that leads to a folder, under the link's own name, and
  // leaves out plain files, a link to nothing and a link to itself.
  for (const char* name : {"beta", "alpha", "Alpha", "_under", "Zed", "empty"}) {
    fs::create_directory(plugins() / name);
  }
  WriteBytes("file.txt", "not a folder");
  fs::create_directory_symlink("beta", plugins() / "link-to-beta");
  fs::create_directory_symlink("gone", plugins() / "broken");
  fs::create_directory_symlink("loop", plugins() / "loop");
  const std::vector<fs::path> folders = ListPluginFolders(plugins()).folders;
  // "_" sorts before letters only when upper case is folded down, not letters up.
  EXPECT_THAT(Names(folders),
              ElementsAre("_under", "Alpha", "alpha", "beta", "empty", "link-to-beta", "Zed"));
  // The paths are the given folder with the name added; links in them are not resolved at this
  // stage.
  EXPECT_EQ(folders.front(), plugins() / "_under");
}

TEST_F(GeneratedPlugins, NoPluginsFolderGivesNoFolders) {
  const PluginFolderList missing = ListPluginFolders(root() / "missing");
  EXPECT_THAT(missing.folders, IsEmpty());
  EXPECT_EQ(missing.error, std::nullopt) << "a program folder without plug-ins is no fault";
  // Written through "../", so the file lies next to "plugins" and can be passed as if it were the
  // plug-ins folder.
  WriteBytes("../plain-file", "x");
  EXPECT_THAT(ListPluginFolders(root() / "plain-file").folders, IsEmpty());
}

// A "plugins" that is there but no folder that can be listed says why, without blocking.
TEST_F(GeneratedPlugins, UnlistablePluginsFolderSaysWhy) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* error;
  };
  const Case cases[] = {
      {"a file", [](const fs::path& p) { std::ofstream(p) << "x"; }, "Not a directory"},
      {"a named pipe", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); },
       "Not a directory"},
      {"a loop of links", [](const fs::path& p) { fs::create_directory_symlink(p, p); },
       "Too many levels of symbolic links"},
      {"no permission",
       [](const fs::path& p) {
         fs::create_directory(p);
         fs::permissions(p, fs::perms::none);
       },
       "Permission denied"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh folder for each case, since each one makes something else under the same name
    // "plugins".
    TempFolder program;
    const fs::path dir = program.path() / "plugins";
    c.make(dir);
    std::error_code probe_error;
    // Tries the listing with the standard library first. The superuser can read a folder without
    // permissions, so the expected error would not arise and the case is passed over.
    fs::directory_iterator probe(dir, probe_error);
    if (!probe_error) continue;  // "no permission", for a user who reads folders without it
    const PluginFolderList list = ListPluginFolders(dir);
    EXPECT_THAT(list.folders, IsEmpty());
    EXPECT_EQ(list.error, c.error);
    std::error_code ignored;
    fs::permissions(dir, fs::perms::owner_all, ignored);  // so that the folder can be removed
  }
}

TEST_F(GeneratedPlugins, BinaryGarbageEndsOnlyItsOwnFolder) {
  WriteGoodFolder("a");
  // A fixed seed makes the same bytes on each run, so a failure can be repeated.
  std::mt19937 random(1252);
  for (const char* file : {"precache_program.txt", "info.txt", "commands.txt"}) {
    std::string garbage(64 * 1024, '\0');
    for (char& c : garbage) c = static_cast<char>(random());
    WriteBytes(fs::path("b") / file, garbage);
  }
  WriteGoodFolder("c");
  Loaded loaded;
  Load(plugins(), loaded);
  // One good folder comes before the garbage and one after it, so both the results already taken
  // and the ones still to come are shown to survive.
  ExpectGoodFoldersLoaded(loaded, {"a", "c"});
  EXPECT_THAT(ProblemsOf(loaded, "b"), ::testing::SizeIs(2));  // one per pass
}

// No real plug-in comes near 4 MB a file or 64 KB a line: a file larger is refused before it
// is read, a longer line is a problem of its line; up to the limits everything is read whole.
TEST_F(GeneratedPlugins, HugeFilesAndLinesEndOnlyTheirFolder) {
  // 64 KB is 65536 bytes. b_long goes one over with its added "y", while c_edge uses the length as
  // it is and must load without a problem.
  const std::string longest(64 * 1024, 'x');
  WriteLines("a_big/precache_program.txt", {std::string(10 * 1024 * 1024, 'x'), "*END*"});
  WriteLines("b_long/precache_program.txt", {"*END*"});
  WriteLines("b_long/info.txt",
             {longest + "y", "name|Long", "shortname|longgroup", "image|*", "*END*"});
  WriteLines("c_edge/precache_program.txt", {"*END*"});
  WriteLines("c_edge/info.txt", {longest, "name|Edge", "shortname|edgegroup", "image|*", "*END*"});
  std::string commands;
  // Each of these lines takes 36 bytes with its line end, so together they are 3600000 bytes. With
  // the long command line added the file still stays under 4 MB, and must therefore be read whole.
  for (int i = 0; i < 100'000; ++i) commands += "// one of a hundred thousand lines\r\n";
  // The command's line is exactly 64 KB long: 43 bytes beside its caption.
  const std::size_t caption = longest.size() - 43;
  // "command|edgegroup|" is 18 bytes and the rest of the line before its line end 25, together the
  // 43. The caption gets the other 65493.
  commands += WithSeparators("command|edgegroup|") + std::string(caption, 'c');
  commands += WithSeparators("|edge-go|*|1|go()|amxmodx\r\n*END*\r\n");
  WriteBytes("c_edge/commands.txt", commands);
  WriteGoodFolder("next");
  Loaded loaded;
  Load(plugins(), loaded);

  const std::vector<PluginProblem> big = ProblemsOf(loaded, "a_big");
  // Only the first problem is looked at. The folder has no info.txt either, so the catalogue pass
  // may add a problem of its own.
  ASSERT_FALSE(big.empty());
  EXPECT_EQ(big[0].file, "precache_program.txt");
  EXPECT_EQ(big[0].line, 0);
  EXPECT_EQ(big[0].reason,
            "the file holds 10485769 bytes, more than the 4 MB a plug-in file "
            "may hold, so it is not read");
  EXPECT_THAT(ProblemsOf(loaded, "b_long"),
              ElementsAre(::testing::AllOf(
                  ::testing::Field(&PluginProblem::file, "info.txt"),
                  ::testing::Field(&PluginProblem::line, 1),
                  ::testing::Field(&PluginProblem::reason,
                                   "the line is longer than the 64 KB a plug-in line may hold"))));
  EXPECT_EQ(loaded.palette.Find("longgroup"), std::nullopt);
  EXPECT_THAT(ProblemsOf(loaded, "c_edge"), IsEmpty());
  ASSERT_NE(loaded.palette.Find("edge-go"), std::nullopt);
  // The full length shows that the long caption was not cut on its way into the palette.
  EXPECT_EQ(loaded.palette.at(*loaded.palette.Find("edge-go")).caption.size(), caption);
  ExpectGoodFoldersLoaded(loaded, {"next"});
}

// events.txt is read as the other files are: bounded in size and in line length, never a
// folder or a named pipe, garbage one problem; a folder without one has no events and no
// problem.
TEST_F(GeneratedPlugins, EventsFilesAreBoundedAsTheOtherFiles) {
  const std::string longest(64 * 1024, 'x');
  // Builds a line of the events file. The key is used twice, as the key and in the function's
  // name, so its length counts double: with "e_ev" the parts beside the caption come to 39 bytes.
  const auto event_line = [](const std::string& key, const std::string& caption) {
    return "event|" + caption + "|" + key + "|*|reg()|" + key + "_h()||||amxmodx";
  };
  WriteGoodFolder("a_big");
  {
    std::ofstream out(plugins() / "a_big" / "events.txt", std::ios::binary);
    out << std::string(5 * 1024 * 1024, 'x');
  }
  WriteGoodFolder("b_long");
  WriteLines("b_long/events.txt", {longest + "y", event_line("b_ev", "Never"), "*END*"});
  WriteGoodFolder("c_dir");
  fs::create_directories(plugins() / "c_dir" / "events.txt");
  WriteGoodFolder("d_pipe");
  // Opening a pipe for reading waits until someone writes to it, and nobody does here. A reader
  // that did not look at the kind of file first would hang the test.
  ASSERT_EQ(mkfifo((plugins() / "d_pipe" / "events.txt").c_str(), 0600), 0);
  WriteGoodFolder("e_edge");
  // The line is exactly 64 KB long: 39 bytes beside its caption.
  const std::size_t caption = longest.size() - 39;
  WriteLines("e_edge/events.txt", {event_line("e_ev", std::string(caption, 'c')), "*END*"});
  WriteGoodFolder("f_garbage");
  std::mt19937 random(95);
  std::string garbage(64 * 1024, '\0');
  for (char& c : garbage) c = static_cast<char>(random());
  WriteBytes("f_garbage/events.txt", garbage);
  WriteGoodFolder("g_none");
  Loaded loaded;
  Load(plugins(), loaded);

  // A bad events file costs the folder its events only; its picture, group and command are still
  // there.
  ExpectGoodFoldersLoaded(loaded,
                          {"a_big", "b_long", "c_dir", "d_pipe", "e_edge", "f_garbage", "g_none"});
  // Leaves out problems of the folder's other files, so that each check below concerns events.txt
  // alone.
  const auto events_problem = [&](std::string_view folder) {
    std::vector<PluginProblem> found;
    for (const PluginProblem& problem : ProblemsOf(loaded, folder)) {
      if (problem.file == "events.txt") found.push_back(problem);
    }
    return found;
  };
  using ::testing::AllOf;
  using ::testing::Field;
  EXPECT_THAT(events_problem("a_big"),
              ElementsAre(AllOf(Field(&PluginProblem::line, 0),
                                Field(&PluginProblem::reason, HasSubstr("more than the 4 MB")))));
  EXPECT_THAT(
      events_problem("b_long"),
      ElementsAre(AllOf(Field(&PluginProblem::line, 1),
                        Field(&PluginProblem::reason, HasSubstr("longer than the 64 KB")))));
  EXPECT_THAT(events_problem("c_dir"),
              ElementsAre(Field(&PluginProblem::reason, "this is a folder, not a file")));
  EXPECT_THAT(events_problem("d_pipe"),
              ElementsAre(Field(&PluginProblem::reason, "this is not an ordinary file")));
  EXPECT_THAT(events_problem("e_edge"), IsEmpty());
  EXPECT_THAT(events_problem("f_garbage"), ::testing::SizeIs(1));
  EXPECT_THAT(ProblemsOf(loaded, "g_none"), IsEmpty());
  // Only the event at the limit is left. "b_ev" is a proper line, but it comes after the line that
  // is too long, and reading had ended there.
  ASSERT_EQ(loaded.events.size(), 1u);
  EXPECT_EQ(loaded.events[0].key, "e_ev");
  EXPECT_EQ(loaded.events[0].caption.size(), caption);
}

TEST_F(GeneratedPlugins, ACommandChainEndsAtItsSecondLink) {
  WriteLines("deep/info.txt", {"name|Deep", "shortname|deepgroup", "image|*", "*END*"});
  std::string commands = WithSeparators("command|deepgroup|Link|deep-0|*|1|x()|amxmodx\r\n");
  // Each line names the command before it as its parent. If commands could hold commands, this
  // would build a tree 30000 levels deep, and code that walks it by recursion could run out of
  // stack.
  constexpr int kLinks = 30'000;
  for (int i = 1; i < kLinks; ++i) {
    commands += WithSeparators("command|deep-" + std::to_string(i - 1) + "|Link|deep-" +
                               std::to_string(i) + "|*|1|x()|amxmodx\r\n");
  }
  WriteBytes("deep/commands.txt", commands + "*END*\r\n");
  WriteLines("deep/precache_program.txt", {"*END*"});
  WriteGoodFolder("next");
  Loaded loaded;
  Load(plugins(), loaded);

  EXPECT_THAT(ChildKeys(loaded.palette, "deepgroup"), ElementsAre("deep-0"));
  EXPECT_EQ(loaded.palette.Find("deep-1"), std::nullopt);
  const std::vector<PluginProblem> problems = ProblemsOf(loaded, "deep");
  // One problem, not 29999: the second line is refused, and the rest of the file is skipped with
  // it.
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].file, "commands.txt");
  EXPECT_EQ(problems[0].line, 2);
  EXPECT_THAT(problems[0].reason, HasSubstr("\"deep-0\" names a command, not a group"));
  ExpectGoodFoldersLoaded(loaded, {"next"});
  // Positions in the palette count from 1 to its size. The depth is checked over the whole
  // palette, not just over this plug-in's nodes.
  for (int position = 1; position <= static_cast<int>(loaded.palette.size()); ++position) {
    EXPECT_LE(loaded.palette.at(position).depth, 3) << loaded.palette.at(position).key;
  }
}

TEST_F(GeneratedPlugins, LinksAndOddFilesFailWithoutHanging) {
  WriteGoodFolder("a");
  // Seen through this link, "b_up" holds the other plug-in folders but no text files of its own,
  // so its files are reported as not there. The listing must not go down into it again.
  fs::create_directory_symlink(".", plugins() / "b_up");  // the plugins folder itself
  fs::create_directories(plugins() / "c_dirs" / "info.txt");
  fs::create_directories(plugins() / "c_dirs" / "icons");
  WriteLines("c_dirs/precache_program.txt", {"icons", "*END*"});
  WriteLines("d_pipes/precache_program.txt", {"pipe.bmp", "*END*"});
  // Neither pipe has a writer, so opening one for plain reading would block for good. The kind of
  // file has to be settled before that.
  ASSERT_EQ(mkfifo((plugins() / "d_pipes" / "pipe.bmp").c_str(), 0600), 0);
  ASSERT_EQ(mkfifo((plugins() / "d_pipes" / "info.txt").c_str(), 0600), 0);
  WriteGoodFolder("e");
  Loaded loaded;
  Load(plugins(), loaded);

  ExpectGoodFoldersLoaded(loaded, {"a", "e"});
  for (const PluginProblem& problem : ProblemsOf(loaded, "b_up")) {
    EXPECT_EQ(problem.line, 0);
    EXPECT_THAT(problem.reason, HasSubstr("missing"));
  }
  EXPECT_THAT(
      ProblemsOf(loaded, "c_dirs"),
      ElementsAre(
          ::testing::Field(&PluginProblem::reason, HasSubstr("\"icons\" is not an ordinary file")),
          ::testing::Field(&PluginProblem::reason, "this is a folder, not a file")));
  EXPECT_THAT(
      ProblemsOf(loaded, "d_pipes"),
      ElementsAre(::testing::Field(&PluginProblem::reason, HasSubstr("is not an ordinary file")),
                  ::testing::Field(&PluginProblem::reason, "this is not an ordinary file")));
  // Just the two ordinary pictures reached the loader; the folder "icons" and the pipe were turned
  // down earlier.
  EXPECT_THAT(loaded.loader.asked, ElementsAre(fs::canonical(plugins() / "a" / "a.bmp"),
                                               fs::canonical(plugins() / "e" / "e.bmp")));
}

TEST_F(GeneratedPlugins, PicturesOutsideTheFolderAreNeverOpened) {
  WritePicture("../outside.bmp");
  WritePicture("a/inside.bmp");
  fs::create_symlink(root() / "outside.bmp", plugins() / "a" / "escape.bmp");
  fs::create_symlink("inside.bmp", plugins() / "a" / "alias.bmp");
  fs::create_directory(plugins() / "a" / "sub");
  // Different ways to the same outside file: a full path, a link, and "..", written with either
  // slash. In the fourth, "sub\.." is back in "a", and the next two steps lead through "plugins"
  // to the root, where the file lies.
  const std::pair<std::string, std::string> cases[] = {
      {(root() / "outside.bmp").string(), "outside"},
      {"escape.bmp", "outside"},
      {"../../outside.bmp", "outside"},
      {"sub\\..\\..\\..\\outside.bmp", "outside"},
      {"sub\\..\\escape.bmp", "outside"},
      // The system finds no "missing" to go up from; read without it, the line would name the
      // link, and the link the file outside.
      {"missing\\..\\escape.bmp", "is missing"},
  };
  for (const auto& [line, reason] : cases) {
    WriteLines("a/precache_program.txt", {"alias.bmp", line, "*END*"});
    Loaded loaded;
    Load(plugins(), loaded);
    // Contains, not an exact list, because the folder has no info.txt and may get a problem for
    // that as well.
    ASSERT_THAT(ProblemsOf(loaded, "a"),
                ::testing::Contains(
                    ::testing::AllOf(::testing::Field(&PluginProblem::line, 2),
                                     ::testing::Field(&PluginProblem::reason, HasSubstr(reason)))))
        << line;
    // The link inside the folder loads, as the file it names.
    EXPECT_EQ(loaded.pictures.at(kBuiltInPictures + 1).key, "alias.bmp");
    EXPECT_EQ(loaded.pictures.at(kBuiltInPictures + 1).file,
              fs::canonical(plugins() / "a" / "inside.bmp"));
    // Exactly one picture was added, and the next check shows that the loader was asked for that
    // one file only.
    EXPECT_EQ(loaded.pictures.size(), kBuiltInPictures + 1u) << line;
    EXPECT_THAT(loaded.loader.asked, ElementsAre(fs::canonical(plugins() / "a" / "inside.bmp")))
        << line;
  }
}

// Files are found from their plug-in folder open as a descriptor; every outcome and its words
// must be those of the same name resolved by its full path.
TEST_F(GeneratedPlugins, FoundFromTheOpenFolderAsByFullPath) {
  // The folder gathers names of many kinds: plain files, links inside and out, a link to itself,
  // pipes, and a folder without permissions. The test lists no expected outcomes; it resolves each
  // name in both ways and demands the same answer.
  const fs::path folder = plugins() / "a";
  WritePicture("../outside.bmp");
  WritePicture("a/inside.bmp");
  WritePicture("a/sub/deep/in.bmp");
  WriteLines("a/info.txt", {"*END*"});
  fs::create_symlink("inside.bmp", folder / "alias.bmp");
  fs::create_symlink(root() / "outside.bmp", folder / "escape.bmp");
  fs::create_directory_symlink("sub", folder / "sub_link");
  fs::create_directory_symlink(root(), folder / "out");
  fs::create_symlink("loop.bmp", folder / "loop.bmp");
  fs::create_symlink("info.txt", folder / "info_link.txt");
  fs::create_symlink(root() / "outside.bmp", folder / "outside_link.txt");
  ASSERT_EQ(mkfifo((folder / "pipe.bmp").c_str(), 0600), 0);
  ASSERT_EQ(mkfifo((folder / "sub" / "pipe.txt").c_str(), 0600), 0);
  fs::create_directory(folder / "shut");
  WritePicture("a/shut/hidden.bmp");
  // Taken away only after the picture was written, as nothing could be put into the folder
  // afterwards.
  fs::permissions(folder / "shut", fs::perms::none);

  const fs::path resolved = fs::canonical(folder);
  // O_PATH gives a descriptor that serves for finding names below the folder, not for reading it.
  // O_DIRECTORY makes the call fail if the path is not a folder.
  const int fd = ::open(resolved.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  for (const char* line : {"inside.bmp",
                           "sub\\deep\\in.bmp",
                           "sub/deep/in.bmp",
                           "alias.bmp",
                           "escape.bmp",
                           "sub_link\\deep\\in.bmp",
                           "out\\outside.bmp",
                           "loop.bmp",
                           "pipe.bmp",
                           "sub",
                           "sub\\",
                           "sub\\\\deep\\in.bmp",
                           ".\\inside.bmp",
                           "sub\\..\\inside.bmp",
                           "..\\outside.bmp",
                           "missing.bmp",
                           "missing\\..\\escape.bmp",
                           "inside.bmp\\x",
                           "shut\\hidden.bmp",
                           "\\inside.bmp"}) {
    const detail::PicturePath by_path = detail::ResolvePicturePath(resolved, line);
    const detail::PicturePath from_folder = detail::ResolvePicturePath(resolved, line, fd);
    EXPECT_EQ(from_folder.file, by_path.file) << line;
    EXPECT_EQ(from_folder.refusal, by_path.refusal) << line;
    // The name relative to the folder is filled in only when a descriptor was passed. Where it is
    // set, joining it to the folder must give back the full path.
    EXPECT_TRUE(by_path.name_in_folder.empty()) << line;
    if (!from_folder.name_in_folder.empty()) {
      EXPECT_EQ(resolved / from_folder.name_in_folder, from_folder.file) << line;
    }
  }
  for (const char* name : {"info.txt", "missing.txt", "sub", "pipe.bmp", "sub/pipe.txt", "loop.bmp",
                           "info_link.txt", "outside_link.txt", "shut/x.txt"}) {
    detail::PluginTextFile by_path(folder / name);
    detail::PluginTextFile from_folder(folder / name, fd, name);
    EXPECT_EQ(from_folder.open_error(), by_path.open_error()) << name;
    std::string line_by_path;
    std::string line_from_folder;
    // Only a file that opened has a line to compare; for the others the equal error is the whole
    // check.
    if (!by_path.open_error()) {
      EXPECT_EQ(from_folder.ReadLine(line_from_folder), by_path.ReadLine(line_by_path)) << name;
      EXPECT_EQ(line_from_folder, line_by_path) << name;
    }
  }
  ::close(fd);
  // Gives the permissions back so that the temporary folder can be emptied and removed.
  fs::permissions(folder / "shut", fs::perms::owner_all);
}

TEST_F(GeneratedPlugins, UnreadableFileIsAProblem) {
  WriteGoodFolder("a");
  const fs::path info = plugins() / "a" / "info.txt";
  fs::permissions(info, fs::perms::none);
  // The superuser can open the file even so. The test then has nothing to show and is skipped.
  if (std::ifstream(info).is_open()) GTEST_SKIP() << "this user reads files without permission";
  Loaded loaded;
  Load(plugins(), loaded);
  EXPECT_THAT(loaded.problems,
              ElementsAre(::testing::AllOf(
                  ::testing::Field(&PluginProblem::file, "info.txt"),
                  ::testing::Field(&PluginProblem::line, 0),
                  ::testing::Field(&PluginProblem::reason, HasSubstr("cannot be opened")))));
  // Without its info.txt the folder gets no group, though its picture raised no problem.
  EXPECT_EQ(loaded.palette.Find("agroup"), std::nullopt);
}

// --- Problems as lines for the error stream ---

TEST(PluginFolders, ProblemDescriptionNamesFileAndLine) {
  const fs::path folder = fs::path("plugins") / "lights";
  EXPECT_EQ(DescribePluginProblem({folder, "commands.txt", 3, "the parent key is wrong"}),
            (folder / "commands.txt").string() + ": line 3: the parent key is wrong");
  EXPECT_EQ(DescribePluginProblem({folder, "info.txt", 0, "the file is missing"}),
            (folder / "info.txt").string() + ": the file is missing");
}

TEST(PluginFolders, ProblemDescriptionEscapesTheFolderName) {
  // The folder name holds a line feed followed by text that looks like a message of its own, then
  // an escape byte. Both must come out written as "\n" and "\x1b", so that the description stays
  // one line.
  const fs::path forged = fs::path("plugins") / "x\nQuorvel: plug-in skipped from \x1b[31mred";
  EXPECT_EQ(DescribePluginProblem({forged, "info.txt", 0, "the file is missing"}),
            "plugins/x\\nQuorvel: plug-in skipped from \\x1b[31mred/info.txt: the file is missing");
  // A name in Latin-1 bytes is no UTF-8: its bytes are shown by value.
  EXPECT_EQ(DescribePluginProblem({fs::path("caf\xe9"), "info.txt", 2, "why"}),
            "caf\\xe9/info.txt: line 2: why");
}

}  // namespace
}  // namespace quorvel

namespace quorvel {
namespace {

// A "condition" line: accepted as an "Only if" record, or refused with its line and why.
struct ConditionCase {
  const char* name;
  std::string_view line;    // "|" stands for the separator
  std::string_view record;  // empty: refused
  std::string_view problem;
};

// Takes WithParamInterface and not TestWithParam, since GeneratedPlugins already derives from Test
// and a second Test base would make the class ambiguous.
class ConditionLines : public GeneratedPlugins,
                       public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(ConditionLines, AreTakenOrRefusedWithTheirLine) {
  const ConditionCase& c = GetParam();
  WriteGoodFolder("c");
  WriteLines("c/commands.txt",
             {"// a comment first", c.line, "command|cgroup|Go|c-go|*|1|go()|x", "*END*"});
  Loaded loaded;
  Load(plugins(), loaded);
  const std::optional<int> added = loaded.palette.Find("c-if");
  if (c.record.empty()) {
    EXPECT_EQ(added, std::nullopt);
    ASSERT_EQ(loaded.problems.size(), 1u);
    EXPECT_EQ(loaded.problems[0].file, "commands.txt");
    EXPECT_EQ(loaded.problems[0].line, 2);
    EXPECT_THAT(loaded.problems[0].reason, HasSubstr(c.problem));
    EXPECT_EQ(loaded.palette.Find("c-go"), std::nullopt) << "the rest of the file is skipped";
    return;
  }
  EXPECT_THAT(loaded.problems, IsEmpty());
  ASSERT_NE(added, std::nullopt);
  std::string record(c.record);
  // The search goes on from the same place after a replacement. That ends, because none of the
  // three bytes of "•" is a "|".
  for (std::size_t at = record.find('|'); at != std::string::npos; at = record.find('|', at)) {
    record.replace(at, 1, "\u2022");
  }
  EXPECT_EQ(loaded.palette.at(*added).record, record);
  EXPECT_NE(loaded.palette.Find("c-go"), std::nullopt);
}

// An accepted line loses its group, caption, key and picture, and the record starts with "3|2"
// before the condition. A bracket inside a text does not count, so "a(" within quotes is accepted.
// Brackets left open are named by their closers, innermost first: "f(a[1" lacks "])". The line
// without its module has only six parts.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConditionLines,
    ::testing::Values(
        ConditionCase{"Plain", "condition|cgroup|Alive|c-if|*|is_user_alive(id)|amxmodx",
                      "3|2|is_user_alive(id)|amxmodx", ""},
        ConditionCase{"WithAQuestion",
                      "condition|cgroup|Frags|c-if|*|get_user_frags(id) > #1|Frags above:|fun",
                      "3|2|get_user_frags(id) > #1|Frags above:|fun", ""},
        ConditionCase{"IntoABuiltInGroup",
                      "condition|playergroup|Named|c-if|*|equal(map_name, \"a(\")|amxmodx",
                      "3|2|equal(map_name, \"a(\")|amxmodx", ""},
        ConditionCase{"WithoutItsModule", "condition|cgroup|X|c-if|*|is_user_alive(id)", "",
                      "at least seven parts"},
        ConditionCase{"AnEmptyModule", "condition|cgroup|X|c-if|*|#1 > 2|Q:|", "",
                      "include module (the last part) is empty"},
        ConditionCase{"NothingButBlanks", "condition|cgroup|X|c-if|*|#1|Q:|amxmodx", "",
                      "nothing besides its blanks"},
        ConditionCase{"TwoStatements", "condition|cgroup|X|c-if|*|a(); b()|amxmodx", "",
                      "holds \";\""},
        ConditionCase{"AComment", "condition|cgroup|X|c-if|*|a // b|amxmodx", "", "a comment"},
        ConditionCase{"ClosesWhatItDidNotOpen", "condition|cgroup|X|c-if|*|a) || (b|amxmodx", "",
                      "closes \")\""},
        ConditionCase{"LeavesABracketOpen", "condition|cgroup|X|c-if|*|f(a[1|amxmodx", "",
                      "leaves a bracket open: \"])\""},
        ConditionCase{"EndsInsideAText", "condition|cgroup|X|c-if|*|equal(a, \"b)|amxmodx", "",
                      "ends inside a text"},
        ConditionCase{"SeveralLines", "condition|cgroup|X|c-if|*|a%NEWLINE%b|amxmodx", "",
                      "one line"},
        ConditionCase{"UnknownGroup", "condition|nogroup|X|c-if|*|a|amxmodx", "", "names no node"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorvel
