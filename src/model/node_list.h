#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

namespace quorvel {

struct TreeNode;
struct NodeBlock;

// The program's one count of change marks (TreeNode::stamp, subtree_stamp, NodeBlock::stamp):
// each call of NewStamp gives a number no earlier call gave, larger than all of them.
// LatestStamp is the newest given so far (0 before the first). Safe from any thread.
std::uint64_t NewStamp();
std::uint64_t LatestStamp();

// A run of siblings: where it starts among them, where it stands among the blocks, its nodes.
//
// `stamp` is the newest mark of change in the block: it is given a new one whenever a node
// comes into it, leaves it or moves in it, when it is made by a split or a merge, and whenever a
// node in it or under its nodes is changed (the tree's Touch passes through the block of every
// node it marks). A new row count of the blocks before it (`start`) is no change of the block.
//
// How a reader skips unchanged runs of siblings: at the end of its pass it remembers
// LatestStamp() as "what I saw", and for each block its first node with that node's
// subtree_stamp, its last node likewise, and whatever it worked out from the block. At the next
// pass a block whose stamp is not newer than "what I saw" and whose first and last nodes are the
// remembered ones with the remembered subtree_stamps holds exactly the nodes it held then, each
// unchanged in itself and beneath. Both halves of the test are needed: the stamp alone does not
// prove it is the block the reader saw, as a tree built earlier may have replaced the one the
// reader read (its blocks' stamps are all old), and the nodes alone do not prove that nothing
// between them came or went. Since no stamp is given twice, a node whose pointer and
// subtree_stamp are the remembered ones is the remembered node, unchanged.
struct NodeBlock {
  std::size_t start = 0;
  std::size_t index = 0;
  std::vector<TreeNode*> nodes;
  std::uint64_t stamp = 0;
};

// Where a node stands in the list that holds it; kept by that list alone.
struct NodePlace {
  NodeBlock* block = nullptr;  // nullptr while no list holds the node
  std::size_t offset = 0;      // a first guess at its place in the block
};

// The children of a node, or the roots, in order; it owns its nodes. Its reading side is that of
// a vector of node pointers. The nodes stand in blocks of a few dozen, each knowing the row it
// starts at, so that taking a node from the middle of a thousand siblings or putting one back
// there moves the pointers of one block, and the row of any node is its block's start plus its
// place in the block: neither grows with the number of siblings in a way a user could notice.
class NodeList {
 public:
  class const_iterator {
   public:
    using iterator_category = std::bidirectional_iterator_tag;
    using value_type = TreeNode*;
    using difference_type = std::ptrdiff_t;
    using pointer = TreeNode* const*;
    using reference = TreeNode* const&;

    const_iterator() = default;
    // Inline, as walking the tree (Save, its checks, the source pane) steps through every node.
    reference operator*() const { return list_->blocks_[block_]->nodes[offset_]; }
    pointer operator->() const { return &**this; }
    const_iterator& operator++() {
      if (++offset_ == list_->blocks_[block_]->nodes.size()) {
        ++block_;
        offset_ = 0;
      }
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator before = *this;
      ++*this;
      return before;
    }
    const_iterator& operator--();
    const_iterator operator--(int) {
      const_iterator before = *this;
      --*this;
      return before;
    }
    bool operator==(const const_iterator& other) const {
      return list_ == other.list_ && block_ == other.block_ && offset_ == other.offset_;
    }

   private:
    friend class NodeList;
    const_iterator(const NodeList* list, std::size_t block, std::size_t offset)
        : list_(list), block_(block), offset_(offset) {}
    const NodeList* list_ = nullptr;
    std::size_t block_ = 0;
    std::size_t offset_ = 0;
  };
  using const_reverse_iterator = std::reverse_iterator<const_iterator>;

  NodeList();
  NodeList(const NodeList&) = delete;
  NodeList& operator=(const NodeList&) = delete;
  NodeList(NodeList&& other) noexcept;
  NodeList& operator=(NodeList&& other) noexcept;
  ~NodeList();

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // The first block is read straight away: it holds every row of a short list, such as the
  // events of a plugin, whose rows a view asks for once per row it lays out.
  TreeNode* operator[](std::size_t row) const {
    if (!blocks_.empty() && row < blocks_.front()->nodes.size()) return blocks_.front()->nodes[row];
    return Later(row);
  }
  TreeNode* front() const { return (*this)[0]; }
  TreeNode* back() const { return (*this)[size_ - 1]; }
  const_iterator begin() const { return {this, 0, 0}; }
  const_iterator end() const { return {this, blocks_.size(), 0}; }
  // The first node of block `block` (at most block_count(): then end()).
  const_iterator block_begin(std::size_t block) const { return {this, block, 0}; }
  const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
  const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }

  // The row of `node`, which this list must hold.
  std::size_t RowOf(const TreeNode& node) const;

  // The blocks in order, none empty: block(i).start is its first row, block(i).nodes.size() its
  // number of nodes, block(i).index == i. Their count grows about as size() / 32 or less.
  std::size_t block_count() const { return blocks_.size(); }
  const NodeBlock& block(std::size_t i) const { return *blocks_[i]; }

  // Puts `node` at `row` (at most size()); the nodes from there on move one row down.
  void Insert(std::size_t row, std::unique_ptr<TreeNode> node);
  // Takes the node at `row` out; the nodes after it move one row up.
  std::unique_ptr<TreeNode> Take(std::size_t row);
  void Swap(std::size_t a, std::size_t b);
  // Each of these gives every block it changed one new stamp, and no other block a new one.

 private:
  using Blocks = std::vector<std::unique_ptr<NodeBlock>>;

  // The block that holds `row` (less than size()) and the row's place in it.
  std::pair<std::size_t, std::size_t> Locate(std::size_t row) const;
  TreeNode* Later(std::size_t row) const;
  void Renumber(std::size_t from_block);
  void Split(std::size_t block);
  void MergeAfterTake(std::size_t block);
  void Clear();

  Blocks blocks_;
  std::size_t size_ = 0;
};

}  // namespace quorvel
