// The Source pane after one edit of a plugin of 100, 1,000 and 10,000 nodes: the changed event's
// part written again with its line notes, the comparison with the part shown and the replaced
// lines coloured anew. The floor is the same edit followed by the whole source written into a
// string. The part written again grows with its event; the lines between the sizes show by how
// much.
//
// Beside them, the kept source alone (KeptSource::Update and the changed node's lines, as the
// pane marks them) after one edit at 100 and 100,000 nodes: a move of the middle command, and an
// add of a command at the end of the middle event with its removal. The same at 100 nodes is the
// floor: what an edit costs should not grow with the plugin. And the whole source kept anew at
// 100,000 nodes (a project opened), beside the same source and map written into a string.
#include "benches.h"
#include "built_plugin.h"
#include "codegen/kept_source.h"
#include "codegen/line_sink.h"
#include "codegen/source_writer.h"
#include "floor_table.h"
#include "ui/source_pane.h"

namespace quorvel::bench {
namespace {

// One edit: the middle command trades places with its neighbour, back and forth.
void Edit(BuiltPlugin& plugin, bool& down) {
  TreeNode& command = *plugin.MiddleCommand();
  if (down) {
    static_cast<void>(plugin.document.tree.MoveDown(command));
  } else {
    static_cast<void>(plugin.document.tree.MoveUp(command));
  }
  down = !down;
}

void RefreshPane(benchmark::State& state) {
  BuiltPlugin plugin(static_cast<int>(state.range(0)));
  SourcePane pane;
  pane.resize(480, 600);
  const Document& project = plugin.document;
  pane.Refresh(project);
  bool down = true;
  for (auto _ : state) {
    Edit(plugin, down);
    pane.Refresh(project);
    benchmark::DoNotOptimize(pane.map().size());
  }
}

void WriteString(benchmark::State& state) {
  BuiltPlugin plugin(static_cast<int>(state.range(0)));
  const Document& project = plugin.document;
  bool down = true;
  for (auto _ : state) {
    Edit(plugin, down);
    StringSink sink;
    WriteSource(project.info, project.includes, project.tree, sink);
    benchmark::DoNotOptimize(sink.text().data());
  }
}

void KeptAfterMove(benchmark::State& state) {
  BuiltPlugin plugin(static_cast<int>(state.range(0)));
  KeptSource kept;
  static_cast<void>(kept.Update(plugin.document));
  bool down = true;
  for (auto _ : state) {
    Edit(plugin, down);
    benchmark::DoNotOptimize(kept.Update(plugin.document).size());
    benchmark::DoNotOptimize(kept.map().LinesOf(plugin.MiddleCommand()->key).size());
  }
}

void KeptAfterAdd(benchmark::State& state) {
  BuiltPlugin plugin(static_cast<int>(state.range(0)));
  KeptSource kept;
  static_cast<void>(kept.Update(plugin.document));
  for (auto _ : state) {
    TreeNode* added = plugin.AddCommandUnder(plugin.MiddleHolder()).added;
    benchmark::DoNotOptimize(kept.Update(plugin.document).size());
    benchmark::DoNotOptimize(kept.map().LinesOf(added->key).size());
    static_cast<void>(plugin.document.tree.Detach(*added));
    benchmark::DoNotOptimize(kept.Update(plugin.document).size());
  }
}

// The whole source kept anew, as when a project is opened.
void KeptWhole(benchmark::State& state) {
  BuiltPlugin plugin(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    KeptSource kept;
    benchmark::DoNotOptimize(kept.Update(plugin.document).size());
  }
}

void WriteWhole(benchmark::State& state) {
  BuiltPlugin plugin(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    StringSink sink;
    SourceMap map;
    WriteSource(plugin.document, sink, &map);
    benchmark::DoNotOptimize(sink.text().data());
  }
}

}  // namespace

void RegisterSourcePaneBenchmarks() {
  Register("kept-source/whole/100000", KeptWhole)->Arg(100000)->Unit(benchmark::kMillisecond);
  Register("kept-source/write/100000", WriteWhole)->Arg(100000)->Unit(benchmark::kMillisecond);
  AddFloorLine("Kept source written whole, 100,000 nodes, vs the source and map into a string",
               "kept-source/whole/100000", "kept-source/write/100000", 2.0);
  struct KeptEdit {
    const char* name;
    void (*run)(benchmark::State&);
  };
  for (const KeptEdit& edit : {KeptEdit{"move", KeptAfterMove}, KeptEdit{"add", KeptAfterAdd}}) {
    const std::string name = edit.name;
    const auto run = edit.run;
    for (const int nodes : {100, 100000}) {
      Register("kept-source/" + name + "/" + std::to_string(nodes), run)
          ->Arg(nodes)
          ->Unit(benchmark::kMicrosecond);
    }
    AddFloorLine("Kept source after one edit (" + name + "), 100,000 vs 100 nodes",
                 "kept-source/" + name + "/100000", "kept-source/" + name + "/100", 1.5);
  }
  for (const int nodes : {100, 1000, 10000}) {
    const std::string size = std::to_string(nodes);
    const std::string shown = nodes == 100 ? "100" : nodes == 1000 ? "1,000" : "10,000";
    Register("source-pane/" + size + "/refresh", RefreshPane)
        ->Arg(nodes)
        ->Unit(benchmark::kMicrosecond);
    Register("source-pane/" + size + "/write-string", WriteString)
        ->Arg(nodes)
        ->Unit(benchmark::kMicrosecond);
    AddFloorLine("Source pane after one edit, " + shown + " nodes, vs the source into a string",
                 "source-pane/" + size + "/refresh", "source-pane/" + size + "/write-string", 2.0);
  }
  AddFloorLine("Source pane after one edit, 10,000 vs 100 nodes", "source-pane/10000/refresh",
               "source-pane/100/refresh");
}

}  // namespace quorvel::bench
