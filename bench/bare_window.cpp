/*
 * Builds plain Qt copies of the program's windows: the same widgets, captions, pictures and menus,
 * with no signal connected to a handler. The inner window places its widgets at fixed positions
 * and fills its event and command lists from the built-in catalogues. The main window wraps it,
 * adds docks for the generated source and the problems found in a new document, then fills the
 * menus. Pictures are handed out by position from a cache that lives only while the inner window
 * is built. More command groups can be added once that window exists.
 */
#include "bare_window.h"

#include <QDockWidget>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QSyntaxHighlighter>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <map>

#include "app/program_places.h"
#include "app/start_up.h"
#include "catalog/command_palette.h"
#include "catalog/event_palette.h"
#include "codegen/line_sink.h"
#include "codegen/pawn_lexer.h"
#include "codegen/plugin_checks.h"
#include "codegen/source_writer.h"

// The same pictures as the program's, from the same resource.
static void InitPictures() { Q_INIT_RESOURCE(pictures); }

namespace quorvel::bench {
namespace {

// Converts a rectangle from twips to pixels at 15 twips per pixel, the ratio at 96 dots per inch.
// Each number is divided on its own and any remainder dropped: (120, 120, 4215, 3495) becomes (8,
// 8, 281, 233).
QRect Twips(int left, int top, int width, int height) {
  return QRect(left / 15, top / 15, width / 15, height / 15);
}

// Returns the pointer it was given, with its own type, so a widget can be created, placed and
// configured in one expression. The geometry counts from the top left corner of the widget's
// parent.
template <typename W>
W* Place(W* widget, QRect geometry) {
  widget->setGeometry(geometry);
  return widget;
}

// The pictures at their positions, one icon each: file icons, decoded when first painted, or
// plain squares of one colour per position.
class Pictures {
 public:
  explicit Pictures(BarePictures kind) : kind_(kind) {}

  // Hands out the icon for a position, making it on the first request and returning the stored one
  // afterwards, so list items with the same picture share its data.
  QIcon At(int position) {
    // Indexing the map inserts a null icon for a new position, so the null test below means "not
    // made yet". The reference lets the assignments fill the map entry itself.
    QIcon& icon = icons_[position];
    if (!icon.isNull()) return icon;
    if (kind_ == BarePictures::kDecoded) {
      // The number is padded with zeros to two digits, so position 7 gives ":/pictures/07.png".
      icon = QIcon(QString(":/pictures/%1.png").arg(position, 2, 10, QChar('0')));
    } else {
      QPixmap square(32, 32);
      // Steps of 37 degrees keep neighbouring positions apart in hue: 9 gives 333, and 10 gives
      // 370, which wraps to 10. As 37 and 360 share no factor, no hue repeats within 360 positions
      // in a row.
      square.fill(QColor::fromHsv(position * 37 % 360, 160, 200));
      icon = QIcon(square);
    }
    return icon;
  }

 private:
  BarePictures kind_;
  std::map<int, QIcon> icons_;
};

// The Source pane's faces: keywords in bold, comments in italic, the rest plain, for text of
// plain ASCII (the empty plugin's source is).
class BareHighlighter : public QSyntaxHighlighter {
 public:
  explicit BareHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {
    bold_.setFontWeight(QFont::Bold);
    italic_.setFontItalic(true);
  }

 protected:
  // Qt calls this for one line at a time, so a comment spanning lines is carried in the block
  // state: 1 means the line ended inside a block comment, 0 that it did not. The first line sees a
  // previous state of -1 and therefore starts as code.
  void highlightBlock(const QString& text) override {
    const std::string line = text.toStdString();
    const PawnLine lexed = LexPawnLine(
        line, previousBlockState() == 1 ? PawnLineEnd::kBlockComment : PawnLineEnd::kCode);
    for (const PawnToken& token : lexed.tokens) {
      // Token offsets count bytes of the UTF-8 copy while setFormat counts UTF-16 units; the two
      // agree only for ASCII text.
      const int begin = static_cast<int>(token.span.offset);
      const int size = static_cast<int>(token.span.size);
      if (token.kind == PawnTokenKind::kKeyword) setFormat(begin, size, bold_);
      if (token.kind == PawnTokenKind::kComment) setFormat(begin, size, italic_);
    }
    setCurrentBlockState(lexed.end == PawnLineEnd::kBlockComment ? 1 : 0);
  }

 private:
  QTextCharFormat bold_;
  QTextCharFormat italic_;
};

// Adds an entry per caption, each with the same shortcut as the program's where it has one.
void AddEntries(QMenu* menu, std::initializer_list<std::pair<const char*, QKeySequence>> entries) {
  for (const auto& [caption, keys] : entries) {
    // A null caption stands for a separator, and its key sequence is ignored. An entry with an
    // empty key sequence gets no shortcut.
    if (caption == nullptr) {
      menu->addSeparator();
    } else {
      menu->addAction(caption)->setShortcut(keys);
    }
  }
}

QString Text(std::string_view text) {
  // The length is passed along because a string_view need not end in a null character.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

BareWindow::BareWindow(BarePictures kind) {
  // Registers the compiled-in resource before any icon path refers to it. The helper stands
  // outside the namespaces because Q_INIT_RESOURCE cannot be used inside one.
  InitPictures();
  // A local cache is enough: each list or tree item keeps its own QIcon, which shares the picture
  // data and outlives this object.
  Pictures pictures(kind);
  setWindowTitle("Quorvel");
  // No layout manages the widgets below, so they would not follow a change of size.
  setFixedSize(590, 647);
  QFont window_font("Arial");
  window_font.setStyleHint(QFont::SansSerif);
  // The size is in pixels, like the geometry, so the text keeps its proportion to the widgets
  // whatever the screen's dots per inch. Child widgets inherit this font.
  window_font.setPixelSize(11);
  setFont(window_font);

  auto* tree = Place(new QTreeView(this), Twips(120, 120, 4215, 3495));
  // A view does not take ownership of its model, so the tree is made the model's parent to have it
  // deleted along with the view.
  tree->setModel(new QStandardItemModel(tree));
  tree->setHeaderHidden(true);
  tree->setIconSize(QSize(16, 16));
  Place(new QPushButton("U", this), Twips(4440, 3000, 255, 255));
  Place(new QPushButton("D", this), Twips(4680, 3000, 255, 255));
  Place(new QPushButton("Delete", this), Twips(4440, 3240, 1215, 375));
  // Hidden explicitly, so it stays hidden when the window is shown, yet still exists as a child
  // widget.
  Place(new QPushButton("Command4", this), Twips(4440, 1200, 735, 375))->hide();
  auto* help = Place(new QPushButton("?", this), Twips(8520, 0, 375, 375));
  QFont help_font("Arial");
  help_font.setPointSizeF(9.75);
  help_font.setBold(true);
  help->setFont(help_font);
  help->setStyleSheet(
      "QPushButton { background-color: rgb(192, 192, 255); border: 1px solid rgb(96, 96, 176);"
      " border-radius: 3px; }"
      "QPushButton:pressed { background-color: rgb(160, 160, 232); }");

  Place(new QLabel("Events:", this), Twips(120, 3720, 1335, 255));
  Place(new QLineEdit(this), Twips(1455, 3690, 2760, 285))->setPlaceholderText("Find an event…");
  auto* events = Place(new QListWidget(this), Twips(120, 3960, 4095, 2535));
  events->setViewMode(QListView::IconMode);
  events->setIconSize(QSize(32, 32));
  events->setGridSize(QSize(84, 62));
  // Icon mode lets items be dragged about by default; static movement keeps them where the grid
  // puts them.
  events->setMovement(QListView::Static);
  events->setResizeMode(QListView::Adjust);
  events->setWordWrap(true);
  events->setTextElideMode(Qt::ElideNone);
  for (const EventEntry& entry : BuiltInEvents()) {
    // An event without a picture of its own shows picture 1.
    events->addItem(
        new QListWidgetItem(pictures.At(entry.picture.value_or(1)), Text(entry.caption)));
  }

  Place(new QLabel("Commands:", this), Twips(4320, 3720, 975, 255));
  Place(new QLineEdit(this), Twips(5295, 3690, 3480, 285))
      ->setPlaceholderText("Find a command… (Ctrl+F)");
  // Kept in a member because AddGroup appends to this tree after construction.
  command_view_ = Place(new QTreeWidget(this), Twips(4320, 3960, 4455, 2535));
  command_view_->setHeaderHidden(true);
  command_view_->setIconSize(QSize(32, 32));
  CommandPalette palette;
  FillCommandPalette(palette);
  // Palette positions start at 1, so the extra slot lets a position index the vector directly, and
  // slot 0 stays null.
  std::vector<QTreeWidgetItem*> items(palette.size() + 1, nullptr);
  for (int position = 1; position <= static_cast<int>(palette.size()); ++position) {
    // A parent must come at a lower position than its children: a node at 5 with parent 2 reads
    // items[2], filled three rounds earlier. A slot not yet filled is null, and the child would
    // then belong to no tree. Nodes without a parent become top-level items.
    const PaletteNode& node = palette.at(position);
    auto* item = node.parent ? new QTreeWidgetItem(items[static_cast<std::size_t>(*node.parent)])
                             : new QTreeWidgetItem(command_view_);
    item->setText(0, Text(node.caption));
    if (node.picture) item->setIcon(0, pictures.At(*node.picture));
    items[position] = item;
  }

  Place(new QPushButton("Add Event", this), Twips(120, 6480, 1455, 375));
  Place(new QPushButton("Add Command", this), Twips(4320, 6480, 1455, 375));
  Place(new QLabel("Quorvel - Version " QUORVEL_VERSION, this), Twips(120, 6960, 2895, 255));
  auto* info = Place(new QGroupBox("Plugin Info", this), Twips(3120, 6960, 5535, 1095));
  // Positions now count from the group box: this label's (120, 240) is 8 and 16 pixels inside a
  // box at (208, 464), so (216, 480) in the window.
  Place(new QLabel("Name:", info), Twips(120, 240, 735, 255));
  Place(new QLineEdit(info), Twips(720, 240, 2415, 285));
  Place(new QLabel("Version:", info), Twips(3240, 240, 735, 255));
  Place(new QLineEdit(info), Twips(3840, 240, 1575, 285));
  Place(new QLabel("Author:", info), Twips(120, 600, 1215, 255));
  Place(new QLineEdit(info), Twips(720, 600, 1335, 285));
  Place(new QLabel("Description:", info), Twips(2160, 600, 975, 255));
  Place(new QLineEdit(info), Twips(3000, 600, 2415, 285));
  auto* expert = Place(new QGroupBox("Expert Mode", this), Twips(3120, 8160, 5535, 1455));
  Place(new QLabel("Includes:", expert), Twips(240, 240, 735, 255));
  Place(new QListWidget(expert), Twips(240, 480, 2295, 840))->addItem("amxmodx");
  // The parent is the window again, so these three widgets use window positions and sit to the
  // left of the expert box.
  Place(new QLabel("Filename:", this), Twips(120, 9360, 735, 255));
  Place(new QLineEdit(this), Twips(840, 9360, 1095, 285));
  Place(new QPushButton("Save", this), Twips(2040, 9360, 855, 255));
}

// Appends a top-level group after those already in the command tree, with one child per command.
// The group and its commands share a single icon; an empty list leaves a group without children.
void BareWindow::AddGroup(const std::string& caption, const QImage& picture,
                          const std::vector<std::string>& commands) {
  const QIcon icon(QPixmap::fromImage(picture));
  auto* group = new QTreeWidgetItem(command_view_, QStringList(Text(caption)));
  group->setIcon(0, icon);
  for (const std::string& command : commands) {
    (new QTreeWidgetItem(group, QStringList(Text(command))))->setIcon(0, icon);
  }
}

// Assembles the main window in an order that matters: the docks must exist before the View menu
// can take their toggle actions, and the window gets its size before the docks are given theirs.
BareMainWindow::BareMainWindow(const std::filesystem::path& program_folder, BarePictures pictures) {
  setWindowTitle("Untitled - Quorvel");
  setCentralWidget(new BareWindow(pictures));

  // Created without a parent; the dock takes ownership in setWidget below, and the layout makes
  // the text pane a child of this widget.
  auto* source = new QWidget;
  auto* layout = new QVBoxLayout(source);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  (new QToolBar(source))->addAction("Copy All");
  // Finds the tool bar created just above, the only one among this widget's children.
  layout->addWidget(source->findChild<QToolBar*>());
  auto* source_pane = new QPlainTextEdit;
  source_pane->setReadOnly(true);
  source_pane->setLineWrapMode(QPlainTextEdit::NoWrap);
  source_pane->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  // The source text and the problem list are both made from this one document, so they describe
  // the same plugin.
  const Document document = NewDocument();
  StringSink text;
  WriteSource(document, text);
  // The text document owns the highlighter, so no pointer is kept. setPlainText replaces the
  // contents but not the document, which leaves the highlighter attached.
  new BareHighlighter(source_pane->document());
  source_pane->setPlainText(QString::fromStdString(text.text()));
  layout->addWidget(source_pane);
  auto* source_dock = new QDockWidget("Source", this);
  source_dock->setWidget(source);
  addDockWidget(Qt::RightDockWidgetArea, source_dock);

  // The program's Problems list is a table of two columns, severity and problem.
  const std::vector<SourceProblem> found = CheckPlugin(document);
  // The rows are created up front because setItem needs an existing cell; the table then owns the
  // items. With no problems found, only the header remains.
  auto* problems = new QTableWidget(static_cast<int>(found.size()), 2);
  problems->setHorizontalHeaderLabels({"Severity", "Problem"});
  problems->verticalHeader()->hide();
  problems->setShowGrid(false);
  problems->horizontalHeader()->setStretchLastSection(true);
  for (std::size_t row = 0; row < found.size(); ++row) {
    const SourceProblem& problem = found[row];
    problems->setItem(
        static_cast<int>(row), 0,
        new QTableWidgetItem(problem.severity == CheckSeverity::kError ? "Error" : "Warning"));
    problems->setItem(static_cast<int>(row), 1,
                      new QTableWidgetItem(QString::fromStdString(EnglishText(problem))));
  }
  auto* problems_dock = new QDockWidget("Problems", this);
  problems_dock->setWidget(problems);
  addDockWidget(Qt::BottomDockWidgetArea, problems_dock);

  QMenu* file = menuBar()->addMenu("&File");
  // The File menu is filled in several calls because entries appear in the order they are added
  // and the two submenus belong between them.
  AddEntries(file, {{"&New", QKeySequence::New}});
  QMenu* examples = file->addMenu("New from E&xample");
  for (const std::filesystem::path& example :
       ExampleProjects(ProgramPlaces{.program_folder = program_folder})) {
    // The stem drops the folder and the last extension, so "examples/greeting.txt" would be listed
    // as "greeting".
    examples->addAction(QString::fromStdString(example.stem().string()));
  }
  AddEntries(file, {{"&Open Project…", QKeySequence::Open}});
  file->addMenu("Open &Recent");
  AddEntries(file, {{nullptr, {}},
                    {"&Save Project", QKeySequence::Save},
                    {"Save Project &As…", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
                    {"&Export Source As…", {}},
                    {nullptr, {}},
                    {"&Quit", QKeySequence(Qt::CTRL | Qt::Key_Q)}});
  AddEntries(menuBar()->addMenu("&Edit"),
             {{"&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z)},
              {"&Redo", QKeySequence(Qt::CTRL | Qt::Key_Y)},
              {nullptr, {}},
              {"Edit &Answers…", QKeySequence(Qt::Key_F2)},
              {"&Delete", QKeySequence::Delete},
              {"Move &Up", QKeySequence(Qt::CTRL | Qt::Key_Up)},
              {"Move Do&wn", QKeySequence(Qt::CTRL | Qt::Key_Down)},
              {"Move &Out of Block", QKeySequence(Qt::CTRL | Qt::Key_Left)},
              {"Move &Into Block", QKeySequence(Qt::CTRL | Qt::Key_Right)},
              {"&Negate Condition", {}},
              {nullptr, {}},
              {"&Counters…", {}}});
  QMenu* view = menuBar()->addMenu("&View");
  // Qt supplies this checkable action with the dock's title as its caption and already tied to
  // showing and hiding the dock.
  view->addAction(source_dock->toggleViewAction());
  view->addAction(problems_dock->toggleViewAction());
  AddEntries(view, {{nullptr, {}}, {"Reset &Layout", {}}});
  AddEntries(menuBar()->addMenu("&Build"), {{"&Compile", QKeySequence(Qt::Key_F9)},
                                            {"S&top Compiling", {}},
                                            {"Compiler &Settings…", {}},
                                            {nullptr, {}},
                                            {"&Export Compiled Plugin…", {}},
                                            {"&Deploy to Server…", {}},
                                            {"&Remove from Server", {}}});
  AddEntries(menuBar()->addMenu("&Help"), {{"What's This?", QKeySequence(Qt::SHIFT | Qt::Key_F1)},
                                           {nullptr, {}},
                                           {"&About Quorvel", {}}});
  statusBar()->showMessage("Ready.");

  // The program's first size and its panes' first places.
  const QSize size(1180, 860);
  resize(size);
  // Each dock asks for the window's full extent, more than fits beside a central widget fixed at
  // 590 by 647. Qt keeps within the size limits, so the docks get the space that is left: of 1180
  // pixels in width, at most about 590.
  resizeDocks({source_dock}, {size.width()}, Qt::Horizontal);
  resizeDocks({problems_dock}, {size.height()}, Qt::Vertical);
}

}  // namespace quorvel::bench
