#include "ui/main_window.h"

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
#include <QTreeView>
#include <QTreeWidget>
#include <utility>
#include <vector>

#include "app/project_snapshot.h"
#include "app/save_folder.h"
#include "app/start_up.h"
#include "codegen/plugin_checks.h"
#include "codegen/source_writer.h"
#include "editing/add_command.h"
#include "editing/add_event.h"
#include "editing/tree_edits.h"
#include "ui/help_mode.h"
#include "ui/main_window_layout.h"
#include "ui/palette_clicks.h"
#include "ui/palette_views.h"
#include "ui/plugin_tree_model.h"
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
      auto* view = new QTreeView(parent);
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

MainWindow::MainWindow(std::filesystem::path program_folder, QWidget* parent)
    : MainWindow(ProgramPlaces{.program_folder = std::move(program_folder)}, parent) {}

MainWindow::MainWindow(ProgramPlaces places, QWidget* parent)
    : MainWindow(StartProgram(places), places, parent) {}

MainWindow::MainWindow(WindowStart start, ProgramPlaces places, QWidget* parent)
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
  setFixedSize(kMainWindowSize);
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
  ConnectHandlers();
  ConnectChangeSignals();
  saved_snapshot_ = ProjectSnapshot(document_);
}

MainWindow::~MainWindow() {
  // The model unhooks itself from the core tree before the document goes.
  delete tree_model_;
}

void MainWindow::BuildWidgets() {
  for (const WidgetPlace& place : MainWindowLayout()) {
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

  plugin_tree_view_ = PartAs<QTreeView>(parts_, Part::kPluginTree);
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

void MainWindow::FillPalettes() {
  ShowEventPalette(catalogue_.events(), *pictures_, *event_palette_view_);
  ShowCommandPalette(catalogue_.commands(), *pictures_, *command_palette_view_);
}

void MainWindow::ConnectHandlers() {
  const std::pair<QLineEdit*, std::string PluginInfo::*> info_boxes[] = {
      {name_box_, &PluginInfo::name},           {plugin_version_box_, &PluginInfo::version},
      {author_box_, &PluginInfo::author},       {description_box_, &PluginInfo::description},
      {file_name_box_, &PluginInfo::file_name},
  };
  for (const auto& [box, field] : info_boxes) {
    connect(box, &QLineEdit::textChanged, this,
            [this, field](const QString& typed) { document_.info.*field = typed.toStdString(); });
  }

  connect(add_event_button_, &QPushButton::clicked, this, &MainWindow::AddEventClicked);
  connect(add_command_button_, &QPushButton::clicked, this, &MainWindow::AddCommandClicked);
  connect(delete_button_, &QPushButton::clicked, this, &MainWindow::DeleteClicked);
  connect(move_up_button_, &QPushButton::clicked, this, &MainWindow::MoveUpClicked);
  connect(move_down_button_, &QPushButton::clicked, this, &MainWindow::MoveDownClicked);
  // What Save did, the user has been shown already.
  connect(save_button_, &QPushButton::clicked, this, [this] { static_cast<void>(SaveClicked()); });
  connect(show_record_button_, &QPushButton::clicked, this, &MainWindow::ShowSelectedRecord);
  auto* palette_clicks = new PaletteClicks(*event_palette_view_, *command_palette_view_, this);
  connect(palette_clicks, &PaletteClicks::addEventAsked, this, &MainWindow::AddEventClicked);
  connect(palette_clicks, &PaletteClicks::addCommandAsked, this, &MainWindow::AddCommandClicked);

  // A key that reaches the window while a dialog is open (before the dialog has taken the
  // focus) belongs to no one: the window's shortcuts act only when no dialog is open.
  auto shortcut = [this](QWidget* scope, QKeySequence keys, void (MainWindow::*slot)()) {
    connect(new QShortcut(keys, scope, nullptr, nullptr, Qt::WidgetShortcut), &QShortcut::activated,
            this, [this, slot] {
              if (QApplication::activeModalWidget() == nullptr) (this->*slot)();
            });
  };
  shortcut(plugin_tree_view_, QKeySequence::Delete, &MainWindow::DeleteClicked);
  shortcut(plugin_tree_view_, QKeySequence(Qt::CTRL | Qt::Key_Up), &MainWindow::MoveUpClicked);
  shortcut(plugin_tree_view_, QKeySequence(Qt::CTRL | Qt::Key_Down), &MainWindow::MoveDownClicked);
  shortcut(event_palette_view_, QKeySequence(Qt::Key_Return), &MainWindow::AddEventClicked);
  shortcut(command_palette_view_, QKeySequence(Qt::Key_Return), &MainWindow::AddCommandClicked);
}

std::optional<int> MainWindow::SelectedEventPosition() const {
  const QList<QListWidgetItem*> selected = event_palette_view_->selectedItems();
  if (selected.isEmpty()) return std::nullopt;
  return selected.front()->data(kPalettePositionRole).toInt();
}

std::optional<int> MainWindow::SelectedCommandPosition() const {
  const QList<QTreeWidgetItem*> selected = command_palette_view_->selectedItems();
  if (selected.isEmpty()) return std::nullopt;
  return selected.front()->data(0, kPalettePositionRole).toInt();
}

TreeNode* MainWindow::SelectedTreeNode() const {
  const QModelIndexList selected = plugin_tree_view_->selectionModel()->selectedIndexes();
  return selected.isEmpty() ? nullptr : PluginTreeModel::NodeAt(selected.front());
}

const TreeNode* MainWindow::SelectedNode() const { return SelectedTreeNode(); }

void MainWindow::AddEventClicked() {
  if (adding_) return;
  const QScopedValueRollback<bool> asking(adding_, true);
  const AddResult added = AddEvent(document_, catalogue_, SelectedEventPosition(), prompt_);
  switch (added.outcome) {
    case AddOutcome::kNoPaletteEntry:
    case AddOutcome::kNoRecord:
    case AddOutcome::kNoTarget:
    case AddOutcome::kDuplicateKey:
      return;  // nothing changed
    case AddOutcome::kFillStopped:
    case AddOutcome::kAdded:
      // The event's module went into the include list as soon as the node was added.
      ShowIncludes();
      return;
  }
}

void MainWindow::AddCommandClicked() {
  if (adding_) return;
  const QScopedValueRollback<bool> asking(adding_, true);
  const AddResult added =
      AddCommand(document_, catalogue_, SelectedCommandPosition(), SelectedTreeNode(), prompt_);
  switch (added.outcome) {
    case AddOutcome::kNoPaletteEntry:
    case AddOutcome::kNoRecord:
    case AddOutcome::kNoTarget:
    case AddOutcome::kDuplicateKey:
      return;  // nothing changed that the window shows
    case AddOutcome::kFillStopped:
    case AddOutcome::kAdded: {
      // An event that just got its first command opens, so the new command can be seen.
      const TreeNode& event = RootOf(*added.added);
      if (event.children.size() == 1) plugin_tree_view_->expand(tree_model_->IndexOf(&event));
      ShowIncludes();
      return;
    }
  }
}

// While an add asks, its new node must stay where it is: the tree is not edited meanwhile.
void MainWindow::DeleteClicked() {
  TreeNode* selected = SelectedTreeNode();
  if (adding_ || selected == nullptr) return;
  const TreeEdit edit = DeleteNode(document_.tree, *selected);
  if (edit.changed) SelectInTree(edit.select);
}

void MainWindow::MoveUpClicked() {
  TreeNode* selected = SelectedTreeNode();
  if (adding_ || selected == nullptr) return;
  const TreeEdit edit = MoveNodeUp(document_.tree, *selected);
  if (edit.changed) SelectInTree(edit.select);
}

void MainWindow::MoveDownClicked() {
  TreeNode* selected = SelectedTreeNode();
  if (adding_ || selected == nullptr) return;
  const TreeEdit edit = MoveNodeDown(document_.tree, *selected);
  if (edit.changed) SelectInTree(edit.select);
}

bool MainWindow::SaveClicked() {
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
  saved_snapshot_ = ProjectSnapshot(document_);
  if (const std::vector<SourceProblem> problems = CheckPlugin(document_); !problems.empty()) {
    ShowProblems(this, saved.result, problems);
  }
  return true;
}

void MainWindow::ShowSelectedRecord() {
  const TreeNode* selected = SelectedTreeNode();
  if (selected == nullptr) return;
  QMessageBox::information(this, "Quorvel", Text(selected->record), QMessageBox::Ok);
}

void MainWindow::ShowIncludes() {
  const auto& names = document_.includes.names();
  const bool grew = static_cast<std::size_t>(include_list_view_->count()) < names.size();
  for (std::size_t i = include_list_view_->count(); i < names.size(); ++i) {
    include_list_view_->addItem(Text(names[i]));
  }
  if (grew) emit documentChanged();
}

// The tree model hears of every change of the core tree, whoever makes it; the texts are
// written through as they are typed; the includes change only where ShowIncludes shows them.
void MainWindow::ConnectChangeSignals() {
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

bool MainWindow::SelectNode(const QString& key) {
  const TreeNode* node = document_.tree.Find(key.toStdString());
  if (node == nullptr) return false;
  SelectInTree(node);
  return true;
}

void MainWindow::SelectInTree(const TreeNode* node) {
  const QModelIndex index = tree_model_->IndexOf(node);
  if (index.isValid()) {
    plugin_tree_view_->selectionModel()->setCurrentIndex(index,
                                                         QItemSelectionModel::ClearAndSelect);
    plugin_tree_view_->scrollTo(index);
  } else {
    plugin_tree_view_->selectionModel()->clearSelection();
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (ProjectSnapshot(document_) == saved_snapshot_) {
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
