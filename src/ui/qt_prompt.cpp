#include "ui/qt_prompt.h"

#include <QInputDialog>
#include <QLineEdit>

namespace quorvel {

std::string QtPrompt::Ask(std::string_view message, std::string_view title) {
  QInputDialog dialog(parent_);
  dialog.setObjectName("Prompt");
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setWindowTitle(QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())));
  dialog.setLabelText(QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
  dialog.setTextValue(QString());
  if (auto* line = dialog.findChild<QLineEdit*>()) line->setMaxLength(kWholeText);
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.textValue().toStdString();
}

}  // namespace quorvel
