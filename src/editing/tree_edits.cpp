#include "editing/tree_edits.h"

#include <cassert>

#include "model/node_kind.h"

namespace quorvel {
namespace {

const NodeList& SiblingsOf(const PluginTree& tree, const TreeNode& node) {
  return tree.Siblings(node);
}

// The node that takes a removed run's place in the selection.
TreeNode* Successor(const PluginTree& tree, const std::vector<TreeNode*>& run) {
  if (TreeNode* next = tree.NextSibling(*run.back())) return next;
  if (TreeNode* previous = tree.PreviousSibling(*run.front())) return previous;
  return run.front()->parent;
}

TreeNode* ParentOf(PluginTree& tree, const RunPlace& place) {
  return place.parent_key ? tree.Find(*place.parent_key) : nullptr;
}

RunPlace PlaceOf(const TreeNode* parent, int row) {
  RunPlace place;
  if (parent != nullptr) place.parent_key = parent->key;
  place.row = row;
  return place;
}

// Moves the run so that its first node stands at `row` of the siblings without the run.
TreeEdit Place(PluginTree& tree, TreeNode& node, const std::vector<TreeNode*>& run, int row) {
  MoveRun(tree, run, PlaceOf(node.parent, row));
  return {.changed = true, .select = &node};
}

}  // namespace

std::vector<TreeNode*> RunOf(TreeNode& node) {
  if (TreeNode* otherwise = OtherwiseAfter(node)) return {&node, otherwise};
  if (IsOtherwise(node) && !IsOrphanOtherwise(node)) {
    const NodeList& siblings = node.parent->children;
    return {siblings[siblings.RowOf(node) - 1], &node};
  }
  return {&node};
}

TreeEdit DeleteNode(PluginTree& tree, TreeNode& node, std::vector<DetachedNode>& removed) {
  std::vector<TreeNode*> run = RunOf(node);
  // An "Otherwise" alone goes alone: its "Only if" stands without one.
  if (IsOtherwise(node)) run = {&node};
  TreeNode* successor = Successor(tree, run);
  removed.clear();
  for (auto taken = run.rbegin(); taken != run.rend(); ++taken) {
    removed.push_back(tree.Detach(**taken));
  }
  return {.changed = true, .select = successor};
}

TreeEdit DeleteNode(PluginTree& tree, TreeNode& node) {
  // The detached subtrees go here, with their nodes.
  std::vector<DetachedNode> removed;
  return DeleteNode(tree, node, removed);
}

// A run of one trading places with a neighbour of one is a swap, which a view repaints as two
// rows; anything longer is put at its new row.
TreeEdit MoveNodeUp(PluginTree& tree, TreeNode& node) {
  const std::vector<TreeNode*> run = RunOf(node);
  TreeNode* previous = tree.PreviousSibling(*run.front());
  if (previous == nullptr) return {.changed = false, .select = &node};
  const std::vector<TreeNode*> passed = RunOf(*previous);
  if (run.size() == 1 && passed.size() == 1) {
    return {.changed = tree.MoveUp(node) == MoveOutcome::kMoved, .select = &node};
  }
  return Place(tree, node, run, tree.Row(*passed.front()));
}

TreeEdit MoveNodeDown(PluginTree& tree, TreeNode& node) {
  const std::vector<TreeNode*> run = RunOf(node);
  TreeNode* next = tree.NextSibling(*run.back());
  if (next == nullptr) return {.changed = false, .select = &node};
  const std::vector<TreeNode*> passed = RunOf(*next);
  if (run.size() == 1 && passed.size() == 1) {
    return {.changed = tree.MoveDown(node) == MoveOutcome::kMoved, .select = &node};
  }
  return Place(tree, node, run, tree.Row(*run.front()) + static_cast<int>(passed.size()));
}

namespace {

// The run that MoveNodeTo moves with `node`: an "Otherwise" alone, else RunOf.
std::vector<TreeNode*> MovedRun(TreeNode& node) {
  return IsOtherwise(node) ? std::vector<TreeNode*>{&node} : RunOf(node);
}

// The row among `parent`'s children, as they will stand without `run`, at which MoveNodeTo
// puts the run; none where the move is refused or changes nothing.
std::optional<int> RowWithoutRun(const PluginTree& tree, const std::vector<TreeNode*>& run,
                                 const TreeNode* parent, int row) {
  if (parent != nullptr && tree.Find(parent->key) != parent) return std::nullopt;
  for (const TreeNode* moved : run) {
    if (!MayHoldSubtree(parent, *moved)) return std::nullopt;
  }
  const NodeList& siblings = parent ? parent->children : tree.roots();
  if (row < 0 || static_cast<std::size_t>(row) > siblings.size()) return std::nullopt;
  const bool same_list = &SiblingsOf(tree, *run.front()) == &siblings;
  const int first = tree.Row(*run.front());
  const int size = static_cast<int>(run.size());
  int without = row;
  if (same_list && row > first) {
    if (row < first + size) return std::nullopt;  // inside the run itself
    without -= size;
  }
  if (same_list && without == first) return std::nullopt;
  // The neighbours the run will stand between.
  const auto at_without = [&](int index) -> const TreeNode* {
    if (index < 0) return nullptr;
    const int real = same_list && index >= first ? index + size : index;
    return static_cast<std::size_t>(real) < siblings.size()
               ? siblings[static_cast<std::size_t>(real)]
               : nullptr;
  };
  if (!MayStandBetween(at_without(without - 1), at_without(without), BlockKindOf(*run.front()))) {
    return std::nullopt;
  }
  return without;
}

}  // namespace

bool MayMoveNodeTo(const PluginTree& tree, TreeNode& node, const TreeNode* parent, int row) {
  return RowWithoutRun(tree, MovedRun(node), parent, row).has_value();
}

TreeEdit MoveNodeTo(PluginTree& tree, TreeNode& node, TreeNode* parent, int row, RunPlace* from,
                    RunPlace* to) {
  const std::vector<TreeNode*> run = MovedRun(node);
  const std::optional<int> without = RowWithoutRun(tree, run, parent, row);
  if (!without) return {.changed = false, .select = &node};
  if (from != nullptr) *from = PlaceOf(node.parent, tree.Row(*run.front()));
  const RunPlace place = PlaceOf(parent, *without);
  if (to != nullptr) *to = place;
  MoveRun(tree, run, place);
  return {.changed = true, .select = &node};
}

void MoveRun(PluginTree& tree, const std::vector<TreeNode*>& run, const RunPlace& place) {
  TreeNode* parent = ParentOf(tree, place);
  assert((!place.parent_key || parent != nullptr) && "the run's new parent is in the tree");
  const NodeList& siblings = parent ? parent->children : tree.roots();
  // The node the run goes before, found among the siblings as they stand: the run's own nodes,
  // consecutive from `first`, do not count.
  const bool same_list = !run.empty() && &tree.Siblings(*run.front()) == &siblings;
  const std::size_t first = same_list ? static_cast<std::size_t>(tree.Row(*run.front())) : 0;
  // One node one row along is a swap with its neighbour, which a view repaints as two rows.
  if (same_list && run.size() == 1 &&
      (place.row == static_cast<int>(first) + 1 || place.row + 1 == static_cast<int>(first))) {
    const MoveOutcome moved = place.row > static_cast<int>(first) ? tree.MoveDown(*run.front())
                                                                  : tree.MoveUp(*run.front());
    assert(moved == MoveOutcome::kMoved && "the neighbour is there");
    static_cast<void>(moved);
    return;
  }
  std::size_t real = static_cast<std::size_t>(place.row);
  if (same_list && real >= first) real += run.size();
  TreeNode* before = real < siblings.size() ? siblings[real] : nullptr;
  for (TreeNode* node : run) {
    const bool here = &tree.Siblings(*node) == &siblings;
    int row = static_cast<int>(siblings.size()) - (here ? 1 : 0);
    if (before != nullptr) {
      row = tree.Row(*before);
      if (here && tree.Row(*node) < row) --row;
    }
    [[maybe_unused]] const MoveOutcome moved = tree.MoveTo(*node, parent, row);
    assert(moved == MoveOutcome::kMoved && "the place was checked");
  }
}

}  // namespace quorvel
