/*
 * Tests that CheckPlugin reports, with a node key and an English message, what would make a
 * project's written source wrong. PluginChecksTest holds a palette, a project and one event; its
 * tests put commands under the event through AddCommand with scripted answers, then look at the
 * problems and the source text. OfferedNameTest builds a project of its own per case for names
 * that an event's function does not have. CompiledChecksTest saves the project, runs the real
 * compiler on it and sets its verdict beside that of CheckPlugin; it is skipped where the compiler
 * is not found.
 */
#include "codegen/plugin_checks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "codegen/source_writer.h"
#include "editing/add_command.h"
#include "scripted_prompt.h"
#include "temp_folder.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::ResultOf;

// A project with one event and a plug-in's commands: one whose code is only its answer, one
// that names no include module.
class PluginChecksTest : public testing::Test {
 protected:
  // Uses EXPECT because an ASSERT returns from its function and so does not compile in a
  // constructor.
  PluginChecksTest() {
    project_.includes.AddIfMissing("amxmodx");
    EXPECT_TRUE(
        palette_.Add(std::nullopt, "customgroup", "Custom Commands [Plugin]", std::nullopt));
    // The parts of a record are split by "•". "&1" stands for the first answer, so here the answer
    // is the whole statement. The next record ends in a separator, which leaves its last part, the
    // include module, empty.
    AddPaletteCommand("custom-line", "Write a line", "2•1•&1•Line of code:•amxmodx");
    AddPaletteCommand("custom-nomodule", "No module", "2•1•log_amx(\"&1\")•Message:•");
    event_ = NodeOf(project_.tree.AddRoot("playerjoin", "Player Join", std::nullopt));
    project_.tree.SetRecord(*event_, "1•2•client_putinserver(id)");
  }

  void AddPaletteCommand(const std::string& key, const std::string& caption,
                         const std::string& record) {
    const std::optional<int> position = palette_.Add("customgroup", key, caption, std::nullopt);
    // Guards the dereference below. A failed ASSERT leaves only this helper, not the test that
    // called it.
    ASSERT_TRUE(position);
    palette_.SetRecord(*position, record);
  }

  // Adds the command keyed `key` under the event, from a catalogue of the palette as it stands.
  AddOutcome Add(const std::string& key, std::vector<std::string> answers) {
    ScriptedPrompt prompt(std::move(answers));
    const Catalogue catalogue({}, palette_, PictureList::WithBuiltIns(), {});
    return AddCommand(project_, catalogue, palette_.Find(key), event_, prompt).outcome;
  }

  void Remove(std::string_view key) {
    TreeNode* node = project_.tree.Find(key);
    ASSERT_NE(node, nullptr) << key;
    static_cast<void>(project_.tree.Detach(*node));
  }

  // Writes the source into memory, so the tests can look for exact lines, tabs and line ends
  // without a file on disk.
  std::string Source() const {
    StringSink sink;
    WriteSource(project_.info, project_.includes, project_.tree, sink);
    return sink.text();
  }

  CommandPalette palette_;
  Document project_;
  TreeNode* event_ = nullptr;
};

TEST_F(PluginChecksTest, AnsweredCommandsHaveNoProblems) {
  ASSERT_EQ(Add("custom-line", {"server_print(\"hi\")"}), AddOutcome::kAdded);
  EXPECT_THAT(CheckPlugin(project_), IsEmpty());
}

// The rebuild drops the emptied statement, so the question is written as code.
TEST_F(PluginChecksTest, EmptiedStatementIsAnError) {
  ASSERT_EQ(Add("custom-line", {""}), AddOutcome::kAdded);
  // The empty answer took the place of "&1", and the record lost that part: four parts are left of
  // five, and "Line of code:" stands where the statement was.
  EXPECT_EQ(project_.tree.Find("custom-line0")->record, "2•1•Line of code:•amxmodx");
  EXPECT_THAT(Source(), HasSubstr("\tLine of code:\r\n"));
  EXPECT_THAT(
      CheckPlugin(project_),
      ElementsAre(AllOf(
          Field(&SourceProblem::node_key, "custom-line0"),
          Field(&SourceProblem::severity, CheckSeverity::kError),
          ResultOf(EnglishText, HasSubstr("\"Write a line\" under \"Player Join\" has no code")),
          ResultOf(EnglishText, HasSubstr("\"Line of code:\" is written")))));
  // Deleting the command takes its problem with it.
  Remove("custom-line0");
  EXPECT_THAT(CheckPlugin(project_), IsEmpty());
}

// Both commands name the same empty module, and each gets a problem with its own key: the first
// node is "custom-nomodule0", the second "custom-nomodule-1".
TEST_F(PluginChecksTest, EmptyModuleIsAnErrorOfEachCommandNamingIt) {
  ASSERT_EQ(Add("custom-nomodule", {"one"}), AddOutcome::kAdded);
  ASSERT_EQ(Add("custom-nomodule", {"two"}), AddOutcome::kAdded);
  EXPECT_THAT(Source(), HasSubstr("#include <>\r\n"));
  const std::vector<SourceProblem> problems = CheckPlugin(project_);
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_EQ(problems[0].node_key, "custom-nomodule0");
  EXPECT_EQ(problems[1].node_key, "custom-nomodule-1");
  EXPECT_THAT(EnglishText(problems[0]), HasSubstr("\"No module\" names no include module"));
  EXPECT_THAT(EnglishText(problems[0]), HasSubstr("\"#include <>\""));
  // The include stays when its commands go, and so does the problem, then of no node.
  Remove("custom-nomodule0");
  Remove("custom-nomodule-1");
  EXPECT_THAT(CheckPlugin(project_),
              ElementsAre(AllOf(Field(&SourceProblem::node_key, ""),
                                ResultOf(EnglishText, HasSubstr("#include <>")))));
}

TEST_F(PluginChecksTest, NamesInMessagesArePrintable) {
  // The caption holds a real line feed and escape byte, the question a real tab. In the message
  // they must stand written out as "\n", "\x1b" and "\t", so that a name cannot break the line or
  // steer a terminal.
  AddPaletteCommand("custom-forged", "Forged\nline\x1b[31m", "2•1•&1•Q\tuestion:•amxmodx");
  ASSERT_EQ(Add("custom-forged", {""}), AddOutcome::kAdded);
  const std::vector<SourceProblem> problems = CheckPlugin(project_);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_THAT(EnglishText(problems[0]), HasSubstr("\"Forged\\nline\\x1b[31m\""));
  EXPECT_THAT(EnglishText(problems[0]), HasSubstr("\"Q\\tuestion:\""));
}

// --- The names an event hands its commands ---

constexpr const char* kSpawn =
    "1•1•register_event(\"ResetHUD\",\"event_spawn\",\"be\")•event_spawn(id)";
constexpr const char* kTimed = "1•3•set_task(1.0,\"task_t\",0)•task_t()•Time:•Name:";
constexpr const char* kRoundStart =
    "1•1•register_logevent(\"logevent_round_start\",2,\"1=Round_Start\")•logevent_round_start()";
// event_death() has no parameters; its names come from the sixth part, which declares them with
// "new". The fifth part lists only three of them, yet a case below uses "headshot" under this
// event without a problem, so the declaration is enough.
constexpr const char* kKilled =
    "1•4•register_event(\"DeathMsg\",\"event_death\",\"a\")•event_death()•id killer victim"
    "•new killer = read_data(1)%NEWLINE%new victim = read_data(2)%NEWLINE%new id = read_data(2)"
    "%NEWLINE%new headshot = read_data(3)•";
constexpr const char* kTouch =
    "1•3•register_touch(\"a\",\"b\",\"touch_ab\")•touch_ab(id, id1)•Toucher:•Touched:";

// Events after the first hold no command. They only bring names into the project that the first
// event does not hand over, as kKilled brings "headshot" to a command under kSpawn.
struct OfferedCase {
  const char* name;
  std::vector<const char*> events;  // the command goes under the first
  const char* statement;
  const char* problem;  // a part of the one problem's message; nullptr for none
};

class OfferedNameTest : public testing::TestWithParam<OfferedCase> {};

TEST_P(OfferedNameTest, FlagsANameItsEventDoesNotHand) {
  Document project;
  project.includes.AddIfMissing("amxmodx");
  // Keys are numbered from "e0", and the command goes under "e0", so `events` must not be empty.
  for (std::size_t i = 0; i < GetParam().events.size(); ++i) {
    TreeNode* event = NodeOf(project.tree.AddRoot("e" + std::to_string(i), "E", std::nullopt));
    project.tree.SetRecord(*event, GetParam().events[i]);
  }
  TreeNode* command = NodeOf(project.tree.AddChild("e0", "c0", "Line", std::nullopt));
  project.tree.SetRecord(*command, std::string("2•1•") + GetParam().statement + "•amxmodx");
  const std::vector<SourceProblem> problems = CheckPlugin(project);
  // The branch has to return: HasSubstr below must not be given a null pointer.
  if (GetParam().problem == nullptr) {
    EXPECT_THAT(problems, IsEmpty());
    return;
  }
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].node_key, "c0");
  EXPECT_THAT(EnglishText(problems[0]), HasSubstr(GetParam().problem));
}

// A name inside a text, as in "id killer", is no use of that name. In "force_use(id,id1)" under
// kSpawn only "id1" is flagged, because event_spawn(id) hands over "id" itself.
INSTANTIATE_TEST_SUITE_P(
    Names, OfferedNameTest,
    testing::Values(
        OfferedCase{"IdUnderTimedEvent",
                    {kTimed},
                    "user_slap(id,0)",
                    "uses \"id\" in the function \"task_t()\", which has no \"id\""},
        OfferedCase{
            "IdUnderRoundStart", {kRoundStart}, "user_slap(id,0)", "Answer 0 (all players)"},
        OfferedCase{"KillerUnderSpawn",
                    {kSpawn},
                    "user_slap(killer,0)",
                    "uses \"killer\" in the function \"event_spawn(id)\""},
        OfferedCase{"KillerVictimAndIdUnderPlayerKilled",
                    {kKilled},
                    "client_print(killer,print_chat,\"%d\",victim+id+headshot)",
                    nullptr},
        OfferedCase{"AValueOfAnotherEvent",
                    {kSpawn, kKilled},
                    "user_slap(id,headshot)",
                    "Put the command under an event that offers it."},
        OfferedCase{"ANameInAText", {kRoundStart}, "server_print(\"id killer\")", nullptr},
        OfferedCase{"TheTouchedEntity", {kTouch}, "force_use(id,id1)", nullptr},
        OfferedCase{"TheTouchedEntityElsewhere", {kSpawn}, "force_use(id,id1)", "\"id1\""}),
    [](const testing::TestParamInfo<OfferedCase>& info) { return info.param.name; });

// --- What the real compiler says of such sources ---

const fs::path kCompiler = fs::path(QUORVEL_COMPILER_DIR) / "amxxpc";

// `status` is -1 when the command did not exit normally. A run cut off by `timeout` gives 124,
// which no test here expects.
struct Compiled {
  int status = -1;  // 0 compiled, 1 refused, 2 the compiler cannot run here
  std::string messages;
};

Compiled Compile(const fs::path& source) {
  const fs::path output = source.parent_path() / "messages.txt";
  // The single quotes keep a path with blanks in one piece. "2>&1" comes after the redirection to
  // the file, so that both streams land in it; the other way round the error stream would not.
  const std::string command = "timeout 120 '" + kCompiler.string() + "' '" + source.string() +
                              "' > '" + output.string() + "' 2>&1";
  const int status = std::system(command.c_str());
  // std::system gives a wait status, not an exit code, so it has to be unpacked before it can be
  // compared with 0, 1 or 2.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(output)};
}

class CompiledChecksTest : public PluginChecksTest {
 protected:
  // A skip in SetUp keeps the test's body from running, so an absent compiler does not count as a
  // failure.
  void SetUp() override {
    if (!fs::exists(kCompiler)) GTEST_SKIP() << "no compiler at " << kCompiler;
  }

  Compiled Save() {
    project_.info.file_name = "checked";
    // EXPECT again, as Save returns a value and an ASSERT would not compile here.
    EXPECT_EQ(SaveSource(project_, folder_.path()).status, SaveStatus::kSaved);
    Compiled compiled = Compile(folder_.path() / "checked.sma");
    if (compiled.status == 2) {
      ADD_FAILURE() << "the compiler cannot run here: " << compiled.messages;
    }
    return compiled;
  }

  TempFolder folder_;
};

TEST_F(CompiledChecksTest, AnsweredPluginCompiles) {
  ASSERT_EQ(Add("custom-line", {"server_print(\"hi\")"}), AddOutcome::kAdded);
  const Compiled compiled = Save();
  EXPECT_EQ(compiled.status, 0) << compiled.messages;
  EXPECT_THAT(CheckPlugin(project_), IsEmpty());
}

TEST_F(CompiledChecksTest, EmptiedStatementBreaksTheBuildAndIsReported) {
  ASSERT_EQ(Add("custom-line", {""}), AddOutcome::kAdded);
  const Compiled compiled = Save();
  EXPECT_EQ(compiled.status, 1) << compiled.messages;
  // Line 15 is the statement's line in the function of the event: "\tLine of code:".
  EXPECT_THAT(compiled.messages,
              HasSubstr("checked.sma(15) : error 017: undefined symbol \"Line\""));
  EXPECT_THAT(CheckPlugin(project_), ElementsAre(Field(&SourceProblem::node_key, "custom-line0")));
}

TEST_F(CompiledChecksTest, EmptyModuleBreaksTheBuildAndIsReported) {
  ASSERT_EQ(Add("custom-nomodule", {"hello"}), AddOutcome::kAdded);
  const Compiled compiled = Save();
  EXPECT_EQ(compiled.status, 1) << compiled.messages;
  EXPECT_THAT(compiled.messages,
              HasSubstr("checked.sma(2) : fatal error 100: cannot read from file: \"\""));
  EXPECT_THAT(CheckPlugin(project_),
              ElementsAre(Field(&SourceProblem::node_key, "custom-nomodule0")));
}

}  // namespace
}  // namespace quorvel
