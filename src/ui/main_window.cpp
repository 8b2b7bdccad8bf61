#include "ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QTreeView>
#include <QTreeWidget>
#include <QWhatsThis>
#include <utility>

#include "app/printable_text.h"
#include "app/project_snapshot.h"
#include "ui/plugin_tree_model.h"
#include "app/save_folder.h"
#include "app/start_up.h"
#include "catalog/record_summary.h"
#include "codegen/plugin_checks.h"
#include "codegen/source_writer.h"
#include "editing/add_command.h"
#include "editing/add_event.h"
#include "editing/tree_edits.h"

// The pictures live in a static library: their resource must be registered by hand.
static void InitPictures() { Q_INIT_RESOURCE(pictures); }

namespace quorvel {
namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kPositionRole = Qt::UserRole;

QRect Twips(int left, int top, int width, int height) {
  return QRect(left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel,
               height / kTwipsPerPixel);
}

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

template <typename W>
W* Place(W* widget, const char* name, QRect geometry) {
  widget->setObjectName(name);
  widget->setGeometry(geometry);
  return widget;
}

QLabel* AddLabel(QWidget* parent, const char* name, const char* caption, QRect geometry) {
  return Place(new QLabel(caption, parent), name, geometry);
}

QPushButton* AddButton(QWidget* parent, const char* name, const char* caption, QRect geometry) {
  auto* button = Place(new QPushButton(caption, parent), name, geometry);
  button->setAccessibleName(caption);
  return button;
}

QLineEdit* AddText(QWidget* parent, const char* name, QLabel* label, QRect geometry) {
  auto* edit = Place(new QLineEdit(parent), name, geometry);
  edit->setMaxLength(kWholeText);
  edit->setAccessibleName(label->text());
  label->setBuddy(edit);
  return edit;
}

// The help topic number of the help file, and the short help "?" shows for the widget.
void SetHelp(QWidget* widget, int topic, const char* help) {
  widget->setProperty("helpTopic", topic);
  widget->setWhatsThis(help);
}

QString GroupTip(const PaletteNode& group) {
  if (group.children.empty()) return "An empty group: it holds nothing to add.";
  return QString("A group of %1: open it and pick a command.")
      .arg(group.children.size() == 1 ? QString("one entry")
                                      : QString("%1 entries").arg(group.children.size()));
}

// A command palette entry whose tooltip is written when it is first shown: a palette of
// thousands of plug-in commands starts without describing each of them.
class PaletteItem : public QTreeWidgetItem {
 public:
  // The palette is complete before the window fills its view, so `node` stays where it is.
  explicit PaletteItem(const PaletteNode& node) : node_(node) {}

  QVariant data(int column, int role) const override {
    // The tooltip is also the accessible description: both are worded when first asked for.
    if (column != 0 || (role != Qt::ToolTipRole && role != Qt::AccessibleDescriptionRole)) {
      return QTreeWidgetItem::data(column, role);
    }
    return node_.record.empty() ? GroupTip(node_) : Text(DescribeRecord(node_.record));
  }

 private:
  const PaletteNode& node_;
};

void ShowFailure(QWidget* parent, const SaveResult& result) {
  QMessageBox box(QMessageBox::Critical, "Quorvel",
                  QString("The plugin was not saved to \"%1\".\n\n%2")
                      .arg(Text(PrintablePath(result.path)), Text(result.detail)),
                  QMessageBox::Ok, parent);
  box.setObjectName("SaveError");
  box.exec();
}

// The file went into the documents folder: without this the user would look for it beside the
// program.
void ShowSavedInDocuments(QWidget* parent, const SaveResult& result,
                          const std::filesystem::path& program_folder) {
  QMessageBox box(QMessageBox::Information, "Quorvel",
                  QString("The plugin was saved to \"%1\".\n\nThe program folder \"%2\" cannot "
                          "be written into, so the file went into your documents folder.")
                      .arg(Text(result.path.string()), Text(program_folder.string())),
                  QMessageBox::Ok, parent);
  box.setObjectName("SavedInDocuments");
  box.exec();
}


// Tells what the checks found in a plugin that was saved all the same.
void ShowProblems(QWidget* parent, const SaveResult& result,
                  const std::vector<SourceProblem>& problems) {
  QString text = QString("The plugin was saved to \"%1\", but its source has problems:\n")
                     .arg(Text(PrintablePath(result.path)));
  for (const SourceProblem& problem : problems) text += "\n- " + Text(problem.message);
  QMessageBox box(QMessageBox::Warning, "Quorvel", text, QMessageBox::Ok, parent);
  box.setObjectName("SaveWarning");
  box.exec();
}

// Asks before a read-only file is replaced; true to replace it.
bool AskReplaceReadOnly(QWidget* parent, const SaveResult& result) {
  QMessageBox box(QMessageBox::Question, "Quorvel",
                  QString("The file \"%1\" is read-only. Replace it all the same? It stays "
                          "read-only.")
                      .arg(Text(PrintablePath(result.path))),
                  QMessageBox::Yes | QMessageBox::No, parent);
  box.setObjectName("ReplaceReadOnly");
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

}  // namespace

MainWindow::MainWindow(std::filesystem::path program_folder, QWidget* parent)
    : MainWindow(ProgramPlaces{.program_folder = std::move(program_folder)}, parent) {}

MainWindow::MainWindow(ProgramPlaces places, QWidget* parent)
    : QWidget(parent), places_(std::move(places)), prompt_(this) {
  setObjectName("MainWindow");
  setWindowTitle("Quorvel");
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(8850 / kTwipsPerPixel, 9705 / kTwipsPerPixel);
  // The layout is fixed in pixels: a compact sans serif keeps every caption inside its label.
  QFont window_font("Arial");
  window_font.setStyleHint(QFont::SansSerif);
  window_font.setPixelSize(11);
  setFont(window_font);

  InitPictures();
  StartUp(project_, places_, picture_loader_);
  for (const std::string& line : StartUpReport(project_)) qWarning().noquote() << Text(line);
  pictures_ =
      std::make_unique<PictureSet>(project_.image_list1, project_.image_list2, picture_loader_);
  BuildWidgets();
  FillPalettes();
  ShowIncludes();
  ConnectHandlers();
  ConnectChangeSignals();
  saved_snapshot_ = ProjectSnapshot(project_);
}

MainWindow::~MainWindow() {
  // The model unhooks itself from the core tree before the project goes.
  delete tree_model_;
}

void MainWindow::BuildWidgets() {
  tree_model_ = new PluginTreeModel(project_.tree, *pictures_);
  tree_view_ = Place(new QTreeView(this), "TreeView1", Twips(120, 120, 4215, 3495));
  tree_view_->setModel(tree_model_);
  tree_view_->setHeaderHidden(true);
  tree_view_->setRootIsDecorated(true);  // lines join the root nodes too
  tree_view_->setIconSize(QSize(16, 16));
  tree_view_->setUniformRowHeights(true);
  tree_view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tree_view_->setSelectionMode(QAbstractItemView::SingleSelection);
  tree_view_->setAccessibleName("Plugin tree");
  SetHelp(tree_view_, 1000,
          "The plugin you are building: its events, each with the commands it runs. Select an "
          "event before adding a command; select a node to delete or move it.");

  SetHelp(AddButton(this, "Command7", "U", Twips(4440, 3000, 255, 255)), 1011,
          "U moves the selected event or command one place up among its neighbours, with "
          "everything under it. Ctrl+Up does the same.");
  SetHelp(AddButton(this, "Command8", "D", Twips(4680, 3000, 255, 255)), 1012,
          "D moves the selected event or command one place down among its neighbours, with "
          "everything under it. Ctrl+Down does the same.");
  SetHelp(AddButton(this, "Command5", "Delete", Twips(4440, 3240, 1215, 375)), 1001,
          "Delete removes the selected event or command, with everything under it. The Delete "
          "key does the same.");
  AddButton(this, "Command4", "Command4", Twips(4440, 1200, 735, 375))->hide();

  auto* help = AddButton(this, "Command6", "?", Twips(8520, 0, 375, 375));
  QFont help_font("Arial");
  help_font.setPointSizeF(9.75);
  help_font.setBold(true);
  help->setFont(help_font);
  help->setStyleSheet(
      "QPushButton { background-color: rgb(192, 192, 255); border: 1px solid rgb(96, 96, 176);"
      " border-radius: 3px; }"
      "QPushButton:pressed { background-color: rgb(160, 160, 232); }");
  help->setAccessibleDescription("Click, then click any part of the window to learn about it");

  AddLabel(this, "Label1", "Events:", Twips(120, 3720, 1335, 255));
  event_view_ = Place(new QListWidget(this), "ListView1", Twips(120, 3960, 4095, 2535));
  event_view_->setViewMode(QListView::IconMode);
  event_view_->setIconSize(QSize(32, 32));
  event_view_->setGridSize(QSize(84, 62));
  event_view_->setMovement(QListView::Static);
  event_view_->setResizeMode(QListView::Adjust);
  event_view_->setWordWrap(true);
  event_view_->setTextElideMode(Qt::ElideNone);
  event_view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  event_view_->setAccessibleName("Events:");
  SetHelp(event_view_, 1002,
          "Events are what the server reacts to. Select one and press Add Event, or double-click "
          "it, to put it into the plugin.");

  AddLabel(this, "Label2", "Commands:", Twips(4320, 3720, 975, 255));
  command_view_ = Place(new QTreeWidget(this), "TreeView2", Twips(4320, 3960, 4455, 2535));
  command_view_->setHeaderHidden(true);
  command_view_->setIconSize(QSize(32, 32));
  command_view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  command_view_->setAccessibleName("Commands:");
  SetHelp(command_view_, 1003,
          "Commands are what an event does. Select an event in the plugin, then a command here, "
          "and press Add Command or double-click the command.");

  SetHelp(AddButton(this, "Command1", "Add Event", Twips(120, 6480, 1455, 375)), 1002,
          "Add Event puts the selected event at the end of the plugin and asks for its "
          "settings.");
  SetHelp(AddButton(this, "Command2", "Add Command", Twips(4320, 6480, 1455, 375)), 1003,
          "Add Command puts the selected command under the selected event and asks for its "
          "settings.");
  AddLabel(this, "Label8", "Quorvel - Version 1.2", Twips(120, 6960, 2895, 255));

  auto* info = Place(new QGroupBox("Plugin Info", this), "Frame1", Twips(3120, 6960, 5535, 1095));
  struct InfoText {
    const char* label_name;
    const char* caption;
    QRect label;
    const char* name;
    QRect box;
    int topic;
    const char* help;
    std::string PluginInfo::*field;
  };
  const InfoText texts[] = {
      {"Label4", "Name:", Twips(120, 240, 735, 255), "Text2", Twips(720, 240, 2415, 285), 1006,
       "The plugin's name, as the server lists it.", &PluginInfo::name},
      {"Label5", "Version:", Twips(3240, 240, 735, 255), "Text3", Twips(3840, 240, 1575, 285), 1007,
       "The plugin's version, for example 1.0.", &PluginInfo::version},
      {"Label6", "Author:", Twips(120, 600, 1215, 255), "Text4", Twips(720, 600, 1335, 285), 1008,
       "Who wrote the plugin.", &PluginInfo::author},
      {"Label7", "Description:", Twips(2160, 600, 975, 255), "Text5", Twips(3000, 600, 2415, 285),
       1009, "One line about the plugin, written as a comment at the top of the file.",
       &PluginInfo::description},
  };
  for (const InfoText& text : texts) {
    QLineEdit* edit = AddText(info, text.name,
                              AddLabel(info, text.label_name, text.caption, text.label), text.box);
    SetHelp(edit, text.topic, text.help);
    connect(edit, &QLineEdit::textChanged, this, [this, field = text.field](const QString& typed) {
      project_.info.*field = typed.toStdString();
    });
  }

  auto* expert = Place(new QGroupBox("Expert Mode", this), "Frame2", Twips(3120, 8160, 5535, 1455));
  AddLabel(expert, "Label9", "Includes:", Twips(240, 240, 735, 255));
  include_view_ = Place(new QListWidget(expert), "List3", Twips(240, 480, 2295, 840));
  include_view_->setAccessibleName("Includes:");
  SetHelp(include_view_, 1010,
          "The modules the plugin needs. Adding a command adds its module; the list only grows.");

  file_name_edit_ =
      AddText(this, "Text1", AddLabel(this, "Label3", "Filename:", Twips(120, 9360, 735, 255)),
              Twips(840, 9360, 1095, 285));
  SetHelp(file_name_edit_, 1004,
          "The name of the source file, without \".sma\". Save writes it into Quorvel's own "
          "folder, or into your documents folder when Quorvel's folder cannot be written into.");
  connect(file_name_edit_, &QLineEdit::textChanged, this,
          [this](const QString& typed) { project_.info.file_name = typed.toStdString(); });
  AddButton(this, "Command3", "Save", Twips(2040, 9360, 855, 255));
}

void MainWindow::FillPalettes() {
  for (std::size_t i = 0; i < project_.events.size(); ++i) {
    const EventEntry& entry = project_.events[i];
    auto* item = new QListWidgetItem(pictures_->Large(entry.icon), Text(entry.caption));
    item->setData(kPositionRole, static_cast<int>(i) + 1);
    const QString tip = Text(DescribeRecord(entry.record));
    item->setToolTip(tip);
    item->setData(Qt::AccessibleDescriptionRole, tip);
    event_view_->addItem(item);
  }
  // Built apart from the view and handed to it whole, so that the view hears of it once.
  std::vector<QTreeWidgetItem*> items(project_.commands.size() + 1, nullptr);
  QList<QTreeWidgetItem*> roots;
  for (int position = 1; position <= static_cast<int>(project_.commands.size()); ++position) {
    const PaletteNode& node = project_.commands.at(position);
    auto* item = new PaletteItem(node);
    item->setText(0, Text(node.caption));
    item->setIcon(0, pictures_->Large(node.picture));
    item->setData(0, kPositionRole, position);
    if (node.parent == 0) {
      roots.append(item);
    } else {
      items[node.parent]->addChild(item);
    }
    items[position] = item;
  }
  command_view_->addTopLevelItems(roots);
}

void MainWindow::ConnectHandlers() {
  auto on_click = [this](const char* name, auto slot) {
    connect(findChild<QPushButton*>(name), &QPushButton::clicked, this, slot);
  };
  on_click("Command1", &MainWindow::AddEventClicked);
  on_click("Command2", &MainWindow::AddCommandClicked);
  on_click("Command5", &MainWindow::DeleteClicked);
  on_click("Command7", &MainWindow::MoveUpClicked);
  on_click("Command8", &MainWindow::MoveDownClicked);
  on_click("Command3", &MainWindow::SaveClicked);
  on_click("Command4", &MainWindow::ShowSelectedRecord);
  on_click("Command6", [] { QWhatsThis::enterWhatsThisMode(); });

  event_view_->viewport()->installEventFilter(this);
  command_view_->viewport()->installEventFilter(this);
  connect(tree_view_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &MainWindow::TreeSelectionChanged);

  // A key that reaches the window while a dialog is open (before the dialog has taken the
  // focus) belongs to no one: the window's shortcuts act only when no dialog is open.
  auto shortcut = [this](QWidget* scope, QKeySequence keys, void (MainWindow::*slot)()) {
    connect(new QShortcut(keys, scope, nullptr, nullptr, Qt::WidgetShortcut), &QShortcut::activated,
            this, [this, slot] {
              if (QApplication::activeModalWidget() == nullptr) (this->*slot)();
            });
  };
  shortcut(tree_view_, QKeySequence::Delete, &MainWindow::DeleteClicked);
  shortcut(tree_view_, QKeySequence(Qt::CTRL | Qt::Key_Up), &MainWindow::MoveUpClicked);
  shortcut(tree_view_, QKeySequence(Qt::CTRL | Qt::Key_Down), &MainWindow::MoveDownClicked);
  shortcut(event_view_, QKeySequence(Qt::Key_Return), &MainWindow::AddEventClicked);
  shortcut(command_view_, QKeySequence(Qt::Key_Return), &MainWindow::AddCommandClicked);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // A double-click acts on the palette's selection wherever it lands, so a click on the empty
  // part of a palette keeps the selection instead of clearing it.
  if (event->type() == QEvent::MouseButtonPress) {
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    if (watched == event_view_->viewport()) return !event_view_->indexAt(at).isValid();
    if (watched == command_view_->viewport()) return !command_view_->indexAt(at).isValid();
  }
  if (event->type() == QEvent::MouseButtonDblClick) {
    if (watched == event_view_->viewport()) {
      AddEventClicked();
    } else if (watched == command_view_->viewport()) {
      const QList<QTreeWidgetItem*> selected = command_view_->selectedItems();
      if (!selected.isEmpty() && selected.front()->childCount() == 0) AddCommandClicked();
    }
  }
  return QWidget::eventFilter(watched, event);
}

std::optional<int> MainWindow::SelectedEventPosition() const {
  const QList<QListWidgetItem*> selected = event_view_->selectedItems();
  if (selected.isEmpty()) return std::nullopt;
  return selected.front()->data(kPositionRole).toInt();
}

std::optional<int> MainWindow::SelectedCommandPosition() const {
  const QList<QTreeWidgetItem*> selected = command_view_->selectedItems();
  if (selected.isEmpty()) return std::nullopt;
  return selected.front()->data(0, kPositionRole).toInt();
}

void MainWindow::AddEventClicked() {
  if (adding_) return;
  const QScopedValueRollback<bool> asking(adding_, true);
  AddEvent(project_, SelectedEventPosition(), prompt_);
  ShowIncludes();
}

void MainWindow::AddCommandClicked() {
  if (adding_) return;
  const QScopedValueRollback<bool> asking(adding_, true);
  const std::size_t before = project_.tree.size();
  AddCommand(project_, SelectedCommandPosition(), prompt_);
  // A node that just got its first child opens, so the new command can be seen.
  const TreeNode* selected = project_.tree.selected();
  if (project_.tree.size() > before && selected != nullptr) {
    const TreeNode& event = RootOf(*selected);
    if (event.children.size() == 1) tree_view_->expand(tree_model_->IndexOf(&event));
  }
  ShowIncludes();
}

// While an add asks, its new node must stay where it is: the tree is not edited meanwhile.
void MainWindow::DeleteClicked() {
  if (!adding_ && DeleteSelectedNode(project_.tree)) ShowTreeSelection();
}

void MainWindow::MoveUpClicked() {
  if (!adding_ && MoveSelectedNodeUp(project_.tree)) ShowTreeSelection();
}

void MainWindow::MoveDownClicked() {
  if (!adding_ && MoveSelectedNodeDown(project_.tree)) ShowTreeSelection();
}

bool MainWindow::SaveClicked() {
  PlacedSave saved = SaveSourceWhereItCan(project_, places_, CanWriteInto(places_.program_folder));
  if (saved.result.status == SaveStatus::kReadOnly) {
    if (!AskReplaceReadOnly(this, saved.result)) return false;
    saved = SaveSourceWhereItCan(project_, places_, CanWriteInto(places_.program_folder),
                                 {.replace_read_only = true});
  }
  if (saved.result.status != SaveStatus::kSaved) {
    ShowFailure(this, saved.result);
    return false;
  }
  if (saved.in_documents) ShowSavedInDocuments(this, saved.result, places_.program_folder);
  saved_snapshot_ = ProjectSnapshot(project_);
  if (const std::vector<SourceProblem> problems = CheckPlugin(project_); !problems.empty()) {
    ShowProblems(this, saved.result, problems);
  }
  return true;
}

void MainWindow::ShowSelectedRecord() {
  const TreeNode* selected = project_.tree.selected();
  if (selected == nullptr) return;
  QMessageBox::information(this, "Quorvel", Text(selected->record), QMessageBox::Ok);
}

void MainWindow::ShowIncludes() {
  const auto& names = project_.includes.names();
  const bool grew = static_cast<std::size_t>(include_view_->count()) < names.size();
  for (std::size_t i = include_view_->count(); i < names.size(); ++i) {
    include_view_->addItem(Text(names[i]));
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
  for (QLineEdit* edit : findChildren<QLineEdit*>()) {
    connect(edit, &QLineEdit::textChanged, this, changed);
  }
}

void MainWindow::ReplacePlugin(const std::function<void(PluginProject&)>& replace) {
  tree_model_->Reset([&] { replace(project_); });
  {
    // Each box writes through as it is set: the same texts, so the project keeps them.
    const PluginInfo info = project_.info;
    QLineEdit* boxes[] = {file_name_edit_, findChild<QLineEdit*>("Text2"),
                          findChild<QLineEdit*>("Text3"), findChild<QLineEdit*>("Text4"),
                          findChild<QLineEdit*>("Text5")};
    const std::string* texts[] = {&info.file_name, &info.name, &info.version, &info.author,
                                  &info.description};
    for (int i = 0; i < 5; ++i) {
      const QSignalBlocker quiet(boxes[i]);
      boxes[i]->setText(Text(*texts[i]));
    }
  }
  include_view_->clear();
  for (const std::string& name : project_.includes.names()) include_view_->addItem(Text(name));
  ShowTreeSelection();
  emit selectedNodeChanged(QString());
  emit documentChanged();
}

bool MainWindow::EditSelectedNode(const std::function<void(PluginProject&, TreeNode&)>& edit) {
  TreeNode* node = project_.tree.selected();
  if (adding_ || node == nullptr) return false;
  const QScopedValueRollback<bool> asking(adding_, true);
  edit(project_, *node);
  ShowIncludes();
  return true;
}

bool MainWindow::SelectNode(const QString& key) {
  TreeNode* node = project_.tree.Find(key.toStdString());
  if (node == nullptr) return false;
  project_.tree.Select(node);
  ShowTreeSelection();
  return true;
}

void MainWindow::ShowTreeSelection() {
  const QModelIndex selected = tree_model_->IndexOf(project_.tree.selected());
  if (selected.isValid()) {
    tree_view_->selectionModel()->setCurrentIndex(selected, QItemSelectionModel::ClearAndSelect);
    tree_view_->scrollTo(selected);
  } else {
    tree_view_->selectionModel()->clearSelection();
  }
}

void MainWindow::TreeSelectionChanged() {
  const QModelIndexList selected = tree_view_->selectionModel()->selectedIndexes();
  project_.tree.Select(selected.isEmpty() ? nullptr : PluginTreeModel::NodeAt(selected.front()));
  const TreeNode* node = project_.tree.selected();
  emit selectedNodeChanged(node == nullptr ? QString() : Text(node->key));
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (ProjectSnapshot(project_) == saved_snapshot_) {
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
