/*
 * Checks that a project survives being written as JSON text and read back, that faulty files are
 * refused with a precise reason and place, and that text kept in parts between edits equals a
 * fresh write. Most tests start a real program from fixture plug-ins, build a document through the
 * same editing calls the program uses, then write, read and compare trees, counters and generated
 * source. The refused files are made by replacing one piece of a small valid project, so each
 * differs from it in one known way. The last groups drive long runs of seeded random edits and
 * compare after them, and a run can be repeated from its seed.
 */
#include "app/project_file.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "app/project_io.h"
#include "app/start_up.h"
#include "codegen/source_writer.h"
#include "editing/add_command.h"
#include "editing/add_event.h"
#include "editing/counter_edits.h"
#include "scripted_prompt.h"
#include "temp_folder.h"
#include "window_edits.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

// Reports success without opening the file, so a start-up in these tests does not depend on
// pictures being decodable.
class AcceptingLoader : public PictureLoader {
 public:
  bool Load(const fs::path&) override { return true; }
};

// Gathers the generated plug-in source in memory. Two documents that give the same source here
// mean the same plug-in, even where the project file stores them differently.
std::string Source(const PluginInfo& info, const IncludeList& includes, const PluginTree& tree) {
  StringSink sink;
  WriteSource(info, includes, tree, sink);
  return sink.text();
}

// An event whose handler is called by its name has no field for the re-use pass, so its fill
// stops there, and the node keeps its record: added all the same.
bool Added(AddOutcome outcome) {
  return outcome == AddOutcome::kAdded || outcome == AddOutcome::kFillStopped;
}

// The returned function holds a reference to the picture list, not a copy, so the list must
// outlive it. The callers pass the catalogue's list, which lives as long as the started program.
PictureKeyAt KeysOf(const PictureList& pictures) {
  return [&pictures](int position) -> std::optional<std::string> {
    // Positions start at 1. Testing for less than 1 first matters, because a negative position
    // cast to an unsigned size would turn into a huge number. Both ends out of range give no key.
    if (position < 1 || static_cast<std::size_t>(position) > pictures.size()) return std::nullopt;
    return pictures.at(position).key;
  };
}

// Every field of every node, in tree order, to compare two trees by.
std::vector<std::string> Nodes(const PluginTree& tree) {
  std::vector<std::string> nodes;
  const auto add = [&nodes](const TreeNode& node, int depth) {
    // The depth comes first and the two flags last, so a move to another level or a changed flag
    // shows up as a different line. A root without picture or answers reads "0|playerjoin|Player
    // Join|playerjoin|none|", then its record and "|00".
    std::string line =
        std::to_string(depth) + "|" + node.key + "|" + node.caption + "|" + node.palette_key + "|" +
        (node.picture ? std::to_string(*node.picture) : "none") + "|" + node.record + "|" +
        std::to_string(node.statement_emptied) + std::to_string(node.module_empty);
    // Each answer adds its offset and size, so [16, 2] becomes "|16+2". A shifted answer makes the
    // lines differ even when the record's text is the same.
    for (const TextSpan& span : node.answers) {
      line += "|" + std::to_string(span.offset) + "+" + std::to_string(span.size);
    }
    nodes.push_back(line);
  };
  for (const auto& root : tree.roots()) {
    add(*root, 0);
    for (const auto& child : root->children) add(*child, 1);
  }
  return nodes;
}

// A started program with the worked example's plug-in "lights" and its two pictures.
class ProjectFileTest : public testing::Test {
 protected:
  // The loader lives for this one call and is used while the program starts; the result is
  // returned by value and kept in started_.
  static StartedProgram Start() {
    AcceptingLoader loader;
    return StartUp({.program_folder = fs::path(QUORVEL_FIXTURES) / "plugins" / "worked_example"},
                   loader);
  }

  // The counters come from counters_, not from the document. A test that adds nodes has to copy
  // project_.use_counters into counters_ afterwards, or the written text would carry the counters
  // from before the adds.
  ProjectParts Parts() const {
    return {project_.info, project_.includes, counters_, project_.tree};
  }
  std::string Written() const { return WriteProjectText(Parts(), KeysOf(catalogue_.pictures())); }
  std::string Source() const {
    // The qualified name is needed because this method hides the free function of the same name.
    return quorvel::Source(project_.info, project_.includes, project_.tree);
  }

  // Adds every event, then every command of the palette under the events in turn, answering
  // each question from a supply of awkward texts.
  void AddEverything() {
    // Each text is awkward for some step on the way to JSON or source: quotes and backslashes,
    // characters of two to four UTF-8 bytes, a tab, a line break of two bytes, control characters,
    // an empty answer, and a literal "%NEWLINE%".
    static const std::vector<std::string> kAnswers = {"id",
                                                      "weapon_knife",
                                                      "say \"hi\" \\ back",
                                                      "caf\u00e9 \u2603 \U0001F600",
                                                      "%NEWLINE%x",
                                                      "tab\there",
                                                      "0",
                                                      "line\r\nbreak",
                                                      "",
                                                      "\x01\x7f"};
    // Shared by all prompts, so the supply goes on where the last one stopped. With ten texts and
    // eight given to each event, the first event starts at text 0, the second at 8 and the third
    // at 6, which spreads the texts over different questions.
    std::size_t next = 0;
    const auto answers = [&next](int count) {
      std::vector<std::string> given;
      for (int i = 0; i < count; ++i) given.push_back(kAnswers[next++ % kAnswers.size()]);
      return given;
    };
    for (int event = 1; event <= static_cast<int>(catalogue_.events().size()); ++event) {
      // Eight answers are handed over however many the event asks for; the supply moves on by
      // eight either way.
      ScriptedPrompt prompt(answers(8));
      ASSERT_TRUE(Added(AddEvent(project_, catalogue_, event, prompt).outcome)) << event;
    }
    // Taken after the events are added, since the commands below are dealt out over this list in
    // turn.
    const auto& roots = project_.tree.roots();
    int added = 0;
    const TreeNode* last = nullptr;
    for (int position = 1; position <= static_cast<int>(catalogue_.commands().size()); ++position) {
      const PaletteNode& entry = catalogue_.commands().at(position);
      // Entries without a record are passed over before the count goes up, so they do not disturb
      // the turn of the events.
      if (entry.record.empty()) continue;
      // An "Otherwise" goes after the "Only if" added just before it.
      target_ = entry.key == "block-otherwise"
                    ? last
                    : roots[static_cast<std::size_t>(added) % roots.size()];
      ScriptedPrompt prompt(answers(12));
      const AddResult result = AddCommand(project_, catalogue_, position, target_, prompt);
      // A fatal failure in this helper returns from the helper alone. The tests therefore call it
      // inside ASSERT_NO_FATAL_FAILURE, which stops them too.
      ASSERT_EQ(result.outcome, AddOutcome::kAdded) << entry.key;
      // Remembered for the next round, where an "Otherwise" needs the node just added as its
      // target. This relies on the palette listing the two next to each other.
      last = result.added;
      ++added;
    }
    // A second give-item, every answer left empty.
    ScriptedPrompt empty;
    // The same palette entry is added a second time so that its use counter moves past its first
    // step and a key with a further suffix enters the tree.
    ASSERT_EQ(AddCommand(project_, catalogue_, catalogue_.commands().Find("player-giveitem"),
                         target_, empty)
                  .outcome,
              AddOutcome::kAdded);
    ASSERT_GE(added, 37) << "35 built-in commands and the two of the plug-in";
    // The plug-in's own texts get awkward characters too, because they are written by another part
    // of the format than the records.
    project_.info = {"every\tthing", "Every \"thing\"", "1.0\u00df", "A\\B", "all of it\n"};
    // Copied last. Taken any earlier, the counters would miss the second give-item above.
    counters_ = project_.use_counters;
  }

  // Must be declared before catalogue_ and project_: members are initialised in the order of
  // declaration, and those two are references into this one.
  StartedProgram started_ = Start();
  const Catalogue& catalogue_ = started_.catalogue;
  Document& project_ = started_.document;
  const TreeNode* target_ = nullptr;  // the event a command goes under
  UseCounters counters_;
};

TEST_F(ProjectFileTest, RoundTripKeepsTreeTextsIncludesAndSaveOutput) {
  ASSERT_NO_FATAL_FAILURE(AddEverything());
  const std::string text = Written();
  // Both texts are taken before reading, so the comparison is with the document as it was built.
  const std::string source = Source();

  const ProjectLoad load = ReadProjectText(text, "every.qvproj", LookupsOf(catalogue_));
  ASSERT_FALSE(load.error) << load.error->Message();
  const LoadedProject& loaded = *load.project;
  // The source is compared first because it is what the user gets from the project; the
  // comparisons after it then show which part differs.
  EXPECT_EQ(quorvel::Source(loaded.info, loaded.includes, *loaded.tree), source);
  EXPECT_EQ(Nodes(*loaded.tree), Nodes(project_.tree));
  EXPECT_EQ(loaded.info, project_.info);
  EXPECT_EQ(loaded.includes.names(), project_.includes.names());
  EXPECT_EQ(loaded.use_counters, counters_);
  EXPECT_TRUE(loaded.missing_pictures.empty());
  // The same catalogue serves writing and reading, so every picture key and palette key must be
  // found again.
  EXPECT_TRUE(loaded.missing_palette_keys.empty());
  EXPECT_EQ(loaded.tree->size(), project_.tree.size());
  ASSERT_NE(loaded.tree->Find("lights-setlights0"), nullptr);
  // The file names a plug-in's picture by its key, and reading turns the key back into a position.
  // Plug-in pictures come after the built-in ones, so the second of this plug-in is at
  // kBuiltInPictures + 2.
  EXPECT_EQ(loaded.tree->Find("lights-setlights0")->picture, kBuiltInPictures + 2);

  const ProjectParts again{loaded.info, loaded.includes, loaded.use_counters, *loaded.tree};
  // Writing from the loaded parts alone shows that nothing the text holds was dropped or changed
  // on the way in, including order and number format.
  EXPECT_EQ(WriteProjectText(again, KeysOf(catalogue_.pictures())), text)
      << "writing what was read gives the same text";
}

TEST_F(ProjectFileTest, KeepsTheFlagsOfTheChecksBeforeSaving) {
  ASSERT_NO_FATAL_FAILURE(AddEverything());
  TreeNode* command = project_.tree.roots()[0]->children[0];
  // Set by hand, since adding commands is not what sets these flags here. Both are true because a
  // false flag could not be told from one that was left out of the file.
  command->statement_emptied = true;
  command->module_empty = true;
  const ProjectLoad load = ReadProjectText(Written(), "flags.qvproj", LookupsOf(catalogue_));
  ASSERT_FALSE(load.error) << load.error->Message();
  const TreeNode* loaded = load.project->tree->Find(command->key);
  ASSERT_NE(loaded, nullptr);
  EXPECT_TRUE(loaded->statement_emptied);
  EXPECT_TRUE(loaded->module_empty);
}

TEST_F(ProjectFileTest, SavedFileOpensAgain) {
  ASSERT_NO_FATAL_FAILURE(AddEverything());
  TempFolder folder;
  const fs::path file = folder.path() / "every.qvproj";
  // Saving returns an error or nothing, so a false result means the file was written.
  ASSERT_FALSE(SaveProjectFile(file, Parts(), KeysOf(catalogue_.pictures())));
  // Saving to a file must add nothing of its own to the text, such as another line ending.
  EXPECT_EQ(ReadFile(file), Written());
  const ProjectLoad load = LoadProjectFile(file, LookupsOf(catalogue_));
  ASSERT_FALSE(load.error) << load.error->Message();
  EXPECT_EQ(quorvel::Source(load.project->info, load.project->includes, *load.project->tree),
            Source());
  // The folder is fresh and holds just this file, so anything else found in it was left behind by
  // the save.
  for (const auto& entry : fs::directory_iterator(folder.path())) {
    EXPECT_EQ(entry.path().filename(), "every.qvproj") << "no temporary is left";
  }
}

// The welcome plugin of the source writer's golden file, as the README shows its project file.
class WelcomeProjectTest : public ProjectFileTest {
 protected:
  static fs::path Golden() { return fs::path(QUORVEL_FIXTURES) / "project" / "welcome.qvproj"; }
};

TEST_F(WelcomeProjectTest, WritesTheGoldenFileByteForByte) {
  const auto event = [&](std::string_view key, std::vector<std::string> answers) {
    ScriptedPrompt prompt(std::move(answers));
    const auto& events = catalogue_.events();
    // Events are looked up by key, but AddEvent takes a position counted from 1, hence the + 1
    // below: the entry at index 0 is event 1.
    const auto it = std::find_if(events.begin(), events.end(),
                                 [&](const EventEntry& entry) { return entry.key == key; });
    ASSERT_TRUE(Added(
        AddEvent(project_, catalogue_, static_cast<int>(it - events.begin()) + 1, prompt).outcome));
    // The commands that follow go under the event just added, so the order of calls in the test is
    // the order of the nodes in the golden file.
    target_ = project_.tree.roots().back();
  };
  const auto command = [&](std::string_view key, std::vector<std::string> answers) {
    ScriptedPrompt prompt(std::move(answers));
    // The prompt is given exactly the answers listed in the call, so the resulting record and its
    // answer positions are fixed and can be compared byte for byte.
    ASSERT_EQ(
        AddCommand(project_, catalogue_, catalogue_.commands().Find(key), target_, prompt).outcome,
        AddOutcome::kAdded);
  };
  event("playerspawn", {});
  command("player-giveitem", {"id", "weapon_knife"});
  event("clientcommand", {"hello"});
  command("player-printsmessageonuser(onchat)", {"0", "Hello world", ""});
  // An event without commands is part of the golden file as well, so the format of a root with
  // nothing under it is pinned too.
  event("playerjoin", {});
  project_.info = {"welcome", "Welcome", "1.0", "Admin", "Greets players"};
  counters_ = project_.use_counters;
  // Only the counters that were used: a key absent from the file counts as 0.

  // QUORVEL_REGENERATE_GOLDEN=1 rewrites the golden file after a deliberate change of format.
  if (std::getenv("QUORVEL_REGENERATE_GOLDEN") != nullptr) std::ofstream(Golden()) << Written();
  // When the golden file has just been rewritten this compares it with its own source text and
  // must hold. The check of the generated source below still compares with a file that the switch
  // does not touch.
  EXPECT_EQ(Written(), ReadFile(Golden()));
  EXPECT_EQ(Source(), ReadFile(fs::path(QUORVEL_FIXTURES) / "source" / "welcome.sma"));
}

TEST_F(WelcomeProjectTest, GoldenFileOpensToTheGoldenSource) {
  const ProjectLoad load = LoadProjectFile(Golden(), LookupsOf(catalogue_));
  ASSERT_FALSE(load.error) << load.error->Message();
  const LoadedProject& loaded = *load.project;
  EXPECT_EQ(quorvel::Source(loaded.info, loaded.includes, *loaded.tree),
            ReadFile(fs::path(QUORVEL_FIXTURES) / "source" / "welcome.sma"));
}

TEST_F(WelcomeProjectTest, ReadmeShowsTheGoldenFile) {
  const std::string readme = ReadFile(fs::path(QUORVEL_SOURCE_DIR) / "README.md");
  // The closing fence follows the file's text directly, so the golden file has to end with a line
  // break, and the README must repeat it without any change in spacing.
  EXPECT_THAT(readme, HasSubstr("```json\n" + ReadFile(Golden()) + "```\n"));
}

TEST_F(ProjectFileTest, AMinimalHandWrittenFileOpens) {
  // What someone generating files must write; pictures, answers, children and flags may go.
  // A byte order mark is allowed.
  const std::string text =
      "\xEF\xBB\xBF"
      R"~({"format": "quorvel-project", "version": 1, "file_name": "hi",
    "info": {"name": "Hi", "version": "1", "author": "me", "description": ""},
    "includes": ["amxmodx"], "use_counters": {},
    "tree": [{"key": "playerjoin", "caption": "Player Join", "palette_key": "playerjoin",
              "record": "1•2•client_putinserver(id)", "extra": "ignored",
              "children": [{"key": "c", "caption": "C", "palette_key": "player-slayplayer",
                            "record": "2•1•user_kill(id)•amxmodx"}]}]})~";
  // The raw string uses a "~" delimiter because the records contain a closing bracket followed by
  // a quote, which would end a plain raw string. The unknown member "extra" is passed over.
  const ProjectLoad load = ReadProjectText(text, "hi.qvproj", LookupsOf(catalogue_));
  ASSERT_FALSE(load.error) << load.error->Message();
  // What the file leaves out takes a plain default: no picture gives "none", no answers add
  // nothing, and both flags are off, hence "00".
  EXPECT_THAT(Nodes(*load.project->tree),
              ElementsAre("0|playerjoin|Player Join|playerjoin|none|1•2•client_putinserver(id)|00",
                          "1|c|C|player-slayplayer|none|2•1•user_kill(id)•amxmodx|00"));
}

// The text is written straight from the tree, and is what the library itself writes for the
// same JSON (indented by two, every answer's pair on one line), stray bytes of a text included.
TEST_F(ProjectFileTest, TextIsTheLibrarysDumpOfTheSameJson) {
  ASSERT_NO_FATAL_FAILURE(AddEverything());
  // Three kinds of invalid UTF-8: a byte that can never occur, a three-byte sequence cut after
  // two, and an encoded surrogate. Each needs its own decision on how many replacement characters
  // to write.
  project_.info.author = "a stray \xff byte, a cut \xe2\x82 one and \xed\xa0\x80 a surrogate";
  const std::string text = Written();
  // The ordered variant keeps members as they stand in the text; the library's default object
  // would sort them by name and the dumps could not match.
  const auto json = nlohmann::ordered_json::parse(text);
  const std::string dumped = json.dump(2) + "\n";
  // The library puts each array item on a line of its own. The pattern finds arrays of exactly two
  // whole numbers, so an answer written over four lines is turned into "[16, 2]".
  const std::regex pair(R"(\[\n *(\d+),\n *(\d+)\n *\])");
  EXPECT_EQ(text, std::regex_replace(dumped, pair, "[$1, $2]"));
  // The stray bytes became U+FFFD as the library replaces them.
  const std::string replaced =
      nlohmann::ordered_json::parse(
          nlohmann::ordered_json(project_.info.author)
              .dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace))
          .get<std::string>();
  // The library's default is to throw on invalid UTF-8, so the expected text is made with its
  // replacing error handler and parsed back.
  EXPECT_EQ(json["info"]["author"].get<std::string>(), replaced);
}

TEST_F(ProjectFileTest, MissingPluginPictureOpensWithoutItAndIsNamedOnce) {
  ScriptedPrompt no_questions;
  ASSERT_TRUE(Added(AddEvent(project_, catalogue_, 2, no_questions).outcome));
  target_ = project_.tree.roots().back();
  // Three nodes with the same picture and the same palette key, so the lists of missing names
  // below show that a name is not repeated for each node.
  for (int i = 0; i < 3; ++i) {
    ScriptedPrompt prompt({"a"});
    ASSERT_EQ(AddCommand(project_, catalogue_, catalogue_.commands().Find("lights-setlights"),
                         target_, prompt)
                  .outcome,
              AddOutcome::kAdded);
  }
  counters_ = project_.use_counters;
  const std::string text = Written();
  // Text and source are taken while the plug-in is still known; reading afterwards uses look-ups
  // in which it is not.
  const std::string source = Source();

  // The plug-in's folder is gone: neither its pictures nor its commands are loaded.
  ProjectLookups without_plugin = LookupsOf(catalogue_);
  // Both look-ups are replaced, because the picture and the palette entry are missed separately
  // and reported in separate lists. The rest of the catalogue stays known.
  without_plugin.plugin_picture = [](std::string_view) { return std::nullopt; };
  without_plugin.palette_has = [](std::string_view key) { return !key.starts_with("lights-"); };
  const ProjectLoad load = ReadProjectText(text, "lights.qvproj", without_plugin);
  ASSERT_FALSE(load.error) << load.error->Message();
  const LoadedProject& loaded = *load.project;
  EXPECT_THAT(loaded.missing_pictures, ElementsAre("dark.bmp"));
  EXPECT_THAT(loaded.missing_palette_keys, ElementsAre("lights-setlights"));
  // A key is the palette key followed by the counter, which runs 0, -1, -2. The first key
  // therefore has no minus sign.
  for (const char* key : {"lights-setlights0", "lights-setlights-1", "lights-setlights-2"}) {
    ASSERT_NE(loaded.tree->Find(key), nullptr) << key;
    EXPECT_EQ(loaded.tree->Find(key)->picture, std::nullopt) << key;
  }
  // The nodes lose their picture but keep their records, and the source is written from those, so
  // a missing plug-in does not change it.
  EXPECT_EQ(quorvel::Source(loaded.info, loaded.includes, *loaded.tree), source);
  EXPECT_EQ(MissingPicturesMessage("lights.qvproj", loaded.missing_pictures),
            "The project \"lights.qvproj\" uses a plug-in picture that is not loaded: "
            "\"dark.bmp\". The nodes that showed it have no picture.");
}

TEST_F(ProjectFileTest, CountersNeverHandOutAKeyTheTreeHolds) {
  // A generated file that forgot its counters: the next give-item must not be "...-3" again.
  const std::string text = R"~({"format": "quorvel-project", "version": 1, "file_name": "",
    "info": {"name": "", "version": "", "author": "", "description": ""}, "includes": [],
    "use_counters": {"player-giveitem": 0, "server-changemap": -7},
    "tree": [{"key": "playerjoin", "caption": "", "palette_key": "playerjoin",
              "record": "1•2•client_putinserver(id)", "children": [
        {"key": "player-giveitem-3", "caption": "", "palette_key": "player-giveitem",
         "record": "2•1•x•fun"},
        {"key": "server-changemap-2", "caption": "", "palette_key": "server-changemap",
         "record": "2•1•x•fun"},
        {"key": "player-respawn0", "caption": "", "palette_key": "player-respawn",
         "record": "2•1•x•fun"},
        {"key": "player-slayplayerX", "caption": "", "palette_key": "player-slayplayer",
         "record": "2•1•x•fun"}]}]})~";
  const ProjectLoad load = ReadProjectText(text, "c.qvproj", LookupsOf(catalogue_));
  ASSERT_FALSE(load.error) << load.error->Message();
  // Counters run downwards and must stand below every suffix in use. "-3" is taken, so 0 is
  // lowered to -4; "0" is taken, so an absent counter becomes -1; -7 is already below "-2" and
  // stays. The key ending in "X" has no number and makes no counter.
  EXPECT_EQ(
      load.project->use_counters,
      (UseCounters{{"player-giveitem", -4}, {"player-respawn", -1}, {"server-changemap", -7}}));
}

// A valid project with one event and one command; the refused files are made from it.
constexpr std::string_view kValid = R"~({
  "format": "quorvel-project",
  "version": 1,
  "file_name": "x",
  "info": {"name": "n", "version": "v", "author": "a", "description": "d"},
  "includes": ["amxmodx", "fun"],
  "use_counters": {"player-giveitem": -1},
  "tree": [
    {"key": "playerspawn", "caption": "Player Spawn", "palette_key": "playerspawn", "picture": 1,
     "record": "1•1•register_event(\"ResetHUD\",\"event_spawn\",\"be\")•event_spawn(id)",
     "answers": [],
     "children": [
       {"key": "player-giveitem0", "caption": "Give Item", "palette_key": "player-giveitem",
        "picture": 8, "record": "2•1•give_item(id,\"knife\")•Who•What•fun",
        "answers": [[16, 2], [20, 5]], "statement_emptied": false, "module_empty": false}
     ]}
  ]
}
)~";

// Replaces the first occurrence only, so the searched text must be long enough to meet the
// intended place first. A text that is not found fails the check by name and leaves the project
// valid, instead of letting a case pass unnoticed.
std::string Replaced(std::string_view from, std::string_view to) {
  std::string text(kValid);
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The opening of the command node in kValid. Replacing it with a text and a new opening brace
// gives an array whose first item is a text, while the brackets still match.
constexpr std::string_view kCommand =
    R"({"key": "player-giveitem0", "caption": "Give Item", "palette_key": "player-giveitem",)";
// Puts another event before the bracket that closes the tree. The key goes in unescaped, so it
// must not hold quotes or backslashes. With a key already in use, this makes the duplicate.
std::string WithSecondEvent(std::string_view key) {
  return Replaced("\n  ]\n}", R"~(, {"key": ")~" + std::string(key) +
                                  R"~(", "caption": "J", "palette_key": "playerjoin",
                                      "record": "1•2•client_putinserver(id)"}
  ]
})~");
}

struct RefusedCase {
  const char* name;
  std::string text;
  std::string reason;    // a part of the reason
  std::string place;     // the JSON pointer; "" for the whole file
  // Faults of the JSON itself are reported with a line and column; faults of a whole JSON text are
  // reported by the place in it instead.
  bool at_line = false;  // found before the JSON was whole, at a line and column
};

// Shows just the name of a failing case. Some of the texts are over 256 KiB long and would bury
// the message.
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

// The fixture already is a GoogleTest test class, so only the parameter interface is added;
// TestWithParam would bring in a second test base.
class RefusedFileTest : public ProjectFileTest, public testing::WithParamInterface<RefusedCase> {};

TEST_F(ProjectFileTest, TheValidBaseOfTheRefusedFilesOpens) {
  const ProjectLoad load = ReadProjectText(kValid, "x.qvproj", LookupsOf(catalogue_));
  ASSERT_FALSE(load.error) << load.error->Message();
  // The event and its command. Were the base itself refused, the cases made from it could be
  // refused for the wrong reason.
  EXPECT_EQ(load.project->tree->size(), 2u);
}

TEST_P(RefusedFileTest, IsRefusedWithItsFileAndWhatIsWrong) {
  const RefusedCase& c = GetParam();
  const ProjectLoad load = ReadProjectText(c.text, "/home/me/broken.qvproj", LookupsOf(catalogue_));
  ASSERT_TRUE(load.error) << "loaded though wrong";
  // Error and project exclude each other: a refused file must not leave a half-read project
  // behind.
  EXPECT_FALSE(load.project);
  const ProjectFileError& error = *load.error;
  EXPECT_EQ(error.file, "/home/me/broken.qvproj");
  EXPECT_THAT(error.reason, HasSubstr(c.reason));
  EXPECT_EQ(error.place, c.place);
  // The library counts lines from 1, so 0 is free to mean that there is no position to report.
  EXPECT_EQ(error.line != 0, c.at_line);
  const std::string message = error.Message();
  EXPECT_THAT(message, HasSubstr("\"/home/me/broken.qvproj\""));
  // The message quotes pieces of the file, so control characters in it must come out escaped. The
  // cast is needed where char is signed: a byte of a longer UTF-8 character would be negative
  // there and count as below 0x20.
  EXPECT_TRUE(std::none_of(message.begin(), message.end(), [](char ch) {
    return static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F;
  })) << message;
}

// Ranges are tested just past their ends. The command's record has 48 bytes, each "•" taking
// three: in [40, 9] both numbers are in range, but 40 + 9 = 49 runs off the end. The answer [16,
// 2] ends at 18, so one starting at 17 overlaps it. The counter case is one beyond 2 to the power
// of 53. A wrong format is reported even when another fault stands earlier in the text, since such
// a file is no project at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedFileTest,
    testing::Values(
        RefusedCase{"Empty", "  \r\n", "it is empty", ""},
        RefusedCase{"NotJson", "Quorvel project\n", "not valid JSON", "", true},
        RefusedCase{"Truncated", std::string(kValid.substr(0, kValid.size() / 2)), "not valid JSON",
                    "", true},
        RefusedCase{"NotUtf8", Replaced("\"n\"", "\"\xff\x1b[2J\""), "not valid JSON", "", true},
        RefusedCase{"TrailingGarbage", std::string(kValid) + "}", "not valid JSON", "", true},
        RefusedCase{"FormatShownPrintableAndCut",
                    Replaced(R"("format": "quorvel-project")",
                             "\"format\": \"plain\x7f" + std::string(500, 'v') + "\""),
                    "its format is \"plain\\x7fvvv", "/format"},
        RefusedCase{"FormatAsObject", Replaced(R"("quorvel-project")", R"({"a": 1})"),
                    "its format is an object, not \"quorvel-project\"", "/format"},
        RefusedCase{"NumberPastDouble",
                    Replaced(R"("file_name": "x",)", R"("file_name": "x", "extra": 1e400,)"),
                    "a number too large to be read", ""},
        RefusedCase{"AnArray", "[1, 2]", "holds an array where a project holds an object", ""},
        RefusedCase{"NoFormat", Replaced(R"("format": "quorvel-project",)", ""),
                    "\"format\" is missing", ""},
        RefusedCase{"OtherFormat", Replaced("quorvel-project", "quorvel-\\nsettings"),
                    "its format is \"quorvel-\\nsettings\"", "/format"},
        RefusedCase{"NewerVersion", Replaced(R"("version": 1)", R"("version": 3)"),
                    "written by a newer Quorvel (project format version 3)", "/version"},
        RefusedCase{"HugeVersion",
                    Replaced(R"("version": 1)", R"("version": 18446744073709551615)"),
                    "newer Quorvel", "/version"},
        RefusedCase{"VersionZero", Replaced(R"("version": 1)", R"("version": 0)"),
                    "version 0 is unknown", "/version"},
        RefusedCase{"VersionAsText", Replaced(R"("version": 1)", R"("version": "1")"),
                    "a whole number is expected here, not a text", "/version"},
        RefusedCase{"NoVersion", Replaced(R"("version": 1,)", ""), "\"version\" is missing", ""},
        RefusedCase{"NoTree", Replaced(R"("tree")", R"("trees")"), "\"tree\" is missing", ""},
        RefusedCase{"TreeAsObject", Replaced(R"("tree": [)", R"("tree": {"a": [)") + "}",
                    "an array is expected here, not an object", "/tree"},
        RefusedCase{"InfoWithoutAuthor", Replaced(R"("author": "a", )", ""),
                    "\"author\" is missing", "/info"},
        RefusedCase{"FileNameAsNumber", Replaced(R"("file_name": "x")", R"("file_name": 7)"),
                    "a text is expected here, not a number", "/file_name"},
        RefusedCase{"IncludeTwice", Replaced(R"(["amxmodx", "fun"])", R"(["fun", "fun"])"),
                    "the include \"fun\" is listed twice", "/includes/1"},
        RefusedCase{"IncludeAsNull", Replaced(R"("fun"])", R"(null])"),
                    "a text is expected here, not null", "/includes/1"},
        RefusedCase{"CounterAsFraction", Replaced("-1}", "-1.5}"), "a whole number from",
                    "/use_counters/player-giveitem"},
        RefusedCase{"NumberBeyondADouble", Replaced("-1}", "-1e999}"),
                    "it holds a number too large to be read", ""},
        RefusedCase{"CounterBeyondBound", Replaced("-1}", "-9007199254740993}"),
                    "not -9007199254740993", "/use_counters/player-giveitem"},
        RefusedCase{"NodeAsText", Replaced(std::string(kCommand), "\"c\", {"),
                    "an object is expected here, not a text", "/tree/0/children/0"},
        RefusedCase{"NodeWithoutRecord", Replaced(R"("record": "2•1)", R"("recor": "2•1)"),
                    "\"record\" is missing", "/tree/0/children/0"},
        RefusedCase{"CaptionAsNumber", Replaced(R"("caption": "Player Spawn")", R"("caption": 12)"),
                    "a text is expected here, not a number", "/tree/0/caption"},
        RefusedCase{"ChildrenAsText", Replaced(R"("children": [)", R"("children": "none", "x": [)"),
                    "an array is expected here, not a text", "/tree/0/children"},
        RefusedCase{"KeyTwice", WithSecondEvent("playerspawn"),
                    "the key \"playerspawn\" stands twice in the tree", "/tree/1"},
        RefusedCase{"CommandKeyTakenByAnEvent",
                    Replaced(R"("key": "player-giveitem0")", R"("key": "playerspawn")"),
                    "the key \"playerspawn\" stands twice", "/tree/0/children/0"},
        RefusedCase{"CommandAtTheTopLevel",
                    Replaced(R"("record": "1•1•register)", R"("record": "2•1•register)"),
                    "the command \"playerspawn\" stands at the top level", "/tree/0"},
        RefusedCase{"EventUnderAnEvent",
                    Replaced(R"("record": "2•1•give)", R"("record": "1•2•give)"),
                    "the event \"player-giveitem0\" stands under the event \"playerspawn\"",
                    "/tree/0/children/0"},
        RefusedCase{"CommandUnderACommand",
                    Replaced(R"("module_empty": false})",
                             R"("module_empty": false, "children": [{"key": "deeper"}]})"),
                    "the command \"player-giveitem0\" has nodes under it",
                    "/tree/0/children/0/children/0"},
        RefusedCase{"RecordOfNoKind", Replaced(R"("record": "2•1•give)", R"("record": "4•1•give)"),
                    "neither an event, a command nor a block", "/tree/0/children/0/record"},
        RefusedCase{
            "EmptyRecord",
            Replaced(
                R"~("record": "1•1•register_event(\"ResetHUD\",\"event_spawn\",\"be\")•event_spawn(id)")~",
                R"("record": "")"),
            "neither an event, a command nor a block", "/tree/0/record"},
        RefusedCase{"PictureBeyondTheBuiltIns", Replaced(R"("picture": 8)", R"("picture": 63)"),
                    "a whole number from 1 to 62 is expected here, not 63",
                    "/tree/0/children/0/picture"},
        RefusedCase{"PictureZero", Replaced(R"("picture": 1,)", R"("picture": 0,)"), "from 1 to 62",
                    "/tree/0/picture"},
        RefusedCase{"PictureAsBoolean", Replaced(R"("picture": 1,)", R"("picture": true,)"),
                    "a built-in picture's number, a plug-in picture's key or null",
                    "/tree/0/picture"},
        RefusedCase{"AnswerBeyondTheRecord", Replaced("[20, 5]", "[20, 500]"),
                    "a whole number from 0 to", "/tree/0/children/0/answers/1/1"},
        RefusedCase{"AnswerRunningOffTheEnd", Replaced("[20, 5]", "[40, 9]"), "inside the record",
                    "/tree/0/children/0/answers/1"},
        RefusedCase{"AnswersOverlapping", Replaced("[20, 5]", "[17, 5]"),
                    "after the answer before it", "/tree/0/children/0/answers/1"},
        RefusedCase{"AnswerOfOneNumber", Replaced("[20, 5]", "[20]"), "two whole numbers",
                    "/tree/0/children/0/answers/1"},
        RefusedCase{"AnswerNegative", Replaced("[16, 2]", "[-16, 2]"), "a whole number from 0",
                    "/tree/0/children/0/answers/0/0"},
        RefusedCase{"TreeTwice", Replaced("\n  ]\n}", "\n  ],\n  \"tree\": []\n}"),
                    "the member \"tree\" is given twice", "/tree"},
        RefusedCase{"InfoTextTwice", Replaced(R"("name": "n",)", R"("name": "n", "name": "m",)"),
                    "the member \"name\" is given twice", "/info/name"},
        RefusedCase{"RecordTwice",
                    Replaced(R"("record": "2•1•)", R"("record": "2•1•x•fun", "record": "2•1•)"),
                    "the member \"record\" is given twice", "/tree/0/children/0/record"},
        RefusedCase{"CounterTwice", Replaced("-1}", "-1, \"player-giveitem\": -2}"),
                    "the member \"player-giveitem\" is given twice",
                    "/use_counters/player-giveitem"},
        RefusedCase{"ChildrenTwice",
                    Replaced(R"("children": [)", R"("children": [], "children": [)"),
                    "the member \"children\" is given twice", "/tree/0/children"},
        RefusedCase{
            "DescriptionPastTheTextBound",
            Replaced(R"("description": "d")",
                     "\"description\": \"" + std::string(kMaxProjectTextBytes + 1, 'd') + "\""),
            "a text of 262145 bytes stands here, longer than the 256 KiB", "/info/description"},
        RefusedCase{"RecordPastTheTextBound",
                    Replaced(R"("record": "2•1•)",
                             R"("record": "2•1•)" + std::string(kMaxProjectTextBytes, 'g')),
                    "longer than the 256 KiB", "/tree/0/children/0/record"},
        RefusedCase{"CounterNamePastTheTextBound",
                    Replaced("{\"player-giveitem\": -1}",
                             "{\"" + std::string(kMaxProjectTextBytes + 1, 'k') + "\": -1}"),
                    "longer than the 256 KiB",
                    "/use_counters/" + std::string(kMaxProjectTextBytes + 1, 'k')},
        RefusedCase{"OtherJsonIsNoProject",
                    R"({"name": "tool", "version": "1.0.0", "tree": 5, "info": []})",
                    "it is not a Quorvel project: \"format\" is missing", ""},
        RefusedCase{"FormatAfterAFault", R"({"tree": 5, "format": "quorvel-settings"})",
                    "its format is \"quorvel-settings\"", "/format"},
        RefusedCase{
            "AnswerNumberAsText", Replaced("[20, 5]", "[20, \"5\"]"),
            "a whole number from 0 to the record's size in bytes is expected here, not a text",
            "/tree/0/children/0/answers/1/1"},
        RefusedCase{"AnswerOfThreeNumbers", Replaced("[20, 5]", "[20, 5, 1]"), "two whole numbers",
                    "/tree/0/children/0/answers/1"},
        RefusedCase{"FlagAsNumber", Replaced(R"("module_empty": false)", R"("module_empty": 0)"),
                    "true or false is expected here, not a number",
                    "/tree/0/children/0/module_empty"}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

TEST_F(ProjectFileTest, ErrorMessagesNameFileReasonAndWhere) {
  // An empty place and a line of 0 add nothing to the sentence. The extra brackets around the
  // error are needed because the macro would split its arguments at the commas inside the braces.
  EXPECT_EQ((ProjectFileError{"a.qvproj", "it is empty", "", 0, 0}).Message(),
            "The project file \"a.qvproj\" cannot be opened: it is empty.");
  EXPECT_EQ((ProjectFileError{"a.qvproj", "wrong", "/tree/0", 0, 0}).Message(),
            "The project file \"a.qvproj\" cannot be opened: wrong (at /tree/0).");
  EXPECT_EQ((ProjectFileError{"a.qvproj", "it is not valid JSON: x", "", 3, 7}).Message(),
            "The project file \"a.qvproj\" cannot be opened: it is not valid JSON: x (line 3, "
            "column 7).");
  const ProjectLoad load =
      ReadProjectText("{\n  \"format\": nope\n}", "a.qvproj", LookupsOf(catalogue_));
  ASSERT_TRUE(load.error);
  EXPECT_EQ(load.error->line, 2u);
  // In the second line the "n" of "nope" stands in column 13 and could still begin "null"; the "o"
  // in column 14 cannot continue it, and the parser stops there.
  EXPECT_EQ(load.error->column, 14u) << "where the parser stopped, as the library counts";
  EXPECT_THAT(load.error->Message(), HasSubstr("(line 2, column 14)"));
}

TEST_F(ProjectFileTest, DeepNestingIsRefusedBeforeParsing) {
  // The closing brackets make this well-formed JSON, so its depth is the one reason to refuse it.
  // The position is the first bracket too many: 64 may open, and the one in column 65 may not.
  const ProjectLoad deep = ReadProjectText(std::string(100'000, '[') + std::string(100'000, ']'),
                                           "deep.qvproj", LookupsOf(catalogue_));
  ASSERT_TRUE(deep.error);
  EXPECT_THAT(deep.error->reason, HasSubstr("nest deeper than 64 levels"));
  EXPECT_EQ(deep.error->line, 1u);
  EXPECT_EQ(deep.error->column, 65u);

  // The same inside a text is only text; up to 64 levels open, one more does not.
  const auto with_extra = [](const std::string& extra) {
    return Replaced(R"("file_name": "x",)", R"("file_name": "x", "extra": )" + extra + ",");
  };
  // The text holds an escaped quote followed by a brace. A depth count that took that quote for
  // the end of the text would go on counting from the brace.
  const std::string brackets = "\"" + std::string(100'000, '[') + "\\\"{\"";
  EXPECT_FALSE(ReadProjectText(with_extra(brackets), "t.qvproj", LookupsOf(catalogue_)).error);
  // The project's own object is the first level, so 63 arrays inside it reach exactly 64. The case
  // after it wraps them once more, which makes 65.
  const std::string deepest = std::string(63, '[') + std::string(63, ']');
  EXPECT_FALSE(ReadProjectText(with_extra(deepest), "t.qvproj", LookupsOf(catalogue_)).error);
  const ProjectLoad one_more =
      ReadProjectText(with_extra("[" + deepest + "]"), "t.qvproj", LookupsOf(catalogue_));
  ASSERT_TRUE(one_more.error);
  EXPECT_THAT(one_more.error->reason, HasSubstr("nest deeper"));
}

TEST_F(ProjectFileTest, OversizedTextIsRefusedBeforeParsing) {
  // This single text alone fills the whole file limit, and the members around it push the total
  // past it. It also breaks the bound for one text, so the reason shows that the size of the file
  // is checked first.
  std::string text = Replaced(R"("file_name": "x")",
                              R"("file_name": ")" + std::string(kMaxProjectFileBytes, 'x') + "\"");
  const ProjectLoad load = ReadProjectText(text, "big.qvproj", LookupsOf(catalogue_));
  ASSERT_TRUE(load.error);
  EXPECT_THAT(load.error->reason, HasSubstr("larger than 64 MiB"));
}

TEST_F(ProjectFileTest, FilesThatCannotBeProjectsAreRefusedUnread) {
  TempFolder folder;
  // A gigabyte that takes no disk space: refused from its size alone.
  const fs::path huge = folder.path() / "huge.qvproj";
  {
    const int fd = ::open(huge.c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    // Sets the length without writing data, which makes a file of 1 GiB, sixteen times the limit.
    // The one is given the type off_t so that the shift is done in that type.
    ASSERT_EQ(::ftruncate(fd, off_t{1} << 30), 0);
    ::close(fd);
  }
  const fs::path pipe = folder.path() / "pipe.qvproj";
  // Opening a pipe for reading normally waits until something opens it for writing. Nothing does
  // here, so a loader that simply opened it would hang the test.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  fs::create_directory(folder.path() / "folder.qvproj");

  // Each file fails for a different reason, and the reason has to say which. For the file that
  // does not exist it carries the system's own words.
  const struct {
    fs::path file;
    std::string reason;
  } cases[] = {
      {huge, "larger than 64 MiB"},
      {pipe, "it is not a file"},
      {folder.path() / "folder.qvproj", "it is not a file"},
      {folder.path() / "gone.qvproj", "it cannot be read (No such file or directory)"},
  };
  for (const auto& c : cases) {
    // Names the file in the output of any check that fails in this round, as all four cases share
    // the same lines.
    SCOPED_TRACE(c.file);
    const ProjectLoad load = LoadProjectFile(c.file, LookupsOf(catalogue_));
    ASSERT_TRUE(load.error);
    EXPECT_EQ(load.error->file, c.file);
    EXPECT_THAT(load.error->reason, HasSubstr(c.reason));
  }
}

// Each object of kValid with its members in the opposite order, and members this program does
// not know (of every kind, nested, a text past the bound of the project's texts, one given
// twice) beside the known ones: the same project opens.
TEST_F(ProjectFileTest, MembersInAnyOrderAndUnknownMembersOpenTheSame) {
  // A lambda cannot call itself by name, so it is passed to itself as the second argument. The
  // return type is written out because the recursive calls use it before it could be deduced.
  const auto reversed = [](const nlohmann::ordered_json& value,
                           const auto& self) -> nlohmann::ordered_json {
    if (value.is_array()) {
      nlohmann::ordered_json items = nlohmann::ordered_json::array();
      // Items are rebuilt but stay in order: the order of nodes, includes and the two numbers of
      // an answer has meaning, unlike the order of an object's members.
      for (const auto& item : value) items.push_back(self(item, self));
      return items;
    }
    if (!value.is_object()) return value;
    nlohmann::ordered_json members = nlohmann::ordered_json::object();
    std::vector<std::pair<std::string, nlohmann::ordered_json>> all;
    for (const auto& [name, member] : value.items()) all.emplace_back(name, self(member, self));
    // Assigning into an ordered object appends in the order of the assignments, so walking the
    // collected members backwards reverses them.
    for (auto it = all.rbegin(); it != all.rend(); ++it) members[it->first] = it->second;
    return members;
  };
  const nlohmann::ordered_json unknown = nlohmann::ordered_json::parse(
      R"([{}, [], 0, -1.5e300, true, null, {"a": [1, {"b": {"c": []}}], "key": "x"}])");
  nlohmann::ordered_json noted = nlohmann::ordered_json::parse(kValid);
  noted["notes"] = unknown;
  // Twice the bound of a project text. It would be refused under a known name, but nothing of an
  // unknown member is kept, so the bound does not apply.
  noted["info"]["notes"] = std::string(2 * kMaxProjectTextBytes, 'n');
  noted["tree"][0]["notes"] = unknown;
  noted["tree"][0]["children"][0]["children_of_a_later_version"] = unknown;

  const ProjectLoad base = ReadProjectText(kValid, "x.qvproj", LookupsOf(catalogue_));
  ASSERT_FALSE(base.error) << base.error->Message();
  // A member it does not know may come twice: nothing of it is kept.
  std::string twice = noted.dump(2);
  // The last closing brace belongs to the project's own object. "notes" already stands in it, so
  // it now comes three times, and the last one also repeats a member inside itself.
  twice.insert(twice.rfind('}'), R"(, "notes": 1, "notes": {"n": 1, "n": 2})");
  for (const std::string& text :
       {reversed(nlohmann::ordered_json::parse(kValid), reversed).dump(), noted.dump(2), twice}) {
    const ProjectLoad load = ReadProjectText(text, "x.qvproj", LookupsOf(catalogue_));
    ASSERT_FALSE(load.error) << load.error->Message();
    // Comparing with the base read by the same code shows that the unknown members leave no trace
    // in nodes, texts or counters.
    EXPECT_EQ(Nodes(*load.project->tree), Nodes(*base.project->tree));
    EXPECT_EQ(load.project->info, base.project->info);
    EXPECT_EQ(load.project->includes, base.project->includes);
    EXPECT_EQ(load.project->use_counters, base.project->use_counters);
  }
}

// Texts up to the bound, counters at both ends of their range and 200,000 includes (a look-up
// among them each, once quadratic) open, and save back to the same text.
TEST_F(ProjectFileTest, FilesAtTheBoundsOpenAndSaveTheSame) {
  std::string includes;
  for (int i = 0; i < 200'000; ++i) includes += ", \"module" + std::to_string(i) + "\"";
  const std::string long_text(kMaxProjectTextBytes, 'd');
  // The record's answer stays 100 bytes short of the bound because the bound covers the whole
  // record, and the remaining text of the record needs room too. The counters are 2 to the power
  // of 53 and its negative, where doubles still hold whole numbers exactly.
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"a description at the bound",
       Replaced(R"("description": "d")", "\"description\": \"" + long_text + "\"")},
      {"a record's answer up to the bound",
       Replaced(R"("record": "2•1•give_item(id,\"knife\"))",
                "\"record\": \"2•1•give_item(id,\\\"" +
                    std::string(kMaxProjectTextBytes - 100, 'k') + "\\\")")},
      {"counters at both ends",
       Replaced("{\"player-giveitem\": -1}",
                "{\"player-giveitem\": -9007199254740992, \"x\": 9007199254740992}")},
      {"200,000 includes",
       Replaced(R"(["amxmodx", "fun"])", "[\"amxmodx\", \"fun\"" + includes + "]")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ProjectLoad load = ReadProjectText(c.text, "x.qvproj", LookupsOf(catalogue_));
    ASSERT_FALSE(load.error) << load.error->Message();
    const LoadedProject& loaded = *load.project;
    // Saved from the loaded project and read once more, so the writer must accept everything the
    // reader lets through at the bounds, without rounding a counter or dropping an include.
    const std::string saved =
        WriteProjectText({loaded.info, loaded.includes, loaded.use_counters, *loaded.tree},
                         KeysOf(catalogue_.pictures()));
    const ProjectLoad again = ReadProjectText(saved, "x.qvproj", LookupsOf(catalogue_));
    ASSERT_FALSE(again.error) << again.error->Message();
    EXPECT_EQ(again.project->includes, loaded.includes);
    EXPECT_EQ(again.project->use_counters, loaded.use_counters);
    EXPECT_EQ(Nodes(*again.project->tree), Nodes(*loaded.tree));
  }
}

// What would be refused at the next open is refused at save, and nothing is written: a text
// past the bound, a file past 64 MiB. The project file of the same name keeps its bytes.
TEST_F(ProjectFileTest, SaveRefusesWhatCouldNotOpenAgain) {
  TempFolder folder;
  const fs::path file = folder.path() / "kept.qvproj";
  // A small valid project is saved first, so that there are old bytes which a refused save could
  // damage.
  ASSERT_FALSE(SaveProjectFile(file, Parts(), KeysOf(catalogue_.pictures())));
  const std::string kept = ReadFile(file);

  // One byte past the bound of 262144, so the reason names 262145 bytes.
  project_.info.description = std::string(kMaxProjectTextBytes + 1, 'd');
  std::optional<FileError> error = SaveProjectFile(file, Parts(), KeysOf(catalogue_.pictures()));
  ASSERT_TRUE(error);
  EXPECT_EQ(error->path, file);
  EXPECT_THAT(error->reason, HasSubstr("It could not be opened again: a text of 262145 bytes"));
  EXPECT_THAT(error->reason, HasSubstr("(at /info/description)"));
  // The refusal has to come before the old file is touched, otherwise the user would lose the last
  // good state as well.
  EXPECT_EQ(ReadFile(file), kept);

  // Texts each at the bound, in records and captions, until the file passes 64 MiB.
  project_.info.description = std::string(kMaxProjectTextBytes, 'd');
  TreeNode& event = project_.tree.AddRoot("playerjoin", "Join", std::nullopt)->get();
  project_.tree.SetRecord(event, "1•2•client_putinserver(id)");
  // Each command carries a caption and a record of 256 KiB. 128 times two of them is exactly 64
  // MiB, so the description and the JSON around the texts take the file past the limit.
  for (int i = 0; i < 128; ++i) {
    TreeNode& command = project_.tree
                            .AddChild("playerjoin", "c" + std::to_string(i),
                                      std::string(kMaxProjectTextBytes, 'c'), 1)
                            ->get();
    // The start "2•1•" takes 8 bytes, two digits and two separators of three bytes each, so the
    // whole record is exactly at the bound and no single text is a reason to refuse.
    project_.tree.SetRecord(command, "2•1•" + std::string(kMaxProjectTextBytes - 8, 'r'));
  }
  const std::string text = Written();
  ASSERT_GT(text.size(), kMaxProjectFileBytes);
  // Both ways of saving are tried, from the document's parts and from finished text, because each
  // has to apply the limit itself. The second target does not exist before and must not
  // afterwards.
  for (const auto& refused : {SaveProjectFile(file, Parts(), KeysOf(catalogue_.pictures())),
                              SaveProjectText(folder.path() / "recovery.qvproj", text)}) {
    ASSERT_TRUE(refused);
    EXPECT_THAT(refused->reason,
                HasSubstr("It could not be opened again: it is larger than 64 MiB"));
  }
  EXPECT_EQ(ReadFile(file), kept);
  EXPECT_FALSE(fs::exists(folder.path() / "recovery.qvproj"));

  // One node fewer and it fits: written, and it opens.
  DetachedNode taken = project_.tree.Detach(*project_.tree.Find("c0"));
  // Without "c0" the file is 512 KiB smaller: 63.5 MiB of commands and the description of 256 KiB
  // leave room for the remaining JSON.
  ASSERT_FALSE(SaveProjectFile(file, Parts(), KeysOf(catalogue_.pictures())));
  EXPECT_FALSE(LoadProjectFile(file, LookupsOf(catalogue_)).error);
}

// A source of choices for the window's edits, from a seeded generator.
struct SeededChoices {
  // The generator's sequence is fixed by the C++ standard, but the distribution used on it is not,
  // so one seed can give different edits with another standard library.
  std::mt19937 random;
  // Gives an index from 0 to count - 1. The count must be at least 1, as 0 - 1 would wrap to the
  // largest size.
  std::size_t Pick(std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
  }
  std::string Typed() { return window_edits::TypedFrom(*this); }
};

// Whatever the window makes, its project text (as Save Project and the recovery file write it)
// is written, opens again to the same document, and saves to the same text. Every third run
// starts with each use counter one add from its end.
TEST(WindowMadeProjectTest, OpensAgainToTheSameDocument) {
  TempFolder folder;
  for (unsigned seed = 1; seed <= 150; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    AcceptingLoader loader;
    StartedProgram program = StartUp(
        {.program_folder = fs::path(QUORVEL_FIXTURES) / "plugins" / "worked_example"}, loader);
    Document& document = program.document;
    // Starting near the end lets ordinary edits reach the last counter value, which 80 edits from
    // 0 would never do. Every palette position is set, whichever commands the run then picks.
    if (seed % 3 == 0) {
      for (int position = 1; position <= static_cast<int>(program.catalogue.commands().size());
           ++position) {
        document.use_counters.Set(program.catalogue.commands().at(position).key,
                                  kLeastUseCounter + 1);
      }
    }
    // The seed named in the trace also drives the choices, so a failing run can be repeated alone.
    SeededChoices choices{std::mt19937(seed)};
    window_edits::Edit(document, program.catalogue, choices, 80);

    const std::string text = ProjectText(document, program.catalogue);
    // Each run saves over the file of the run before, so replacing an existing project is covered
    // as well.
    ASSERT_FALSE(SaveProjectText(folder.path() / "made.qvproj", text));
    ProjectLoad load = LoadProject(folder.path() / "made.qvproj", program.catalogue);
    ASSERT_FALSE(load.error) << load.error->Message();
    // An empty document takes over the loaded project, so whatever matches afterwards came from
    // the file.
    Document reopened;
    TakeLoadedProject(reopened, *load.project);
    EXPECT_EQ(reopened.info, document.info);
    EXPECT_EQ(reopened.includes.names(), document.includes.names());
    EXPECT_EQ(Nodes(reopened.tree), Nodes(document.tree));
    EXPECT_EQ(reopened.use_counters, document.use_counters);
    // The last step closes the circle: document to text, text to document, and back to the same
    // bytes.
    EXPECT_EQ(ProjectText(reopened, program.catalogue), text);
  }
}

// The text kept in parts, taken after every few edits (the window's and its undos and redos,
// moves anywhere, counters made and dropped), is what a fresh write gives; and parts taken
// earlier still join to the text of then, whatever was edited since.
TEST(KeptProjectTextTest, JoinsToAFreshWriteThroughEditsUndosAndRedos) {
  for (unsigned seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    AcceptingLoader loader;
    StartedProgram program = StartUp(
        {.program_folder = fs::path(QUORVEL_FIXTURES) / "plugins" / "worked_example"}, loader);
    Document& document = program.document;
    const PictureKeyAt keys = KeysOf(program.catalogue.pictures());
    // Built anew for each update and pointing into the live document, so an update sees the edits
    // made since the one before. The fifth member passes the document's named counters along with
    // the rest.
    const auto parts = [&document]() -> ProjectParts {
      return {document.info, document.includes, document.use_counters, document.tree,
              &document.counters};
    };
    KeptProjectText kept;
    // The parts and the text they stood for are kept as a pair. Comparing them later shows that
    // updates do not change parts already handed out.
    std::shared_ptr<const ProjectTextParts> earlier = kept.Update(parts(), keys);
    std::string earlier_text = ProjectText(document, program.catalogue);
    SeededChoices choices{std::mt19937(seed)};
    int step = 0;
    const auto after_step = [&] {
      ++step;
      // One step in three is left without an update, so the next one has to take in several
      // changes together.
      if (choices.Pick(3) == 0) return;  // several edits between two writes
      std::shared_ptr<const ProjectTextParts> now = kept.Update(parts(), keys);
      const std::string fresh = ProjectText(document, program.catalogue);
      ASSERT_EQ(now->Join(), fresh) << "after step " << step;
      ASSERT_EQ(earlier->Join(), earlier_text) << "parts taken before step " << step;
      // Replacing the older pair at random lets its age vary, from parts just taken to parts many
      // edits old.
      if (choices.Pick(4) == 0) {
        earlier = std::move(now);
        earlier_text = fresh;
      }
    };
    const auto more_edit = [&]() -> std::unique_ptr<ReversibleEdit> {
      const std::vector<TreeNode*> nodes = window_edits::AllNodes(document.tree);
      // A third of these edits make or drop the counter "kills". The name stays the same, so
      // creating meets a counter that already exists, and dropping one that is gone.
      if (choices.Pick(3) == 0) {
        return choices.Pick(2) == 0 ? CreateCounter(document, {"kills", true, false}).reversible
                                    : DeleteCounter(document, "kills").reversible;
      }
      if (nodes.empty()) return nullptr;
      TreeNode* node = nodes[choices.Pick(nodes.size())];
      // One time in four there is no holder, which stands for the top level; the rows are then
      // counted among the roots.
      TreeNode* holder = choices.Pick(4) == 0 ? nullptr : nodes[choices.Pick(nodes.size())];
      const std::size_t rows =
          holder == nullptr ? document.tree.roots().size() : holder->children.size();
      // One more row than there are nodes, since a node can also go after the last one. That also
      // keeps the count for Pick at 1 or more when the holder is empty.
      return MoveNodeToReversibly(document, *node, holder, static_cast<int>(choices.Pick(rows + 1)))
          .reversible;
    };
    window_edits::Edit(document, program.catalogue, choices, 120, after_step, more_edit, 10);
  }
}

// Hundreds of siblings: records set again, nodes moved anywhere (into and out
// of a block), taken away and put back, added; after each, the kept text is a fresh write.
TEST(KeptProjectTextTest, ManySiblingsStayAFreshWriteThroughEveryChange) {
  AcceptingLoader loader;
  StartedProgram program = StartUp(
      {.program_folder = fs::path(QUORVEL_FIXTURES) / "plugins" / "worked_example"}, loader);
  Document& document = program.document;
  const Catalogue& catalogue = program.catalogue;
  // One prompt serves all the adds of this test, so it needs enough answers for some 600 commands
  // and those added later. They are all "id", because the answers do not matter here.
  ScriptedPrompt prompt(std::vector<std::string>(2000, "id"));
  ASSERT_TRUE(Added(AddEvent(document, catalogue, 1, prompt).outcome));
  TreeNode* event = document.tree.roots()[0];
  // Palette positions start at 1, so 0 stands for an entry that was not found, and the checks on
  // the adds would then fail.
  const int give = catalogue.commands().Find("player-giveitem").value_or(0);
  TreeNode* block =
      AddCommand(document, catalogue, catalogue.commands().Find("condition-alive").value_or(0),
                 event, prompt)
          .added;
  ASSERT_NE(block, nullptr);
  for (int i = 0; i < 600; ++i) {
    ASSERT_EQ(AddCommand(document, catalogue, give, event, prompt).outcome, AddOutcome::kAdded);
  }
  KeptProjectText kept;
  std::mt19937 random(11);
  const auto below = [&random](std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
  };
  std::vector<DetachedNode> taken;
  for (int step = 0; step < 300; ++step) {
    const ProjectParts parts{document.info, document.includes, document.use_counters, document.tree,
                             &document.counters};
    // Compared at the top of the round, so a failure at one step points to the change made in the
    // round before. The same kept text goes through the whole run and builds on its earlier
    // updates.
    ASSERT_EQ(kept.Update(parts, KeysOf(catalogue.pictures()))->Join(),
              ProjectText(document, catalogue))
        << "before step " << step;
    TreeNode* holder = below(5) == 0 ? block : event;
    // Nothing to choose from: asking below(0) would wrap to an enormous range.
    if (holder->children.empty()) continue;
    TreeNode& node = *holder->children[below(holder->children.size())];
    // The block itself is left where it is. Were it taken away, the pointer would name a node
    // outside the tree, and moves into it would no longer be edits of this document.
    if (&node == block) continue;
    switch (below(5)) {
      case 0:
        // The text is appended, so the answers' offsets into the old part of the record still hold
        // and can be passed along as they are.
        document.tree.SetRecord(node, node.record + std::to_string(step), node.answers);
        break;
      case 1: {
        TreeNode* to = below(3) == 0 ? block : event;
        // A node that already stands in this list leaves it first, so there is one row less to
        // choose from. Among 600 siblings the row runs from 0 to 599; coming from another list it
        // runs from 0 to 600.
        const int row = static_cast<int>(below(to->children.size() + 1 - (node.parent == to)));
        ASSERT_EQ(document.tree.MoveTo(node, to, row), MoveOutcome::kMoved) << step;
        break;
      }
      case 2:
        taken.push_back(document.tree.Detach(node));
        break;
      case 3:
        if (!taken.empty()) {
          // The node taken last is put back first. Detached nodes stay in the list for many rounds
          // meanwhile, so one can return to siblings that have changed.
          ASSERT_TRUE(document.tree.Attach(std::move(taken.back())));
          taken.pop_back();
        }
        break;
      default:
        ASSERT_EQ(AddCommand(document, catalogue, give, holder, prompt).outcome,
                  AddOutcome::kAdded);
    }
  }
}

// A node moved far among many siblings, or to another depth, is written again where it stands
// now; the block it left and the one it joined as well.
TEST(KeptProjectTextTest, NodesMovedFarOrDeeperAreWrittenWhereTheyStand) {
  AcceptingLoader loader;
  StartedProgram program = StartUp(
      {.program_folder = fs::path(QUORVEL_FIXTURES) / "plugins" / "worked_example"}, loader);
  Document& document = program.document;
  const Catalogue& catalogue = program.catalogue;
  ScriptedPrompt prompt(std::vector<std::string>(400, "id"));
  ASSERT_TRUE(Added(AddEvent(document, catalogue, 1, prompt).outcome));
  TreeNode* event = document.tree.roots()[0];
  const int give = catalogue.commands().Find("player-giveitem").value_or(0);
  const int only_if = catalogue.commands().Find("condition-alive").value_or(0);
  for (int i = 0; i < 30; ++i) {
    ASSERT_EQ(AddCommand(document, catalogue, give, event, prompt).outcome, AddOutcome::kAdded);
  }
  TreeNode* block = AddCommand(document, catalogue, only_if, event, prompt).added;
  ASSERT_NE(block, nullptr);
  KeptProjectText kept;
  // One kept text serves all the calls, so each one tests the update for the single change made
  // just before it. A failed comparison does not stop the test, and the later changes are still
  // tried.
  const auto expect_fresh = [&](const char* after) {
    const ProjectParts parts{document.info, document.includes, document.use_counters, document.tree,
                             &document.counters};
    EXPECT_EQ(kept.Update(parts, KeysOf(catalogue.pictures()))->Join(),
              ProjectText(document, catalogue))
        << after;
  };
  expect_fresh("the first update");
  ASSERT_EQ(document.tree.MoveTo(*event->children[0], event, 29), MoveOutcome::kMoved);
  expect_fresh("the first command moved to the end");
  // The command goes one level deeper without any change to its own fields. Its lines are indented
  // further all the same, so text kept for the old depth cannot be used again.
  ASSERT_EQ(document.tree.MoveTo(*event->children[3], block, 0), MoveOutcome::kMoved);
  expect_fresh("a command moved into the block");
  ASSERT_EQ(document.tree.MoveTo(*block->children[0], event, 0), MoveOutcome::kMoved);
  expect_fresh("the command moved out of the block, to the top");
  DetachedNode taken = document.tree.Detach(*block);
  expect_fresh("the block taken away");
  // Nothing in the block has changed while it was away, but it has to appear in the text again, so
  // its return alone must count as a change.
  ASSERT_TRUE(document.tree.Attach(std::move(taken)));
  expect_fresh("the block put back");
}

// Edits that change the blocks of a long list of siblings in each way: in its first and its last
// block, a block split by inserts and blocks merged by removals, a swap across two blocks; and a
// document built before the last update in place of the kept one, whose blocks' stamps are all
// older than that update. After each, the kept text is a fresh write.
TEST(KeptProjectTextTest, EveryChangeOfABlockOfSiblingsIsWrittenAgain) {
  AcceptingLoader loader;
  StartedProgram program = StartUp(
      {.program_folder = fs::path(QUORVEL_FIXTURES) / "plugins" / "worked_example"}, loader);
  const Catalogue& catalogue = program.catalogue;
  ScriptedPrompt prompt(std::vector<std::string>(2000, "id"));
  const int give = catalogue.commands().Find("player-giveitem").value_or(0);
  // Fills a document with one event and the given number of commands under it, enough siblings for
  // the list to fall into several blocks.
  const auto fill = [&](Document& document, int commands) {
    ASSERT_TRUE(Added(AddEvent(document, catalogue, 1, prompt).outcome));
    for (int i = 0; i < commands; ++i) {
      ASSERT_EQ(AddCommand(document, catalogue, give, document.tree.roots()[0], prompt).outcome,
                AddOutcome::kAdded);
    }
  };
  // Must be filled before the other document and left alone after that, since the check near the
  // end relies on its stamps being older.
  Document built_earlier;
  fill(built_earlier, 300);
  Document document;
  fill(document, 300);
  KeptProjectText kept;
  const auto expect_fresh = [&](const Document& now, const std::string& after) {
    // Takes the document as an argument, so one kept text can be handed first one document and
    // then another.
    const ProjectParts parts{now.info, now.includes, now.use_counters, now.tree, &now.counters};
    EXPECT_EQ(kept.Update(parts, KeysOf(catalogue.pictures()))->Join(), ProjectText(now, catalogue))
        << after;
  };
  expect_fresh(document, "the first update");
  TreeNode* event = document.tree.roots()[0];
  // Looks the row up again on each call, because moves and removals change which node stands
  // there.
  const auto child = [&](std::size_t row) -> TreeNode& { return *event->children[row]; };
  const auto set = [&](std::size_t row) {
    // The record grows by one character and the answers stay, so exactly one command's text
    // changes and the rest of its block does not.
    document.tree.SetRecord(child(row), child(row).record + "x", child(row).answers);
  };
  set(0);
  expect_fresh(document, "the first command's record set");
  set(event->children.size() - 1);
  expect_fresh(document, "the last command's record set");
  // Each round takes whatever command is last and puts it at row 100. The inserts all land in one
  // place while the end of the list shrinks, and the total stays at 300.
  for (int i = 0; i < 40; ++i) {
    ASSERT_EQ(document.tree.MoveTo(child(event->children.size() - 1), event, 100),
              MoveOutcome::kMoved);
  }
  expect_fresh(document, "forty commands moved into one block, splitting it");
  const NodeList& children = event->children;
  std::vector<DetachedNode> taken;
  // One past the start of the third block, so the removal is inside that block and its first
  // command stays the same.
  taken.push_back(document.tree.Detach(child(children.block(2).start + 1)));
  expect_fresh(document, "a command taken from inside a block");
  // Row 150 each time: when one command leaves, the next moves up into its place, so eighty
  // neighbours go. With 299 commands before this, the row exists to the end.
  for (int i = 0; i < 80; ++i) taken.push_back(document.tree.Detach(child(150)));
  expect_fresh(document, "eighty commands taken away, merging blocks");
  const NodeBlock& second = children.block(1);
  // The row is worked out before the move, since the block is a reference into the live list.
  // Moving this command down swaps it with the first one of the second block, so both blocks
  // change.
  const std::size_t last_of_first = second.start - 1;
  ASSERT_EQ(document.tree.MoveDown(child(last_of_first)), MoveOutcome::kMoved);
  expect_fresh(document, "a command moved down into the next block");
  while (!taken.empty()) {
    // Put back in the opposite order of taking, so each command finds the siblings it had when it
    // left.
    ASSERT_TRUE(document.tree.Attach(std::move(taken.back())));
    taken.pop_back();
  }
  expect_fresh(document, "the commands put back");
  // The kept text still describes the other document here. Judging by age alone would take these
  // older blocks for unchanged and keep text that is not theirs.
  expect_fresh(built_earlier, "a document built before the last update");
  set(5);
  // Goes back to the first document with one new record. The kept text now stands for the other
  // one, so the blocks that were not edited must be written again as well.
  expect_fresh(document, "the first document again, changed");
}

}  // namespace
}  // namespace quorvel
