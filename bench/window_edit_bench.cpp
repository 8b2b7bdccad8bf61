// One edit in Quorvel's window, every event open. The form alone at 100, 1,000 and 10,000
// nodes: the button's click, the core's edit, the model's rows and the view's new layout and
// paint. The whole window at 100 and 100,000 nodes: the click or key, the core, the model, the
// Source pane, the checks with the Problems list and the repaint, to the end of the next paint;
// and 10,000 undos one after another. The same edit at 100 nodes is the floor.
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QUndoStack>
#include <chrono>

#include "../tests/qt/form_window.h"
#include "bench_files.h"
#include "benches.h"
#include "built_plugin.h"
#include "codegen/plugin_checks.h"
#include "floor_table.h"
#include "ui/main_window.h"
#include "ui/plugin_tree_view.h"
#include "ui/problems_pane.h"
#include "ui/recovery_file.h"

namespace quorvel::bench {
namespace {

using Clock = std::chrono::steady_clock;

// The window over a plug-in whose one command asks nothing, so that adding it shows no prompt.
void WriteQuietPlugin(const std::filesystem::path& program_folder) {
  const std::filesystem::path plugin = program_folder / "plugins" / "bench";
  std::filesystem::create_directories(plugin);
  WriteBytes(plugin / "precache_program.txt", "*END*\r\n");
  const std::string sep = "\x95";  // the separator, in Windows-1252
  WriteBytes(plugin / "info.txt", "name" + sep + "Bench\r\nshortname" + sep +
                                      "benchgroup\r\nimage" + sep + "*\r\n*END*\r\n");
  WriteBytes(plugin / "commands.txt", "command" + sep + "benchgroup" + sep + "Say hello" + sep +
                                          "bench-hello" + sep + "*" + sep + "1" + sep +
                                          "client_print(0,print_chat,\"Hello\")" + sep +
                                          "amxmodx\r\n*END*\r\n");
}

void SelectSayHello(QWidget& window) {
  auto* commands = window.findChild<QTreeWidget*>("TreeView2");
  commands->setCurrentItem(
      commands->findItems("Say hello", Qt::MatchExactly | Qt::MatchRecursive).value(0));
}

// The rows every edit works on: the middle event, and its middle and last commands.
QModelIndex MiddleEvent(const PluginTreeView& tree) {
  return tree.model()->index(static_cast<int>(kQuietEvents.size()) / 2, 0);
}
QModelIndex MiddleCommand(const PluginTreeView& tree) {
  const QModelIndex event = MiddleEvent(tree);
  return tree.model()->index(tree.model()->rowCount(event) / 2, 0, event);
}
QModelIndex LastCommand(const PluginTreeView& tree) {
  const QModelIndex event = MiddleEvent(tree);
  return tree.model()->index(tree.model()->rowCount(event) - 1, 0, event);
}

class WindowPlugin {
 public:
  explicit WindowPlugin(int nodes) {
    WriteQuietPlugin(folder_.path());
    window_ = std::make_unique<FormWindow>(folder_.path());
    window_->show();
    if (!QTest::qWaitForWindowExposed(window_.get(), 5000)) qFatal("the window was not shown");
    tree_ = window_->findChild<PluginTreeView*>("TreeView1");
    auto* events = window_->findChild<QListWidget*>("ListView1");
    for (const int event : kQuietEvents) {
      events->setCurrentRow(event - 1);
      Click("Command1");
    }
    SelectSayHello(*window_);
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

  QModelIndex MiddleEvent() const { return bench::MiddleEvent(*tree_); }
  QModelIndex MiddleCommand() const { return bench::MiddleCommand(*tree_); }
  QModelIndex LastCommand() const { return bench::LastCommand(*tree_); }

  void Select(const QModelIndex& index) {
    tree_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
  }

 private:
  TempFolder folder_;
  std::unique_ptr<FormWindow> window_;
  PluginTreeView* tree_ = nullptr;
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

// The whole window over a plugin of `nodes` nodes that the core built, opened as a project is:
// ten events with "Give Item" commands spread under them, every event open.
class WholeWindow {
 public:
  explicit WholeWindow(int nodes) {
    WriteQuietPlugin(folder_.path());
    window_ = std::make_unique<MainWindow>(folder_.path());
    PluginSession& session = *window_->session();
    session.Replace([&](Document& document) {
      const Catalogue& catalogue = session.catalogue();
      FixedAnswer prompt;
      const int give_item = catalogue.commands().Find("player-giveitem").value_or(0);
      for (const int event : kQuietEvents) {
        static_cast<void>(AddEvent(document, catalogue, event, prompt));
      }
      const int events = static_cast<int>(kQuietEvents.size());
      for (int c = 0; c < nodes - events; ++c) {
        const TreeNode* event = document.tree.roots()[static_cast<std::size_t>(c % events)];
        static_cast<void>(AddCommand(document, catalogue, give_item, event, prompt));
      }
    });
    window_->show();
    if (!QTest::qWaitForWindowExposed(window_.get(), 5000)) qFatal("the window was not shown");
    window_->activateWindow();
    static_cast<void>(QTest::qWaitForWindowActive(window_.get(), 5000));
    tree_ = window_->findChild<PluginTreeView*>("TreeView1");
    tree_->expandAll();
    SelectSayHello(*window_);
    // The first recovery write after a change takes the project's text whole, once per window;
    // the edits measured meet it as a user's do after that, written again only where they
    // changed it.
    static_cast<void>(window_->recovery()->WriteNow());
    Settle();
  }

  std::size_t size() const { return window_->session()->document().tree.size(); }
  MainWindow& window() { return *window_; }

  void Click(const char* button) { window_->findChild<QPushButton*>(button)->click(); }
  void Trigger(const char* action) { window_->findChild<QAction*>(action)->trigger(); }
  void Key(const char* widget, int key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(window_->findChild<QWidget*>(widget), static_cast<Qt::Key>(key), modifiers);
  }

  // Runs what the event loop has waiting: the refresh the step asked for and the paint.
  void Settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }

  QModelIndex MiddleEvent() const { return bench::MiddleEvent(*tree_); }
  QModelIndex MiddleCommand() const { return bench::MiddleCommand(*tree_); }
  QModelIndex LastCommand() const { return bench::LastCommand(*tree_); }
  void Select(const QModelIndex& index) {
    tree_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    Settle();
  }

  // Times `act` and the window's work after it, to the end of the next paint.
  double Timed(const std::function<void()>& act) {
    const auto start = Clock::now();
    act();
    Settle();
    return std::chrono::duration<double>(Clock::now() - start).count();
  }

 private:
  TempFolder folder_;
  std::unique_ptr<MainWindow> window_;
  PluginTreeView* tree_ = nullptr;
};

// Answers the questions of the window's prompt as soon as each shows: "Give Item" to every
// player ("0"), an AWP, other answers than the plugin was built with.
class PromptAnswerer : public QObject {
 public:
  PromptAnswerer() { qApp->installEventFilter(this); }
  ~PromptAnswerer() override { qApp->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      if (auto* dialog = qobject_cast<QInputDialog*>(watched)) {
        const QString answer = asked_++ % 2 == 0 ? "0" : "weapon_awp";
        QMetaObject::invokeMethod(
            dialog,
            [dialog, answer] {
              dialog->setTextValue(answer);
              dialog->accept();
            },
            Qt::QueuedConnection);
      }
    }
    return false;
  }

 private:
  int asked_ = 0;
};

bool Built(benchmark::State& state, const WholeWindow& window) {
  if (window.size() == static_cast<std::size_t>(state.range(0))) return true;
  state.SkipWithError("the window did not open the plugin");
  return false;
}

void WindowAdd(benchmark::State& state) {
  WholeWindow window(static_cast<int>(state.range(0)));
  if (!Built(state, window)) return;
  for (auto _ : state) {
    window.Select(window.MiddleEvent());
    state.SetIterationTime(window.Timed([&] { window.Click("Command2"); }));
    window.Select(window.LastCommand());
    window.Click("Command5");
    window.Settle();
  }
}

void WindowDelete(benchmark::State& state) {
  WholeWindow window(static_cast<int>(state.range(0)));
  if (!Built(state, window)) return;
  for (auto _ : state) {
    window.Select(window.MiddleCommand());
    state.SetIterationTime(window.Timed([&] { window.Click("Command5"); }));
    window.Select(window.MiddleEvent());
    window.Click("Command2");
    window.Settle();
  }
}

void WindowMove(benchmark::State& state) {
  WholeWindow window(static_cast<int>(state.range(0)));
  if (!Built(state, window)) return;
  window.Select(window.MiddleCommand());
  bool up = true;
  for (auto _ : state) {
    state.SetIterationTime(window.Timed([&] { window.Click(up ? "Command7" : "Command8"); }));
    up = !up;
  }
}

void WindowTypeLetter(benchmark::State& state) {
  WholeWindow window(static_cast<int>(state.range(0)));
  if (!Built(state, window)) return;
  window.window().findChild<QLineEdit*>("Text2")->setFocus();
  for (auto _ : state) {
    state.SetIterationTime(window.Timed([&] { window.Key("Text2", Qt::Key_X); }));
    window.Key("Text2", Qt::Key_Backspace);
    window.Settle();
  }
}

void WindowEditAnswers(benchmark::State& state) {
  WholeWindow window(static_cast<int>(state.range(0)));
  if (!Built(state, window)) return;
  PromptAnswerer answerer;
  window.Select(window.MiddleCommand());
  for (auto _ : state) {
    state.SetIterationTime(window.Timed([&] { window.Trigger("EditAnswers"); }));
    window.Trigger("Undo");
    window.Settle();
  }
}

void WindowUndo(benchmark::State& state) {
  WholeWindow window(static_cast<int>(state.range(0)));
  if (!Built(state, window)) return;
  window.Select(window.MiddleCommand());
  window.Click("Command7");
  window.Settle();
  for (auto _ : state) {
    state.SetIterationTime(
        window.Timed([&] { window.Key("TreeView1", Qt::Key_Z, Qt::ControlModifier); }));
    window.Key("TreeView1", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    window.Settle();
  }
}

void WindowRedo(benchmark::State& state) {
  WholeWindow window(static_cast<int>(state.range(0)));
  if (!Built(state, window)) return;
  window.Select(window.MiddleCommand());
  window.Click("Command7");
  window.Settle();
  for (auto _ : state) {
    window.Key("TreeView1", Qt::Key_Z, Qt::ControlModifier);
    window.Settle();
    state.SetIterationTime(window.Timed(
        [&] { window.Key("TreeView1", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }));
  }
}

// 10,000 steps (the middle command moved up and down) undone one after another by keys that
// come faster than the screen shows them: the window paints once a frame (every 16 ms), and
// each paint refreshes once for the undos since the last.
void WindowUndoAll(benchmark::State& state) {
  WholeWindow window(static_cast<int>(state.range(0)));
  if (!Built(state, window)) return;
  constexpr int kSteps = 10000;
  for (auto _ : state) {
    state.PauseTiming();
    window.Select(window.MiddleCommand());
    PluginSession& session = *window.window().session();
    for (int i = 0; i < kSteps; ++i) {
      const TreeNode* node = PluginTreeModel::NodeAt(window.MiddleCommand());
      if (i % 2 == 0) {
        session.MoveUp(node);
      } else {
        session.MoveDown(node);
      }
    }
    window.window().Flush();
    window.Settle();
    if (session.undo_stack()->index() < kSteps) state.SkipWithError("the steps were not made");
    state.ResumeTiming();
    state.SetIterationTime(window.Timed([&] {
      auto frame = Clock::now();
      for (int i = 0; i < kSteps; ++i) {
        window.Key("TreeView1", Qt::Key_Z, Qt::ControlModifier);
        if (Clock::now() - frame >= std::chrono::milliseconds(16)) {
          window.Settle();
          frame = Clock::now();
        }
      }
    }));
    if (session.undo_stack()->index() != 0) state.SkipWithError("not every step was undone");
  }
}

// What the checks and the Problems list cost when every check runs, as for a plugin just
// opened: the most the kept checks of an edit above can cost.
void ChecksAlone(benchmark::State& state) {
  BuiltPlugin plugin(static_cast<int>(state.range(0)));
  ProblemsPane pane;
  for (auto _ : state) {
    KeptChecks checks;
    checks.Update(plugin.document);
    pane.ShowChecked(checks);
    benchmark::DoNotOptimize(checks.size());
  }
}

void RegisterWholeWindowEdit(const std::string& label, const std::string& name,
                             void (*edit)(benchmark::State&), int iterations) {
  for (const int nodes : {100, 100000}) {
    Register(name + "/" + std::to_string(nodes), edit, 3)
        ->Arg(nodes)
        ->Iterations(iterations)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  }
  AddBoundLine(label + ", 100,000 nodes, within a frame", name + "/100000", name + "/100", 0.016);
  AddFloorLine(label + ", 100,000 vs 100 nodes", name + "/100000", name + "/100", 1.5);
}

}  // namespace

void RegisterWindowEditBenchmarks() {
  RegisterSizedEdit("Window: add a command", "window/add", AddCommandEdit, 100, 5);
  RegisterSizedEdit("Window: delete a command", "window/delete", DeleteCommandEdit, 100, 5);
  RegisterSizedEdit("Window: move a command", "window/move", MoveCommandEdit, 100, 5);
  RegisterWholeWindowEdit("Whole window: add a command", "whole-window/add", WindowAdd, 20);
  RegisterWholeWindowEdit("Whole window: delete a command", "whole-window/delete", WindowDelete,
                          20);
  RegisterWholeWindowEdit("Whole window: move a command", "whole-window/move", WindowMove, 20);
  RegisterWholeWindowEdit("Whole window: type a letter", "whole-window/type", WindowTypeLetter, 20);
  RegisterWholeWindowEdit("Whole window: Edit Answers", "whole-window/edit-answers",
                          WindowEditAnswers, 20);
  RegisterWholeWindowEdit("Whole window: undo", "whole-window/undo", WindowUndo, 20);
  RegisterWholeWindowEdit("Whole window: redo", "whole-window/redo", WindowRedo, 20);
  for (const int nodes : {100, 10000}) {
    Register("whole-window/undo-10000-steps/" + std::to_string(nodes), WindowUndoAll, 1)
        ->Arg(nodes)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  }
  AddBoundLine("Whole window: undo 10,000 steps, 10,000 nodes, within 5 s",
               "whole-window/undo-10000-steps/10000", "whole-window/undo-10000-steps/100", 5.0);
  Register("whole-window/checks/100000", ChecksAlone, 3)
      ->Arg(100000)
      ->Unit(benchmark::kMillisecond);
  Register("whole-window/checks/100", ChecksAlone, 3)->Arg(100)->Unit(benchmark::kMillisecond);
  AddFloorLine("The checks and Problems list alone, 100,000 vs 100 nodes",
               "whole-window/checks/100000", "whole-window/checks/100");
}

}  // namespace quorvel::bench
