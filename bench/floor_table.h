#pragma once

// Every benchmark here is read against a floor measured in the same run: the least the same
// machine needs for the same result. The run ends with one table of the ratios.

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace quorvel::bench {

// Adds a line: `measure` against `floor` (benchmark names), passing when their ratio is at most
// `goal` (0: shown only). Lines compare real time per iteration, or the `counter` of both runs.
void AddFloorLine(std::string label, std::string measure, std::string floor, double goal = 0,
                  std::string counter = {});

// Adds a line: `measure` beside `floor`, passing when `measure` takes at most `most_seconds`
// (a goal of time rather than of ratio, such as one frame).
void AddBoundLine(std::string label, std::string measure, std::string floor, double most_seconds);

// Registers a benchmark named `name` that repeats `repetitions` times, interleaved at random
// with the other benchmarks so that a measure and its floor meet the same machine.
benchmark::internal::Benchmark* Register(const std::string& name,
                                         std::function<void(benchmark::State&)> run,
                                         int repetitions = 9);

// Runs the benchmarks (Google Benchmark's flags apply) and prints the table of floor lines.
int RunWithFloors(int argc, char** argv);

}  // namespace quorvel::bench
