/*
 * Makes the plain edits and wraps what they changed in step objects that can reverse and repeat
 * them. A function notes what the edit is about to overwrite, such as the include count, the run's
 * place or the old record, before it makes the edit. While an add or a delete is out of the
 * document, its step owns the detached subtree, and Undo and Redo pass it back and forth, so the
 * two have to alternate. Later steps must be undone first, because stored rows and include counts
 * fit only the state they were taken in.
 */
#include "editing/reversible_edits.h"

#include <cassert>
#include <utility>

#include "editing/add_command.h"
#include "editing/add_event.h"
#include "editing/negate_condition.h"
#include "model/node_kind.h"

namespace quorvel {
namespace {

// A node an add put in, and the include names it appended after the first `includes_before`.
class AddedNodeEdit : public ReversibleEdit {
 public:
  AddedNodeEdit(std::string key, std::size_t includes_before)
      : key_(std::move(key)), includes_before_(includes_before) {}

  TreeEdit Undo(Document& document) override {
    TreeNode* node = document.tree.Find(key_);
    assert(node != nullptr && "the added node is where the add left it");
    if (node == nullptr) return {};
    // The parent is read before Detach takes the node out of the tree, as it is what gets selected
    // afterwards.
    TreeNode* parent = node->parent;
    detached_ = document.tree.Detach(*node);
    // Works by count, not by name: with 2 names before the add and 3 after it, the list is cut
    // back to 2 and the third is kept here for Redo. Names appended by later steps must already be
    // gone, or they would be taken too.
    taken_includes_ = document.includes.TruncateTo(includes_before_);
    return {.changed = true, .select = parent};
  }

  TreeEdit Redo(Document& document) override {
    // Attach uses up the detached subtree, so a second Redo needs an Undo in between to fill
    // `detached_` again.
    const AddedNode back = document.tree.Attach(std::move(detached_));
    assert(back && "the tree is as it was before the add");
    for (const std::string& name : taken_includes_) document.includes.AddIfMissing(name);
    taken_includes_.clear();
    return {.changed = back.has_value(), .select = NodeOf(back)};
  }

 private:
  std::string key_;
  std::size_t includes_before_;
  DetachedNode detached_;
  std::vector<std::string> taken_includes_;
};

// Wraps an add that has already run; `includes_before` must therefore be counted by the caller
// before the add. Without an added node there is no step. The node is remembered by key, since its
// pointer may not outlast an undo and redo.
ReversibleAdd Reversible(std::size_t includes_before, AddResult result) {
  if (result.added == nullptr) return {result, nullptr};
  return {result, std::make_unique<AddedNodeEdit>(result.added->key, includes_before)};
}

// What a delete took out: a node, or an "Only if" with its "Otherwise", last first.
class DeleteEdit : public ReversibleEdit {
 public:
  DeleteEdit(std::string key, std::vector<DetachedNode> removed)
      : key_(std::move(key)), removed_(std::move(removed)) {}

  TreeEdit Undo(Document& document) override {
    TreeNode* select = nullptr;
    // Walks backwards, so what was detached last returns first and each piece meets the rows it
    // was detached from. With an "Only if" at row 2 and its "Otherwise" at row 3, the "Otherwise"
    // went first, so the "Only if" comes back at 2 before the other takes 3.
    for (auto back = removed_.rbegin(); back != removed_.rend(); ++back) {
      const AddedNode attached = document.tree.Attach(std::move(*back));
      assert(attached && "the tree is as it was after the delete");
      // Of a pair put back, only the node the user deleted is selected, not the "Otherwise" that
      // came with it.
      if (attached && attached->get().key == key_) select = NodeOf(attached);
    }
    // The entries are moved-from by now; Redo passes this vector to DeleteNode to be filled anew,
    // and it should start empty as it did for the first delete.
    removed_.clear();
    return {.changed = select != nullptr, .select = select};
  }

  TreeEdit Redo(Document& document) override {
    TreeNode* node = document.tree.Find(key_);
    assert(node != nullptr && "the node is back where it was deleted from");
    if (node == nullptr) return {};
    return DeleteNode(document.tree, *node, removed_);
  }

 private:
  std::string key_;
  std::vector<DetachedNode> removed_;
};

// A run of siblings put at another place: back where it stood, and there again.
class RunMoveEdit : public ReversibleEdit {
 public:
  RunMoveEdit(std::string key, std::vector<std::string> run, RunPlace from, RunPlace to)
      : key_(std::move(key)), run_(std::move(run)), from_(std::move(from)), to_(std::move(to)) {}

  TreeEdit Undo(Document& document) override { return Put(document, from_); }
  TreeEdit Redo(Document& document) override { return Put(document, to_); }

 private:
  // Looks up the whole run before moving anything, so a key that is not found leaves the tree
  // untouched rather than half moved.
  TreeEdit Put(Document& document, const RunPlace& place) {
    std::vector<TreeNode*> run;
    for (const std::string& key : run_) {
      TreeNode* node = document.tree.Find(key);
      assert(node != nullptr && "the moved nodes are in the tree");
      if (node == nullptr) return {};
      run.push_back(node);
    }
    MoveRun(document.tree, run, place);
    return {.changed = true, .select = document.tree.Find(key_)};
  }

  std::string key_;
  std::vector<std::string> run_;
  RunPlace from_;
  RunPlace to_;
};

std::vector<std::string> KeysOf(const std::vector<TreeNode*>& run) {
  std::vector<std::string> keys;
  for (const TreeNode* node : run) keys.push_back(node->key);
  return keys;
}

// The run must not be empty: its first node stands for all of it, so a run at rows 2 and 3 has its
// place at row 2. For a node without a parent, `parent_key` keeps its default.
RunPlace PlaceOfRun(const PluginTree& tree, const std::vector<TreeNode*>& run) {
  RunPlace place;
  if (run.front()->parent != nullptr) place.parent_key = run.front()->parent->key;
  place.row = tree.Row(*run.front());
  return place;
}

// Up and down are put back where they stood, not moved the other way: a move may have put an
// "Only if" before an "Otherwise" that followed none, and they would go back as one.
ReversibleTreeEdit ReversibleMove(Document& document, TreeNode& node, bool up) {
  // The run is gathered once, before the move, and the same nodes are measured again afterwards.
  // Calling RunOf after the move could pick up an "Otherwise" that was not moved along.
  const std::vector<TreeNode*> run = RunOf(node);
  const RunPlace from = PlaceOfRun(document.tree, run);
  const TreeEdit moved = up ? MoveNodeUp(document.tree, node) : MoveNodeDown(document.tree, node);
  if (!moved.changed) return {moved, nullptr};
  const RunPlace to = PlaceOfRun(document.tree, run);
  return {moved, std::make_unique<RunMoveEdit>(node.key, KeysOf(run), from, to)};
}

// A negation is taken back by negating again.
class NegateEdit : public ReversibleEdit {
 public:
  explicit NegateEdit(std::string key) : key_(std::move(key)) {}
  TreeEdit Undo(Document& document) override { return Negate(document); }
  TreeEdit Redo(Document& document) override { return Negate(document); }

 private:
  TreeEdit Negate(Document& document) {
    TreeNode* node = document.tree.Find(key_);
    assert(node != nullptr && "the negated node is in the tree");
    if (node == nullptr) return {};
    return NegateCondition(document.tree, *node);
  }
  std::string key_;
};

// What a node's record holds, as an Edit Answers found it or left it.
struct FilledNode {
  std::string record;
  std::vector<TextSpan> answers;
  bool statement_emptied = false;
  bool module_empty = false;

  static FilledNode Of(const TreeNode& node) {
    // Filled by position, so the order has to follow the members above; swapping the two flags
    // would still compile.
    return {node.record, node.answers, node.statement_emptied, node.module_empty};
  }
  // Compares all four members, which is how EditAnswersReversibly tells that the same answers were
  // given again.
  bool operator==(const FilledNode&) const = default;
  // Leaves this copy as it was, so the same state can be laid over the node again on every later
  // undo or redo.
  void Into(PluginTree& tree, TreeNode& node) const {
    node.statement_emptied = statement_emptied;
    node.module_empty = module_empty;
    tree.SetRecord(node, record, answers);
  }
};

// New answers laid over a node's record, and the include names they appended after the first
// `includes_before`.
class AnswersEdit : public ReversibleEdit {
 public:
  AnswersEdit(std::string key, FilledNode before, FilledNode after, std::size_t includes_before)
      : key_(std::move(key)),
        before_(std::move(before)),
        after_(std::move(after)),
        includes_before_(includes_before) {}

  TreeEdit Undo(Document& document) override {
    TreeNode* node = document.tree.Find(key_);
    assert(node != nullptr && "the edited node is in the tree");
    if (node == nullptr) return {};
    before_.Into(document.tree, *node);
    // Cuts the list back to its length before the edit and keeps the names taken off, which Redo
    // appends again after laying the new record.
    taken_includes_ = document.includes.TruncateTo(includes_before_);
    return {.changed = true, .select = node};
  }

  TreeEdit Redo(Document& document) override {
    TreeNode* node = document.tree.Find(key_);
    assert(node != nullptr && "the edited node is in the tree");
    if (node == nullptr) return {};
    after_.Into(document.tree, *node);
    for (const std::string& name : taken_includes_) document.includes.AddIfMissing(name);
    taken_includes_.clear();
    return {.changed = true, .select = node};
  }

 private:
  std::string key_;
  FilledNode before_;
  FilledNode after_;
  std::size_t includes_before_;
  std::vector<std::string> taken_includes_;
};

}  // namespace

ReversibleAnswers EditAnswersReversibly(Document& document, const Catalogue& catalogue,
                                        TreeNode& node, Prompt& prompt) {
  // Both the include count and the node's state are taken before EditAnswers changes them. The
  // count is compared as well as the node, because new include names alone still need a step to
  // take them away.
  const std::size_t includes_before = document.includes.names().size();
  FilledNode before = FilledNode::Of(node);
  const EditAnswersOutcome outcome = EditAnswers(document, catalogue, node, prompt);
  if (outcome != EditAnswersOutcome::kEdited) return {outcome, nullptr};
  // The same answers again leave nothing to take back.
  if (FilledNode::Of(node) == before && document.includes.names().size() == includes_before) {
    return {outcome, nullptr};
  }
  return {outcome, std::make_unique<AnswersEdit>(node.key, std::move(before), FilledNode::Of(node),
                                                 includes_before)};
}

ReversibleAdd AddEventReversibly(Document& document, const Catalogue& catalogue,
                                 std::optional<int> event_position, Prompt& prompt) {
  const std::size_t includes_before = document.includes.names().size();
  return Reversible(includes_before, AddEvent(document, catalogue, event_position, prompt));
}

ReversibleAdd AddCommandReversibly(Document& document, const Catalogue& catalogue,
                                   std::optional<int> palette_position, const TreeNode* target,
                                   Prompt& prompt) {
  // Counted in a statement of its own, so that it is surely read before AddCommand can append
  // names.
  const std::size_t includes_before = document.includes.names().size();
  return Reversible(includes_before,
                    AddCommand(document, catalogue, palette_position, target, prompt));
}

ReversibleTreeEdit DeleteNodeReversibly(Document& document, TreeNode& node) {
  // Copied first, because DeleteNode takes the node out of the tree and the step needs the key to
  // find it again after an undo.
  std::string key = node.key;
  std::vector<DetachedNode> removed;
  const TreeEdit deleted = DeleteNode(document.tree, node, removed);
  return {deleted, std::make_unique<DeleteEdit>(std::move(key), std::move(removed))};
}

ReversibleTreeEdit MoveNodeUpReversibly(Document& document, TreeNode& node) {
  return ReversibleMove(document, node, true);
}

ReversibleTreeEdit MoveNodeDownReversibly(Document& document, TreeNode& node) {
  return ReversibleMove(document, node, false);
}

ReversibleTreeEdit MoveNodeToReversibly(Document& document, TreeNode& node, TreeNode* parent,
                                        int row) {
  // An "Otherwise" moved by itself is a run of one; any other node takes along what RunOf gives.
  // This has to be settled before the move changes the node's neighbours.
  std::vector<TreeNode*> run = IsOtherwise(node) ? std::vector<TreeNode*>{&node} : RunOf(node);
  RunPlace from;
  RunPlace to;
  // MoveNodeTo reports the old and new place itself through `from` and `to`, so nothing is
  // measured here as it is in ReversibleMove.
  const TreeEdit moved = MoveNodeTo(document.tree, node, parent, row, &from, &to);
  if (!moved.changed) return {moved, nullptr};
  return {moved,
          std::make_unique<RunMoveEdit>(node.key, KeysOf(run), std::move(from), std::move(to))};
}

ReversibleTreeEdit NegateConditionReversibly(Document& document, TreeNode& node) {
  const TreeEdit negated = NegateCondition(document.tree, node);
  if (!negated.changed) return {negated, nullptr};
  return {negated, std::make_unique<NegateEdit>(node.key)};
}

// Hands out a reference into `info`, so one switch serves both reading a text and assigning to it.
// A value outside the enum trips the assert, or gives the name where asserts are compiled out.
std::string& InfoText(PluginInfo& info, InfoField field) {
  switch (field) {
    case InfoField::kFileName:
      return info.file_name;
    case InfoField::kName:
      return info.name;
    case InfoField::kVersion:
      return info.version;
    case InfoField::kAuthor:
      return info.author;
    case InfoField::kDescription:
      return info.description;
  }
  assert(false && "one of the five texts");
  return info.name;
}

const std::string& InfoText(const PluginInfo& info, InfoField field) {
  return InfoText(const_cast<PluginInfo&>(info), field);  // only read
}

// Assigns a copy, so `before_` remains for the next undo; no node is involved, hence nothing to
// select.
TreeEdit InfoTextEdit::Undo(Document& document) {
  InfoText(document.info, field_) = before_;
  return {.changed = true, .select = nullptr};
}

TreeEdit InfoTextEdit::Redo(Document& document) {
  InfoText(document.info, field_) = after_;
  return {.changed = true, .select = nullptr};
}

// `before_` stays as it is, so steps chain: "a" to "ab" that absorbs "ab" to "abc" becomes "a" to
// "abc".
bool InfoTextEdit::Absorb(const InfoTextEdit& later) {
  if (later.field_ != field_) return false;
  after_ = later.after_;
  return true;
}

std::unique_ptr<InfoTextEdit> SetInfoText(Document& document, InfoField field, std::string text) {
  std::string& stands = InfoText(document.info, field);
  if (stands == text) return nullptr;
  // `stands` refers to the document's own text, so the step has to copy the old value here, before
  // the next statement overwrites it. `text` is copied too and moved only after that.
  auto edit = std::make_unique<InfoTextEdit>(field, stands, text);
  stands = std::move(text);
  return edit;
}

}  // namespace quorvel
