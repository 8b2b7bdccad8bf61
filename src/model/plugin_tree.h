#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/node_list.h"
#include "records/entry_record.h"

namespace quorvel {

// One node of the plugin under construction. What it is and what may stand under it are read
// from its record: model/node_kind.h.
struct TreeNode {
  std::string key;  // unique in the tree
  std::string caption;
  // The key of the palette entry the node was added from: an event's is its own key, a
  // command's its key without the use counter's text.
  std::string palette_key;
  std::optional<int> picture;     // 1-based position in the picture list
  std::string record;             // the node's entry record
  std::vector<TextSpan> answers;  // where the user's answers stand in `record`: kept as typed
  TreeNode* parent = nullptr;     // nullptr for a root node
  NodeList children;
  // Set when a command is added, for the checks before saving: what its record keeps by the
  // record's rules but the written source cannot take.
  // The answers left the statement empty, so the rebuilt record dropped it and what followed
  // (the first question) stands where the statement belongs.
  bool statement_emptied = false;
  // The command named an empty include module (the rebuilt record dropped that field too).
  bool module_empty = false;
  // Where the list of its siblings keeps it.
  mutable NodePlace place;
  // Marks of change, drawn from one count for the whole program so that no two changes share
  // one: `stamp` is new whenever the node is made or its record set; `subtree_stamp` whenever
  // that happens at or under the node, or a node is put under it, taken away or moved there.
  // Whoever keeps something worked out from a subtree compares them to know it still holds.
  std::uint64_t stamp = 0;
  std::uint64_t subtree_stamp = 0;
};

// Told of every structural change, so a view can follow row by row. `parent` is nullptr for the
// root level; rows count from 0.
class TreeObserver {
 public:
  virtual ~TreeObserver() = default;
  virtual void BeforeInsert(const TreeNode* parent, int row) = 0;
  virtual void AfterInsert() = 0;
  virtual void BeforeRemove(const TreeNode* parent, int row) = 0;
  virtual void AfterRemove() = 0;
  // `to_row` is the destination in the sense of QAbstractItemModel::beginMoveRows.
  virtual void BeforeMove(const TreeNode* parent, int from_row, int to_row) = 0;
  virtual void AfterMove() = 0;
  virtual void NodeChanged(const TreeNode* node) = 0;
};

// The node an add made, or none: its key is already in the tree, or its parent is not.
using AddedNode = std::optional<std::reference_wrapper<TreeNode>>;
// The node an add made, or nullptr.
inline TreeNode* NodeOf(const AddedNode& added) { return added ? &added->get() : nullptr; }

// A subtree taken out of the tree with where it stood, so that it can be put back.
struct DetachedNode {
  std::unique_ptr<TreeNode> node;         // with its whole subtree
  std::optional<std::string> parent_key;  // none for a root node
  int row = 0;                            // among its siblings, from 0
};

// What a move did. The tree's moves return it [[nodiscard]]: a move that did nothing is news.
enum class MoveOutcome {
  kMoved,
  kNoNeighbour,  // the node stands first (last) among its siblings: nothing changed
  kRefused,      // MoveTo: the place lies under the node itself or past the end of its siblings
};

// The plugin tree: keyed nodes in order. It knows nothing of a selection: that is the view's.
class PluginTree {
 public:
  PluginTree() = default;
  PluginTree(const PluginTree&) = delete;
  PluginTree& operator=(const PluginTree&) = delete;
  // A tree moves only while no observer follows it.
  PluginTree(PluginTree&& other) noexcept;
  PluginTree& operator=(PluginTree&& other) noexcept;
  ~PluginTree() = default;

  // Appends a root node.
  [[nodiscard]] AddedNode AddRoot(std::string key, std::string caption, std::optional<int> picture);
  // Appends a last child of the node keyed `parent_key`.
  [[nodiscard]] AddedNode AddChild(std::string_view parent_key, std::string key,
                                   std::string caption, std::optional<int> picture);

  // The node keyed `key`, or nullptr when the tree holds none.
  TreeNode* Find(std::string_view key);
  const TreeNode* Find(std::string_view key) const;

  // `answers` are the spans of `record` that the user typed; Save writes them exactly as typed.
  void SetRecord(TreeNode& node, std::string record, std::vector<TextSpan> answers = {});

  // Takes `node`, which must be in this tree, out with its whole subtree.
  [[nodiscard]] DetachedNode Detach(TreeNode& node);
  // Puts a detached subtree back at its row under the node keyed by its parent key. Refused,
  // with `detached` left as it was, when that parent is gone, the row lies past the end of its
  // siblings or a key of the subtree is in the tree again.
  [[nodiscard]] AddedNode Attach(DetachedNode&& detached);

  // Moves `node`, with its subtree, one place up or down among its siblings.
  [[nodiscard]] MoveOutcome MoveUp(TreeNode& node) { return Move(node, -1); }
  [[nodiscard]] MoveOutcome MoveDown(TreeNode& node) { return Move(node, +1); }

  // Moves `node`, with its subtree, under `parent` (nullptr: the root level) so that it stands
  // at `row` among its new siblings, counted after the move: from 0 to their number without it.
  // The tree's shape rule is the caller's (MayHoldSubtree); the tree refuses only a place under
  // the node itself or past the end, and a `parent` that is not in the tree. A view is told of
  // a removal and an insertion. Moving a node to where it stands changes nothing.
  [[nodiscard]] MoveOutcome MoveTo(TreeNode& node, TreeNode* parent, int row);

  const NodeList& roots() const { return roots_; }
  // The siblings of `node` including itself: its parent's children, or the roots.
  const NodeList& Siblings(const TreeNode& node) const;
  // The position of `node` among its siblings, from 0.
  int Row(const TreeNode& node) const;
  TreeNode* PreviousSibling(const TreeNode& node) const;
  TreeNode* NextSibling(const TreeNode& node) const;

  // The newest mark of change given to any node or block of any tree so far: what a reader
  // remembers as "what I saw" to skip blocks later (NodeBlock).
  static std::uint64_t LatestStamp() { return quorvel::LatestStamp(); }

  std::size_t size() const { return index_.size(); }
  bool empty() const { return index_.empty(); }

  void SetObserver(TreeObserver* observer) { observer_ = observer; }

 private:
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const {
      return std::hash<std::string_view>{}(key);
    }
  };
  using Index = std::unordered_map<std::string, TreeNode*, KeyHash, std::equal_to<>>;

  AddedNode Append(TreeNode* parent, std::string key, std::string caption,
                   std::optional<int> picture);
  NodeList& MutableSiblings(const TreeNode& node);
  [[nodiscard]] MoveOutcome Move(TreeNode& node, int step);
  bool AnyKeyIndexed(const TreeNode& node) const;
  // Gives `node` and every node above it, and the blocks that hold them, a new subtree_stamp;
  // nothing for nullptr.
  static void Touch(TreeNode* node);
  void IndexSubtree(TreeNode& node);
  void Unindex(const TreeNode& node);

  NodeList roots_;
  Index index_;
  TreeObserver* observer_ = nullptr;
};

}  // namespace quorvel
