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
std::optional<FillStop> AskQuestions(const Fields& fields, int question_offset,
                                     const FillOptions& options, Prompt& prompt,
                                     AnswerTable& answers) {
  const QuestionPlan plan = PlanQuestions(fields, question_offset, options.blank_fields);
  for (const Question& question : plan.questions) {
    const Label& label = question.kind == BlankKind::kText ? kTextLabel : kNumberLabel;
    std::string message(label.message_prefix);
    message += question.text;
    if (options.question_note) {
      const std::string note = options.question_note(question);
      if (!note.empty()) message += "\n" + note;
    }
    std::string answer = prompt.Ask(message, label.title);
    if (question.number < kAnswerSlots) answers[question.number] = std::move(answer);
  }
  if (plan.stop) return StopOf(*plan.stop);
  return std::nullopt;
}

bool Holds(std::span<const int> indexes, std::size_t index) {
  return std::find(indexes.begin(), indexes.end(), static_cast<int>(index)) != indexes.end();
}

// The markers filled in field `index`: text and number placeholders in the fields scanned for
// blanks, re-use placeholders in the re-use fields.
std::string MarkersOf(std::size_t index, std::span<const int> reuse_fields,
                      std::span<const int> blank_fields) {
  std::string markers;
  const bool blanks =
      blank_fields.empty() ? index == record_field::kCode : Holds(blank_fields, index);
  if (blanks) markers += {kTextMarker, kNumberMarker};
  if (Holds(reuse_fields, index)) markers += kReuseMarker;
  return markers;
}

}  // namespace

InstantiateOutcome InstantiateRecord(std::string_view record, int question_offset,
                                     std::span<const int> reuse_fields, Prompt& prompt,
                                     const FillOptions& options) {
  Fields fields = SplitRecord(record);
  if (fields.size() <= record_field::kCode) return {FillStop::kNoTemplate, {}, {}, {}};

  AnswerTable answers;
  if (const auto stop = AskQuestions(fields, question_offset, options, prompt, answers)) {
    return {stop, {}, {}, {}};
  }
  for (const int reuse_field : reuse_fields) {
    if (reuse_field < 0 || static_cast<std::size_t>(reuse_field) >= fields.size()) {
      return {FillStop::kMissingReuseField, {}, {}, {}};
    }
  }
  AnswerTable reuse = answers;
  if (options.reuse_fills) options.reuse_fills(answers, reuse);

  // Each field is filled once, from the text it was copied with.
  std::vector<std::vector<TextSpan>> typed(fields.size());
  for (std::size_t index = 0; index < fields.size(); ++index) {
    const std::string markers = MarkersOf(index, reuse_fields, options.blank_fields);
    if (markers.empty()) continue;
    FilledText filled = FillBlanks(fields[index], markers, answers, reuse);
    fields[index] = std::move(filled.text);
    typed[index] = std::move(filled.answers);
  }

  // The rebuild leaves out every empty field, as JoinRecord does, unless the options keep them,
  // and carries the answers along.
  InstantiateOutcome outcome;
  for (std::size_t index = 0; index < fields.size(); ++index) {
    if (fields[index].empty() && !options.keep_empty_fields) continue;
    if (index > 0 && (options.keep_empty_fields || !outcome.record.empty())) {
      outcome.record += kSeparator;
    }
    for (const TextSpan& span : typed[index]) {
      outcome.answers.push_back({outcome.record.size() + span.offset, span.size});
    }
    outcome.record += fields[index];
  }
  outcome.fields = std::move(fields);
  return outcome;
}

}  // namespace quorvel
