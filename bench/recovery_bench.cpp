// What the window's thread spends on one write of the recovery file, at 100 and 100,000 nodes,
// after a letter typed into a command's answers and after a command moved: the text's parts
// brought up to the change and handed over (RecoveryFile::KeptTextOf, as the window calls it
// when a write is due), the parts of the write before given up. The same at 100 nodes is the
// floor. Beside them, the whole text written as the window did before it kept the parts, every
// part taken anew (once per document), and what the worker does with the parts: join them,
// check that they would open again, and write the file atomically.
#include <chrono>

#include "../tests/temp_folder.h"
#include "app/project_file.h"
#include "app/project_io.h"
#include "benches.h"
#include "built_plugin.h"
#include "floor_table.h"
#include "ui/recovery_file.h"

namespace quorvel::bench {
namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

class RecoveredPlugin {
 public:
  explicit RecoveredPlugin(int nodes)
      : plugin_(nodes),
        text_(RecoveryFile::KeptTextOf([this]() -> const Document& { return plugin_.document; },
                                       plugin_.catalogue)) {
    plugin_.document.info.file_name = "bench";
    made_ = text_();
  }

  BuiltPlugin& plugin() { return plugin_; }

  // The window's part of one write; the write before is done and its text made.
  double TimedWrite() {
    made_ = nullptr;
    const auto start = Clock::now();
    made_ = text_();
    return Since(start);
  }

  const RecoveryFile::MakeText& made() const { return made_; }

 private:
  BuiltPlugin plugin_;
  RecoveryFile::Text text_;
  RecoveryFile::MakeText made_;
};

bool SizeHolds(benchmark::State& state, RecoveredPlugin& recovered) {
  if (recovered.plugin().document.tree.size() == static_cast<std::size_t>(state.range(0))) {
    return true;
  }
  state.SkipWithError("the plugin was not built");
  return false;
}

// A letter typed into the middle command's answers: its record set again.
void AfterTypedLetter(benchmark::State& state) {
  RecoveredPlugin recovered(static_cast<int>(state.range(0)));
  if (!SizeHolds(state, recovered)) return;
  PluginTree& tree = recovered.plugin().document.tree;
  TreeNode& command = *recovered.plugin().MiddleCommand();
  for (auto _ : state) {
    tree.SetRecord(command, command.record, command.answers);
    state.SetIterationTime(recovered.TimedWrite());
  }
}

// The middle command moved one place up, then down again.
void AfterMove(benchmark::State& state) {
  RecoveredPlugin recovered(static_cast<int>(state.range(0)));
  if (!SizeHolds(state, recovered)) return;
  PluginTree& tree = recovered.plugin().document.tree;
  TreeNode& command = *recovered.plugin().MiddleCommand();
  bool up = true;
  for (auto _ : state) {
    static_cast<void>(up ? tree.MoveUp(command) : tree.MoveDown(command));
    up = !up;
    state.SetIterationTime(recovered.TimedWrite());
  }
}

// The whole text, as the window's thread wrote it for each write before the parts were kept.
void WholeText(benchmark::State& state) {
  BuiltPlugin plugin(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(ProjectText(plugin.document, plugin.catalogue).size());
  }
}

// Every part taken anew: what the window's thread spends once per document, on the first write
// after a change.
void FirstTake(benchmark::State& state) {
  BuiltPlugin plugin(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    RecoveryFile::Text text = RecoveryFile::KeptTextOf(
        [&plugin]() -> const Document& { return plugin.document; }, plugin.catalogue);
    benchmark::DoNotOptimize(text());
  }
}

// The worker's part: the parts joined, checked and written atomically into a file.
void WorkerWrite(benchmark::State& state) {
  RecoveredPlugin recovered(static_cast<int>(state.range(0)));
  if (!SizeHolds(state, recovered)) return;
  const TempFolder folder;
  const std::filesystem::path file = folder.path() / "recovery-bench.qvproj";
  for (auto _ : state) {
    if (const auto error = SaveProjectText(file, recovered.made()())) {
      state.SkipWithError(error->reason.c_str());
      return;
    }
  }
}

void RegisterAtSizes(const std::string& label, const std::string& name,
                     void (*run)(benchmark::State&)) {
  for (const int nodes : {100, 100000}) {
    Register(name + "/" + std::to_string(nodes), run, 5)
        ->Arg(nodes)
        ->Iterations(200)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
  }
  AddBoundLine(label + ", 100,000 nodes, within a millisecond", name + "/100000", name + "/100",
               0.001);
  AddFloorLine(label + ", 100,000 vs 100 nodes", name + "/100000", name + "/100");
}

}  // namespace

void RegisterRecoveryBenchmarks() {
  RegisterAtSizes("Recovery write, window's thread, after a typed letter",
                  "recovery/window-thread/type", AfterTypedLetter);
  RegisterAtSizes("Recovery write, window's thread, after a move", "recovery/window-thread/move",
                  AfterMove);
  Register("recovery/whole-text/100000", WholeText, 3)->Arg(100000)->Unit(benchmark::kMillisecond);
  Register("recovery/worker/100000", WorkerWrite, 3)->Arg(100000)->Unit(benchmark::kMillisecond);
  Register("recovery/first-take/100000", FirstTake, 3)->Arg(100000)->Unit(benchmark::kMillisecond);
  AddFloorLine("Recovery write, window's thread, kept parts vs the whole text, 100,000 nodes",
               "recovery/window-thread/type/100000", "recovery/whole-text/100000");
  AddFloorLine(
      "Recovery write, the worker's join, check and write vs the whole text, 100,000 nodes",
      "recovery/worker/100000", "recovery/whole-text/100000");
  AddFloorLine(
      "Recovery text's parts taken anew, once per document, vs the whole text, 100,000 nodes",
      "recovery/first-take/100000", "recovery/whole-text/100000");
}

}  // namespace quorvel::bench
