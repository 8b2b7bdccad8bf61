/*
 * Looks built-in texts up in Qt's translations by context and English source text; an empty text
 * gives an empty string without a lookup.
 */
#include "ui/built_in_texts.h"

#include <QCoreApplication>
#include <string>

#include "editing/add_block.h"
#include "ui/qt_text.h"

namespace quorvel {
namespace {

QString Translated(const char* context, std::string_view text) {
  if (text.empty()) return {};
  const std::string source(text);  // translate() reads a terminated text
  return QCoreApplication::translate(context, source.c_str());
}

}  // namespace

QString PaletteText(std::string_view text) { return Translated(kPaletteContext, text); }

QString NodeCaption(std::string_view caption) {
  for (const std::string_view prefix : {kOnlyIfNotCaption, kOnlyIfCaption}) {
    if (caption.starts_with(prefix)) {
      // Prefix and condition are looked up apart, so translations need no entry for each pairing.
      return PaletteText(prefix) + PaletteText(caption.substr(prefix.size()));
    }
  }
  return PaletteText(caption);
}

QString QuestionText(std::string_view text) { return Translated(kQuestionContext, text); }

}  // namespace quorvel
