#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "records/blank_scan.h"
#include "records/entry_record.h"
#include "records/record_fields.h"

namespace quorvel {

// Typed views of the two kinds of entry record, over its split fields: the one place that knows
// which field holds what. A view only reads; it must not outlive the fields it was made from.
// Every accessor gives none where the record lacks the field.

enum class EventSubkind {
  kFixedRegistration,  // "1": registered by the statement of field 2, handled by field 3
  kCalledByName,       // "2": nothing registered; the handler head is field 2
  kAskedRegistration,  // "3": as "1", with a statement built from the answers
  kFullHandler,        // "4": as "3", its handler described in full (record_field::kHandler...)
};

// Where the questions, blanks and re-use placeholders of an event record stand.
struct EventFillPlan {
  int question_offset;
  std::span<const int> blank_fields;  // scanned for blanks as one text; empty: field 2 alone
  std::span<const int> reuse_fields;
  bool keep_empty_fields;  // the record's fields stand at fixed places
};

class EventView {
 public:
  // Adding an event fills the handler head's re-use placeholders, then the code template's.
  static constexpr std::array<int, 2> kReuseFields = {
      static_cast<int>(record_field::kRegisteredHandlerHead),
      static_cast<int>(record_field::kCode)};
  // An event of subkind "4" has its blanks in the registration, the handler's start and its
  // end, and re-use placeholders in those and the head.
  static constexpr std::array<int, 3> kFullHandlerBlankFields = {
      static_cast<int>(record_field::kCode), static_cast<int>(record_field::kHandlerStart),
      static_cast<int>(record_field::kHandlerEnd)};
  static constexpr std::array<int, 4> kFullHandlerReuseFields = {
      static_cast<int>(record_field::kRegisteredHandlerHead), static_cast<int>(record_field::kCode),
      static_cast<int>(record_field::kHandlerStart), static_cast<int>(record_field::kHandlerEnd)};

  // A view of `fields` when field 0 is the event kind "1"; none for any other record.
  static std::optional<EventView> Of(const Fields& fields);
  static std::optional<EventView> Of(const Fields&& fields) = delete;

  // None when field 1 is missing or none of "1", "2", "3", "4".
  std::optional<EventSubkind> subkind() const;
  // What plugin_init writes (subkinds "1", "3" and "4"); for "4" it may be empty, or hold
  // several lines apart by "%NEWLINE%".
  std::optional<std::string_view> registration() const;
  // The head of the public function that handles the event (every subkind).
  std::optional<std::string_view> handler_head() const;
  // The name of that function: its head up to "(", without the blanks before it.
  std::optional<std::string_view> handler_name() const;
  // The lines the handler starts and ends with (subkind "4"), apart by "%NEWLINE%"; none for
  // the other subkinds.
  std::optional<std::string_view> handler_start() const;
  std::optional<std::string_view> handler_end() const;
  // The player names the event hands its commands: those field 4 lists for subkind "4", the
  // parameters of the handler's head for the others.
  std::vector<std::string_view> players() const;
  // Every name the event hands its commands: its players, the parameters of its handler's head
  // and the names its handler's start declares ("new NAME...").
  std::vector<std::string_view> offered_names() const;
  // Where its questions, blanks and re-use placeholders stand.
  EventFillPlan fill_plan() const;
  // The questions adding the event asks, in order.
  QuestionPlan questions() const;

 private:
  explicit EventView(const Fields& fields) : fields_(&fields) {}
  const Fields* fields_;
};

class CommandView {
 public:
  // Adding a command fills re-use placeholders in its first question field only: command
  // templates hold none.
  static constexpr std::array<int, 1> kReuseFields = {
      static_cast<int>(record_field::kAfterStatement)};

  // A view of `fields` when field 0 is the command kind "2"; none for any other record.
  static std::optional<CommandView> Of(const Fields& fields);
  static std::optional<CommandView> Of(const Fields&& fields) = delete;

  // The code template, field 2, whatever the subkind.
  std::optional<std::string_view> code() const { return FieldAt(*fields_, record_field::kCode); }
  // Whether the command writes a statement into its event's function: subkind "1" does, the
  // others write nothing.
  bool writes_statement() const { return FieldAt(*fields_, record_field::kSubkind) == "1"; }
  // The statement written into its event's function: the code of subkind "1".
  std::optional<std::string_view> statement() const;
  // The last field: what adding the command puts into the include list. Only a record of
  // kFewestCommandFields or more has a field of its own for it; in a shorter one it is another
  // field, taken all the same.
  std::string_view include_module() const { return fields_->back(); }
  bool has_module_field() const { return fields_->size() >= kFewestCommandFields; }
  // The questions adding the command asks, in order.
  QuestionPlan questions() const { return PlanQuestions(*fields_, kCommandQuestionOffset); }

 private:
  explicit CommandView(const Fields& fields) : fields_(&fields) {}
  const Fields* fields_;  // never empty
};

enum class BlockSubkind {
  kOpening,         // "1": field 2 is the line that opens it, written as it stands
  kOnlyIf,          // "2": its commands run when the condition of field 2 holds
  kOnlyIfNot,       // "3": the same when it does not hold
  kOtherwise,       // "4": its commands run when the "Only if" right before it did not
  kForEveryPlayer,  // "5": its commands run once per connected player; field 2 the filters
  kAfterSeconds,    // "6": its commands run later; field 2 the seconds
};

// The subkind that field 1 of a block record names, read in place; none for any other record
// and for an unknown subkind.
std::optional<BlockSubkind> BlockSubkindOf(std::string_view record);

// A block: a node that holds commands and other blocks, written as Pawn code around what it
// holds. Its record is "3", its subkind, its code (field 2), the questions of the code's blanks
// (question n in field n + 2, as a command's) and, for every subkind but "1", the include module
// its code needs, last. Adding a block keeps field 2 even when its answers left it empty.
class BlockView {
 public:
  // A view of `fields` when field 0 is the block kind "3"; none for any other record.
  static std::optional<BlockView> Of(const Fields& fields);
  static std::optional<BlockView> Of(const Fields&& fields) = delete;

  // None when field 1 is missing or names no subkind.
  std::optional<BlockSubkind> subkind() const;
  // Field 2: the opening line, the condition, the filters or the seconds.
  std::optional<std::string_view> code() const { return FieldAt(*fields_, record_field::kCode); }
  // The line that opens a block of subkind "1", field 2.
  std::optional<std::string_view> opening() const {
    return FieldAt(*fields_, record_field::kBlockOpening);
  }
  // The include module, the last field, of a block that names one (every subkind but "1", with
  // a field of its own after its code); none otherwise.
  std::optional<std::string_view> include_module() const;
  // The questions adding the block asks, in order.
  QuestionPlan questions() const { return PlanQuestions(*fields_, kCommandQuestionOffset); }

 private:
  explicit BlockView(const Fields& fields) : fields_(&fields) {}
  const Fields* fields_;
};

// Where the statement of a command record (kind "2", subkind "1") lies in its text, or none.
std::optional<TextSpan> StatementSpan(std::string_view record);

// The names of the parameters of a function head "name(a, Float:b, c[], &d = 0)": each
// parameter's name without its tag, brackets or default; empty without a "(".
std::vector<std::string_view> HeadParameters(std::string_view head);

// The name a line of a handler's start declares: NAME for "new NAME..." (after blanks, a tag
// such as "Float:" allowed); none for any other line.
std::optional<std::string_view> DeclaredName(std::string_view line);

// The lines of a handler's start or end: its text cut at each "%NEWLINE%".
std::vector<std::string_view> HandlerLines(std::string_view text);

}  // namespace quorvel
