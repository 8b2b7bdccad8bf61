/*
 * Carries out undo and redo for edits of the plugin tree, the counters and the information texts.
 * Each step owns its edit, applies it to the shared document, updates `made_` and only then calls
 * the session's hook, so that whoever the hook tells reads a document already changed. An InfoStep
 * can also take in a later step, so that a run of typing is undone at once.
 */
#include "ui/undo_steps.h"

#include <QCoreApplication>
#include <utility>

namespace quorvel {
namespace {

// Ids of InfoStep, one per InfoField; other steps keep QUndoCommand's -1 and never merge.
constexpr int kFirstInfoStepId = 1100;

QString InfoStepText(InfoField field) {
  switch (field) {
    case InfoField::kFileName:
      return QCoreApplication::translate("quorvel::PluginSession", "Typing in Filename");
    case InfoField::kName:
      return QCoreApplication::translate("quorvel::PluginSession", "Typing in Name");
    case InfoField::kVersion:
      return QCoreApplication::translate("quorvel::PluginSession", "Typing in Version");
    case InfoField::kAuthor:
      return QCoreApplication::translate("quorvel::PluginSession", "Typing in Author");
    case InfoField::kDescription:
      return QCoreApplication::translate("quorvel::PluginSession", "Typing in Description");
  }
  return {};
}

}  // namespace

// The document and the hooks are held by reference, so both must outlive the step.
TreeStep::TreeStep(const QString& text, std::unique_ptr<ReversibleEdit> edit, Document& document,
                   const StepHooks& hooks)
    : QUndoCommand(text), edit_(std::move(edit)), document_(document), hooks_(hooks) {}

void TreeStep::undo() {
  const TreeEdit done = edit_->Undo(document_);
  made_ = false;
  hooks_.tree_changed(done.select);
}

void TreeStep::redo() {
  if (made_) return;
  const TreeEdit done = edit_->Redo(document_);
  made_ = true;
  hooks_.tree_changed(done.select);
}

CounterStep::CounterStep(const QString& text, std::unique_ptr<ReversibleEdit> edit,
                         Document& document, const StepHooks& hooks)
    : QUndoCommand(text), edit_(std::move(edit)), document_(document), hooks_(hooks) {}

void CounterStep::undo() {
  static_cast<void>(edit_->Undo(document_));
  made_ = false;
  hooks_.counters_changed();
}

void CounterStep::redo() {
  if (made_) return;
  static_cast<void>(edit_->Redo(document_));
  made_ = true;
  hooks_.counters_changed();
}

// The base class is initialised before the members, so `edit->field()` is read while `edit` still
// holds the edit; the move into `edit_` comes after.
InfoStep::InfoStep(std::unique_ptr<InfoTextEdit> edit, int typing_session, Document& document,
                   const StepHooks& hooks)
    : QUndoCommand(InfoStepText(edit->field())),
      edit_(std::move(edit)),
      typing_session_(typing_session),
      document_(document),
      hooks_(hooks) {}

void InfoStep::undo() {
  static_cast<void>(edit_->Undo(document_));
  made_ = false;
  hooks_.info_changed(edit_->field());
}

void InfoStep::redo() {
  if (made_) return;
  static_cast<void>(edit_->Redo(document_));
  made_ = true;
  hooks_.info_changed(edit_->field());
}

int InfoStep::id() const { return kFirstInfoStepId + static_cast<int>(edit_->field()); }

bool InfoStep::mergeWith(const QUndoCommand* other) {
  const auto* later = static_cast<const InfoStep*>(other);  // the same id: an InfoStep
  // Absorb is not tried for another typing session. The later edit already stands in the document,
  // so nothing is applied here. Typing "a" and erasing it again leaves before and after equal, and
  // the stack then drops the step.
  if (later->typing_session_ != typing_session_ || !edit_->Absorb(*later->edit_)) return false;
  // Typed and erased again: no step at all.
  setObsolete(edit_->before() == edit_->after());
  return true;
}

}  // namespace quorvel
