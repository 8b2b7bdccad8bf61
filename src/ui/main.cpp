#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "app/save_folder.h"
#include "app/start_up_report.h"
#include "ui/languages.h"
#include "ui/main_window.h"
#include "ui/path_text.h"
#include "ui/plugin_form.h"
#include "ui/plugin_form_layout.h"
#include "ui/program_icon.h"
#include "ui/standard_places.h"

namespace {

// Asking for help, the version or the listing shows no window, so it needs no display either:
// it also answers over a plain terminal session.
bool ShowsNoWindow(int argc, char* argv[]) {
  for (int i = 1; i < argc; ++i) {
    for (std::string_view option :
         {"--list-palettes", "--help", "-h", "--help-all", "--version", "-v"}) {
      if (argv[i] == option) return true;
    }
  }
  return false;
}

// The project file named on the command line, or the empty text for none. Its name is taken
// from the argument's own bytes: the parser's text of a name that is not UTF-8 has lost them.
QString NamedProject(const QCommandLineParser& parser, int argc, char* argv[]) {
  const QStringList named = parser.positionalArguments();
  if (named.isEmpty()) return {};
  for (int i = 1; i < argc; ++i) {
    if (QString::fromLocal8Bit(argv[i]) != named.front()) continue;
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(argv[i], error);
    return quorvel::PathToText(error ? std::filesystem::path(argv[i]) : absolute);
  }
  return named.front();
}

}  // namespace

int main(int argc, char* argv[]) {
  if (ShowsNoWindow(argc, argv) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName("Quorvel");
  QApplication::setOrganizationName("Quorvel");
  QApplication::setApplicationVersion(quorvel::ProgramVersion());
  // Desktops find the menu entry, and with it the icon, by the desktop file's name.
  QGuiApplication::setDesktopFileName("quorvel");
  QApplication::setWindowIcon(quorvel::ProgramIcon());
  // The language the settings choose, else the system's: the window's texts and Qt's dialogs.
  quorvel::UseLanguage(quorvel::ChosenLocale());

  QCommandLineParser parser;
  parser.setApplicationDescription(QCoreApplication::translate(
      "main", "Builds AMX Mod X server plugins from events and commands."));
  parser.addHelpOption();
  parser.addVersionOption();
  const QCommandLineOption list_palettes(
      "list-palettes",
      QCoreApplication::translate(
          "main",
          "Start up as usual, print the plug-in folders read, the save folder and the palettes, "
          "and quit without showing the window."));
  parser.addOption(list_palettes);
  parser.addPositionalArgument(
      "project", QCoreApplication::translate("main", "A project file (.qvproj) to open."),
      "[FILE.qvproj]");
  parser.process(app);

  const quorvel::ProgramPlaces places = quorvel::StandardProgramPlaces();
  // Start-up reads the catalogue once; the window then only shows it and edits the document.
  quorvel::MainWindow window(quorvel::StartProgram(places), places);
  if (parser.isSet(list_palettes)) {
    const quorvel::SaveFolder save_folder =
        quorvel::ChooseSaveFolder(places, quorvel::CanWriteInto(places.program_folder));
    std::fputs(quorvel::DescribeStartUp(window.session()->catalogue(), save_folder).c_str(),
               stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  window.show();
  // Both ask in the window: a left recovery file first, then the file named to open (which
  // asks about the restored changes, as opening does).
  window.OfferRecovery();
  if (const QString project = NamedProject(parser, argc, argv); !project.isEmpty()) {
    window.OpenProjectFile(project);
  }
  return QApplication::exec();
}
