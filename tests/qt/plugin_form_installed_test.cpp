// The window of an installed program: plug-in folders from its three places, and Save into the
// documents folder when the program folder cannot be written into.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <fstream>

#include "../temp_folder.h"
#include "form_window.h"
#include "modal_driver.h"
#include "window_driver.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

// An installed layout under a temporary root: <root>/usr/bin is the program folder,
// <root>/usr/share/quorvel the data folder, <root>/home the user's.
struct InstalledRoot {
  // Must stay declared before places, whose initializers call root.path().
  TempFolder root;
  ProgramPlaces places{.program_folder = root.path() / "usr" / "bin",
                       .user_data_folder = root.path() / "home" / ".local" / "share",
                       .documents_folder = root.path() / "home" / "Documents"};

  // Makes only the data folder's plugins directory. The program, user data and documents folders
  // stay absent until a test makes them, and the save tests rely on that.
  InstalledRoot() { fs::create_directories(root.path() / "usr" / "share" / "quorvel" / "plugins"); }

  // Copies the folder under its own name, so .../plugins/lights lands in place/lights. The target
  // is made first, parents included, because a place such as usr/bin/plugins may not exist yet.
  void AddPlugin(const fs::path& from, const fs::path& place) const {
    fs::create_directories(place / from.filename());
    fs::copy(from, place / from.filename(), fs::copy_options::recursive);
  }
};

}  // namespace

// Each test lays out an InstalledRoot, fills it, and only then builds a FormWindow from its
// places. The root is declared before the window, so the folders outlive it.
class PluginFormInstalledTest : public QObject {
  Q_OBJECT

 private slots:
  void PalettesHoldThePluginsOfEveryPlaceInOrder() {
    InstalledRoot installed;
    const fs::path fixtures = fs::path(QUORVEL_FIXTURES) / "plugins";
    installed.AddPlugin(fixtures / "worked_example" / "plugins" / "lights",
                        installed.places.program_folder / "plugins");
    installed.AddPlugin(fs::path(QUORVEL_EXAMPLES) / "plugins" / "greetings",
                        installed.root.path() / "usr" / "share" / "quorvel" / "plugins");
    installed.AddPlugin(fixtures / "state_carried" / "plugins" / "a_first",
                        installed.places.user_data_folder / "quorvel" / "plugins");
    FormWindow window(installed.places);
    QVERIFY(ShowActive(window));

    auto* commands = Child<QTreeWidget>(window, "TreeView2");
    QStringList groups;
    // The eight built-in groups come first, so plug-in groups start at index 8.
    for (int i = 8; i < commands->topLevelItemCount(); ++i) {
      groups << commands->topLevelItem(i)->text(0);
    }
    // The order is program folder, data folder, user's folder. Sorting by folder name would give
    // a_first, greetings, lights, the exact reverse, so a sorted list can't pass by chance.
    QCOMPARE(groups, QStringList({"Lights Commands [Plugin]", "Greetings Commands [Plugin]",
                                  "First Commands [Plugin]"}));
    QVERIFY(window.catalogue().loading().problems.empty());
  }

  void SaveGoesIntoTheDocumentsFolderAndSaysWhere() {
    InstalledRoot installed;  // its program folder was never made: nothing can be written there
    FormWindow window(installed.places);
    QVERIFY(ShowActive(window));
    QTest::keyClicks(Child<QLineEdit>(window, "Text1"), "welcome");
    {
      // Made before the click, so that it is already there when the message opens.
      ModalDriver driver;
      QTest::mouseClick(Child<QPushButton>(window, "Command3"), Qt::LeftButton);
      QTRY_COMPARE(driver.shown().size(), 1);
      QCOMPARE(driver.shown()[0].object_name, QString("SavedInDocuments"));
      // Nothing here made the documents folder, so reading the file back also shows that saving
      // created the folder.
      const fs::path saved = installed.places.documents_folder / "welcome.sma";
      QVERIFY(driver.shown()[0].text.contains(QString::fromStdString(saved.string())));
      QVERIFY(driver.shown()[0].text.contains(
          QString::fromStdString(installed.places.program_folder.string())));
      QVERIFY(ReadFile(saved).starts_with("#include <amxmodx>\r\n"));
    }
  }

  void SaveFailureInTheDocumentsFolderSaysWhere() {
    InstalledRoot installed;
    fs::create_directories(installed.places.documents_folder.parent_path());
    // A plain file takes the documents folder's path, so no welcome.sma can be made beneath it.
    // Its parent is made first because ofstream creates no directories, and the temporary stream
    // closes at the end of this statement, before the window exists.
    std::ofstream(installed.places.documents_folder) << "a file, not a folder";
    FormWindow window(installed.places);
    QVERIFY(ShowActive(window));
    QTest::keyClicks(Child<QLineEdit>(window, "Text1"), "welcome");
    ModalDriver driver;
    QTest::mouseClick(Child<QPushButton>(window, "Command3"), Qt::LeftButton);
    QTRY_COMPARE(driver.shown().size(), 1);
    QCOMPARE(driver.shown()[0].object_name, QString("SaveError"));
    // The message must give the full path that was tried, not just the folder.
    QVERIFY(driver.shown()[0].text.contains(
        QString::fromStdString((installed.places.documents_folder / "welcome.sma").string())));
  }
};

}  // namespace quorvel

QTEST_MAIN(quorvel::PluginFormInstalledTest)
#include "plugin_form_installed_test.moc"
