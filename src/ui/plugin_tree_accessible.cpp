/*
 * Presents the rows a PluginTreeView shows to Qt's accessibility as one flat list of items under
 * the tree. The factory makes a PluginTreeAccessible for the view; its lookups by place, by screen
 * point and by focus all end in child(), which finds or makes the row's interface and keeps its
 * registered id in rows_. A row's interface stores no caption or state but reads them at each
 * question, so rows_ saves only the interfaces themselves. Pointers handed out by child() must not
 * be used after Forget().
 */
#include "ui/plugin_tree_accessible.h"

#include <QWidget>
#include <QWindow>

#include "ui/plugin_tree_view.h"

namespace quorvel {
namespace {

// One shown row: a tree item with its caption, read from the model when asked.
class RowAccessible : public QAccessibleInterface {
 public:
  RowAccessible(PluginTreeView* view, const QPersistentModelIndex& index)
      : view_(view), index_(index) {}

  // Turns false when the view is destroyed or the row leaves the model, which can happen while a
  // caller still holds this interface.
  bool isValid() const override { return !view_.isNull() && index_.isValid(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    return view_.isNull() ? nullptr : view_->window()->windowHandle();
  }
  QAccessibleInterface* parent() const override {
    return view_.isNull() ? nullptr : QAccessible::queryAccessibleInterface(view_.data());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  QString text(QAccessible::Text text) const override {
    if (!isValid()) return {};
    switch (text) {
      case QAccessible::Name:
        return index_.data(Qt::DisplayRole).toString();
      case QAccessible::Description:
        return index_.data(Qt::ToolTipRole).toString();
      default:
        return {};
    }
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    if (!isValid()) return {};
    const QRect rect = view_->visualRect(index_);
    if (!rect.isValid()) return {};
    // visualRect speaks in viewport coordinates, accessibility in screen ones: with the viewport's
    // corner at (100, 200), a row at (0, 40) is reported at (100, 240).
    return {view_->viewport()->mapToGlobal(rect.topLeft()), rect.size()};
  }
  QAccessible::Role role() const override { return QAccessible::TreeItem; }
  QAccessible::State state() const override {
    QAccessible::State state;
    if (!isValid()) {
      state.invalid = true;
      return state;
    }
    state.selectable = true;
    state.focusable = true;
    const QItemSelectionModel* selection = view_->selectionModel();
    state.selected = selection != nullptr && selection->isSelected(index_);
    state.focused = view_->hasFocus() && view_->currentIndex() == index_;
    // A row without children sets none of the three flags; one with children is either expanded or
    // collapsed.
    if (view_->model()->hasChildren(index_)) {
      state.expandable = true;
      state.expanded = view_->isExpanded(index_);
      state.collapsed = !state.expanded;
    }
    // In a viewport 300 pixels high, a row starting at y 290 still counts as on screen, one
    // starting at 300 does not.
    state.offscreen = !view_->viewport()->rect().intersects(view_->visualRect(index_));
    return state;
  }

  const QPersistentModelIndex& index() const { return index_; }

 private:
  QPointer<PluginTreeView> view_;
  QPersistentModelIndex index_;
};

QAccessibleInterface* MakeTreeAccessible(const QString& class_name, QObject* object) {
  // The name check is what makes the static_cast below valid; nullptr leaves the object to Qt's
  // other factories.
  if (class_name == QLatin1String("quorvel::PluginTreeView") && object != nullptr &&
      object->isWidgetType()) {
    return new PluginTreeAccessible(static_cast<PluginTreeView*>(object));
  }
  return nullptr;
}

}  // namespace

PluginTreeAccessible::PluginTreeAccessible(PluginTreeView* view)
    : QAccessibleWidget(view, QAccessible::Tree) {}

PluginTreeAccessible::~PluginTreeAccessible() { Forget(); }

void PluginTreeAccessible::InstallFactory() {
  // A static's initializer runs once, so repeated calls install one factory.
  static const bool installed = [] {
    QAccessible::installFactory(MakeTreeAccessible);
    return true;
  }();
  static_cast<void>(installed);
}

PluginTreeView* PluginTreeAccessible::view() const {
  return static_cast<PluginTreeView*>(widget());
}

int PluginTreeAccessible::childCount() const { return view()->shownRows(); }

QAccessibleInterface* PluginTreeAccessible::child(int index) const {
  const QModelIndex row = view()->IndexAtPlace(index);
  if (!row.isValid()) return nullptr;
  for (const auto& [held, id] : std::as_const(rows_)) {
    if (held == row) {
      // An id Qt no longer knows gives null here; the search then runs on and a new interface is
      // made.
      if (QAccessibleInterface* made = QAccessible::accessibleInterface(id)) return made;
    }
  }
  auto* made = new RowAccessible(view(), row);
  // Registering hands the interface to Qt, which keeps it until it is deleted by id, as Forget()
  // does.
  rows_.append({QPersistentModelIndex(row), QAccessible::registerAccessibleInterface(made)});
  return made;
}

int PluginTreeAccessible::indexOfChild(const QAccessibleInterface* child) const {
  const auto* row = dynamic_cast<const RowAccessible*>(child);
  return row == nullptr || !row->isValid() ? -1 : view()->ShownPlace(row->index());
}

QAccessibleInterface* PluginTreeAccessible::childAt(int x, int y) const {
  const QPoint point = view()->viewport()->mapFromGlobal(QPoint(x, y));
  const QModelIndex row = view()->indexAt(point);
  return row.isValid() ? child(view()->ShownPlace(row)) : nullptr;
}

QAccessibleInterface* PluginTreeAccessible::focusChild() const {
  const QModelIndex current = view()->currentIndex();
  return current.isValid() ? child(view()->ShownPlace(current)) : nullptr;
}

void PluginTreeAccessible::Forget() {
  for (const auto& row : std::as_const(rows_)) QAccessible::deleteAccessibleInterface(row.second);
  rows_.clear();
}

}  // namespace quorvel
