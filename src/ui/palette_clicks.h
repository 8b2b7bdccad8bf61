#pragma once

#include <QObject>

class QEvent;
class QListWidget;
class QTreeWidget;

namespace quorvel {

// What the mouse does on the two palettes beyond the views' own handling. A press on the empty
// part of a palette keeps its selection instead of clearing it, so that a double-click acts on
// the palette's selection wherever it lands: on the event palette it asks for the selected
// event to be added, on the command palette for the selected command (not for a group, which
// a double-click opens or closes).
class PaletteClicks : public QObject {
  Q_OBJECT

 public:
  // Watches both palettes' viewports; both must outlive it.
  PaletteClicks(QListWidget& events, QTreeWidget& commands, QObject* parent);

 signals:
  void addEventAsked();
  void addCommandAsked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QListWidget& events_;
  QTreeWidget& commands_;
};

}  // namespace quorvel
