// The stamps of the blocks of siblings, against what the blocks hold: after each edit of the tree,
// a block has a stamp newer than the one given last before the edit exactly when it is not one
// that stood in the tree before the edit with the same nodes, each with the same subtree_stamp.
// Every kind of edit is made many times, at random places of lists that span many blocks, so that
// inserts split blocks and removals merge them.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "model/node_list.h"
#include "model/plugin_tree.h"

namespace quorvel {
namespace {

// What a block holds, node by node, as a reader that kept it would remember it.
using Fingerprint = std::vector<std::pair<const TreeNode*, std::uint64_t>>;

Fingerprint FingerprintOf(const NodeBlock& block) {
  Fingerprint print;
  for (const TreeNode* node : block.nodes) print.emplace_back(node, node->subtree_stamp);
  return print;
}

void CollectBlocks(const NodeList& list, std::vector<const NodeBlock*>& blocks) {
  for (std::size_t i = 0; i < list.block_count(); ++i) {
    const NodeBlock& block = list.block(i);
    blocks.push_back(&block);
    for (const TreeNode* node : block.nodes) CollectBlocks(node->children, blocks);
  }
}

void CollectNodes(const NodeList& list, std::vector<TreeNode*>& nodes) {
  for (TreeNode* node : list) {
    nodes.push_back(node);
    CollectNodes(node->children, nodes);
  }
}

enum class Edit { kAdd, kSetRecord, kDetach, kReattach, kMoveUp, kMoveDown, kMoveTo };

struct EditCase {
  const char* name;
  Edit edit;
};
void PrintTo(const EditCase& edit, std::ostream* out) { *out << edit.name; }

class BlockStampsTest : public ::testing::TestWithParam<EditCase> {
 protected:
  void SetUp() override {
    for (int e = 0; e < 3; ++e) {
      const std::string event = NewKey();
      ASSERT_TRUE(tree_.AddRoot(event, event, std::nullopt));
      for (int c = 0; c < 150; ++c) {
        const std::string child = NewKey();
        ASSERT_TRUE(tree_.AddChild(event, child, child, std::nullopt));
        if (c % 50 == 0) {
          for (int g = 0; g < 70; ++g) ASSERT_TRUE(tree_.AddChild(child, NewKey(), "", {}));
        }
      }
    }
  }

  std::string NewKey() { return "n" + std::to_string(next_key_++); }

  TreeNode& AnyNode() {
    std::vector<TreeNode*> nodes;
    CollectNodes(tree_.roots(), nodes);
    return *nodes[std::uniform_int_distribution<std::size_t>(0, nodes.size() - 1)(random_)];
  }
  int AnyRow(std::size_t most) {
    return static_cast<int>(std::uniform_int_distribution<std::size_t>(0, most)(random_));
  }

  // Makes one edit of the kind; false when the one tried changed nothing.
  bool MakeEdit(Edit edit) {
    TreeNode& node = AnyNode();
    switch (edit) {
      case Edit::kAdd:
        return tree_.AddChild(node.key, NewKey(), "", std::nullopt).has_value();
      case Edit::kSetRecord:
        tree_.SetRecord(node, "record " + NewKey());
        return true;
      case Edit::kDetach:
        if (node.parent == nullptr) return false;
        static_cast<void>(tree_.Detach(node));
        return true;
      case Edit::kReattach: {
        if (node.parent == nullptr) return false;
        DetachedNode detached = tree_.Detach(node);
        TreeNode& parent = AnyNode();
        detached.parent_key = parent.key;
        detached.row = AnyRow(parent.children.size());
        return tree_.Attach(std::move(detached)).has_value();
      }
      case Edit::kMoveUp:
        return tree_.MoveUp(node) == MoveOutcome::kMoved;
      case Edit::kMoveDown:
        return tree_.MoveDown(node) == MoveOutcome::kMoved;
      case Edit::kMoveTo: {
        TreeNode& parent = AnyNode();
        const bool same = node.parent == &parent;
        const int row = AnyRow(parent.children.size() - (same ? 1 : 0));
        if (same && row == tree_.Row(node)) return false;
        return tree_.MoveTo(node, &parent, row) == MoveOutcome::kMoved;
      }
    }
    return false;
  }

  PluginTree tree_;
  std::mt19937 random_{25};
  int next_key_ = 0;
};

TEST_P(BlockStampsTest, StampsExactlyTheBlocksTheEditChanged) {
  int made = 0;
  for (int attempt = 0; attempt < 400 && made < 120; ++attempt) {
    std::vector<const NodeBlock*> blocks;
    CollectBlocks(tree_.roots(), blocks);
    std::set<Fingerprint> before;
    for (const NodeBlock* block : blocks) before.insert(FingerprintOf(*block));
    const std::uint64_t seen = PluginTree::LatestStamp();

    if (!MakeEdit(GetParam().edit)) continue;
    ++made;

    blocks.clear();
    CollectBlocks(tree_.roots(), blocks);
    for (const NodeBlock* block : blocks) {
      ASSERT_FALSE(block->nodes.empty()) << "edit " << made;
      ASSERT_LE(block->stamp, PluginTree::LatestStamp()) << "edit " << made;
      const bool changed = !before.contains(FingerprintOf(*block));
      ASSERT_EQ(block->stamp > seen, changed)
          << "edit " << made << ": a block of " << block->nodes.size() << " nodes from "
          << block->nodes.front()->key << " at row " << block->start << ", "
          << (changed ? "changed, keeps an old stamp" : "unchanged, got a new stamp");
    }
  }
  EXPECT_GE(made, 60) << "too few edits of this kind changed the tree";
}

INSTANTIATE_TEST_SUITE_P(
    EveryEdit, BlockStampsTest,
    ::testing::Values(EditCase{"Add", Edit::kAdd}, EditCase{"SetRecord", Edit::kSetRecord},
                      EditCase{"Detach", Edit::kDetach}, EditCase{"Reattach", Edit::kReattach},
                      EditCase{"MoveUp", Edit::kMoveUp}, EditCase{"MoveDown", Edit::kMoveDown},
                      EditCase{"MoveTo", Edit::kMoveTo}),
    [](const auto& info) { return std::string(info.param.name); });

// A list's blocks, read through the reading side, tile its rows in order.
TEST(NodeListBlocksTest, BlocksTileTheRows) {
  PluginTree tree;
  ASSERT_TRUE(tree.AddRoot("e", "e", std::nullopt));
  for (int i = 0; i < 1000; ++i) {
    ASSERT_TRUE(tree.AddChild("e", "c" + std::to_string(i), "", std::nullopt));
  }
  std::mt19937 random(7);
  for (int i = 0; i < 600; ++i) {
    const NodeList& children = tree.Find("e")->children;
    TreeNode* node =
        children[std::uniform_int_distribution<std::size_t>(0, children.size() - 1)(random)];
    static_cast<void>(tree.Detach(*node));
  }
  const NodeList& children = tree.Find("e")->children;
  std::size_t row = 0;
  for (std::size_t i = 0; i < children.block_count(); ++i) {
    const NodeBlock& block = children.block(i);
    EXPECT_EQ(block.index, i);
    EXPECT_EQ(block.start, row);
    for (const TreeNode* node : block.nodes) EXPECT_EQ(children[row++], node);
  }
  EXPECT_EQ(row, children.size());
}

}  // namespace
}  // namespace quorvel
