// Every built-in event and every command the program offers, the example plug-in's included,
// answered as a user who read the questions would, make one plugin that the checks find
// nothing in and the real AMX Mod X compiler compiles.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <string>

#include "amxx_compiler.h"
#include "any_picture.h"
#include "app/start_up.h"
#include "catalog/picture_loader.h"
#include "codegen/plugin_checks.h"
#include "codegen/source_writer.h"
#include "editing/add_command.h"
#include "editing/add_event.h"
#include "editing/prompt.h"
#include "model/node_kind.h"
#include "temp_folder.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

// Takes every picture as read: a plug-in's group is refused without its picture.
// Answers by the question: the event's player where it is offered, the example value a float's
// question gives, yes to a yes-or-no, and names that are Pawn names, one of each kind apart.
class ReadingPrompt : public Prompt {
 public:
  std::string Ask(std::string_view message, std::string_view) override {
    const std::string question(message);
    static const std::regex example(R"(eg: (-?[0-9]+\.[0-9]+))", std::regex::icase);
    std::smatch found;
    if (question.find("Command:") != std::string::npos) {
      return "cmd" + std::to_string(++commands_);
    }
    if (question.find("Function Name") != std::string::npos) return "timer1";
    if (question.find("Counter (its name") != std::string::npos) return "kills";
    if (question.find("Toucher") != std::string::npos) return "player";
    if (question.find("Touched") != std::string::npos) return "info_target";
    if (std::regex_search(question, found, example)) return found[1];
    if (question.find("FLOAT") != std::string::npos) return "1.0";
    if (question.find("id =") != std::string::npos ||
        question.find("Player id") != std::string::npos ||
        question.find(" id (") != std::string::npos) {
      return "id";
    }
    if (question.find("(1 = ") != std::string::npos) return "1";
    if (question.find("Extra") != std::string::npos) return {};
    if (question.find("Light") != std::string::npos) return "m";
    if (question.find("Steamid") != std::string::npos) return "STEAM_0:0:1";
    if (question.find("Path") != std::string::npos || question.find("path") != std::string::npos ||
        question.find("File") != std::string::npos) {
      return "misc/quorvel.wav";
    }
    if (question.starts_with("[NUMBER]")) return "1";
    return "Hello";
  }

 private:
  int commands_ = 0;
};

TEST(EveryCommandCompilesTest, OnePluginOfEverythingChecksCleanAndCompiles) {
  TempFolder program;
  fs::copy(fs::path(QUORVEL_EXAMPLES) / "plugins", program.path() / "plugins",
           fs::copy_options::recursive);
  AnyPicture pictures;
  StartedProgram started = StartUp({.program_folder = program.path()}, pictures);
  const Catalogue& catalogue = started.catalogue;
  Document& document = started.document;
  // The counter that the counter commands are answered with.
  document.counters.Insert({"kills", true, true}, 0);
  ReadingPrompt prompt;

  std::map<std::string, const TreeNode*> events;  // palette key -> its node
  for (int position = 1; position <= static_cast<int>(catalogue.events().size()); ++position) {
    const EventEntry& entry = catalogue.events()[position - 1];
    // An event that asks nothing keeps its record as copied, which is all it needs.
    const AddResult added = AddEvent(document, catalogue, position, prompt);
    ASSERT_TRUE(added.outcome == AddOutcome::kAdded || added.outcome == AddOutcome::kFillStopped)
        << entry.caption;
    events[std::string(entry.key)] = added.added;
  }
  int commands = 0;
  for (int position = 1; position <= static_cast<int>(catalogue.commands().size()); ++position) {
    const PaletteNode& node = catalogue.commands().at(position);
    if (node.record.empty()) continue;  // a group
    // A condition or a block holds commands: block_table_test builds each with some.
    if (KindOfRecord(node.record) == NodeKind::kBlock) continue;
    // A precache belongs to the Precache event, everything else to one that has a player.
    const bool precaches = node.record.find("precache_") != std::string::npos;
    const TreeNode* event = events.at(precaches ? "precache" : "clientcommand");
    ASSERT_EQ(AddCommand(document, catalogue, position, event, prompt).outcome, AddOutcome::kAdded)
        << node.caption;
    ++commands;
  }
  ASSERT_GT(commands, 30);
  ASSERT_TRUE(catalogue.commands().Find("greet-hello")) << "the example plug-in was not read";

  for (const SourceProblem& problem : CheckPlugin(document)) {
    ADD_FAILURE() << problem.node_key << ": " << EnglishText(problem);
  }

  document.info = {.file_name = "everything",
                   .name = "Everything",
                   .version = "1.0",
                   .author = "Quorvel",
                   .description = "Every event and command"};
  ASSERT_EQ(SaveSource(document, program.path()).status, SaveStatus::kSaved);
  if (!HaveAmxxCompiler()) GTEST_SKIP() << "no AMX Mod X compiler at " << AmxxCompiler();
  const CompileResult compiled = CompileSource(program.path() / "everything.sma");
  EXPECT_EQ(compiled.exit_code, 0) << compiled.output;
  EXPECT_THAT(compiled.output, ::testing::Not(::testing::HasSubstr("error"))) << compiled.output;
}

}  // namespace
}  // namespace quorvel
