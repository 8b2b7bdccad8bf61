// A plugin with every kind of block, as a project file (version 2) and as Pawn, against golden
// files: it opens and saves the same bytes, its source is the golden one and compiles. A
// version 1 file still opens and saves the same bytes, as version 1.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "amxx_compiler.h"
#include "app/project_file.h"
#include "app/start_up.h"
#include "catalog/picture_loader.h"
#include "codegen/source_writer.h"
#include "editing/add_command.h"
#include "editing/add_event.h"
#include "editing/negate_condition.h"
#include "scripted_prompt.h"
#include "temp_folder.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

class NoPictures : public PictureLoader {
 public:
  bool Load(const fs::path&) override { return false; }
};

fs::path Fixture(const std::string& folder, const std::string& name) {
  return fs::path(QUORVEL_FIXTURES) / folder / name;
}

// Only the presence of the variable counts: a value of 0 turns regeneration on too.
bool Regenerate() { return std::getenv("QUORVEL_REGENERATE_GOLDEN") != nullptr; }

// Every field of every node at every depth, to compare two trees by.
void Nodes(const NodeList& nodes, int depth, std::vector<std::string>& out) {
  for (const TreeNode* node : nodes) {
    std::string line = std::to_string(depth) + "|" + node->key + "|" + node->caption + "|" +
                       node->palette_key + "|" + node->record;
    // The spans are no part of the record's text, so they are added on their own: an answer of 2
    // characters at offset 12 gives |12+2.
    for (const TextSpan& span : node->answers) {
      line += "|" + std::to_string(span.offset) + "+" + std::to_string(span.size);
    }
    // A node comes before its children, so order and depth together fix the shape of the tree.
    out.push_back(line);
    Nodes(node->children, depth + 1, out);
  }
}
std::vector<std::string> Nodes(const PluginTree& tree) {
  std::vector<std::string> out;
  Nodes(tree.roots(), 0, out);
  return out;
}

class BlockFilesTest : public testing::Test {
 protected:
  BlockFilesTest() : started_(Start()) {}
  StartedProgram Start() {
    NoPictures pictures;
    return StartUp({.program_folder = program_.path()}, pictures);
  }

  const TreeNode* Event(std::string_view key, std::vector<std::string> answers) {
    const auto events = catalogue_.events();
    const auto it = std::find_if(events.begin(), events.end(),
                                 [&](const EventEntry& entry) { return entry.key == key; });
    ScriptedPrompt prompt(std::move(answers));
    // AddEvent counts events from 1, so the entry at index 0 is asked for as 1.
    return AddEvent(document_, catalogue_, static_cast<int>(it - events.begin()) + 1, prompt).added;
  }
  // The answers are given in the order the command asks its questions. target is the selected
  // node, not always the parent of the new one.
  TreeNode* Add(std::string_view key, const TreeNode* target, std::vector<std::string> answers) {
    ScriptedPrompt prompt(std::move(answers));
    const AddResult added =
        AddCommand(document_, catalogue_, catalogue_.commands().Find(key), target, prompt);
    EXPECT_EQ(added.outcome, AddOutcome::kAdded) << key;
    return added.added;
  }

  // Player Spawn: a condition and its Otherwise, a loop over the living Counter-Terrorists, a
  // delay holding a negated condition and a command for everyone. A client command: a loop
  // over the humans holding a delay for each, which tells the one who typed it.
  void Build() {
    const TreeNode* spawn = Event("playerspawn", {});
    const TreeNode* hurt = Add("condition-healthbelow", spawn, {"50"});
    Add("player-setuserhealth", hurt, {"id", "100"});
    // With hurt as target the "Otherwise" lands right after it as a sibling, not inside it; the
    // message then goes into that "Otherwise".
    Add("player-printsmessageonuser(onchat)", Add("block-otherwise", hurt, {}),
        {"id", "You are fine", ""});
    // The three answers fill Alive?, Team? and Bots? in that order, so "1", "2", "0" makes the
    // loop over living Counter-Terrorists and "0", "0", "1" further down the one over humans.
    Add("player-printsmessageonuser(onchat)", Add("block-foreveryplayer", spawn, {"1", "2", "0"}),
        {"id", "A teammate spawned", ""});
    TreeNode* bot = Add("condition-bot", Add("block-afterseconds", spawn, {"3"}), {});
    ASSERT_TRUE(NegateCondition(document_.tree, *bot).changed);
    Add("player-giveitem", bot, {"0", "weapon_knife"});
    const TreeNode* command = Event("clientcommand", {"ready"});
    const TreeNode* delay =
        Add("block-afterseconds", Add("block-foreveryplayer", command, {"0", "0", "1"}), {"1.5"});
    // Inside the loop id is the player of the current turn, so player is needed to reach the one
    // who typed the command, also after the delay.
    Add("player-printsmessageonuser(onchat)", delay, {"player", "Go!", ""});
    document_.info = {"blocks", "Blocks", "1.0", "Admin", "Every kind of block"};
  }

  // Writes with the same kind of callback as the test's first write, one that gives nothing for
  // any number, so it adds no difference between the two texts.
  std::string Written(const LoadedProject& project) const {
    return WriteProjectText({project.info, project.includes, project.use_counters, *project.tree},
                            [](int) { return std::nullopt; });
  }
  ProjectLoad Read(const fs::path& file) const {
    return LoadProjectFile(
        file, {[this](std::string_view key) { return catalogue_.pictures().Find(key); },
               [this](std::string_view key) { return catalogue_.HasPaletteKey(key); }});
  }

  // The order matters: Start() runs while started_ is being built and needs program_ ready, and
  // the two references bind into started_.
  TempFolder program_;
  StartedProgram started_;
  const Catalogue& catalogue_ = started_.catalogue;
  Document& document_ = started_.document;
};

// QUORVEL_REGENERATE_GOLDEN=1 rewrites both golden files; read their diff before committing.
TEST_F(BlockFilesTest, EveryBlockKindOpensAndSavesTheSameBytes) {
  Build();
  const std::string text =
      WriteProjectText({document_.info, document_.includes, document_.use_counters, document_.tree},
                       [](int) { return std::nullopt; });
  StringSink source;
  WriteSource(document_.info, document_.includes, document_.tree, source);
  if (Regenerate()) {
    // Each temporary stream closes at the end of its statement, so the reads below see the whole
    // file. Binary mode keeps the line ends as written on every platform. On such a run the
    // comparisons read back what was just written, so only the diff shows a change.
    std::ofstream(Fixture("project", "blocks.qvproj"), std::ios::binary) << text;
    std::ofstream(Fixture("source", "blocks.sma"), std::ios::binary) << source.text();
  }
  // The version depends on the project: the same writer gives 1 for welcome.qvproj below.
  EXPECT_THAT(text, HasSubstr("\"version\": 2,"));
  EXPECT_EQ(text, ReadFile(Fixture("project", "blocks.qvproj")));
  EXPECT_EQ(source.text(), ReadFile(Fixture("source", "blocks.sma")));

  const ProjectLoad load = Read(Fixture("project", "blocks.qvproj"));
  ASSERT_FALSE(load.error) << load.error->Message();
  EXPECT_EQ(Nodes(*load.project->tree), Nodes(document_.tree));
  EXPECT_EQ(Written(*load.project), text);
  StringSink again;
  WriteSource(load.project->info, load.project->includes, *load.project->tree, again);
  EXPECT_EQ(again.text(), source.text());

  // The skip comes after the comparisons, so they run without a compiler too.
  if (!HaveAmxxCompiler()) GTEST_SKIP() << "no AMX Mod X compiler at " << AmxxCompiler();
  const CompileResult compiled = CompileSource(Fixture("source", "blocks.sma"));
  EXPECT_EQ(compiled.exit_code, 0) << compiled.output;
  EXPECT_THAT(compiled.output, ::testing::Not(HasSubstr("error"))) << compiled.output;
}

TEST_F(BlockFilesTest, AVersionOneFileOpensAndSavesTheSameBytes) {
  const ProjectLoad load = Read(Fixture("project", "welcome.qvproj"));
  ASSERT_FALSE(load.error) << load.error->Message();
  const std::string text = Written(*load.project);
  EXPECT_EQ(text, ReadFile(Fixture("project", "welcome.qvproj")));
  EXPECT_THAT(text, HasSubstr("\"version\": 1,"));
}

// The README shows a part of both golden files.
TEST(BlockFilesReadmeTest, ShowsPartsOfTheGoldenFiles) {
  const std::string readme = ReadFile(fs::path(QUORVEL_SOURCE_DIR) / "README.md");
  const std::string marker = "under Player Spawn:\n\n```json\n";
  const std::size_t start = readme.find(marker);
  ASSERT_NE(start, std::string::npos);
  const std::size_t end = readme.find("```\n", start + marker.size());
  // Each line of the excerpt stands in the file four levels deeper.
  std::string deeper;
  std::istringstream lines(readme.substr(start + marker.size(), end - start - marker.size()));
  // Four levels of two spaces make eight: a line that starts at column 0 in the README starts at
  // column 8 in the golden file.
  for (std::string line; std::getline(lines, line);) deeper += "        " + line + "\n";
  EXPECT_THAT(ReadFile(Fixture("project", "blocks.qvproj")), HasSubstr(deeper));

  std::string source = ReadFile(Fixture("source", "blocks.sma"));
  // The golden source has carriage returns that the README text lacks. The search goes on from the
  // same position because the next character has moved there.
  for (std::size_t at = source.find('\r'); at != std::string::npos; at = source.find('\r', at)) {
    source.erase(at, 1);
  }
  const std::size_t function = source.find("public event_spawn(id)");
  // The excerpt runs from event_spawn up to the first such check after it. If the function is
  // missing, this search starts at npos and finds nothing either, so the one assertion below
  // covers both.
  const std::size_t task = source.find("\tif (!is_user_connected(id)) return\n", function);
  ASSERT_NE(task, std::string::npos);
  EXPECT_THAT(readme, HasSubstr(source.substr(function, task - function) +
                                "\tif (!is_user_connected(id)) return\n\t...\n}\n```"));
}

}  // namespace
}  // namespace quorvel
