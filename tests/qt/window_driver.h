#pragma once

// What a user does with the window, for the widget tests: real clicks on the form's widgets,
// found by their object names, and adds answered through the real modal prompt.

#include <QCoreApplication>
#include <QListWidget>
#include <QStringList>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>
#include <initializer_list>

#include "modal_driver.h"
#include "ui/plugin_tree_view.h"

namespace quorvel {

template <typename W>
W* Child(QWidget& window, const char* name) {
  W* widget = window.findChild<W*>(name);
  if (widget == nullptr) qFatal("no widget %s", name);
  return widget;
}

// Keeps the settings and the data files (recent projects, recovery files) of a test program in
// `home`, under its own application name.
inline void KeepFilesIn(const std::filesystem::path& home, const char* application) {
  qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(home.string()));
  qputenv("XDG_DATA_HOME", QByteArray::fromStdString(home.string()));
  QCoreApplication::setOrganizationName("QuorvelTest");
  QCoreApplication::setApplicationName(application);
}

// Shows a window and makes it the active one, as a user's first click would.
inline bool ShowActive(QWidget& window) {
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return false;
  window.activateWindow();
  return QTest::qWaitForWindowActive(&window);
}

inline void Click(QWidget& window, const char* name) {
  QTest::mouseClick(Child<QWidget>(window, name), Qt::LeftButton);
}

inline void SelectEvent(QWidget& window, const QString& caption) {
  auto* view = Child<QListWidget>(window, "ListView1");
  QListWidgetItem* item = view->findItems(caption, Qt::MatchExactly).value(0);
  QVERIFY2(item != nullptr, qPrintable(caption));
  view->scrollToItem(item);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(item).center());
}

inline void SelectCommand(QWidget& window, const QString& caption) {
  auto* view = Child<QTreeWidget>(window, "TreeView2");
  QTreeWidgetItem* item = view->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive).value(0);
  QVERIFY2(item != nullptr, qPrintable(caption));
  for (QTreeWidgetItem* up = item->parent(); up != nullptr; up = up->parent()) {
    up->setExpanded(true);
  }
  view->scrollToItem(item);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(item).center());
}

// Clicks the plugin tree's node at `path` (rows from the top level down), opening its parents.
inline void ClickTreeNode(QWidget& window, std::initializer_list<int> path) {
  auto* view = Child<PluginTreeView>(window, "TreeView1");
  QModelIndex index;
  for (int row : path) {
    if (index.isValid()) view->expand(index);
    index = view->model()->index(row, 0, index);
  }
  QVERIFY(index.isValid());
  view->scrollTo(index);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}

// Selects the event and presses Add Event, answering its prompts with `answers`, all of them.
inline void AddEvent(QWidget& window, const QString& caption, QStringList answers = {}) {
  SelectEvent(window, caption);
  ModalDriver driver(std::move(answers));
  Click(window, "Command1");
  QCOMPARE(driver.remaining(), 0);
}

// Selects the command and presses Add Command, answering its prompts with `answers`.
inline void AddCommand(QWidget& window, const QString& caption, QStringList answers) {
  SelectCommand(window, caption);
  ModalDriver driver(std::move(answers));
  Click(window, "Command2");
  QCOMPARE(driver.remaining(), 0);
}

}  // namespace quorvel
