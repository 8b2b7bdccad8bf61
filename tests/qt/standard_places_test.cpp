#include "ui/standard_places.h"

#include <QCoreApplication>
#include <QTest>

#include "../temp_folder.h"

namespace quorvel {

class StandardPlacesTest : public QObject {
  Q_OBJECT

 private slots:
  // The plug-in place is ~/.local/share/quorvel/plugins, so the data folder must be the generic
  // one (not the program's own ~/.local/share/Quorvel), and the documents folder the desktop's.
  void NamesTheProgramFolderAndTheUsersFolders() {
    TempFolder home;
    qputenv("HOME", home.path().c_str());
    qunsetenv("XDG_DATA_HOME");
    qputenv("XDG_CONFIG_HOME", (home.path() / "config").c_str());
    const ProgramPlaces places = StandardProgramPlaces();
    QCOMPARE(places.program_folder,
             std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()));
    QCOMPARE(places.user_data_folder, home.path() / ".local" / "share");
    QCOMPARE(places.documents_folder, home.path() / "Documents");

    qputenv("XDG_DATA_HOME", (home.path() / "data").c_str());
    QCOMPARE(StandardProgramPlaces().user_data_folder, home.path() / "data");
  }
};

}  // namespace quorvel

QTEST_MAIN(quorvel::StandardPlacesTest)
#include "standard_places_test.moc"
