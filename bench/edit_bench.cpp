// One edit of the plugin at 100, 1,000 and 10,000 nodes, through the program's core: the same
// edit at 100 nodes is the floor, so the ratio shows what grows with the tree.
#include <chrono>

#include "benches.h"
#include "built_plugin.h"
#include "editing/tree_edits.h"
#include "floor_table.h"

namespace quorvel::bench {
namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Adds a command under the middle event; the untimed part takes it away again.
void AddCommandEdit(benchmark::State& state) {
  BuiltPlugin plugin(static_cast<int>(state.range(0)));
  PluginTree& tree = plugin.document.tree;
  for (auto _ : state) {
    const auto start = Clock::now();
    const AddResult added = plugin.AddCommandUnder(plugin.MiddleEvent());
    state.SetIterationTime(Since(start));
    if (added.added == nullptr) {
      state.SkipWithError("the command was not added");
      return;
    }
    static_cast<void>(DeleteNode(tree, *added.added));
  }
}

// Deletes the middle command of the middle event; the untimed part adds one at its end.
void DeleteCommandEdit(benchmark::State& state) {
  BuiltPlugin plugin(static_cast<int>(state.range(0)));
  PluginTree& tree = plugin.document.tree;
  for (auto _ : state) {
    TreeNode& command = *plugin.MiddleCommand();
    const auto start = Clock::now();
    const TreeEdit deleted = DeleteNode(tree, command);
    state.SetIterationTime(Since(start));
    benchmark::DoNotOptimize(deleted.select);
    static_cast<void>(plugin.AddCommandUnder(plugin.MiddleEvent()));
  }
}

// Moves the middle command of the middle event up, then down, and so on.
void MoveCommandEdit(benchmark::State& state) {
  BuiltPlugin plugin(static_cast<int>(state.range(0)));
  PluginTree& tree = plugin.document.tree;
  TreeNode& command = *plugin.MiddleCommand();
  bool up = true;
  for (auto _ : state) {
    const auto start = Clock::now();
    const TreeEdit moved = up ? MoveNodeUp(tree, command) : MoveNodeDown(tree, command);
    benchmark::DoNotOptimize(moved.changed);
    state.SetIterationTime(Since(start));
    up = !up;
  }
}

}  // namespace

void RegisterSizedEdit(const std::string& label, const std::string& name,
                       void (*edit)(benchmark::State&), int iterations, int repetitions) {
  for (const int nodes : {100, 1000, 10000}) {
    Register(name + "/" + std::to_string(nodes), edit, repetitions)
        ->Arg(nodes)
        ->Iterations(iterations)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
  }
  AddFloorLine(label + ", 1,000 vs 100 nodes", name + "/1000", name + "/100");
  AddFloorLine(label + ", 10,000 vs 100 nodes", name + "/10000", name + "/100", 1.5);
}

void RegisterEditBenchmarks() {
  RegisterSizedEdit("Add a command", "edit/add", AddCommandEdit, 20000, 9);
  RegisterSizedEdit("Delete a command", "edit/delete", DeleteCommandEdit, 20000, 9);
  RegisterSizedEdit("Move a command", "edit/move", MoveCommandEdit, 20000, 9);
}

}  // namespace quorvel::bench
