/*
 * Carries out the user's operations on one plugin document and records those that change it on an
 * undo stack. An operation finds the editable node, has an editing function make the change and
 * return a reversible edit, and pushes a step holding that edit and the shared step_hooks_,
 * through which steps report back as signals for the views. adding_ is true while questions are
 * asked and makes adds, moves, deletions and counter edits return early. typing_session_ rises to
 * separate one run of typing from the next, and shown_includes_ is the include count last
 * announced.
 */
#include "ui/plugin_session.h"

#include <QUndoStack>
#include <QtDebug>
#include <string_view>
#include <utility>

#include "app/start_up.h"
#include "editing/add_command.h"
#include "editing/add_event.h"
#include "model/node_kind.h"
#include "ui/built_in_texts.h"
#include "ui/qt_text.h"

// The pictures live in a static library: their resource must be registered by hand.
static void InitPictures() { Q_INIT_RESOURCE(pictures); }

namespace quorvel {

// Runs before a session exists and bundles what its constructor takes over. The loader handed to
// StartUp() is the one returned, so whatever it gathered there reaches the session.
WindowStart StartProgram(const ProgramPlaces& places) {
  QtPictureLoader loader;
  StartedProgram started = StartUp(places, loader);
  // The report is read before the return statement moves the catalogue away. noquote() keeps Qt
  // from putting quotation marks around each line.
  for (const std::string& line : StartUpReport(started.catalogue.loading())) {
    qWarning().noquote() << Text(line);
  }
  return {std::move(started.catalogue), std::move(started.document), std::move(loader)};
}

// The order of the body matters: the pictures need the catalogue and the loader already moved into
// members, and the tree model needs the pictures.
PluginSession::PluginSession(WindowStart start, ProgramPlaces places, QObject* parent)
    : QObject(parent),
      places_(std::move(places)),
      catalogue_(std::move(start.catalogue)),
      document_(std::move(start.document)),
      decoded_pictures_(std::move(start.decoded_pictures)) {
  // The helper stands outside the namespace because Q_INIT_RESOURCE declares a function that must
  // be global. It is called before the picture set is made, so the resource is there for it.
  InitPictures();
  pictures_ = std::make_unique<PictureSet>(catalogue_.pictures(), decoded_pictures_);
  // The includes a document starts with count as shown: starting from 2, only a count other than 2
  // makes ShowIncludes() signal.
  shown_includes_ = document_.includes.names().size();
  step_hooks_ = {.tree_changed = [this](const TreeNode* select) { ShowStepOfTree(select); },
                 .info_changed = [this](InfoField field) { ShowStepOfInfo(field); },
                 .counters_changed = [this] { ShowStepOfCounters(); }};
  tree_model_ = std::make_unique<PluginTreeModel>(document_.tree, *pictures_);
  undo_stack_ = std::make_unique<QUndoStack>();
  undo_stack_->setObjectName("UndoStack");
  // The model hears of every change of the core tree, whoever makes it.
  const auto changed = [this] { emit documentChanged(); };
  // These connections report changes of the tree only. Edits of the information, the counters and
  // the includes emit documentChanged themselves.
  connect(tree_model_.get(), &QAbstractItemModel::rowsInserted, this, changed);
  connect(tree_model_.get(), &QAbstractItemModel::rowsRemoved, this, changed);
  connect(tree_model_.get(), &QAbstractItemModel::rowsMoved, this, changed);
  connect(tree_model_.get(), &QAbstractItemModel::dataChanged, this, changed);
  connect(tree_model_.get(), &QAbstractItemModel::modelReset, this, changed);
  // A drop inside the tree's view is a move like any other: one step.
  tree_model_->SetMover([this](const TreeNode* node, const TreeNode* parent, int row) {
    return MoveTo(node, parent, row);
  });
}

PluginSession::~PluginSession() = default;

// Scope guard for operations that ask questions. They test adding_ before making one, because a
// second guard would clear the flag at its end while the first was still asking.
PluginSession::Asking::Asking(PluginSession& session) : session_(session) {
  session_.adding_ = true;
}

// Runs on every way out of the scope, after the return value is made, so nodeAdded and treeEdited
// come before askingEnded. The flag is cleared first, so a slot of askingEnded can start another
// operation.
PluginSession::Asking::~Asking() {
  session_.adding_ = false;
  emit session_.askingEnded();
}

// QUndoStack is clean when new or cleared, so a document just started or replaced counts as
// unchanged.
bool PluginSession::HasUnsavedChanges() const { return !undo_stack_->isClean(); }

void PluginSession::SetDialogParent(QWidget* parent) { prompt_.SetParent(parent); }

// The node is the document's own: found again by its key, it can be edited.
TreeNode* PluginSession::Editable(const TreeNode* node) {
  // Null passes through: for MoveTo() a null parent means the top level, while a null node means
  // there is nothing to do.
  if (node == nullptr) return nullptr;
  TreeNode* found = document_.tree.Find(node->key);
  Q_ASSERT(found == node && "a node of the session's document");
  return found;
}

const TreeNode* PluginSession::AddEvent(std::optional<int> position) {
  if (adding_) return nullptr;
  const Asking asking(*this);
  return Added(AddEventReversibly(document_, catalogue_, position, prompt_));
}

const TreeNode* PluginSession::AddCommand(std::optional<int> position, const TreeNode* target) {
  if (adding_) return nullptr;
  const Asking asking(*this);
  ReversibleAdd add = AddCommandReversibly(document_, catalogue_, position, target, prompt_);
  // A spent counter is the one outcome reported by a signal of its own, naming the palette entry.
  // If the position has no entry, the result is still nullptr, without the signal.
  if (add.result.outcome == AddOutcome::kCounterSpent) {
    if (const PaletteNode* entry = catalogue_.CommandAt(position))
      emit addRefused(PaletteText(entry->caption));
    return nullptr;
  }
  return Added(std::move(add));
}

// An add changed the tree exactly when it can be taken back (kFillStopped and kAdded).
const TreeNode* PluginSession::Added(ReversibleAdd add) {
  if (add.reversible == nullptr) return nullptr;
  const TreeNode* node = add.result.added;
  // Sent before the step is pushed, so listeners learn of the new node before treeEdited.
  emit nodeAdded(node);
  // The entry's module went into the include list as soon as the node was added.
  ShowIncludes();
  PushTreeStep(tr("Add %1").arg(NodeCaption(node->caption)), std::move(add.reversible));
  return node;
}

void PluginSession::Delete(const TreeNode* node) {
  TreeNode* target = Editable(node);
  if (adding_ || target == nullptr) return;
  // The caption is read while the node still stands in the tree.
  const QString text = tr("Delete %1").arg(NodeCaption(target->caption));
  PushTreeEdit(text, DeleteNodeReversibly(document_, *target));
}

void PluginSession::MoveUp(const TreeNode* node) {
  TreeNode* target = Editable(node);
  if (adding_ || target == nullptr) return;
  PushTreeEdit(tr("Move %1 Up").arg(NodeCaption(target->caption)),
               MoveNodeUpReversibly(document_, *target));
}

void PluginSession::MoveDown(const TreeNode* node) {
  TreeNode* target = Editable(node);
  if (adding_ || target == nullptr) return;
  PushTreeEdit(tr("Move %1 Down").arg(NodeCaption(target->caption)),
               MoveNodeDownReversibly(document_, *target));
}

bool PluginSession::MoveTo(const TreeNode* node, const TreeNode* parent, int row) {
  TreeNode* target = Editable(node);
  TreeNode* holder = Editable(parent);
  if (adding_ || target == nullptr) return false;
  // Qt gives row -1 for a drop onto an item rather than between rows. It becomes the end: a holder
  // with 3 children gives row 3.
  if (row < 0)
    row = static_cast<int>(holder ? holder->children.size() : document_.tree.roots().size());
  const QString caption = NodeCaption(target->caption);
  const QString text = holder == nullptr ? tr("Move %1 to the Top").arg(caption)
                       : KindOf(*holder) == NodeKind::kBlock
                           ? tr("Move %1 into %2").arg(caption, NodeCaption(holder->caption))
                           : tr("Move %1 to %2").arg(caption, NodeCaption(holder->caption));
  ReversibleTreeEdit moved = MoveNodeToReversibly(document_, *target, holder, row);
  const bool changed = moved.edit.changed;
  PushTreeEdit(text, std::move(moved));
  return changed;
}

bool PluginSession::MoveIntoBlock(const TreeNode* node) {
  const TreeNode* target = Editable(node);
  if (target == nullptr) return false;
  const TreeNode* above = document_.tree.PreviousSibling(*target);
  if (above == nullptr || KindOf(*above) != NodeKind::kBlock) return false;
  // The node goes to the end of the block: with 2 commands inside, it becomes the third, at row 2.
  // MoveTo() tests adding_.
  return MoveTo(target, above, static_cast<int>(above->children.size()));
}

bool PluginSession::MoveOutOfBlock(const TreeNode* node) {
  TreeNode* target = Editable(node);
  if (target == nullptr || target->parent == nullptr) return false;
  TreeNode& block = *target->parent;
  if (KindOf(block) != NodeKind::kBlock) return false;
  // Nothing may come between an "Only if" and its "Otherwise": the node goes after both.
  const int after = document_.tree.Row(*RunOf(block).back()) + 1;
  // With "Only if" at row 2 and "Otherwise" at row 3, the node lands at row 4, whichever of them
  // held it. A null block.parent means the top level.
  return MoveTo(target, block.parent, after);
}

bool PluginSession::NegateCondition(const TreeNode* node) {
  TreeNode* target = Editable(node);
  if (adding_ || target == nullptr) return false;
  const QString text = tr("Negate %1").arg(NodeCaption(target->caption));
  ReversibleTreeEdit negated = NegateConditionReversibly(document_, *target);
  const bool changed = negated.edit.changed;
  PushTreeEdit(text, std::move(negated));
  return changed;
}

// nullopt means that nothing was asked; otherwise the outcome tells how the asking ended, with a
// step pushed only if there is something to take back.
std::optional<EditAnswersOutcome> PluginSession::EditAnswers(const TreeNode* node) {
  TreeNode* target = Editable(node);
  if (adding_ || target == nullptr) return std::nullopt;
  const Asking asking(*this);
  const QString text = tr("Edit Answers of %1").arg(NodeCaption(target->caption));
  ReversibleAnswers edited = EditAnswersReversibly(document_, catalogue_, *target, prompt_);
  if (edited.reversible != nullptr) {
    ShowIncludes();
    PushTreeStep(text, std::move(edited.reversible));
  }
  return edited.outcome;
}

void PluginSession::Type(InfoField field, const std::string& text) {
  if (std::unique_ptr<InfoTextEdit> edit = SetInfoText(document_, field, text)) {
    // The number is passed without being raised, so keystrokes in a row carry the same one, say 5,
    // and after a deletion the next carries 6. The stack owns the step.
    undo_stack_->push(new InfoStep(std::move(edit), typing_session_, document_, step_hooks_));
  }
  emit documentChanged();
}

CounterOutcome PluginSession::CreateCounter(Counter counter) {
  if (adding_) return {};
  const QString text = tr("Add Counter %1").arg(Text(counter.name));
  // The qualified name is needed: inside the class, CreateCounter alone means this member. The
  // text above is made first because counter is moved here.
  return PushCounterEdit(text, quorvel::CreateCounter(document_, std::move(counter)));
}

CounterOutcome PluginSession::ChangeCounter(const std::string& name, Counter changed) {
  if (adding_) return {};
  const QString text = changed.name == name
                           ? tr("Change Counter %1").arg(Text(name))
                           : tr("Rename Counter %1 to %2").arg(Text(name), Text(changed.name));
  return PushCounterEdit(text, quorvel::ChangeCounter(document_, name, std::move(changed)));
}

CounterOutcome PluginSession::DeleteCounter(const std::string& name) {
  if (adding_) return {};
  return PushCounterEdit(tr("Delete Counter %1").arg(Text(name)),
                         quorvel::DeleteCounter(document_, name));
}

CounterOutcome PluginSession::PushCounterEdit(const QString& text, CounterEdit edit) {
  CounterOutcome outcome;
  outcome.fault = edit.fault;
  // Filled in even when the edit was refused, so the caller can show which nodes use the counter.
  // Keys no longer in the tree are skipped.
  for (const std::string& key : edit.used_by) {
    if (const TreeNode* node = document_.tree.Find(key)) outcome.used_by.push_back(node);
  }
  if (edit.reversible == nullptr) return outcome;
  ++typing_session_;
  undo_stack_->push(new CounterStep(text, std::move(edit.reversible), document_, step_hooks_));
  outcome.changed = true;
  emit countersChanged();
  emit documentChanged();
  return outcome;
}

void PluginSession::Replace(const std::function<void(Document&)>& replace) {
  // The steps hold subtrees and keys of the document that goes.
  undo_stack_->clear();
  ++typing_session_;
  tree_model_->Reset([&] { replace(document_); });
  // Set directly, without includesChanged: documentReplaced tells the views to show the whole
  // document again.
  shown_includes_ = document_.includes.names().size();
  emit documentReplaced();
  emit countersChanged();
  emit documentChanged();
}

PlacedSave PluginSession::SaveSource(WriteOptions options) const {
  // Whether the program folder can be written into is tested at each save. The undo stack is not
  // touched, so HasUnsavedChanges() answers the same afterwards.
  return SaveSourceWhereItCan(document_, places_, CanWriteInto(places_.program_folder), options);
}

void PluginSession::PushTreeEdit(const QString& text, ReversibleTreeEdit edit) {
  // An edit that changed nothing, such as a move that was refused, leaves no step and sends no
  // signal.
  if (!edit.edit.changed) return;
  emit selectAsked(edit.edit.select);
  PushTreeStep(text, std::move(edit.reversible));
}

void PluginSession::PushTreeStep(const QString& text, std::unique_ptr<ReversibleEdit> edit) {
  ++typing_session_;  // another action ends the typing in a box
  undo_stack_->push(new TreeStep(text, std::move(edit), document_, step_hooks_));
  emit treeEdited();
}

// Adds put names at the end of the include list, and their undo takes them away from the end.
void PluginSession::ShowIncludes() {
  const std::size_t names = document_.includes.names().size();
  // Comparing counts is enough because names come and go only at the end: undoing an add that
  // brought a fourth name gives 3 against 4.
  if (names == shown_includes_) return;
  shown_includes_ = names;
  emit includesChanged();
  emit documentChanged();
}

// The model followed the tree's changes row by row; the includes and the selection follow here.
void PluginSession::ShowStepOfTree(const TreeNode* select) {
  ++typing_session_;
  ShowIncludes();
  emit selectAsked(select);
  emit treeEdited();
  emit documentChanged();
}

void PluginSession::ShowStepOfCounters() {
  ++typing_session_;
  emit countersChanged();
  emit documentChanged();
}

void PluginSession::ShowStepOfInfo(InfoField field) {
  emit infoChanged(field);
  ++typing_session_;  // typing after an undo starts a step of its own
  emit documentChanged();
}

}  // namespace quorvel
