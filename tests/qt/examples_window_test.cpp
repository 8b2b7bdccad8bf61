// File > New from Example through the real window, over the shipped examples laid out beside a
// program folder as the build lays them out: an example opens as a new, untitled project, and
// Save Project asks for a name and never writes the example's own file.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <QUndoStack>

#include "../temp_folder.h"
#include "modal_driver.h"
#include "ui/main_window.h"
#include "window_driver.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

QString Native(const fs::path& path) { return QString::fromStdString(path.string()); }

}  // namespace

class ExamplesWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    settings_folder_ = std::make_unique<TempFolder>();
    KeepFilesIn(settings_folder_->path(), "ExamplesWindowTest");
  }

  void init() {
    QSettings().clear();
    watchdog_ = std::make_unique<ModalWatchdog>();
    program_ = std::make_unique<TempFolder>();
    documents_ = std::make_unique<TempFolder>();
    fs::copy(fs::path(QUORVEL_EXAMPLES) / "projects", program_->path() / "examples");
    window_ = std::make_unique<MainWindow>(
        ProgramPlaces{.program_folder = program_->path(), .documents_folder = documents_->path()});
    QVERIFY(ShowActive(*window_));
  }

  void cleanup() {
    if (window_ != nullptr && window_->modified()) {
      ModalDriver discard({}, QMessageBox::Discard);
      window_->close();
    }
    window_.reset();
    program_.reset();
    documents_.reset();
    watchdog_.reset();
  }

  void TheMenuListsEveryExampleByItsName() {
    QStringList captions;
    for (const QAction* action : Child<QMenu>(*window_, "ExamplesMenu")->actions()) {
      captions << action->text();
    }
    QCOMPARE(captions, QStringList({"Admin rules", "Advert", "Kill announcer", "Score reset",
                                    "Spawn bonus", "Welcome"}));
  }

  // After a change the user is asked first; kept, the example's plugin is shown untitled and
  // unmodified, is not a recent project, and Save Project asks for a file in the documents,
  // leaving the example as it was.
  void AnExampleOpensAsANewProject() {
    MainWindow& window = *window_;
    QTest::keyClicks(Child<QLineEdit>(window, "Text1"), "mine");
    QVERIFY(window.isWindowModified());
    const fs::path example = program_->path() / "examples" / "welcome.qvproj";
    const std::string example_bytes = ReadFile(example);
    QAction* welcome = nullptr;
    for (QAction* action : Child<QMenu>(window, "ExamplesMenu")->actions()) {
      if (action->text() == "Welcome") welcome = action;
    }
    QVERIFY(welcome != nullptr);
    {
      ModalDriver driver({}, QMessageBox::Discard);
      welcome->trigger();
      QCOMPARE(driver.shown().size(), 1);
      QCOMPARE(driver.shown()[0].object_name, QString("ClosePrompt"));
    }

    QCOMPARE(window.project_path(), QString());
    QCOMPARE(window.windowTitle(), QString("Untitled[*] - Quorvel"));
    QVERIFY(!window.isWindowModified());
    QVERIFY(window.session()->undo_stack()->isClean());
    QCOMPARE(window.session()->document().tree.size(), std::size_t{3});  // event, block, message
    QCOMPARE(Child<QLineEdit>(window, "Text1")->text(), QString("welcome"));
    QCOMPARE(Child<QLineEdit>(window, "Text2")->text(), QString("Welcome"));
    QVERIFY2(window.statusBar()->currentMessage().contains("welcome"),
             qPrintable(window.statusBar()->currentMessage()));
    QVERIFY(Child<QMenu>(window, "RecentMenu")->actions().isEmpty());

    const fs::path saved = documents_->path() / "my_welcome.qvproj";
    {
      ModalDriver driver({Native(saved)});
      QVERIFY(window.SaveProject());
      QCOMPARE(driver.shown().size(), 1);
      QCOMPARE(driver.shown()[0].object_name, QString("SaveProjectDialog"));
      QCOMPARE(driver.shown()[0].folder, Native(documents_->path()));
      QCOMPARE(fs::path(driver.shown()[0].text.toStdString()).filename(),
               fs::path("welcome.qvproj"));
    }
    QCOMPARE(window.project_path(), Native(saved));
    QVERIFY(ReadFile(saved) == example_bytes);
    QVERIFY(ReadFile(example) == example_bytes);
  }

 private:
  std::unique_ptr<TempFolder> settings_folder_;
  std::unique_ptr<ModalWatchdog> watchdog_;
  std::unique_ptr<TempFolder> program_;
  std::unique_ptr<TempFolder> documents_;
  std::unique_ptr<MainWindow> window_;
};

}  // namespace quorvel

QTEST_MAIN(quorvel::ExamplesWindowTest)
#include "examples_window_test.moc"
