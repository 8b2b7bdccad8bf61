// Every condition under every event, alone where the event names a player and nested three deep
// inside "For every player" and "After N seconds" everywhere, with an "Otherwise" and a negated
// condition: the checks find nothing and the real AMX Mod X compiler compiles it without a
// warning of its own.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "amxx_compiler.h"
#include "any_picture.h"
#include "app/start_up.h"
#include "catalog/picture_loader.h"
#include "codegen/plugin_checks.h"
#include "codegen/source_writer.h"
#include "editing/add_command.h"
#include "editing/add_event.h"
#include "editing/negate_condition.h"
#include "model/node_scope.h"
#include "scripted_prompt.h"
#include "temp_folder.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

// Answers an event's questions: a command's name, a task's function name, its seconds, what
// touches what; one of each kind apart, so that no two events write one function.
class EventPrompt : public Prompt {
 public:
  explicit EventPrompt(int event) : event_(std::to_string(event)) {}
  std::string Ask(std::string_view message, std::string_view) override {
    if (message.find("Command:") != std::string_view::npos) return "cmd" + event_;
    if (message.find("Function Name") != std::string_view::npos) return "timer" + event_;
    if (message.find("Toucher") != std::string_view::npos) return "player";
    if (message.find("Touched") != std::string_view::npos) return "info_target";
    if (message.find("(1 = Yes | 0 = No)") != std::string_view::npos) return "1";
    return "5.0";
  }

 private:
  std::string event_;
};

// The answers each condition's questions take.
const std::map<std::string, std::vector<std::string>> kConditionAnswers = {
    {"condition-team", {"2"}},         {"condition-adminflags", {"d"}},
    {"condition-healthbelow", {"50"}}, {"condition-healthabove", {"50"}},
    {"condition-chance", {"30"}},      {"condition-playercount", {"2"}},
    {"condition-map", {"de_dust2"}},
};

class BlockTableTest : public testing::Test {
 protected:
  BlockTableTest() : started_(Start()) {}

  StartedProgram Start() {
    AnyPicture pictures;
    return StartUp({.program_folder = program_.path()}, pictures);
  }

  TreeNode* Add(std::string_view key, const TreeNode* target, std::vector<std::string> answers) {
    ScriptedPrompt prompt(std::move(answers));
    const AddResult added =
        AddCommand(document_, catalogue_, catalogue_.commands().Find(key), target, prompt);
    EXPECT_EQ(added.outcome, AddOutcome::kAdded) << key;
    return added.added;
  }

  // A command under `holder` that prints to `who`, or, with no player around, runs a server
  // command.
  void Say(const TreeNode* holder, std::string_view who) {
    if (who.empty()) {
      Add("server-executecommand", holder, {"say hello", ""});
    } else {
      Add("player-printsmessageonuser(onchat)", holder, {std::string(who), "hello", ""});
    }
  }

  std::vector<std::string> Conditions() const {
    std::vector<std::string> keys;
    const CommandPalette& palette = catalogue_.commands();
    for (const int position : palette.at(*palette.Find("conditiongroup")).children) {
      keys.push_back(palette.at(position).key);
    }
    return keys;
  }

  TempFolder program_;
  StartedProgram started_;
  const Catalogue& catalogue_ = started_.catalogue;
  Document& document_ = started_.document;
};

TEST_F(BlockTableTest, EveryConditionUnderEveryEventCompiles) {
  const std::vector<std::string> conditions = Conditions();
  ASSERT_EQ(conditions.size(), 9u);
  for (int position = 1; position <= static_cast<int>(catalogue_.events().size()); ++position) {
    EventPrompt asks(position);
    const AddResult event = AddEvent(document_, catalogue_, position, asks);
    ASSERT_NE(event.added, nullptr) << position;
    const bool has_player = FindName(EventScope(*event.added), kPlayerName) != nullptr;
    const std::string outer = has_player ? "player" : "";
    for (const std::string& condition : conditions) {
      SCOPED_TRACE(std::string(catalogue_.events()[position - 1].key) + " / " + condition);
      const auto answers = [&] {
        const auto found = kConditionAnswers.find(condition);
        return found == kConditionAnswers.end() ? std::vector<std::string>{} : found->second;
      };
      if (has_player) {
        const TreeNode* alone = Add(condition, event.added, answers());
        Say(alone, "id");
        Say(Add("block-otherwise", alone, {}), "id");
      }
      // For every living human player, after two seconds, only if not: three deep.
      const TreeNode* loop = Add("block-foreveryplayer", event.added, {"1", "0", "1"});
      const TreeNode* delay = Add("block-afterseconds", loop, {"2"});
      TreeNode* inner = Add(condition, delay, answers());
      ASSERT_TRUE(NegateCondition(document_.tree, *inner).changed);
      Say(inner, "id");
      if (has_player) Say(inner, outer);
      Say(Add("block-otherwise", inner, {}), "id");
    }
  }

  for (const SourceProblem& problem : CheckPlugin(document_)) {
    ADD_FAILURE() << problem.node_key << ": " << EnglishText(problem);
  }
  document_.info = {.file_name = "blocks",
                    .name = "Blocks",
                    .version = "1.0",
                    .author = "Quorvel",
                    .description = "Every condition under every event"};
  ASSERT_EQ(SaveSource(document_, program_.path()).status, SaveStatus::kSaved);
  if (!HaveAmxxCompiler()) GTEST_SKIP() << "no AMX Mod X compiler at " << AmxxCompiler();
  const CompileResult compiled = CompileSource(program_.path() / "blocks.sma");
  EXPECT_EQ(compiled.exit_code, 0) << compiled.output;
  EXPECT_THAT(compiled.output, ::testing::Not(::testing::HasSubstr("error"))) << compiled.output;
  // The one warning is the platform's of the event Player Disconnect's own function.
  EXPECT_THAT(compiled.output, ::testing::HasSubstr("1 Warning.")) << compiled.output;
  EXPECT_THAT(compiled.output,
              ::testing::HasSubstr("\"client_disconnect\" is marked as deprecated"));
  if (::testing::Test::HasFailure()) ADD_FAILURE() << ReadFile(program_.path() / "blocks.sma");
}

}  // namespace
}  // namespace quorvel
