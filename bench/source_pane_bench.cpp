// The Source pane after one edit of a 1,000-node plugin: the writer with its line notes, the
// comparison with the text shown and the replaced lines coloured anew. The floor is the same
// edit followed by the source written into a string.
#include "ui/source_pane.h"

#include "benches.h"
#include "built_plugin.h"
#include "codegen/line_sink.h"
#include "codegen/source_writer.h"
#include "floor_table.h"

namespace quorvel::bench {
namespace {

constexpr int kNodes = 1000;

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
  BuiltPlugin plugin(kNodes);
  SourcePane pane;
  pane.resize(480, 600);
  const Document& project = plugin.document;
  pane.Refresh(project.info, project.includes, project.tree);
  bool down = true;
  for (auto _ : state) {
    Edit(plugin, down);
    pane.Refresh(project.info, project.includes, project.tree);
    benchmark::DoNotOptimize(pane.source().data());
  }
}

void WriteString(benchmark::State& state) {
  BuiltPlugin plugin(kNodes);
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
  Register("source-pane/1000/refresh", RefreshPane)->Unit(benchmark::kMicrosecond);
  Register("source-pane/1000/write-string", WriteString)->Unit(benchmark::kMicrosecond);
  AddFloorLine("Source pane after one edit, 1,000 nodes, vs the source into a string",
               "source-pane/1000/refresh", "source-pane/1000/write-string", 2.0);
}

}  // namespace quorvel::bench
