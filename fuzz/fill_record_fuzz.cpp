// Filling a record with a scripted prompt: it never asks more questions than the record has,
// asks each as its field words it, and a completed fill is the join of its fields with every
// typed answer standing whole in it.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "editing/instantiate_record.h"
#include "editing/prompt.h"
#include "fuzz_support.h"
#include "records/cp1252.h"
#include "records/entry_record.h"

namespace quorvel::fuzz {
namespace {

// Answers from a script, then cancels; keeps what it was asked.
class ScriptedPrompt : public Prompt {
 public:
  explicit ScriptedPrompt(std::vector<std::string> answers) : answers_(std::move(answers)) {}

  std::string Ask(std::string_view message, std::string_view title) override {
    asked.push_back({std::string(message), std::string(title)});
    return asked.size() <= answers_.size() ? answers_[asked.size() - 1] : std::string();
  }

  struct Asked {
    std::string message;
    std::string title;
  };
  std::vector<Asked> asked;

 private:
  std::vector<std::string> answers_;
};

}  // namespace
}  // namespace quorvel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorvel;
  using namespace quorvel::fuzz;
  FuzzedDataProvider input(data, size);
  const bool event = input.ConsumeBool();
  const int offset = event ? kEventQuestionOffset : kCommandQuestionOffset;
  std::vector<int> reuse_fields = event ? std::vector<int>{3, 2} : std::vector<int>{3};
  if (input.ConsumeBool()) reuse_fields.push_back(input.ConsumeIntegralInRange<int>(-1, 8));
  std::vector<std::string> answers(input.ConsumeIntegralInRange<std::size_t>(0, 110));
  for (std::string& answer : answers) answer = DecodeCp1252(input.ConsumeRandomLengthString(12));
  // The record as a plug-in file would bring it: bytes of the code page.
  const std::string record = DecodeCp1252(input.ConsumeRemainingBytesAsString());
  const Fields fields = SplitRecord(record);

  ScriptedPrompt prompt(answers);
  const InstantiateOutcome outcome = InstantiateRecord(record, offset, reuse_fields, prompt);

  // Each question asked has its field: never more than the record holds.
  const std::size_t most = fields.size() > static_cast<std::size_t>(offset) + 1
                               ? fields.size() - static_cast<std::size_t>(offset) - 1
                               : 0;
  FUZZ_CHECK(prompt.asked.size() <= most);
  for (const ScriptedPrompt::Asked& asked : prompt.asked) {
    const bool text = asked.title == "Question [TEXT]";
    FUZZ_CHECK(text || asked.title == "Question [NUMBER]");
    const std::string_view prefix = text ? "[TEXT] " : "[NUMBER] ";
    FUZZ_CHECK(asked.message.starts_with(prefix));
    bool found = false;
    for (std::size_t i = static_cast<std::size_t>(offset) + 1; i < fields.size() && !found; ++i) {
      found = asked.message.substr(prefix.size()) == fields[i];
    }
    FUZZ_CHECK(found);
  }
  if (fields.size() <= 2) FUZZ_CHECK(outcome.stopped == FillStop::kNoTemplate);
  if (outcome.stopped == FillStop::kNoTemplate) FUZZ_CHECK(prompt.asked.empty());

  if (!outcome.completed()) {
    FUZZ_CHECK(outcome.record.empty() && outcome.fields.empty() && outcome.answers.empty());
    return 0;
  }
  FUZZ_CHECK(outcome.fields.size() == fields.size());
  FUZZ_CHECK(outcome.record == JoinRecord(outcome.fields));
  // Fields that get no fill stay as copied.
  for (std::size_t i = 0; i < fields.size(); ++i) {
    bool filled = i == 2;
    for (const int reuse : reuse_fields) filled = filled || reuse == static_cast<int>(i);
    if (!filled) FUZZ_CHECK(outcome.fields[i] == fields[i]);
  }
  // Every answer span holds one typed answer, whole; spans are in order and do not overlap.
  std::size_t end = 0;
  for (const TextSpan& span : outcome.answers) {
    FUZZ_CHECK(span.offset >= end && span.offset + span.size <= outcome.record.size());
    end = span.offset + span.size;
    const std::string_view placed = std::string_view(outcome.record).substr(span.offset, span.size);
    bool typed = false;
    for (std::size_t k = 0; k < prompt.asked.size() && k < answers.size() && !typed; ++k) {
      typed = answers[k] == placed;
    }
    FUZZ_CHECK(typed);
  }
  return 0;
}
