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
  PluginTree& tree = plugin.project.tree;
  for (auto _ : state) {
    tree.Select(plugin.MiddleEvent());
    const auto start = Clock::now();
    AddCommand(plugin.project, plugin.give_item, plugin.prompt);
    state.SetIterationTime(Since(start));
    tree.Remove(plugin.MiddleEvent()->children.back()->key);
  }
}

// Deletes the middle command of the middle event; the untimed part adds one at its end.
void DeleteCommandEdit(benchmark::State& state) {
  BuiltPlugin plugin(static_cast<int>(state.range(0)));
  PluginTree& tree = plugin.project.tree;
  for (auto _ : state) {
    tree.Select(plugin.MiddleCommand());
    const auto start = Clock::now();
    DeleteSelectedNode(tree);
    state.SetIterationTime(Since(start));
    tree.Select(plugin.MiddleEvent());
    AddCommand(plugin.project, plugin.give_item, plugin.prompt);
  }
}

// Moves the middle command of the middle event up, then down, and so on.
void MoveCommandEdit(benchmark::State& state) {
  BuiltPlugin plugin(static_cast<int>(state.range(0)));
  PluginTree& tree = plugin.project.tree;
  tree.Select(plugin.MiddleCommand());
  bool up = true;
  for (auto _ : state) {
    const auto start = Clock::now();
    up ? MoveSelectedNodeUp(tree) : MoveSelectedNodeDown(tree);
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
