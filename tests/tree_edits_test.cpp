#include "editing/tree_edits.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "codegen/source_writer.h"
#include "editing/add_command.h"
#include "scripted_prompt.h"

namespace quorvel {
namespace {

// The tree as text: "a[a1 a2] b", children in brackets.
std::string Shape(const std::vector<std::unique_ptr<TreeNode>>& nodes) {
  std::string shape;
  for (const auto& node : nodes) {
    if (!shape.empty()) shape += ' ';
    shape += node->key;
    if (!node->children.empty()) shape += '[' + Shape(node->children) + ']';
  }
  return shape;
}

// Every node is found by its own key, under its own parent, and no other key is indexed.
void ExpectConsistent(const PluginTree& tree, const std::vector<std::unique_ptr<TreeNode>>& nodes,
                      const TreeNode* parent, std::set<std::string>& keys) {
  for (const auto& node : nodes) {
    EXPECT_EQ(tree.Find(node->key), node.get()) << node->key;
    EXPECT_EQ(node->parent, parent) << node->key;
    EXPECT_TRUE(keys.insert(node->key).second) << "twice: " << node->key;
    ExpectConsistent(tree, node->children, node.get(), keys);
  }
}

void ExpectConsistent(const PluginTree& tree) {
  std::set<std::string> keys;
  ExpectConsistent(tree, tree.roots(), nullptr, keys);
  EXPECT_EQ(keys.size(), tree.size());
}

// Three events: "a" with three commands, "b" with one, "c" with none.
class TreeEditsTest : public testing::Test {
 protected:
  TreeEditsTest() {
    for (const char* event : {"a", "b", "c"}) tree().AddRoot(event, event, std::nullopt);
    for (const char* command : {"a1", "a2", "a3"}) tree().AddChild("a", command, command, 1);
    tree().AddChild("b", "b1", "b1", 2);
  }

  PluginTree& tree() { return project_.tree; }
  void Select(std::string_view key) { tree().Select(tree().Find(key)); }
  std::string Shape() { return quorvel::Shape(tree().roots()); }
  std::string SelectedKey() { return tree().selected() ? tree().selected()->key : "(none)"; }

  PluginProject project_;
};

constexpr const char* kStart = "a[a1 a2 a3] b[b1] c";

TEST_F(TreeEditsTest, NothingHappensWithoutASelection) {
  EXPECT_FALSE(DeleteSelectedNode(tree()));
  EXPECT_FALSE(MoveSelectedNodeUp(tree()));
  EXPECT_FALSE(MoveSelectedNodeDown(tree()));
  EXPECT_EQ(Shape(), kStart);

  PluginTree empty;
  EXPECT_FALSE(DeleteSelectedNode(empty));
  EXPECT_FALSE(MoveSelectedNodeUp(empty));
  EXPECT_FALSE(MoveSelectedNodeDown(empty));
}

TEST_F(TreeEditsTest, NothingMovesPastTheEnds) {
  struct Case {
    const char* selected;
    bool (*move)(PluginTree&);
  };
  for (const Case& c : {Case{"a", MoveSelectedNodeUp}, Case{"c", MoveSelectedNodeDown},
                        Case{"a1", MoveSelectedNodeUp}, Case{"a3", MoveSelectedNodeDown},
                        Case{"b1", MoveSelectedNodeUp}, Case{"b1", MoveSelectedNodeDown}}) {
    Select(c.selected);
    EXPECT_FALSE(c.move(tree())) << c.selected;
    EXPECT_EQ(Shape(), kStart);
    EXPECT_EQ(SelectedKey(), c.selected);
  }
}

TEST(TreeEditsSingleNodeTest, CannotMoveAndDeletesToEmpty) {
  PluginTree single;
  single.AddRoot("only", "Only", std::nullopt);
  single.Select(single.Find("only"));
  EXPECT_FALSE(MoveSelectedNodeUp(single));
  EXPECT_FALSE(MoveSelectedNodeDown(single));
  EXPECT_TRUE(DeleteSelectedNode(single));
  EXPECT_TRUE(single.empty());
  EXPECT_EQ(single.selected(), nullptr);
}

TEST_F(TreeEditsTest, CommandMovesAmongItsSiblingsAndStaysSelected) {
  Select("a2");
  const TreeNode* moved = tree().selected();
  EXPECT_TRUE(MoveSelectedNodeUp(tree()));
  EXPECT_EQ(Shape(), "a[a2 a1 a3] b[b1] c");
  EXPECT_EQ(tree().selected(), moved);
  EXPECT_EQ(moved->caption, "a2");
  EXPECT_EQ(moved->picture, 1);

  EXPECT_TRUE(MoveSelectedNodeDown(tree()));
  EXPECT_TRUE(MoveSelectedNodeDown(tree()));
  EXPECT_EQ(Shape(), "a[a1 a3 a2] b[b1] c");
  EXPECT_EQ(tree().selected(), moved);
}

// An event carries its own commands with it.
TEST_F(TreeEditsTest, EventMovesWithItsCommands) {
  Select("a");
  EXPECT_TRUE(MoveSelectedNodeDown(tree()));
  EXPECT_EQ(Shape(), "b[b1] a[a1 a2 a3] c");
  EXPECT_EQ(SelectedKey(), "a");
  Select("c");
  EXPECT_TRUE(MoveSelectedNodeUp(tree()));
  EXPECT_TRUE(MoveSelectedNodeUp(tree()));
  EXPECT_EQ(Shape(), "c b[b1] a[a1 a2 a3]");
  ExpectConsistent(tree());
}

TEST_F(TreeEditsTest, KeysStayUniqueAndIndexedOverManyMoves) {
  const char* const selections[] = {"a", "a2", "b1", "c", "a3", "b"};
  for (int step = 0; step < 60; ++step) {
    Select(selections[step % 6]);
    // Up twice as often as down, so nodes also reach and press against the ends.
    if (step % 3 == 2) {
      MoveSelectedNodeDown(tree());
    } else {
      MoveSelectedNodeUp(tree());
    }
    ASSERT_EQ(SelectedKey(), selections[step % 6]);
    ExpectConsistent(tree());
  }
  EXPECT_EQ(tree().size(), 7u);
}

TEST_F(TreeEditsTest, CommandAddedAfterAMoveLandsUnderTheShownEvent) {
  const int give_item = project_.commands.Add(std::nullopt, "player-giveitem", "Give Item", 8);
  project_.commands.SetRecord(give_item, "2•1•give_item(#1)•Who:•fun");
  project_.use_counters.assign(project_.commands.size(), 0);

  Select("b");
  ASSERT_TRUE(MoveSelectedNodeUp(tree()));
  ScriptedPrompt prompt;
  ASSERT_EQ(AddCommand(project_, give_item, prompt), AddOutcome::kAdded);
  EXPECT_EQ(Shape(), "b[b1 player-giveitem0] a[a1 a2 a3] c");
}

TEST_F(TreeEditsTest, DeleteTakesTheSubtreeAndKeepsIncludesAndCounters) {
  const int give_item = project_.commands.Add(std::nullopt, "player-giveitem", "Give Item", 8);
  project_.commands.SetRecord(give_item, "2•1•give_item(#1)•Who:•fun");
  project_.use_counters.assign(project_.commands.size(), 0);
  ScriptedPrompt prompt;
  Select("a2");
  ASSERT_EQ(AddCommand(project_, give_item, prompt), AddOutcome::kAdded);

  Select("a");
  EXPECT_TRUE(DeleteSelectedNode(tree()));
  EXPECT_EQ(Shape(), "b[b1] c");
  for (const char* gone : {"a", "a1", "a2", "a3", "player-giveitem0"}) {
    EXPECT_EQ(tree().Find(gone), nullptr) << gone;
  }
  ExpectConsistent(tree());
  EXPECT_THAT(project_.includes.names(), testing::ElementsAre("fun"));

  // The deleted command's key is not handed out again.
  ASSERT_EQ(AddCommand(project_, give_item, prompt), AddOutcome::kAdded);
  EXPECT_EQ(Shape(), "b[b1 player-giveitem-1] c");
}

struct DeleteCase {
  const char* name;
  const char* selected;
  const char* shape;
  const char* selected_after;
};

class DeleteSelectionTest : public TreeEditsTest, public testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteSelectionTest, SelectsTheNodeThatTookItsPlace) {
  Select(GetParam().selected);
  EXPECT_TRUE(DeleteSelectedNode(tree()));
  EXPECT_EQ(Shape(), GetParam().shape);
  EXPECT_EQ(SelectedKey(), GetParam().selected_after);
  ExpectConsistent(tree());
}

INSTANTIATE_TEST_SUITE_P(
    Nodes, DeleteSelectionTest,
    testing::Values(DeleteCase{"NextSibling", "a2", "a[a1 a3] b[b1] c", "a3"},
                    DeleteCase{"PreviousSiblingOfTheLast", "a3", "a[a1 a2] b[b1] c", "a2"},
                    DeleteCase{"ParentOfAnOnlyChild", "b1", "a[a1 a2 a3] b c", "b"},
                    DeleteCase{"NextRoot", "a", "b[b1] c", "b"},
                    DeleteCase{"PreviousRootOfTheLast", "c", "a[a1 a2 a3] b[b1]", "b"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace quorvel

namespace quorvel {
namespace {

TEST(TreeEditsSourceTest, SaveWritesTheNewOrder) {
  PluginProject project;
  PluginTree& tree = project.tree;
  for (const char* event : {"a", "b"}) {
    tree.SetRecord(*tree.AddRoot(event, event, std::nullopt),
                   std::string("1•1•reg_") + event + "()•" + event + "()");
  }
  for (const char* command : {"a1", "a2"}) {
    tree.SetRecord(*tree.AddChild("a", command, command, std::nullopt),
                   std::string("2•1•") + command + "()•fun");
  }
  tree.SetRecord(*tree.AddChild("b", "b1", "b1", std::nullopt), "2•1•b1()•fun");
  tree.Select(tree.Find("a"));
  ASSERT_TRUE(MoveSelectedNodeDown(tree));
  tree.Select(tree.Find("a2"));
  ASSERT_TRUE(MoveSelectedNodeUp(tree));

  StringSink sink;
  WriteSource(project.info, project.includes, project.tree, sink);
  EXPECT_THAT(sink.text(), testing::HasSubstr("\treg_b()\r\n\treg_a()\r\n}\r\n"));
  EXPECT_THAT(sink.text(), testing::HasSubstr("public b()\r\n{\r\n\tb1()\r\n}\r\n\r\n\r\n"
                                              "public a()\r\n{\r\n\ta2()\r\n\ta1()\r\n}\r\n"));
}

}  // namespace
}  // namespace quorvel
