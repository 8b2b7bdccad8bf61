#pragma once

// Data flow: main() runs start-up (StartProgram) and hands what it made to MainWindow, which
// gives it to its PluginSession: the catalogue, which nothing changes after start-up, and the
// document, the plugin under construction. The session holds them with the undo stack of every
// change, the prompt that asks an entry's questions and PluginTreeModel, through which a view
// sees the document's tree; it holds no widget. The form (PluginForm) shows the catalogue's
// palettes, the document's texts and includes and, through the model, its tree; the selection
// lives only in the form's tree view. A button, a key or a menu entry reads the selection and
// the palettes, calls one operation of the session (AddEvent, AddCommand, Delete, MoveUp,
// MoveDown, EditAnswers, Type) and shows what it returned. Each operation runs one reversible
// edit of the core and pushes it as one step (ui/undo_steps.h); undo and redo run the same edit
// back and forth. Whoever made the change, the session then says what it changed: the model
// follows the tree row by row, nodeAdded and selectAsked tell the tree's view what to open and
// select, treeEdited that a step of the tree is done, includesChanged and infoChanged what the form
// shows anew, and documentChanged that what Save would write changed, which the panes follow. The
// stack's clean state is that of the last Save Project, Open or New: MainWindow sets it, and asks
// about the changes away from it before closing.

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/program_places.h"
#include "app/save_folder.h"
#include "catalog/catalogue.h"
#include "editing/counter_edits.h"
#include "editing/edit_answers.h"
#include "editing/reversible_edits.h"
#include "model/document.h"
#include "ui/picture_set.h"
#include "ui/plugin_tree_model.h"
#include "ui/qt_picture_loader.h"
#include "ui/qt_prompt.h"
#include "ui/undo_steps.h"

class QUndoStack;
class QWidget;

namespace quorvel {

// What start-up hands the window: the catalogue, the new document and the plug-in pictures as
// decoded while the catalogue was read.
struct WindowStart {
  Catalogue catalogue;
  Document document;
  QtPictureLoader decoded_pictures;
};

// Reads the catalogue from the places PluginPlaces names and leaves what went wrong with a
// plug-in folder on the error output (StartUpReport). Needs the QApplication.
[[nodiscard]] WindowStart StartProgram(const ProgramPlaces& places);

// What making, changing or deleting a counter did: refused with nothing changed when `fault`
// is set or, for a delete, when `used_by` (the nodes that still name the counter, in tree
// order) is not empty; `changed` when one step was pushed.
struct [[nodiscard]] CounterOutcome {
  std::optional<CounterNameFault> fault;
  std::vector<const TreeNode*> used_by;
  bool changed = false;
};

// The editing session over one document. Every operation that takes a node takes one of this
// document's tree (the selected one, nullptr for none) and does nothing for nullptr. While an
// add or Edit Answers asks its questions, no other of them, no delete and no move starts: the
// node being filled stays where it is.
class PluginSession : public QObject {
  Q_OBJECT

 public:
  // Save writes into the program folder of `places`, or into the documents folder when the
  // program folder cannot be written into.
  PluginSession(WindowStart start, ProgramPlaces places, QObject* parent = nullptr);
  ~PluginSession() override;

  const Catalogue& catalogue() const { return catalogue_; }
  const Document& document() const { return document_; }
  const ProgramPlaces& places() const { return places_; }
  // The catalogue's pictures, in both sizes they are shown at.
  const PictureSet& pictures() const { return *pictures_; }
  // The document's tree as a view shows it.
  PluginTreeModel* tree_model() const { return tree_model_.get(); }
  // Every change of the document, one step each.
  QUndoStack* undo_stack() const { return undo_stack_.get(); }
  // The stack stands elsewhere than at its clean state.
  bool HasUnsavedChanges() const;

  // An add or Edit Answers is asking its questions: its step is under way.
  bool asking() const { return adding_; }

  // The window the questions are asked over; until it is set, over none.
  void SetDialogParent(QWidget* parent);

  // Adds the event at 1-based `position` of the event palette (nullopt: none), asking its
  // questions. The node added, also when its record could not be filled; nullptr when nothing
  // changed.
  const TreeNode* AddEvent(std::optional<int> position);
  // Adds the command at `position` of the command palette under `target`'s event, as
  // AddCommand places it. The node added, or nullptr.
  const TreeNode* AddCommand(std::optional<int> position, const TreeNode* target);
  // Deletes `node` with everything under it; the node that takes its place is to be selected.
  void Delete(const TreeNode* node);
  // Moves `node` one place up or down among its siblings; it stays the node to select.
  void MoveUp(const TreeNode* node);
  void MoveDown(const TreeNode* node);
  // Moves `node` under `parent` (nullptr: the root level) before the node now at `row` among
  // its children (their number, or any negative row: after the last), as MoveNodeTo does: one
  // step, or false with nothing changed where the shape rule refuses the place.
  bool MoveTo(const TreeNode* node, const TreeNode* parent, int row);
  // Moves `node` into the block just above it (its previous sibling), as that block's last
  // child; and out of the block that holds it, to right after that block (after its
  // "Otherwise", for an "Only if"). False with nothing changed where there is no such block or
  // the shape rule refuses the place.
  bool MoveIntoBlock(const TreeNode* node);
  bool MoveOutOfBlock(const TreeNode* node);
  // Turns the "Only if" `node` into an "Only if not" or back, one step; false for any other
  // node.
  bool NegateCondition(const TreeNode* node);
  // Asks `node`'s questions again, one step when the answers changed. Nullopt, with nothing
  // asked, when `node` is nullptr or an add is asking.
  std::optional<EditAnswersOutcome> EditAnswers(const TreeNode* node);
  // `text` now stands in the box of `field`. Typing in one box is one step until EndTyping()
  // or any other step.
  void Type(InfoField field, const std::string& text);
  void EndTyping() { ++typing_session_; }

  // The document's counters, each made, changed or deleted as one step. A change renames every
  // "{counter NAME}" of the records; a counter still named by a node is not deleted. Nothing
  // changes while an add or Edit Answers asks its questions.
  CounterOutcome CreateCounter(Counter counter);
  CounterOutcome ChangeCounter(const std::string& name, Counter changed);
  CounterOutcome DeleteCounter(const std::string& name);

  // Replaces the whole document through `replace` (opening a project, starting a new one): the
  // undo stack is emptied and stands clean, and documentReplaced() tells the views.
  void Replace(const std::function<void(Document&)>& replace);

  // Save: the source where SaveSourceWhereItCan puts it. It leaves the undo stack as it is:
  // the source cannot be opened again.
  [[nodiscard]] PlacedSave SaveSource(WriteOptions options = {}) const;

 signals:
  // What Save would write changed: the tree, a text or the includes.
  void documentChanged();
  // The whole document was replaced: every view shows it anew, with nothing selected.
  void documentReplaced();
  // An add put `node` into the tree (undo and redo do not tell it).
  void nodeAdded(const quorvel::TreeNode* node);
  // After an edit, its undo or its redo: the node to select now, or nullptr for none. An add
  // asks for none and leaves the selection as it is.
  void selectAsked(const quorvel::TreeNode* node);
  // A step of the tree was made, undone or made again: its rows stand where they will be shown.
  void treeEdited();
  // The counters changed: by a step, its undo or its redo, or with the whole document.
  void countersChanged();
  // The include list grew or shrank at its end.
  void includesChanged();
  // An undo or a redo changed the text of `field`.
  void infoChanged(quorvel::InfoField field);
  // An add or Edit Answers is done asking its questions, whatever it did.
  void askingEnded();
  // The command captioned `caption` was not added: the numbers that tell its copies apart are
  // used up, so a project file could not keep another.
  void addRefused(const QString& caption);

 private:
  // While it lives, an add or Edit Answers asks its questions.
  class Asking {
   public:
    explicit Asking(PluginSession& session);
    ~Asking();
    Asking(const Asking&) = delete;
    Asking& operator=(const Asking&) = delete;

   private:
    PluginSession& session_;
  };

  TreeNode* Editable(const TreeNode* node);
  const TreeNode* Added(ReversibleAdd add);
  void PushTreeEdit(const QString& text, ReversibleTreeEdit edit);
  void PushTreeStep(const QString& text, std::unique_ptr<ReversibleEdit> edit);
  CounterOutcome PushCounterEdit(const QString& text, CounterEdit edit);
  void ShowStepOfCounters();
  void ShowIncludes();
  void ShowStepOfTree(const TreeNode* select);
  void ShowStepOfInfo(InfoField field);

  ProgramPlaces places_;
  Catalogue catalogue_;
  Document document_;
  QtPictureLoader decoded_pictures_;
  std::unique_ptr<PictureSet> pictures_;
  QtPrompt prompt_{nullptr};
  StepHooks step_hooks_;
  // Counts the times a box of the plugin information was left: typing merges within one.
  int typing_session_ = 0;
  // Set while an add or Edit Answers asks its questions.
  bool adding_ = false;
  // How many include names the views were told of.
  std::size_t shown_includes_ = 0;
  // Declared last, so that they go first: the steps hold subtrees and call back into the
  // session, and the model unhooks itself from the tree before the document goes.
  std::unique_ptr<PluginTreeModel> tree_model_;
  std::unique_ptr<QUndoStack> undo_stack_;
};

}  // namespace quorvel
