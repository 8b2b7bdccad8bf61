#include "ui/plugin_form.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeWidget>
#include <vector>

#include "codegen/plugin_checks.h"
#include "ui/help_mode.h"
#include "ui/palette_clicks.h"
#include "ui/palette_filters.h"
#include "ui/palette_views.h"
#include "ui/plugin_form_layout.h"
#include "ui/plugin_session.h"
#include "ui/plugin_tree_model.h"
#include "ui/plugin_tree_view.h"
#include "ui/qt_text.h"
#include "ui/save_messages.h"

namespace quorvel {
namespace {

std::size_t IndexOf(Part part) { return static_cast<std::size_t>(part); }

// The palettes' least sizes, the first form's: at the form's least size they have them and the
// plugin tree has the rest; room the form gains goes to the tree until it is twice their size.
constexpr QSize kEventPaletteLeast{273, 169};
constexpr QSize kCommandPaletteLeast{297, 169};
// How many characters the file name box shows (Qt's boxes show seventeen), and how many module
// names the include list shows, each as wide as this many characters.
constexpr int kFileNameCharacters = 10;
constexpr int kIncludesShown = 4;
constexpr int kIncludeCharacters = 25;

// The grid of the window or of a frame: the first form's margins and gaps.
QGridLayout* MakeGrid(QWidget* owner, bool frame) {
  auto* grid = new QGridLayout(owner);
  if (frame) {
    grid->setContentsMargins(8, 2, 8, 8);
  } else {
    grid->setContentsMargins(8, 8, 5, 6);
  }
  grid->setHorizontalSpacing(7);
  grid->setVerticalSpacing(frame ? 5 : 6);
  return grid;
}

// A button of one letter: a square as tall as a line of its font and `margin` pixels, wider
// when its caption is more than a letter in the window's language.
void MakeSquare(QPushButton* button, int margin) {
  const QFontMetrics metrics = button->fontMetrics();
  const int side = metrics.height() + margin;
  const QStyle* style = button->style();
  const int text = metrics.horizontalAdvance(QString(button->text()).remove('&')) +
                   style->pixelMetric(QStyle::PM_ButtonMargin) +
                   2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth);
  button->setFixedSize(std::max(side, text), side);
}

// A new widget of the kind `place` names, showing its caption.
QWidget* MakeWidget(const WidgetPlace& place, QWidget* parent) {
  switch (place.kind) {
    case WidgetKind::kLabel:
      return new QLabel(Caption(place), parent);
    case WidgetKind::kButton: {
      auto* button = new QPushButton(Caption(place), parent);
      button->setAccessibleName(Caption(place));
      return button;
    }
    case WidgetKind::kLineEdit: {
      auto* edit = new QLineEdit(parent);
      edit->setMaxLength(kWholeText);
      edit->setPlaceholderText(PlaceholderText(place));
      // A line without a label is named by its caption.
      if (place.caption != nullptr) edit->setAccessibleName(Caption(place));
      return edit;
    }
    case WidgetKind::kListWidget:
      return new QListWidget(parent);
    case WidgetKind::kTreeWidget:
      return new QTreeWidget(parent);
    case WidgetKind::kTreeView: {
      auto* view = new PluginTreeView(parent);
      view->setAccessibleName(Caption(place));
      return view;
    }
    case WidgetKind::kGroupBox:
      return new QGroupBox(Caption(place), parent);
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

// The event palette's cells hold each caption whole under its picture: a caption whose words
// need more room than the first form's cells (a longer word in another language) widens or
// heightens them all, as the view's delegate measures it.
void FitEventGrid(QListWidget& view) {
  QSize cell = view.gridSize();
  for (int i = 0; i < view.count(); ++i) {
    QStyleOptionViewItem option;
    option.initFrom(view.viewport());
    option.font = view.font();
    option.decorationSize = view.iconSize();
    option.decorationPosition = QStyleOptionViewItem::Top;
    option.displayAlignment = Qt::AlignHCenter | Qt::AlignBottom;
    option.features = QStyleOptionViewItem::WrapText | QStyleOptionViewItem::HasDisplay |
                      QStyleOptionViewItem::HasDecoration;
    option.rect = QRect(QPoint(), view.gridSize());
    cell = cell.expandedTo(view.itemDelegate()->sizeHint(option, view.model()->index(i, 0)));
  }
  view.setGridSize(cell);
}

}  // namespace

PluginForm::PluginForm(PluginSession& session, QWidget* parent)
    : QWidget(parent), session_(session) {
  setObjectName("MainWindow");
  setWindowTitle("Quorvel");
  // The captions were written for a compact sans serif; the layout gives a longer one its room.
  QFont window_font(kPluginFormFont);
  window_font.setStyleHint(QFont::SansSerif);
  window_font.setPixelSize(11);
  setFont(window_font);

  BuildWidgets();
  LayOutWidgets();
  FillPalettes();
  ShowIncludes();
  session_.SetDialogParent(this);
  ConnectHandlers();
  ConnectSession();
}

QSize PluginForm::sizeHint() const { return minimumSize(); }

void PluginForm::BuildWidgets() {
  for (const WidgetPlace& place : PluginFormLayout()) {
    Q_ASSERT(parts_[IndexOf(place.part)] == nullptr && "one place per part");
    QWidget* parent = place.frame ? parts_[IndexOf(*place.frame)] : this;
    QWidget* widget = MakeWidget(place, parent);
    widget->setObjectName(place.object_name);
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

  plugin_tree_view_->setModel(session_.tree_model());
  plugin_tree_view_->setIconSize(QSize(16, 16));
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

// The parts whose size is their own, not their cell's.
void PluginForm::SizeParts() {
  MakeSquare(move_up_button_, 5);
  MakeSquare(move_down_button_, 5);
  MakeSquare(help_button_, 10);
  event_palette_view_->setMinimumSize(kEventPaletteLeast);
  command_palette_view_->setMinimumSize(kCommandPaletteLeast);
  const int x_width = file_name_box_->fontMetrics().horizontalAdvance(QLatin1Char('x'));
  file_name_box_->setFixedWidth(file_name_box_->sizeHint().width() -
                                (17 - kFileNameCharacters) * x_width);
  const QFontMetrics list_metrics = include_list_view_->fontMetrics();
  const int list_frame = 2 * include_list_view_->frameWidth();
  include_list_view_->setFixedSize(
      list_metrics.averageCharWidth() * kIncludeCharacters + list_frame,
      list_metrics.height() * kIncludesShown + list_frame);
}

// Puts every part into the grid of its frame, at its cell, and gives its stretch to its cell's
// last column and first row; the form cannot be made smaller than its least size.
void PluginForm::LayOutWidgets() {
  SizeParts();
  const auto grid_of = [this](std::optional<Part> frame) {
    QWidget* owner = frame ? parts_[IndexOf(*frame)] : this;
    if (auto* grid = qobject_cast<QGridLayout*>(owner->layout())) return grid;
    return MakeGrid(owner, frame.has_value());
  };
  for (const WidgetPlace& place : PluginFormLayout()) {
    QGridLayout* grid = grid_of(place.frame);
    const GridCell& cell = place.cell;
    grid->addWidget(parts_[IndexOf(place.part)], cell.row, cell.column, cell.rows, cell.columns,
                    cell.align);
    const int last_column = cell.column + cell.columns - 1;
    grid->setColumnStretch(last_column,
                           std::max(grid->columnStretch(last_column), place.stretch.across));
    grid->setRowStretch(cell.row, std::max(grid->rowStretch(cell.row), place.stretch.down));
  }
  setMinimumSize(layout()->minimumSize().expandedTo(kPluginFormSize));
}

void PluginForm::FillPalettes() {
  ShowEventPalette(session_.catalogue().events(), session_.pictures(), *event_palette_view_);
  ShowCommandPalette(session_.catalogue().commands(), session_.pictures(), *command_palette_view_);
  FitEventGrid(*event_palette_view_);
}

void PluginForm::ConnectHandlers() {
  for (const InfoField field : kInfoFields) {
    QLineEdit* box = InfoBox(field);
    connect(box, &QLineEdit::textChanged, this,
            [this, field](const QString& typed) { session_.Type(field, typed.toStdString()); });
    // Leaving a box ends its typing: typing there again is a step of its own.
    connect(box, &QLineEdit::editingFinished, this, [this] { session_.EndTyping(); });
    // Undo and Redo keys reach the window's undo stack, not the box's own history.
    box->installEventFilter(this);
  }

  connect(add_event_button_, &QPushButton::clicked, this, &PluginForm::AddEventClicked);
  connect(add_command_button_, &QPushButton::clicked, this, &PluginForm::AddCommandClicked);
  connect(delete_button_, &QPushButton::clicked, this, &PluginForm::DeleteClicked);
  connect(move_up_button_, &QPushButton::clicked, this, &PluginForm::MoveUpClicked);
  connect(move_down_button_, &QPushButton::clicked, this, &PluginForm::MoveDownClicked);
  connect(save_button_, &QPushButton::clicked, this, &PluginForm::SaveClicked);
  connect(show_record_button_, &QPushButton::clicked, this, &PluginForm::ShowSelectedRecord);
  auto* palette_clicks = new PaletteClicks(*event_palette_view_, *command_palette_view_, this);
  connect(palette_clicks, &PaletteClicks::addEventAsked, this, &PluginForm::AddEventClicked);
  connect(palette_clicks, &PaletteClicks::addCommandAsked, this, &PluginForm::AddCommandClicked);
  auto* filters = new PaletteFilters(
      session_.catalogue(), *PartAs<QLineEdit>(parts_, Part::kEventFilter), *event_palette_view_,
      *PartAs<QLineEdit>(parts_, Part::kCommandFilter), *command_palette_view_, *this);
  connect(filters, &PaletteFilters::addEventAsked, this, &PluginForm::AddEventClicked);
  connect(filters, &PaletteFilters::addCommandAsked, this, &PluginForm::AddCommandClicked);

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

const TreeNode* PluginForm::SelectedNode() const {
  const QModelIndexList selected = plugin_tree_view_->selectionModel()->selectedIndexes();
  return selected.isEmpty() ? nullptr : PluginTreeModel::NodeAt(selected.front());
}

void PluginForm::AddEventClicked() { session_.AddEvent(SelectedEventPosition()); }

void PluginForm::AddCommandClicked() {
  session_.AddCommand(SelectedCommandPosition(), SelectedNode());
}

void PluginForm::DeleteClicked() { session_.Delete(SelectedNode()); }
void PluginForm::MoveUpClicked() { session_.MoveUp(SelectedNode()); }
void PluginForm::MoveDownClicked() { session_.MoveDown(SelectedNode()); }

void PluginForm::SaveClicked() {
  PlacedSave saved = session_.SaveSource();
  if (saved.result.status == SaveStatus::kReadOnly) {
    if (!AskReplaceReadOnly(this, saved.result.path)) return;
    saved = session_.SaveSource({.replace_read_only = true});
  }
  if (saved.result.status != SaveStatus::kSaved) {
    ShowFailure(this, saved.result);
    return;
  }
  if (saved.in_documents) {
    ShowSavedInDocuments(this, saved.result, session_.places().program_folder);
  }
  const std::vector<SourceProblem> problems =
      checked_problems_ ? checked_problems_() : CheckPlugin(session_.document());
  if (!problems.empty()) {
    ShowProblems(this, saved.result, problems);
  }
}

void PluginForm::ShowSelectedRecord() {
  const TreeNode* selected = SelectedNode();
  if (selected == nullptr) return;
  QMessageBox::information(this, "Quorvel", Text(selected->record), QMessageBox::Ok);
}

// What the session changed, shown: the tree model follows the tree by itself.
void PluginForm::ConnectSession() {
  connect(&session_, &PluginSession::nodeAdded, this, &PluginForm::OpenForFirstChild);
  connect(&session_, &PluginSession::selectAsked, this, &PluginForm::SelectInTree);
  connect(&session_, &PluginSession::includesChanged, this, &PluginForm::ShowIncludes);
  connect(&session_, &PluginSession::infoChanged, this, &PluginForm::ShowInfo);
  connect(&session_, &PluginSession::documentReplaced, this, &PluginForm::ShowReplacedDocument);
  connect(&session_, &PluginSession::addRefused, this, [this](const QString& caption) {
    QMessageBox box(QMessageBox::Warning, "Quorvel",
                    tr("\"%1\" cannot be added again: the numbers that tell its copies "
                       "apart are used up in this project, so a project file could not "
                       "keep another. Nothing was added.")
                        .arg(caption),
                    QMessageBox::Ok, this);
    box.setObjectName("AddRefused");
    box.exec();
  });
  connect(plugin_tree_view_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] {
            const TreeNode* node = SelectedNode();
            emit selectedNodeChanged(node == nullptr ? QString() : Text(node->key));
          });
}

// A node that just got its first child opens, so that the new node can be seen; later ones leave
// it as the user left it.
void PluginForm::OpenForFirstChild(const TreeNode* added) {
  const TreeNode* parent = added->parent;
  if (parent != nullptr && parent->children.size() == 1) {
    plugin_tree_view_->expand(session_.tree_model()->IndexOf(parent));
  }
}

// Adds put names at the end of the include list, and their undo takes them away from the end.
void PluginForm::ShowIncludes() {
  const auto& names = session_.document().includes.names();
  while (static_cast<std::size_t>(include_list_view_->count()) > names.size()) {
    delete include_list_view_->takeItem(include_list_view_->count() - 1);
  }
  for (std::size_t i = include_list_view_->count(); i < names.size(); ++i) {
    include_list_view_->addItem(Text(names[i]));
  }
}

// The box shows the text the session holds now, without making a step of it.
void PluginForm::ShowInfo(InfoField field) {
  QLineEdit* box = InfoBox(field);
  const QSignalBlocker quiet(box);
  box->setText(Text(InfoText(session_.document().info, field)));
}

// An opened or restored project shows every command: each node that holds others opens, as
// adding a first child opens it (a project file keeps no open state).
void PluginForm::ShowReplacedDocument() {
  for (const InfoField field : kInfoFields) ShowInfo(field);
  include_list_view_->clear();
  ShowIncludes();
  plugin_tree_view_->expandAll();
  SelectInTree(nullptr);
  emit selectedNodeChanged(QString());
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

bool PluginForm::SelectNode(const QString& key) {
  const TreeNode* node = session_.document().tree.Find(key.toStdString());
  if (node == nullptr) return false;
  SelectInTree(node);
  return true;
}

void PluginForm::SelectInTree(const TreeNode* node) {
  const QModelIndex index = session_.tree_model()->IndexOf(node);
  if (index.isValid()) {
    plugin_tree_view_->selectionModel()->setCurrentIndex(index,
                                                         QItemSelectionModel::ClearAndSelect);
    plugin_tree_view_->scrollTo(index);
  } else {
    plugin_tree_view_->selectionModel()->clearSelection();
  }
}

}  // namespace quorvel
