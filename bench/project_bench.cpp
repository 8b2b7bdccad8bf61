// What the user waits for: start-up without plug-ins, filling a large record, and writing the
// source of a large plugin.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/start_up.h"
#include "codegen/source_writer.h"
#include "editing/instantiate_record.h"

namespace quorvel {
namespace {

class NoPictures : public PictureLoader {
 public:
  bool Load(const std::filesystem::path&) override { return false; }
};

class FixedAnswer : public Prompt {
 public:
  std::string Ask(std::string_view, std::string_view) override { return "answer"; }
};

void BM_StartUp(benchmark::State& state) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "quorvel-none";
  NoPictures loader;
  for (auto _ : state) {
    PluginProject project;
    StartUp(project, folder, loader);
    benchmark::DoNotOptimize(project.commands.size());
  }
}
BENCHMARK(BM_StartUp);

// The eleven questions of the HUD message command.
void BM_InstantiateHudMessage(benchmark::State& state) {
  const std::string record =
      "2•1•set_hudmessage(#1,#2, #3, #4, #5, #6, #7, #8, #9, #10, #11)•R•G•B•X•Y•E•T•D•I•O•C•"
      "amxmodx";
  const int reuse[] = {3};
  FixedAnswer prompt;
  for (auto _ : state) {
    benchmark::DoNotOptimize(InstantiateRecord(record, 2, reuse, prompt));
  }
}
BENCHMARK(BM_InstantiateHudMessage);

// Answers of `range` characters that each hold the next blank over and over: the fill goes once
// over the record's own text, so the time grows with the answers' length alone.
class BlankFilledAnswers : public Prompt {
 public:
  explicit BlankFilledAnswers(std::size_t length) : length_(length) {}
  std::string Ask(std::string_view, std::string_view) override {
    const std::string blank = "#" + std::to_string(++asked_ + 1);
    std::string answer;
    while (answer.size() + blank.size() <= length_) answer += blank;
    return answer;
  }

 private:
  std::size_t length_;
  int asked_ = 0;
};

void BM_InstantiateAnswersHoldingBlanks(benchmark::State& state) {
  const std::string record =
      "2•1•set_hudmessage(#1,#2, #3, #4, #5, #6, #7, #8, #9, #10, #11)•R•G•B•X•Y•E•T•D•I•O•C•"
      "amxmodx";
  const int reuse[] = {3};
  for (auto _ : state) {
    BlankFilledAnswers prompt(static_cast<std::size_t>(state.range(0)));
    benchmark::DoNotOptimize(InstantiateRecord(record, 2, reuse, prompt));
  }
  state.SetBytesProcessed(state.iterations() * 11 * state.range(0));
}
BENCHMARK(BM_InstantiateAnswersHoldingBlanks)->Arg(30)->Arg(32 << 10)->Arg(1 << 20);

// A plugin of `events` events with ten commands each, written to a string.
void BM_WriteSource(benchmark::State& state) {
  PluginProject project;
  project.includes.AddIfMissing("amxmodx");
  for (int e = 0; e < state.range(0); ++e) {
    const std::string key = "event" + std::to_string(e);
    project.tree.SetRecord(*project.tree.AddRoot(key, key, 1),
                           "1•3•register_clcmd(\"" + key + "\",\"command_" + key + "\")•command_" +
                               key + "(id)•Command:");
    for (int c = 0; c < 10; ++c) {
      const std::string command = key + "-" + std::to_string(c);
      project.tree.SetRecord(*project.tree.AddChild(key, command, command, 8),
                             "2•1•give_item(id,\"weapon_knife\")•Who:•Item:•fun");
    }
  }
  for (auto _ : state) {
    StringSink sink;
    WriteSource(project.info, project.includes, project.tree, sink);
    benchmark::DoNotOptimize(sink.text().size());
  }
}
BENCHMARK(BM_WriteSource)->Arg(10)->Arg(1000);

}  // namespace
}  // namespace quorvel

BENCHMARK_MAIN();
