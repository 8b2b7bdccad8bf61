#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

namespace quorvel {

// Build > Compiler Settings: the path of amxxpc, kept in QSettings; empty to look for it in the
// environment variable and on PATH. Shows which compiler Compile would run.
class CompilerSettingsDialog : public QDialog {
  Q_OBJECT

 public:
  explicit CompilerSettingsDialog(QWidget* parent = nullptr);

  // Keeps the path typed (or none) in the settings.
  void accept() override;

 private:
  void ShowFound();

  QLineEdit* path_ = nullptr;
  QLabel* found_ = nullptr;
};

}  // namespace quorvel
