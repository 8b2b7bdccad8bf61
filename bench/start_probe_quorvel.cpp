// Quorvel's whole window, as main() builds it, with the program's icon as main() sets it. The
// settings and the recovery file go into Qt's test folders, never the user's own.
#include <QApplication>
#include <QStandardPaths>

#include "start_probe.h"
#include "ui/main_window.h"
#include "ui/program_icon.h"

int main(int argc, char** argv) {
  return quorvel::bench::RunStartProbe(argc, argv, [](const std::filesystem::path& folder) {
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setWindowIcon(quorvel::ProgramIcon());
    return std::make_unique<quorvel::MainWindow>(folder);
  });
}
