#include "ui/built_in_texts.h"

#include <QCoreApplication>
#include <string>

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

QString QuestionText(std::string_view text) { return Translated(kQuestionContext, text); }

}  // namespace quorvel
