/*
 * Tests which kinds of node may stand under which, and that the code that walks the tree copes
 * with blocks inside blocks. A node's kind follows from its record, so the tests build trees by
 * adding a node first and giving it a record after. The first two tests ask the rule itself; the
 * others share a fixture whose document has two nested blocks, and pass it through source writing,
 * the source map, the checks, the project file and the reversible edits. Most of these compare the
 * tree by a one-line shape in which brackets enclose a node's children.
 */
#include "model/node_kind.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "amxx_compiler.h"
#include "app/project_file.h"
#include "catalog/catalogue.h"
#include "codegen/plugin_checks.h"
#include "codegen/source_map.h"
#include "codegen/source_writer.h"
#include "editing/add_command.h"
#include "editing/reversible_edits.h"
#include "model/document.h"
#include "scripted_prompt.h"
#include "temp_folder.h"
#include "tree_shape.h"

namespace quorvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The field before the first separator sets the kind: 1 for an event, 2 for a command and 3 for a
// block. The tests change a node's kind simply by giving it another of these records.
constexpr const char* kEventRecord =
    "1•1•register_event(\"ResetHUD\",\"event_spawn\",\"be\")•event_spawn(id)";
constexpr const char* kCommandRecord = "2•1•give_item(id,\"weapon_knife\")•Who:•Item:•fun";
constexpr const char* kAliveBlock = "3•1•if (is_user_alive(id))";
constexpr const char* kHurtBlock = "3•1•if (get_user_health(id) < 50)";

TEST(NodeKindTest, TheRuleSaysWhatMayStandUnderWhat) {
  PluginTree tree;
  // These references stay in use while more nodes are added, so the test depends on the tree
  // keeping a node at the same address as it grows.
  TreeNode& event = *NodeOf(tree.AddRoot("e", "Event", 1));
  tree.SetRecord(event, kEventRecord);
  TreeNode& command = *NodeOf(tree.AddChild("e", "c", "Command", 1));
  tree.SetRecord(command, kCommandRecord);
  TreeNode& block = *NodeOf(tree.AddChild("e", "b", "Block", 1));
  tree.SetRecord(block, kAliveBlock);
  // This node gets no record, which leaves its kind unknown: it may hold nothing, though it stands
  // under an event.
  TreeNode& unknown = *NodeOf(tree.AddChild("e", "u", "Unknown", 1));

  struct Case {
    // Null stands for the top level, where only an event may be put.
    const TreeNode* parent;
    NodeKind child;
    bool may;
  };
  const Case cases[] = {
      {nullptr, NodeKind::kEvent, true},   {nullptr, NodeKind::kCommand, false},
      {nullptr, NodeKind::kBlock, false},  {&event, NodeKind::kCommand, true},
      {&event, NodeKind::kBlock, true},    {&event, NodeKind::kEvent, false},
      {&block, NodeKind::kCommand, true},  {&block, NodeKind::kBlock, true},
      {&block, NodeKind::kEvent, false},   {&command, NodeKind::kCommand, false},
      {&command, NodeKind::kBlock, false}, {&unknown, NodeKind::kCommand, false},
      {&event, NodeKind::kUnknown, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MayHold(c.parent, c.child), c.may)
        << (c.parent ? c.parent->key : "root") << " / " << static_cast<int>(c.child);
  }
  // HolderFor turns a selected node into the place for a new one. A command cannot hold anything,
  // so the search goes up to its event; a block takes the command itself; the unknown node is
  // passed over like the command.
  EXPECT_EQ(HolderFor(&command, NodeKind::kCommand), &event);
  EXPECT_EQ(HolderFor(&block, NodeKind::kCommand), &block);
  EXPECT_EQ(HolderFor(&unknown, NodeKind::kCommand), &event);
}

TEST(NodeKindTest, BlocksNestOnlyToTheirBound) {
  PluginTree tree;
  tree.SetRecord(*NodeOf(tree.AddRoot("e", "Event", 1)), kEventRecord);
  std::string parent = "e";
  for (int depth = 1; depth <= kDeepestBlock; ++depth) {
    // The rule is asked before each add, while the parent is still the block of the previous
    // round, so every depth from 1 up to the bound is shown to be allowed.
    ASSERT_TRUE(MayHold(tree.Find(parent), NodeKind::kBlock)) << depth;
    const std::string key = "b" + std::to_string(depth);
    TreeNode& block = *NodeOf(tree.AddChild(parent, key, key, 1));
    tree.SetRecord(block, kAliveBlock);
    EXPECT_EQ(BlockDepth(block), depth);
    // However deep the block is, EventOf must climb to the one root, not stop at the block
    // directly above.
    EXPECT_EQ(&EventOf(block), tree.Find("e"));
    parent = key;
  }
  // After the loop the parent is the block at the bound. Only a further block is refused there; a
  // command still fits, so the deepest block is not useless.
  EXPECT_FALSE(MayHold(tree.Find(parent), NodeKind::kBlock));
  EXPECT_TRUE(MayHold(tree.Find(parent), NodeKind::kCommand));
}

// An event holding a command and a block; the block holds a command and a block that holds
// one more: every path that walks the tree meets each level.
class DeeperTreeTest : public testing::Test {
 protected:
  // The finished tree has the shape spawn[knife alive[armour hurt[heal]]]. The keys, their order
  // and the nesting are what the expected texts, shapes and places below rest on, so a change here
  // means changing those too.
  DeeperTreeTest() {
    document_.includes.AddIfMissing("amxmodx");
    document_.includes.AddIfMissing("fun");
    document_.info = {"deep", "Deep", "1.0", "Admin", "Nested blocks"};
    Add("", "spawn", kEventRecord, {});
    Add("spawn", "knife", kCommandRecord, {});
    Add("spawn", "alive", kAliveBlock, {});
    Add("alive", "armour", "2•1•set_user_armor(id,100)•Who:•Armor:•fun", {});
    Add("alive", "hurt", kHurtBlock, {});
    Add("hurt", "heal", "2•1•set_user_health(id,100)•Who:•Health:•fun", {});
  }

  // An empty parent key makes a root. The key doubles as the caption, which is why the messages in
  // the tests can be matched by key.
  TreeNode& Add(const std::string& parent, const std::string& key, const std::string& record,
                std::vector<TextSpan> answers) {
    PluginTree& tree = document_.tree;
    TreeNode* node = parent.empty() ? NodeOf(tree.AddRoot(key, key, 1))
                                    : NodeOf(tree.AddChild(parent, key, key, 1));
    EXPECT_NE(node, nullptr) << key;
    tree.SetRecord(*node, record, std::move(answers));
    return *node;
  }

  // With a null map only the text is produced; given a map, the same writing pass also fills in
  // which node each line came from.
  std::string Source(SourceMap* map = nullptr) {
    StringSink sink;
    WriteSource(document_.info, document_.includes, document_.tree, sink, map);
    return *sink.CollectedText();
  }

  Document document_;
};

TEST_F(DeeperTreeTest, SaveWritesEachBlockAroundWhatItHolds) {
  const std::string source = Source();
  // Each block writes its condition, then its own braces at the same indent, with its children one
  // tab further in. So heal, inside two blocks and the function body, starts with three tabs.
  // Lines end in a carriage return and line feed.
  EXPECT_THAT(source, HasSubstr("public event_spawn(id)\r\n"
                                "{\r\n"
                                "\tgive_item(id,\"weapon_knife\")\r\n"
                                "\tif (is_user_alive(id))\r\n"
                                "\t{\r\n"
                                "\t\tset_user_armor(id,100)\r\n"
                                "\t\tif (get_user_health(id) < 50)\r\n"
                                "\t\t{\r\n"
                                "\t\t\tset_user_health(id,100)\r\n"
                                "\t\t}\r\n"
                                "\t}\r\n"
                                "}\r\n"));
  // The comparison above has already run by now, so a machine without the compiler skips only the
  // compile step.
  if (!HaveAmxxCompiler()) GTEST_SKIP() << "no AMX Mod X compiler at " << AmxxCompiler();
  TempFolder folder;
  ASSERT_EQ(SaveSource(document_, folder.path()).status, SaveStatus::kSaved);
  // The file takes its name from the first field of the document's info, "deep".
  const CompileResult compiled = CompileSource(folder.path() / "deep.sma");
  EXPECT_EQ(compiled.exit_code, 0) << compiled.output;
}

TEST_F(DeeperTreeTest, TheSourceMapNamesTheInnermostNodeOfEachLine) {
  SourceMap map;
  const std::string source = Source(&map);
  // Gives the line, counted from 1, on which the text's first match begins, by counting line feeds
  // before it. A text that spans two lines therefore stands for the first of them.
  const auto line_of = [&](std::string_view text) {
    const std::size_t at = source.find(text);
    int line = 1;
    for (std::size_t i = 0; i < at; ++i) line += source[i] == '\n';
    return line;
  };
  struct Case {
    const char* text;
    const char* key;
  };
  // The last two cases are closing braces. The brace at two tabs belongs to hurt and the one at
  // one tab to alive; the following line is part of each text so that the match cannot fall on the
  // wrong brace.
  for (const Case& c :
       {Case{"\tif (is_user_alive", "alive"}, Case{"\t\tset_user_armor", "armour"},
        Case{"\t\tif (get_user_health", "hurt"}, Case{"\t\t\tset_user_health", "heal"},
        Case{"\t\t}\r\n\t}", "hurt"}, Case{"\t}\r\n}", "alive"}}) {
    EXPECT_EQ(map.NodeAt(line_of(c.text)), c.key) << c.text;
  }
}

TEST_F(DeeperTreeTest, ChecksReachCommandsInsideBlocks) {
  // The flag is set on the deepest command, so the problem is found only if the check descends
  // through both blocks.
  document_.tree.Find("heal")->statement_emptied = true;
  const std::vector<SourceProblem> problems = CheckPlugin(document_);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].node_key, "heal");
  // The message names the event at the root, not the block hurt that directly holds the command.
  EXPECT_THAT(EnglishText(problems[0]), HasSubstr("under \"spawn\""));
}

TEST_F(DeeperTreeTest, ProjectFilesKeepTheBlocksAsVersionTwo) {
  const ProjectParts parts{document_.info, document_.includes, document_.use_counters,
                           document_.tree};
  const std::string text = WriteProjectText(parts, [](int) { return std::nullopt; });
  EXPECT_THAT(text, HasSubstr("\"version\": 2"));
  ProjectLookups lookups{[](std::string_view) { return std::nullopt; },
                         [](std::string_view) { return true; }};
  const ProjectLoad load = ReadProjectText(text, "deep.qvproj", lookups);
  ASSERT_TRUE(load.project) << load.error->Message();
  // The shape proves the nesting and order after reading back; the record is checked apart, as the
  // shape shows keys only.
  EXPECT_EQ(Shape(load.project->tree->roots()), "spawn[knife alive[armour hurt[heal]]]");
  EXPECT_EQ(load.project->tree->Find("hurt")->record, kHurtBlock);

  // Without blocks the file stays version 1, as every earlier program reads it.
  DetachedNode taken = document_.tree.Detach(*document_.tree.Find("alive"));
  // Detaching alive takes both blocks out and leaves spawn[knife]. The same parts are written
  // again, so they must refer to the document's live tree and not to a copy made before the
  // detach.
  EXPECT_THAT(WriteProjectText(parts, [](int) { return std::nullopt; }),
              HasSubstr("\"version\": 1"));
}

TEST_F(DeeperTreeTest, ProjectFilesRefuseWhatTheRuleRefuses) {
  const ProjectParts parts{document_.info, document_.includes, document_.use_counters,
                           document_.tree};
  ProjectLookups lookups{[](std::string_view) { return std::nullopt; },
                         [](std::string_view) { return true; }};
  // A block at the top level, and an event inside a block.
  document_.tree.SetRecord(*document_.tree.Find("spawn"), kAliveBlock);
  // SetRecord and the writer accept a tree that breaks the rule; it is the reader that refuses it,
  // with an error in place of a project.
  ProjectLoad load =
      ReadProjectText(WriteProjectText(parts, [](int) { return std::nullopt; }), "a", lookups);
  ASSERT_TRUE(load.error);
  EXPECT_THAT(load.error->reason, HasSubstr("the block \"spawn\" stands at the top level"));
  // The event gets its own record back first, or the block at the top level would still be there
  // to be refused instead of the nested event.
  document_.tree.SetRecord(*document_.tree.Find("spawn"), kEventRecord);
  document_.tree.SetRecord(*document_.tree.Find("hurt"), kEventRecord);
  load = ReadProjectText(WriteProjectText(parts, [](int) { return std::nullopt; }), "b", lookups);
  ASSERT_TRUE(load.error);
  EXPECT_THAT(load.error->reason, HasSubstr("the event \"hurt\" stands under the node \"alive\""));
  // The place counts from 0 at each level: spawn is root 0, alive is its child 1 after knife, and
  // hurt is child 1 of alive after armour.
  EXPECT_EQ(load.error->place, "/tree/0/children/1/children/1");
}

TEST_F(DeeperTreeTest, CommandsGoIntoTheSelectedBlockAndEditsUndoAtAnyDepth) {
  CommandPalette palette;
  const std::optional<int> give = palette.Add(std::nullopt, "player-giveitem", "Give Item", 8);
  ASSERT_TRUE(give);
  // The record asks one question, whose answer fills #1, so the prompt below needs the single
  // answer "id".
  palette.SetRecord(*give, "2•1•give_item(#1)•Who:•fun");
  const Catalogue catalogue({}, std::move(palette), PictureList::WithBuiltIns(), {});

  // With a command inside the inner block selected, the new command joins it there.
  ScriptedPrompt prompt({"id"});
  // The selected node heal is a command and cannot hold another, so the new node goes into hurt,
  // the block around it, and after heal.
  ReversibleAdd added =
      AddCommandReversibly(document_, catalogue, give, document_.tree.Find("heal"), prompt);
  ASSERT_EQ(added.result.outcome, AddOutcome::kAdded);
  EXPECT_EQ(Shape(document_.tree.roots()),
            "spawn[knife alive[armour hurt[heal player-giveitem0]]]");

  // Moving up swaps hurt with armour inside alive; it does not lift the block out of its parent.
  ReversibleTreeEdit up = MoveNodeUpReversibly(document_, *document_.tree.Find("hurt"));
  ASSERT_TRUE(up.edit.changed);
  ReversibleTreeEdit deleted = DeleteNodeReversibly(document_, *document_.tree.Find("alive"));
  EXPECT_EQ(Shape(document_.tree.roots()), "spawn[knife]");
  // Undoing the delete must bring back the whole subtree as it was when deleted, with hurt already
  // ahead of armour and the added command still in it.
  static_cast<void>(deleted.reversible->Undo(document_));
  EXPECT_EQ(Shape(document_.tree.roots()),
            "spawn[knife alive[hurt[heal player-giveitem0] armour]]");
  // The edits are undone in the reverse of the order they were made, so each one meets the tree it
  // left behind. Once all are undone the tree is as the fixture built it.
  static_cast<void>(up.reversible->Undo(document_));
  static_cast<void>(added.reversible->Undo(document_));
  EXPECT_EQ(Shape(document_.tree.roots()), "spawn[knife alive[armour hurt[heal]]]");
  // Redo puts the command back under the same key and in the same place, without a prompt to ask
  // again.
  static_cast<void>(added.reversible->Redo(document_));
  EXPECT_EQ(Shape(document_.tree.roots()),
            "spawn[knife alive[armour hurt[heal player-giveitem0]]]");
}

}  // namespace
}  // namespace quorvel
