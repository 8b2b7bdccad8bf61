#pragma once

// The texts of the built-in palettes, which the core keeps in English, as the window shows them.
// The translations hold them under two contexts: "Palette" for the captions and help texts of
// events, groups, commands, conditions and blocks, and "Question" for the questions their
// records ask. A text is looked up as it is, and shown as it is when no translation holds it:
// so a plug-in's own text passes through untranslated, unless it is word for word a built-in
// one, whose translation then says the same thing. What is saved (records, answers, project
// files, source) is never the translated text.

#include <QString>
#include <span>
#include <string_view>

namespace quorvel {

inline constexpr const char* kPaletteContext = "Palette";
inline constexpr const char* kQuestionContext = "Question";

// `text` of a palette entry or a tree node: its caption or its help.
QString PaletteText(std::string_view text);
// A plugin tree node's caption: a palette's caption, or a condition's block, whose caption is
// "Only if: " or "Only if not: " before its condition's.
QString NodeCaption(std::string_view caption);
// A question of a record, without the prompt's "[TEXT] " or "[NUMBER] ".
QString QuestionText(std::string_view text);

// One text of the built-in palettes and its context.
struct BuiltInText {
  const char* context;
  const char* text;
};

// Every text of the built-in palettes that the window shows, each once per context, in palette
// order: the list lupdate reads them from (ui/built_in_text_list.cpp, which
// tests/built_in_texts_test.cpp writes from the palettes).
std::span<const BuiltInText> BuiltInTexts();

}  // namespace quorvel
