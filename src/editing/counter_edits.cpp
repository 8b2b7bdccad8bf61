/*
 * Makes, changes and deletes counters, and hands back for each change an edit that can undo and
 * redo it. Records refer to a counter by name inside their text, so a rename rewrites the records
 * that hold the name, and a delete is refused as long as one does. The edits keep copies of
 * counters and positions rather than pointers into the document. They must therefore be undone and
 * redone in order, each finding the counter list as the step before left it.
 */
#include "editing/counter_edits.h"

#include <cassert>
#include <utility>

namespace quorvel {
namespace {

// Every node of the tree, in tree order.
template <typename Visit>
void EachNode(const NodeList& nodes, const Visit& visit) {
  for (const auto& node : nodes) {
    visit(*node);
    EachNode(node->children, visit);
  }
}

bool Names(const TreeNode& node, std::string_view name) {
  const std::string_view record = node.record;
  for (const TextSpan& span : CounterNamesIn(record)) {
    if (record.substr(span.offset, span.size) == name) return true;
  }
  return false;
}

// `node`'s record with each "{counter FROM}" made "{counter TO}"; the answers move with the
// text around them, and an answer holding a name grows or shrinks with it.
void RenameIn(PluginTree& tree, TreeNode& node, std::string_view from, std::string_view to) {
  const std::string record = node.record;
  std::string renamed;
  std::vector<TextSpan> answers = node.answers;
  // Everything in the old record before `own` has already been copied into `renamed`.
  std::size_t own = 0;
  long long shift = 0;
  for (const TextSpan& span : CounterNamesIn(record)) {
    if (std::string_view(record).substr(span.offset, span.size) != from) continue;
    renamed.append(record, own, span.offset - own).append(to);
    own = span.offset + span.size;
    const long long grow = static_cast<long long>(to.size()) - static_cast<long long>(from.size());
    // Positions are compared in the old record, while the growth is added to the new spans, so
    // several names in one record add up. Renaming "ab" to "abcd" gives a `grow` of 2: an answer
    // that starts at or after the name's end moves by 2, one that encloses the name gets 2 longer,
    // and one that ends before it stays.
    for (std::size_t i = 0; i < node.answers.size(); ++i) {
      const TextSpan& was = node.answers[i];
      if (was.offset >= span.offset + span.size) {
        answers[i].offset =
            static_cast<std::size_t>(static_cast<long long>(answers[i].offset) + grow);
      } else if (was.offset <= span.offset && was.offset + was.size >= span.offset + span.size) {
        answers[i].size = static_cast<std::size_t>(static_cast<long long>(answers[i].size) + grow);
      }
    }
    shift += grow;
  }
  if (own == 0 && shift == 0 && renamed.empty()) return;
  renamed.append(record, own);
  tree.SetRecord(node, std::move(renamed), std::move(answers));
}

void RenameEverywhere(PluginTree& tree, std::string_view from, std::string_view to) {
  if (from == to) return;
  // The nodes are gathered first and rewritten afterwards, so no record changes while the tree is
  // being walked.
  std::vector<TreeNode*> naming;
  EachNode(tree.roots(), [&](const TreeNode& node) {
    if (Names(node, from)) naming.push_back(const_cast<TreeNode*>(&node));
  });
  for (TreeNode* node : naming) RenameIn(tree, *node, from, to);
}

// Undo finds the counter by name; Redo puts the copy back at its old position, so the order of the
// list survives the round trip.
class CreateEdit : public ReversibleEdit {
 public:
  CreateEdit(Counter counter, std::size_t position)
      : counter_(std::move(counter)), position_(position) {}
  TreeEdit Undo(Document& document) override {
    const bool removed = document.counters.Remove(counter_.name).has_value();
    assert(removed && "the counter is where its making left it");
    return {.changed = removed};
  }
  TreeEdit Redo(Document& document) override {
    document.counters.Insert(counter_, position_);
    return {.changed = true};
  }

 private:
  Counter counter_;
  std::size_t position_;
};

// Deleting is making undone: the same edit, the other way round.
class DeleteEdit : public ReversibleEdit {
 public:
  explicit DeleteEdit(std::unique_ptr<ReversibleEdit> create) : create_(std::move(create)) {}
  TreeEdit Undo(Document& document) override { return create_->Redo(document); }
  TreeEdit Redo(Document& document) override { return create_->Undo(document); }

 private:
  std::unique_ptr<ReversibleEdit> create_;
};

class ChangeEdit : public ReversibleEdit {
 public:
  ChangeEdit(Counter before, Counter after)
      : before_(std::move(before)), after_(std::move(after)) {}
  TreeEdit Undo(Document& document) override { return Apply(document, after_, before_); }
  TreeEdit Redo(Document& document) override { return Apply(document, before_, after_); }

 private:
  // When only the choices differ, both names are equal and RenameEverywhere returns without
  // touching a record.
  static TreeEdit Apply(Document& document, const Counter& from, const Counter& to) {
    const bool replaced = document.counters.Replace(from.name, to);
    assert(replaced && "the counter stands as the step left it");
    RenameEverywhere(document.tree, from.name, to.name);
    return {.changed = replaced};
  }
  Counter before_;
  Counter after_;
};

}  // namespace

std::vector<const TreeNode*> CounterUses(const PluginTree& tree, std::string_view name) {
  std::vector<const TreeNode*> uses;
  EachNode(tree.roots(), [&](const TreeNode& node) {
    if (Names(node, name)) uses.push_back(&node);
  });
  return uses;
}

CounterEdit CreateCounter(Document& document, Counter counter) {
  CounterEdit result;
  result.fault = document.counters.NameFault(counter.name);
  if (result.fault) return result;
  const std::size_t position = document.counters.all().size();
  document.counters.Insert(counter, position);
  result.reversible = std::make_unique<CreateEdit>(std::move(counter), position);
  return result;
}

CounterEdit ChangeCounter(Document& document, std::string_view name, Counter changed) {
  CounterEdit result;
  const Counter* before = document.counters.Find(name);
  if (before == nullptr) return result;
  result.fault = document.counters.NameFault(changed.name, name);
  if (result.fault || *before == changed) return result;
  // The change is made by the edit's own Redo, so the first run and a later redo take the same
  // path. The edit copies `*before` while that counter still has its old name and choices.
  auto edit = std::make_unique<ChangeEdit>(*before, changed);
  static_cast<void>(edit->Redo(document));
  result.reversible = std::move(edit);
  return result;
}

CounterEdit DeleteCounter(Document& document, std::string_view name) {
  CounterEdit result;
  // Uses are looked for before the counter is, so a name that records still hold is reported even
  // when no counter has it.
  for (const TreeNode* node : CounterUses(document.tree, name)) result.used_by.push_back(node->key);
  if (!result.used_by.empty()) return result;
  const Counter* counter = document.counters.Find(name);
  if (counter == nullptr) return result;
  // Copied while the counter still stands in the list. With the position Remove gives back, it
  // lets an undo put the counter where it was.
  const Counter taken = *counter;
  const std::size_t position = *document.counters.Remove(name);
  result.reversible = std::make_unique<DeleteEdit>(std::make_unique<CreateEdit>(taken, position));
  return result;
}

}  // namespace quorvel
