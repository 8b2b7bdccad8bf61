#include "editing/instantiate_record.h"

#include <array>
#include <cstddef>
#include <string>
#include <utility>

namespace quorvel {
namespace {

// Slot N holds the answer for placeholder N; an unset slot reads as empty text.
using AnswerTable = std::array<std::string, kAnswerSlots>;

constexpr std::size_t kTemplateField = 2;
constexpr int kLastSlot = kAnswerSlots - 1;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The length of the run of digits that starts at `from`.
std::size_t DigitRun(std::string_view text, std::size_t from) {
  std::size_t end = from;
  while (end < text.size() && IsDigit(text[end])) ++end;
  return end - from;
}

// One left-to-right pass: every `marker` whose whole digit run reads `number` becomes `answer`.
// The inserted text is not looked at again by this pass.
std::string ReplacePlaceholder(std::string_view text, char marker, std::string_view number,
                               std::string_view answer) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == marker) {
      const std::size_t run = DigitRun(text, i + 1);
      if (text.substr(i + 1, run) == number) {
        out += answer;
        i += 1 + run;
        continue;
      }
    }
    out += text[i];
    ++i;
  }
  return out;
}

// The smallest placeholder number from `from` to 100 that a marker of `markers` carries in
// `text`, or 0 when there is none. A number is its whole digit run, without a leading zero.
int NextPlaceholder(std::string_view text, std::string_view markers, int from) {
  int next = 0;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (markers.find(text[i]) == std::string_view::npos) continue;
    const std::size_t run = DigitRun(text, i + 1);
    if (run == 0 || run > 3 || text[i + 1] == '0') continue;
    int number = 0;
    for (std::size_t d = i + 1; d <= i + run; ++d) number = number * 10 + (text[d] - '0');
    if (number >= from && number <= kLastSlot && (next == 0 || number < next)) next = number;
  }
  return next;
}

// Fills the placeholders numbered 1 to 100 of every marker in `markers`, number by number and,
// for each number, marker by marker. Numbers that no placeholder carries at their turn are
// skipped: their passes would change nothing.
void FillPlaceholders(std::string& field, std::string_view markers, const AnswerTable& answers) {
  for (int n = NextPlaceholder(field, markers, 1); n != 0;
       n = NextPlaceholder(field, markers, n + 1)) {
    const std::string number = std::to_string(n);
    for (const char marker : markers) field = ReplacePlaceholder(field, marker, number, answers[n]);
  }
}

struct Label {
  std::string_view message_prefix;
  std::string_view title;
};

constexpr Label kTextLabel{"[TEXT] ", "Question [TEXT]"};
constexpr Label kNumberLabel{"[NUMBER] ", "Question [NUMBER]"};

// The label the character before a hit asks with, or nullptr when it asks nothing.
const Label* LabelFor(char marker) {
  if (marker == '&') return &kTextLabel;
  if (marker == '#') return &kNumberLabel;
  return nullptr;
}

// Asks the questions of the template in the order of their numbers. Number N is only looked for
// behind the hit of N - 1, also inside a longer run of digits, and a hit behind a character that
// is no marker uses its number up without asking.
std::optional<FillStop> AskQuestions(const Fields& fields, int question_offset, Prompt& prompt,
                                     AnswerTable& answers) {
  const std::string_view field = fields[kTemplateField];
  std::size_t from = 0;
  for (int n = 1;; ++n) {
    const std::size_t hit = field.find(std::to_string(n), from);
    if (hit == std::string_view::npos) return std::nullopt;
    if (hit == 0) return FillStop::kHitAtStart;
    from = hit + 1;
    const Label* label = LabelFor(field[hit - 1]);
    if (label == nullptr) continue;
    const std::optional<std::string_view> question =
        FieldAt(fields, static_cast<std::size_t>(n + question_offset));
    if (!question) return FillStop::kMissingQuestion;
    std::string message(label->message_prefix);
    message += *question;
    std::string answer = prompt.Ask(message, label->title);
    if (n > kLastSlot) return FillStop::kAnswerOutOfRange;
    answers[n] = std::move(answer);
  }
}

}  // namespace

InstantiateOutcome InstantiateRecord(std::string_view record, int question_offset,
                                     std::span<const int> reuse_fields, Prompt& prompt) {
  Fields fields = SplitRecord(record);
  if (fields.size() <= kTemplateField) return {FillStop::kNoTemplate, {}, {}};

  AnswerTable answers;
  if (const auto stop = AskQuestions(fields, question_offset, prompt, answers)) {
    return {stop, {}, {}};
  }
  FillPlaceholders(fields[kTemplateField], "&#", answers);

  for (const int reuse_field : reuse_fields) {
    if (reuse_field < 0 || static_cast<std::size_t>(reuse_field) >= fields.size()) {
      return {FillStop::kMissingReuseField, {}, {}};
    }
    FillPlaceholders(fields[static_cast<std::size_t>(reuse_field)], ">", answers);
  }

  std::string rebuilt = JoinRecord(fields);
  return {std::nullopt, std::move(rebuilt), std::move(fields)};
}

}  // namespace quorvel
