// Quorvel's whole window, as main() builds it. The settings and the recovery file go into Qt's
// test folders, never the user's own.
#include <QStandardPaths>

#include "start_probe.h"
#include "ui/main_window.h"

int main(int argc, char** argv) {
  return quorvel::bench::RunStartProbe(argc, argv, [](const std::filesystem::path& folder) {
    QStandardPaths::setTestModeEnabled(true);
    return std::make_unique<quorvel::MainWindow>(folder);
  });
}
