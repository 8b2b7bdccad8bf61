// The triggers most plugins hang on, each built with commands that name its players, checked,
// compiled with the real compiler and played against the pretend server: a chat command's
// handler runs and hides the line or not, a repeating timer fires again and again, a killing
// hands its killer and victim, the rounds and the map's end run their handlers. The command
// events, typed with spaces, slashes and dots, register and run the command as typed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "amxx_compiler.h"
#include "any_picture.h"
#include "app/project_io.h"
#include "app/start_up.h"
#include "catalog/picture_loader.h"
#include "codegen/plugin_checks.h"
#include "codegen/source_writer.h"
#include "editing/add_command.h"
#include "editing/add_event.h"
#include "scripted_prompt.h"
#include "temp_folder.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

// Refuses each picture it is asked for. The cases built on it use events that are found without
// one; the example plug-in's test needs AnyPicture instead.
class NoPictures : public PictureLoader {
 public:
  bool Load(const fs::path&) override { return false; }
};

// Takes every picture as read: a plug-in's group is refused without its picture.
constexpr std::string_view kPrint = "player-printsmessageonuser(onchat)";

// One event for Build to add, with the print commands that go under it. Each inner list of
// `prints` answers the questions of one command, in the order they are asked.
struct Added {
  std::string_view key;              // an event's palette key
  std::vector<std::string> answers;  // to its questions
  // Each a print command under it: to who, the message, what follows the message.
  std::vector<std::vector<std::string>> prints = {};
};

// One plugin and the run expected of it. The events are added in the order listed, and the name
// doubles as the test's name and the plugin's description.
struct TriggerCase {
  const char* name;
  std::vector<Added> events;
  std::string script;                  // played after "players 3" and "init"
  std::vector<std::string> run_lines;  // lines the run prints, in this order, others between
};

class TriggerEventTest : public testing::TestWithParam<TriggerCase> {
 protected:
  TriggerEventTest() : started_(StartUp({.program_folder = program_.path()}, pictures_)) {}

  // Gives the position counted from 1, as AddEvent is passed it, so the first event is 1. A key
  // that is not found records a failure and gives 0, which no event has; a function that returns a
  // value cannot use a fatal assertion.
  int EventPosition(std::string_view key) const {
    const auto events = started_.catalogue.events();
    for (std::size_t i = 0; i < events.size(); ++i) {
      if (events[i].key == key) return static_cast<int>(i) + 1;
    }
    ADD_FAILURE() << "no event " << key;
    return 0;
  }

  void Build(const std::vector<Added>& events) {
    Document& document = started_.document;
    const Catalogue& catalogue = started_.catalogue;
    for (const Added& event : events) {
      // Each event and each command gets a prompt of its own, so answers left over from one cannot
      // slip into the questions of the next.
      ScriptedPrompt prompt(event.answers);
      const AddResult added = AddEvent(document, catalogue, EventPosition(event.key), prompt);
      // An event may also end with kFillStopped, as its node is still used below; the print
      // commands must reach kAdded.
      ASSERT_TRUE(added.outcome == AddOutcome::kAdded || added.outcome == AddOutcome::kFillStopped)
          << event.key;
      for (const std::vector<std::string>& print : event.prints) {
        ScriptedPrompt answers(print);
        // The node just added for the event is passed as the selected one, which is what puts the
        // print under this event and not under an earlier one.
        ASSERT_EQ(
            AddCommand(document, catalogue, catalogue.commands().Find(kPrint), added.added, answers)
                .outcome,
            AddOutcome::kAdded);
      }
    }
  }

  // The folder and the loader must stay declared above `started_`: members are initialised in the
  // order they are declared, and its initialiser uses both. They are also destroyed after it.
  TempFolder program_;
  NoPictures pictures_;
  StartedProgram started_;
};

// The stages run from cheapest to most demanding: check, save, project round trip, compile, run. A
// missing compiler or pretend server skips only what comes after it, so the earlier stages are
// still tested on such a machine.
TEST_P(TriggerEventTest, ChecksCleanCompilesAndRunsAsItPromised) {
  const TriggerCase& c = GetParam();
  Build(c.events);
  // Looping over the problems instead of asserting that there are none reports each with its
  // node's key and text.
  for (const SourceProblem& problem : CheckPlugin(started_.document)) {
    ADD_FAILURE() << problem.node_key << ": " << EnglishText(problem);
  }
  // The file name decides where the source is saved: "trigger" here is the trigger.sma read and
  // compiled below.
  started_.document.info = {.file_name = "trigger",
                            .name = "Trigger",
                            .version = "1.0",
                            .author = "Quorvel",
                            .description = c.name};
  ASSERT_EQ(SaveSource(started_.document, program_.path()).status, SaveStatus::kSaved);
  {
    // Its project file gives back a plugin that Save writes byte for byte the same.
    const std::string text = ProjectText(started_.document, started_.catalogue);
    // The text is read back against the same catalogue that wrote it, so each palette key it names
    // should be found again and the list of missing keys stay empty.
    ProjectLoad load = ReadProjectText(text, "trigger.qvproj", LookupsOf(started_.catalogue));
    // The streamed message is evaluated only when the assertion fails, so the error is
    // dereferenced only when there is no project.
    ASSERT_TRUE(load.project) << load.error->Message();
    EXPECT_TRUE(load.project->missing_palette_keys.empty());
    Document reopened;
    TakeLoadedProject(reopened, *load.project);
    // Saved under a second name so that trigger.sma stays as first written, both for this
    // comparison and for the compiler.
    ASSERT_EQ(SaveSourceTo(reopened, program_.path() / "reopened.sma").status, SaveStatus::kSaved);
    EXPECT_EQ(ReadFile(program_.path() / "reopened.sma"),
              ReadFile(program_.path() / "trigger.sma"));
  }
  if (!HaveAmxxCompiler()) GTEST_SKIP() << "no AMX Mod X compiler at " << AmxxCompiler();
  const fs::path plugin = program_.path() / "trigger.amxx";
  const CompileResult compiled = CompileSourceTo(program_.path() / "trigger.sma", plugin);
  const std::string source = ReadFile(program_.path() / "trigger.sma");
  ASSERT_EQ(compiled.exit_code, 0) << compiled.output << source;
  // A zero exit code does not rule out warnings, so the output is searched too. Leaving off the
  // first letter matches both "Warning" and "warning".
  EXPECT_THAT(compiled.output, testing::Not(testing::HasSubstr("arning"))) << source;

  if (!HaveAmxxRun()) GTEST_SKIP() << "no pretend server at " << AmxxRun();
  // Players and "init" come first, so the handlers are registered before the case's own script
  // sets them off.
  const CompileResult ran = RunPlugin(plugin, "players 3\ninit\n" + c.script);
  EXPECT_EQ(ran.exit_code, 0) << ran.output;
  std::size_t from = 0;
  for (const std::string& line : c.run_lines) {
    // The search resumes after the previous match, so a text listed three times must be printed
    // three times, as the repeating timer's message is. The newline fixes where the text ends but
    // not where it starts, so an entry may be the tail of a longer line.
    const std::size_t at = ran.output.find(line + "\n", from);
    ASSERT_NE(at, std::string::npos) << "no \"" << line << "\" after what came before in:\n"
                                     << ran.output << source;
    from = at + line.size();
  }
}

// Characters that cannot stand in a function name become underscores: "/rules now" gives
// chat__rules_now, "5.0" gives repeat_5_0 and "amx_hello-2" gives command_amx_hello_2. Answer "1"
// makes the chat handler return PLUGIN_HANDLED and "0" PLUGIN_CONTINUE. By time 16 a five-second
// timer has fired at 5, 10 and 15. In "DeathMsg 0 1 2 1 ak47" player 1 is the killer and 2 the
// victim, and `id` also reaches the victim. In the last case one "say /hp" must run both
// command_say__hp and chat__hp, in that order.
INSTANTIATE_TEST_SUITE_P(
    Triggers, TriggerEventTest,
    testing::Values(
        TriggerCase{"ChatCommandHidden",
                    {{"chatcommand", {"/rs", "1"}, {{"id", "Your score is reset", ""}}}},
                    "say 2 /rs\n",
                    {"register_clcmd(\"say /rs\", \"chat__rs\")",
                     "register_clcmd(\"say_team /rs\", \"chat__rs\")", "-> chat__rs",
                     "client_print(2, 3, \"Your score is reset\")", "returns PLUGIN_HANDLED"}},
        TriggerCase{
            "ChatCommandShownWithASpace",
            {{"chatcommand", {"/rules now", "0"}, {{"id", "Be nice", ""}}}},
            "say 1 /rules now\n",
            {"register_clcmd(\"say /rules now\", \"chat__rules_now\")", "-> chat__rules_now",
             "client_print(1, 3, \"Be nice\")", "returns PLUGIN_CONTINUE"}},
        TriggerCase{"RepeatingTimerFiresAgainAndAgain",
                    {{"repeatingtimer", {"5.0"}, {{"0", "Visit our forum", ""}}}},
                    "time 16\n",
                    {"set_task(5, \"repeat_5_0\", 1000, repeat)", "-> task repeat_5_0 at 5 s",
                     "client_print(0, 3, \"Visit our forum\")", "-> task repeat_5_0 at 10 s",
                     "client_print(0, 3, \"Visit our forum\")", "-> task repeat_5_0 at 15 s",
                     "client_print(0, 3, \"Visit our forum\")"}},
        TriggerCase{"PlayerKilledHandsKillerAndVictim",
                    {{"playerkilled",
                      {},
                      {{"killer", "You killed a player", ""},
                       {"victim", "You were killed", ""},
                       {"id", "Headshot: %d, weapon: %s", ",headshot,weapon"}}}},
                    "event DeathMsg 0 1 2 1 ak47\n",
                    {"-> event_death", "client_print(1, 3, \"You killed a player\")",
                     "client_print(2, 3, \"You were killed\")",
                     "client_print(2, 3, \"Headshot: 1, weapon: ak47\")"}},
        TriggerCase{"RoundsStartAndEnd",
                    {{"roundstart", {}, {{"0", "Round on", ""}}},
                     {"roundend", {}, {{"0", "Round over", ""}}}},
                    "logevent Round_Start\nlogevent Round_End\n",
                    {"-> logevent_round_start", "client_print(0, 3, \"Round on\")",
                     "-> logevent_round_end", "client_print(0, 3, \"Round over\")"}},
        TriggerCase{"MapEnd",
                    {{"mapend", {}, {{"0", "Next map soon", ""}}}},
                    "end\n",
                    {"-> plugin_end", "client_print(0, 3, \"Next map soon\")"}},
        TriggerCase{"CommandEventsTypedAsPlayersTypeThem",
                    {{"clientcommand", {"say /hp"}, {{"id", "Health shown", ""}}},
                     {"consolecommand", {"amx_hello-2"}, {{"id", "Hello", ""}}},
                     {"servercommand", {"quorvel.test"}, {{"0", "Tested", ""}}},
                     {"chatcommand", {"/hp", "1"}, {{"id", "Chat health", ""}}}},
                    "say 3 /hp\ncmd 1 amx_hello-2\nsrvcmd quorvel.test\n",
                    {"register_clcmd(\"say /hp\", \"command_say__hp\")",
                     "register_concmd(\"amx_hello-2\", \"command_amx_hello_2\")",
                     "register_srvcmd(\"quorvel.test\", \"command_quorvel_test\")",
                     "-> command_say__hp", "client_print(3, 3, \"Health shown\")", "-> chat__hp",
                     "client_print(3, 3, \"Chat health\")", "-> command_amx_hello_2",
                     "client_print(1, 3, \"Hello\")", "-> command_quorvel_test",
                     "client_print(0, 3, \"Tested\")"}}),
    [](const testing::TestParamInfo<TriggerCase>& info) { return info.param.name; });

// The example plug-in's two events, as the README shows them: the Ham Sandwich spawn writes its
// guard, the command under it and its return; the team chat command names its function after
// the command typed.
TEST(PluginEventTest, TheExamplesEventsWriteWhatTheReadmeShowsAndRun) {
  TempFolder program;
  // Works on a copy because the source and the compiled plugin are written into the program
  // folder, which would otherwise be the examples themselves.
  fs::copy(fs::path(QUORVEL_EXAMPLES) / "plugins", program.path() / "plugins",
           fs::copy_options::recursive);
  AnyPicture pictures;
  StartedProgram started = StartUp({.program_folder = program.path()}, pictures);
  // Checked before anything is added, so a plug-in that failed to load shows up as a loading
  // problem and not as an event that cannot be found.
  ASSERT_TRUE(started.catalogue.loading().problems.empty());
  const Catalogue& catalogue = started.catalogue;
  Document& document = started.document;
  // Adds one event and one command under it. The lambda returns nothing, which is what lets it use
  // fatal assertions.
  const auto add = [&](std::string_view event, std::vector<std::string> answers,
                       std::string_view command, std::vector<std::string> command_answers) {
    // The list is held in a variable because `found`, begin and end must all belong to the same
    // one for the search and the subtraction below.
    const auto events = catalogue.events();
    const auto found = std::find_if(events.begin(), events.end(),
                                    [&](const EventEntry& entry) { return entry.key == event; });
    ASSERT_NE(found, events.end()) << event;
    ScriptedPrompt prompt(std::move(answers));
    // The distance from the start counts from 0 and positions from 1, hence the added 1.
    const AddResult added =
        AddEvent(document, catalogue, static_cast<int>(found - events.begin()) + 1, prompt);
    // Stricter than the fixture's Build: here the event's questions must be fully answered too.
    ASSERT_EQ(added.outcome, AddOutcome::kAdded) << event;
    ScriptedPrompt command_prompt(std::move(command_answers));
    ASSERT_EQ(AddCommand(document, catalogue, catalogue.commands().Find(command), added.added,
                         command_prompt)
                  .outcome,
              AddOutcome::kAdded);
  };
  // The spawn event asks nothing, so its list is empty; "id" and the message answer the command's
  // questions. For the chat event, "/help" is also the source of the function name team__help.
  add("greet-hamspawn", {}, "greet-centre", {"id", "Welcome back"});
  add("greet-teamchat", {"/help"}, "greet-hello", {"id", "Team help"});
  EXPECT_TRUE(CheckPlugin(document).empty());
  document.info = {.file_name = "greet",
                   .name = "Greet",
                   .version = "1",
                   .author = "Q",
                   .description = "Greetings"};
  ASSERT_EQ(SaveSource(document, program.path()).status, SaveStatus::kSaved);
  const std::string source = ReadFile(program.path() / "greet.sma");
  // Each piece is searched for on its own, so their order in the file is not checked, but the
  // lines inside a piece must be adjacent. That pins the guard before the spawn handler's command
  // and the return after it, and the closing brace after register_clcmd makes it the last
  // registration.
  for (const char* written :
       {"#include <amxmodx>\r\n#include <hamsandwich>\r\n",
        "\tRegisterHam(Ham_Spawn,\"player\",\"greet_spawned\",1)\r\n",
        "\tregister_clcmd(\"say_team /help\",\"team__help\")\r\n}\r\n",
        "public greet_spawned(id)\r\n{\r\n\tif (!is_user_alive(id)) return HAM_IGNORED\r\n"
        "\tclient_print(id,print_center,\"Welcome back\")\r\n\treturn HAM_IGNORED\r\n}\r\n",
        "public team__help(id)\r\n{\r\n\tclient_print(id,print_chat,\"Team help\")\r\n"
        "\treturn PLUGIN_HANDLED\r\n}\r\n"}) {
    EXPECT_NE(source.find(written), std::string::npos) << written << "\nin:\n" << source;
  }
  if (!HaveAmxxCompiler()) GTEST_SKIP() << "no AMX Mod X compiler at " << AmxxCompiler();
  const fs::path plugin = program.path() / "greet.amxx";
  const CompileResult compiled = CompileSourceTo(program.path() / "greet.sma", plugin);
  ASSERT_EQ(compiled.exit_code, 0) << compiled.output;
  EXPECT_THAT(compiled.output, testing::Not(testing::HasSubstr("arning"))) << compiled.output;
  if (!HaveAmxxRun()) GTEST_SKIP() << "no pretend server at " << AmxxRun();
  // The handlers are called by name, with no spawn or chat line to set them off, and the number
  // after each name arrives as its `id`.
  const CompileResult ran =
      RunPlugin(plugin, "players 2\ninit\ncall greet_spawned 1\ncall team__help 2\n");
  EXPECT_EQ(ran.exit_code, 0) << ran.output;
  // The 4 is print_center and the 3 below is print_chat as the pretend server prints them, so
  // these lines check the kind of message as well as the player.
  EXPECT_THAT(ran.output, testing::HasSubstr("client_print(1, 4, \"Welcome back\")\n"));
  EXPECT_THAT(ran.output, testing::HasSubstr("client_print(2, 3, \"Team help\")\n"));
}

}  // namespace
}  // namespace quorvel
