// One edit in Quorvel's window at 100, 1,000 and 10,000 nodes, every event open: the button's
// click, the core's edit, the model's rows and the view's new layout and paint. The same edit
// at 100 nodes is the floor.
#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>
#include <chrono>

#include "../tests/qt/form_window.h"
#include "bench_files.h"
#include "benches.h"
#include "built_plugin.h"
#include "floor_table.h"

namespace quorvel::bench {
namespace {

using Clock = std::chrono::steady_clock;

// The window over a plug-in whose one command asks nothing, so that adding it shows no prompt.
class WindowPlugin {
 public:
  explicit WindowPlugin(int nodes) {
    const std::filesystem::path plugin = folder_.path() / "plugins" / "bench";
    std::filesystem::create_directories(plugin);
    WriteBytes(plugin / "precache_program.txt", "*END*\r\n");
    const std::string sep = "\x95";  // the separator, in Windows-1252
    WriteBytes(plugin / "info.txt", "name" + sep + "Bench\r\nshortname" + sep +
                                        "benchgroup\r\nimage" + sep + "*\r\n*END*\r\n");
    WriteBytes(plugin / "commands.txt", "command" + sep + "benchgroup" + sep + "Say hello" + sep +
                                            "bench-hello" + sep + "*" + sep + "1" + sep +
                                            "client_print(0,print_chat,\"Hello\")" + sep +
                                            "amxmodx\r\n*END*\r\n");
    window_ = std::make_unique<FormWindow>(folder_.path());
    window_->show();
    if (!QTest::qWaitForWindowExposed(window_.get(), 5000)) qFatal("the window was not shown");
    tree_ = window_->findChild<QTreeView*>("TreeView1");
    auto* events = window_->findChild<QListWidget*>("ListView1");
    auto* commands = window_->findChild<QTreeWidget*>("TreeView2");
    for (const int event : kQuietEvents) {
      events->setCurrentRow(event - 1);
      Click("Command1");
    }
    commands->setCurrentItem(
        commands->findItems("Say hello", Qt::MatchExactly | Qt::MatchRecursive).value(0));
    const int events_count = static_cast<int>(kQuietEvents.size());
    for (int i = 0; i < nodes - events_count; ++i) {
      Select(tree_->model()->index(i % events_count, 0));
      Click("Command2");
    }
    tree_->expandAll();
    Settle();
  }

  std::size_t size() const { return window_->document().tree.size(); }

  void Click(const char* button) { window_->findChild<QPushButton*>(button)->click(); }

  // Lets the window do all it was asked: the view's layout and its paint.
  static void Settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }

  QModelIndex MiddleEvent() const {
    return tree_->model()->index(static_cast<int>(kQuietEvents.size()) / 2, 0);
  }
  QModelIndex MiddleCommand() const {
    const QModelIndex event = MiddleEvent();
    return tree_->model()->index(tree_->model()->rowCount(event) / 2, 0, event);
  }
  QModelIndex LastCommand() const {
    const QModelIndex event = MiddleEvent();
    return tree_->model()->index(tree_->model()->rowCount(event) - 1, 0, event);
  }

  void Select(const QModelIndex& index) {
    tree_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
  }

 private:
  TempFolder folder_;
  std::unique_ptr<FormWindow> window_;
  QTreeView* tree_ = nullptr;
};

// Times `button`'s click and what the window does after it.
double TimedClick(WindowPlugin& plugin, const char* button) {
  const auto start = Clock::now();
  plugin.Click(button);
  WindowPlugin::Settle();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void AddCommandEdit(benchmark::State& state) {
  WindowPlugin plugin(static_cast<int>(state.range(0)));
  if (plugin.size() != static_cast<std::size_t>(state.range(0))) {
    state.SkipWithError("the window did not build the plugin");
    return;
  }
  for (auto _ : state) {
    plugin.Select(plugin.MiddleEvent());
    state.SetIterationTime(TimedClick(plugin, "Command2"));
    plugin.Select(plugin.LastCommand());
    plugin.Click("Command5");
    WindowPlugin::Settle();
  }
}

void DeleteCommandEdit(benchmark::State& state) {
  WindowPlugin plugin(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    plugin.Select(plugin.MiddleCommand());
    state.SetIterationTime(TimedClick(plugin, "Command5"));
    plugin.Select(plugin.MiddleEvent());
    plugin.Click("Command2");
    WindowPlugin::Settle();
  }
}

void MoveCommandEdit(benchmark::State& state) {
  WindowPlugin plugin(static_cast<int>(state.range(0)));
  plugin.Select(plugin.MiddleCommand());
  WindowPlugin::Settle();
  bool up = true;
  for (auto _ : state) {
    state.SetIterationTime(TimedClick(plugin, up ? "Command7" : "Command8"));
    up = !up;
  }
}

}  // namespace

void RegisterWindowEditBenchmarks() {
  RegisterSizedEdit("Window: add a command", "window/add", AddCommandEdit, 100, 5);
  RegisterSizedEdit("Window: delete a command", "window/delete", DeleteCommandEdit, 100, 5);
  RegisterSizedEdit("Window: move a command", "window/move", MoveCommandEdit, 100, 5);
}

}  // namespace quorvel::bench
