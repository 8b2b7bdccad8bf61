// Quorvel's whole window, as main() builds it, opening a project file before it is first shown:
//   start_probe_project START_NS PROGRAM_FOLDER PROJECT_FILE
// A file the window refuses is refused as a user sees it, its message box closed at once. The
// settings and the recovery file go into Qt's test folders, never the user's own.
#include <QApplication>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>

#include "start_probe.h"
#include "ui/main_window.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s START_NS PROGRAM_FOLDER PROJECT_FILE\n", argv[0]);
    return 2;
  }
  const QString project = QString::fromLocal8Bit(argv[3]);
  return quorvel::bench::RunStartProbe(argc, argv, [&project](const std::filesystem::path& folder) {
    QStandardPaths::setTestModeEnabled(true);
    auto window = std::make_unique<quorvel::MainWindow>(folder);
    // A refusal's box is modal: whatever box opens is closed as soon as it shows.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
      if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
    closer.start(0);
    if (!window->OpenProjectFile(project)) std::fputs("refused\n", stderr);
    return window;
  });
}
