#pragma once

// Each file of benchmarks registers its measures, its floors and its lines of the table.

#include <benchmark/benchmark.h>

#include <string>

namespace quorvel::bench {

void RegisterStartUpBenchmarks();
void RegisterPluginFolderBenchmarks();
void RegisterPaletteSearchBenchmarks();
void RegisterEditBenchmarks();
void RegisterUndoBenchmarks();
void RegisterWindowEditBenchmarks();
void RegisterSaveBenchmarks();
void RegisterFillBenchmarks();
void RegisterSourcePaneBenchmarks();
void RegisterProjectFileBenchmarks();
void RegisterCompilerOutputBenchmarks();
void RegisterBlockBenchmarks();
void RegisterCheckBenchmarks();
void RegisterRecoveryBenchmarks();

// `name`/N at 100, 1,000 and 10,000 nodes, `iterations` edits in each of `repetitions`, and the
// lines comparing the larger sizes with 100.
void RegisterSizedEdit(const std::string& label, const std::string& name,
                       void (*edit)(benchmark::State&), int iterations, int repetitions);

}  // namespace quorvel::bench
