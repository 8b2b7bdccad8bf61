// Plugins with blocks run against the pretend server of the shared tools: a loop reaches the
// players its filters keep, a delay runs later for the same player and not for one who left,
// and a command answered 0 reaches every player.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "amxx_compiler.h"
#include "app/start_up.h"
#include "catalog/picture_loader.h"
#include "codegen/source_writer.h"
#include "editing/add_command.h"
#include "editing/add_event.h"
#include "scripted_prompt.h"
#include "temp_folder.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

fs::path PretendServer() {
  return fs::path(QUORVEL_COMPILER_DIR).parent_path() / "amxx-run" / "amxx-run";
}

class NoPictures : public PictureLoader {
 public:
  bool Load(const fs::path&) override { return false; }
};

struct ServerRun {
  int exit_code = -1;  // 0 the script ran, 1 a run-time error, 2 nothing could be read
  std::string output;
};

class PretendServerTest : public testing::Test {
 protected:
  PretendServerTest() : started_(Start()) {}
  StartedProgram Start() {
    NoPictures pictures;
    return StartUp({.program_folder = program_.path()}, pictures);
  }

  void SetUp() override {
    if (!HaveAmxxCompiler() || !fs::exists(PretendServer())) {
      GTEST_SKIP() << "no compiler at " << AmxxCompiler() << " or no server at " << PretendServer();
    }
  }

  TreeNode* Add(std::string_view key, const TreeNode* target, std::vector<std::string> answers) {
    ScriptedPrompt prompt(std::move(answers));
    const AddResult added =
        AddCommand(document_, catalogue_, catalogue_.commands().Find(key), target, prompt);
    EXPECT_EQ(added.outcome, AddOutcome::kAdded) << key;
    return added.added;
  }
  void Print(const TreeNode* holder, std::string who, std::string text) {
    Add("player-printsmessageonuser(onchat)", holder, {std::move(who), std::move(text), ""});
  }

  // Saves, compiles and runs the plugin through `script`.
  ServerRun Play(std::string_view script) {
    document_.info = {.file_name = "played",
                      .name = "Played",
                      .version = "1.0",
                      .author = "Quorvel",
                      .description = "Played on the pretend server"};
    EXPECT_EQ(SaveSource(document_, program_.path()).status, SaveStatus::kSaved);
    const fs::path plugin = program_.path() / "played.amxx";
    const std::string compile =
        "'" + AmxxCompiler().string() + "' '" + (program_.path() / "played.sma").string() + "' '" +
        plugin.string() + "' > '" + (program_.path() / "compiled.txt").string() + "' 2>&1";
    const int compiled = std::system(compile.c_str());
    if (!WIFEXITED(compiled) || WEXITSTATUS(compiled) != 0) {
      ADD_FAILURE() << ReadFile(program_.path() / "compiled.txt");
      return {};
    }
    std::ofstream(program_.path() / "script.txt") << script;
    const std::string run = "timeout 60 '" + PretendServer().string() + "' '" + plugin.string() +
                            "' '" + (program_.path() / "script.txt").string() + "' > '" +
                            (program_.path() / "run.txt").string() + "' 2>&1";
    const int status = std::system(run.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(program_.path() / "run.txt")};
  }

  TempFolder program_;
  StartedProgram started_;
  const Catalogue& catalogue_ = started_.catalogue;
  Document& document_ = started_.document;
};

TEST_F(PretendServerTest, LoopsDelaysAndZeroDoWhatTheirQuestionsSay) {
  ScriptedPrompt none;
  const TreeNode* spawn = AddEvent(document_, catalogue_, 1, none).added;  // Player Spawn
  Add("player-giveitem", spawn, {"0", "weapon_knife"});
  // Living humans; then the Counter-Terrorists, bots too, each told to the spawned player.
  Print(Add("block-foreveryplayer", spawn, {"1", "0", "1"}), "id", "living human");
  const TreeNode* team = Add("block-foreveryplayer", spawn, {"0", "2", "0"});
  Print(team, "player", "a CT");
  const TreeNode* later = Add("block-afterseconds", spawn, {"2"});
  Add("player-setuserhealth", later, {"id", "50"});
  const TreeNode* alive = Add("condition-alive", later, {});
  Print(alive, "id", "alive");
  Print(Add("block-otherwise", alive, {}), "id", "dead");

  // Player 2 is a bot on the CT side, player 3 a dead terrorist; player 1 leaves at once.
  const ServerRun run = Play(
      "players 3\n"
      "set 2 bot 1\n"
      "set 3 alive 0\n"
      "init\n"
      "event ResetHUD 1\n"
      "event ResetHUD 3\n"
      "disconnect 1\n"
      "time 3\n");
  EXPECT_EQ(run.exit_code, 0) << run.output;
  const std::string spawned_one =
      "-> event_spawn\n"
      "give_item(1, \"weapon_knife\")\n"
      "give_item(2, \"weapon_knife\")\n"
      "give_item(3, \"weapon_knife\")\n"
      "client_print(1, 3, \"living human\")\n"
      "client_print(1, 3, \"a CT\")\n"
      "set_task(2, \"block_afterseconds0\", 1)\n";
  EXPECT_THAT(run.output, HasSubstr(spawned_one)) << run.output;
  EXPECT_THAT(run.output, HasSubstr("client_print(3, 3, \"a CT\")\n"
                                    "set_task(2, \"block_afterseconds0\", 3)\n"));
  // Two seconds later only player 3 is still there: dead, as the condition finds.
  EXPECT_THAT(run.output, HasSubstr("set_user_health(3, 50)\nclient_print(3, 3, \"dead\")\n"))
      << run.output;
  EXPECT_THAT(run.output, Not(HasSubstr("set_user_health(1")));
  EXPECT_THAT(run.output, Not(HasSubstr("\"alive\"")));
}

}  // namespace
}  // namespace quorvel
