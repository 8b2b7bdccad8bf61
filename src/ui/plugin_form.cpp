#include "ui/plugin_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QTreeWidget>
#include <QKeyEvent>
#include <QUndoStack>
#include <utility>
#include <vector>

#include "app/save_folder.h"
#include "app/start_up.h"
#include "codegen/plugin_checks.h"
#include "codegen/source_writer.h"
#include "editing/add_command.h"
#include "editing/add_event.h"
#include "editing/tree_edits.h"
#include "ui/help_mode.h"
#include "editing/reversible_edits.h"
#include "ui/plugin_form_layout.h"
#include "ui/palette_clicks.h"
#include "ui/palette_views.h"
#include "ui/plugin_tree_model.h"
#include "ui/plugin_tree_view.h"
#include "ui/save_messages.h"

// The pictures live in a static library: their resource must be registered by hand.
static void InitPictures() { Q_INIT_RESOURCE(pictures); }

namespace quorvel {
namespace {

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::size_t IndexOf(Part part) { return static_cast<std::size_t>(part); }

// A new widget of the kind `place` names, showing its caption.
QWidget* MakeWidget(const WidgetPlace& place, QWidget* parent) {
  switch (place.kind) {
    case WidgetKind::kLabel:
      return new QLabel(place.caption, parent);
    case WidgetKind::kButton: {
      auto* button = new QPushButton(place.caption, parent);
      button->setAccessibleName(place.caption);
      return button;
    }
    case WidgetKind::kLineEdit: {
      auto* edit = new QLineEdit(parent);
      edit->setMaxLength(kWholeText);
      return edit;
    }
    case WidgetKind::kListWidget:
      return new QListWidget(parent);
    case WidgetKind::kTreeWidget:
      return new QTreeWidget(parent);
    case WidgetKind::kTreeView: {
      auto* view = new PluginTreeView(parent);
      view->setAccessibleName(place.caption);
      return view;
    }
    case WidgetKind::kGroupBox:
      return new QGroupBox(place.caption, parent);
  }
  Q_UNREACHABLE();
}

// The widget made for `part`, as the class the layout made it.
template <typename W>
W* PartAs(const std::array<QWidget*, kPartCount>& parts, Part part) {
  auto* widget = qobject_cast<W*>(parts[IndexOf(part)]);
  Q_ASSERT(widget != nullptr);
  return widget;
}

}  // namespace

WindowStart StartProgram(const ProgramPlaces& places) {
  QtPictureLoader loader;
  Catalogue catalogue = LoadCatalogue(places, loader);
  for (const std::string& line : StartUpReport(catalogue.loading())) {
    qWarning().noquote() << Text(line);
  }
  return {std::move(catalogue), NewDocument(), std::move(loader)};
}

PluginForm::PluginForm(std::filesystem::path program_folder, QWidget* parent)
    : PluginForm(ProgramPlaces{.program_folder = std::move(program_folder)}, parent) {}

PluginForm::PluginForm(ProgramPlaces places, QWidget* parent)
    : PluginForm(StartProgram(places), places, parent) {}

PluginForm::PluginForm(WindowStart start, ProgramPlaces places, QWidget* parent)
    : QWidget(parent),
      places_(std::move(places)),
      catalogue_(std::move(start.catalogue)),
      document_(std::move(start.document)),
      decoded_pictures_(std::move(start.decoded_pictures)),
      prompt_(this) {
  setObjectName("MainWindow");
  setWindowTitle("Quorvel");
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(kPluginFormSize);
  // The layout is fixed in pixels: a compact sans serif keeps every caption inside its label.
  QFont window_font("Arial");
  window_font.setStyleHint(QFont::SansSerif);
  window_font.setPixelSize(11);
  setFont(window_font);

  InitPictures();
  pictures_ = std::make_unique<PictureSet>(catalogue_.pictures(), decoded_pictures_);
  BuildWidgets();
  FillPalettes();
  ShowIncludes();
  undo_stack_ = new QUndoStack(this);
  undo_stack_->setObjectName("UndoStack");
  step_hooks_ = {.tree_changed = [this](const TreeNode* select) { ShowStepOfTree(select); },
                 .info_changed = [this](InfoField field) { ShowStepOfInfo(field); }};
  ConnectHandlers();
  ConnectChangeSignals();
}

PluginForm::~PluginForm() {
  // The steps hold subtrees and call back into the window: they go first.
  delete undo_stack_;
  // The model unhooks itself from the core tree before the document goes.
  delete tree_model_;
}

void PluginForm::BuildWidgets() {
  for (const WidgetPlace& place : PluginFormLayout()) {
    Q_ASSERT(parts_[IndexOf(place.part)] == nullptr && "one place per part");
    QWidget* parent = place.frame ? parts_[IndexOf(*place.frame)] : this;
    QWidget* widget = MakeWidget(place, parent);
    widget->setObjectName(place.object_name);
    widget->setGeometry(place.rect);
    if (place.label) {
      auto* label = PartAs<QLabel>(parts_, *place.label);
      widget->setAccessibleName(label->text());
      label->setBuddy(widget);
    }
    parts_[IndexOf(place.part)] = widget;
  }

  plugin_tree_view_ = PartAs<PluginTreeView>(parts_, Part::kPluginTree);
  event_palette_view_ = PartAs<QListWidget>(parts_, Part::kEventPalette);
  command_palette_view_ = PartAs<QTreeWidget>(parts_, Part::kCommandPalette);
  include_list_view_ = PartAs<QListWidget>(parts_, Part::kIncludeList);
  move_up_button_ = PartAs<QPushButton>(parts_, Part::kMoveUpButton);
  move_down_button_ = PartAs<QPushButton>(parts_, Part::kMoveDownButton);
  delete_button_ = PartAs<QPushButton>(parts_, Part::kDeleteButton);
  show_record_button_ = PartAs<QPushButton>(parts_, Part::kShowRecordButton);
  help_button_ = PartAs<QPushButton>(parts_, Part::kHelpButton);
  add_event_button_ = PartAs<QPushButton>(parts_, Part::kAddEventButton);
  add_command_button_ = PartAs<QPushButton>(parts_, Part::kAddCommandButton);
  save_button_ = PartAs<QPushButton>(parts_, Part::kSaveButton);
  name_box_ = PartAs<QLineEdit>(parts_, Part::kNameBox);
  plugin_version_box_ = PartAs<QLineEdit>(parts_, Part::kPluginVersionBox);
  author_box_ = PartAs<QLineEdit>(parts_, Part::kAuthorBox);
  description_box_ = PartAs<QLineEdit>(parts_, Part::kDescriptionBox);
  file_name_box_ = PartAs<QLineEdit>(parts_, Part::kFileNameBox);

  tree_model_ = new PluginTreeModel(document_.tree, *pictures_);
  plugin_tree_view_->setModel(tree_model_);
  plugin_tree_view_->setHeaderHidden(true);
  plugin_tree_view_->setRootIsDecorated(true);  // lines join the root nodes too
  plugin_tree_view_->setIconSize(QSize(16, 16));
  plugin_tree_view_->setUniformRowHeights(true);
  plugin_tree_view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  plugin_tree_view_->setSelectionMode(QAbstractItemView::SingleSelection);

  show_record_button_->hide();

  new HelpMode(*help_button_, parts_);  // a child of the button

  event_palette_view_->setViewMode(QListView::IconMode);
  event_palette_view_->setIconSize(QSize(32, 32));
  event_palette_view_->setGridSize(QSize(84, 62));
  event_palette_view_->setMovement(QListView::Static);
  event_palette_view_->setResizeMode(QListView::Adjust);
  event_palette_view_->setWordWrap(true);
  event_palette_view_->setTextElideMode(Qt::ElideNone);
  event_palette_view_->setEditTriggers(QAbstractItemView::NoEditTriggers);

  command_palette_view_->setHeaderHidden(true);
  command_palette_view_->setIconSize(QSize(32, 32));
  command_palette_view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void PluginForm::FillPalettes() {
  ShowEventPalette(catalogue_.events(), *pictures_, *event_palette_view_);
  ShowCommandPalette(catalogue_.commands(), *pictures_, *command_palette_view_);
}

void PluginForm::ConnectHandlers() {
  for (const InfoField field : {InfoField::kName, InfoField::kVersion, InfoField::kAuthor,
                                InfoField::kDescription, InfoField::kFileName}) {
    QLineEdit* box = InfoBox(field);
    connect(box, &QLineEdit::textChanged, this,
            [this, field](const QString& typed) { InfoTyped(field, typed); });
    // Leaving a box ends its typing: typing there again is a step of its own.
    connect(box, &QLineEdit::editingFinished, this, [this] { ++typing_session_; });
    // Undo and Redo keys reach the window's undo stack, not the box's own history.
    box->installEventFilter(this);
  }

  connect(add_event_button_, &QPushButton::clicked, this, &PluginForm::AddEventClicked);
  connect(add_command_button_, &QPushButton::clicked, this, &PluginForm::AddCommandClicked);
  connect(delete_button_, &QPushButton::clicked, this, &PluginForm::DeleteClicked);
  connect(move_up_button_, &QPushButton::clicked, this, &PluginForm::MoveUpClicked);
  connect(move_down_button_, &QPushButton::clicked, this, &PluginForm::MoveDownClicked);
  // What Save did, the user has been shown already.
  connect(save_button_, &QPushButton::clicked, this, [this] { static_cast<void>(SaveClicked()); });
  connect(show_record_button_, &QPushButton::clicked, this, &PluginForm::ShowSelectedRecord);
  auto* palette_clicks = new PaletteClicks(*event_palette_view_, *command_palette_view_, this);
  connect(palette_clicks, &PaletteClicks::addEventAsked, this, &PluginForm::AddEventClicked);
  connect(palette_clicks, &PaletteClicks::addCommandAsked, this, &PluginForm::AddCommandClicked);

  // A key that reaches the window while a dialog is open (before the dialog has taken the
  // focus) belongs to no one: the window's shortcuts act only when no dialog is open.
  auto shortcut = [this](QWidget* scope, QKeySequence keys, void (PluginForm::*slot)()) {
    connect(new QShortcut(keys, scope, nullptr, nullptr, Qt::WidgetShortcut), &QShortcut::activated,
            this, [this, slot] {
              if (QApplication::activeModalWidget() == nullptr) (this->*slot)();
            });
  };
  shortcut(plugin_tree_view_, QKeySequence::Delete, &PluginForm::DeleteClicked);
  shortcut(plugin_tree_view_, QKeySequence(Qt::CTRL | Qt::Key_Up), &PluginForm::MoveUpClicked);
  shortcut(plugin_tree_view_, QKeySequence(Qt::CTRL | Qt::Key_Down), &PluginForm::MoveDownClicked);
  shortcut(event_palette_view_, QKeySequence(Qt::Key_Return), &PluginForm::AddEventClicked);
  shortcut(command_palette_view_, QKeySequence(Qt::Key_Return), &PluginForm::AddCommandClicked);
}

bool PluginForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
    if (qobject_cast<QLineEdit*>(watched) != nullptr) {
      const auto* key = static_cast<QKeyEvent*>(event);
      // Left unaccepted, a shortcut override lets the window's Undo and Redo take the keys.
      if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
          key->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Y)) {
        return true;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

std::optional<int> PluginForm::SelectedEventPosition() const {
  const QList<QListWidgetItem*> selected = event_palette_view_->selectedItems();
  if (selected.isEmpty()) return std::nullopt;
  return selected.front()->data(kPalettePositionRole).toInt();
}

std::optional<int> PluginForm::SelectedCommandPosition() const {
  const QList<QTreeWidgetItem*> selected = command_palette_view_->selectedItems();
  if (selected.isEmpty()) return std::nullopt;
  return selected.front()->data(0, kPalettePositionRole).toInt();
}

TreeNode* PluginForm::SelectedTreeNode() const {
  const QModelIndexList selected = plugin_tree_view_->selectionModel()->selectedIndexes();
  return selected.isEmpty() ? nullptr : PluginTreeModel::NodeAt(selected.front());
}

const TreeNode* PluginForm::SelectedNode() const { return SelectedTreeNode(); }

void PluginForm::AddEventClicked() {
  if (adding_) return;
  const QScopedValueRollback<bool> asking(adding_, true);
  ReversibleAdd reversible =
      AddEventReversibly(document_, catalogue_, SelectedEventPosition(), prompt_);
  const AddResult& added = reversible.result;
  switch (added.outcome) {
    case AddOutcome::kNoPaletteEntry:
    case AddOutcome::kNoRecord:
    case AddOutcome::kNoTarget:
    case AddOutcome::kDuplicateKey:
    case AddOutcome::kCounterSpent:
      return;  // nothing changed
    case AddOutcome::kFillStopped:
    case AddOutcome::kAdded:
      // The event's module went into the include list as soon as the node was added.
      ShowIncludes();
      PushTreeStep("Add " + Text(added.added->caption), std::move(reversible.reversible));
      return;
  }
}

void PluginForm::AddCommandClicked() {
  if (adding_) return;
  const QScopedValueRollback<bool> asking(adding_, true);
  ReversibleAdd reversible = AddCommandReversibly(document_, catalogue_, SelectedCommandPosition(),
                                                  SelectedTreeNode(), prompt_);
  const AddResult& added = reversible.result;
  switch (added.outcome) {
    case AddOutcome::kNoPaletteEntry:
    case AddOutcome::kNoRecord:
    case AddOutcome::kNoTarget:
    case AddOutcome::kDuplicateKey:
      return;  // nothing changed that the window shows
    case AddOutcome::kCounterSpent: {
      QMessageBox box(QMessageBox::Warning, "Quorvel",
                      QString("\"%1\" cannot be added again: the numbers that tell its copies "
                              "apart are used up in this project, so a project file could not "
                              "keep another. Nothing was added.")
                          .arg(Text(catalogue_.CommandAt(SelectedCommandPosition())->caption)),
                      QMessageBox::Ok, this);
      box.setObjectName("AddRefused");
      box.exec();
      return;
    }
    case AddOutcome::kFillStopped:
    case AddOutcome::kAdded: {
      // What just got its first command opens, so the new command can be seen.
      const TreeNode* holder = added.added->parent;
      if (holder->children.size() == 1) plugin_tree_view_->expand(tree_model_->IndexOf(holder));
      ShowIncludes();
      PushTreeStep("Add " + Text(added.added->caption), std::move(reversible.reversible));
      return;
    }
  }
}

// While an add asks, its new node must stay where it is: the tree is not edited meanwhile.
void PluginForm::DeleteClicked() {
  TreeNode* selected = SelectedTreeNode();
  if (adding_ || selected == nullptr) return;
  const QString text = "Delete " + Text(selected->caption);
  ReversibleTreeEdit deleted = DeleteNodeReversibly(document_, *selected);
  if (!deleted.edit.changed) return;
  SelectInTree(deleted.edit.select);
  PushTreeStep(text, std::move(deleted.reversible));
}

void PluginForm::MoveUpClicked() {
  TreeNode* selected = SelectedTreeNode();
  if (adding_ || selected == nullptr) return;
  ReversibleTreeEdit moved = MoveNodeUpReversibly(document_, *selected);
  if (!moved.edit.changed) return;
  SelectInTree(moved.edit.select);
  PushTreeStep("Move " + Text(selected->caption) + " Up", std::move(moved.reversible));
}

void PluginForm::MoveDownClicked() {
  TreeNode* selected = SelectedTreeNode();
  if (adding_ || selected == nullptr) return;
  ReversibleTreeEdit moved = MoveNodeDownReversibly(document_, *selected);
  if (!moved.edit.changed) return;
  SelectInTree(moved.edit.select);
  PushTreeStep("Move " + Text(selected->caption) + " Down", std::move(moved.reversible));
}

void PluginForm::PushTreeStep(const QString& text, std::unique_ptr<ReversibleEdit> edit) {
  ++typing_session_;  // another action ends the typing in a box
  undo_stack_->push(new TreeStep(text, std::move(edit), document_, step_hooks_));
  plugin_tree_view_->LayOutChangedRows();
}

void PluginForm::InfoTyped(InfoField field, const QString& typed) {
  std::unique_ptr<InfoTextEdit> edit = SetInfoText(document_, field, typed.toStdString());
  if (edit == nullptr) return;
  undo_stack_->push(new InfoStep(std::move(edit), typing_session_, document_, step_hooks_));
}

// The tree model followed the tree's changes row by row; the include list and the selection
// follow here.
void PluginForm::ShowStepOfTree(const TreeNode* select) {
  ++typing_session_;
  ShowIncludes();
  SelectInTree(select);
  plugin_tree_view_->LayOutChangedRows();
  emit documentChanged();
}

// The box shows the text the step gave back, without making a step of it.
void PluginForm::ShowStepOfInfo(InfoField field) {
  QLineEdit* box = InfoBox(field);
  {
    const QSignalBlocker quiet(box);
    box->setText(Text(InfoText(document_.info, field)));
  }
  ++typing_session_;  // typing after an undo starts a step of its own
  emit documentChanged();
}

QLineEdit* PluginForm::InfoBox(InfoField field) const {
  switch (field) {
    case InfoField::kFileName:
      return file_name_box_;
    case InfoField::kName:
      return name_box_;
    case InfoField::kVersion:
      return plugin_version_box_;
    case InfoField::kAuthor:
      return author_box_;
    case InfoField::kDescription:
      return description_box_;
  }
  Q_UNREACHABLE();
}

bool PluginForm::HasUnsavedChanges() const { return !undo_stack_->isClean(); }

bool PluginForm::SaveClicked() {
  PlacedSave saved = SaveSourceWhereItCan(document_, places_, CanWriteInto(places_.program_folder));
  if (saved.result.status == SaveStatus::kReadOnly) {
    if (!AskReplaceReadOnly(this, saved.result)) return false;
    saved = SaveSourceWhereItCan(document_, places_, CanWriteInto(places_.program_folder),
                                 {.replace_read_only = true});
  }
  if (saved.result.status != SaveStatus::kSaved) {
    ShowFailure(this, saved.result);
    return false;
  }
  if (saved.in_documents) ShowSavedInDocuments(this, saved.result, places_.program_folder);
  if (source_save_is_saving_) undo_stack_->setClean();
  if (const std::vector<SourceProblem> problems = CheckPlugin(document_); !problems.empty()) {
    ShowProblems(this, saved.result, problems);
  }
  return true;
}

void PluginForm::ShowSelectedRecord() {
  const TreeNode* selected = SelectedTreeNode();
  if (selected == nullptr) return;
  QMessageBox::information(this, "Quorvel", Text(selected->record), QMessageBox::Ok);
}

// Adds put names at the end of the include list, and their undo takes them away from the end.
void PluginForm::ShowIncludes() {
  const auto& names = document_.includes.names();
  bool changed = false;
  while (static_cast<std::size_t>(include_list_view_->count()) > names.size()) {
    delete include_list_view_->takeItem(include_list_view_->count() - 1);
    changed = true;
  }
  for (std::size_t i = include_list_view_->count(); i < names.size(); ++i) {
    include_list_view_->addItem(Text(names[i]));
    changed = true;
  }
  if (changed) emit documentChanged();
}

// The tree model hears of every change of the core tree, whoever makes it; the texts are
// written through as they are typed; the includes change only where ShowIncludes shows them.
void PluginForm::ConnectChangeSignals() {
  const auto changed = [this] { emit documentChanged(); };
  connect(tree_model_, &QAbstractItemModel::rowsInserted, this, changed);
  connect(tree_model_, &QAbstractItemModel::rowsRemoved, this, changed);
  connect(tree_model_, &QAbstractItemModel::rowsMoved, this, changed);
  connect(tree_model_, &QAbstractItemModel::dataChanged, this, changed);
  connect(tree_model_, &QAbstractItemModel::modelReset, this, changed);
  for (QLineEdit* box : {name_box_, plugin_version_box_, author_box_, description_box_,
                         file_name_box_}) {
    connect(box, &QLineEdit::textChanged, this, changed);
  }
  connect(plugin_tree_view_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] {
            const TreeNode* node = SelectedTreeNode();
            emit selectedNodeChanged(node == nullptr ? QString() : Text(node->key));
          });
}

void PluginForm::ReplaceDocument(const std::function<void(Document&)>& replace) {
  // The steps hold subtrees and keys of the document that goes.
  undo_stack_->clear();
  ++typing_session_;
  tree_model_->Reset([&] { replace(document_); });
  for (const InfoField field : {InfoField::kFileName, InfoField::kName, InfoField::kVersion,
                                InfoField::kAuthor, InfoField::kDescription}) {
    QLineEdit* box = InfoBox(field);
    const QSignalBlocker quiet(box);  // the texts are the document's already: no step
    box->setText(Text(InfoText(document_.info, field)));
  }
  include_list_view_->clear();
  for (const std::string& name : document_.includes.names()) {
    include_list_view_->addItem(Text(name));
  }
  SelectInTree(nullptr);
  emit selectedNodeChanged(QString());
  emit documentChanged();
}

std::optional<EditAnswersOutcome> PluginForm::EditSelectedAnswers() {
  TreeNode* node = SelectedTreeNode();
  if (adding_ || node == nullptr) return std::nullopt;
  const QScopedValueRollback<bool> asking(adding_, true);
  const QString text = "Edit Answers of " + Text(node->caption);
  ReversibleAnswers edited = EditAnswersReversibly(document_, catalogue_, *node, prompt_);
  if (edited.reversible != nullptr) {
    ShowIncludes();
    PushTreeStep(text, std::move(edited.reversible));
  }
  return edited.outcome;
}

bool PluginForm::SelectNode(const QString& key) {
  const TreeNode* node = document_.tree.Find(key.toStdString());
  if (node == nullptr) return false;
  SelectInTree(node);
  return true;
}

void PluginForm::SelectInTree(const TreeNode* node) {
  const QModelIndex index = tree_model_->IndexOf(node);
  if (index.isValid()) {
    plugin_tree_view_->selectionModel()->setCurrentIndex(index,
                                                         QItemSelectionModel::ClearAndSelect);
    plugin_tree_view_->scrollTo(index);
  } else {
    plugin_tree_view_->selectionModel()->clearSelection();
  }
}

void PluginForm::closeEvent(QCloseEvent* event) {
  if (!HasUnsavedChanges()) {
    event->accept();
    return;
  }
  QMessageBox box(QMessageBox::Question, "Quorvel",
                  "The plugin has changes that are not saved. Save them before closing?",
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
  box.setObjectName("ClosePrompt");
  box.setDefaultButton(QMessageBox::Save);
  switch (box.exec()) {
    case QMessageBox::Save:
      if (SaveClicked()) {
        event->accept();
      } else {
        event->ignore();
      }
      return;
    case QMessageBox::Discard:
      event->accept();
      return;
    default:
      event->ignore();
  }
}

}  // namespace quorvel
