// The Source pane after one edit of a plugin of 100, 1,000 and 10,000 nodes: the changed event's
// part written again with its line notes, the comparison with the part shown and the replaced
// lines coloured anew. The floor is the same edit followed by the whole source written into a
// string. The part written again grows with its event; the lines between the sizes show by how
// much.
#include "benches.h"
#include "built_plugin.h"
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

}  // namespace

void RegisterSourcePaneBenchmarks() {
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
