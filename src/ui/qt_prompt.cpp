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

// The notes the editing core puts under a question (editing/player_note.cpp), each a line; %1
// stands for what it names.
constexpr const char* kNotes[] = {
    QT_TRANSLATE_NOOP("Question", "This event has no player: answer 0 (all players), not id."),
    QT_TRANSLATE_NOOP("Question", "The players of this event: %1 (or 0 for all players)."),
    QT_TRANSLATE_NOOP("Question",
                      "This text may hold values: %1 and {counter NAME}; {{ writes a {."),
};

// A note in the window's language; a line of no known note as it is.
QString ShownNote(std::string_view line) {
  for (const char* note : kNotes) {
    const std::string_view pattern = note;
    const std::size_t blank = pattern.find("%1");
    if (blank == std::string_view::npos) {
      if (line == pattern) return QCoreApplication::translate(kQuestionContext, note);
      continue;
    }
    const std::string_view head = pattern.substr(0, blank);
    const std::string_view tail = pattern.substr(blank + 2);
    if (line.size() >= head.size() + tail.size() && line.starts_with(head) &&
        line.ends_with(tail)) {
      const std::string_view named =
          line.substr(head.size(), line.size() - head.size() - tail.size());
      return QCoreApplication::translate(kQuestionContext, note).arg(Text(named));
    }
  }
  return Text(line);
}

// The message is a marker, the question, and after a line break each note the prompt adds to
// it: the question is a palette's text.
QString ShownMessage(std::string_view message) {
  for (const std::string_view marker : kMarkers) {
    if (!message.starts_with(marker)) continue;
    std::string_view rest = message.substr(marker.size());
    std::size_t end = std::min(rest.find('\n'), rest.size());
    QString shown = Text(marker) + QuestionText(rest.substr(0, end));
    while (end < rest.size()) {
      rest = rest.substr(end + 1);
      end = std::min(rest.find('\n'), rest.size());
      shown += "\n" + ShownNote(rest.substr(0, end));
    }
    return shown;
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
