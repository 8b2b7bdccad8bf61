#pragma once

#include <QObject>
#include <memory>
#include <vector>

#include "catalog/catalogue.h"
#include "catalog/palette_search.h"

class QEvent;
class QLineEdit;
class QListWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace quorvel {

// The filter lines above the palettes. What is typed into one shows only the entries of its
// palette that PaletteSearch keeps: the other rows are hidden, never removed, so that each item
// keeps its row and its palette position. When the selected entry is hidden, the first entry
// shown is selected (the first command, on the command palette), or none when nothing is. A
// filter with words opens the groups above what it shows; emptied, it opens and closes the
// groups as they were before its typing began, and shows the selected entry, opening the groups
// above it.
//
// Keys in a line: Enter asks for the selected entry to be added; Up, Down, Page Up and Page Down
// move the palette's selection among the entries shown; Escape empties the line. The find key
// (Ctrl+F) puts the focus into the command palette's line from anywhere in the window.
class PaletteFilters : public QObject {
  Q_OBJECT

 public:
  // Binds each line to its palette, filled from `catalogue` in palette order; all must outlive
  // the filters, which are a child of `window` (the form).
  PaletteFilters(const Catalogue& catalogue, QLineEdit& event_filter, QListWidget& events,
                 QLineEdit& command_filter, QTreeWidget& commands, QWidget& window);
  ~PaletteFilters() override;

 signals:
  void addEventAsked();
  void addCommandAsked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  PaletteMatches Match(const QString& typed);
  void FilterEvents(const QString& typed);
  void FilterCommands(const QString& typed);
  void OpenGroups(const PaletteMatches& matches);
  void SelectCommand(const PaletteMatches& matches);

  const Catalogue& catalogue_;
  QLineEdit& event_filter_;
  QListWidget& events_;
  QLineEdit& command_filter_;
  QTreeWidget& commands_;
  // Made at the first typing, so that a start-up over many plug-in folders does not read them.
  std::unique_ptr<PaletteSearch> search_;
  std::vector<bool> event_hidden_;               // by row
  std::vector<QTreeWidgetItem*> command_items_;  // by palette position - 1, at the first typing
  std::vector<bool> command_hidden_;             // by palette position - 1
  bool commands_filtered_ = false;               // the command filter has words
  std::vector<bool> open_before_;  // by position - 1: open before the command filter had words
};

}  // namespace quorvel
