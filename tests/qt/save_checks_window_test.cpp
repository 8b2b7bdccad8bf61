// Save in the whole window tells the problems the window's kept checks hold: those of the plugin
// as it is when Save is clicked, though no refresh ran since the last key, word for word what a
// fresh check of the plugin says.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "../temp_folder.h"
#include "codegen/plugin_checks.h"
#include "modal_driver.h"
#include "ui/main_window.h"
#include "ui/plugin_session.h"
#include "ui/problem_messages.h"
#include "window_driver.h"

namespace quorvel {

class SaveChecksWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    settings_folder_ = std::make_unique<TempFolder>();
    KeepFilesIn(settings_folder_->path(), "SaveChecksWindowTest");
  }

  void init() {
    watchdog_ = std::make_unique<ModalWatchdog>();
    folder_ = std::make_unique<TempFolder>();
    window_ = std::make_unique<MainWindow>(folder_->path());
    QVERIFY(ShowActive(*window_));
  }

  void cleanup() {
    window_.reset();
    folder_.reset();
    watchdog_.reset();
  }

  void SaveTellsTheProblemsOfThePluginAsItIsNow() {
    AddEvent(*window_, "Player Join");
    ClickTreeNode(*window_, {0});
    AddCommand(*window_, "Give Item", {"id", "weapon_\"knife"});
    QTest::keyClicks(Child<QLineEdit>(*window_, "Text1"), "checked");
    window_->Flush();
    // Typed and saved before the refresh the change asked for has run.
    Child<QLineEdit>(*window_, "Text2")->setText("say \"hi\"");
    ModalDriver driver;
    Child<QPushButton>(*window_, "Command3")->click();
    QTRY_COMPARE(driver.shown().size(), 1);
    QCOMPARE(driver.shown()[0].object_name, QString("SaveWarning"));
    const std::vector<SourceProblem> fresh = CheckPlugin(window_->session()->document());
    QCOMPARE(fresh.size(), std::size_t{2});
    QString listed;
    for (const SourceProblem& problem : fresh) listed += "\n- " + ProblemMessages::Message(problem);
    QVERIFY2(driver.shown()[0].text.endsWith(listed), qPrintable(driver.shown()[0].text));
  }

  void SaveOfAPluginWithoutProblemsSaysNothingMore() {
    AddEvent(*window_, "Player Join");
    QTest::keyClicks(Child<QLineEdit>(*window_, "Text1"), "clean");
    ModalDriver driver;
    // Save's messages are modal: each is answered before the click returns.
    Click(*window_, "Command3");
    QVERIFY(std::filesystem::exists(folder_->path() / "clean.sma"));
    QCOMPARE(driver.shown().size(), 0);
  }

 private:
  std::unique_ptr<TempFolder> settings_folder_;
  std::unique_ptr<ModalWatchdog> watchdog_;
  std::unique_ptr<TempFolder> folder_;
  std::unique_ptr<MainWindow> window_;
};

}  // namespace quorvel

QTEST_MAIN(quorvel::SaveChecksWindowTest)
#include "save_checks_window_test.moc"
