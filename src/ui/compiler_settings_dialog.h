#pragma once

#include <QDialog>
#include <filesystem>

class QLabel;
class QLineEdit;

namespace quorvel {

// Build > Compiler Settings: the path of amxxpc, kept in QSettings; empty to look for it in the
// environment variable and on PATH. Shows which compiler Compile would run. Browse… starts in
// the folder of the compiler chosen, else where the last one was chosen (ui/dialog_folders.h),
// the documents folder being `documents_folder`.
class CompilerSettingsDialog : public QDialog {
  Q_OBJECT

 public:
  explicit CompilerSettingsDialog(std::filesystem::path documents_folder,
                                  QWidget* parent = nullptr);

  // Keeps the path typed (or none) in the settings.
  void accept() override;

 private:
  void ShowFound();
  void Browse();

  std::filesystem::path documents_folder_;
  QLineEdit* path_ = nullptr;
  QLabel* found_ = nullptr;
};

}  // namespace quorvel
