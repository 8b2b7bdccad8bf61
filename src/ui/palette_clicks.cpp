/*
 * Filters the mouse events of both palettes' viewports, swallowing presses that hit no item and
 * turning double-clicks into requests to add.
 */
#include "ui/palette_clicks.h"

#include <QEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QTreeWidget>

namespace quorvel {

PaletteClicks::PaletteClicks(QListWidget& events, QTreeWidget& commands, QObject* parent)
    : QObject(parent), events_(events), commands_(commands) {
  events_.viewport()->installEventFilter(this);
  commands_.viewport()->installEventFilter(this);
}

bool PaletteClicks::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    // Returning true keeps the press from the view, which would otherwise clear its selection.
    if (watched == events_.viewport()) return !events_.indexAt(at).isValid();
    if (watched == commands_.viewport()) return !commands_.indexAt(at).isValid();
  }
  if (event->type() == QEvent::MouseButtonDblClick) {
    if (watched == events_.viewport()) {
      emit addEventAsked();
    } else if (watched == commands_.viewport()) {
      const QList<QTreeWidgetItem*> selected = commands_.selectedItems();
      // An item with children is a group, so nothing is asked; the event still goes on to the
      // view.
      if (!selected.isEmpty() && selected.front()->childCount() == 0) emit addCommandAsked();
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace quorvel
