#include "ui/qt_prompt.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <algorithm>
#include <string_view>

#include "ui/built_in_texts.h"
#include "ui/qt_text.h"

namespace quorvel {
namespace {

// The prompt's titles and the markers before its questions, as the core words them.
constexpr const char* kTitles[] = {QT_TRANSLATE_NOOP("Question", "Question [TEXT]"),
                                   QT_TRANSLATE_NOOP("Question", "Question [NUMBER]")};
constexpr std::string_view kMarkers[] = {"[TEXT] ", "[NUMBER] "};

QString ShownTitle(std::string_view title) {
  for (const char* known : kTitles) {
    if (title == known) return QCoreApplication::translate(kQuestionContext, known);
  }
  return Text(title);
}

// The message is a marker, the question, and after a line break what the prompt adds to it:
// the question is a palette's text, the rest is shown as it is.
QString ShownMessage(std::string_view message) {
  for (const std::string_view marker : kMarkers) {
    if (!message.starts_with(marker)) continue;
    const std::string_view rest = message.substr(marker.size());
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    return Text(marker) + QuestionText(rest.substr(0, end)) + Text(rest.substr(end));
  }
  return Text(message);
}

}  // namespace

std::string QtPrompt::Ask(std::string_view message, std::string_view title) {
  return AskAgain(message, title, {}).value_or(std::string());
}

std::optional<std::string> QtPrompt::AskAgain(std::string_view message, std::string_view title,
                                              std::string_view earlier) {
  QInputDialog dialog(parent_);
  dialog.setObjectName("Prompt");
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setWindowTitle(ShownTitle(title));
  dialog.setLabelText(ShownMessage(message));
  auto* line = dialog.findChild<QLineEdit*>();
  if (line != nullptr) line->setMaxLength(kWholeText);
  dialog.setTextValue(Text(earlier));
  if (line != nullptr) line->selectAll();  // typing replaces the earlier answer
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.textValue().toStdString();
}

}  // namespace quorvel
