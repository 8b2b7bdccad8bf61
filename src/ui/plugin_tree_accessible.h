#pragma once

#include <QAccessibleWidget>
#include <QList>
#include <QPair>
#include <QPersistentModelIndex>

namespace quorvel {

class PluginTreeView;

// What assistive technology reads of TreeView1: a tree whose children are its shown rows, top
// to bottom, each with its caption, its place on screen, and whether it is selected, focused,
// open or closed. The rows' interfaces are made when first asked for and forgotten when the rows
// change.
class PluginTreeAccessible : public QAccessibleWidget {
 public:
  explicit PluginTreeAccessible(PluginTreeView* view);
  ~PluginTreeAccessible() override;

  // Makes Qt's accessibility build this interface for every PluginTreeView.
  static void InstallFactory();

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;

  // The rows changed: the interfaces made for them are forgotten.
  void Forget();

 private:
  PluginTreeView* view() const;

  // Searched in order: a persistent index changes as its row moves, so it cannot be a hash key.
  mutable QList<QPair<QPersistentModelIndex, QAccessible::Id>> rows_;
};

}  // namespace quorvel
