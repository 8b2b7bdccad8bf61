// Edits inside blocks nested 8 deep at 100, 1,000 and 10,000 nodes, through the program's core,
// each against the same edit at 100 nodes; Save and the Source pane of such a plugin against
// their floors.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>

#include "bench_files.h"
#include "benches.h"
#include "built_plugin.h"
#include "codegen/source_writer.h"
#include "editing/reversible_edits.h"
#include "editing/tree_edits.h"
#include "floor_table.h"
#include "ui/source_pane.h"

namespace quorvel::bench {
namespace {

using Clock = std::chrono::steady_clock;
// At this depth BuiltPlugin makes five events with a chain of 8 blocks each, 45 nodes before the
// first command. At 100 nodes that leaves 55 commands, 11 in each innermost block; at 10,000 it
// leaves 9,955, or 1,991 in each. The labels at the end of the file spell out the 8 and have to
// change with it.
constexpr int kDepth = 8;

// Gives seconds, the unit SetIterationTime takes, from a clock that does not jump when the system
// time is set.
double Since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Adds a command into the middle event's innermost block; the untimed part takes it away.
void AddInside(benchmark::State& state) {
  BuiltPlugin plugin(static_cast<int>(state.range(0)), kDepth);
  for (auto _ : state) {
    const auto start = Clock::now();
    const AddResult added = plugin.AddCommandUnder(plugin.MiddleHolder());
    state.SetIterationTime(Since(start));
    if (added.added == nullptr) {
      state.SkipWithError("the command was not added");
      return;
    }
    // Deleting the new command keeps the plugin at its size from one iteration to the next;
    // otherwise 20,000 adds would swamp the 100-node case.
    static_cast<void>(DeleteNode(plugin.document.tree, *added.added));
  }
}

// Deletes the middle command of the innermost block; the untimed part adds one at its end.
void DeleteInside(benchmark::State& state) {
  BuiltPlugin plugin(static_cast<int>(state.range(0)), kDepth);
  for (auto _ : state) {
    // Looked up anew in each iteration, before the clock starts, because the previous one has been
    // deleted. With 11 commands the delete leaves 10 and the add brings back 11, so the middle is
    // again index 5.
    TreeNode& command = *plugin.MiddleCommand();
    const auto start = Clock::now();
    const TreeEdit deleted = DeleteNode(plugin.document.tree, command);
    state.SetIterationTime(Since(start));
    benchmark::DoNotOptimize(deleted.select);
    static_cast<void>(plugin.AddCommandUnder(plugin.MiddleHolder()));
  }
}

// Moves the middle command of the innermost block up, then down.
void MoveInside(benchmark::State& state) {
  BuiltPlugin plugin(static_cast<int>(state.range(0)), kDepth);
  TreeNode& command = *plugin.MiddleCommand();
  // Taking turns keeps the command between two neighbouring rows, 5 and 4 at 100 nodes, instead of
  // letting it climb to the top of its block.
  bool up = true;
  for (auto _ : state) {
    const auto start = Clock::now();
    const TreeEdit moved = up ? MoveNodeUp(plugin.document.tree, command)
                              : MoveNodeDown(plugin.document.tree, command);
    state.SetIterationTime(Since(start));
    benchmark::DoNotOptimize(moved.changed);
    up = !up;
  }
}

// Moves the middle command out of the innermost block, first in the block above, and back.
void MoveOutAndIn(benchmark::State& state) {
  BuiltPlugin plugin(static_cast<int>(state.range(0)), kDepth);
  TreeNode& command = *plugin.MiddleCommand();
  // The block and the row are noted before the first move, because the command's own parent and
  // row change with each pass. Moving it back in at the same row restores the order the next pass
  // starts from.
  TreeNode* inner = plugin.MiddleHolder();
  const int row = plugin.document.tree.Row(command);
  bool out = true;
  for (auto _ : state) {
    const auto start = Clock::now();
    const TreeEdit moved = out ? MoveNodeTo(plugin.document.tree, command, inner->parent, 0)
                               : MoveNodeTo(plugin.document.tree, command, inner, row);
    state.SetIterationTime(Since(start));
    if (!moved.changed) {
      state.SkipWithError("the command did not move");
      return;
    }
    out = !out;
  }
}

// Times one undo and one redo together. The caller has already made the edit, so the undo comes
// first, and the redo leaves the document as the next iteration expects it. A null step means the
// edit did not happen, and the benchmark is skipped with an error.
void UndoRedo(benchmark::State& state, Document& document, ReversibleEdit* step) {
  if (step == nullptr) {
    state.SkipWithError("the edit made no step");
    return;
  }
  for (auto _ : state) {
    const auto start = Clock::now();
    const TreeEdit undone = step->Undo(document);
    const TreeEdit redone = step->Redo(document);
    state.SetIterationTime(Since(start));
    benchmark::DoNotOptimize(undone.select);
    benchmark::DoNotOptimize(redone.select);
  }
}

// The add is made once, outside the timing. The local result owns the step, so it has to outlive
// the run that uses the bare pointer.
void UndoAddInside(benchmark::State& state) {
  BuiltPlugin plugin(static_cast<int>(state.range(0)), kDepth);
  ReversibleAdd added = AddCommandReversibly(plugin.document, plugin.catalogue, plugin.give_item,
                                             plugin.MiddleHolder(), plugin.prompt);
  UndoRedo(state, plugin.document, added.reversible.get());
}

void UndoDeleteInside(benchmark::State& state) {
  BuiltPlugin plugin(static_cast<int>(state.range(0)), kDepth);
  ReversibleTreeEdit deleted = DeleteNodeReversibly(plugin.document, *plugin.MiddleCommand());
  UndoRedo(state, plugin.document, deleted.reversible.get());
}

// Moves the command to row 0 of the block above, as the first pass of MoveOutAndIn does, so each
// timed pair puts it back inside and takes it out again.
void UndoMoveOut(benchmark::State& state) {
  BuiltPlugin plugin(static_cast<int>(state.range(0)), kDepth);
  ReversibleTreeEdit moved = MoveNodeToReversibly(plugin.document, *plugin.MiddleCommand(),
                                                  plugin.MiddleHolder()->parent, 0);
  UndoRedo(state, plugin.document, moved.reversible.get());
}

// These benchmarks take no size argument: the 10000 in their registered names and labels is
// written by hand and has to follow this number.
constexpr int kSaveNodes = 10000;

void SaveBlocks(benchmark::State& state) {
  BuiltPlugin plugin(kSaveNodes, kDepth);
  plugin.document.info.file_name = "bench";
  const TempFolder program_folder;
  for (auto _ : state) {
    const SaveResult result = SaveSource(plugin.document, program_folder.path());
    if (result.status != SaveStatus::kSaved) {
      state.SkipWithError(result.detail.c_str());
      return;
    }
  }
}

// One write of the bytes Save writes for the same plugin, flushed to the disk.
void OneWriteBlocks(benchmark::State& state) {
  BuiltPlugin plugin(kSaveNodes, kDepth);
  StringSink sink;
  WriteSource(plugin.document.info, plugin.document.includes, plugin.document.tree, sink);
  // A reference into the sink, which must live as long as the loop. The source is written before
  // the loop, so the floor pays for the file work alone.
  const std::string& bytes = sink.text();
  const TempFolder program_folder;
  const std::filesystem::path file = program_folder.path() / "bench.sma";
  for (auto _ : state) {
    // O_TRUNC empties the file each time, so each iteration writes the whole text again rather
    // than adding to it.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    const bool written =
        fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    const bool flushed = fd >= 0 && ::fsync(fd) == 0;
    // Closed before the results are looked at, so a failed write or flush does not leave the
    // descriptor open. A short write counts as a failure too.
    if (fd >= 0) ::close(fd);
    if (!written || !flushed) {
      state.SkipWithError("the file was not written");
      return;
    }
  }
}

// The Source pane after the middle command trades places with its neighbour, and its floor: the
// same edit and the source written into a string.
void EditInside(BuiltPlugin& plugin, bool& down) {
  // The middle is looked up by position, so successive calls move different commands. From A B C
  // with B in the middle, down gives A C B, then up moves C and gives C A B; after six calls the
  // order is A B C again.
  TreeNode& command = *plugin.MiddleCommand();
  static_cast<void>(down ? plugin.document.tree.MoveDown(command)
                         : plugin.document.tree.MoveUp(command));
  down = !down;
}

void RefreshPaneBlocks(benchmark::State& state) {
  BuiltPlugin plugin(kSaveNodes, kDepth);
  SourcePane pane;
  pane.resize(480, 600);
  const Document& project = plugin.document;
  // The first fill happens before the loop, so each timed refresh follows a single edit of a
  // source the pane has already shown.
  pane.Refresh(project);
  bool down = true;
  for (auto _ : state) {
    EditInside(plugin, down);
    pane.Refresh(project);
    benchmark::DoNotOptimize(pane.map().size());
  }
}

void WriteStringBlocks(benchmark::State& state) {
  BuiltPlugin plugin(kSaveNodes, kDepth);
  const Document& project = plugin.document;
  bool down = true;
  for (auto _ : state) {
    // The edit is inside the timing here as in RefreshPaneBlocks, so both sides of the ratio carry
    // its cost.
    EditInside(plugin, down);
    // A new sink for each pass, so the text starts empty and its memory is paid for each time.
    StringSink sink;
    WriteSource(project.info, project.includes, project.tree, sink);
    benchmark::DoNotOptimize(sink.text().data());
  }
}

}  // namespace

void RegisterBlockBenchmarks() {
  RegisterSizedEdit("Add a command 8 blocks deep", "blocks/add", AddInside, 20000, 9);
  RegisterSizedEdit("Delete a command 8 blocks deep", "blocks/delete", DeleteInside, 20000, 9);
  RegisterSizedEdit("Move a command 8 blocks deep", "blocks/move", MoveInside, 20000, 9);
  RegisterSizedEdit("Move a command out of its block and back", "blocks/move-out", MoveOutAndIn,
                    20000, 9);
  RegisterSizedEdit("Undo and redo an add 8 blocks deep", "blocks/undo-add", UndoAddInside, 20000,
                    9);
  RegisterSizedEdit("Undo and redo a delete 8 blocks deep", "blocks/undo-delete", UndoDeleteInside,
                    20000, 9);
  RegisterSizedEdit("Undo and redo a move out of a block", "blocks/undo-move-out", UndoMoveOut,
                    20000, 9);
  Register("blocks/save/10000/quorvel", SaveBlocks)->Unit(benchmark::kMillisecond);
  Register("blocks/save/10000/one-write-fsync", OneWriteBlocks)->Unit(benchmark::kMillisecond);
  // A floor line finds its two measures by name, so these strings must match the registered ones
  // exactly.
  AddFloorLine("Save, 10,000 nodes 8 blocks deep, vs one write + fsync",
               "blocks/save/10000/quorvel", "blocks/save/10000/one-write-fsync", 2.0);
  Register("blocks/source-pane/10000/refresh", RefreshPaneBlocks)->Unit(benchmark::kMicrosecond);
  Register("blocks/source-pane/10000/write-string", WriteStringBlocks)
      ->Unit(benchmark::kMicrosecond);
  AddFloorLine(
      "Source pane after one edit, 10,000 nodes 8 blocks deep, vs the source into a string",
      "blocks/source-pane/10000/refresh", "blocks/source-pane/10000/write-string", 2.0);
}

}  // namespace quorvel::bench
