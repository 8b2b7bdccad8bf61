#pragma once

// Data flow: MainWindow owns one PluginProject, the core's whole state. Its constructor runs StartUp
// on it with the program's places (where plug-in folders are read) and then fills the widgets
// from it: the event palette (ListView1), the command palette (TreeView2), the include list
// (List3) and the plugin tree (TreeView1, through PluginTreeModel, which follows the core tree's
// changes row by row). Each slot reads the palettes' selection, calls one core operation
// (AddEvent, AddCommand, DeleteSelectedNode, MoveSelectedNodeUp/Down, SaveSourceWhereItCan) with
// a QtPrompt where questions are asked, then shows the result. The text boxes write through to
// PluginInfo as they are typed; the tree's selection writes through to the core tree. Closing
// compares the project with its snapshot at the last save to know whether to ask.

#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/plugin_project.h"
#include "app/program_places.h"
#include "ui/picture_set.h"
#include "ui/qt_picture_loader.h"
#include "ui/qt_prompt.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeView;
class QTreeWidget;

namespace quorvel {

class PluginTreeModel;

class MainWindow : public QWidget {
  Q_OBJECT

 public:
  // Plug-in folders are read from the places PluginPlaces names; Save writes into the program
  // folder, or into the documents folder when the program folder cannot be written into.
  explicit MainWindow(ProgramPlaces places, QWidget* parent = nullptr);
  // A program that knows only its own folder: it holds the plug-in folders and the saved files.
  explicit MainWindow(std::filesystem::path program_folder, QWidget* parent = nullptr);
  ~MainWindow() override;

  const PluginProject& project() const { return project_; }
  const ProgramPlaces& places() const { return places_; }

  // Selects the plugin-tree node keyed `key` and shows it; false when no node has that key.
  bool SelectNode(const QString& key);

  // Replaces the whole plugin through `replace` (opening a project, starting a new one) and
  // shows it: the tree, the texts and the includes; the selection is cleared.
  void ReplacePlugin(const std::function<void(PluginProject&)>& replace);
  // Runs `edit` on the selected node (an edit that may ask questions), then shows what changed.
  // False, with nothing run, when no node is selected or an add is asking its questions.
  bool EditSelectedNode(const std::function<void(PluginProject&, TreeNode&)>& edit);

  // What the Delete, U and D buttons do.
  void DeleteClicked();
  void MoveUpClicked();
  void MoveDownClicked();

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
  bool SaveClicked();
  void ShowSelectedRecord();

  std::optional<int> SelectedEventPosition() const;
  std::optional<int> SelectedCommandPosition() const;
  void ShowIncludes();
  void ShowTreeSelection();
  void TreeSelectionChanged();
  void ConnectChangeSignals();

  ProgramPlaces places_;
  PluginProject project_;
  QtPictureLoader picture_loader_;
  std::unique_ptr<PictureSet> pictures_;
  QtPrompt prompt_;
  std::string saved_snapshot_;
  // Set while an add asks its questions: no other add, delete or move starts meanwhile.
  bool adding_ = false;

  PluginTreeModel* tree_model_ = nullptr;
  QTreeView* tree_view_ = nullptr;       // TreeView1
  QListWidget* event_view_ = nullptr;    // ListView1
  QTreeWidget* command_view_ = nullptr;  // TreeView2
  QListWidget* include_view_ = nullptr;  // List3
  QLineEdit* file_name_edit_ = nullptr;  // Text1
};

}  // namespace quorvel
