/*
 * Drives the plugin form with clicks and keys and checks what its widgets, its document and the
 * saved .sma files then hold. The usual path is to select an event and press Command1, select its
 * node in the tree, select a command and press Command2, and save with Command3. Prompts on the
 * way are answered by a ModalDriver, which must be alive before the press that opens them and
 * takes its answers in the order they are asked. Helpers at the top find palette entries by
 * caption and flatten the plugin tree into indented captions, so a test compares its whole shape
 * at once.
 */
#include "ui/plugin_form.h"

#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>
#include <QWhatsThis>
#include <algorithm>
#include <fstream>
#include <sstream>

#include "../temp_folder.h"
#include "form_window.h"
#include "modal_driver.h"
#include "ui/plugin_form_layout.h"
#include "ui/plugin_tree_view.h"
#include "window_driver.h"

namespace quorvel {
namespace {

// Indexes the layout by the enum's value, so entries must stand in the order of Part.
// WidgetsStandAsTheLayoutSays checks that order for each entry.
const WidgetPlace& PlaceOf(Part part) { return PluginFormLayout()[static_cast<std::size_t>(part)]; }

// The Qt class the layout makes for `kind`.
const char* ClassOf(WidgetKind kind) {
  // There is no default, so a compiler that warns about unhandled enum values can point at a new
  // kind here.
  switch (kind) {
    case WidgetKind::kLabel:
      return "QLabel";
    case WidgetKind::kButton:
      return "QPushButton";
    case WidgetKind::kLineEdit:
      return "QLineEdit";
    case WidgetKind::kListWidget:
      return "QListWidget";
    case WidgetKind::kTreeWidget:
      return "QTreeWidget";
    case WidgetKind::kTreeView:
      // QObject::inherits compares with the class name moc recorded, which includes the namespace.
      return "quorvel::PluginTreeView";
    case WidgetKind::kGroupBox:
      return "QGroupBox";
  }
  // Reached only for a value outside the cases. No class has an empty name, so the inherits check
  // that uses the result then fails.
  return "";
}

QListWidgetItem* EventItem(QWidget& window, const QString& caption) {
  auto* view = Child<QListWidget>(window, "ListView1");
  // Captions are matched whole, and the first match wins if two entries share one. With no match
  // the result is null, which callers must check.
  const QList<QListWidgetItem*> found = view->findItems(caption, Qt::MatchExactly);
  return found.isEmpty() ? nullptr : found.front();
}

// Clicks the event palette entry as a user would.
void ClickEvent(QWidget& window, const QString& caption, bool double_click = false) {
  auto* view = Child<QListWidget>(window, "ListView1");
  QListWidgetItem* item = EventItem(window, caption);
  // QVERIFY returns from the function it stands in, which must return void. A failure here is
  // recorded, but the calling test slot goes on with its next line.
  QVERIFY(item != nullptr);
  // Scroll first: visualItemRect gives viewport coordinates, and for an entry out of sight its
  // centre would lie outside the area that can be clicked.
  view->scrollToItem(item);
  const QPoint at = view->visualItemRect(item).center();
  // Item views take mouse events on their viewport, not on the view itself, and the rectangle is
  // in the viewport's coordinates.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
  // The single click above has already selected the entry, so the double click acts on a selected
  // one, as it does for a user.
  if (double_click) QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
}

QTreeWidgetItem* CommandItem(QWidget& window, const QString& caption) {
  auto* view = Child<QTreeWidget>(window, "TreeView2");
  // Commands sit below groups, and without MatchRecursive only the top-level groups would be
  // searched.
  const QList<QTreeWidgetItem*> found =
      view->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
  return found.isEmpty() ? nullptr : found.front();
}

void ClickCommand(QWidget& window, const QString& caption, bool double_click = false) {
  auto* view = Child<QTreeWidget>(window, "TreeView2");
  QTreeWidgetItem* item = CommandItem(window, caption);
  QVERIFY(item != nullptr);
  // An item under a collapsed parent has no rectangle to click, so each ancestor up to the top
  // level is opened before the scroll.
  for (QTreeWidgetItem* up = item->parent(); up != nullptr; up = up->parent())
    up->setExpanded(true);
  view->scrollToItem(item);
  const QPoint at = view->visualItemRect(item).center();
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
  if (double_click) QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
}

// Clicks the plugin tree node at `path` of rows (root row, child row...).
QStringList TreeCaptions(QWidget& window) {
  // Collects the captions of the plugin tree from the model rather than the view, so rows under
  // collapsed nodes are included.
  auto* model = Child<PluginTreeView>(window, "TreeView1")->model();
  QStringList captions;
  // A std::function, because a lambda held by auto cannot name itself to recurse.
  std::function<void(const QModelIndex&, const QString&)> walk = [&](const QModelIndex& parent,
                                                                     const QString& indent) {
    for (int row = 0; row < model->rowCount(parent); ++row) {
      const QModelIndex index = model->index(row, 0, parent);
      // A node comes before its children, and each level adds two spaces: a command under an event
      // gives "Client Command", "  Give Item". An empty tree gives an empty list.
      captions << indent + index.data().toString();
      walk(index, indent + "  ");
    }
  };
  walk({}, "");
  return captions;
}

void TypeInto(QWidget& window, const char* name, const QString& text) {
  // Keys are sent one by one instead of calling setText, so the box signals textEdited as it does
  // for a user. The text joins what the box already holds.
  QTest::keyClicks(Child<QLineEdit>(window, name), text);
}

void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::create_directories(path.parent_path());
  // Binary mode keeps CR LF and the byte 0x95 as given. The stream is a temporary, closed at the
  // end of the statement, so the file is complete before a window reads it. An existing file is
  // overwritten.
  std::ofstream(path, std::ios::binary) << bytes;
}

// The lines of a plug-in text file: "|" is the separator byte 0x95, each line ends in CR LF.
std::string PluginLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  // Runs over the joined text, so "name|Deep" becomes "name", 0x95, "Deep", CR, LF. A literal "|"
  // can therefore not be written through this helper.
  std::replace(bytes.begin(), bytes.end(), '|', '\x95');
  return bytes;
}

// The depth of the deepest item of a palette: 1 for top-level items.
int DeepestLevel(QTreeWidget& view) {
  // Stays 0 for an empty palette, since the loop below then never runs.
  int deepest = 0;
  for (QTreeWidgetItemIterator it(&view); *it; ++it) {
    int level = 1;
    // Counts the steps up to the top: an item with one parent is at level 2.
    for (QTreeWidgetItem* up = (*it)->parent(); up != nullptr; up = up->parent()) ++level;
    deepest = std::max(deepest, level);
  }
  return deepest;
}

}  // namespace

// Qt Test runs init before and cleanup after each test slot, and for each data row of one, so no
// test sees another's window or files. A slot named with _data supplies the rows for the slot of
// the same name without it.
class PluginFormTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    watchdog_ = std::make_unique<ModalWatchdog>();
    // The folder comes before the window, which is given its path. It is empty at this point, so
    // window_ starts without plug-ins. Tests that need some fill the folder and build a window of
    // their own.
    folder_ = std::make_unique<TempFolder>();
    window_ = std::make_unique<FormWindow>(folder_->path());
    QVERIFY(ShowActive(*window_));
  }

  void cleanup() {
    // The unique_ptr owns the window. Were it also deleted on close, it could be freed twice.
    window_->setAttribute(Qt::WA_DeleteOnClose, false);
    // Torn down in the reverse of init: the window goes while its folder still exists, and the
    // watchdog outlives both.
    window_.reset();
    folder_.reset();
    watchdog_.reset();
  }

  // The window holds every widget of its layout as the layout says: its class, frame, cell,
  // caption, names for screen readers and help.
  void WidgetsStandAsTheLayoutSays() {
    // Checked before anything else because PlaceOf indexes the layout without a bounds check of
    // its own.
    QCOMPARE(PluginFormLayout().size(), kPartCount);
    for (const WidgetPlace& place : PluginFormLayout()) {
      // Compares addresses, not contents: the entry must be the very element that its part's value
      // indexes, which proves that the layout follows the enum's order.
      QVERIFY(&place == &PlaceOf(place.part));
      auto* widget = window_->findChild<QWidget*>(place.object_name);
      QVERIFY2(widget != nullptr, place.object_name);
      QVERIFY2(widget->inherits(ClassOf(place.kind)), place.object_name);
      // A widget without a frame must be a direct child of the object named MainWindow.
      QCOMPARE(widget->parentWidget()->objectName(),
               QString(place.frame ? PlaceOf(*place.frame).object_name : "MainWindow"));
      auto* grid = qobject_cast<QGridLayout*>(widget->parentWidget()->layout());
      // indexOf returns -1 for a widget the grid does not manage, so this also catches a child
      // that was created but never placed.
      QVERIFY2(grid != nullptr && grid->indexOf(widget) >= 0, place.object_name);
      int row = -1, column = -1, rows = 0, columns = 0;
      grid->getItemPosition(grid->indexOf(widget), &row, &column, &rows, &columns);
      QCOMPARE(
          QList<int>({row, column, rows, columns}),
          QList<int>({place.cell.row, place.cell.column, place.cell.rows, place.cell.columns}));
      // The record button is the one widget expected to be hidden, though it still has a cell in
      // the grid.
      const bool shown = place.part != Part::kShowRecordButton;
      QCOMPARE(widget->isVisible(), shown);
      // Stays empty for lists, trees and line edits. The comparison below then requires an empty
      // Caption for those of them not named by their caption.
      QString text;
      if (auto* button = qobject_cast<QPushButton*>(widget)) text = button->text();
      if (auto* label = qobject_cast<QLabel*>(widget)) text = label->text();
      if (auto* frame = qobject_cast<QGroupBox*>(widget)) text = frame->title();
      // A widget that shows no caption (the plugin tree, a line without a label) is named by it.
      const bool named_by_caption = place.kind == WidgetKind::kTreeView ||
                                    (place.kind == WidgetKind::kLineEdit && !place.label);
      QCOMPARE(named_by_caption ? widget->accessibleName() : text, Caption(place));
      if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        QCOMPARE(edit->text(), QString());
        QCOMPARE(edit->placeholderText(), PlaceholderText(place));
      }
      // Whatever is shown must have something for a screen reader to say: an accessible name or
      // its own text.
      if (shown)
        QVERIFY2(!widget->accessibleName().isEmpty() || !text.isEmpty(), place.object_name);
      if (qobject_cast<QPushButton*>(widget)) QCOMPARE(widget->accessibleName(), Caption(place));
      // A box with a label takes its accessible name from that label's caption, not from its own
      // entry.
      if (place.label) QCOMPARE(widget->accessibleName(), Caption(PlaceOf(*place.label)));
      QCOMPARE(widget->whatsThis(), HelpText(place));
      QCOMPARE(widget->property("helpTopic").toInt(), place.help_topic);
    }
    QCOMPARE(Child<QLabel>(*window_, "Label8")->text(), "Quorvel - Version " + ProgramVersion());
  }

  // The sizes the checks of the widgets' places run at: the least, at which the form starts,
  // and larger ones, wider, taller or both.
  void EveryWidgetStandsInsideItsFrame_data() { AddFormSizes(); }
  void EveryWidgetStandsInsideItsFrame() {
    QFETCH(QSize, size);
    QVERIFY(LaidOutAt(size));
    for (const WidgetPlace& place : PluginFormLayout()) {
      QWidget* widget = Child<QWidget>(*window_, place.object_name);
      // isHidden asks whether the widget itself was hidden, so it singles out those left out on
      // purpose.
      if (widget->isHidden()) continue;
      // A widget's geometry is in its parent's coordinates, and so is the parent's contentsRect,
      // so the two compare without mapping.
      QVERIFY2(widget->parentWidget()->contentsRect().contains(widget->geometry()),
               place.object_name);
      // An empty rectangle squeezed to nothing could still lie inside the frame.
      QVERIFY2(!widget->size().isEmpty(), place.object_name);
    }
  }

  // No two widgets of one frame cover each other, but a label and the box it names.
  void NoTwoWidgetsOverlap_data() { AddFormSizes(); }
  void NoTwoWidgetsOverlap() {
    QFETCH(QSize, size);
    QVERIFY(LaidOutAt(size));
    const auto layout = PluginFormLayout();
    for (const WidgetPlace& a : layout) {
      for (const WidgetPlace& b : layout) {
        // The address comparison takes each pair once and drops a widget paired with itself: three
        // entries give three pairs, not nine. It needs both loops to walk the same array. Widgets
        // in different frames are skipped because their geometries have different origins.
        if (&a >= &b || a.frame != b.frame || a.label == b.part || b.label == a.part) continue;
        QWidget* one = Child<QWidget>(*window_, a.object_name);
        QWidget* other = Child<QWidget>(*window_, b.object_name);
        if (one->isHidden() || other->isHidden()) continue;
        QVERIFY2(!one->geometry().intersects(other->geometry()),
                 qPrintable(QString("%1 and %2").arg(a.object_name, b.object_name)));
      }
    }
  }

  // A label stands just above the box it names, left-aligned with it, or on its row to its left
  // with its caption ending before the box.
  void EveryLabelStandsBesideItsBox_data() { AddFormSizes(); }
  void EveryLabelStandsBesideItsBox() {
    QFETCH(QSize, size);
    QVERIFY(LaidOutAt(size));
    int labelled = 0;
    for (const WidgetPlace& place : PluginFormLayout()) {
      if (!place.label) continue;
      ++labelled;
      const QRect box = Child<QWidget>(*window_, place.object_name)->geometry();
      auto* label = Child<QLabel>(*window_, PlaceOf(*place.label).object_name);
      QCOMPARE(label->parentWidget(), Child<QWidget>(*window_, place.object_name)->parentWidget());
      // The buddy link is what moves the focus to the box when a label's mnemonic is pressed.
      QCOMPARE(label->buddy(), Child<QWidget>(*window_, place.object_name));
      const QRect at = label->geometry();
      // QRect::bottom is the last row inside the rectangle, so a label may touch its box: one at y
      // 10 and 16 high ends at 25 and passes with the box at 26.
      const bool above = at.bottom() < box.top() && at.left() == box.left();
      // Measures the caption rather than the label widget, whose rectangle may reach under the
      // box; NoTwoWidgetsOverlap leaves that pair out.
      const int caption_end = at.left() + label->fontMetrics().horizontalAdvance(label->text());
      const bool before = at.top() == box.top() && caption_end < box.left();
      QVERIFY2(above || before, place.object_name);
    }
    // Without the count, a layout that lost its label links would pass, since the loop would check
    // nothing.
    QCOMPARE(labelled, 8);
  }

  // The form starts at its least size, the first form's, and cannot be made smaller.
  void FormStartsAtItsLeastSize() {
    QCOMPARE(window_->windowTitle(), QString("Quorvel"));
    QCOMPARE(kPluginFormSize, QSize(590, 647));
    QCOMPARE(window_->size(), kPluginFormSize);
    QCOMPARE(window_->minimumSize(), kPluginFormSize);
    // Qt limits resize to the minimum size, so the request for 400 x 300 must leave the form at
    // 590 x 647.
    window_->resize(400, 300);
    QCOMPARE(window_->size(), kPluginFormSize);
    // Text boxes and lists are named by their labels for screen readers.
    QCOMPARE(Child<QLineEdit>(*window_, "Text1")->accessibleName(), QString("Filename:"));
    QCOMPARE(Child<QLineEdit>(*window_, "Text5")->accessibleName(), QString("Description:"));
    QCOMPARE(Child<QListWidget>(*window_, "ListView1")->accessibleName(), QString("Events:"));
    QCOMPARE(Child<QListWidget>(*window_, "List3")->accessibleName(), QString("Includes:"));
  }

  // Room the form gains goes to the plugin tree, and to the event palette under it as it widens;
  // once the tree is twice the palettes' height and width, to both palettes too. Buttons,
  // labels and boxes keep their height, the buttons and labels their width too.
  void RoomGoesToTheTreeFirstThenToThePalettes() {
    // Names the widgets allowed to change size in the first step below. It does not claim that
    // each of them does; whatever is not listed must keep its size exactly.
    const QStringList growing = {"TreeView1",     "ListView1", "TreeView2", "EventFilter",
                                 "CommandFilter", "Frame1",    "Frame2",    "Text2",
                                 "Text3",         "Text4",     "Text5",     "Label1",
                                 "Label2",        "Label8",    "Label9"};
    const auto sizes = [&] {
      QMap<QString, QSize> all;
      for (const WidgetPlace& place : PluginFormLayout()) {
        all[place.object_name] = Child<QWidget>(*window_, place.object_name)->size();
      }
      return all;
    };
    // Must be taken before the first resize, as growth is measured from it from here on.
    const QMap<QString, QSize> least = sizes();
    const auto grown = [&](const char* name) {
      return Child<QWidget>(*window_, name)->size() - least[name];
    };

    // A modest step to 710 x 737. The tree takes all of the gain, the event palette under it only
    // the width, and the command palette nothing.
    QVERIFY(LaidOutAt(kPluginFormSize + QSize(120, 90)));
    QCOMPARE(grown("TreeView1"), QSize(120, 90));
    QCOMPARE(grown("ListView1"), QSize(120, 0));
    QCOMPARE(grown("TreeView2"), QSize(0, 0));
    const QMap<QString, QSize> now = sizes();
    for (const WidgetPlace& place : PluginFormLayout()) {
      if (growing.contains(place.object_name)) continue;
      QVERIFY2(now[place.object_name] == least[place.object_name], place.object_name);
    }

    // A large step to 1790 x 1547, far enough for the palettes to share the gain. From here on the
    // growth is compared by order, not by exact numbers.
    QVERIFY(LaidOutAt(kPluginFormSize + QSize(1200, 900)));
    QVERIFY(grown("TreeView2").width() > 0 && grown("TreeView2").height() > 0);
    QVERIFY(grown("ListView1").height() > 0);
    QVERIFY(grown("TreeView1").width() > grown("TreeView2").width());
    QVERIFY(grown("TreeView1").height() > grown("ListView1").height());
    // A filter box keeps pace with the width of its palette but never gets taller.
    QCOMPARE(grown("EventFilter"), QSize(grown("ListView1").width(), 0));
    QCOMPARE(grown("CommandFilter"), QSize(grown("TreeView2").width(), 0));
    for (const char* fixed :
         {"Command1", "Command3", "Command5", "Command6", "Command7", "Text1"}) {
      QVERIFY2(Child<QWidget>(*window_, fixed)->size() == least[fixed], fixed);
    }
  }

  void HelpButtonLooksAndActs() {
    auto* help = Child<QPushButton>(*window_, "Command6");
    QVERIFY(help->font().bold());
    QCOMPARE(help->font().family(), QString("Arial"));
    QCOMPARE(help->font().pointSizeF(), 9.75);
    const QImage face = help->grab().toImage();
    // Sampled at mid-width, three pixels below the top edge, to read the background rather than
    // the caption in the middle of the button.
    QCOMPARE(face.pixelColor(face.width() / 2, 3), QColor(192, 192, 255));

    Click(*window_, "Command6");
    QVERIFY(QWhatsThis::inWhatsThisMode());
    // The mode belongs to the whole application, and left on it would catch the next click as a
    // request for help.
    QWhatsThis::leaveWhatsThisMode();
    const int topics[] = {1000, 1001, 1002, 1003, 1004, 1006, 1007, 1008, 1009, 1010, 1011, 1012};
    for (int topic : topics) {
      // Counts the widgets that carry the topic. A widget without the property yields 0 from
      // toInt, which is none of the topics, so plain child widgets do not count.
      int found = 0;
      for (QWidget* widget : window_->findChildren<QWidget*>()) {
        if (widget->property("helpTopic").toInt() != topic) continue;
        ++found;
        QVERIFY2(!widget->whatsThis().isEmpty(), qPrintable(widget->objectName()));
      }
      QVERIFY2(found >= 1, qPrintable(QString::number(topic)));
    }
  }

  void StartsWithTheStartUpState() {
    // No plug-in has been loaded from the empty folder, so the catalogue holds the built-in
    // pictures and no more.
    QCOMPARE(window_->catalogue().pictures().size(), std::size_t{kBuiltInPictures});
    QVERIFY(window_->document().use_counters.untouched());
    auto* includes = Child<QListWidget>(*window_, "List3");
    QCOMPARE(includes->count(), 1);
    QCOMPARE(includes->item(0)->text(), QString("amxmodx"));
    QCOMPARE(Child<PluginTreeView>(*window_, "TreeView1")->model()->rowCount(), 0);
    QVERIFY(!Child<PluginTreeView>(*window_, "TreeView1")->iconSize().isEmpty());
    QCOMPARE(Child<PluginTreeView>(*window_, "TreeView1")->iconSize(), QSize(16, 16));
    QCOMPARE(Child<QListWidget>(*window_, "ListView1")->iconSize(), QSize(32, 32));
    QCOMPARE(Child<QTreeWidget>(*window_, "TreeView2")->iconSize(), QSize(32, 32));
  }

  void SaveWritesTheFileIntoTheProgramFolder() {
    TypeInto(*window_, "Text1", "first");
    TypeInto(*window_, "Text2", "My \"plugin\"");
    ModalDriver driver;
    Click(*window_, "Command3");
    // Written as typed, and the quote that ends the text early is pointed out after saving.
    QTRY_COMPARE(driver.shown().size(), 1);
    QCOMPARE(driver.shown()[0].object_name, QString("SaveWarning"));
    QVERIFY(driver.shown()[0].text.contains("double quote"));
    const std::string written = ReadFile(folder_->path() / "first.sma");
    // Three things show here: the one starting include, CR LF line ends, and an empty description,
    // which still writes its comment line as "// ".
    QVERIFY(written.starts_with("#include <amxmodx>\r\n\r\n\r\n// \r\n"));
    QVERIFY(written.find("\tregister_plugin(\"My \"plugin\"\",\"\",\"\")\r\n") !=
            std::string::npos);
  }

  void SaveFailureShowsTheReasonAndKeepsTheWindow() {
    // The slash makes this a path into a folder that does not exist, so the file cannot be
    // created. The message names it with the extension added, as "sub/name.sma".
    TypeInto(*window_, "Text1", "sub/name");
    TypeInto(*window_, "Text2", "Kept");
    ModalDriver driver;
    Click(*window_, "Command3");
    QTRY_COMPARE(driver.shown().size(), 1);
    QCOMPARE(driver.shown()[0].object_name, QString("SaveError"));
    QVERIFY(driver.shown()[0].text.contains("sub/name.sma"));
    QCOMPARE(Child<QLineEdit>(*window_, "Text2")->text(), QString("Kept"));
    // A failed save leaves nothing behind, neither a partial file nor a new "sub" folder.
    QVERIFY(std::filesystem::is_empty(folder_->path()));
  }

  void PalettesShowTheirPictures() {
    auto* events = Child<QListWidget>(*window_, "ListView1");
    QCOMPARE(events->count(), 23);
    // Each entry must have both a picture and a tooltip.
    for (int row = 0; row < events->count(); ++row) {
      QVERIFY(!events->item(row)->icon().isNull());
      QVERIFY(!events->item(row)->toolTip().isEmpty());
      // A screen reader says what the tooltip shows.
      QCOMPARE(events->item(row)->data(Qt::AccessibleDescriptionRole).toString(),
               events->item(row)->toolTip());
    }
    auto* commands = Child<QTreeWidget>(*window_, "TreeView2");
    QCOMPARE(commands->topLevelItemCount(), 8);
    int nodes = 0;
    for (QTreeWidgetItemIterator it(commands); *it; ++it) {
      ++nodes;
      QVERIFY(!(*it)->icon(0).isNull());
      // Commands say what they write, groups what they hold.
      QVERIFY((*it)->toolTip(0).startsWith((*it)->childCount() > 0 ? "A group of" : "Writes:"));
      QCOMPARE((*it)->data(0, Qt::AccessibleDescriptionRole).toString(), (*it)->toolTip(0));
    }
    // Groups count as nodes too: 8 of the 61 are the top-level ones counted above.
    QCOMPARE(nodes, 61);
    QCOMPARE(commands->topLevelItem(4)->text(0), QString("Entity Commands"));
    QCOMPARE(commands->topLevelItem(4)->child(0)->text(0), QString("Force Use"));
    // The event "Precache" and the group "Precache Commands" show the same picture.
    const QImage precache = EventItem(*window_, "Precache")->icon().pixmap(32).toImage();
    QCOMPARE(CommandItem(*window_, "Precache Commands")->icon(0).pixmap(32).toImage(), precache);
    // A different event must show a different picture, or the equality above could hold simply
    // because everything looks alike.
    QVERIFY(EventItem(*window_, "Player Spawn")->icon().pixmap(32).toImage() != precache);
  }

  void UsersRoadSavesTheExactFile() {
    // Selects the event only; nothing is added until Command1 is pressed.
    ClickEvent(*window_, "Client Command");
    {
      // Each driver lives in its own block, so that its answers and its count of dialogs cover one
      // press of a button.
      ModalDriver driver({"hello"});
      Click(*window_, "Command1");
      QCOMPARE(driver.shown().size(), 1);
      QCOMPARE(driver.shown()[0].title, QString("Question [TEXT]"));
      QCOMPARE(driver.shown()[0].text, QString("[TEXT] Command:"));
    }
    // The command goes under the node selected in the plugin tree, so the new event has to be
    // selected first.
    ClickTreeNode(*window_, {0});
    ClickCommand(*window_, "Give Item");
    {
      // The answers fill the prompts in order: "id" becomes the player and "weapon_knife" the
      // item, giving give_item(id,"weapon_knife") in the file.
      ModalDriver driver({"id", "weapon_knife"});
      Click(*window_, "Command2");
      QCOMPARE(driver.shown().size(), 2);
      QCOMPARE(driver.shown()[0].title, QString("Question [NUMBER]"));
      QCOMPARE(driver.shown()[0].text,
               QString("[NUMBER] Give to who? (id = Player that trigger event) (0 = ALL):"));
      QCOMPARE(driver.shown()[1].text, QString("[TEXT] Item Classname"));
    }
    QCOMPARE(TreeCaptions(*window_), QStringList({"Client Command", "  Give Item"}));
    auto* includes = Child<QListWidget>(*window_, "List3");
    QCOMPARE(includes->count(), 2);
    // Adding "Give Item" brought in the include its code needs; the list held only "amxmodx"
    // before.
    QCOMPARE(includes->item(1)->text(), QString("fun"));

    TypeInto(*window_, "Text1", "welcome");
    TypeInto(*window_, "Text2", "Welcome");
    TypeInto(*window_, "Text3", "1.0");
    TypeInto(*window_, "Text4", "Admin");
    TypeInto(*window_, "Text5", "Greets players");
    Click(*window_, "Command3");
    // The whole file is compared, so blank lines and tabs count too. The answer "hello" appears
    // twice: as the registered command and, with "command_" before it, as the name of the function
    // that holds the command's code. Name, version and author go into register_plugin in that
    // order, while the description becomes the comment at the top.
    QCOMPARE(ReadFile(folder_->path() / "welcome.sma"),
             std::string("#include <amxmodx>\r\n#include <fun>\r\n\r\n\r\n// Greets players\r\n"
                         "\r\n\r\npublic plugin_init()\r\n{\r\n"
                         "\tregister_plugin(\"Welcome\",\"1.0\",\"Admin\")\r\n\r\n"
                         "\tregister_clcmd(\"hello\",\"command_hello\")\r\n}\r\n\r\n"
                         "public command_hello(id)\r\n{\r\n\tgive_item(id,\"weapon_knife\")\r\n"
                         "}\r\n\r\n\r\n"));
  }

  // A command whose use counter is at its end is refused with a message, and nothing is added.
  void AddWithItsCounterSpentSaysSo() {
    // Sets the counter straight to its end, which saves adding the command until it is used up.
    window_->ReplaceDocument(
        [](Document& document) { document.use_counters.Set("player-giveitem", kLeastUseCounter); });
    ClickEvent(*window_, "Client Command");
    {
      ModalDriver driver({"hello"});
      Click(*window_, "Command1");
    }
    ClickTreeNode(*window_, {0});
    ClickCommand(*window_, "Give Item");
    {
      // Given no answers because the refusal has to come before any prompt: the one dialog counted
      // below is the refusal itself.
      ModalDriver driver;
      Click(*window_, "Command2");
      QCOMPARE(driver.shown().size(), 1);
      QCOMPARE(driver.shown()[0].object_name, QString("AddRefused"));
      QVERIFY(driver.shown()[0].text.startsWith("\"Give Item\" cannot be added again"));
      QVERIFY(driver.shown()[0].text.contains("Nothing was added."));
    }
    QCOMPARE(TreeCaptions(*window_), QStringList({"Client Command"}));
    // A refused add must leave the counter where it was, not step past its end.
    QCOMPARE(window_->document().use_counters.Current("player-giveitem"), kLeastUseCounter);
  }

  void DoubleClicksAddOnlyCommandsAndEvents() {
    {
      // Has no answers to give: this event asks nothing, so its double click must add it without a
      // dialog.
      ModalDriver driver;
      ClickEvent(*window_, "Suicide", /*double_click=*/true);
      QCOMPARE(driver.shown().size(), 0);
    }
    QCOMPARE(TreeCaptions(*window_), QStringList({"Suicide"}));
    // The event brings its own include, which stands after "amxmodx".
    QCOMPARE(Child<QListWidget>(*window_, "List3")->item(1)->text(), QString("engine"));
    // Anywhere in the palette, a double-click adds the selected event.
    ClickEvent(*window_, "Player Join");
    auto* events = Child<QListWidget>(*window_, "ListView1");
    // At the bottom of the list, the corner of the viewport lies past the last entry. The check on
    // indexAt below makes sure of that before the point is used.
    events->scrollToBottom();
    const QPoint empty(events->viewport()->width() - 2, events->viewport()->height() - 2);
    QVERIFY(!events->indexAt(empty).isValid());
    // A click on empty space must leave "Player Join" selected, since the double click that
    // follows adds the selected event.
    QTest::mouseClick(events->viewport(), Qt::LeftButton, {}, empty);
    QTest::mouseDClick(events->viewport(), Qt::LeftButton, {}, empty);
    QCOMPARE(TreeCaptions(*window_), QStringList({"Suicide", "Player Join"}));
    ClickTreeNode(*window_, {0});

    // One driver covers both double clicks below. The answer has to be still unused after the
    // group, so the single dialog counted later belongs to "Change Map".
    ModalDriver driver({"de_dust2"});
    ClickCommand(*window_, "Player Commands", /*double_click=*/true);  // a group: nothing
    QCOMPARE(TreeCaptions(*window_), QStringList({"Suicide", "Player Join"}));
    ClickCommand(*window_, "Change Map", /*double_click=*/true);
    QCOMPARE(driver.shown().size(), 1);
    QCOMPARE(driver.shown()[0].text, QString("[TEXT] Map name:"));
    // The first event's node was selected, so the command stands under "Suicide" and not under the
    // event added last.
    QCOMPARE(TreeCaptions(*window_), QStringList({"Suicide", "  Change Map", "Player Join"}));
    // The answer is already in the code here, between quotes escaped with Pawn's "^". The prompt's
    // text and the include follow as fields of their own, with "•" between fields. The key is the
    // command's name with a number after it, 0 on its first use.
    QCOMPARE(window_->document().tree.Find("server-changemap0")->record,
             "2•1•server_cmd(\"changelevel ^\"de_dust2^\"\")•Map name:•amxmodx");
  }

  // An event opens when it gets its first command, so that the new command shows; later
  // commands leave it as the user left it.
  void EventOpensOnItsFirstCommand() {
    ClickEvent(*window_, "Player Join");
    Click(*window_, "Command1");
    auto* tree = Child<PluginTreeView>(*window_, "TreeView1");
    const QModelIndex event = tree->model()->index(0, 0);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(event).center());
    // Confirms the starting point, so that the expansion seen later can only come from the add.
    QVERIFY(!tree->isExpanded(event));
    ClickCommand(*window_, "Change Map");
    {
      ModalDriver driver({"de_dust2"});
      Click(*window_, "Command2");
      QCOMPARE(driver.shown().size(), 1);
    }
    QCOMPARE(tree->model()->rowCount(event), 1);
    QVERIFY(tree->isExpanded(event));
    // A row under a collapsed node has no valid rectangle, so this proves that the command is on
    // screen and not just in the model.
    QVERIFY(tree->visualRect(tree->model()->index(0, 0, event)).isValid());

    // Stands for a user who closes the event again. The second command must be added without
    // reopening it.
    tree->collapse(event);
    {
      ModalDriver driver({"de_inferno"});
      Click(*window_, "Command2");
      QCOMPARE(driver.shown().size(), 1);
    }
    QCOMPARE(tree->model()->rowCount(event), 2);
    QVERIFY(!tree->isExpanded(event));
  }

  // While an add asks, the window's buttons start no other add and edit no node: a second add
  // would open a prompt inside the first, a delete would take the node being filled away.
  void NothingStartsWhileAnAddAsks() {
    ClickEvent(*window_, "Player Join");
    Click(*window_, "Command1");
    ClickTreeNode(*window_, {0});
    ClickCommand(*window_, "Change Map");
    // Selects another event, so that Command1, pressed while the prompt is open, would have
    // something to add.
    ClickEvent(*window_, "Player Spawn");
    int asked = 0;
    // The callback runs while a prompt is open. The second answer is a spare: should a second
    // prompt open, it gets closed too, and the count of dialogs then fails instead of the test
    // hanging.
    ModalDriver driver({"de_dust2", "second"}, QMessageBox::Ok, [&](QWidget*) {
      // Without this stop, a prompt opened by these presses would press them again from inside
      // itself.
      if (++asked > 1) return;
      for (const char* button : {"Command1", "Command2", "Command5", "Command7", "Command8"}) {
        // click() calls the button directly. A mouse event would be held back by the modal dialog,
        // and the form's own guard would never be tried.
        Child<QPushButton>(*window_, button)->click();
      }
    });
    Click(*window_, "Command2");
    QCOMPARE(driver.shown().size(), 1);
    QCOMPARE(driver.shown()[0].text, QString("[TEXT] Map name:"));
    QCOMPARE(TreeCaptions(*window_), QStringList({"Player Join", "  Change Map"}));
    QCOMPARE(window_->document().tree.Find("server-changemap0")->record,
             "2•1•server_cmd(\"changelevel ^\"de_dust2^\"\")•Map name:•amxmodx");
    // Once the prompt is answered, the buttons act again.
    Click(*window_, "Command1");
    // "Player Spawn" arrives only now, which shows that the earlier press was dropped and not
    // queued.
    QCOMPARE(TreeCaptions(*window_), QStringList({"Player Join", "  Change Map", "Player Spawn"}));
  }

  // A key that reaches the window while a dialog is open, as it can before the dialog takes the
  // focus, does nothing.
  void ShortcutsWaitWhileADialogIsOpen() {
    ClickEvent(*window_, "Player Spawn");
    // A name that cannot be saved: the test needs the error dialog to stay open while the key is
    // sent.
    TypeInto(*window_, "Text1", "sub/name");
    auto* events = Child<QListWidget>(*window_, "ListView1");
    bool pressed = false;
    // Takes the focus back from the open dialog, then presses Return in the event palette.
    ModalDriver driver({}, QMessageBox::Ok, [&](QWidget*) {
      window_->activateWindow();
      if (!QTest::qWaitForWindowActive(window_.get())) return;
      events->setFocus();
      if (!QTest::qWaitFor([&] { return QApplication::focusWidget() == events; })) return;
      QTest::keyClick(events, Qt::Key_Return);
      // Set only when the key was really sent. The early returns above leave it false, and the
      // check after the click then reports that, instead of passing because no key arrived.
      pressed = true;
    });
    Click(*window_, "Command3");
    QCOMPARE(driver.shown().size(), 1);
    QCOMPARE(driver.shown()[0].object_name, QString("SaveError"));
    QVERIFY2(pressed, "the window never got the focus back while the dialog was open");
    QCOMPARE(TreeCaptions(*window_), QStringList());
    // With no dialog open, the same key adds the selected event.
    window_->activateWindow();
    // Key focus needs an active window, and the dialog that just closed had taken the activation.
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    events->setFocus();
    QTRY_VERIFY(QApplication::focusWidget() == events);
    QTest::keyClick(events, Qt::Key_Return);
    QCOMPARE(TreeCaptions(*window_), QStringList({"Player Spawn"}));
  }

  // Neither an answer nor the plugin's information is cut, however long: only the function
  // name made from it keeps to the 31 characters every compiler reads.
  void LongTextIsKeptWhole() {
    // Longer than the 32767 characters a QLineEdit accepts by default, so a limit left at its
    // default would cut it.
    const QString answer(40000, QChar('a'));
    ClickEvent(*window_, "Client Command");
    {
      ModalDriver driver({answer});
      Click(*window_, "Command1");
      QCOMPARE(driver.shown().size(), 1);
    }
    const std::string typed(40000, 'a');
    // "command_" takes 8 of the 31 characters, which leaves 23 for the answer. The registered
    // command itself keeps all 40000.
    const std::string name_part(31 - 8, 'a');
    QCOMPARE(window_->document().tree.Find("clientcommand")->record,
             "1•3•register_clcmd(\"" + typed + "\",\"command_" + name_part + "\")•command_" +
                 name_part + "(id)•Command:");

    const QString name(50000, QChar('n'));
    auto* name_edit = Child<QLineEdit>(*window_, "Text2");
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QTest::mouseClick(name_edit, Qt::LeftButton);
    QTRY_VERIFY(QApplication::focusWidget() == name_edit);
    // Pasted, not typed: it spares 50000 key events and also tries the paste path, where a length
    // limit would cut the text.
    QGuiApplication::clipboard()->setText(name);
    QTest::keyClick(name_edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(name_edit->text().size(), name.size());
    // The document follows the box as it changes, before anything is saved.
    QCOMPARE(window_->document().info.name, name.toStdString());
    for (const char* box : {"Text1", "Text2", "Text3", "Text4", "Text5"}) {
      QVERIFY2(Child<QLineEdit>(*window_, box)->maxLength() > 1'000'000, box);
    }
    TypeInto(*window_, "Text1", "long");
    {
      // The function name made from the long answer keeps to what every compiler reads: the
      // plugin is saved without a warning.
      ModalDriver driver;
      Click(*window_, "Command3");
      QCOMPARE(driver.shown().size(), 0);
    }
    const std::string written = ReadFile(folder_->path() / "long.sma");
    QVERIFY(written.find("\tregister_plugin(\"" + name.toStdString() + "\",") != std::string::npos);
    QVERIFY(written.find("\tregister_clcmd(\"" + typed + "\",") != std::string::npos);
  }

  void ButtonsDeleteAndMoveTheSelectedNode() {
    // Two events, so that there is a neighbour to trade places with. The command added below goes
    // under the first one.
    for (const char* event : {"Player Spawn", "Player Join"}) {
      ClickEvent(*window_, event);
      Click(*window_, "Command1");
    }
    ClickTreeNode(*window_, {0});
    ClickCommand(*window_, "Respawn");
    {
      ModalDriver driver({"id"});
      Click(*window_, "Command2");
    }
    ClickTreeNode(*window_, {1});
    Click(*window_, "Command7");  // "U": the event moves with its commands
    QCOMPARE(TreeCaptions(*window_), QStringList({"Player Join", "Player Spawn", "  Respawn"}));
    // The selection moves with the node, so the next press acts on "Player Join" again and not on
    // the row it left.
    QCOMPARE(window_->SelectedNode()->key, "playerjoin");
    Click(*window_, "Command7");  // already first: nothing
    Click(*window_, "Command8");
    QCOMPARE(TreeCaptions(*window_), QStringList({"Player Spawn", "  Respawn", "Player Join"}));

    ClickTreeNode(*window_, {0});
    Click(*window_, "Command5");
    // Deleting an event takes its commands with it: "Respawn" is gone too.
    QCOMPARE(TreeCaptions(*window_), QStringList({"Player Join"}));
    auto* tree = Child<PluginTreeView>(*window_, "TreeView1");
    // The neighbour becomes selected after a delete. value(0) returns an invalid index for an
    // empty selection, so a missing selection fails the comparison instead of crashing.
    QCOMPARE(tree->selectionModel()->selectedIndexes().value(0).data().toString(),
             QString("Player Join"));
    // The offscreen platform does not give activation back after a dialog closes.
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    ClickTreeNode(*window_, {0});
    // The Delete key on the tree must do what the button does, here down to an empty tree with no
    // selected node.
    QTest::keyClick(tree, Qt::Key_Delete);
    QCOMPARE(TreeCaptions(*window_), QStringList());
    QVERIFY(window_->SelectedNode() == nullptr);
    Click(*window_, "Command5");  // nothing selected: nothing happens
  }

  // Two commands trade places and the moved one stays selected, in the view and in the tree.
  void MovedCommandStaysSelected() {
    ClickEvent(*window_, "Player Join");
    Click(*window_, "Command1");
    ClickTreeNode(*window_, {0});
    ClickCommand(*window_, "Respawn");
    {
      ModalDriver driver({"id"});
      Click(*window_, "Command2");
    }
    // The tree is not clicked again: the second command has to join the first under the same
    // event, as the order checked below shows.
    ClickCommand(*window_, "Give Item");
    {
      ModalDriver driver({"id", "weapon_knife"});
      Click(*window_, "Command2");
    }
    auto* tree = Child<PluginTreeView>(*window_, "TreeView1");
    // Reads the selection from the view, while SelectedNode reads it from the form, so a move that
    // updates only one of them is noticed.
    const auto selected_caption = [&] {
      return tree->selectionModel()->selectedIndexes().value(0).data().toString();
    };
    // The path is row 0, then its child row 1: "Give Item", the command added last.
    ClickTreeNode(*window_, {0, 1});
    Click(*window_, "Command7");
    QCOMPARE(TreeCaptions(*window_), QStringList({"Player Join", "  Give Item", "  Respawn"}));
    QCOMPARE(selected_caption(), QString("Give Item"));
    // The key belongs to the node and not to its row, so it is the same after the move up and the
    // move down.
    QCOMPARE(window_->SelectedNode()->key, "player-giveitem0");
    Click(*window_, "Command8");
    QCOMPARE(TreeCaptions(*window_), QStringList({"Player Join", "  Respawn", "  Give Item"}));
    QCOMPARE(selected_caption(), QString("Give Item"));
    QCOMPARE(window_->SelectedNode()->key, "player-giveitem0");
    ClickTreeNode(*window_, {0, 0});
    // Clicking a row after the moves must give the node that now stands there, so the view's rows
    // and the tree's order agree.
    QCOMPARE(window_->SelectedNode()->key, "player-respawn0");
  }

  void HiddenRecordButtonShowsTheSelectedRecord() {
    auto* show_record = Child<QPushButton>(*window_, "Command4");
    // click() works on a hidden button, which a mouse cannot reach. No driver is alive at this
    // point, so a dialog here would have nothing to answer it.
    show_record->click();  // nothing selected: nothing is shown
    ClickEvent(*window_, "Player Join");
    Click(*window_, "Command1");
    ClickTreeNode(*window_, {0});
    ModalDriver driver;
    show_record->click();
    QCOMPARE(driver.shown().size(), 1);
    QCOMPARE(driver.shown()[0].title, QString("Quorvel"));
    QCOMPARE(driver.shown()[0].text, QString("1•2•client_putinserver(id)"));
    QVERIFY(!show_record->isVisible());
  }

  void PluginCommandsAreAddedAndSavedLikeBuiltInOnes() {
    std::filesystem::copy(std::filesystem::path(QUORVEL_FIXTURES) / "plugins" / "worked_example",
                          folder_->path(), std::filesystem::copy_options::recursive);
    // A second window, because window_ was built in init before these files were in the folder.
    FormWindow window(folder_->path());
    QVERIFY(ShowActive(window));

    auto* commands = Child<QTreeWidget>(window, "TreeView2");
    // The 8 built-in groups and one from the plug-in, which comes last.
    QCOMPARE(commands->topLevelItemCount(), 9);
    QTreeWidgetItem* group = commands->topLevelItem(8);
    QCOMPARE(group->text(0), QString("Lights Commands [Plugin]"));
    // The plug-in's lamp, the first picture after the built-in ones, fitted to 32 x 32.
    QCOMPARE(group->icon(0).pixmap(32).size(), QSize(32, 32));
    // Compared with a built-in picture to show that the plug-in's own image was loaded.
    QVERIFY(group->icon(0).pixmap(32).toImage() !=
            commands->topLevelItem(0)->icon(0).pixmap(32).toImage());
    QTreeWidgetItem* players = commands->topLevelItem(0);
    // A plug-in may also add to a built-in group, where its command stands after the built-in
    // ones.
    QCOMPARE(players->child(players->childCount() - 1)->text(0), QString("Ring a bell"));
    QCOMPARE(window.catalogue().commands().size(), std::size_t{65});

    ClickEvent(window, "Player Spawn");
    Click(window, "Command1");
    ClickTreeNode(window, {0});
    ClickCommand(window, "Set map lights");
    {
      ModalDriver driver({"b"});
      Click(window, "Command2");
      QCOMPARE(driver.shown().size(), 1);
      QCOMPARE(driver.shown()[0].text, QString("[TEXT] Light (a = dark | z = bright):"));
    }
    QCOMPARE(TreeCaptions(window), QStringList({"Player Spawn", "  Set map lights"}));
    // Walks to the first child of the first event to check that the plugin tree shows a picture
    // for the added command too.
    const QModelIndex added =
        Child<PluginTreeView>(window, "TreeView1")
            ->model()
            ->index(0, 0, Child<PluginTreeView>(window, "TreeView1")->model()->index(0, 0));
    QVERIFY(!added.data(Qt::DecorationRole).value<QIcon>().isNull());

    TypeInto(window, "Text1", "lights");
    Click(window, "Command3");
    const std::string written = ReadFile(folder_->path() / "lights.sma");
    // The engine include came with the plug-in's command and stands right after amxmodx.
    QVERIFY(written.starts_with("#include <amxmodx>\r\n#include <engine>\r\n"));
    QVERIFY(written.find("public event_spawn(id)\r\n{\r\n\tset_lights(\"b\")\r\n}\r\n") !=
            std::string::npos);
    // This window lives on the stack, so its close must not delete it.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
  }

  // --- Hostile plug-ins, names and folders ---

  void DeepCommandChainCannotCrashThePalette() {
    const std::filesystem::path deep = folder_->path() / "plugins" / "deep";
    WriteBytes(deep / "info.txt",
               PluginLines({"name|Deep", "shortname|deepgroup", "image|*", "*END*"}));
    // The field after "command" names the parent, here the group, and "deep-0" is the key the next
    // line refers to.
    std::vector<std::string> chain = {"command|deepgroup|Link|deep-0|*|1|x()|amxmodx"};
    for (int i = 1; i < 30'000; ++i) {
      // Each command names the one before it as its parent: for i = 1 the parent is "deep-0" and
      // the key "deep-1". Taken literally this is a tree 30,000 levels deep, on which recursive
      // code could run out of stack.
      chain.push_back("command|deep-" + std::to_string(i - 1) + "|Link|deep-" + std::to_string(i) +
                      "|*|1|x()|amxmodx");
    }
    chain.push_back("*END*");
    WriteBytes(deep / "commands.txt", PluginLines(chain));
    FormWindow window(folder_->path());
    QVERIFY(ShowActive(window));

    auto* commands = Child<QTreeWidget>(window, "TreeView2");
    QTreeWidgetItem* group = CommandItem(window, "Deep Commands [Plugin]");
    QVERIFY(group != nullptr);
    commands->scrollToItem(group);
    QTest::mouseClick(commands->viewport(), Qt::LeftButton, {},
                      commands->visualItemRect(group).center());
    // In a tree view this key expands the current item recursively, so the group must be the
    // current item; the click above makes it so.
    QTest::keyClick(commands, Qt::Key_Asterisk);  // opens the group with everything below it
    QVERIFY(group->isExpanded());
    QCOMPARE(group->childCount(), 1);
    // The group is level 1 and "deep-0" level 2. Commands that name another command as their
    // parent add no further levels.
    QCOMPARE(DeepestLevel(*commands), 2);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
  }

  void ProgramFolderNamedInLatin1HoldsPluginsAndSavedFiles() {
    // The lone byte 0xE9 is "é" in Latin-1 but not valid UTF-8, so code that passes the path
    // through a UTF-8 string would end up with a different folder name.
    const std::filesystem::path program = folder_->path() / "caf\xe9";
    std::filesystem::copy(std::filesystem::path(QUORVEL_FIXTURES) / "plugins" / "worked_example",
                          program, std::filesystem::copy_options::recursive);
    // Set before the window is built, as the plug-ins are read then. A plug-in that is skipped
    // with a warning fails the test outright.
    QTest::failOnWarning(QRegularExpression("plug-in skipped"));
    FormWindow window(program);
    QVERIFY(ShowActive(window));
    QTreeWidgetItem* group = CommandItem(window, "Lights Commands [Plugin]");
    QVERIFY(group != nullptr);
    // The picture is a file of its own in that folder, so a group that is listed but shows a
    // built-in image would mean its path was lost.
    QVERIFY(group->icon(0).pixmap(32).toImage() !=
            CommandItem(window, "Player Commands")->icon(0).pixmap(32).toImage());
    TypeInto(window, "Text1", "latin");
    Click(window, "Command3");
    QVERIFY(std::filesystem::is_regular_file(program / "latin.sma"));
    window.setAttribute(Qt::WA_DeleteOnClose, false);
  }

  void SaveAsksBeforeReplacingAReadOnlyFile() {
    const std::filesystem::path file = folder_->path() / "locked.sma";
    WriteBytes(file, "the user's own");
    // Replaces all of the file's permissions, so its owner can no longer write to it.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    TypeInto(*window_, "Text1", "locked");
    {
      // The second argument is the button to press: No here, Yes in the second round.
      ModalDriver keep({}, QMessageBox::No);
      Click(*window_, "Command3");
      QTRY_COMPARE(keep.shown().size(), 1);
      QCOMPARE(keep.shown()[0].object_name, QString("ReplaceReadOnly"));
      QVERIFY(keep.shown()[0].text.contains(QString::fromStdString(file.string())));
    }
    QCOMPARE(ReadFile(file), std::string("the user's own"));
    // Answering No is no failure to report: nothing else was shown.
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    {
      ModalDriver replace({}, QMessageBox::Yes);
      Click(*window_, "Command3");
      QTRY_COMPARE(replace.shown().size(), 1);
      QCOMPARE(replace.shown()[0].object_name, QString("ReplaceReadOnly"));
    }
    QVERIFY(ReadFile(file).starts_with("#include <amxmodx>\r\n"));
    // Replacing the file keeps its permissions, so the new plugin is read-only as the old file
    // was.
    QCOMPARE(std::filesystem::status(file).permissions(), std::filesystem::perms::owner_read);
  }

  void SavingWarnsOfCodeThatAnAnswerEmptied() {
    const std::filesystem::path custom = folder_->path() / "plugins" / "custom";
    WriteBytes(custom / "info.txt",
               PluginLines({"name|Custom", "shortname|customgroup", "image|*", "*END*"}));
    WriteBytes(
        custom / "commands.txt",
        PluginLines({"command|customgroup|Write a line|custom-line|*|1|&1|Line of code:|amxmodx",
                     "*END*"}));
    WriteBytes(custom / "precache_program.txt", PluginLines({"*END*"}));
    FormWindow window(folder_->path());
    QVERIFY(ShowActive(window));
    ClickEvent(window, "Player Join");
    Click(window, "Command1");
    ClickTreeNode(window, {0});
    ClickCommand(window, "Write a line");
    {
      // An empty string is still an answer: the prompt is accepted, not cancelled, and the command
      // is added.
      ModalDriver driver({""});  // confirmed with nothing typed
      Click(window, "Command2");
      QCOMPARE(driver.shown().size(), 1);
    }
    TypeInto(window, "Text1", "emptied");
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    ModalDriver driver;
    Click(window, "Command3");
    QTRY_COMPARE(driver.shown().size(), 1);
    QCOMPARE(driver.shown()[0].object_name, QString("SaveWarning"));
    // The warning names both the command and its event, so the user can find the node. In the file
    // the prompt's text "Line of code:" stands where the code would be.
    QVERIFY(driver.shown()[0].text.contains("\"Write a line\" under \"Player Join\" has no code"));
    // The save happened all the same.
    QVERIFY(ReadFile(folder_->path() / "emptied.sma").find("\tLine of code:\r\n") !=
            std::string::npos);
    window.setAttribute(Qt::WA_DeleteOnClose, false);
  }

  void UnreadablePluginsFolderGetsOneLine() {
    // A plain file takes the name of the folder, so listing it fails with "Not a directory", the
    // reason the warning quotes.
    WriteBytes(folder_->path() / "plugins", "a file where the folder should be");
    // Has to come before the window is built. It also demands the message: the test fails if
    // exactly this text is never logged.
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(QString("Quorvel: the plug-in folder \"%1\" cannot be read "
                                            "(Not a directory): no plug-in is loaded")
                                        .arg((folder_->path() / "plugins").c_str())));
    // Matches any warning with text in it, so one more line than the expected one fails the test.
    QTest::failOnWarning(QRegularExpression("."));
    FormWindow window(folder_->path());
    // Only the built-in groups remain, and the form still starts.
    QCOMPARE(Child<QTreeWidget>(window, "TreeView2")->topLevelItemCount(), 8);
  }

 private:
  // Shared by the three layout tests, which fetch the column by the name "size". Each row changes
  // one dimension or both against the least size.
  static void AddFormSizes() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("least") << kPluginFormSize;
    QTest::newRow("wider") << QSize(1400, 647);
    QTest::newRow("taller") << QSize(590, 1000);
    QTest::newRow("large") << QSize(1500, 1000);
  }

  // The form resized to `size` and its widgets laid out there.
  bool LaidOutAt(QSize size) {
    // A resize alone may leave the layout for later events. Activating it places the widgets at
    // once, so their geometry can be read on return.
    window_->resize(size);
    window_->layout()->activate();
    // False when the form did not take the size, for example below its minimum, so a test never
    // measures at a size it did not ask for.
    return window_->size() == size;
  }

  // Members are destroyed from the last to the first, which gives the same order as cleanup:
  // window, folder, watchdog.
  std::unique_ptr<ModalWatchdog> watchdog_;
  std::unique_ptr<TempFolder> folder_;
  std::unique_ptr<FormWindow> window_;
};

}  // namespace quorvel

// Creates the QApplication that the widgets need and runs the slots. The class is declared in a
// .cpp file with Q_OBJECT, so its moc output has to be included below it.
QTEST_MAIN(quorvel::PluginFormTest)
#include "plugin_form_test.moc"
