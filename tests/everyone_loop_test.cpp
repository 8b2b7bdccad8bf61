// A player question answered 0 where the command's native takes 0 for no player: Save writes
// the command once for each connected player. Where the native takes 0 as everyone, and for
// any other answer or a plug-in's command, the statement is written as typed.
#include "codegen/everyone_loop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "amxx_compiler.h"
#include "app/start_up.h"
#include "catalog/picture_loader.h"
#include "codegen/source_writer.h"
#include "editing/add_command.h"
#include "editing/add_event.h"
#include "records/record_views.h"
#include "scripted_prompt.h"
#include "temp_folder.h"

namespace quorvel {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class NoPictures : public PictureLoader {
 public:
  bool Load(const std::filesystem::path&) override { return false; }
};

// The natives that take 0 as every player (or, emit_sound, as the world, heard by all).
constexpr std::string_view kTakeZero[] = {"client_print", "client_cmd", "show_hudmessage",
                                          "show_motd", "emit_sound"};

// Answers the player question with `player`, then each other question with a value of its kind.
class PlayerPrompt : public Prompt {
 public:
  explicit PlayerPrompt(std::string player) : player_(std::move(player)) {}
  std::string Ask(std::string_view message, std::string_view) override {
    if (!player_asked_) {
      player_asked_ = true;
      return player_;
    }
    if (message.find("Extra") != std::string_view::npos) return {};
    if (message.find("FLOAT") != std::string_view::npos) return "1.0";
    if (message.starts_with("[TEXT]")) return "weapon_knife";
    return "1";
  }

 private:
  std::string player_;
  bool player_asked_ = false;
};

class EveryoneLoopTest : public testing::Test {
 protected:
  EveryoneLoopTest() : started_(Start()) {
    ScriptedPrompt none;
    event_ = AddEvent(document_, catalogue_, 1, none).added;  // Player Spawn
  }
  StartedProgram Start() {
    NoPictures pictures;
    return StartUp({.program_folder = program_.path()}, pictures);
  }

  // Adds the palette entry keyed `key` with `player` for its first question and plain answers
  // for the others; gives the statement's lines as Save writes them.
  std::string Written(std::string_view key, std::string player) {
    PlayerPrompt prompt(std::move(player));
    const AddResult added =
        AddCommand(document_, catalogue_, catalogue_.commands().Find(key), event_, prompt);
    EXPECT_EQ(added.outcome, AddOutcome::kAdded) << key;
    StringSink sink;
    SourceMap map;
    WriteSource(document_.info, document_.includes, document_.tree, sink, &map);
    std::string lines;
    std::size_t at = 0;
    int line = 1;
    const std::string& text = sink.text();
    while (at < text.size()) {
      const std::size_t end = text.find("\r\n", at);
      if (map.NodeAt(line) == added.added->key) lines += text.substr(at, end - at) + "\n";
      at = end + 2;
      ++line;
    }
    return lines;
  }

  // Every built-in command whose first question offers "0" for all players.
  std::vector<const PaletteNode*> ZeroForAll() const {
    std::vector<const PaletteNode*> commands;
    for (int position = 1; position <= static_cast<int>(catalogue_.commands().size()); ++position) {
      const PaletteNode& node = catalogue_.commands().at(position);
      const Fields fields = SplitRecord(node.record);
      if (fields.size() > 3 && fields[0] == "2" && fields[3].find("(0 = A") != std::string::npos) {
        commands.push_back(&node);
      }
    }
    return commands;
  }

  TempFolder program_;
  StartedProgram started_;
  const Catalogue& catalogue_ = started_.catalogue;
  Document& document_ = started_.document;
  const TreeNode* event_ = nullptr;
};

// Each command of the table names its own native, with the player first; each command that
// offers 0 and is not in the table has a native that takes 0 for everyone.
TEST_F(EveryoneLoopTest, TheTableCoversEveryCommandWhoseNativeRefusesZero) {
  const std::vector<const PaletteNode*> commands = ZeroForAll();
  ASSERT_EQ(commands.size(), 22u);
  std::size_t looped = 0;
  for (const PaletteNode* command : commands) {
    SCOPED_TRACE(command->key);
    const std::string_view code = *RecordField(command->record, 2);
    const auto entry = std::find_if(EveryoneLoops().begin(), EveryoneLoops().end(),
                                    [&](const auto& e) { return e.palette_key == command->key; });
    if (entry != EveryoneLoops().end()) {
      EXPECT_TRUE(code.starts_with(std::string(entry->native) + "(#1")) << code;
      EXPECT_FALSE(entry->reason.empty());
      ++looped;
      continue;
    }
    const std::string native(code.substr(0, code.find('(')));
    EXPECT_NE(std::find(std::begin(kTakeZero), std::end(kTakeZero), native), std::end(kTakeZero))
        << native;
  }
  EXPECT_EQ(looped, EveryoneLoops().size());
  EXPECT_EQ(looped, 17u);
}

TEST_F(EveryoneLoopTest, ZeroIsWrittenAsALoopOnlyWhereTheNativeRefusesIt) {
  for (const PaletteNode* command : ZeroForAll()) {
    SCOPED_TRACE(command->key);
    const std::string_view code = *RecordField(command->record, 2);
    const std::string native(code.substr(0, code.find('(')));
    const bool takes_zero =
        std::find(std::begin(kTakeZero), std::end(kTakeZero), native) != std::end(kTakeZero);
    const std::string zero = Written(command->key, "0");
    if (takes_zero) {
      EXPECT_EQ(zero.find("\t" + native + "(0"), 0u) << zero;
    } else {
      EXPECT_THAT(zero, HasSubstr("\tfor (new each = 1; each <= get_maxplayers(); each++)\n"
                                  "\t\tif (is_user_connected(each)) " +
                                  native + "(each"));
    }
    // Any other answer stands as typed, "0" inside a longer one too.
    EXPECT_EQ(Written(command->key, "id").find("\t" + native + "(id"), 0u);
    EXPECT_EQ(Written(command->key, "10").find("\t" + native + "(10"), 0u);
    EXPECT_EQ(Written(command->key, " 0").find("\t" + native + "( 0"), 0u);
  }
}

// The same code in a plug-in's command is the plug-in author's: written as typed.
TEST_F(EveryoneLoopTest, PluginCommandsAreWrittenAsTheirAuthorsWroteThem) {
  TreeNode* command = NodeOf(document_.tree.AddChild(event_->key, "mine0", "Mine", std::nullopt));
  document_.tree.SetRecord(*command, "2•1•give_item(0,\"weapon_knife\")•Who:•Item:•fun", {{12, 1}});
  command->palette_key = "mine";
  StringSink sink;
  WriteSource(document_.info, document_.includes, document_.tree, sink);
  EXPECT_THAT(sink.text(), HasSubstr("\tgive_item(0,\"weapon_knife\")\r\n"));
  EXPECT_THAT(sink.text(), Not(HasSubstr("each")));
}

TEST_F(EveryoneLoopTest, EveryCommandAnsweredZeroCompiles) {
  for (const PaletteNode* command : ZeroForAll()) static_cast<void>(Written(command->key, "0"));
  document_.info = {.file_name = "zero",
                    .name = "Zero",
                    .version = "1.0",
                    .author = "Quorvel",
                    .description = "Every command for everyone"};
  ASSERT_EQ(SaveSource(document_, program_.path()).status, SaveStatus::kSaved);
  if (!HaveAmxxCompiler()) GTEST_SKIP() << "no AMX Mod X compiler at " << AmxxCompiler();
  const CompileResult compiled = CompileSource(program_.path() / "zero.sma");
  EXPECT_EQ(compiled.exit_code, 0) << compiled.output;
  EXPECT_THAT(compiled.output, Not(HasSubstr("error"))) << compiled.output;
}

}  // namespace
}  // namespace quorvel
