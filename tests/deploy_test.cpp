// Deploying into a server's mod folder laid out as a fresh server has it (make-server-tree), with
// the real compiler in its scripting/ folder, and the plugin loaded by the pretend server.

#include "app/deploy.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "amxx_compiler.h"
#include "codegen/compiler_messages.h"
#include "codegen/source_writer.h"
#include "server_tree.h"
#include "temp_folder.h"
#include "unprivileged.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// The unnamed stream is closed at the end of the statement, so the bytes can be read right after
// the call. It creates no folders: the parent must exist.
void Write(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A plugin that answers the console command "hello" with `message` in everyone's chat.
Document Greeter(const std::string& name = "greeter", const std::string& message = "Hello world",
                 const std::string& statement = {}) {
  // A `statement` takes the place of the whole client_print call, which is how a test gets a line
  // that does not compile. The message goes into the Pawn string unescaped, so a quote in it would
  // end that string early.
  Document project;
  project.info = {name, "Greeter", "1.0", "Admin", "Says hello"};
  project.includes.AddIfMissing("amxmodx");
  PluginTree& tree = project.tree;
  TreeNode* event = NodeOf(tree.AddRoot("clientcommand", "Client Command", std::nullopt));
  tree.SetRecord(*event,
                 "1•3•register_clcmd(\"hello\",\"command_hello\")•command_hello(id)•Command:");
  TreeNode* print = NodeOf(tree.AddChild("clientcommand", "print0", "Print", std::nullopt));
  tree.SetRecord(
      *print,
      "2•1•" + (statement.empty() ? "client_print(0,print_chat,\"" + message + "\")" : statement) +
          "•Print to who?•Message:•amxmodx");
  return project;
}

// What the pretend server shows when a player types "hello" in the console.
ProgramRun SayHello(const fs::path& plugin) {
  // The script puts one player on the server, runs the plugin's start, and has player 1 type the
  // command.
  return RunOnPretendServer(plugin, "players 1\ninit\ncmd 1 hello\n");
}

// A writer that fails its write number `failing` (from 0) as a full disk does.
FileWriter FullDiskAt(int failing) {
  // The count is shared so that copies of the writer, which std::function makes freely, go on
  // counting together. It passes `failing` after one refusal, so later writes work again, among
  // them those that put earlier files back.
  return [failing, count = std::make_shared<int>(0)](
             const fs::path& path, std::string_view bytes) -> std::optional<FileError> {
    // ENOSPC is the error a full disk gives, and the tests expect it to come back as kDiskFull.
    if ((*count)++ == failing) return FileError{path, "No space left on device", false, ENOSPC};
    return WriteFileAtomically(path, bytes);
  };
}

// Gives each test a fresh server tree and splits a deploy into its three steps: planning,
// compiling and finishing. Deploy runs them in one go and keeps the plan, the compiled bytes and
// the compiler's run for later checks. A test that changes the server between two steps calls them
// itself.
class DeployTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HaveServerTools() || !HaveAmxxCompiler()) GTEST_SKIP() << "no server tools";
    // Reads plugins_folder_, so a derived fixture has to set it before SetUp runs.
    ASSERT_TRUE(MakeServerTree(mod_, plugins_folder_));
  }

  // The real paths of the server's parts: deploying resolves links, /tmp's among them.
  fs::path Mod() const { return fs::canonical(mod_); }
  fs::path Amxx() const { return Mod() / "addons/amxmodx"; }
  fs::path List() const { return Amxx() / "configs/plugins-quorvel.ini"; }

  // Compiles the plan's source with the server's own compiler, as the window does.
  CompiledRead Compile(const DeployPlan& plan) {
    // Compiling happens outside the mod folder, so the snapshots of the tree see nothing of it.
    // The plugin is returned as bytes, and nothing needs this folder afterwards.
    TempFolder work;
    const fs::path source = work.path() / (plan.name + ".sma");
    Write(source, plan.source);
    const std::optional<fs::path> compiler = ServerCompiler(plan.server);
    // ASSERT_TRUE cannot be used in a function that returns a value, so the check is followed by a
    // return of its own.
    EXPECT_TRUE(compiler) << "the server has no compiler";
    if (!compiler) return {};
    const CompileCommand command = PluginCompileCommand(
        *compiler, source, work.path() / (plan.name + ".amxx"), plan.server.scripting);
    // Kept in the fixture because the tests read the compiler's messages and exit code from it
    // after a failed compile.
    compiler_run_ = RunProgram(command.program, command.arguments, command.working_folder);
    return ReadCompiledPlugin(command.output);
  }

  // The first step that reports a problem ends the deploy, and its problem is returned in the same
  // form as one from FinishDeploy. Without a `write` argument an empty FileWriter is handed on.
  DeployDone Deploy(const Document& project, const FileWriter& write = {}) {
    DeployPlanned planned = PlanDeploy(project, mod_);
    if (planned.problem) return {{}, planned.problem};
    plan_ = *planned.plan;
    const CompiledRead compiled = Compile(plan_);
    if (compiled.problem) {
      // A plugin that does not compile is a fault of the test here, so it is reported at once with
      // the compiler's output. Tests that expect compile errors call Compile directly.
      ADD_FAILURE() << "not compiled: " << compiler_run_.output;
      return {{}, compiled.problem};
    }
    compiled_ = compiled.bytes;
    return FinishDeploy(plan_, compiled.bytes, write);
  }

  // Must be declared before mod_, which is initialised from it: members are set up in the order of
  // their declaration.
  TempFolder root_;
  fs::path mod_ = root_.path() / "cstrike";
  std::string plugins_folder_;  // the plugins folder core.ini names; empty: the default
  DeployPlan plan_;
  std::string compiled_;
  ProgramRun compiler_run_;
};

// Checks the three files a first deploy writes, then that nothing else in the tree changed, and
// last that the plugin runs.
TEST_F(DeployTest, DeploysTheCompiledPluginItsSourceAndOneLine) {
  const auto before = TreeOf(mod_);
  const Document greeter = Greeter();
  const DeployDone done = Deploy(greeter);
  // The cast prints the code as a number. It is evaluated only when the check fails, which is when
  // there is a problem to look at.
  ASSERT_TRUE(done.deployed) << static_cast<int>(done.problem->code);
  EXPECT_FALSE(plan_.replaces);
  EXPECT_FALSE(done.deployed->replaced);
  const fs::path plugin = Amxx() / "plugins/greeter.amxx";
  EXPECT_EQ(done.deployed->plugin_file, plugin);
  EXPECT_EQ(done.deployed->source_file, Amxx() / "scripting/greeter.sma");
  EXPECT_EQ(done.deployed->list_file, List());

  // The compiler's own output, the bytes Save writes, and one line.
  EXPECT_EQ(ReadFile(plugin), compiled_);
  TempFolder saved;
  // Saves the same document by the ordinary way, to compare the deployed source with it byte for
  // byte.
  ASSERT_EQ(SaveSourceTo(greeter, saved.path() / "greeter.sma").status, SaveStatus::kSaved);
  EXPECT_EQ(ReadFile(done.deployed->source_file), ReadFile(saved.path() / "greeter.sma"));
  EXPECT_EQ(ReadFile(List()), "greeter.amxx\n");
  EXPECT_EQ(done.deployed->list_line, "greeter.amxx");

  // Nothing else changed: plugins.ini as it was, no temporary left behind.
  auto after = TreeOf(mod_);
  for (const char* written :
       {"addons/amxmodx/plugins/greeter.amxx", "addons/amxmodx/scripting/greeter.sma",
        "addons/amxmodx/configs/plugins-quorvel.ini"}) {
    // erase returns 1 only if the file was there, so the loop proves that each was written and
    // takes it out of the comparison that follows.
    EXPECT_EQ(after.erase(written), 1u) << written;
  }
  EXPECT_EQ(after, before);

  const ProgramRun run = SayHello(plugin);
  EXPECT_EQ(run.exit_code, 0) << run.output;
  // The compiled call carries the value of print_chat, which the pretend server prints as 3.
  EXPECT_THAT(run.output, HasSubstr("client_print(0, 3, \"Hello world\")"));
}

// A second deploy replaces both files and keeps its one line, with the "debug" the operator
// added there; another plugin gets a line of its own.
TEST_F(DeployTest, DeployingAgainReplacesTheFilesAndKeepsOneLine) {
  ASSERT_TRUE(Deploy(Greeter()).deployed);
  const std::string first = compiled_;
  // Plays the operator, who turns on debugging for the plugin by hand between the two deploys.
  Write(List(), "greeter.amxx debug\n");

  const DeployDone again = Deploy(Greeter("greeter", "Hello again"));
  ASSERT_TRUE(again.deployed) << static_cast<int>(again.problem->code);
  EXPECT_TRUE(plan_.replaces);
  EXPECT_TRUE(again.deployed->replaced);
  EXPECT_EQ(again.deployed->list_line, "greeter.amxx debug");
  EXPECT_EQ(ReadFile(List()), "greeter.amxx debug\n");
  // The message is part of the compiled plugin, so an equal file would mean the old one had
  // stayed.
  EXPECT_NE(ReadFile(again.deployed->plugin_file), first);
  EXPECT_THAT(ReadFile(again.deployed->source_file), HasSubstr("Hello again"));
  EXPECT_THAT(SayHello(again.deployed->plugin_file).output, HasSubstr("\"Hello again\""));

  ASSERT_TRUE(Deploy(Greeter("other")).deployed);
  // The new line goes after the existing one, which keeps its "debug".
  EXPECT_EQ(ReadFile(List()), "greeter.amxx debug\nother.amxx\n");
}

// Takes two plugins off in turn. The first removal leaves the list with the other's line in it;
// the second empties the list, so the file goes too and the tree is the one from before any
// deploy.
TEST_F(DeployTest, RemovalLeavesTheTreeAsItWas) {
  const auto before = TreeOf(mod_);
  ASSERT_TRUE(Deploy(Greeter()).deployed);
  ASSERT_TRUE(Deploy(Greeter("other")).deployed);

  const RemoveDone one = RemoveFromServer(mod_, "greeter");
  ASSERT_TRUE(one.removed) << static_cast<int>(one.problem->code);
  EXPECT_FALSE(one.removed->list_removed);
  EXPECT_EQ(ReadFile(List()), "other.amxx\n");
  EXPECT_FALSE(fs::exists(one.removed->plugin_file));
  EXPECT_FALSE(fs::exists(one.removed->source_file));
  EXPECT_TRUE(fs::exists(Amxx() / "plugins/other.amxx"));

  const RemoveDone last = RemoveFromServer(mod_, "other");
  ASSERT_TRUE(last.removed);
  EXPECT_TRUE(last.removed->list_removed);
  EXPECT_EQ(TreeOf(mod_), before);

  // Nothing of that name is Quorvel's any more: refused, and nothing changes.
  const RemoveDone none = RemoveFromServer(mod_, "other");
  ASSERT_TRUE(none.problem);
  EXPECT_EQ(none.problem->code, DeployCode::kNotDeployed);
  EXPECT_EQ(TreeOf(mod_), before);
}

// A list of Quorvel's that the operator wrote into keeps every byte of theirs, its line ends
// included, through a deploy and the removal.
TEST_F(DeployTest, OwnListKeepsTheOperatorsLines) {
  // Holds a comment, an empty line, another plugin and \r\n line ends, each of which a careless
  // rewrite could lose.
  const std::string theirs = "; kept by hand\r\n\r\nother.amxx debug ; mine\r\n";
  Write(List(), theirs);
  ASSERT_TRUE(Deploy(Greeter()).deployed);
  // The added line ends in \r\n like the rest of the list, not in the plain \n that a new list
  // gets.
  EXPECT_EQ(ReadFile(List()), theirs + "greeter.amxx\r\n");
  ASSERT_TRUE(RemoveFromServer(mod_, "greeter").removed);
  // Lines of the operator are left, so unlike an emptied list this one stays.
  EXPECT_EQ(ReadFile(List()), theirs);
}

// A plugin with an error: the compiler's message belongs to the node that wrote the line, and no
// plugin file comes out to deploy.
TEST_F(DeployTest, CompileErrorsNameTheirNodeAndGiveNoPlugin) {
  const auto before = TreeOf(mod_);
  // Planning succeeds: an unknown native is something only the compiler notices, so the refusal
  // comes a step later.
  const DeployPlanned planned = PlanDeploy(Greeter("greeter", {}, "undefined_native(id)"), mod_);
  ASSERT_TRUE(planned.plan);
  const CompiledRead compiled = Compile(*planned.plan);
  ASSERT_TRUE(compiled.problem);
  EXPECT_EQ(compiled.problem->code, DeployCode::kNoCompiledFile);
  EXPECT_EQ(compiler_run_.exit_code, 1);
  const std::vector<SourceProblem> problems =
      CompilerProblems(ParseCompilerOutput(compiler_run_.output), planned.plan->map, "greeter.sma");
  ASSERT_FALSE(problems.empty()) << compiler_run_.output;
  EXPECT_EQ(problems.front().node_key, "print0");
  EXPECT_EQ(problems.front().severity, CheckSeverity::kError);
  EXPECT_EQ(TreeOf(mod_), before);
}

// Tells a file that is missing from one that is there but holds something else. A folder at that
// path counts as the second kind.
TEST(ReadCompiledPluginTest, RefusesWhatIsNoPlugin) {
  TempFolder folder;
  Write(folder.path() / "greeter.amxx", "Could not locate output file");
  EXPECT_EQ(ReadCompiledPlugin(folder.path() / "greeter.amxx").problem->code,
            DeployCode::kNotCompiledPlugin);
  EXPECT_EQ(ReadCompiledPlugin(folder.path() / "none.amxx").problem->code,
            DeployCode::kNoCompiledFile);
  EXPECT_EQ(ReadCompiledPlugin(folder.path()).problem->code, DeployCode::kNotCompiledPlugin);
}

// --- Another plugins folder, named in core.ini ---

class OtherPluginsFolderTest : public DeployTest {
 protected:
  // Set in the constructor because it runs before SetUp, where the tree is made with this folder
  // in its core.ini.
  OtherPluginsFolderTest() { plugins_folder_ = "custom/plugins"; }
};

TEST_F(OtherPluginsFolderTest, DeploysIntoItAndRemovesFromIt) {
  const auto before = TreeOf(mod_);
  const DeployDone done = Deploy(Greeter());
  ASSERT_TRUE(done.deployed) << static_cast<int>(done.problem->code);
  EXPECT_EQ(plan_.server.plugins_line, 7);
  EXPECT_EQ(done.deployed->plugin_file, Mod() / "custom/plugins/greeter.amxx");
  // The default folder does not exist in this tree, so a deploy that ignored core.ini could not
  // pass unnoticed.
  EXPECT_FALSE(fs::exists(Amxx() / "plugins"));
  EXPECT_EQ(ReadFile(List()), "greeter.amxx\n");
  EXPECT_THAT(SayHello(done.deployed->plugin_file).output, HasSubstr("\"Hello world\""));
  ASSERT_TRUE(RemoveFromServer(mod_, "greeter").removed);
  EXPECT_EQ(TreeOf(mod_), before);
}

// Each core.ini names its plugins folder as the second line, after a comment.
struct CoreIniCase {
  const char* name;
  const char* lines;  // after the comment line
  DeployCode code;    // kWriteFailed: no problem, the plugin is deployed into `folder`
  int line;
  const char* folder = "";  // where the plugin goes, relative to the mod folder
};

// DeployTest is already a testing::Test, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second Test base.
class CoreIniTest : public DeployTest, public ::testing::WithParamInterface<CoreIniCase> {
 protected:
  void SetUp() override {
    DeployTest::SetUp();
    // A skip in the base SetUp returns from that function only. Without this check the lines below
    // would work on a tree that was never made.
    if (IsSkipped()) return;
    // The outside folder lies beside the mod folder and really exists, so the cases that point to
    // it are refused for where it is and not for being absent.
    fs::create_directories(root_.path() / "outside");
    fs::create_directory_symlink(root_.path() / "outside", mod_ / "addons/out");
    // The target is relative to the folder the link stands in, addons, so the link leads to
    // addons/amxmodx/plugins inside the mod folder.
    fs::create_directory_symlink("amxmodx/plugins", mod_ / "addons/linked");
    Write(mod_ / "addons/amxmodx/configs/core.ini",
          std::string("; Configuration file for AMX Mod X\n") + GetParam().lines);
  }
};

TEST_P(CoreIniTest, PluginsFolderIsInsideTheModFolderOrRefused) {
  const CoreIniCase& c = GetParam();
  const auto before = TreeOf(mod_);
  const DeployPlanned planned = PlanDeploy(Greeter(), mod_);
  // Here kWriteFailed marks the cases that must succeed. They stop at the plan, which is enough to
  // see the folder that was chosen.
  if (c.code == DeployCode::kWriteFailed) {
    ASSERT_TRUE(planned.plan) << static_cast<int>(planned.problem->code);
    // The plan has the resolved path: the case that names addons/linked expects
    // addons/amxmodx/plugins.
    EXPECT_EQ(planned.plan->plugin_file, Mod() / c.folder / "greeter.amxx");
    EXPECT_EQ(planned.plan->server.plugins_line, c.line);
    return;
  }
  ASSERT_TRUE(planned.problem);
  EXPECT_EQ(planned.problem->code, c.code);
  EXPECT_EQ(planned.problem->line, c.line);
  EXPECT_EQ(TreeOf(mod_), before);
}

const CoreIniCase kCoreIniCases[] = {
    {"Absolute", "amxx_pluginsdir\t/tmp\n", DeployCode::kPluginsFolderAbsolute, 2},
    {"WindowsAbsolute", "amxx_pluginsdir C:\\plugins\n", DeployCode::kPluginsFolderAbsolute, 2},
    {"Climbs", "amxx_pluginsdir ../outside\n", DeployCode::kPluginsFolderClimbs, 2},
    {"ClimbsOutOfTheMiddle", "amxx_pluginsdir addons/amxmodx/../../../outside\n",
     DeployCode::kPluginsFolderClimbs, 2},
    {"ClimbsTheWindowsWay", "amxx_pluginsdir addons\\..\\..\\outside\r\n",
     DeployCode::kPluginsFolderClimbs, 2},
    {"LinkOut", "amxx_pluginsdir addons/out\n", DeployCode::kLeadsOutside, 2},
    {"Empty", "amxx_pluginsdir   \n", DeployCode::kCoreIniBadLine, 2},
    {"ControlCharacter", "amxx_pluginsdir addons/\x1b[2J\n", DeployCode::kCoreIniBadLine, 2},
    {"NotThere", "amxx_logs addons/amxmodx/logs\namxx_pluginsdir addons/nothing\n",
     DeployCode::kPluginsFolderMissing, 3},
    {"LastLineCounts", "amxx_pluginsdir /tmp\namxx_pluginsdir addons/amxmodx/plugins\n",
     DeployCode::kWriteFailed, 3, "addons/amxmodx/plugins"},
    {"LastLineRefused", "amxx_pluginsdir addons/amxmodx/plugins\namxx_pluginsdir /tmp\n",
     DeployCode::kPluginsFolderAbsolute, 3},
    {"CommentsAreNoLines", "; amxx_pluginsdir /tmp\n// amxx_pluginsdir /etc\n",
     DeployCode::kWriteFailed, 0, "addons/amxmodx/plugins"},
    {"LinkInside", "  amxx_pluginsdir  addons/linked  \r\n", DeployCode::kWriteFailed, 2,
     "addons/amxmodx/plugins"},
};

INSTANTIATE_TEST_SUITE_P(Lines, CoreIniTest, ::testing::ValuesIn(kCoreIniCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Refusals: nothing is written ---

struct RefusalCase {
  const char* name;
  std::function<void(const fs::path& mod)> make;  // what is there before the deploy
  // The plugin's name in the project, from which the file names are made.
  const char* plugin = "greeter";
  DeployCode code = DeployCode::kWriteFailed;
  const char* path = "";  // the problem's path, relative to the mod folder; "" not checked
  // The line of the list that holds the other entry; 0 for problems that concern no line.
  int line = 0;
};

// For cases where the tree as made, or the plugin's name alone, is already enough for the refusal.
void Nothing(const fs::path&) {}

// Each entry changes one thing in an otherwise good server, so the expected code can have no other
// cause. A plugin or source file counts as Quorvel's only if its name is in plugins-quorvel.ini,
// which is why a lone greeter.amxx or greeter.sma is refused as not ours.
const RefusalCase kRefusalCases[] = {
    {"NotAServerFolder", [](const fs::path& mod) { fs::remove_all(mod / "addons"); }, "greeter",
     DeployCode::kNotServerFolder, "."},
    {"NoConfigsFolder", [](const fs::path& mod) { fs::remove_all(mod / "addons/amxmodx/configs"); },
     "greeter", DeployCode::kPartMissing, "addons/amxmodx/configs"},
    {"NoScriptingFolder",
     [](const fs::path& mod) { fs::remove_all(mod / "addons/amxmodx/scripting"); }, "greeter",
     DeployCode::kPartMissing, "addons/amxmodx/scripting"},
    {"AmxmodxLinkedFromOutside",
     [](const fs::path& mod) {
       // The folder is moved whole and linked back, so all its parts can still be found through
       // the link. What is wrong is only that they now lie outside the mod folder.
       fs::rename(mod / "addons/amxmodx", mod.parent_path() / "shared-amxmodx");
       fs::create_directory_symlink(mod.parent_path() / "shared-amxmodx", mod / "addons/amxmodx");
     },
     "greeter", DeployCode::kLeadsOutside, "addons/amxmodx"},
    {"CoreIniTooLarge",
     [](const fs::path& mod) {
       // One byte over the limit, and all of it a single comment, so the size is the one thing to
       // object to.
       Write(mod / "addons/amxmodx/configs/core.ini", std::string(kMostConfigBytes + 1, ';'));
     },
     "greeter", DeployCode::kConfigTooLarge, "addons/amxmodx/configs/core.ini"},
    {"CoreIniIsAFolder",
     [](const fs::path& mod) {
       // The name exists but cannot be read as a file, which has to differ from a core.ini that is
       // too large.
       fs::remove(mod / "addons/amxmodx/configs/core.ini");
       fs::create_directory(mod / "addons/amxmodx/configs/core.ini");
     },
     "greeter", DeployCode::kConfigUnreadable, "addons/amxmodx/configs/core.ini"},
    {"ListedInPluginsIni", Nothing, "admincmd", DeployCode::kListedElsewhere,
     "addons/amxmodx/configs/plugins.ini", 7},
    {"ListedInAnotherListQuotedInOtherLetters",
     [](const fs::path& mod) {
       Write(mod / "addons/amxmodx/configs/plugins-extra.ini",
             "; extras\n  \"Greeter.AMXX\"  debug ; mine\n");
     },
     "greeter", DeployCode::kListedElsewhere, "addons/amxmodx/configs/plugins-extra.ini", 2},
    {"AnotherListLinkedFromOutside",
     [](const fs::path& mod) {
       // The linked list even names greeter.amxx, but the link out of the mod folder is what gets
       // reported, not the entry.
       Write(mod.parent_path() / "outside.ini", "greeter.amxx\n");
       fs::create_symlink(mod.parent_path() / "outside.ini",
                          mod / "addons/amxmodx/configs/plugins-more.ini");
     },
     "greeter", DeployCode::kLeadsOutside, "addons/amxmodx/configs/plugins-more.ini"},
    {"AnotherListTooLarge",
     [](const fs::path& mod) {
       Write(mod / "addons/amxmodx/configs/plugins-big.ini",
             std::string(kMostConfigBytes + 1, '\n'));
     },
     "greeter", DeployCode::kConfigTooLarge, "addons/amxmodx/configs/plugins-big.ini"},
    {"PluginFileNotDeployedByQuorvel",
     [](const fs::path& mod) { Write(mod / "addons/amxmodx/plugins/greeter.amxx", "XXMA"); },
     "greeter", DeployCode::kFileNotOurs, "addons/amxmodx/plugins/greeter.amxx"},
    {"SourceNotDeployedByQuorvel",
     [](const fs::path& mod) { Write(mod / "addons/amxmodx/scripting/greeter.sma", "mine"); },
     "greeter", DeployCode::kFileNotOurs, "addons/amxmodx/scripting/greeter.sma"},
    {"OwnPluginIsALink",
     [](const fs::path& mod) {
       // The entry makes greeter.amxx Quorvel's own, so the refusal comes from the link and not
       // from the question of whose file it is.
       Write(mod / "addons/amxmodx/configs/plugins-quorvel.ini", "greeter.amxx\n");
       fs::create_symlink("/etc/passwd", mod / "addons/amxmodx/plugins/greeter.amxx");
     },
     "greeter", DeployCode::kLinkInTheWay, "addons/amxmodx/plugins/greeter.amxx"},
    {"OwnListIsALink",
     [](const fs::path& mod) {
       // This link stays inside the configs folder and is refused all the same: no file that a
       // deploy writes may be a link.
       fs::create_symlink("plugins.ini", mod / "addons/amxmodx/configs/plugins-quorvel.ini");
     },
     "greeter", DeployCode::kLinkInTheWay, "addons/amxmodx/configs/plugins-quorvel.ini"},
    {"NoName", Nothing, "", DeployCode::kNoFileName},
    {"NameOfTwoWords", Nothing, "two words", DeployCode::kBadFileName},
    {"NameThatClimbs", Nothing, "../greeter", DeployCode::kBadFileName},
    {"NameThatEndsTheEntry", Nothing, "greeter;x", DeployCode::kBadFileName},
    {"HiddenName", Nothing, ".greeter", DeployCode::kBadFileName},
};

class RefusalTest : public DeployTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusalTest, IsRefusedAndNothingIsWritten) {
  const RefusalCase& c = GetParam();
  c.make(mod_);
  // Taken after the case has made its changes, and of the whole temporary folder, so that writes
  // beside the mod folder or through a link would show too.
  const auto before = TreeOf(root_.path());
  const DeployPlanned planned = PlanDeploy(Greeter(c.plugin), mod_);
  ASSERT_TRUE(planned.problem);
  EXPECT_EQ(planned.problem->code, c.code);
  if (*c.path != '\0') {
    // Paths compare by their parts, so Mod() / "." would not equal Mod(). The dot is therefore
    // turned into the mod folder itself.
    EXPECT_EQ(planned.problem->path, std::string_view(c.path) == "." ? Mod() : Mod() / c.path);
  }
  EXPECT_EQ(planned.problem->line, c.line);
  EXPECT_EQ(TreeOf(root_.path()), before);
}

INSTANTIATE_TEST_SUITE_P(Servers, RefusalTest, ::testing::ValuesIn(kRefusalCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A file where the folder should be gets the same code as nothing at all.
TEST_F(DeployTest, FolderThatIsNotThereIsRefused) {
  EXPECT_EQ(PlanDeploy(Greeter(), mod_ / "nothing").problem->code, DeployCode::kFolderMissing);
  Write(root_.path() / "file", "");
  EXPECT_EQ(PlanDeploy(Greeter(), root_.path() / "file").problem->code, DeployCode::kFolderMissing);
}

// Planning already fails here, before any compile, and the problem names the character by its code
// point so that the user can find it.
TEST_F(DeployTest, TextWindows1252CannotHoldIsRefused) {
  const DeployPlanned planned = PlanDeploy(Greeter("greeter", "done \u2713"), mod_);
  ASSERT_TRUE(planned.problem);
  EXPECT_EQ(planned.problem->code, DeployCode::kUnencodable);
  EXPECT_EQ(planned.problem->text, "U+2713");
}

// The server changed while the compiler ran: checked again, refused, nothing written.
TEST_F(DeployTest, NameTakenWhileCompilingIsRefused) {
  // The steps are called one by one because the change to the server has to fall between the
  // compile and the finish.
  const DeployPlanned planned = PlanDeploy(Greeter(), mod_);
  ASSERT_TRUE(planned.plan);
  const CompiledRead compiled = Compile(*planned.plan);
  ASSERT_FALSE(compiled.problem);
  const fs::path plugins_ini = Amxx() / "configs/plugins.ini";
  // Another plugins list now claims the name, which was free when the plan was made.
  Write(plugins_ini, ReadFile(plugins_ini) + "greeter.amxx\n");
  // Taken after the edit to plugins.ini, so the comparison covers just what FinishDeploy does.
  const auto before = TreeOf(mod_);
  const DeployDone done = FinishDeploy(*planned.plan, compiled.bytes);
  ASSERT_TRUE(done.problem);
  EXPECT_EQ(done.problem->code, DeployCode::kListedElsewhere);
  EXPECT_EQ(done.problem->line, 9);
  EXPECT_EQ(TreeOf(mod_), before);
}

// --- The system against it ---

// The disk is full at one of the writes, of a first deploy or of a deploy again: what was
// written before it is put back, so the server is as it was.
struct FullDiskCase {
  const char* name;
  // Whether a deploy has gone through before, so that there are earlier files to put back and not
  // just new ones to take away.
  bool again;
  int failing;  // the write that fails, in the order source, plugin, list
  const char* file;
};

class FullDiskTest : public DeployTest, public ::testing::WithParamInterface<FullDiskCase> {};

TEST_P(FullDiskTest, LeavesTheServerAsItWas) {
  const FullDiskCase& c = GetParam();
  if (c.again) {
    // This deploy uses the ordinary writer. The count in FullDiskAt starts with the second one, so
    // `failing` refers to that deploy's writes alone.
    ASSERT_TRUE(Deploy(Greeter()).deployed);
  }
  const auto before = TreeOf(mod_);
  const DeployDone done = Deploy(Greeter("greeter", "Hello again"), FullDiskAt(c.failing));
  ASSERT_TRUE(done.problem);
  EXPECT_EQ(done.problem->code, DeployCode::kDiskFull);
  EXPECT_EQ(done.problem->path, Mod() / c.file);
  // Empty means that each file written before the failure was put back. For the second deploy
  // failing at the plugin, write 0 replaces the source, write 1 fails, and the earlier source then
  // has to return.
  EXPECT_TRUE(done.problem->not_restored.empty());
  EXPECT_EQ(TreeOf(mod_), before);
}

const FullDiskCase kFullDiskCases[] = {
    {"FirstAtTheSource", false, 0, "addons/amxmodx/scripting/greeter.sma"},
    {"FirstAtThePlugin", false, 1, "addons/amxmodx/plugins/greeter.amxx"},
    {"FirstAtTheList", false, 2, "addons/amxmodx/configs/plugins-quorvel.ini"},
    {"AgainAtTheSource", true, 0, "addons/amxmodx/scripting/greeter.sma"},
    {"AgainAtThePlugin", true, 1, "addons/amxmodx/plugins/greeter.amxx"},
};

INSTANTIATE_TEST_SUITE_P(Writes, FullDiskTest, ::testing::ValuesIn(kFullDiskCases),
                         [](const auto& info) { return std::string(info.param.name); });

// When even putting the earlier source back fails, the problem names that file too.
TEST_F(DeployTest, FileThatCouldNotBePutBackIsNamed) {
  ASSERT_TRUE(Deploy(Greeter()).deployed);
  auto count = std::make_shared<int>(0);
  const FileWriter failing = [count](const fs::path& path,
                                     std::string_view bytes) -> std::optional<FileError> {
    // Unlike FullDiskAt, this refuses every write after the first. The new source is written, the
    // plugin fails, and the attempt to put the earlier source back fails as well.
    if ((*count)++ >= 1) return FileError{path, "No space left on device", false, ENOSPC};
    return WriteFileAtomically(path, bytes);
  };
  const DeployDone done = Deploy(Greeter("greeter", "Hello again"), failing);
  ASSERT_TRUE(done.problem);
  EXPECT_EQ(done.problem->code, DeployCode::kDiskFull);
  // The source is the one file left in its new state, and restore_detail says why it could not be
  // put back.
  EXPECT_EQ(done.problem->not_restored, Amxx() / "scripting/greeter.sma");
  EXPECT_THAT(done.problem->restore_detail, HasSubstr("No space left"));
}

// A folder the user may not write into, before the compile or after it, and for the removal.
TEST_F(DeployTest, ReadOnlyFoldersAreRefusedAndNothingIsWritten) {
  // Root may write into a folder whatever its permission bits say, so the refusals below can be
  // seen only as an ordinary user.
  RUN_UNPRIVILEGED();
  const fs::path plugins = Amxx() / "plugins";
  {
    // Holds the folder read-only until the end of the block. The plan made after it is expected to
    // succeed, so the permission must be back by then.
    const ReadOnly read_only(plugins);
    const DeployPlanned planned = PlanDeploy(Greeter(), mod_);
    ASSERT_TRUE(planned.problem);
    EXPECT_EQ(planned.problem->code, DeployCode::kReadOnlyFolder);
    EXPECT_EQ(planned.problem->path, plugins);
  }
  const auto before = TreeOf(mod_);
  const DeployPlanned planned = PlanDeploy(Greeter(), mod_);
  ASSERT_TRUE(planned.plan);
  // Compiled while all folders can still be written, so that the next block meets the change
  // between compiling and finishing.
  const CompiledRead compiled = Compile(*planned.plan);
  {
    const ReadOnly read_only(Amxx() / "scripting");
    const DeployDone done = FinishDeploy(*planned.plan, compiled.bytes);
    ASSERT_TRUE(done.problem);
    EXPECT_EQ(done.problem->code, DeployCode::kReadOnlyFolder);
    // The problem names the folder, not the file that was to go into it.
    EXPECT_EQ(done.problem->path, Amxx() / "scripting");
  }
  EXPECT_EQ(TreeOf(mod_), before);

  ASSERT_TRUE(Deploy(Greeter()).deployed);
  const auto deployed = TreeOf(mod_);
  {
    const ReadOnly read_only(plugins);
    // Only the plugins folder is closed, but the removal must not take the source or the list line
    // either: a half-removed plugin would be left behind.
    const RemoveDone removed = RemoveFromServer(mod_, "greeter");
    ASSERT_TRUE(removed.problem);
    EXPECT_EQ(removed.problem->code, DeployCode::kReadOnlyFolder);
  }
  EXPECT_EQ(TreeOf(mod_), deployed);
}

// --- Plugins lists ---

TEST(ParsePluginListTest, ReadsEntriesAsTheServerDoes) {
  const std::vector<PluginListEntry> entries = ParsePluginList(
      "; comment\r\n// comment\n\n admin.amxx\t\t; admin base\n\"my plugin.amxx\" debug\n"
      "stats.amxx debug ; with a comment\nlast.amxx");
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].file, "admin.amxx");
  EXPECT_EQ(entries[0].line, 4);
  EXPECT_EQ(entries[0].rest, "");
  EXPECT_EQ(entries[1].file, "my plugin.amxx");
  EXPECT_EQ(entries[1].rest, "debug");
  EXPECT_EQ(entries[2].rest, "debug");
  EXPECT_EQ(entries[3].file, "last.amxx");
  EXPECT_EQ(entries[3].line, 7);
}

}  // namespace
}  // namespace quorvel
