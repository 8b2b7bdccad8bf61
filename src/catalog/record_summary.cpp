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

constexpr std::string_view kWritesNothing = "Writes nothing into the plugin.";

std::string_view KindLabel(BlankKind kind) {
  return kind == BlankKind::kNumber ? " (a number)" : " (a text)";
}

// Why adding the entry keeps its record unfilled, after the questions listed before it.
std::string_view StopLine(QuestionStop stop) {
  switch (stop) {
    case QuestionStop::kHitAtStart:
      return "Is added unfilled: its code begins with the digit of blank 1.";
    case QuestionStop::kMissingQuestion:
      return "Is added unfilled: a blank of its code has no question.";
    case QuestionStop::kAboveLastBlank:
      break;
  }
  return "Is added unfilled: its code has a blank numbered above 100.";
}

class Summary {
 public:
  Summary(std::string_view record, bool asks) : fields_(SplitRecord(record)), asks_(asks) {}

  const Fields& fields() const { return fields_; }

  // Adds `prefix` and `field`, when the record has that field.
  void AddField(std::string_view prefix, std::optional<std::string_view> field) {
    if (field) AddLine(std::string(prefix) + std::string(*field));
  }

  void AddLine(std::string line) { lines_.push_back(std::move(line)); }

  // Adds the questions that adding the entry asks, in the order the prompts ask them: question n
  // stands in field n + `question_offset`.
  void AddQuestions(int question_offset) { AddQuestions(question_offset, {}); }
  void AddQuestions(const EventFillPlan& plan) {
    AddQuestions(plan.question_offset, plan.blank_fields);
  }
  void AddQuestions(int question_offset, std::span<const int> blank_fields) {
    if (!asks_) return;
    const QuestionPlan plan = PlanQuestions(fields_, question_offset, blank_fields);
    if (!plan.questions.empty()) AddLine("Asks:");
    for (const Question& question : plan.questions) {
      AddLine(std::to_string(question.number) + ". " + std::string(question.text) +
              std::string(KindLabel(question.kind)));
    }
    if (plan.stop) AddLine(std::string(StopLine(*plan.stop)));
  }

  std::string Text() const {
    if (lines_.empty()) return std::string(kWritesNothing);
    std::string text;
    for (const std::string& line : lines_) {
      if (!text.empty()) text += '\n';
      text += line;
    }
    return text;
  }

 private:
  Fields fields_;
  bool asks_;  // false for a node whose questions were answered
  std::vector<std::string> lines_;
};

constexpr std::string_view kCalledByName = "Registers nothing: the server calls it by its name.";

// Each line of a handler's start or end, after `prefix`.
void AddLines(std::string_view prefix, std::optional<std::string_view> text, Summary& summary) {
  if (!text) return;
  for (const std::string_view line : HandlerLines(*text)) summary.AddField(prefix, line);
}

// An event that describes its handler in full also says what it hands its commands.
void DescribeFullHandler(const EventView& event, Summary& summary) {
  const std::optional<std::string_view> registration = event.registration();
  if (registration && !registration->empty()) {
    AddLines("Registers: ", registration, summary);
  }
  summary.AddField("Handles: public ", event.handler_head());
  if (!registration || registration->empty()) summary.AddLine(std::string(kCalledByName));
  std::string players;
  for (const std::string_view name : event.players()) {
    players += (players.empty() ? "" : ", ") + std::string(name);
  }
  summary.AddLine(players.empty() ? "Hands its commands no player."
                                  : "Hands its commands the players: " + players);
  if (const std::optional<std::string_view> start = event.handler_start()) {
    for (const std::string_view line : HandlerLines(*start)) {
      summary.AddField(
          DeclaredName(line) ? "Starts with, when a command uses its value: " : "Starts with: ",
          line);
    }
  }
  AddLines("Ends with: ", event.handler_end(), summary);
}

void DescribeEvent(const EventView& event, Summary& summary) {
  if (event.subkind() == EventSubkind::kFullHandler) {
    DescribeFullHandler(event, summary);
  } else if (event.subkind()) {
    summary.AddField("Registers: ", event.registration());
    summary.AddField("Handles: public ", event.handler_head());
    if (event.subkind() == EventSubkind::kCalledByName) {
      summary.AddLine(std::string(kCalledByName));
    }
  }
  summary.AddQuestions(event.fill_plan());
}

// Only a record with a field of its own for its include module names one.
void DescribeCommand(const CommandView& command, Summary& summary) {
  if (command.writes_statement()) {
    summary.AddField("Writes: ", command.statement());
    if (HasShownTextBlank(command.statement().value_or(""))) {
      summary.AddLine("Its text may hold values, such as {name} or {map}.");
    }
  } else {
    summary.AddLine(std::string(kWritesNothing));
  }
  summary.AddQuestions(kCommandQuestionOffset);
  if (command.has_module_field() && !command.include_module().empty()) {
    summary.AddField("Needs the module: ", command.include_module());
  }
}

// What a block writes around the commands it holds.
void DescribeBlock(const BlockView& block, Summary& summary) {
  const std::string code(block.code().value_or(std::string_view()));
  switch (block.subkind().value_or(BlockSubkind::kOpening)) {
    case BlockSubkind::kOpening:
      summary.AddLine("Writes: " + code);
      break;
    case BlockSubkind::kOnlyIf:
      summary.AddLine("Writes: if (" + code + ")");
      summary.AddLine("Runs what it holds only when that holds.");
      break;
    case BlockSubkind::kOnlyIfNot:
      summary.AddLine("Writes: if (!(" + code + "))");
      summary.AddLine("Runs what it holds only when that does not hold.");
      break;
    case BlockSubkind::kOtherwise:
      summary.AddLine("Writes: else");
      summary.AddLine("Goes right after an \"Only if\": runs what it holds when that did not.");
      break;
    case BlockSubkind::kForEveryPlayer:
      summary.AddLine("Writes: for (new id = 1; id <= get_maxplayers(); id++)");
      summary.AddLine(
          "Runs what it holds once for each connected player the filters keep: inside it, id is "
          "that player, and player the id of the event.");
      break;
    case BlockSubkind::kAfterSeconds:
      summary.AddLine("Writes: set_task(" + code + ", ...)");
      summary.AddLine(
          "Runs what it holds that many seconds later, for the same player; not when that "
          "player left in between.");
      break;
  }
  summary.AddQuestions(kCommandQuestionOffset);
  if (const std::optional<std::string_view> module = block.include_module();
      module && !module->empty()) {
    summary.AddField("Needs the module: ", module);
  }
}

std::string Describe(std::string_view record, bool asks) {
  if (record.empty()) return "";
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
  return summary.Text();
}

}  // namespace

std::string DescribeRecord(std::string_view record) { return Describe(record, true); }

std::string DescribeNodeRecord(std::string_view record) { return Describe(record, false); }

}  // namespace quorvel
