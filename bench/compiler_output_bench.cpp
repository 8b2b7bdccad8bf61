// Reading the compiler's output: a line of 1 MB made of ") : " over and over, each a place a
// message could start, against a line of 1 MB of plain text. Each such place is looked at in
// a bounded stretch, so the one costs a small multiple of the other; a reader that searched the
// whole line again at each place would take thousands of times as long.
#include <string>

#include "benches.h"
#include "codegen/compiler_messages.h"
#include "floor_table.h"

namespace quorvel::bench {
namespace {

void ReadLine(benchmark::State& state, const std::string& line) {
  for (auto _ : state) benchmark::DoNotOptimize(ParseCompilerOutput(line));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(line.size()));
}

std::string Repeated(std::string_view piece, std::size_t size) {
  std::string line;
  while (line.size() + piece.size() <= size) line += piece;
  return line;
}

}  // namespace

void RegisterCompilerOutputBenchmarks() {
  static const std::string separators = "x.sma(" + Repeated(") : x", 1 << 20);
  static const std::string plain = Repeated("plain", separators.size());
  Register("compiler-output/separators-1MB", [](benchmark::State& state) {
    ReadLine(state, separators);
  })->Unit(benchmark::kMillisecond);
  Register("compiler-output/plain-1MB", [](benchmark::State& state) {
    ReadLine(state, plain);
  })->Unit(benchmark::kMillisecond);
  AddFloorLine("compiler output, a 1 MB line of \") : \", vs 1 MB of plain text",
               "compiler-output/separators-1MB", "compiler-output/plain-1MB", 4.0);
}

}  // namespace quorvel::bench
