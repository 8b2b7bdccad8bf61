#pragma once

// The editing session's steps on its QUndoStack: thin wrappers of the core's reversible edits. An
// edit is made before its step is pushed (an add asks its questions first), so a step's first
// redo, the one QUndoStack::push runs, does nothing. After every undo and later redo the step
// tells the session, which tells the views how the document now stands.

#include <QUndoCommand>
#include <functional>
#include <memory>

#include "editing/reversible_edits.h"
#include "model/document.h"

namespace quorvel {

// What the session does after a step was undone or made again.
struct StepHooks {
  // The tree or the includes changed; `select` is the node to select now, or nullptr for none.
  std::function<void(const TreeNode* select)> tree_changed;
  // One text of the plugin information changed.
  std::function<void(InfoField field)> info_changed;
  // The counters changed, and with a rename the records that name the counter.
  std::function<void()> counters_changed;
};

// An add, a delete or a move of the plugin tree.
class TreeStep : public QUndoCommand {
 public:
  TreeStep(const QString& text, std::unique_ptr<ReversibleEdit> edit, Document& document,
           const StepHooks& hooks);

  void undo() override;
  void redo() override;

 private:
  std::unique_ptr<ReversibleEdit> edit_;
  Document& document_;
  const StepHooks& hooks_;
  bool made_ = true;  // the edit stands as made: the push's redo is no redo
};

// Making, changing or deleting a counter: it selects nothing, so the tree's selection stays.
class CounterStep : public QUndoCommand {
 public:
  CounterStep(const QString& text, std::unique_ptr<ReversibleEdit> edit, Document& document,
              const StepHooks& hooks);

  void undo() override;
  void redo() override;

 private:
  std::unique_ptr<ReversibleEdit> edit_;
  Document& document_;
  const StepHooks& hooks_;
  bool made_ = true;
};

// Typing in one box of the plugin information. Typing in the same box merges into one step as
// long as no other step came between and the box kept the focus: a typing session counts the
// times a box was left.
class InfoStep : public QUndoCommand {
 public:
  InfoStep(std::unique_ptr<InfoTextEdit> edit, int typing_session, Document& document,
           const StepHooks& hooks);

  void undo() override;
  void redo() override;
  // One id per box: only typing in the same box merges.
  int id() const override;
  bool mergeWith(const QUndoCommand* other) override;

 private:
  std::unique_ptr<InfoTextEdit> edit_;
  int typing_session_;
  Document& document_;
  const StepHooks& hooks_;
  bool made_ = true;
};

}  // namespace quorvel
