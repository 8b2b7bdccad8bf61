/*
 * Starts the Qt application, centres the main window on the primary screen and runs the event loop
 * until it ends.
 */
#include <QApplication>
#include <QScreen>

#include "app/qt/form1.h"
#include "app/qt/program_folder.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Quorvel");
  QApplication::setApplicationVersion("1.2");
  quorvel::Form1 window(quorvel::ProgramFolder());
  // Null when no screen is available.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    window.move(screen->availableGeometry().center() - window.rect().center());
  }
  window.show();
  return QApplication::exec();
}
