#include "bare_window.h"

#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>
#include <QTreeWidget>

#include "catalog/command_palette.h"
#include "catalog/event_palette.h"

// The same pictures as the program's, from the same resource.
static void InitPictures() { Q_INIT_RESOURCE(pictures); }

namespace quorvel::bench {
namespace {

QRect Twips(int left, int top, int width, int height) {
  return QRect(left / 15, top / 15, width / 15, height / 15);
}

template <typename W>
W* Place(W* widget, QRect geometry) {
  widget->setGeometry(geometry);
  return widget;
}

QIcon Picture(int position) {
  return QIcon(QString(":/pictures/%1.png").arg(position, 2, 10, QChar('0')));
}

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

BareWindow::BareWindow() {
  InitPictures();
  setWindowTitle("Quorvel");
  setFixedSize(590, 647);
  QFont window_font("Arial");
  window_font.setStyleHint(QFont::SansSerif);
  window_font.setPixelSize(11);
  setFont(window_font);

  auto* tree = Place(new QTreeView(this), Twips(120, 120, 4215, 3495));
  tree->setModel(new QStandardItemModel(tree));
  tree->setHeaderHidden(true);
  tree->setIconSize(QSize(16, 16));
  Place(new QPushButton("U", this), Twips(4440, 3000, 255, 255));
  Place(new QPushButton("D", this), Twips(4680, 3000, 255, 255));
  Place(new QPushButton("Delete", this), Twips(4440, 3240, 1215, 375));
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
  events->setMovement(QListView::Static);
  events->setResizeMode(QListView::Adjust);
  events->setWordWrap(true);
  events->setTextElideMode(Qt::ElideNone);
  for (const EventEntry& entry : BuiltInEvents()) {
    events->addItem(new QListWidgetItem(Picture(entry.picture.value_or(1)), Text(entry.caption)));
  }

  Place(new QLabel("Commands:", this), Twips(4320, 3720, 975, 255));
  Place(new QLineEdit(this), Twips(5295, 3690, 3480, 285))
      ->setPlaceholderText("Find a command… (Ctrl+F)");
  command_view_ = Place(new QTreeWidget(this), Twips(4320, 3960, 4455, 2535));
  command_view_->setHeaderHidden(true);
  command_view_->setIconSize(QSize(32, 32));
  CommandPalette palette;
  FillCommandPalette(palette);
  std::vector<QTreeWidgetItem*> items(palette.size() + 1, nullptr);
  for (int position = 1; position <= static_cast<int>(palette.size()); ++position) {
    const PaletteNode& node = palette.at(position);
    auto* item = node.parent ? new QTreeWidgetItem(items[static_cast<std::size_t>(*node.parent)])
                             : new QTreeWidgetItem(command_view_);
    item->setText(0, Text(node.caption));
    if (node.picture) item->setIcon(0, Picture(*node.picture));
    items[position] = item;
  }

  Place(new QPushButton("Add Event", this), Twips(120, 6480, 1455, 375));
  Place(new QPushButton("Add Command", this), Twips(4320, 6480, 1455, 375));
  Place(new QLabel("Quorvel - Version " QUORVEL_VERSION, this), Twips(120, 6960, 2895, 255));
  auto* info = Place(new QGroupBox("Plugin Info", this), Twips(3120, 6960, 5535, 1095));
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
  Place(new QLabel("Filename:", this), Twips(120, 9360, 735, 255));
  Place(new QLineEdit(this), Twips(840, 9360, 1095, 285));
  Place(new QPushButton("Save", this), Twips(2040, 9360, 855, 255));
}

void BareWindow::AddGroup(const std::string& caption, const QImage& picture,
                          const std::vector<std::string>& commands) {
  const QIcon icon(QPixmap::fromImage(picture));
  auto* group = new QTreeWidgetItem(command_view_, QStringList(Text(caption)));
  group->setIcon(0, icon);
  for (const std::string& command : commands) {
    (new QTreeWidgetItem(group, QStringList(Text(command))))->setIcon(0, icon);
  }
}

}  // namespace quorvel::bench
