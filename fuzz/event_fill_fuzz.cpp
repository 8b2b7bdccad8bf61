// Filling an event record as adding the event does, with fuzzed answers and functions the
// plugin already has: it never asks more than the record's question fields, a completed fill
// keeps every field, and a made function name is a Pawn name of at most 31 characters that no
// other function has, whatever was typed.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "editing/fill_event.h"
#include "editing/prompt.h"
#include "fuzz_support.h"
#include "records/blank_scan.h"
#include "records/cp1252.h"
#include "records/entry_record.h"
#include "records/pawn_name.h"
#include "records/record_views.h"

namespace quorvel::fuzz {
namespace {

class ScriptedPrompt : public Prompt {
 public:
  explicit ScriptedPrompt(std::vector<std::string> answers) : answers_(std::move(answers)) {}
  std::string Ask(std::string_view, std::string_view) override {
    ++asked;
    return asked <= answers_.size() ? answers_[asked - 1] : std::string();
  }
  std::size_t asked = 0;

 private:
  std::vector<std::string> answers_;
};

bool IsNameByte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The template's own text, without its numbered re-use placeholders.
std::string OwnText(std::string_view name_template) {
  std::string own;
  std::size_t copied = 0;
  for (const Placeholder& placeholder : FindPlaceholders(name_template, ">")) {
    if (!placeholder.number) continue;
    own += name_template.substr(copied, placeholder.at - copied);
    copied = placeholder.at + placeholder.size;
  }
  return own + std::string(name_template.substr(copied));
}

}  // namespace
}  // namespace quorvel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorvel;
  using namespace quorvel::fuzz;
  FuzzedDataProvider input(data, size);
  std::vector<std::string> answers(input.ConsumeIntegralInRange<std::size_t>(0, 8));
  for (std::string& answer : answers) answer = DecodeCp1252(input.ConsumeRandomLengthString(40));
  std::set<std::string, std::less<>> taken;
  const std::size_t taken_count = input.ConsumeIntegralInRange<std::size_t>(0, 8);
  for (std::size_t i = 0; i < taken_count; ++i) taken.insert(input.ConsumeRandomLengthString(34));
  const std::string record = DecodeCp1252(input.ConsumeRemainingBytesAsString());
  const Fields fields = SplitRecord(record);

  const NameTaken is_taken = [&](std::string_view name) { return taken.contains(name); };
  ScriptedPrompt prompt(answers);
  const InstantiateOutcome outcome = FillEventRecord(record, prompt, &is_taken);

  const std::optional<EventView> view = EventView::Of(fields);
  const int offset = view ? view->fill_plan().question_offset : kEventQuestionOffset;
  const std::size_t question_fields = fields.size() > static_cast<std::size_t>(offset) + 1
                                          ? fields.size() - static_cast<std::size_t>(offset) - 1
                                          : 0;
  FUZZ_CHECK(prompt.asked <= question_fields);
  if (!outcome.completed()) return 0;
  FUZZ_CHECK(outcome.fields.size() == fields.size());
  // An answer holding the separator makes fields of its own in the record's text, as it always
  // has; the rest reads the record back, which only answers without one allow.
  for (const std::string& answer : answers) {
    if (answer.find(kSeparator) != std::string::npos) return 0;
  }
  const bool full = view && view->subkind() == EventSubkind::kFullHandler;
  if (full) FUZZ_CHECK(SplitRecord(outcome.record).size() == fields.size());

  const std::optional<std::string_view> name_template = MadeNameTemplate(record);
  if (!name_template) return 0;
  const Fields filled = SplitRecord(outcome.record);
  const std::optional<EventView> filled_view = EventView::Of(filled);
  if (!filled_view || !filled_view->handler_name()) return 0;
  const std::string name(*filled_view->handler_name());
  const std::string own = OwnText(*name_template);
  // Where the template's own text leaves room and is of name characters itself, the made name
  // is a Pawn name of at most 31 characters that no other function has.
  const char first = name_template->front();
  const bool own_is_name = own.size() <= 20 && std::all_of(own.begin(), own.end(), IsNameByte) &&
                           (first == kReuseMarker || !(first >= '0' && first <= '9'));
  if (!own_is_name) return 0;
  FUZZ_CHECK(name.size() <= kMadeNameLength);
  FUZZ_CHECK(!name.empty() && !(name.front() >= '0' && name.front() <= '9'));
  FUZZ_CHECK(std::all_of(name.begin(), name.end(), IsNameByte));
  FUZZ_CHECK(!taken.contains(name));
  return 0;
}
