// Undo and redo of one step at 100, 1,000 and 10,000 nodes, through the program's core: the
// same step at 100 nodes is the floor, so the ratio shows what grows with the tree.
#include <chrono>

#include "benches.h"
#include "built_plugin.h"
#include "editing/reversible_edits.h"
#include "floor_table.h"

namespace quorvel::bench {
namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Takes `step` back and makes it again, once per iteration, timing both.
void UndoRedo(benchmark::State& state, BuiltPlugin& plugin, ReversibleEdit* step) {
  if (step == nullptr) {
    state.SkipWithError("the edit made no step");
    return;
  }
  Document& document = plugin.document;
  for (auto _ : state) {
    const auto start = Clock::now();
    const TreeEdit undone = step->Undo(document);
    const TreeEdit redone = step->Redo(document);
    state.SetIterationTime(Since(start));
    benchmark::DoNotOptimize(undone.select);
    benchmark::DoNotOptimize(redone.select);
  }
}

// The add of a command under the middle event.
void UndoRedoAdd(benchmark::State& state) {
  BuiltPlugin plugin(static_cast<int>(state.range(0)));
  ReversibleAdd added = AddCommandReversibly(plugin.document, plugin.catalogue, plugin.give_item,
                                             plugin.MiddleEvent(), plugin.prompt);
  UndoRedo(state, plugin, added.reversible.get());
}

// The delete of the middle command of the middle event: its undo puts it back mid-row.
void UndoRedoDelete(benchmark::State& state) {
  BuiltPlugin plugin(static_cast<int>(state.range(0)));
  ReversibleTreeEdit deleted = DeleteNodeReversibly(plugin.document, *plugin.MiddleCommand());
  UndoRedo(state, plugin, deleted.reversible.get());
}

// The move of the middle command of the middle event one place up.
void UndoRedoMove(benchmark::State& state) {
  BuiltPlugin plugin(static_cast<int>(state.range(0)));
  ReversibleTreeEdit moved = MoveNodeUpReversibly(plugin.document, *plugin.MiddleCommand());
  UndoRedo(state, plugin, moved.reversible.get());
}

}  // namespace

void RegisterUndoBenchmarks() {
  RegisterSizedEdit("Undo and redo an add", "undo/add", UndoRedoAdd, 20000, 9);
  RegisterSizedEdit("Undo and redo a delete", "undo/delete", UndoRedoDelete, 20000, 9);
  RegisterSizedEdit("Undo and redo a move", "undo/move", UndoRedoMove, 20000, 9);
}

}  // namespace quorvel::bench
