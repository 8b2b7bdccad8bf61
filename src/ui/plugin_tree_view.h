#pragma once

#include <QTreeView>

namespace quorvel {

// TreeView1: Qt's tree view, told when to lay out its open rows. A node dragged inside it moves
// where it is dropped, as its model allows. After rows come or go, the
// view lays out all its open rows again when it next paints; laid out inside that paint, the
// scroll bar's new range makes it paint every visible row a second time. The window has the
// rows laid out at the end of each edit instead, so that an edit costs one paint.
class PluginTreeView : public QTreeView {
  Q_OBJECT

 public:
  explicit PluginTreeView(QWidget* parent = nullptr);

  // Lays the open rows out now when rows came or went since the last layout; otherwise, as
  // after two leaves traded places, does nothing.
  void LayOutChangedRows();
};

}  // namespace quorvel
