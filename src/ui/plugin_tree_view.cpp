#include "ui/plugin_tree_view.h"

namespace quorvel {

PluginTreeView::PluginTreeView(QWidget* parent) : QTreeView(parent) {
  setDragEnabled(true);
  setAcceptDrops(true);
  setDropIndicatorShown(true);
  // Not InternalMove: that mode takes only drops whose drag the view itself runs, and the
  // model already refuses any node but one of its own.
  setDragDropMode(QAbstractItemView::DragDrop);
  setDefaultDropAction(Qt::MoveAction);
}

void PluginTreeView::LayOutChangedRows() { executeDelayedItemsLayout(); }

}  // namespace quorvel
