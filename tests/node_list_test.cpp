// The list of a node's children against a plain vector doing the same edits: the same nodes in
// the same order, read forwards, backwards and by row, and every node's row found again, through
// lists that grow past many blocks and shrink back to nothing.
#include "model/node_list.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "model/plugin_tree.h"

namespace quorvel {
namespace {

class NodeListTest : public ::testing::Test {
 protected:
  std::unique_ptr<TreeNode> NewNode() {
    auto node = std::make_unique<TreeNode>();
    node->key = std::to_string(next_key_++);
    return node;
  }

  void Insert(std::size_t row) {
    auto node = NewNode();
    expected_.insert(expected_.begin() + static_cast<std::ptrdiff_t>(row), node.get());
    list_.Insert(row, std::move(node));
  }

  void Take(std::size_t row) {
    const std::unique_ptr<TreeNode> taken = list_.Take(row);
    ASSERT_EQ(taken.get(), expected_[row]) << "row " << row;
    expected_.erase(expected_.begin() + static_cast<std::ptrdiff_t>(row));
  }

  void Swap(std::size_t a, std::size_t b) {
    list_.Swap(a, b);
    std::swap(expected_[a], expected_[b]);
  }

  void ExpectSame(const std::string& after) {
    ASSERT_EQ(list_.size(), expected_.size()) << after;
    ASSERT_EQ(list_.empty(), expected_.empty()) << after;
    EXPECT_EQ(std::vector<TreeNode*>(list_.begin(), list_.end()), expected_) << after;
    EXPECT_EQ(std::vector<TreeNode*>(list_.rbegin(), list_.rend()),
              std::vector<TreeNode*>(expected_.rbegin(), expected_.rend()))
        << after;
    for (std::size_t row = 0; row < expected_.size(); ++row) {
      ASSERT_EQ(list_[row], expected_[row]) << after << ", row " << row;
      ASSERT_EQ(list_.RowOf(*expected_[row]), row) << after << ", node " << expected_[row]->key;
    }
  }

  NodeList list_;
  std::vector<TreeNode*> expected_;
  int next_key_ = 0;
};

TEST_F(NodeListTest, FilledFromTheEndAndEmptiedFromTheFront) {
  for (int i = 0; i < 300; ++i) Insert(expected_.size());
  ExpectSame("300 appended");
  EXPECT_EQ(list_.front(), expected_.front());
  EXPECT_EQ(list_.back(), expected_.back());
  while (!expected_.empty()) Take(0);
  ExpectSame("all taken");
  Insert(0);
  ExpectSame("one put into the emptied list");
}

// Random edits in phases that grow the list to hundreds of nodes, stir it, then shrink it, so
// that blocks split, merge and vanish at every place: first, last and between.
TEST_F(NodeListTest, RandomEditsKeepOrderAndRows) {
  std::mt19937 random(20261222);
  const auto row_below = [&](std::size_t bound) {
    return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random);
  };
  struct Phase {
    const char* name;
    int steps;
    int insert_percent;  // the rest are takes and swaps, half each
  };
  for (const Phase& phase : {Phase{"grow", 900, 80}, Phase{"stir", 900, 34},
                             Phase{"shrink", 1500, 10}, Phase{"regrow", 400, 70}}) {
    for (int step = 0; step < phase.steps; ++step) {
      const int roll = std::uniform_int_distribution<int>(0, 99)(random);
      if (expected_.empty() || roll < phase.insert_percent) {
        Insert(row_below(expected_.size() + 1));
      } else if (roll % 2 == 0) {
        Take(row_below(expected_.size()));
      } else {
        Swap(row_below(expected_.size()), row_below(expected_.size()));
      }
      if (step % 50 == 0) ExpectSame(std::string(phase.name) + " step " + std::to_string(step));
    }
    ExpectSame(std::string("after ") + phase.name);
  }
}

TEST_F(NodeListTest, AMovedListKeepsItsNodesAndRows) {
  for (int i = 0; i < 100; ++i) Insert(i % 3 == 0 ? 0 : expected_.size());
  NodeList moved(std::move(list_));
  EXPECT_TRUE(list_.empty());
  list_ = std::move(moved);
  EXPECT_TRUE(moved.empty());
  ExpectSame("moved away and back");
}

}  // namespace
}  // namespace quorvel
