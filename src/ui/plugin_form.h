#pragma once

// The form of the window: the palettes, the plugin tree, the boxes of the plugin information,
// the include list and the buttons, standing as PluginFormLayout() says. It holds no state of its
// own but the selection of its views: it shows what its PluginSession holds, binds each button,
// key and box to one of the session's operations, and follows what the session says it changed
// (see ui/plugin_session.h).

#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "codegen/source_problem.h"
#include "editing/reversible_edits.h"
#include "model/plugin_tree.h"
#include "ui/plugin_form_layout.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;

namespace quorvel {

class PluginSession;
class PluginTreeView;

class PluginForm : public QWidget {
  Q_OBJECT

 public:
  // Binds to `session`, which must outlive the form, and asks its questions over the form.
  explicit PluginForm(PluginSession& session, QWidget* parent = nullptr);

  // The node selected in the plugin tree, or nullptr.
  const TreeNode* SelectedNode() const;
  // Selects the plugin-tree node keyed `key` and shows it; false when no node has that key.
  bool SelectNode(const QString& key);

  // The form starts at its least size: room beyond it goes to the plugin tree first.
  QSize sizeHint() const override;

  // What Save tells of the checks: the problems of the plugin now, as CheckPlugin gives them.
  // Without it, Save checks the plugin whole.
  void SetCheckedProblems(std::function<std::vector<SourceProblem>()> checked) {
    checked_problems_ = std::move(checked);
  }

 signals:
  // Another node, or none (the empty key), is selected in the plugin tree.
  void selectedNodeChanged(const QString& key);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildWidgets();
  void SizeParts();
  void LayOutWidgets();
  void FillPalettes();
  void ConnectHandlers();
  void ConnectSession();

  void AddEventClicked();
  void AddCommandClicked();
  void DeleteClicked();
  void MoveUpClicked();
  void MoveDownClicked();
  void SaveClicked();
  void ShowSelectedRecord();

  std::optional<int> SelectedEventPosition() const;
  std::optional<int> SelectedCommandPosition() const;
  void OpenForFirstChild(const TreeNode* added);
  void SelectInTree(const TreeNode* node);
  void ShowIncludes();
  void ShowInfo(InfoField field);
  void ShowReplacedDocument();
  QLineEdit* InfoBox(InfoField field) const;

  PluginSession& session_;
  std::function<std::vector<SourceProblem>()> checked_problems_;

  // Every widget of PluginFormLayout(), by its Part.
  std::array<QWidget*, kPartCount> parts_{};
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
