#include "ui/palette_views.h"

#include <QCoreApplication>
#include <string_view>
#include <vector>

#include "catalog/record_summary.h"
#include "ui/built_in_texts.h"
#include "ui/qt_text.h"
#include "ui/summary_words.h"

namespace quorvel {
namespace {

QString GroupTip(const PaletteNode& group) {
  if (group.children.empty()) {
    return QCoreApplication::translate("Palette", "An empty group: it holds nothing to add.");
  }
  return group.children.size() == 1
             ? QCoreApplication::translate("Palette",
                                           "A group of one entry: open it and pick a command.")
             : QCoreApplication::translate("Palette",
                                           "A group of %1 entries: open it and pick a command.")
                   .arg(group.children.size());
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
    return node_.record.empty() ? GroupTip(node_)
                                : SummaryWords::Lines(SummarizeRecord(node_.record));
  }

 private:
  const PaletteNode& node_;
};

// An event palette entry whose tooltip is written when it is first shown, as a command's is.
class EventItem : public QListWidgetItem {
 public:
  // The palette is complete before the window fills its view, so `entry` stays where it is.
  EventItem(const EventEntry& entry, const QIcon& picture)
      : QListWidgetItem(picture, PaletteText(entry.caption)), entry_(entry) {}

  QVariant data(int role) const override {
    // The event's help comes first, then what it writes; "?" and a click on it shows the help.
    if (role == Qt::WhatsThisRole && !entry_.help.empty()) return PaletteText(entry_.help);
    if (role != Qt::ToolTipRole && role != Qt::AccessibleDescriptionRole) {
      return QListWidgetItem::data(role);
    }
    const QString writes = SummaryWords::Lines(SummarizeRecord(entry_.record));
    return entry_.help.empty() ? writes : PaletteText(entry_.help) + "\n\n" + writes;
  }

 private:
  const EventEntry& entry_;
};

}  // namespace

void ShowEventPalette(std::span<const EventEntry> events, const PictureSet& pictures,
                      QListWidget& view) {
  for (std::size_t i = 0; i < events.size(); ++i) {
    auto* item = new EventItem(events[i], pictures.Large(events[i].picture));
    item->setData(kPalettePositionRole, static_cast<int>(i) + 1);
    view.addItem(item);
  }
}

void ShowCommandPalette(const CommandPalette& commands, const PictureSet& pictures,
                        QTreeWidget& view) {
  // Built apart from the view and handed to it whole, so that the view hears of it once.
  std::vector<QTreeWidgetItem*> items(commands.size() + 1, nullptr);
  QList<QTreeWidgetItem*> roots;
  for (int position = 1; position <= static_cast<int>(commands.size()); ++position) {
    const PaletteNode& node = commands.at(position);
    auto* item = new PaletteItem(node);
    item->setText(0, PaletteText(node.caption));
    item->setIcon(0, pictures.Large(node.picture));
    item->setData(0, kPalettePositionRole, position);
    if (node.parent) {
      items[static_cast<std::size_t>(*node.parent)]->addChild(item);
    } else {
      roots.append(item);
    }
    items[static_cast<std::size_t>(position)] = item;
  }
  view.addTopLevelItems(roots);
}

}  // namespace quorvel
