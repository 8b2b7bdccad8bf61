// Filling a record whose answers hold the next blanks: the fill goes once over the record's own
// text, so four times the answers' length costs about four times the time. Both sizes are far
// beyond the caches, so that the ratio shows the algorithm, not the memory hierarchy.
#include <string>

#include "benches.h"
#include "editing/instantiate_record.h"
#include "floor_table.h"

namespace quorvel::bench {
namespace {

// Answers of `length` characters that each hold the next blank over and over.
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

void FillHudMessage(benchmark::State& state, std::size_t length) {
  const std::string record =
      "2•1•set_hudmessage(#1,#2, #3, #4, #5, #6, #7, #8, #9, #10, #11)•R•G•B•X•Y•E•T•D•I•O•C•"
      "amxmodx";
  const int reuse[] = {3};
  for (auto _ : state) {
    BlankFilledAnswers prompt(length);
    benchmark::DoNotOptimize(InstantiateRecord(record, 2, reuse, prompt));
  }
  state.SetBytesProcessed(state.iterations() * 11 * static_cast<std::int64_t>(length));
}

}  // namespace

void RegisterFillBenchmarks() {
  Register("fill/answers-1MB", [](benchmark::State& state) {
    FillHudMessage(state, 1 << 20);
  })->Unit(benchmark::kMillisecond);
  Register("fill/answers-4MB", [](benchmark::State& state) {
    FillHudMessage(state, 4 << 20);
  })->Unit(benchmark::kMillisecond);
  // Linear growth reads 4; a fill that searched its own answers again would read thousands.
  AddFloorLine("Fill 11 answers of 4 MB holding blanks, vs 1 MB (4x the text)", "fill/answers-4MB",
               "fill/answers-1MB", 6.0);
}

}  // namespace quorvel::bench
