/*
 * Edits one stored string, the compiler path, and shows beside it which compiler that text would
 * lead to. The constructor fills the field from QSettings, and each later change of the text runs
 * ShowFound, which asks FindCompiler anew. Browse only sets the field's text, so a chosen file
 * takes the same way as a typed one. Nothing is stored before accept, so Cancel leaves the setting
 * as it was.
 */
#include "ui/compiler_settings_dialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include "ui/compiler_run.h"
#include "ui/dialog_folders.h"

namespace quorvel {

CompilerSettingsDialog::CompilerSettingsDialog(std::filesystem::path documents_folder,
                                               QWidget* parent)
    : QDialog(parent), documents_folder_(std::move(documents_folder)) {
  setObjectName("CompilerSettings");
  setWindowTitle(tr("Compiler Settings"));
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(tr("AMX Mod X compiler (amxxpc); leave empty to use the "
                              "environment variable %1 or amxxpc on PATH:")
                               .arg(kCompilerEnvironment),
                           this);
  label->setWordWrap(true);
  layout->addWidget(label);

  auto* row = new QHBoxLayout;
  path_ = new QLineEdit(QSettings().value(kCompilerPathSetting).toString(), this);
  path_->setObjectName("CompilerPath");
  path_->setAccessibleName(tr("Compiler path"));
  label->setBuddy(path_);
  row->addWidget(path_);
  auto* browse = new QPushButton(tr("Browse…"), this);
  browse->setObjectName("BrowseCompiler");
  row->addWidget(browse);
  layout->addLayout(row);

  found_ = new QLabel(this);
  found_->setObjectName("CompilerFound");
  found_->setWordWrap(true);
  layout->addWidget(found_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(path_, &QLineEdit::textChanged, this, &CompilerSettingsDialog::ShowFound);
  connect(browse, &QPushButton::clicked, this, &CompilerSettingsDialog::Browse);
  // The field got its text before textChanged was connected, so the first answer has to be asked
  // for here.
  ShowFound();
  resize(520, sizeHint().height());
}

void CompilerSettingsDialog::ShowFound() {
  // Trimmed just as accept trims it, so the compiler shown is the one found for the text that OK
  // would store.
  const CompilerLocation found = FindCompiler(path_->text().trimmed());
  found_->setText(found.path.isEmpty()
                      ? found.problem
                      : tr("Compile runs \"%1\" (from %2).").arg(found.path, found.from));
}

void CompilerSettingsDialog::Browse() {
  const QString typed = path_->text().trimmed();
  // A typed path is a starting place only when it is absolute and its folder exists; the file
  // itself may be missing. A bare "amxxpc" is relative, so the remembered folder is used.
  const QString start = QDir::isAbsolutePath(typed) && QFileInfo(typed).dir().exists()
                            ? typed
                            : DialogFolder(FileKind::kCompiler, documents_folder_);
  const QString chosen = QFileDialog::getOpenFileName(this, tr("Choose amxxpc"), start, {}, nullptr,
                                                      QFileDialog::DontUseNativeDialog);
  // A cancelled dialog gives an empty string: the typed path and the remembered folder both stay.
  if (chosen.isEmpty()) return;
  RememberDialogFolder(FileKind::kCompiler, chosen);
  path_->setText(chosen);
}

void CompilerSettingsDialog::accept() {
  const QString path = path_->text().trimmed();
  QSettings settings;
  if (path.isEmpty()) {
    settings.remove(kCompilerPathSetting);
  } else {
    settings.setValue(kCompilerPathSetting, path);
  }
  QDialog::accept();
}

}  // namespace quorvel
