/*
 * Exercises the edits that move a tree node up or down among its siblings or delete it, checking
 * the new order, the key lookup and the node to select next. A fixture holds one small document,
 * applies each edit to its selected node and follows the selection the edit returns. Expected
 * trees are written as text, and a recursive walk compares the tree with its index, so an edit
 * that updates one but not the other fails. The last test writes source from an edited tree,
 * showing that sibling order decides the order of the output.
 */
#include "editing/tree_edits.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "codegen/source_writer.h"
#include "editing/add_command.h"
#include "scripted_prompt.h"
#include "tree_shape.h"

namespace quorvel {
namespace {

// Every node is found by its own key, under its own parent, and no other key is indexed.
void ExpectConsistent(const PluginTree& tree, const NodeList& nodes, const TreeNode* parent,
                      std::set<std::string>& keys) {
  for (const auto& node : nodes) {
    EXPECT_EQ(tree.Find(node->key), node) << node->key;
    EXPECT_EQ(node->parent, parent) << node->key;
    // One set is passed by reference through the whole recursion, so a key repeated in a different
    // branch is caught as well as one repeated among siblings.
    EXPECT_TRUE(keys.insert(node->key).second) << "twice: " << node->key;
    ExpectConsistent(tree, node->children, node, keys);
  }
}

void ExpectConsistent(const PluginTree& tree) {
  std::set<std::string> keys;
  ExpectConsistent(tree, tree.roots(), nullptr, keys);
  // The walk sees only nodes still hanging in the tree, so the count is checked against the tree's
  // own size: after "a2" is deleted from the seven nodes, both must be 6.
  EXPECT_EQ(keys.size(), tree.size());
}

// A palette of one command, "Give Item".
Catalogue GiveItemCatalogue() {
  CommandPalette palette;
  const std::optional<int> give_item = palette.Add(std::nullopt, "player-giveitem", "Give Item", 8);
  EXPECT_TRUE(give_item);
  // The closing "fun" is what the deletion test later finds among the document's includes.
  palette.SetRecord(*give_item, "2•1•give_item(#1)•Who:•fun");
  return Catalogue({}, std::move(palette), PictureList::WithBuiltIns(), {});
}
constexpr int kGiveItem = 1;

// Three events: "a" with three commands, "b" with one, "c" with none. The fixture keeps the
// selection as a view does: it selects what each edit says to select next.
class TreeEditsTest : public testing::Test {
 protected:
  TreeEditsTest() {
    for (const char* event : {"a", "b", "c"}) {
      TreeNode* added = NodeOf(tree().AddRoot(event, event, std::nullopt));
      // Fatal assertions cannot be used in a constructor, so a failed add is reported here and the
      // null check keeps the next line from dereferencing it.
      EXPECT_TRUE(added);
      if (added != nullptr) tree().SetRecord(*added, std::string("1•2•") + event + "(id)");
    }
    // Picture 1 is read back after a move to show that the node kept its data. With "b1" the tree
    // has 3 + 3 + 1 = 7 nodes.
    for (const char* command : {"a1", "a2", "a3"})
      EXPECT_TRUE(tree().AddChild("a", command, command, 1));
    EXPECT_TRUE(tree().AddChild("b", "b1", "b1", 2));
  }

  PluginTree& tree() { return document_.tree; }
  void Select(std::string_view key) {
    selected_ = tree().Find(key);
    ASSERT_NE(selected_, nullptr) << key;
  }
  // The qualification is needed: inside the class the plain name finds this member, not the free
  // function.
  std::string Shape() { return quorvel::Shape(tree().roots()); }
  std::string SelectedKey() { return selected_ ? selected_->key : "(none)"; }

  // Applies `edit` to the selected node as the window does; gives whether the tree changed.
  bool Apply(TreeEdit (*edit)(PluginTree&, TreeNode&)) {
    // Needs a selected node, since the pointer is dereferenced. A refused edit leaves the
    // selection alone and its `select` is not read.
    const TreeEdit done = edit(tree(), *selected_);
    if (done.changed) selected_ = done.select;
    return done.changed;
  }
  bool Delete() { return Apply(DeleteNode); }
  bool MoveUp() { return Apply(MoveNodeUp); }
  bool MoveDown() { return Apply(MoveNodeDown); }

  // Only the outcome is kept, so the selection stays where it was after an add.
  AddOutcome AddGiveItem(Prompt& prompt) {
    return AddCommand(document_, catalogue_, kGiveItem, selected_, prompt).outcome;
  }

  const Catalogue catalogue_ = GiveItemCatalogue();
  Document document_;
  TreeNode* selected_ = nullptr;
};

constexpr const char* kStart = "a[a1 a2 a3] b[b1] c";

TEST_F(TreeEditsTest, NothingMovesPastTheEnds) {
  struct Case {
    const char* selected;
    TreeEdit (*move)(PluginTree&, TreeNode&);
  };
  // The first and last of the roots and of a's commands are tried, then "b1", which is both first
  // and last and must not cross into a neighbouring event.
  for (const Case& c :
       {Case{"a", MoveNodeUp}, Case{"c", MoveNodeDown}, Case{"a1", MoveNodeUp},
        Case{"a3", MoveNodeDown}, Case{"b1", MoveNodeUp}, Case{"b1", MoveNodeDown}}) {
    Select(c.selected);
    EXPECT_FALSE(Apply(c.move)) << c.selected;
    EXPECT_EQ(Shape(), kStart);
    EXPECT_EQ(SelectedKey(), c.selected);
  }
}

TEST(TreeEditsSingleNodeTest, CannotMoveAndDeletesToEmpty) {
  PluginTree single;
  TreeNode& only = single.AddRoot("only", "Only", std::nullopt)->get();
  EXPECT_FALSE(MoveNodeUp(single, only).changed);
  EXPECT_FALSE(MoveNodeDown(single, only).changed);
  // With no sibling and no parent left, there is nothing to select, so `select` is null.
  const TreeEdit deleted = DeleteNode(single, only);
  EXPECT_TRUE(deleted.changed);
  EXPECT_TRUE(single.empty());
  EXPECT_EQ(deleted.select, nullptr);
}

TEST_F(TreeEditsTest, CommandMovesAmongItsSiblingsAndStaysSelected) {
  Select("a2");
  // The pointer is kept to show that a move relinks the same node; a copy with the same key would
  // pass the shape check but fail this one.
  const TreeNode* moved = selected_;
  EXPECT_TRUE(MoveUp());
  EXPECT_EQ(Shape(), "a[a2 a1 a3] b[b1] c");
  EXPECT_EQ(selected_, moved);
  EXPECT_EQ(moved->caption, "a2");
  EXPECT_EQ(moved->picture, 1);

  // Two steps from a2 a1 a3: first a1 a2 a3, then a1 a3 a2.
  EXPECT_TRUE(MoveDown());
  EXPECT_TRUE(MoveDown());
  EXPECT_EQ(Shape(), "a[a1 a3 a2] b[b1] c");
  EXPECT_EQ(selected_, moved);
}

// An event carries its own commands with it.
TEST_F(TreeEditsTest, EventMovesWithItsCommands) {
  Select("a");
  EXPECT_TRUE(MoveDown());
  EXPECT_EQ(Shape(), "b[b1] a[a1 a2 a3] c");
  EXPECT_EQ(SelectedKey(), "a");
  // From b a c, the two moves give b c a and then c b a.
  Select("c");
  EXPECT_TRUE(MoveUp());
  EXPECT_TRUE(MoveUp());
  EXPECT_EQ(Shape(), "c b[b1] a[a1 a2 a3]");
  ExpectConsistent(tree());
}

TEST_F(TreeEditsTest, KeysStayUniqueAndIndexedOverManyMoves) {
  const char* const selections[] = {"a", "a2", "b1", "c", "a3", "b"};
  for (int step = 0; step < 60; ++step) {
    // Because 3 divides 6, each key goes one way throughout: "b1" and "b" down, the others up.
    // Refused moves are expected, so the results are not checked.
    Select(selections[step % 6]);
    // Up twice as often as down, so nodes also reach and press against the ends.
    if (step % 3 == 2) {
      MoveDown();
    } else {
      MoveUp();
    }
    ASSERT_EQ(SelectedKey(), selections[step % 6]);
    ExpectConsistent(tree());
  }
  EXPECT_EQ(tree().size(), 7u);
}

TEST_F(TreeEditsTest, CommandAddedAfterAMoveLandsUnderTheShownEvent) {
  Select("b");
  // Now "b" is first and "a" second, so an add that went by b's old position would land under "a".
  ASSERT_TRUE(MoveUp());
  ScriptedPrompt prompt;
  ASSERT_EQ(AddGiveItem(prompt), AddOutcome::kAdded);
  EXPECT_EQ(Shape(), "b[b1 player-giveitem0] a[a1 a2 a3] c");
}

TEST_F(TreeEditsTest, DeleteTakesTheSubtreeAndKeepsIncludesAndCounters) {
  ScriptedPrompt prompt;
  Select("a2");
  ASSERT_EQ(AddGiveItem(prompt), AddOutcome::kAdded);

  Select("a");
  EXPECT_TRUE(Delete());
  EXPECT_EQ(Shape(), "b[b1] c");
  for (const char* gone : {"a", "a1", "a2", "a3", "player-giveitem0"}) {
    EXPECT_EQ(tree().Find(gone), nullptr) << gone;
  }
  ExpectConsistent(tree());
  // The command that brought the include is gone, yet the include stays.
  EXPECT_THAT(document_.includes.names(), testing::ElementsAre("fun"));

  // The deleted command's key is not handed out again.
  ASSERT_EQ(AddGiveItem(prompt), AddOutcome::kAdded);
  // Deleting "a" moved the selection to "b", so the new command lands there. The key suffix went
  // from 0 to -1, although no node with 0 remains.
  EXPECT_EQ(Shape(), "b[b1 player-giveitem-1] c");
}

struct DeleteCase {
  const char* name;
  const char* selected;
  const char* shape;
  const char* selected_after;
};

// The parameter interface is added on its own because the fixture already derives from
// testing::Test.
class DeleteSelectionTest : public TreeEditsTest, public testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteSelectionTest, SelectsTheNodeThatTookItsPlace) {
  Select(GetParam().selected);
  EXPECT_TRUE(Delete());
  EXPECT_EQ(Shape(), GetParam().shape);
  EXPECT_EQ(SelectedKey(), GetParam().selected_after);
  ExpectConsistent(tree());
}

// The order of preference is next sibling, previous sibling, then parent: "a2" gives "a3", "a3"
// gives "a2", and the only child "b1" gives "b".
INSTANTIATE_TEST_SUITE_P(
    Nodes, DeleteSelectionTest,
    testing::Values(DeleteCase{"NextSibling", "a2", "a[a1 a3] b[b1] c", "a3"},
                    DeleteCase{"PreviousSiblingOfTheLast", "a3", "a[a1 a2] b[b1] c", "a2"},
                    DeleteCase{"ParentOfAnOnlyChild", "b1", "a[a1 a2 a3] b c", "b"},
                    DeleteCase{"NextRoot", "a", "b[b1] c", "b"},
                    DeleteCase{"PreviousRootOfTheLast", "c", "a[a1 a2 a3] b[b1]", "b"}),
    [](const auto& info) { return info.param.name; });

TEST(TreeEditsSourceTest, SaveWritesTheNewOrder) {
  Document document;
  PluginTree& tree = document.tree;
  for (const char* event : {"a", "b"}) {
    // For "a" the record is "1•1•reg_a()•a()": the checks below find reg_a() among the
    // registrations and a() as the public function.
    tree.SetRecord(*tree.AddRoot(event, event, std::nullopt),
                   std::string("1•1•reg_") + event + "()•" + event + "()");
  }
  for (const char* command : {"a1", "a2"}) {
    tree.SetRecord(*tree.AddChild("a", command, command, std::nullopt),
                   std::string("2•1•") + command + "()•fun");
  }
  tree.SetRecord(*tree.AddChild("b", "b1", "b1", std::nullopt), "2•1•b1()•fun");
  ASSERT_TRUE(MoveNodeDown(tree, *tree.Find("a")).changed);
  ASSERT_TRUE(MoveNodeUp(tree, *tree.Find("a2")).changed);

  StringSink sink;
  WriteSource(document.info, document.includes, document.tree, sink);
  // The closing brace right after reg_a() shows that registrations follow the order of the events
  // and that "a" is now the last.
  EXPECT_THAT(sink.text(), testing::HasSubstr("\treg_b()\r\n\treg_a()\r\n}\r\n"));
  EXPECT_THAT(sink.text(), testing::HasSubstr("public b()\r\n{\r\n\tb1()\r\n}\r\n\r\n\r\n"
                                              "public a()\r\n{\r\n\ta2()\r\n\ta1()\r\n}\r\n"));
}

}  // namespace
}  // namespace quorvel
