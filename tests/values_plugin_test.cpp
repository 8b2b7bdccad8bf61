// Values in what players read and counters, through the real palettes: every value in every
// command that takes a text under every event that offers it, and a kill counter that announces
// every third kill, each checked clean, compiled with the real compiler and kept by project files.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "amxx_compiler.h"
#include "any_picture.h"
#include "app/project_io.h"
#include "app/start_up.h"
#include "codegen/plugin_checks.h"
#include "codegen/source_writer.h"
#include "codegen/text_values.h"
#include "editing/add_command.h"
#include "editing/add_event.h"
#include "editing/counter_edits.h"
#include "model/node_scope.h"
#include "scripted_prompt.h"
#include "temp_folder.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

// Answers an event's questions so that each event compiles beside the others.
class EventAnswers : public Prompt {
 public:
  // The event's number goes into the command and function names, so event 7 answers "/cmd7" and
  // "timer7" and two events in one plugin don't define the same name twice.
  explicit EventAnswers(int event) : event_(std::to_string(event)) {}
  // Questions are told apart by words in their text, and the first match wins. One that matches
  // nothing gets "30.0", so a new kind of question needs its own line here if a number doesn't
  // suit it.
  std::string Ask(std::string_view message, std::string_view) override {
    const std::string question(message);
    if (question.find("Command") != std::string::npos) return "/cmd" + event_;
    if (question.find("Function Name") != std::string::npos) return "timer" + event_;
    if (question.find("Toucher") != std::string::npos) return "player";
    if (question.find("Touched") != std::string::npos) return "info_target";
    if (question.find("(1 = Yes") != std::string::npos) return "0";
    return "30.0";
  }

 private:
  std::string event_;
};

class ValuesPluginTest : public testing::Test {
 protected:
  // Both counters exist before a test adds its first node, so a text may name them at once. In the
  // written source "kills" becomes an array with a cell for each player and "rounds" a single
  // number.
  ValuesPluginTest() : started_(StartUp({.program_folder = program_.path()}, pictures_)) {
    EXPECT_TRUE(CreateCounter(document_, {"kills", true, false}).reversible);
    EXPECT_TRUE(CreateCounter(document_, {"rounds", false, true}).reversible);
  }

  // Positions count from 1. A failed add is reported but doesn't stop the test, so callers may get
  // null.
  const TreeNode* AddEventAt(int position) {
    EventAnswers answers(position);
    const AddResult added = AddEvent(document_, catalogue_, position, answers);
    EXPECT_NE(added.added, nullptr) << position;
    return added.added;
  }
  // Finds the event by key and turns its index into a position: the event at index 0 is added as
  // position 1.
  const TreeNode* AddEventKeyed(std::string_view key) {
    for (std::size_t i = 0; i < catalogue_.events().size(); ++i) {
      if (catalogue_.events()[i].key == key) return AddEventAt(static_cast<int>(i) + 1);
    }
    ADD_FAILURE() << "no event " << key;
    return nullptr;
  }
  // The answers are given in the order the command asks for them, and the new node is returned so
  // that a block can be the target of later calls.
  const TreeNode* Add(std::string_view key, const TreeNode* target,
                      std::vector<std::string> answers) {
    ScriptedPrompt prompt(std::move(answers));
    const AddResult added =
        AddCommand(document_, catalogue_, catalogue_.commands().Find(key), target, prompt);
    EXPECT_EQ(added.outcome, AddOutcome::kAdded) << key;
    return added.added;
  }

  // Saves, checks clean, compiles with the real compiler, and opens again the same.
  void ExpectWorks(const char* name) {
    for (const SourceProblem& problem : CheckPlugin(document_)) {
      ADD_FAILURE() << problem.node_key << ": " << EnglishText(problem);
    }
    // The file name is set before saving because the paths below are built from it: "values" gives
    // values.sma and values.qvproj.
    document_.info = {.file_name = name,
                      .name = name,
                      .version = "1.0",
                      .author = "Quorvel",
                      .description = "Values and counters"};
    ASSERT_EQ(SaveSource(document_, program_.path()).status, SaveStatus::kSaved);
    const fs::path project = program_.path() / (std::string(name) + ".qvproj");
    ASSERT_FALSE(SaveProject(project, document_, catalogue_));
    ProjectLoad load = LoadProject(project, catalogue_);
    ASSERT_TRUE(load.project) << load.error->Message();
    EXPECT_EQ(load.project->counters, document_.counters);
    // The skip comes after the save and load checks, so those run on a machine without the
    // compiler too.
    if (!HaveAmxxCompiler()) GTEST_SKIP() << "no AMX Mod X compiler at " << AmxxCompiler();
    const fs::path source = program_.path() / (std::string(name) + ".sma");
    const CompileResult compiled = CompileSource(source);
    EXPECT_EQ(compiled.exit_code, 0) << compiled.output << ReadFile(source);
    EXPECT_THAT(compiled.output, testing::Not(testing::HasSubstr("error"))) << compiled.output;
  }

  // The order of these members matters: started_ is built from the folder and the pictures, and
  // the two references point into started_. Destruction runs the other way, so the folder outlives
  // the program that uses it.
  TempFolder program_;
  AnyPicture pictures_;
  StartedProgram started_;
  const Catalogue& catalogue_ = started_.catalogue;
  Document& document_ = started_.document;
};

TEST_F(ValuesPluginTest, EveryValueInEveryTextUnderEveryEventCompiles) {
  // All events go into one document and are compiled together at the end, which is why their
  // answers must differ.
  for (int position = 1; position <= static_cast<int>(catalogue_.events().size()); ++position) {
    const TreeNode* event = AddEventAt(position);
    ASSERT_NE(event, nullptr);
    const std::vector<ScopeName> scope = ScopeUnder(*event);
    // The lambda holds scope by reference, so scope must live as long as offered is used.
    ValueScope offered{[&](std::string_view name) { return FindName(scope, name) != nullptr; }, {}};
    // A percent sign and a doubled brace go in beside the values, since % starts a placeholder in
    // a Pawn format string and { starts a value.
    std::string text = "100% {{";
    for (const std::string& value : OfferedValues(offered)) text += " " + value;
    text += " {counter rounds}";
    // A per-player counter named without a player needs "id", so it joins the text just where the
    // event has one. Elsewhere the message goes to 0, which is everyone.
    const bool has_player = FindName(scope, "id") != nullptr;
    if (has_player) text += " {counter kills}";
    const std::string who = has_player ? "id" : "0";
    Add("player-printsmessageonuser(onchat)", event, {who, text, ""});
    Add("player-sethudmessage(2nd)", event, {who, text, ""});
    Add("player-showmessageinmotd", event, {who, text, "{map}"});
    Add("server-executecommand", event, {"say " + text, ""});
  }
  ExpectWorks("values");
}

// Per player, the killer's kills in a row: every third one is announced with the killer's name,
// and the count starts again; a victim's count goes back to 0.
TEST_F(ValuesPluginTest, AKillCounterAnnouncesEveryThirdKill) {
  const TreeNode* killed = AddEventKeyed("playerkilled");
  ASSERT_NE(killed, nullptr);
  // Order matters among these commands. With 2 kills so far, the add makes 3, the comparison
  // holds, the message says 3 and the set puts the count back to 0. Setting it before the message
  // would announce 0.
  Add("counter-add", killed, {"kills", "killer", "1"});
  // This stands before the comparison, so when killer and victim are the same player the count is
  // already 0 again and nothing is announced.
  Add("counter-reset", killed, {"kills", "victim"});
  const TreeNode* third = Add("counter-equal", killed, {"kills", "killer", "3"});
  ASSERT_NE(third, nullptr);
  Add("player-printsmessageonuser(onchat)", third,
      {"0", "{killer} has {counter kills of killer} kills in a row on {map}!", ""});
  Add("counter-set", third, {"kills", "killer", "0"});
  const TreeNode* round = AddEventKeyed("roundstart");
  Add("counter-add", round, {"rounds", "0", "1"});
  Add("player-printsmessageonuser(onchat)", round, {"0", "Round {counter rounds}", ""});

  const TreeNode* join = AddEventKeyed("playerjoin");
  // The message hangs under the delay, so {name} and {frags} must still find their player in code
  // that runs three seconds after the join.
  const TreeNode* later = Add("block-afterseconds", join, {"3.0"});
  Add("player-printsmessageonuser(onchat)", later, {"id", "Welcome {name}, {frags} frags", ""});
  ExpectWorks("killcounter");

  StringSink sink;
  WriteSource(document_, sink);
  const std::string& source = *sink.CollectedText();
  // Player indexes run from 1 to 32, so 33 cells let an index be used directly.
  EXPECT_THAT(source,
              testing::HasSubstr("new g_kills[33]\r\nnew g_rounds\r\n\r\npublic plugin_init"));
  EXPECT_THAT(source, testing::HasSubstr("\tg_kills[killer] += 1\r\n"));
  EXPECT_THAT(source, testing::HasSubstr("\tif (g_kills[killer] == 3)\r\n"));
  // Each value becomes a placeholder, %s for a text and %d for a counter, and its argument follows
  // in the same order.
  EXPECT_THAT(source, testing::HasSubstr(
                          "\t\tclient_print(0,print_chat,\"%s has %d kills in a row on %s!\","
                          "q_killer,g_kills[killer],q_map)\r\n"));
  // No disconnect event was added, so the writer makes this one itself. Without it the next player
  // to get the same index would inherit the count.
  EXPECT_THAT(source,
              testing::HasSubstr("public client_disconnected(id)\r\n{\r\n\tg_kills[id] = 0"));
  // No command here sets "rounds" to 0 either; the line comes from how the counter was created.
  EXPECT_THAT(source, testing::HasSubstr("\tg_rounds = 0\r\n"));
}

TEST_F(ValuesPluginTest, MisplacedValuesAreProblemsOnTheirNode) {
  const TreeNode* round = AddEventKeyed("roundstart");
  // Four values, each wrong in its own way: a round start has no killer, the second name is
  // unknown, the third counter doesn't exist, and "kills" needs an "id" that this event lacks.
  const TreeNode* bad = Add("player-printsmessageonuser(onchat)", round,
                            {"0", "{killer} {nmae} {counter nope} {counter kills}", ""});
  std::vector<std::string> said;
  for (const SourceProblem& problem : CheckPlugin(document_)) {
    EXPECT_EQ(problem.node_key, bad->key);
    said.push_back(EnglishText(problem));
  }
  // Stops the test on a wrong count, because the lines below index four entries. They expect the
  // problems in the order of the values in the text.
  ASSERT_EQ(said.size(), 4u);
  EXPECT_THAT(said[0], testing::HasSubstr("needs the player \"killer\""));
  EXPECT_THAT(said[1], testing::HasSubstr("none Quorvel knows"));
  EXPECT_THAT(said[2], testing::HasSubstr("no counter of that name"));
  EXPECT_THAT(said[3], testing::HasSubstr("needs the player \"id\""));
}

}  // namespace
}  // namespace quorvel

namespace quorvel {
namespace {

// The README's example of values and counters writes what the README shows.
TEST_F(ValuesPluginTest, TheReadmesWelcomeAndKillCounterWriteWhatItShows) {
  const TreeNode* join = AddEventKeyed("playerjoin");
  const TreeNode* later = Add("block-afterseconds", join, {"3.0"});
  Add("player-printsmessageonuser(onchat)", later, {"id", "Welcome {name}, this is {map}!", ""});
  const TreeNode* killed = AddEventKeyed("playerkilled");
  Add("counter-add", killed, {"kills", "killer", "1"});
  Add("counter-reset", killed, {"kills", "victim"});
  const TreeNode* third = Add("counter-equal", killed, {"kills", "killer", "3"});
  Add("player-printsmessageonuser(onchat)", third,
      {"0", "{killer} has killed {counter kills of killer} in a row!", ""});
  Add("counter-set", third, {"kills", "killer", "0"});
  StringSink sink;
  WriteSource(document_, sink);
  std::string source = *sink.CollectedText();
  // The writer ends lines with CR LF and the README is searched with plain LF, so the CRs are
  // dropped before comparing.
  for (std::size_t at; (at = source.find('\r')) != std::string::npos;) source.erase(at, 1);
  const std::string readme = ReadFile(fs::path(QUORVEL_SOURCE_DIR) / "README.md");
  const std::size_t head = readme.find("public event_death()\n");
  ASSERT_NE(head, std::string::npos);
  // The slice ends at the first brace that stands alone at the start of a line, as inner braces
  // are indented. The 3 takes in "\n}\n" itself: a head at 100 and a match at 250 give 153
  // characters.
  const std::string shown = readme.substr(head, readme.find("\n}\n", head) + 3 - head);
  EXPECT_THAT(source, testing::HasSubstr(shown)) << source;
  ExpectWorks("readme");
}

}  // namespace
}  // namespace quorvel
