#include "editing/instantiate_record.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "records/record_fields.h"

namespace quorvel {
namespace {

// Slot N holds the answer for placeholder N; an unset slot reads as empty text.
using AnswerTable = std::array<std::string, kAnswerSlots>;

struct Label {
  std::string_view message_prefix;
  std::string_view title;
};

constexpr Label kTextLabel{"[TEXT] ", "Question [TEXT]"};
constexpr Label kNumberLabel{"[NUMBER] ", "Question [NUMBER]"};

FillStop StopOf(QuestionStop stop) {
  switch (stop) {
    case QuestionStop::kHitAtStart:
      return FillStop::kHitAtStart;
    case QuestionStop::kMissingQuestion:
      return FillStop::kMissingQuestion;
    case QuestionStop::kAboveLastBlank:
      break;
  }
  return FillStop::kAnswerOutOfRange;
}

// Asks the planned questions in order; the answer of a number above the last slot is dropped.
std::optional<FillStop> AskQuestions(const Fields& fields, int question_offset, Prompt& prompt,
                                     AnswerTable& answers) {
  const QuestionPlan plan = PlanQuestions(fields, question_offset);
  for (const Question& question : plan.questions) {
    const Label& label = question.kind == BlankKind::kText ? kTextLabel : kNumberLabel;
    std::string message(label.message_prefix);
    message += question.text;
    std::string answer = prompt.Ask(message, label.title);
    if (question.number < kAnswerSlots) answers[question.number] = std::move(answer);
  }
  if (plan.stop) return StopOf(*plan.stop);
  return std::nullopt;
}

// The markers filled in field `index`: text and number placeholders in the code template,
// re-use placeholders in the re-use fields.
std::string MarkersOf(std::size_t index, std::span<const int> reuse_fields) {
  std::string markers;
  if (index == record_field::kCode) markers += {kTextMarker, kNumberMarker};
  if (std::find(reuse_fields.begin(), reuse_fields.end(), static_cast<int>(index)) !=
      reuse_fields.end()) {
    markers += kReuseMarker;
  }
  return markers;
}

}  // namespace

InstantiateOutcome InstantiateRecord(std::string_view record, int question_offset,
                                     std::span<const int> reuse_fields, Prompt& prompt) {
  Fields fields = SplitRecord(record);
  if (fields.size() <= record_field::kCode) return {FillStop::kNoTemplate, {}, {}, {}};

  AnswerTable answers;
  if (const auto stop = AskQuestions(fields, question_offset, prompt, answers)) {
    return {stop, {}, {}, {}};
  }
  for (const int reuse_field : reuse_fields) {
    if (reuse_field < 0 || static_cast<std::size_t>(reuse_field) >= fields.size()) {
      return {FillStop::kMissingReuseField, {}, {}, {}};
    }
  }

  // Each field is filled once, from the text it was copied with.
  std::vector<std::vector<TextSpan>> typed(fields.size());
  for (std::size_t index = 0; index < fields.size(); ++index) {
    const std::string markers = MarkersOf(index, reuse_fields);
    if (markers.empty()) continue;
    FilledText filled = FillBlanks(fields[index], markers, answers);
    fields[index] = std::move(filled.text);
    typed[index] = std::move(filled.answers);
  }

  // The rebuild leaves out every empty field, as JoinRecord does, and carries the answers along.
  InstantiateOutcome outcome;
  for (std::size_t index = 0; index < fields.size(); ++index) {
    if (fields[index].empty()) continue;
    if (!outcome.record.empty()) outcome.record += kSeparator;
    for (const TextSpan& span : typed[index]) {
      outcome.answers.push_back({outcome.record.size() + span.offset, span.size});
    }
    outcome.record += fields[index];
  }
  outcome.fields = std::move(fields);
  return outcome;
}

}  // namespace quorvel
