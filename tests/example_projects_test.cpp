// The example projects that File > New from Example opens, examples/projects/NAME.qvproj: each is
// built here through the palettes as a user would build it, and the committed file must be what
// the project writer writes of it, byte for byte; each opens, checks clean, compiles with the
// real compiler and does on the pretend server what it says. QUORVEL_REGENERATE_GOLDEN=1
// rewrites the files after a deliberate change; read their diff before committing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "amxx_compiler.h"
#include "any_picture.h"
#include "app/project_io.h"
#include "app/start_up.h"
#include "codegen/plugin_checks.h"
#include "codegen/source_writer.h"
#include "editing/add_command.h"
#include "editing/add_event.h"
#include "editing/counter_edits.h"
#include "scripted_prompt.h"
#include "temp_folder.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

// Builds one example into a document of the built-in palettes, as the palettes' buttons would.
class ExampleBuilder {
 public:
  // Keeps references only, so the catalogue and the document must outlive the builder. The nodes
  // its methods return serve as targets for later commands.
  ExampleBuilder(const Catalogue& catalogue, Document& document)
      : catalogue_(catalogue), document_(document) {}

  // Searches the events for the key and adds the match, with `answers` given to its questions in
  // order; an event that asks nothing needs none.
  const TreeNode* Event(std::string_view key, std::vector<std::string> answers = {}) {
    for (std::size_t i = 0; i < catalogue_.events().size(); ++i) {
      if (catalogue_.events()[i].key != key) continue;
      ScriptedPrompt prompt(std::move(answers));
      // AddEvent takes a position counted from 1, hence the added one.
      const AddResult added = AddEvent(document_, catalogue_, static_cast<int>(i) + 1, prompt);
      // Tests the node and not the outcome, because an event can be added and still report
      // something other than kAdded, such as kFillStopped.
      EXPECT_NE(added.added, nullptr) << key;
      return added.added;
    }
    // An unknown key is a recorded failure, but the build function goes on with a null target.
    ADD_FAILURE() << "no event " << key;
    return nullptr;
  }

  // `target` may be an event or a block or condition added earlier, which is how the examples nest
  // commands.
  const TreeNode* Command(std::string_view key, const TreeNode* target,
                          std::vector<std::string> answers) {
    ScriptedPrompt prompt(std::move(answers));
    const AddResult added =
        AddCommand(document_, catalogue_, catalogue_.commands().Find(key), target, prompt);
    // Non-fatal, since gtest's ASSERT macros cannot be used in a function that returns a value.
    EXPECT_EQ(added.outcome, AddOutcome::kAdded) << key;
    return added.added;
  }

  // A chat message to `who` ("id", "0" for everyone...).
  const TreeNode* Say(const TreeNode* target, std::string who, std::string text) {
    return Command("player-printsmessageonuser(onchat)", target,
                   {std::move(who), std::move(text), ""});
  }

  void Counter(Counter counter) {
    EXPECT_TRUE(CreateCounter(document_, std::move(counter)).reversible);
  }

  // `file_name` must equal the example's name: the tests compare the two and look for the saved
  // source under that name.
  void Info(std::string file_name, std::string name, std::string description) {
    document_.info = {.file_name = std::move(file_name),
                      .name = std::move(name),
                      .version = "1.0",
                      .author = "Quorvel",
                      .description = std::move(description)};
  }

 private:
  const Catalogue& catalogue_;
  Document& document_;
};

struct Example {
  const char* name;  // its file, examples/projects/NAME.qvproj
  // Run on a fresh document each time, so it must build everything it needs, counters included.
  std::function<void(ExampleBuilder&)> build;
  // What the pretend server plays, and lines of what the plugin must call there.
  const char* script;
  // Each is looked for as a substring of the server's output, so a part of a call is enough, and
  // their order is not tested.
  std::vector<std::string> calls;
  // Makes gtest show the name in its messages in place of the object's bytes.
  friend void PrintTo(const Example& example, std::ostream* out) { *out << example.name; }
};

// The name of an entry is its project file's name, its source file's name and the suffix of its
// tests, so it keeps to letters, digits and underscores and must be unique.
const Example kExamples[] = {
    {"welcome",
     [](ExampleBuilder& b) {
       b.Info("welcome", "Welcome",
              "Five seconds after a player joins, greets them by name in the chat and names the "
              "map (Player Join, After N seconds, the values {name} and {map}).");
       // The script's time 6 lies past the 5.0 seconds answered here, so the greeting is due
       // before the run ends. The message goes into the block, not straight into the join event,
       // or it would not wait.
       const TreeNode* later = b.Command("block-afterseconds", b.Event("playerjoin"), {"5.0"});
       b.Say(later, "id", "Welcome, {name}! You are playing on {map}.");
     },
     "players 2\ninit\nconnect 1\ntime 6\n",
     {"client_print(1, 3, \"Welcome, Player1! You are playing on de_dust2.\")"}},
    {"score_reset",
     [](ExampleBuilder& b) {
       b.Info("score_reset", "Score Reset",
              "Counts each player's kills in a counter of their own; a player who types /rs in "
              "the chat is told the count and it starts again from 0 (Chat Command, counters). "
              "The palettes cannot set the scoreboard's frags, so this score is the plugin's own.");
       b.Counter({"score", true, false});
       // The script has player 1 kill twice before typing /rs, so the first reply reads 2; the
       // second /rs, with no kill between, reads 0 and shows that the reset worked.
       b.Command("counter-add", b.Event("playerkilled"), {"score", "killer", "1"});
       const TreeNode* reset = b.Event("chatcommand", {"/rs", "1"});
       // Must come before the reset: the other way round, the first reply would already say 0.
       b.Say(reset, "id", "{name}, you had {counter score} kills: your score starts again from 0.");
       b.Command("counter-reset", reset, {"score", "id"});
     },
     "players 2\ninit\nevent DeathMsg 0 1 2 0 ak47\nevent DeathMsg 0 1 2 0 ak47\nsay 1 /rs\nsay 1 "
     "/rs\n",
     {"client_print(1, 3, \"Player1, you had 2 kills: your score starts again from 0.\")",
      "client_print(1, 3, \"Player1, you had 0 kills: your score starts again from 0.\")"}},
    {"spawn_bonus",
     [](ExampleBuilder& b) {
       b.Info("spawn_bonus", "Spawn Bonus",
              "Every counter-terrorist who spawns gets 100 armor and is told so; terrorists get "
              "nothing (Player Spawn, the condition Player is on a team).");
       // Both commands below take this condition as their target, so a terrorist gets neither the
       // armor nor the message. The script spawns players 1 and 2, and the call looked for is the
       // one for player 2.
       const TreeNode* ct = b.Command("condition-team", b.Event("playerspawn"), {"2"});
       b.Command("player-setuserarmor", ct, {"id", "100"});
       b.Say(ct, "id", "Spawn bonus: 100 armor for the counter-terrorists.");
     },
     "players 2\ninit\nevent ResetHUD 1\nevent ResetHUD 2\n",
     {"set_user_armor(2, 100)"}},
    {"advert",
     [](ExampleBuilder& b) {
       b.Info("advert", "Advert",
              "Every minute, tells everyone the server's name, the map and how many play "
              "(Repeating Timer; no player, so the message goes to 0, everyone).");
       // The script's time 61 passes the 60.0 seconds once. The expected text starts after the
       // map, so it does not depend on the host name; its 2 comes from the script's "players 2".
       b.Say(b.Event("repeatingtimer", {"60.0"}), "0",
             "You are playing on {hostname}: {map} with {players} of {maxplayers} players. "
             "Invite your friends!");
     },
     "players 2\ninit\ntime 61\n",
     {"with 2 of 32 players. Invite your friends!\")"}},
    {"admin_rules",
     [](ExampleBuilder& b) {
       b.Info("admin_rules", "Admin Rules",
              "An admin with the ban flag (d) who types /rules in the chat sees the admins' "
              "rules in a MOTD window; anyone else is told they are for admins (Chat Command, "
              "Player has admin flags, Otherwise).");
       const TreeNode* rules = b.Event("chatcommand", {"/rules", "1"});
       // The script gives flag d to player 1 only, so the same /rules shows player 1 the window
       // and player 2 the refusal.
       const TreeNode* admin = b.Command("condition-adminflags", rules, {"d"});
       b.Command("player-showmessageinmotd", admin,
                 {"id",
                  "Rules for admins: warn before you kick, kick before you ban, and never ban "
                  "for less than a reason you can name.",
                  "Admin rules"});
       // The block is added with the condition as its target, and the refusal goes inside the
       // block; aimed at the event instead, the message would reach admins too.
       b.Say(b.Command("block-otherwise", admin, {}), "id", "Only admins can read these rules.");
     },
     "players 2\nset 1 flags d\ninit\nsay 1 /rules\nsay 2 /rules\n",
     {"show_motd(1, \"Rules for admins:",
      "client_print(2, 3, \"Only admins can read these rules.\")"}},
    {"kill_announcer",
     [](ExampleBuilder& b) {
       b.Info("kill_announcer", "Kill Announcer",
              "Tells everyone who killed whom, and how many kills the killer has on this map "
              "(Player Killed, the values {killer} and {victim}, a counter of each player's "
              "kills).");
       b.Counter({"kills", true, false});
       const TreeNode* killed = b.Event("playerkilled");
       // Counts before the message is sent, so the first kill is announced as 1 and not 0.
       b.Command("counter-add", killed, {"kills", "killer", "1"});
       // "of killer" picks whose count is shown; the message itself goes to everyone and so has no
       // player of its own.
       b.Say(killed, "0", "{killer} killed {victim}: {counter kills of killer} kills on {map}.");
     },
     "players 2\ninit\nevent DeathMsg 0 1 2 0 ak47\n",
     {"client_print(0, 3, \"Player1 killed Player2: 1 kills on de_dust2.\")"}},
};

fs::path ExampleFile(const char* name) {
  return fs::path(QUORVEL_EXAMPLES) / "projects" / (std::string(name) + ".qvproj");
}

class ExampleProjectsTest : public testing::TestWithParam<Example> {
 protected:
  // StartUp uses the folder and the pictures, so both must be declared before `started_`: members
  // are built in order of declaration. The folder starts out empty, which leaves the built-in
  // palettes alone.
  ExampleProjectsTest() : started_(StartUp({.program_folder = program_.path()}, pictures_)) {}

  // The example's project file as the project writer writes it.
  std::string Built() {
    // A second start gives an empty document, so what is built here never mixes with the one in
    // `started_`.
    StartedProgram fresh = StartUp({.program_folder = program_.path()}, pictures_);
    ExampleBuilder builder(fresh.catalogue, fresh.document);
    GetParam().build(builder);
    return ProjectText(fresh.document, fresh.catalogue);
  }

  TempFolder program_;
  AnyPicture pictures_;
  StartedProgram started_;
};

TEST_P(ExampleProjectsTest, TheCommittedFileIsWhatThePalettesBuild) {
  const fs::path file = ExampleFile(GetParam().name);
  const std::string built = Built();
  // Only the variable's presence counts: any value turns rewriting on, "0" included.
  if (std::getenv("QUORVEL_REGENERATE_GOLDEN") != nullptr) {
    fs::create_directories(file.parent_path());
    // The unnamed stream is closed at the end of this statement, so the file is complete when it
    // is read back below. Binary mode keeps the line ends as the writer made them.
    std::ofstream(file, std::ios::binary) << built;
  }
  ASSERT_TRUE(fs::exists(file)) << file << ": run with QUORVEL_REGENERATE_GOLDEN=1";
  // The texts are compared inside EXPECT_TRUE, so a failure shows both as plain lines, not as
  // escaped strings.
  EXPECT_TRUE(ReadFile(file) == built) << file << " is not what the palettes build; it holds:\n"
                                       << ReadFile(file) << "\nand they build:\n"
                                       << built;
}

// Opened as the window opens it, against the built-in palettes alone: nothing is missing, the
// checks find nothing, the description says what it does, and the real compiler compiles it
// without a word of error or warning.
TEST_P(ExampleProjectsTest, OpensChecksCleanAndCompiles) {
  const fs::path file = ExampleFile(GetParam().name);
  ProjectLoad load = LoadProject(file, started_.catalogue);
  // The message is evaluated only on failure, so `error` is dereferenced only when there is no
  // project.
  ASSERT_TRUE(load.project) << load.error->Message();
  EXPECT_THAT(load.project->missing_palette_keys, testing::IsEmpty());
  EXPECT_THAT(load.project->missing_pictures, testing::IsEmpty());
  Document& document = started_.document;
  // From here on the checks look at the document, not at the loaded project, whose lists of
  // missing things were read above.
  TakeLoadedProject(document, *load.project);
  EXPECT_EQ(document.info.file_name, GetParam().name);
  EXPECT_GE(document.info.description.size(), 40u) << "an example says what it does";
  // One failure for each problem, so a single run lists them all.
  for (const SourceProblem& problem : CheckPlugin(document)) {
    ADD_FAILURE() << problem.node_key << ": " << EnglishText(problem);
  }
  // Comes before the compiler test, so saving is checked on machines without the compiler too.
  ASSERT_EQ(SaveSource(document, program_.path()).status, SaveStatus::kSaved);
  if (!HaveAmxxCompiler()) GTEST_SKIP() << "no AMX Mod X compiler at " << AmxxCompiler();
  const fs::path source = program_.path() / (std::string(GetParam().name) + ".sma");
  const CompileResult compiled = CompileSource(source);
  EXPECT_EQ(compiled.exit_code, 0) << compiled.output << ReadFile(source);
  EXPECT_THAT(compiled.output, testing::Not(testing::HasSubstr("error"))) << compiled.output;
  // Looks for the word anywhere in the output, so a warning fails the example even when the exit
  // code is 0.
  EXPECT_THAT(compiled.output, testing::Not(testing::HasSubstr("warning"))) << compiled.output;
}

// On the pretend server each does what its description says.
TEST_P(ExampleProjectsTest, DoesWhatItSaysOnAServer) {
  if (!HaveAmxxCompiler() || !HaveAmxxRun()) GTEST_SKIP() << "no compiler or pretend server";
  ProjectLoad load = LoadProject(ExampleFile(GetParam().name), started_.catalogue);
  ASSERT_TRUE(load.project) << load.error->Message();
  TakeLoadedProject(started_.document, *load.project);
  ASSERT_EQ(SaveSource(started_.document, program_.path()).status, SaveStatus::kSaved);
  // One fixed name is enough, since gtest builds a new fixture, and with it a new folder, for each
  // test.
  const fs::path plugin = program_.path() / "example.amxx";
  const fs::path source = program_.path() / (std::string(GetParam().name) + ".sma");
  // Fatal, because without a compiled plugin there is nothing to run.
  ASSERT_EQ(CompileSourceTo(source, plugin).exit_code, 0);
  const CompileResult ran = RunPlugin(plugin, GetParam().script);
  // Non-fatal, so the calls are still compared and a failed run also shows which of them are
  // absent.
  EXPECT_EQ(ran.exit_code, 0) << ran.output;
  for (const std::string& call : GetParam().calls) {
    EXPECT_THAT(ran.output, testing::HasSubstr(call)) << ran.output;
  }
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleProjectsTest, testing::ValuesIn(kExamples),
                         [](const auto& info) { return std::string(info.param.name); });

// Every committed example is one this test builds: none is left that nothing checks.
TEST(ExampleProjectsFolderTest, HoldsTheBuiltExamplesAndNothingElse) {
  // File names are kept with their extension, so any other file in the folder fails the test as
  // well.
  std::vector<std::string> committed;
  for (const auto& entry : fs::directory_iterator(fs::path(QUORVEL_EXAMPLES) / "projects")) {
    committed.push_back(entry.path().filename().string());
  }
  std::vector<std::string> built;
  for (const Example& example : kExamples) built.push_back(std::string(example.name) + ".qvproj");
  // Order is ignored because a directory iterator promises none. It fails both ways: for a file
  // that no entry builds and for an entry whose file is absent.
  EXPECT_THAT(committed, testing::UnorderedElementsAreArray(built));
}

}  // namespace
}  // namespace quorvel
