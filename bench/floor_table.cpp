/*
 * Collects table lines while benchmarks are registered, runs the benchmarks through a reporter
 * that keeps one result per name, then prints each line's measure beside its floor. The lines live
 * in one list shared by the functions that add them and the one that prints them, and they refer
 * to benchmarks by name alone. Names are looked up only at printing, so a line may be added before
 * or after its benchmarks are registered, but both must happen before RunWithFloors.
 */
#include "floor_table.h"

#include <cstdio>
#include <iostream>
#include <map>
#include <sstream>
#include <utility>
#include <vector>

namespace quorvel::bench {
namespace {

// Filled by position in AddFloorLine and AddBoundLine, so the order of the fields matters. Those
// two set at most one of goal and most_seconds; with both at 0 the line is shown without a
// verdict.
struct FloorLine {
  std::string label;
  std::string measure;
  std::string floor;
  double goal = 0;
  // Empty compares times; otherwise both runs must carry a counter of this name.
  std::string counter;
  double most_seconds = 0;  // a goal of time: the measure takes at most this long
};

// A static inside the function is built at the first call, so it is ready whenever the first line
// is added.
std::vector<FloorLine>& Lines() {
  static std::vector<FloorLine> lines;
  return lines;
}

struct Result {
  double seconds = 0;  // real time per iteration, the median of the repetitions
  benchmark::UserCounters counters;
};

// Brings every run to seconds, so that a measure and a floor registered in different units can be
// divided: 250 microseconds become 0.00025.
double Seconds(double value, benchmark::TimeUnit unit) {
  switch (unit) {
    case benchmark::kNanosecond:
      return value * 1e-9;
    case benchmark::kMicrosecond:
      return value * 1e-6;
    case benchmark::kMillisecond:
      return value * 1e-3;
    case benchmark::kSecond:
      return value;
  }
  return value;
}

// The console output as usual, keeping each benchmark's median for the table. Debian's Google
// Benchmark is built with its own assertions on and says so; the code measured here is built in
// Release, which the context says instead.
class TableReporter : public benchmark::ConsoleReporter {
 public:
  // The base class writes the context into a string, which is then copied out line by line with
  // the one notice replaced.
  bool ReportContext(const Context& context) override {
    std::ostringstream context_text;
    std::ostream& out = GetOutputStream();
    std::ostream& err = GetErrorStream();
    SetOutputStream(&context_text);
    SetErrorStream(&context_text);
    const bool ok = ConsoleReporter::ReportContext(context);
    // The real streams go back before context_text ends, since the base class would otherwise keep
    // writing to a destroyed stream.
    SetOutputStream(&out);
    SetErrorStream(&err);
    std::istringstream lines(context_text.str());
    for (std::string line; std::getline(lines, line);) {
      if (line.find("Library was built as DEBUG") != std::string::npos) {
        out << "Google Benchmark itself keeps its assertions (Debian's build); the code measured "
               "is built in Release.\n";
      } else {
        out << line << '\n';
      }
    }
    return ok;
  }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) {
        // The key is the registered name without what the library appends: "edit/add/1000" with
        // Arg(1000) is reported under a longer name, but is found here as "edit/add/1000".
        errors_[run.run_name.function_name] = run.error_message;
        continue;
      }
      // A benchmark run once has no median, so its only run stands in for it. Mean, deviation and
      // the other aggregates are passed over.
      const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
      if (single || run.aggregate_name == "median") {
        results_[run.run_name.function_name] = {Seconds(run.GetAdjustedRealTime(), run.time_unit),
                                                run.counters};
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // The pointer leads into the map and is good as long as the reporter lives.
  const Result* Find(const std::string& name) const {
    const auto it = results_.find(name);
    return it == results_.end() ? nullptr : &it->second;
  }
  std::string Error(const std::string& name) const {
    const auto it = errors_.find(name);
    // PrintTable compares with this exact text to tell a benchmark left out from one that failed,
    // so the two must change together.
    return it == errors_.end() ? std::string("not run") : it->second;
  }

 private:
  std::map<std::string, Result> results_;
  std::map<std::string, std::string> errors_;
};

// The format must hold exactly one conversion for a double; text beyond 63 characters is cut off.
std::string Format(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// Takes the largest unit that gives at least 1: 0.0042 becomes "4.20 ms".
std::string TimeText(double seconds) {
  if (seconds >= 1) return Format("%.2f s", seconds);
  if (seconds >= 1e-3) return Format("%.2f ms", seconds * 1e3);
  if (seconds >= 1e-6) return Format("%.2f us", seconds * 1e6);
  return Format("%.0f ns", seconds * 1e9);
}

// The value a line compares, as a number and as text; false when the run is missing.
bool ValueOf(const TableReporter& reporter, const FloorLine& line, const std::string& name,
             double& value, std::string& text) {
  const Result* result = reporter.Find(name);
  if (result == nullptr) {
    // The reason takes the number's place in the table, as "(not run)"; value stays as the caller
    // set it.
    text = reporter.Error(name);
    text.insert(text.begin(), '(');
    text.push_back(')');
    return false;
  }
  if (line.counter.empty()) {
    value = result->seconds;
    text = TimeText(value);
    return true;
  }
  const auto counter = result->counters.find(line.counter);
  if (counter == result->counters.end()) {
    text = "(no counter)";
    return false;
  }
  value = counter->second.value;
  text = Format("%.1f ", value) + line.counter;
  return true;
}

std::string Padded(std::string text, std::size_t width) {
  // Counts characters, not bytes, so that the table stays aligned.
  std::size_t shown = 0;
  // In UTF-8 a byte of the form 10xxxxxx continues a character and is not counted: the two bytes
  // C3 A9 count as one.
  for (const char c : text) shown += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  if (shown < width) text.append(width - shown, ' ');
  return text;
}

// Prints the table; returns how many lines with a goal missed it or could not be measured.
int PrintTable(const TableReporter& reporter, std::ostream& out) {
  std::size_t label_width = 7;
  for (const FloorLine& line : Lines()) label_width = std::max(label_width, line.label.size());
  // The rule's 58 is the width right of the label: two columns of 14, two of 8, "Pass" and five
  // gaps of 2.
  out << "\n"
      << Padded("Measure", label_width) << "  " << Padded("Time or size", 14) << "  "
      << Padded("Floor", 14) << "  " << Padded("Ratio", 8) << "  " << Padded("Goal", 8)
      << "  Pass\n"
      << std::string(label_width + 58, '-') << "\n";
  int missed = 0;
  for (const FloorLine& line : Lines()) {
    // A line whose benchmarks a filter left out is not shown.
    if (reporter.Find(line.measure) == nullptr && reporter.Find(line.floor) == nullptr &&
        reporter.Error(line.measure) == "not run") {
      // Skipped lines do not count as missed.
      continue;
    }
    double measure = 0;
    double floor = 0;
    std::string measure_text;
    std::string floor_text;
    // A single & evaluates both sides, so the floor's text is filled in even when the measure is
    // missing; && would leave that column blank.
    const bool measured = ValueOf(reporter, line, line.measure, measure, measure_text) &
                          ValueOf(reporter, line, line.floor, floor, floor_text);
    // A floor of 0 gives no ratio, and a line with a ratio goal then misses it.
    const bool has_ratio = measured && floor > 0;
    const double ratio = has_ratio ? measure / floor : 0;
    std::string pass = "-";
    std::string goal = "-";
    if (line.goal > 0 || line.most_seconds > 0) {
      // With 6 ms against 2 ms and a goal of 1.5 the ratio is 3.00 and the line misses. A time
      // goal ignores the ratio but still needs both runs measured.
      const bool passed = line.goal > 0 ? has_ratio && ratio <= line.goal
                                        : measured && measure <= line.most_seconds;
      pass = passed ? "yes" : "NO";
      missed += !passed;
      goal = line.goal > 0 ? Format("<= %.1fx", line.goal)
                           : Format("<= %.0f ms", line.most_seconds * 1e3);
    }
    out << Padded(line.label, label_width) << "  " << Padded(measure_text, 14) << "  "
        << Padded(floor_text, 14) << "  " << Padded(has_ratio ? Format("%.2fx", ratio) : "-", 8)
        << "  " << Padded(goal, 8) << "  " << pass << "\n";
  }
  return missed;
}

}  // namespace

void AddFloorLine(std::string label, std::string measure, std::string floor, double goal,
                  std::string counter) {
  Lines().push_back(
      {std::move(label), std::move(measure), std::move(floor), goal, std::move(counter)});
}

void AddBoundLine(std::string label, std::string measure, std::string floor, double most_seconds) {
  // The goal of 0 makes PrintTable judge by most_seconds, and the empty counter makes it compare
  // times.
  Lines().push_back({std::move(label), std::move(measure), std::move(floor), 0, {}, most_seconds});
}

// Returns the library's benchmark so that callers can chain Arg, Unit and the like.
benchmark::internal::Benchmark* Register(const std::string& name,
                                         std::function<void(benchmark::State&)> run,
                                         int repetitions) {
  return benchmark::RegisterBenchmark(
             name.c_str(), [run = std::move(run)](benchmark::State& state) { run(state); })
      ->Repetitions(repetitions)
      ->ReportAggregatesOnly(true);
}

int RunWithFloors(int argc, char** argv) {
  // Repetitions of every benchmark run in random order, so a measure and its floor alternate.
  std::vector<char*> args(argv, argv + argc);
  // A named string, because the library takes writable char pointers; it must outlive args.
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  // Placed right after the program's name and before the user's flags, so a later flag on the
  // command line can still override it.
  args.insert(args.begin() + 1, interleave.data());
  int count = static_cast<int>(args.size());
  // Initialize removes the flags it knows and lowers count; whatever remains is reported as
  // unrecognised and ends the run with 1.
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  TableReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  const int missed = PrintTable(reporter, std::cout);
  std::cout << (missed == 0 ? "Every goal is met.\n"
                            : std::to_string(missed) +
                                  " goal(s) missed: see the README's speed "
                                  "section.\n");
  return 0;
}

}  // namespace quorvel::bench
