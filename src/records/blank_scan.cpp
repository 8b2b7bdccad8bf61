/*
 * Finds the numbered blanks of a code template, pairs them with the question fields of its record
 * and puts answers in their place. Planning and filling read the numbers by different rules: both
 * PlanQuestions overloads go through ScanBlanks, which looks for one number after another even
 * inside a longer run of digits, while FillBlanks relies on FindPlaceholders, which takes a marker
 * with its whole run. The question texts in a plan are views into the fields passed in, so those
 * fields must outlive the plan.
 */
#include "records/blank_scan.h"

#include <string>

namespace quorvel {
namespace {

// The number written by `digits`, when it is 1 to kLastBlank without a leading zero.
std::optional<int> BlankNumber(std::string_view digits) {
  // The length is tested before the arithmetic, so a long run of digits cannot overflow the int.
  // "0" and "007" are both refused for their first digit, "101" only by the range test below.
  if (digits.empty() || digits.size() > 3 || digits.front() == '0') return std::nullopt;
  int number = 0;
  for (const char digit : digits) number = number * 10 + (digit - '0');
  if (number > kLastBlank) return std::nullopt;
  return number;
}

}  // namespace

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::optional<BlankKind> KindOfMarker(char marker) {
  if (marker == kTextMarker) return BlankKind::kText;
  if (marker == kNumberMarker) return BlankKind::kNumber;
  return std::nullopt;
}

BlankScan ScanBlanks(std::string_view code) {
  BlankScan scan;
  std::size_t from = 0;
  for (int number = 1;; ++number) {
    // In "&1 #12" the 1 is found at offset 1 and asks a text; the 2 is then found at offset 5,
    // behind the digit 1, so it asks nothing; there is no 3, and the scan ends.
    const std::size_t hit = code.find(std::to_string(number), from);
    if (hit == std::string_view::npos) return scan;
    // A hit at offset 0 has no character before it, and code[hit - 1] below would read outside the
    // text. Only number 1 can land here, since later searches start at 1 or beyond.
    if (hit == 0) {
      scan.hit_at_start = true;
      return scan;
    }
    scan.hits.push_back({number, hit, KindOfMarker(code[hit - 1])});
    from = hit + 1;
  }
}

namespace {

QuestionPlan PlanScanned(const Fields& fields, int question_offset, std::string_view code) {
  QuestionPlan plan;
  const BlankScan scan = ScanBlanks(code);
  if (scan.hit_at_start) {
    plan.stop = QuestionStop::kHitAtStart;
    return plan;
  }
  for (const ScanHit& hit : scan.hits) {
    if (!hit.kind) continue;
    // A hit without a kind was skipped above, so it needs no question field, yet its number still
    // counts: with offset 3, blank 2 reads field 5 whether or not blank 1 asked anything.
    const std::optional<std::string_view> question =
        FieldAt(fields, static_cast<std::size_t>(hit.number + question_offset));
    if (!question) {
      plan.stop = QuestionStop::kMissingQuestion;
      return plan;
    }
    plan.questions.push_back({hit.number, *hit.kind, *question});
    // Tested after the push, so question 101 is part of the plan although its number has no answer
    // slot.
    if (hit.number > kLastBlank) {
      plan.stop = QuestionStop::kAboveLastBlank;
      return plan;
    }
  }
  return plan;
}

}  // namespace

QuestionPlan PlanQuestions(const Fields& fields, int question_offset) {
  const std::optional<std::string_view> code = FieldAt(fields, record_field::kCode);
  if (!code) return {};
  return PlanScanned(fields, question_offset, *code);
}

QuestionPlan PlanQuestions(const Fields& fields, int question_offset,
                           std::span<const int> blank_fields) {
  if (blank_fields.empty()) return PlanQuestions(fields, question_offset);
  // This joined text may die with the call, because the questions of the plan point into `fields`
  // and not into it.
  std::string scanned;
  for (std::size_t i = 0; i < blank_fields.size(); ++i) {
    // Added even when the field is missing or empty, so that digits or a marker ending one field
    // never run together with digits opening the next.
    if (i > 0) scanned += kSeparator;
    const auto index = static_cast<std::size_t>(blank_fields[i]);
    if (const std::optional<std::string_view> field = FieldAt(fields, index)) scanned += *field;
  }
  return PlanScanned(fields, question_offset, scanned);
}

std::vector<Placeholder> FindPlaceholders(std::string_view text, std::string_view markers) {
  std::vector<Placeholder> found;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (markers.find(text[at]) == std::string_view::npos) continue;
    std::size_t end = at + 1;
    while (end < text.size() && IsDigit(text[end])) ++end;
    // A marker without digits is passed over by one byte only, so in "&&1" the second marker still
    // gets its turn.
    if (end == at + 1) continue;
    found.push_back({at, end - at, text[at], BlankNumber(text.substr(at + 1, end - at - 1))});
    // The loop's own increment then moves to the first byte after the digits.
    at = end - 1;
  }
  return found;
}

FilledText FillBlanks(std::string_view text, std::string_view markers,
                      std::span<const std::string> answers) {
  return FillBlanks(text, markers, answers, answers);
}

FilledText FillBlanks(std::string_view text, std::string_view markers,
                      std::span<const std::string> answers, std::span<const std::string> reuse) {
  FilledText filled;
  filled.text.reserve(text.size());
  std::size_t copied = 0;
  for (const Placeholder& placeholder : FindPlaceholders(text, markers)) {
    // `copied` stays put here, so a placeholder without a valid number goes out unchanged with the
    // next stretch of text.
    if (!placeholder.number) continue;
    filled.text.append(text.substr(copied, placeholder.at - copied));
    copied = placeholder.at + placeholder.size;
    const std::size_t number = static_cast<std::size_t>(*placeholder.number);
    const std::span<const std::string> from = placeholder.marker == kReuseMarker ? reuse : answers;
    // `copied` has already moved past the placeholder, so a missing or empty answer removes it
    // from the text. Slot 0 is never read, as numbers start at 1.
    if (number >= from.size() || from[number].empty()) continue;
    // The offset is taken in the output before the answer is appended: "a&1b" with answer "xy"
    // gives "axyb" and the span {1, 2}.
    filled.answers.push_back({filled.text.size(), from[number].size()});
    filled.text.append(from[number]);
  }
  filled.text.append(text.substr(copied));
  return filled;
}

}  // namespace quorvel
