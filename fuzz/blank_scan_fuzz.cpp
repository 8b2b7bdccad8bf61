// Blank scanning over a code template: the question scan follows the rule told to plug-in
// authors hit by hit, placeholders are found whole and all of them, and filling puts each
// answer in exactly as typed.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "records/blank_scan.h"
#include "records/entry_record.h"

namespace quorvel::fuzz {
namespace {

void CheckScan(std::string_view code) {
  const BlankScan scan = ScanBlanks(code);
  if (scan.hit_at_start) {
    FUZZ_CHECK(scan.hits.empty());
    FUZZ_CHECK(code.starts_with("1"));
    return;
  }
  std::size_t from = 0;
  int number = 1;
  for (const ScanHit& hit : scan.hits) {
    FUZZ_CHECK(hit.number == number);
    const std::string digits = std::to_string(number);
    // The first occurrence from where the last hit began, one character on.
    FUZZ_CHECK(hit.at >= 1 && hit.at >= from);
    FUZZ_CHECK(code.find(digits, from) == hit.at);
    FUZZ_CHECK(hit.kind == KindOfMarker(code[hit.at - 1]));
    from = hit.at + 1;
    ++number;
  }
  // The scan ends at the first number that does not occur there.
  FUZZ_CHECK(code.find(std::to_string(number), from) == std::string_view::npos);
}

void CheckPlaceholders(std::string_view text, std::string_view markers) {
  const std::vector<Placeholder> found = FindPlaceholders(text, markers);
  std::size_t next = 0;  // every marker before this was looked at
  for (const Placeholder& placeholder : found) {
    // No marker followed by a digit stands between two placeholders found.
    for (std::size_t at = next; at < placeholder.at; ++at) {
      const bool marker = markers.find(text[at]) != std::string_view::npos;
      FUZZ_CHECK(!marker || at + 1 >= text.size() || !IsDigit(text[at + 1]));
    }
    FUZZ_CHECK(placeholder.at >= next && placeholder.size >= 2);
    FUZZ_CHECK(placeholder.at + placeholder.size <= text.size());
    FUZZ_CHECK(text[placeholder.at] == placeholder.marker);
    FUZZ_CHECK(markers.find(placeholder.marker) != std::string_view::npos);
    const std::string_view digits = text.substr(placeholder.at + 1, placeholder.size - 1);
    for (const char c : digits) FUZZ_CHECK(IsDigit(c));
    const std::size_t end = placeholder.at + placeholder.size;
    FUZZ_CHECK(end == text.size() || !IsDigit(text[end]));
    const bool numbered =
        digits.size() <= 3 && digits.front() != '0' && std::stoi(std::string(digits)) <= kLastBlank;
    FUZZ_CHECK(placeholder.number.has_value() == numbered);
    if (numbered) FUZZ_CHECK(*placeholder.number == std::stoi(std::string(digits)));
    next = end;
  }
  for (std::size_t at = next; at < text.size(); ++at) {
    const bool marker = markers.find(text[at]) != std::string_view::npos;
    FUZZ_CHECK(!marker || at + 1 >= text.size() || !IsDigit(text[at + 1]));
  }
}

// Filling by the placeholders found: each numbered one gives way to its answer, the rest of the
// text stays, and each non-empty answer stands whole where the fill says.
void CheckFill(std::string_view text, std::string_view markers,
               const std::vector<std::string>& answers) {
  const FilledText filled = FillBlanks(text, markers, answers);
  std::string expected;
  std::size_t copied = 0;
  std::size_t answer_index = 0;
  for (const Placeholder& placeholder : FindPlaceholders(text, markers)) {
    if (!placeholder.number) continue;
    expected.append(text.substr(copied, placeholder.at - copied));
    copied = placeholder.at + placeholder.size;
    const auto number = static_cast<std::size_t>(*placeholder.number);
    const std::string answer = number < answers.size() ? answers[number] : std::string();
    if (!answer.empty()) {
      FUZZ_CHECK(answer_index < filled.answers.size());
      const TextSpan span = filled.answers[answer_index++];
      FUZZ_CHECK(span.offset == expected.size() && span.size == answer.size());
    }
    expected += answer;
  }
  expected.append(text.substr(copied));
  FUZZ_CHECK(answer_index == filled.answers.size());
  FUZZ_CHECK(filled.text == expected);
}

void CheckPlan(const Fields& fields, int offset) {
  const QuestionPlan plan = PlanQuestions(fields, offset);
  if (fields.size() <= 2) {
    FUZZ_CHECK(plan.questions.empty() && !plan.stop);
    return;
  }
  int last = 0;
  for (const Question& question : plan.questions) {
    FUZZ_CHECK(question.number > last);
    last = question.number;
    const auto index = static_cast<std::size_t>(question.number + offset);
    FUZZ_CHECK(index < fields.size());
    FUZZ_CHECK(question.text == fields[index]);
  }
  // Never more questions than the record has fields for them.
  FUZZ_CHECK(plan.questions.empty() ||
             plan.questions.size() + static_cast<std::size_t>(offset) + 1 <= fields.size());
  FUZZ_CHECK(plan.questions.size() <= static_cast<std::size_t>(kLastBlank) + 1);
  if (plan.stop == QuestionStop::kAboveLastBlank) FUZZ_CHECK(last == kLastBlank + 1);
  if (plan.stop == QuestionStop::kHitAtStart) FUZZ_CHECK(plan.questions.empty());
}

}  // namespace
}  // namespace quorvel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorvel;
  using namespace quorvel::fuzz;
  FuzzedDataProvider input(data, size);
  constexpr std::string_view kAllMarkers = "&#>";
  const unsigned choice = input.ConsumeIntegral<std::uint8_t>();
  std::string markers;
  for (std::size_t i = 0; i < kAllMarkers.size(); ++i) {
    if (choice & (1u << i)) markers += kAllMarkers[i];
  }
  const int offset = (choice & 8u) ? kEventQuestionOffset : kCommandQuestionOffset;
  std::vector<std::string> answers(input.ConsumeIntegralInRange<std::size_t>(0, 120));
  for (std::string& answer : answers) answer = input.ConsumeRandomLengthString(16);
  const std::string text = input.ConsumeRemainingBytesAsString();

  CheckScan(text);
  CheckPlaceholders(text, markers);
  CheckFill(text, markers, answers);
  CheckPlan(SplitRecord(text), offset);
  return 0;
}
