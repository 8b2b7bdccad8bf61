// Save from the window when the program folder is read-only, as a user who may not write there:
// root writes anywhere, so as root this test runs itself again as the user nobody.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <cstdio>
#include <fstream>

#include "../temp_folder.h"
#include "form_window.h"
#include "modal_driver.h"
#include "ui/main_window.h"
#include "ui/plugin_form.h"
#include "ui/recovery_file.h"
#include "window_driver.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kEarlier = "the earlier plugin\r\n";

// An installed layout under a temporary root, its program folder holding an earlier plugin.
struct Places {
  TempFolder root;
  ProgramPlaces places{.program_folder = root.path() / "usr" / "bin",
                       .user_data_folder = root.path() / "home" / ".local" / "share",
                       .documents_folder = root.path() / "home" / "Documents"};
  Places() {
    fs::create_directories(places.program_folder);
    fs::create_directories(places.documents_folder.parent_path());
    std::ofstream(places.program_folder / "welcome.sma", std::ios::binary) << kEarlier;
  }
  fs::path Earlier() const { return places.program_folder / "welcome.sma"; }
};

// Types the file name and clicks Save; what the window showed.
QList<ModalDriver::Shown> Save(FormWindow& window) {
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) qFatal("the window never showed");
  QTest::keyClicks(Child<QLineEdit>(window, "Text1"), "welcome");
  ModalDriver driver;
  QTest::mouseClick(Child<QPushButton>(window, "Command3"), Qt::LeftButton);
  // Bounded: the callers compare what was shown, so an empty list fails them with its reason.
  if (!QTest::qWaitFor([&] { return !driver.shown().isEmpty(); })) {
    qWarning("Save showed no message within the wait");
  }
  return driver.shown();
}

// Runs `slot` of this program as the user nobody and returns true when this process is root:
// the outcome there is the test's. False when the test should run here.
bool RanAsNobody(const char* slot) {
  if (::geteuid() != 0) return false;
  if (::access("/usr/bin/setpriv", X_OK) != 0) {
    QTest::qSkip("run as root, and there is no /usr/bin/setpriv to run as an unprivileged user",
                 __FILE__, __LINE__);
    return true;
  }
  const std::string self = fs::read_symlink("/proc/self/exe").string();
  const std::string command =
      "timeout 60 /usr/bin/setpriv --reuid=65534 --regid=65534 --clear-groups '" + self + "' " +
      slot + " 2>&1";
  FILE* run = ::popen(command.c_str(), "r");
  std::string output;
  char buffer[4096];
  while (run != nullptr) {
    const std::size_t got = std::fread(buffer, 1, sizeof buffer, run);
    if (got == 0) break;
    output.append(buffer, got);
  }
  const int status = run == nullptr ? -1 : ::pclose(run);
  if (output.find("Totals:") == std::string::npos) {
    const std::string why = "could not run as the user nobody (uid 65534): " + output;
    QTest::qSkip(why.c_str(), __FILE__, __LINE__);
    return true;
  }
  std::printf("As the user nobody:\n%s", output.c_str());
  if (!(WIFEXITED(status) && WEXITSTATUS(status) == 0) ||
      output.find(", 0 failed") == std::string::npos) {
    QTest::qFail("failed as the user nobody", __FILE__, __LINE__);
  }
  return true;
}

}  // namespace

class SaveReadOnlyTest : public QObject {
  Q_OBJECT

 private slots:
  // The file goes into the documents folder and the window says where and why; the earlier
  // file beside the program stays.
  void SavesIntoTheDocumentsFolderAndSaysSo() {
    if (RanAsNobody("SavesIntoTheDocumentsFolderAndSaysSo")) return;
    Places places;
    const ReadOnly program(places.places.program_folder);
    FormWindow window(places.places);
    const QList<ModalDriver::Shown> shown = Save(window);
    QVERIFY2(shown.size() == 1, "Save showed no dialog within 5 s, or more than one");
    QCOMPARE(shown[0].object_name, QString("SavedInDocuments"));
    QVERIFY(shown[0].text.contains("cannot be written into"));
    const fs::path saved = places.places.documents_folder / "welcome.sma";
    QVERIFY(ReadFile(saved).starts_with("#include <amxmodx>\r\n"));
    QCOMPARE(ReadFile(places.Earlier()), std::string(kEarlier));
  }

  // Nowhere to write: the window says the plugin was not saved, where it was meant to go and
  // why, and keeps what was typed; nothing on disk changes.
  void NowhereToWriteSaysWhyAndKeepsThePlugin() {
    if (RanAsNobody("NowhereToWriteSaysWhyAndKeepsThePlugin")) return;
    Places places;
    const ReadOnly program(places.places.program_folder);
    const ReadOnly home(places.places.documents_folder.parent_path());
    FormWindow window(places.places);
    const QList<ModalDriver::Shown> shown = Save(window);
    QVERIFY2(shown.size() == 1, "Save showed no dialog within 5 s, or more than one");
    QCOMPARE(shown[0].object_name, QString("SaveError"));
    QVERIFY(shown[0].text.contains("was not saved"));
    QVERIFY(shown[0].text.contains(
        QString::fromStdString((places.places.documents_folder / "welcome.sma").string())));
    QCOMPARE(Child<QLineEdit>(window, "Text1")->text(), QString("welcome"));
    QCOMPARE(ReadFile(places.Earlier()), std::string(kEarlier));
    QVERIFY(!fs::exists(places.places.documents_folder));
  }

  // A home that cannot be written into: the window names the recovery file, the folder that
  // could not be made for it and why, not a missing file. Last, since it moves the data folder.
  void ReadOnlyHomeSaysWhyTheRecoveryFileIsNotWritten() {
    if (RanAsNobody("ReadOnlyHomeSaysWhyTheRecoveryFileIsNotWritten")) return;
    Places places;
    const fs::path home = places.places.documents_folder.parent_path();
    KeepFilesIn(home / ".local" / "share", "SaveReadOnlyTest");
    const ReadOnly read_only(home);
    MainWindow window(places.places);
    QVERIFY(ShowActive(window));
    QTest::keyClicks(Child<QLineEdit>(window, "Text2"), "Unsaved");
    QVERIFY2(window.recovery()->WaitUntilWritten(10000), "the recovery file's write to end");
    const QString said = window.statusBar()->currentMessage();
    for (const QString& named : {window.recovery()->path(), QString::fromStdString(home.string()),
                                 QString("Permission denied")}) {
      QVERIFY2(said.contains(named), qPrintable(said));
    }
    QVERIFY2(!said.contains("No such file"), qPrintable(said));
  }
};

}  // namespace quorvel

QTEST_MAIN(quorvel::SaveReadOnlyTest)
#include "save_read_only_test.moc"
