/*
 * Shows the session's counters in a list and lets the user add, change and delete them. The dialog
 * keeps no counters itself: each edit goes to PluginSession, and countersChanged brings the list
 * up to date through Refresh. Add and Change open a CounterEditor and give it a function that
 * calls the session, so the editor learns at once whether the name was accepted and stays open
 * when it was not. Between these steps a row is known by its name, which CurrentName reads back
 * from the list.
 */
#include "ui/counters_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <utility>

#include "model/node_kind.h"
#include "ui/built_in_texts.h"
#include "ui/plugin_session.h"
#include "ui/qt_text.h"

namespace quorvel {
namespace {

// Both the object name set in the constructor and the name ShowFor searches by; if the two
// differed, each call would make another dialog.
constexpr const char* kDialogName = "CountersDialog";

}  // namespace

CountersDialog::CountersDialog(PluginSession& session, QWidget* parent)
    : QDialog(parent), session_(session) {
  setObjectName(kDialogName);
  setWindowTitle(tr("Counters"));
  setAccessibleName(tr("Counters"));
  auto* layout = new QVBoxLayout(this);
  auto* about = new QLabel(tr("Counters are whole numbers the plugin keeps, for the whole server "
                              "or one per player. Texts show one as {counter NAME}."),
                           this);
  about->setObjectName("CountersAbout");
  about->setWordWrap(true);
  layout->addWidget(about);

  list_ = new QTreeWidget(this);
  list_->setObjectName("CounterList");
  list_->setAccessibleName(tr("Counters"));
  list_->setRootIsDecorated(false);
  list_->setAllColumnsShowFocus(true);
  list_->setHeaderLabels({tr("Name"), tr("Kept"), tr("Reset at round start")});
  list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  about->setBuddy(list_);
  layout->addWidget(list_);

  auto* row = new QHBoxLayout;
  auto* add = new QPushButton(tr("&Add…"), this);
  add->setObjectName("AddCounter");
  add->setAccessibleName(tr("Add counter"));
  change_ = new QPushButton(tr("&Change…"), this);
  change_->setObjectName("ChangeCounter");
  change_->setAccessibleName(tr("Change counter"));
  delete_ = new QPushButton(tr("&Delete"), this);
  delete_->setObjectName("DeleteCounter");
  delete_->setAccessibleName(tr("Delete counter"));
  for (QPushButton* button : {add, change_, delete_}) {
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
    // one of these, Delete among them.
    button->setAutoDefault(false);
    row->addWidget(button);
  }
  row->addStretch();
  layout->addLayout(row);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->setObjectName("CountersButtons");
  buttons->button(QDialogButtonBox::Close)->setObjectName("CloseCounters");
  layout->addWidget(buttons);

  // Close has the reject role in a button box, so this is the one signal of the box that needs
  // connecting.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(add, &QPushButton::clicked, this, &CountersDialog::Add);
  connect(change_, &QPushButton::clicked, this, &CountersDialog::Change);
  connect(delete_, &QPushButton::clicked, this, &CountersDialog::Delete);
  connect(list_, &QTreeWidget::currentItemChanged, this, &CountersDialog::FollowSelection);
  connect(list_, &QTreeWidget::itemDoubleClicked, this, &CountersDialog::Change);
  // CurrentName() is read before Refresh clears the list, so the same counter stays current if it
  // still exists. After a rename the old name matches no row and the first one is taken; Change
  // then selects the new name itself.
  connect(&session_, &PluginSession::countersChanged, this, [this] { Refresh(CurrentName()); });
  Refresh({});
  resize(480, 320);
}

CountersDialog* CountersDialog::ShowFor(QWidget* window, PluginSession& session) {
  // Closing the dialog only hides it and it stays a child of the window, so a later call finds it
  // again. `session` is used just when the dialog is made; one found here keeps the session it was
  // built with.
  auto* dialog = window->findChild<CountersDialog*>(kDialogName, Qt::FindDirectChildrenOnly);
  if (dialog == nullptr) dialog = new CountersDialog(session, window);
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
  return dialog;
}

QString CountersDialog::FaultText(const std::string& name, CounterNameFault fault) {
  switch (fault) {
    case CounterNameFault::kEmpty:
      return tr("A counter needs a name.");
    case CounterNameFault::kNotAName:
      return tr("\"%1\" cannot be a counter's name: a counter's name holds only letters, digits "
                "and _ and does not begin with a digit.")
          .arg(Text(name));
    case CounterNameFault::kTooLong:
      return tr("\"%1\" cannot be a counter's name: a counter's name has at most %2 characters.")
          .arg(Text(name))
          .arg(kLongestCounterName);
    case CounterNameFault::kTaken:
      return tr("\"%1\" cannot be this counter's name: another counter has that name.")
          .arg(Text(name));
  }
  // Reached only by a value outside the cases above, as each of them returns.
  return {};
}

QString CountersDialog::UsesText(const std::string& name,
                                 const std::vector<const TreeNode*>& used_by) {
  QStringList uses;
  for (const TreeNode* node : used_by) {
    // A use may be an event itself: EventOf then gives back the same node, and comparing addresses
    // keeps its caption from being listed as being under itself. Other nodes read like "• Show
    // text, under Round start".
    const TreeNode& event = EventOf(*node);
    uses
        << (&event == node
                ? tr("• %1").arg(NodeCaption(node->caption))
                : tr("• %1, under %2").arg(NodeCaption(node->caption), NodeCaption(event.caption)));
  }
  // One arg() call fills both places at once, so a "%2" inside the name is left as it is and not
  // replaced by the list of uses.
  return tr("The counter \"%1\" was not deleted: it is still used by\n%2\n\nDelete those, or "
            "change their answers, first.")
      .arg(Text(name), uses.join('\n'));
}

void CountersDialog::Refresh(const std::string& current) {
  // This deletes the items, so no item pointer may be kept across a refresh; that is why callers
  // pass the row to select by name.
  list_->clear();
  QTreeWidgetItem* chosen = nullptr;
  for (const Counter& counter : session_.document().counters.all()) {
    auto* item = new QTreeWidgetItem(
        list_,
        {Text(counter.name), counter.per_player ? tr("per player") : tr("for the whole server"),
         counter.reset_each_round ? tr("yes") : tr("no")});
    if (counter.name == current) chosen = item;
  }
  // An empty `current` or a name that is gone falls back to the first row. With no counters
  // topLevelItem(0) is null, which leaves no current row.
  if (chosen == nullptr) chosen = list_->topLevelItem(0);
  list_->setCurrentItem(chosen);
  // Called directly as well, because currentItemChanged is not sent when there was no current row
  // before and there is none now. Without it Change and Delete would start enabled over an empty
  // list.
  FollowSelection();
}

void CountersDialog::FollowSelection() {
  const bool any = list_->currentItem() != nullptr;
  change_->setEnabled(any);
  delete_->setEnabled(any);
}

std::string CountersDialog::CurrentName() const {
  const QTreeWidgetItem* item = list_->currentItem();
  // The name is taken from the first column, so that column has to show it unaltered: text added
  // there would make lookups in the session fail.
  return item == nullptr ? std::string() : item->text(0).toStdString();
}

void CountersDialog::Add() {
  std::string made;
  // The function runs inside exec(), once for each press of OK, so it may fail several times
  // before it succeeds. Capturing by reference is fine because the editor does not outlive this
  // method.
  CounterEditor editor(
      tr("Add Counter"), {},
      [&](const Counter& counter) {
        const CounterOutcome outcome = session_.CreateCounter(counter);
        if (outcome.changed) made = counter.name;
        return outcome.fault;
      },
      this);
  // The session's signal refreshes the list around the row that was current before; this second
  // refresh moves to the counter just made.
  if (editor.exec() == QDialog::Accepted) Refresh(made);
}

void CountersDialog::Change() {
  const std::string name = CurrentName();
  const Counter* counter = session_.document().counters.Find(name);
  // Covers both no current row and a name the document does not hold: there is nothing to edit.
  if (counter == nullptr) return;
  std::string now = name;
  CounterEditor editor(
      tr("Change Counter %1").arg(Text(name)), *counter,
      [&](const Counter& changed) {
        const CounterOutcome outcome = session_.ChangeCounter(name, changed);
        // Depends on the fault and not on `changed`, so pressing OK without altering anything
        // still counts as accepted. `name` stays the old name through every attempt, since a
        // refused one has renamed nothing.
        if (!outcome.fault) now = changed.name;
        return outcome.fault;
      },
      this);
  if (editor.exec() == QDialog::Accepted) Refresh(now);
}

void CountersDialog::Delete() {
  const std::string name = CurrentName();
  if (name.empty()) return;
  const CounterOutcome outcome = session_.DeleteCounter(name);
  // The session decides whether the counter can go. An empty `used_by` leaves nothing to explain,
  // and a deletion reaches the list through countersChanged.
  if (outcome.used_by.empty()) return;
  // The nodes in `used_by` are turned into text before the box opens, so none of these pointers is
  // read while it waits for the user.
  QMessageBox box(QMessageBox::Warning, tr("Counter in use"), UsesText(name, outcome.used_by),
                  QMessageBox::Ok, this);
  box.setObjectName("CounterInUse");
  box.exec();
}

// `shown` is read only while the fields are filled. Change relies on this: it passes a counter
// that lives in the document, which its own apply function then alters.
CounterEditor::CounterEditor(const QString& title, const Counter& shown, Apply apply,
                             QWidget* parent)
    : QDialog(parent), apply_(std::move(apply)) {
  setObjectName("CounterEditor");
  setWindowTitle(title);
  setAccessibleName(title);
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(
      tr("&Name (letters, digits and _, at most %1 characters):").arg(kLongestCounterName), this);
  label->setObjectName("CounterNameLabel");
  layout->addWidget(label);
  name_ = new QLineEdit(Text(shown.name), this);
  name_->setObjectName("CounterName");
  name_->setAccessibleName(tr("Counter name"));
  label->setBuddy(name_);
  layout->addWidget(name_);

  // Radio buttons with the same parent exclude each other, so checking one of the two is enough,
  // and Typed() needs to read only per_player_.
  per_server_ = new QRadioButton(tr("One for the &whole server"), this);
  per_server_->setObjectName("CounterForServer");
  per_server_->setAccessibleName(tr("One counter for the whole server"));
  per_player_ =
      new QRadioButton(tr("One per &player (set back to 0 when the player leaves)"), this);
  per_player_->setObjectName("CounterPerPlayer");
  per_player_->setAccessibleName(tr("One counter per player"));
  (shown.per_player ? per_player_ : per_server_)->setChecked(true);
  layout->addWidget(per_server_);
  layout->addWidget(per_player_);

  reset_each_round_ = new QCheckBox(tr("Set back to 0 at each &round start"), this);
  reset_each_round_->setObjectName("CounterResetEachRound");
  reset_each_round_->setAccessibleName(tr("Reset at each round start"));
  reset_each_round_->setChecked(shown.reset_each_round);
  layout->addWidget(reset_each_round_);

  problem_ = new QLabel(this);
  problem_->setObjectName("CounterProblem");
  problem_->setAccessibleName(tr("Why the name is refused"));
  problem_->setWordWrap(true);
  problem_->setStyleSheet("color: #b00020");
  // Hidden until a name is refused, so an untouched editor shows no empty line for it.
  problem_->hide();
  layout->addWidget(problem_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->setObjectName("CounterEditorButtons");
  buttons->button(QDialogButtonBox::Ok)->setObjectName("CounterOk");
  buttons->button(QDialogButtonBox::Cancel)->setObjectName("CounterCancel");
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  name_->selectAll();
  name_->setFocus();
}

Counter CounterEditor::Typed() const {
  // Only the ends are trimmed: " kills " is tried as "kills", while a space inside the name goes
  // on to apply_ to be judged there.
  return {.name = name_->text().trimmed().toStdString(),
          .per_player = per_player_->isChecked(),
          .reset_each_round = reset_each_round_->isChecked()};
}

void CounterEditor::accept() {
  const Counter counter = Typed();
  // apply_ makes the change as well as judging it, so a result without a fault means the work is
  // done and the dialog only has to close.
  if (const std::optional<CounterNameFault> fault = apply_(counter)) {
    problem_->setText(CountersDialog::FaultText(counter.name, *fault));
    problem_->show();
    name_->selectAll();
    name_->setFocus();
    // Leaving without QDialog::accept() keeps exec() running. The refused name is selected, so
    // typing replaces it, and the reason stays visible until another refusal rewrites it or the
    // dialog closes.
    return;
  }
  QDialog::accept();
}

}  // namespace quorvel
