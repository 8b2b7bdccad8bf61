#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "editing/prompt.h"
#include "records/blank_scan.h"
#include "records/entry_record.h"

namespace quorvel {

// Slots 0 to 100 of the answer table; slot N holds the answer for placeholder N.
inline constexpr int kAnswerSlots = kLastBlank + 1;

// Where a fill stopped; the caller's node keeps the record as copied.
enum class FillStop {
  kNoTemplate,         // the record has no field 2
  kMissingQuestion,    // the question field of a placeholder does not exist
  kHitAtStart,         // a placeholder number found at position 1 of field 2
  kAnswerOutOfRange,   // a question numbered above 100 was answered
  kMissingReuseField,  // a field named for a re-use pass does not exist
};

struct InstantiateOutcome {
  std::optional<FillStop> stopped;  // set when the run stopped early
  std::string record;               // the rebuilt record (completed runs only)
  Fields fields;                    // the final fields before the rebuild, empty ones included
  std::vector<TextSpan> answers;    // where the non-empty answers stand in `record`, in order

  bool completed() const { return !stopped.has_value(); }
};

// What a fill does beyond asking the questions of field 2 and filling the answers in as typed.
// The default is what every command and the older events get.
struct FillOptions {
  // The fields whose text is scanned for blanks, as one text in this order, and whose text and
  // number placeholders are filled: field 2 alone when empty.
  std::span<const int> blank_fields = {};
  // Empty fields stay in the rebuilt record, for a record whose fields stand at fixed places.
  bool keep_empty_fields = false;
  // Given the typed answers (slot N for placeholder N), sets what each re-use placeholder is
  // filled with, in `reuse` (which holds the typed answers when called); none: as typed.
  std::function<void(std::span<const std::string> typed, std::span<std::string> reuse)> reuse_fills;
  // A text added below a question's words when it is asked; none or empty: nothing.
  std::function<std::string(const Question& question)> question_note;
};

// Asks the questions of the record's code template, fills its text, number and re-use
// placeholders and rebuilds it. Question N stands in field N + `question_offset`;
// `reuse_fields` get a re-use pass each. Blanks are found only in the record's own text: an
// answer goes in exactly as typed, whatever markers or digits it holds.
InstantiateOutcome InstantiateRecord(std::string_view record, int question_offset,
                                     std::span<const int> reuse_fields, Prompt& prompt,
                                     const FillOptions& options = {});

}  // namespace quorvel
