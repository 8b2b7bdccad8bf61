#pragma once

// Edit > Counters…: the document's counters, one row each, made, changed and deleted through
// the session (each one step of its undo stack). The dialog is not modal: the window stays
// usable beside it, and its list follows every step, undo and redo, and a replaced document.

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/counters.h"
#include "model/plugin_tree.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace quorvel {

class PluginSession;

class CountersDialog : public QDialog {
  Q_OBJECT

 public:
  CountersDialog(PluginSession& session, QWidget* parent = nullptr);

  // The one counters dialog of `window`, made the first time, shown and raised.
  static CountersDialog* ShowFor(QWidget* window, PluginSession& session);

  // Why a name was refused, in the user's words.
  static QString FaultText(const std::string& name, CounterNameFault fault);
  // Where the counter `name` is still used: each node's caption with its event's.
  static QString UsesText(const std::string& name, const std::vector<const TreeNode*>& used_by);

 private:
  // Lists the counters anew; the row of `current` is the current one (none: the first).
  void Refresh(const std::string& current);
  void FollowSelection();
  void Add();
  void Change();
  void Delete();
  // The name of the current row; empty for none.
  std::string CurrentName() const;

  PluginSession& session_;
  QTreeWidget* list_ = nullptr;
  QPushButton* change_ = nullptr;
  QPushButton* delete_ = nullptr;
};

// Asks a counter's name, whether it is kept for the whole server or per player, and whether it
// is reset at each round start. OK hands the counter to `apply`: a name it refuses keeps the
// dialog open, saying why.
class CounterEditor : public QDialog {
  Q_OBJECT

 public:
  using Apply = std::function<std::optional<CounterNameFault>(const Counter&)>;
  CounterEditor(const QString& title, const Counter& shown, Apply apply, QWidget* parent = nullptr);

  void accept() override;

 private:
  Counter Typed() const;

  Apply apply_;
  QLineEdit* name_ = nullptr;
  QRadioButton* per_server_ = nullptr;
  QRadioButton* per_player_ = nullptr;
  QCheckBox* reset_each_round_ = nullptr;
  QLabel* problem_ = nullptr;
};

}  // namespace quorvel
