#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records/entry_record.h"
#include "records/record_fields.h"

namespace quorvel {

// Blanks are numbered 1 to kLastBlank; a placeholder numbered 0 or above stays as written.
inline constexpr int kLastBlank = 100;

inline constexpr char kTextMarker = '&';
inline constexpr char kNumberMarker = '#';
inline constexpr char kReuseMarker = '>';

bool IsDigit(char c);

enum class BlankKind { kText, kNumber };

// The kind a marker character asks with, or none for any other character.
std::optional<BlankKind> KindOfMarker(char marker);

// One hit of the question scan over a code template.
struct ScanHit {
  int number;                     // 1, 2, 3... in scan order
  std::size_t at;                 // byte offset of the hit's first digit
  std::optional<BlankKind> kind;  // none: the character before it is no marker, nothing is asked
};

struct BlankScan {
  std::vector<ScanHit> hits;
  bool hit_at_start = false;  // the text of 1 opens the template: the scan fails there, no hits
};

// The questions of a code template, by the rule told to plug-in authors: blank n stands at the
// first occurrence of the decimal text of n that begins after where blank n - 1 was found (also
// inside a longer run of digits); the scan ends at the first n that does not occur there. The
// character before the hit decides: "&" asks a text, "#" a number, anything else asks nothing
// and still uses the number up.
BlankScan ScanBlanks(std::string_view code);

// Why the questions of a record cannot all be asked and filled.
enum class QuestionStop {
  kHitAtStart,       // before any question
  kMissingQuestion,  // the question field of the next blank does not exist; it is not asked
  kAboveLastBlank,   // the last question is asked, but its number has no answer slot
};

struct Question {
  int number;
  BlankKind kind;
  std::string_view text;  // into the fields the plan was made from
};

// The questions the prompts ask for a record, in order, and where the asking stops early.
struct QuestionPlan {
  std::vector<Question> questions;
  std::optional<QuestionStop> stop;
};

// Question n of a record stands in field n + `question_offset` (kEventQuestionOffset,
// kCommandQuestionOffset); only field 2, the code template, is scanned. A record without field 2
// plans nothing.
QuestionPlan PlanQuestions(const Fields& fields, int question_offset);
// The same with the blanks looked for in the fields `blank_fields` names, read as one text: the
// fields in that order, each after a separator but the first, a field the record lacks as
// empty. Empty `blank_fields`: field 2 alone, as above.
QuestionPlan PlanQuestions(const Fields& fields, int question_offset,
                           std::span<const int> blank_fields);

// A placeholder as the fill reads it: a marker followed by its whole run of digits.
struct Placeholder {
  std::size_t at;    // byte offset of the marker
  std::size_t size;  // the marker and all its digits
  char marker;
  std::optional<int> number;  // 1 to kLastBlank, written without leading zero; else none
};

// Every placeholder of `text` whose marker is one of `markers`, left to right.
std::vector<Placeholder> FindPlaceholders(std::string_view text, std::string_view markers);

struct FilledText {
  std::string text;
  std::vector<TextSpan> answers;  // where non-empty answers went in, in order
};

// Replaces every numbered placeholder of `markers` in `text` by answers[number] (an index past
// the end reads as empty), in one pass over `text`: what an answer brings in is never searched
// again, so it stays exactly as typed.
FilledText FillBlanks(std::string_view text, std::string_view markers,
                      std::span<const std::string> answers);
// The same with re-use placeholders (">N") filled from `reuse` rather than `answers`.
FilledText FillBlanks(std::string_view text, std::string_view markers,
                      std::span<const std::string> answers, std::span<const std::string> reuse);

}  // namespace quorvel
