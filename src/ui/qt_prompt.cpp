#include "ui/qt_prompt.h"

#include <QInputDialog>
#include <QLineEdit>

#include "ui/qt_text.h"

namespace quorvel {

std::string QtPrompt::Ask(std::string_view message, std::string_view title) {
  return AskAgain(message, title, {}).value_or(std::string());
}

std::optional<std::string> QtPrompt::AskAgain(std::string_view message, std::string_view title,
                                              std::string_view earlier) {
  QInputDialog dialog(parent_);
  dialog.setObjectName("Prompt");
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setWindowTitle(Text(title));
  dialog.setLabelText(Text(message));
  auto* line = dialog.findChild<QLineEdit*>();
  if (line != nullptr) line->setMaxLength(kWholeText);
  dialog.setTextValue(Text(earlier));
  if (line != nullptr) line->selectAll();  // typing replaces the earlier answer
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.textValue().toStdString();
}

}  // namespace quorvel
