#include "catalog/palette_search.h"

#include <cstddef>
#include <optional>

#include "records/blank_scan.h"
#include "records/entry_record.h"
#include "records/record_views.h"
#include "records/utf8.h"

namespace quorvel {
namespace {

// Stands between the parts of an entry's text: a blank, so no word of a filter spans two parts.
constexpr char kPartBreak = '\n';

// The lower-case letter of an upper-case one that Windows-1252 holds; any other character as it
// is.
char32_t LowerCase(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + (U'a' - U'A');
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;  // À to Þ, but ×
  switch (c) {
    case 0x152:  // Œ
    case 0x160:  // Š
    case 0x17D:  // Ž
      return c + 1;
    case 0x178:  // Ÿ
      return 0xFF;
    default:
      return c;
  }
}

// `text` in lower case, appended to `out`; bytes that are no UTF-8 are kept as they are.
void AppendFolded(std::string_view text, std::string& out) {
  while (!text.empty()) {
    const unsigned char first = static_cast<unsigned char>(text.front());
    if (first < 0x80) {
      out += static_cast<char>(first >= 'A' && first <= 'Z' ? first + ('a' - 'A') : first);
      text.remove_prefix(1);
      continue;
    }
    const std::optional<Utf8Char> c = DecodeUtf8(text);
    if (!c) {
      out += text.front();
      text.remove_prefix(1);
      continue;
    }
    AppendUtf8(out, LowerCase(c->code_point));
    text.remove_prefix(c->length);
  }
}

class SearchText {
 public:
  void Add(std::string_view part) {
    if (!text_.empty()) text_ += kPartBreak;
    AppendFolded(part, text_);
  }
  void AddIf(std::optional<std::string_view> part) {
    if (part) Add(*part);
  }
  void Add(const QuestionPlan& plan) {
    for (const Question& question : plan.questions) Add(question.text);
  }
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
};

// What a filter reads of an entry: its caption, its questions and its code, folded.
std::string EntryText(std::string_view caption, std::string_view record) {
  SearchText text;
  text.Add(caption);
  const Fields fields = SplitRecord(record);
  if (const std::optional<EventView> event = EventView::Of(fields)) {
    text.AddIf(event->registration());
    text.AddIf(event->handler_head());
    text.AddIf(event->handler_start());
    text.AddIf(event->handler_end());
    text.Add(event->questions());
  } else if (const std::optional<CommandView> command = CommandView::Of(fields)) {
    text.AddIf(command->code());
    text.Add(command->questions());
  } else {
    for (std::size_t i = record_field::kCode; i < fields.size(); ++i) text.Add(fields[i]);
  }
  return text.Take();
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The words of `filter`, folded.
std::vector<std::string> FilterWords(std::string_view filter) {
  std::string folded;
  AppendFolded(filter, folded);
  std::vector<std::string> words;
  std::size_t at = 0;
  while (at < folded.size()) {
    while (at < folded.size() && IsBlank(folded[at])) ++at;
    std::size_t end = at;
    while (end < folded.size() && !IsBlank(folded[end])) ++end;
    if (end > at) words.push_back(folded.substr(at, end - at));
    at = end;
  }
  return words;
}

bool HoldsEvery(std::string_view text, const std::vector<std::string>& words) {
  for (const std::string& word : words) {
    if (text.find(word) == std::string_view::npos) return false;
  }
  return true;
}

}  // namespace

PaletteSearch::PaletteSearch(const Catalogue& catalogue) {
  event_texts_.reserve(catalogue.events().size());
  for (const EventEntry& event : catalogue.events()) {
    event_texts_.push_back(EntryText(event.caption, event.record));
  }
  const CommandPalette& commands = catalogue.commands();
  command_texts_.reserve(commands.size());
  command_parents_.reserve(commands.size());
  for (int position = 1; position <= static_cast<int>(commands.size()); ++position) {
    const PaletteNode& node = commands.at(position);
    command_texts_.push_back(EntryText(node.caption, node.record));
    command_parents_.push_back(node.parent.value_or(0));
  }
}

PaletteMatches PaletteSearch::Match(std::string_view filter) const {
  const std::vector<std::string> words = FilterWords(filter);
  const std::size_t count = command_texts_.size();
  PaletteMatches matches{.filtered = !words.empty(),
                         .events = std::vector<bool>(event_texts_.size(), true),
                         .commands = std::vector<bool>(count, true),
                         .open = std::vector<bool>(count, false)};
  if (words.empty()) return matches;
  for (std::size_t i = 0; i < event_texts_.size(); ++i) {
    matches.events[i] = HoldsEvery(event_texts_[i], words);
  }
  // A parent stands before its children, so one pass down gives each node what a group above
  // it gives, and one pass up shows and opens the groups above what is shown.
  std::vector<bool> under_match(count, false);
  for (std::size_t i = 0; i < count; ++i) {
    const bool own = HoldsEvery(command_texts_[i], words);
    const int parent = command_parents_[i];
    if (parent > 0) {
      const std::size_t up = static_cast<std::size_t>(parent - 1);
      under_match[i] = under_match[up] || matches.commands[up];
    }
    matches.commands[i] = own || under_match[i];
  }
  for (std::size_t i = count; i-- > 0;) {
    const int parent = command_parents_[i];
    if (!matches.commands[i] || parent == 0) continue;
    const std::size_t up = static_cast<std::size_t>(parent - 1);
    matches.commands[up] = true;
    matches.open[up] = true;
  }
  return matches;
}

}  // namespace quorvel
