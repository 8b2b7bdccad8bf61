/*
 * Turns the record of a catalog entry or a tree node into summary lines, and those lines into
 * English. Summarize splits the record once into a Summary and offers its fields to the event,
 * command and block views in turn. Where a view accepts them, the matching Describe function
 * appends lines to that shared Summary, so the order of the calls is the order shown. The public
 * functions differ in whether questions are listed and in whether the lines come back as they are
 * or worded by DescribeLine and joined.
 */
#include "catalog/record_summary.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "records/blank_scan.h"
#include "records/entry_record.h"
#include "records/record_views.h"
#include "records/shown_text.h"

namespace quorvel {
namespace {

// Why adding the entry keeps its record unfilled, after the questions listed before it.
SummaryCode StopCode(QuestionStop stop) {
  // There is no default, so a compiler that checks enum switches can point out a newly added stop.
  // The last case leaves the switch for the return below, which gives every path a value.
  switch (stop) {
    case QuestionStop::kHitAtStart:
      return SummaryCode::kUnfilledAtStart;
    case QuestionStop::kMissingQuestion:
      return SummaryCode::kUnfilledNoQuestion;
    case QuestionStop::kAboveLastBlank:
      break;
  }
  return SummaryCode::kUnfilledAboveLast;
}

// Holds the split fields of one record and the lines gathered so far. Lines are only ever
// appended, and Lines() hands them over once at the end.
class Summary {
 public:
  Summary(std::string_view record, bool asks) : fields_(SplitRecord(record)), asks_(asks) {}

  const Fields& fields() const { return fields_; }

  // Adds a line of `code` naming `field`, when the record has that field.
  void AddField(SummaryCode code, std::optional<std::string_view> field) {
    // Tests presence, not content: a field that is there but empty still gives a line with empty
    // text. Callers that want no line for an empty field check that themselves.
    if (field) AddLine(code, std::string(*field));
  }

  void AddLine(SummaryCode code, std::string text = {}) {
    lines_.push_back({code, std::move(text)});
  }

  // Adds the questions that adding the entry asks, in the order the prompts ask them: question n
  // stands in field n + `question_offset`.
  void AddQuestions(int question_offset) { AddQuestions(question_offset, {}); }
  void AddQuestions(const EventFillPlan& plan) {
    AddQuestions(plan.question_offset, plan.blank_fields);
  }
  void AddQuestions(int question_offset, std::span<const int> blank_fields) {
    // Returning before the plan is made also leaves out the "added unfilled" line, not just the
    // questions.
    if (!asks_) return;
    const QuestionPlan plan = PlanQuestions(fields_, question_offset, blank_fields);
    // The heading needs at least one question. A plan that stops before its first question gives
    // the unfilled line alone.
    if (!plan.questions.empty()) AddLine(SummaryCode::kAsks);
    for (const Question& question : plan.questions) {
      // Built here rather than through AddLine, which would leave the number and kind at their
      // defaults.
      lines_.push_back(
          {SummaryCode::kQuestion, std::string(question.text), question.number, question.kind});
    }
    if (plan.stop) AddLine(StopCode(*plan.stop));
  }

  // Moves the lines out and so empties the summary, which is why it can be called only on one that
  // is being given up.
  std::vector<SummaryLine> Lines() && {
    // Covers a record that no view accepted as well as one whose view found nothing to say, so the
    // result always has at least one line.
    if (lines_.empty()) AddLine(SummaryCode::kWritesNothing);
    return std::move(lines_);
  }

 private:
  Fields fields_;
  bool asks_;  // false for a node whose questions were answered
  std::vector<SummaryLine> lines_;
};

// Each line of a handler's start or end, as a line of `code`.
void AddLines(SummaryCode code, std::optional<std::string_view> text, Summary& summary) {
  if (!text) return;
  for (const std::string_view line : HandlerLines(*text)) summary.AddField(code, line);
}

// An event that describes its handler in full also says what it hands its commands.
void DescribeFullHandler(const EventView& event, Summary& summary) {
  const std::optional<std::string_view> registration = event.registration();
  if (registration && !registration->empty()) {
    AddLines(SummaryCode::kRegisters, registration, summary);
  }
  summary.AddField(SummaryCode::kHandles, event.handler_head());
  // The opposite of the test above: an absent and an empty registration both count as being called
  // by name.
  if (!registration || registration->empty()) summary.AddLine(SummaryCode::kCalledByName);
  std::string players;
  for (const std::string_view name : event.players()) {
    // The separator goes before every name but the first, so "id" and "killer" give "id, killer".
    players += (players.empty() ? "" : ", ") + std::string(name);
  }
  if (players.empty()) {
    summary.AddLine(SummaryCode::kHandsNoPlayer);
  } else {
    summary.AddLine(SummaryCode::kHandsPlayers, players);
  }
  // Each line is classed by itself: one in which DeclaredName finds a name is reported as
  // depending on a command that uses the value, any other as a plain start line.
  if (const std::optional<std::string_view> start = event.handler_start()) {
    for (const std::string_view line : HandlerLines(*start)) {
      summary.AddField(
          DeclaredName(line) ? SummaryCode::kStartsWithValue : SummaryCode::kStartsWith, line);
    }
  }
  AddLines(SummaryCode::kEndsWith, event.handler_end(), summary);
}

void DescribeEvent(const EventView& event, Summary& summary) {
  if (event.subkind() == EventSubkind::kFullHandler) {
    DescribeFullHandler(event, summary);
  } else if (event.subkind()) {
    summary.AddField(SummaryCode::kRegisters, event.registration());
    summary.AddField(SummaryCode::kHandles, event.handler_head());
    if (event.subkind() == EventSubkind::kCalledByName) {
      summary.AddLine(SummaryCode::kCalledByName);
    }
  }
  // Outside the branches, so an event without a known subkind still lists its questions.
  summary.AddQuestions(event.fill_plan());
}

// Only a record with a field of its own for its include module names one.
void DescribeCommand(const CommandView& command, Summary& summary) {
  if (command.writes_statement()) {
    summary.AddField(SummaryCode::kWrites, command.statement());
    if (HasShownTextBlank(command.statement().value_or(""))) {
      summary.AddLine(SummaryCode::kMayHoldValues);
    }
  } else {
    summary.AddLine(SummaryCode::kWritesNothing);
  }
  summary.AddQuestions(kCommandQuestionOffset);
  if (command.has_module_field() && !command.include_module().empty()) {
    summary.AddField(SummaryCode::kNeedsModule, command.include_module());
  }
}

// What a block writes around the commands it holds.
void DescribeBlock(const BlockView& block, Summary& summary) {
  const std::string code(block.code().value_or(std::string_view()));
  // A block whose subkind is not known is treated as an opening one, and its code is shown as it
  // stands.
  switch (block.subkind().value_or(BlockSubkind::kOpening)) {
    case BlockSubkind::kOpening:
      summary.AddLine(SummaryCode::kWrites, code);
      break;
    case BlockSubkind::kOnlyIf:
      summary.AddLine(SummaryCode::kWrites, "if (" + code + ")");
      summary.AddLine(SummaryCode::kRunsWhenHolds);
      break;
    case BlockSubkind::kOnlyIfNot:
      // The inner parentheses make the negation cover the whole condition: "a || b" gives "if (!(a
      // || b))", where "!a || b" would negate only a.
      summary.AddLine(SummaryCode::kWrites, "if (!(" + code + "))");
      summary.AddLine(SummaryCode::kRunsWhenNotHolds);
      break;
    case BlockSubkind::kOtherwise:
      summary.AddLine(SummaryCode::kWrites, "else");
      summary.AddLine(SummaryCode::kRunsOtherwise);
      break;
    case BlockSubkind::kForEveryPlayer:
      // A fixed text: for this subkind the code field holds the player filters, which are not part
      // of the loop head.
      summary.AddLine(SummaryCode::kWrites, "for (new id = 1; id <= get_maxplayers(); id++)");
      summary.AddLine(SummaryCode::kRunsForEveryone);
      break;
    case BlockSubkind::kAfterSeconds:
      summary.AddLine(SummaryCode::kWrites, "set_task(" + code + ", ...)");
      summary.AddLine(SummaryCode::kRunsLater);
      break;
  }
  summary.AddQuestions(kCommandQuestionOffset);
  if (const std::optional<std::string_view> module = block.include_module();
      module && !module->empty()) {
    summary.AddField(SummaryCode::kNeedsModule, module);
  }
}

std::vector<SummaryLine> Summarize(std::string_view record, bool asks) {
  // Must come before the Summary is made: Lines() would otherwise turn the empty record of a group
  // node into a "writes nothing" line.
  if (record.empty()) return {};
  Summary summary(record, asks);
  if (const std::optional<EventView> event = EventView::Of(summary.fields())) {
    DescribeEvent(*event, summary);
  }
  if (const std::optional<CommandView> command = CommandView::Of(summary.fields())) {
    DescribeCommand(*command, summary);
  }
  if (const std::optional<BlockView> block = BlockView::Of(summary.fields())) {
    DescribeBlock(*block, summary);
  }
  return std::move(summary).Lines();
}

std::string Joined(const std::vector<SummaryLine>& lines) {
  std::string text;
  for (const SummaryLine& line : lines) {
    // The break goes before each line but the first, so none trails. The test on the text works
    // because DescribeLine never returns an empty string.
    if (!text.empty()) text += '\n';
    text += DescribeLine(line);
  }
  return text;
}

}  // namespace

std::string DescribeLine(const SummaryLine& line) {
  switch (line.code) {
    case SummaryCode::kRegisters:
      return "Registers: " + line.text;
    case SummaryCode::kHandles:
      return "Handles: public " + line.text;
    case SummaryCode::kCalledByName:
      return "Registers nothing: the server calls it by its name.";
    case SummaryCode::kHandsNoPlayer:
      return "Hands its commands no player.";
    case SummaryCode::kHandsPlayers:
      return "Hands its commands the players: " + line.text;
    case SummaryCode::kStartsWithValue:
      return "Starts with, when a command uses its value: " + line.text;
    case SummaryCode::kStartsWith:
      return "Starts with: " + line.text;
    case SummaryCode::kEndsWith:
      return "Ends with: " + line.text;
    case SummaryCode::kWrites:
      return "Writes: " + line.text;
    case SummaryCode::kWritesNothing:
      return "Writes nothing into the plugin.";
    case SummaryCode::kMayHoldValues:
      return "Its text may hold values, such as {name} or {map}.";
    case SummaryCode::kNeedsModule:
      return "Needs the module: " + line.text;
    case SummaryCode::kRunsWhenHolds:
      return "Runs what it holds only when that holds.";
    case SummaryCode::kRunsWhenNotHolds:
      return "Runs what it holds only when that does not hold.";
    case SummaryCode::kRunsOtherwise:
      return "Goes right after an \"Only if\": runs what it holds when that did not.";
    case SummaryCode::kRunsForEveryone:
      return "Runs what it holds once for each connected player the filters keep: inside it, id "
             "is that player, and player the id of the event.";
    case SummaryCode::kRunsLater:
      return "Runs what it holds that many seconds later, for the same player; not when that "
             "player left in between.";
    case SummaryCode::kAsks:
      return "Asks:";
    case SummaryCode::kQuestion:
      // Number 2, text "Damage" and kind kNumber give "2. Damage (a number)"; any other kind is
      // worded as a text.
      return std::to_string(line.number) + ". " + line.text +
             (line.kind == BlankKind::kNumber ? " (a number)" : " (a text)");
    case SummaryCode::kUnfilledAtStart:
      return "Is added unfilled: its code begins with the digit of blank 1.";
    case SummaryCode::kUnfilledNoQuestion:
      return "Is added unfilled: a blank of its code has no question.";
    case SummaryCode::kUnfilledAboveLast:
      break;
  }
  // Reached by kUnfilledAboveLast through its break. The 100 is part of the wording, so it has to
  // be changed by hand together with the last answer slot.
  return "Is added unfilled: its code has a blank numbered above 100.";
}

std::vector<SummaryLine> SummarizeRecord(std::string_view record) {
  return Summarize(record, true);
}

std::vector<SummaryLine> SummarizeNodeRecord(std::string_view record) {
  return Summarize(record, false);
}

std::string DescribeRecord(std::string_view record) { return Joined(SummarizeRecord(record)); }

std::string DescribeNodeRecord(std::string_view record) {
  return Joined(SummarizeNodeRecord(record));
}

}  // namespace quorvel
