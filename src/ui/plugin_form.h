#pragma once

// Data flow: main() runs start-up (StartProgram) and hands the window what it made: the
// catalogue, which the window only reads, and the document, the plugin under construction. The
// widgets stand as PluginFormLayout() says; the window fills them from the catalogue (the event
// palette ListView1, the command palette TreeView2) and from the document (the include list
// List3, the plugin tree TreeView1 through PluginTreeModel, which follows the core tree's changes
// row by row). The selection of the plugin tree lives only in its view. Each slot reads the
// palettes' and the tree's selection, calls one core operation (AddEvent, AddCommand, DeleteNode,
// MoveNodeUp/Down, SaveSourceWhereItCan) with a QtPrompt where questions are asked, then shows
// what it returned. The text boxes write through to PluginInfo as they are typed. Every change
// is one step on the window's undo stack (ui/undo_steps.h); closing asks about unsaved changes
// when the stack stands elsewhere than at the last save.

#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/program_places.h"
#include "catalog/catalogue.h"
#include "editing/edit_answers.h"
#include "model/document.h"
#include "ui/plugin_form_layout.h"
#include "ui/picture_set.h"
#include "ui/qt_picture_loader.h"
#include "ui/qt_prompt.h"
#include "ui/undo_steps.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;
class QUndoStack;

namespace quorvel {

class PluginTreeModel;
class PluginTreeView;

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

class PluginForm : public QWidget {
  Q_OBJECT

 public:
  // Save writes into the program folder of `places`, or into the documents folder when the
  // program folder cannot be written into.
  PluginForm(WindowStart start, ProgramPlaces places, QWidget* parent = nullptr);
  // Runs StartProgram itself, for tests and tools.
  explicit PluginForm(ProgramPlaces places, QWidget* parent = nullptr);
  // A program that knows only its own folder: it holds the plug-in folders and the saved files.
  explicit PluginForm(std::filesystem::path program_folder, QWidget* parent = nullptr);
  ~PluginForm() override;

  const Catalogue& catalogue() const { return catalogue_; }
  const Document& document() const { return document_; }
  const ProgramPlaces& places() const { return places_; }
  // The node selected in the plugin tree, or nullptr.
  const TreeNode* SelectedNode() const;

  // Selects the plugin-tree node keyed `key` and shows it; false when no node has that key.
  bool SelectNode(const QString& key);

  // Replaces the whole document through `replace` (opening a project, starting a new one) and
  // shows it: the tree, the texts and the includes; the selection is cleared, and so is the undo
  // stack, which stands clean.
  void ReplaceDocument(const std::function<void(Document&)>& replace);
  // Asks the selected node's questions again (Edit Answers), one step on the undo stack when
  // the answers changed. Nullopt, with nothing asked, when no node is selected or an add is
  // asking its questions.
  std::optional<EditAnswersOutcome> EditSelectedAnswers();

  // What the Delete, U and D buttons do.
  void DeleteClicked();
  void MoveUpClicked();
  void MoveDownClicked();

  // Every change of the document, one step each; clean at the last save.
  QUndoStack* undo_stack() const { return undo_stack_; }
  // The stack stands elsewhere than at the last save (or nothing was saved and it is not empty).
  bool HasUnsavedChanges() const;
  // Whether Save (the .sma) counts as saving the changes: true for the form alone. A window that
  // keeps the plugin in project files turns it off, as the source cannot be opened again.
  void SetSourceSaveIsSaving(bool saving) { source_save_is_saving_ = saving; }

 signals:
  // The plugin that Save would write changed: its tree, its texts or its includes.
  void documentChanged();
  // Another node, or none (the empty key), is selected in the plugin tree.
  void selectedNodeChanged(const QString& key);

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildWidgets();
  void FillPalettes();
  void ConnectHandlers();

  void AddEventClicked();
  void AddCommandClicked();
  [[nodiscard]] bool SaveClicked();
  void ShowSelectedRecord();

  std::optional<int> SelectedEventPosition() const;
  std::optional<int> SelectedCommandPosition() const;
  TreeNode* SelectedTreeNode() const;
  void ShowIncludes();
  void SelectInTree(const TreeNode* node);
  void ConnectChangeSignals();
  void PushTreeStep(const QString& text, std::unique_ptr<ReversibleEdit> edit);
  void InfoTyped(InfoField field, const QString& typed);
  void ShowStepOfTree(const TreeNode* select);
  void ShowStepOfInfo(InfoField field);
  QLineEdit* InfoBox(InfoField field) const;

  ProgramPlaces places_;
  Catalogue catalogue_;
  Document document_;
  QtPictureLoader decoded_pictures_;
  std::unique_ptr<PictureSet> pictures_;
  QtPrompt prompt_;
  QUndoStack* undo_stack_ = nullptr;
  StepHooks step_hooks_;
  // Counts the times a box of the plugin information was left: typing merges within one.
  int typing_session_ = 0;
  // Set while an add asks its questions: no other add, delete or move starts meanwhile.
  bool adding_ = false;
  bool source_save_is_saving_ = true;

  // Every widget of PluginFormLayout(), by its Part.
  std::array<QWidget*, kPartCount> parts_{};
  PluginTreeModel* tree_model_ = nullptr;
  PluginTreeView* plugin_tree_view_ = nullptr;
  QListWidget* event_palette_view_ = nullptr;
  QTreeWidget* command_palette_view_ = nullptr;
  QListWidget* include_list_view_ = nullptr;
  QPushButton* move_up_button_ = nullptr;
  QPushButton* move_down_button_ = nullptr;
  QPushButton* delete_button_ = nullptr;
  QPushButton* show_record_button_ = nullptr;
  QPushButton* help_button_ = nullptr;
  QPushButton* add_event_button_ = nullptr;
  QPushButton* add_command_button_ = nullptr;
  QPushButton* save_button_ = nullptr;
  QLineEdit* name_box_ = nullptr;
  QLineEdit* plugin_version_box_ = nullptr;
  QLineEdit* author_box_ = nullptr;
  QLineEdit* description_box_ = nullptr;
  QLineEdit* file_name_box_ = nullptr;
};

}  // namespace quorvel
