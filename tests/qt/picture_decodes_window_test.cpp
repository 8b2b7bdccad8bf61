// The window decodes the pictures it paints and no others: after its first paint the loader has
// decoded exactly the built-in pictures of the rows shown (and each plug-in picture, which
// start-up reads whole to refuse a broken one), and a row shown later (scrolled to, opened,
// added) paints the picture an eager decode makes.
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <set>
#include <utility>

#include "../hostile_folders.h"
#include "../temp_folder.h"
#include "ui/main_window.h"
#include "ui/palette_views.h"
#include "ui/picture_set.h"
#include "ui/plugin_tree_view.h"
#include "window_driver.h"

namespace quorvel {
namespace {

constexpr int kPaintWaitMs = 5000;
// The plug-in folder's pictures, each decoded once as start-up reads it.
constexpr int kPluginPictures = 1;

// A picture as shown: its position and the side of the square it is shown in.
using Shown = std::pair<int, int>;

bool OnScreen(const QAbstractItemView& view, const QRect& rect) {
  return rect.isValid() && rect.intersects(view.viewport()->rect());
}

// Every built-in picture the three views show now, by position and side: those the loader
// decodes when they are first shown.
std::set<Shown> ShownPictures(MainWindow& window) {
  std::set<Shown> shown;
  const Catalogue& catalogue = window.session()->catalogue();
  auto* events = Child<QListWidget>(window, "ListView1");
  for (int row = 0; row < events->count(); ++row) {
    QListWidgetItem* item = events->item(row);
    const int position = item->data(kPalettePositionRole).toInt();
    const std::optional<int> picture = catalogue.events()[position - 1].picture;
    if (picture && *picture <= kBuiltInPictures &&
        OnScreen(*events, events->visualItemRect(item))) {
      shown.insert({*picture, 32});
    }
  }
  auto* commands = Child<QTreeWidget>(window, "TreeView2");
  for (QTreeWidgetItemIterator it(commands); *it != nullptr; ++it) {
    const int position = (*it)->data(0, kPalettePositionRole).toInt();
    const std::optional<int> picture = catalogue.commands().at(position).picture;
    if (picture && *picture <= kBuiltInPictures &&
        OnScreen(*commands, commands->visualItemRect(*it))) {
      shown.insert({*picture, 32});
    }
  }
  auto* tree = Child<PluginTreeView>(window, "TreeView1");
  std::vector<QModelIndex> pending = {QModelIndex()};
  while (!pending.empty()) {
    const QModelIndex parent = pending.back();
    pending.pop_back();
    for (int row = 0; row < tree->model()->rowCount(parent); ++row) {
      const QModelIndex index = tree->model()->index(row, 0, parent);
      pending.push_back(index);
      const std::optional<int> picture = PluginTreeModel::NodeAt(index)->picture;
      if (picture && OnScreen(*tree, tree->visualRect(index))) shown.insert({*picture, 16});
    }
  }
  return shown;
}

// The picture at `position` as the program showed it when it decoded every picture at once.
QImage EagerPicture(MainWindow& window, int position, int side) {
  const PictureEntry& entry = window.session()->catalogue().pictures().at(position);
  const QImage decoded = entry.file.empty()
                             ? QImage(QString(":/pictures/%1.png").arg(position, 2, 10, QChar('0')))
                             : window.session()->pictures().loader().Picture(entry.file);
  return FitToSquare(decoded, side).toImage();
}

// The pictures the views show now, each as its icon draws it, against an eager decode.
void CheckShownRight(MainWindow& window) {
  auto* events = Child<QListWidget>(window, "ListView1");
  for (int row = 0; row < events->count(); ++row) {
    QListWidgetItem* item = events->item(row);
    if (!OnScreen(*events, events->visualItemRect(item))) continue;
    const int position = item->data(kPalettePositionRole).toInt();
    const int picture = window.session()->catalogue().events()[position - 1].picture.value_or(0);
    if (picture == 0) continue;
    QVERIFY2(item->icon().pixmap(32).toImage() == EagerPicture(window, picture, 32),
             qPrintable(item->text()));
  }
  auto* commands = Child<QTreeWidget>(window, "TreeView2");
  for (QTreeWidgetItemIterator it(commands); *it != nullptr; ++it) {
    if (!OnScreen(*commands, commands->visualItemRect(*it))) continue;
    const int position = (*it)->data(0, kPalettePositionRole).toInt();
    const int picture = window.session()->catalogue().commands().at(position).picture.value_or(0);
    if (picture == 0) continue;
    QVERIFY2((*it)->icon(0).pixmap(32).toImage() == EagerPicture(window, picture, 32),
             qPrintable((*it)->text(0)));
  }
  auto* tree = Child<PluginTreeView>(window, "TreeView1");
  for (int row = 0; row < tree->model()->rowCount(); ++row) {
    const QModelIndex index = tree->model()->index(row, 0);
    const int picture = PluginTreeModel::NodeAt(index)->picture.value_or(0);
    if (picture == 0 || !OnScreen(*tree, tree->visualRect(index))) continue;
    const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
    QVERIFY2(icon.pixmap(16).toImage() == EagerPicture(window, picture, 16),
             qPrintable(index.data().toString()));
  }
}

// Lets every repaint asked for so far happen, adds what the views show now to `ever_shown`, and
// fails unless the loader has then decoded exactly those and the plug-in pictures.
void CheckDecodedAsShown(MainWindow& window, std::set<Shown>& ever_shown) {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  ever_shown.merge(ShownPictures(window));
  const QtPictureLoader& loader = window.session()->pictures().loader();
  QTRY_COMPARE_WITH_TIMEOUT(loader.decoded(), kPluginPictures + static_cast<int>(ever_shown.size()),
                            kPaintWaitMs);
}

// A plug-in folder "zz" (last in the palette) whose group shows a picture of 48 x 24 in four
// colours, made here: its square is the picture shrunk and centred, which no plain fill matches.
void WritePluginFolder(const std::filesystem::path& plugins) {
  const std::filesystem::path folder = plugins / "zz";
  std::filesystem::create_directories(folder);
  QImage picture(48, 24, QImage::Format_ARGB32);
  picture.fill(Qt::red);
  QPainter painter(&picture);
  painter.fillRect(0, 0, 24, 12, Qt::blue);
  painter.fillRect(24, 12, 24, 12, Qt::green);
  painter.fillRect(12, 6, 24, 12, QColor(255, 255, 0, 128));
  painter.end();
  QVERIFY(picture.save(QString::fromStdString((folder / "zz.png").string()), "PNG"));
  hostile::WriteFile(folder / "precache_program.txt", hostile::Lines({"zz.png", "*END*"}));
  hostile::WriteFile(folder / "info.txt",
                     hostile::Lines({"name|Zz", "shortname|zzgroup", "image|zz.png", "*END*"}));
  hostile::WriteFile(folder / "commands.txt", hostile::Lines({"*END*"}));
}

}  // namespace

class PictureDecodesWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    home_ = std::make_unique<TempFolder>();
    KeepFilesIn(home_->path(), "picture_decodes_window_test");
    ever_shown_.clear();
    WritePluginFolder(home_->path() / "plugins");
    window_ = std::make_unique<MainWindow>(home_->path());
    QCOMPARE(window_->session()->catalogue().pictures().size(),
             std::size_t{kBuiltInPictures + kPluginPictures});
    QCOMPARE(window_->session()->pictures().loader().decoded(), kPluginPictures);
    QVERIFY(ShowActive(*window_));
  }
  void cleanup() {
    window_.reset();
    home_.reset();
  }

  void FirstPaintDecodesOnlyTheRowsShown() {
    const std::set<Shown> shown = ShownPictures(*window_);
    QVERIFY2(!shown.empty(), "the palettes show pictures");
    QVERIFY2(shown.size() < std::size_t{kBuiltInPictures},
             "the palettes show fewer rows than there are pictures");
    CheckDecodedAsShown(*window_, ever_shown_);
    CheckShownRight(*window_);
  }

  // What the user brings into view, each in its own way: decoded when shown, as an eager decode.
  void RowsShownLaterPaintTheirPictures_data() {
    QTest::addColumn<int>("way");
    QTest::newRow("events scrolled to their end") << 0;
    QTest::newRow("every command group opened") << 1;
    QTest::newRow("events added to the plugin") << 2;
    QTest::newRow("the plug-in group scrolled to") << 3;
  }
  void RowsShownLaterPaintTheirPictures() {
    QFETCH(int, way);
    CheckDecodedAsShown(*window_, ever_shown_);
    const int before = window_->session()->pictures().loader().decoded();
    if (way == 0) {
      Child<QListWidget>(*window_, "ListView1")->scrollToBottom();
    } else if (way == 1) {
      Child<QTreeWidget>(*window_, "TreeView2")->expandAll();
    } else if (way == 2) {
      AddEvent(*window_, "Player Spawn");
      AddEvent(*window_, "Player Join");
    } else {
      auto* commands = Child<QTreeWidget>(*window_, "TreeView2");
      QTreeWidgetItem* group = commands->topLevelItem(commands->topLevelItemCount() - 1);
      QCOMPARE(group->text(0), QString("Zz Commands [Plugin]"));
      QVERIFY(!OnScreen(*commands, commands->visualItemRect(group)));
      commands->scrollToItem(group);
      QVERIFY(OnScreen(*commands, commands->visualItemRect(group)));
    }
    CheckDecodedAsShown(*window_, ever_shown_);
    // A plug-in picture was decoded at start-up; the built-in ones are decoded when shown.
    if (way != 3) {
      QVERIFY2(window_->session()->pictures().loader().decoded() > before, "new pictures shown");
    }
    CheckShownRight(*window_);
  }

 private:
  std::unique_ptr<TempFolder> home_;
  std::unique_ptr<MainWindow> window_;
  std::set<Shown> ever_shown_;
};

}  // namespace quorvel

QTEST_MAIN(quorvel::PictureDecodesWindowTest)
#include "picture_decodes_window_test.moc"
