// The list of the built-in palettes' texts that the translations are made from
// (src/ui/built_in_text_list.cpp) against the palettes themselves: a caption, help text or
// question changed, added or removed in the core and not in the list would be shown untranslated
// in every language. QUORVEL_REGENERATE_GOLDEN=1 rewrites the list; read its diff, then run
// lupdate (the update_translations target) so that the translations list the new texts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "catalog/command_palette.h"
#include "catalog/event_palette.h"
#include "editing/add_block.h"
#include "records/blank_scan.h"
#include "records/entry_record.h"
#include "records/record_views.h"

namespace quorvel {
namespace {

std::filesystem::path ListFile() {
  return std::filesystem::path(QUORVEL_SOURCE_DIR) / "src" / "ui" / "built_in_text_list.cpp";
}

// The texts in palette order, each once per context.
class Texts {
 public:
  void Add(const char* context, std::string_view text) {
    if (text.empty() || !seen_.emplace(context, std::string(text)).second) return;
    texts_.emplace_back(context, std::string(text));
  }

  // The questions adding an entry of `record` asks.
  void AddQuestions(std::string_view record) {
    const Fields fields = SplitRecord(record);
    QuestionPlan plan;
    if (const std::optional<EventView> event = EventView::Of(fields)) {
      plan = event->questions();
    } else if (CommandView::Of(fields) || BlockView::Of(fields)) {
      plan = PlanQuestions(fields, kCommandQuestionOffset);
    }
    for (const Question& question : plan.questions) Add("Question", question.text);
  }

  const std::vector<std::pair<std::string, std::string>>& all() const { return texts_; }

 private:
  std::set<std::pair<std::string, std::string>> seen_;
  std::vector<std::pair<std::string, std::string>> texts_;
};

// `text` as a C++ string literal: the UTF-8 bytes as they are, quotes and backslashes escaped.
std::string Literal(const std::string& text) {
  std::string literal = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') literal += '\\';
    literal += c;
  }
  return literal + "\"";
}

std::string ExpectedList() {
  Texts texts;
  for (const EventEntry& event : BuiltInEvents()) {
    texts.Add("Palette", event.caption);
    texts.Add("Palette", event.help);
    texts.AddQuestions(event.record);
  }
  CommandPalette commands;
  FillCommandPalette(commands);
  for (int position = 1; position <= static_cast<int>(commands.size()); ++position) {
    const PaletteNode& node = commands.at(position);
    texts.Add("Palette", node.caption);
    texts.AddQuestions(node.record);
  }
  // What a condition's block puts before the condition's caption in the plugin tree.
  texts.Add("Palette", kOnlyIfCaption);
  texts.Add("Palette", kOnlyIfNotCaption);

  std::ostringstream out;
  out << "// Every text of the built-in palettes that the window shows, for the translations: "
         "written\n"
         "// by tests/built_in_texts_test.cpp from the palettes (QUORVEL_REGENERATE_GOLDEN=1), "
         "never\n"
         "// by hand.\n"
         "#include <QtGlobal>\n\n"
         "#include \"ui/built_in_texts.h\"\n\n"
         "namespace quorvel {\n\n"
         "std::span<const BuiltInText> BuiltInTexts() {\n"
         "  // clang-format off\n"
         "  static constexpr BuiltInText kTexts[] = {\n";
  for (const auto& [context, text] : texts.all()) {
    out << "      {\"" << context << "\", QT_TRANSLATE_NOOP(\"" << context << "\", "
        << Literal(text) << ")},\n";
  }
  out << "  };\n"
         "  // clang-format on\n"
         "  return kTexts;\n"
         "}\n\n"
         "}  // namespace quorvel\n";
  return out.str();
}

TEST(BuiltInTextsTest, ListHoldsEveryTextOfThePalettes) {
  const std::string expected = ExpectedList();
  if (std::getenv("QUORVEL_REGENERATE_GOLDEN") != nullptr) {
    std::ofstream(ListFile(), std::ios::binary) << expected;
  }
  std::ifstream in(ListFile(), std::ios::binary);
  ASSERT_TRUE(in) << ListFile();
  std::ostringstream listed;
  listed << in.rdbuf();
  EXPECT_EQ(listed.str(), expected)
      << "rewrite it with QUORVEL_REGENERATE_GOLDEN=1, then run lupdate (update_translations)";
}

}  // namespace
}  // namespace quorvel
