#include "catalog/record_summary.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "records/entry_record.h"

namespace quorvel {
namespace {

constexpr std::string_view kWritesNothing = "Writes nothing into the plugin.";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// How question `number` is asked: by the marker of its first placeholder in the code template,
// "#" for a number and "&" for a text. The digits must be the whole run, so "#10" is not "#1".
std::string_view AnswerLabel(std::string_view code, int number) {
  const std::string digits = std::to_string(number);
  for (std::size_t at = code.find(digits); at != std::string_view::npos;
       at = code.find(digits, at + 1)) {
    const std::size_t end = at + digits.size();
    if (at == 0 || (end < code.size() && IsDigit(code[end]))) continue;
    if (code[at - 1] == '#') return " (a number)";
    if (code[at - 1] == '&') return " (a text)";
  }
  return "";
}

class Summary {
 public:
  explicit Summary(std::string_view record) : fields_(SplitRecord(record)) {}

  const Fields& fields() const { return fields_; }

  // Adds `prefix` and field `index`, when the record has that field.
  void AddField(std::string_view prefix, std::size_t index) {
    if (const auto field = FieldAt(fields_, index)) {
      AddLine(std::string(prefix) + std::string(*field));
    }
  }

  void AddLine(std::string line) { lines_.push_back(std::move(line)); }

  // Adds the questions standing in fields `first` up to `end` (exclusive), numbered from 1.
  void AddQuestions(std::size_t first, std::size_t end) {
    if (first >= end) return;
    const std::string_view code = FieldAt(fields_, 2).value_or("");
    AddLine("Asks:");
    for (std::size_t index = first; index < end; ++index) {
      const int number = static_cast<int>(index - first) + 1;
      AddLine(std::to_string(number) + ". " + fields_[index] +
              std::string(AnswerLabel(code, number)));
    }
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
  std::vector<std::string> lines_;
};

void DescribeEvent(std::string_view subkind, Summary& summary) {
  const std::size_t size = summary.fields().size();
  if (subkind == "1") {
    summary.AddField("Registers: ", 2);
    summary.AddField("Handles: public ", 3);
  } else if (subkind == "2") {
    summary.AddField("Handles: public ", 2);
    summary.AddLine("Registers nothing: the server calls it by its name.");
  } else if (subkind == "3") {
    summary.AddField("Registers: ", 2);
    summary.AddField("Handles: public ", 3);
    summary.AddQuestions(4, size);
  }
}

// A command's last field is its include module; a record of fewer than four fields has none.
void DescribeCommand(std::string_view subkind, Summary& summary) {
  const std::size_t size = summary.fields().size();
  if (subkind == "1") {
    summary.AddField("Writes: ", 2);
  } else {
    summary.AddLine(std::string(kWritesNothing));
  }
  if (size < 4) return;
  summary.AddQuestions(3, size - 1);
  if (!summary.fields().back().empty()) summary.AddField("Needs the module: ", size - 1);
}

}  // namespace

std::string DescribeRecord(std::string_view record) {
  if (record.empty()) return "";
  Summary summary(record);
  const std::string_view kind = summary.fields()[0];
  const std::string_view subkind = FieldAt(summary.fields(), 1).value_or("");
  if (kind == "1") DescribeEvent(subkind, summary);
  if (kind == "2") DescribeCommand(subkind, summary);
  return summary.Text();
}

}  // namespace quorvel
