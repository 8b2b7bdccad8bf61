/*
 * Stores an ordered list of owned nodes in small blocks, so that an edit shifts the pointers of
 * one block and not of the whole list. Each block knows its index and the row it starts at; Locate
 * searches those starts to turn a row into a block and offset, and RowOf goes back from the place
 * kept in the node. Insert and Take therefore end by renumbering the later blocks, then split or
 * merge. No block stays empty, and a block whose nodes change gets a new stamp.
 */
#include "model/node_list.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <utility>

#include "model/plugin_tree.h"

namespace quorvel {

namespace {

// A block holds at most this many nodes; a fuller one is split in two. Two neighbours that
// together hold at most half of it are merged, so that a list of n nodes has about n / 32 blocks
// or fewer however it was edited.
constexpr std::size_t kMostInBlock = 64;
// Well below the split size, so that inserts and takes in turn do not split and merge the same
// block over and over.
constexpr std::size_t kMergedAtMost = kMostInBlock / 2;

// Shared by all lists; the atomic increment gives no two calls the same stamp, even across
// threads.
std::atomic<std::uint64_t> last_stamp{0};

}  // namespace

std::uint64_t NewStamp() { return ++last_stamp; }
std::uint64_t LatestStamp() { return last_stamp.load(); }

NodeList::NodeList() = default;

NodeList::NodeList(NodeList&& other) noexcept
    : blocks_(std::move(other.blocks_)), size_(other.size_) {
  // The blocks themselves do not move in memory, so the nodes' places stay valid; only the
  // source's size needs resetting by hand.
  other.blocks_.clear();
  other.size_ = 0;
}

NodeList& NodeList::operator=(NodeList&& other) noexcept {
  if (this != &other) {
    // The blocks hold plain pointers, so replacing them without this would leak the nodes.
    Clear();
    blocks_ = std::move(other.blocks_);
    size_ = other.size_;
    other.blocks_.clear();
    other.size_ = 0;
  }
  return *this;
}

NodeList::~NodeList() { Clear(); }

void NodeList::Clear() {
  for (const auto& block : blocks_) {
    for (TreeNode* node : block->nodes) delete node;
  }
  blocks_.clear();
  size_ = 0;
}

NodeList::const_iterator& NodeList::const_iterator::operator--() {
  // With no empty blocks, the previous block has a last node to step to. Must not be called at the
  // first node of the list.
  if (offset_ == 0) {
    --block_;
    offset_ = list_->blocks_[block_]->nodes.size();
  }
  --offset_;
  return *this;
}

std::pair<std::size_t, std::size_t> NodeList::Locate(std::size_t row) const {
  assert(row < size_);
  // The first block starting after `row`, less one.
  const auto after =
      std::upper_bound(blocks_.begin(), blocks_.end(), row,
                       [](std::size_t wanted, const auto& block) { return wanted < block->start; });
  // With blocks starting at 0, 32 and 65, row 40 finds the one at 65 and steps back to 32, offset
  // 8. The first block starts at 0, so there is one to step back to.
  const NodeBlock& block = **(after - 1);
  return {block.index, row - block.start};
}

TreeNode* NodeList::Later(std::size_t row) const {
  const auto [block, offset] = Locate(row);
  return blocks_[block]->nodes[offset];
}

std::size_t NodeList::RowOf(const TreeNode& node) const {
  NodeBlock* block = node.place.block;
  assert(block != nullptr && block->index < blocks_.size() && blocks_[block->index].get() == block);
  const std::vector<TreeNode*>& nodes = block->nodes;
  std::size_t offset = node.place.offset;
  // A node stays where it was put, or one place off after a neighbour in its block came or went.
  const auto holds = [&](std::size_t at) { return at < nodes.size() && nodes[at] == &node; };
  if (!holds(offset)) {
    // At offset 0 the subtraction wraps to a huge value, which the bound in `holds` rejects.
    if (holds(offset - 1)) {
      --offset;
    } else if (holds(offset + 1)) {
      ++offset;
    } else {
      const auto it = std::find(nodes.begin(), nodes.end(), &node);
      assert(it != nodes.end());
      offset = static_cast<std::size_t>(it - nodes.begin());
    }
    // Remembers the corrected offset for the next lookup, although the node is const here.
    node.place.offset = offset;
  }
  return block->start + offset;
}

// Rebuilds index and start from the block before, so everything ahead of `from_block` must already
// be right.
void NodeList::Renumber(std::size_t from_block) {
  for (std::size_t b = from_block; b < blocks_.size(); ++b) {
    NodeBlock& block = *blocks_[b];
    block.index = b;
    block.start = b == 0 ? 0 : blocks_[b - 1]->start + blocks_[b - 1]->nodes.size();
  }
}

void NodeList::Insert(std::size_t row, std::unique_ptr<TreeNode> node) {
  assert(row <= size_);
  std::size_t block = 0;
  std::size_t offset = 0;
  if (row == size_ && (blocks_.empty() || blocks_.back()->nodes.size() == kMostInBlock)) {
    // Appending to a full last block starts a new one, so that a list filled from the end keeps
    // its blocks full.
    auto fresh = std::make_unique<NodeBlock>();
    // Room for one node over the limit, which the block holds briefly before it is split.
    fresh->nodes.reserve(kMostInBlock + 1);
    blocks_.push_back(std::move(fresh));
    block = blocks_.size() - 1;
    Renumber(block);
  } else if (row == size_) {
    block = blocks_.size() - 1;
    offset = blocks_[block]->nodes.size();
  } else {
    std::tie(block, offset) = Locate(row);
  }
  std::vector<TreeNode*>& nodes = blocks_[block]->nodes;
  nodes.insert(nodes.begin() + static_cast<std::ptrdiff_t>(offset), node.get());
  // Ownership is given up only after the insertion, so the node is not leaked if that throws.
  TreeNode* inserted = node.release();
  inserted->place = {blocks_[block].get(), offset};
  blocks_[block]->stamp = NewStamp();
  ++size_;
  Renumber(block + 1);
  if (nodes.size() > kMostInBlock) Split(block);
}

void NodeList::Split(std::size_t block) {
  std::vector<TreeNode*>& nodes = blocks_[block]->nodes;
  auto second = std::make_unique<NodeBlock>();
  second->nodes.reserve(kMostInBlock + 1);
  // At 65 nodes the first block keeps 32 and the second gets 33.
  const std::size_t half = nodes.size() / 2;
  second->nodes.assign(nodes.begin() + static_cast<std::ptrdiff_t>(half), nodes.end());
  nodes.resize(half);
  blocks_[block]->stamp = second->stamp = NewStamp();
  for (std::size_t i = 0; i < second->nodes.size(); ++i) {
    // RowOf searches only the block a node names, so moved nodes must name their new one.
    second->nodes[i]->place = {second.get(), i};
  }
  blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(block + 1), std::move(second));
  Renumber(block + 1);
}

std::unique_ptr<TreeNode> NodeList::Take(std::size_t row) {
  const auto [block, offset] = Locate(row);
  std::vector<TreeNode*>& nodes = blocks_[block]->nodes;
  std::unique_ptr<TreeNode> taken(nodes[offset]);
  nodes.erase(nodes.begin() + static_cast<std::ptrdiff_t>(offset));
  taken->place = {};
  --size_;
  if (nodes.empty()) {
    blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(block));
    // The following block has slid into this index, so numbering starts here and not one later.
    Renumber(block);
  } else {
    blocks_[block]->stamp = NewStamp();
    Renumber(block + 1);
    MergeAfterTake(block);
  }
  return taken;
}

void NodeList::MergeAfterTake(std::size_t block) {
  // Merges the block with the smaller of its neighbours when the two fit in half a block.
  std::size_t first = block;
  const std::size_t size = blocks_[block]->nodes.size();
  const auto fits = [&](std::size_t other) {
    return size + blocks_[other]->nodes.size() <= kMergedAtMost;
  };
  // The next block is tried first. With 10 nodes left, a next block of 25 makes 35 and does not
  // fit, but a previous one of 20 makes 30 and does.
  if (block + 1 < blocks_.size() && fits(block + 1)) {
    first = block;
  } else if (block > 0 && fits(block - 1)) {
    first = block - 1;
  } else {
    return;
  }
  std::vector<TreeNode*>& into = blocks_[first]->nodes;
  for (TreeNode* node : blocks_[first + 1]->nodes) {
    // The right block is appended to the left, which keeps the order; the size before the push is
    // the node's new offset.
    node->place = {blocks_[first].get(), into.size()};
    into.push_back(node);
  }
  blocks_[first]->stamp = NewStamp();
  blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(first + 1));
  Renumber(first + 1);
}

void NodeList::Swap(std::size_t a, std::size_t b) {
  const auto [block_a, offset_a] = Locate(a);
  const auto [block_b, offset_b] = Locate(b);
  TreeNode*& at_a = blocks_[block_a]->nodes[offset_a];
  TreeNode*& at_b = blocks_[block_b]->nodes[offset_b];
  std::swap(at_a, at_b);
  // The references name positions, so `at_a` now holds the node that came from `b`. Block sizes
  // are unchanged, so nothing is renumbered.
  at_a->place = {blocks_[block_a].get(), offset_a};
  at_b->place = {blocks_[block_b].get(), offset_b};
  const std::uint64_t stamp = NewStamp();
  blocks_[block_a]->stamp = stamp;
  blocks_[block_b]->stamp = stamp;
}

}  // namespace quorvel
