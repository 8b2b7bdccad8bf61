// The window follows each step of the plugin once: an add, a delete, a move, a letter typed,
// Edit Answers, an undo, a redo, and changes made faster than the window paints, each refresh
// the panes once, before the next paint and not during the step, and the Source pane then shows
// what Save writes.
#include <QAction>
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "../temp_folder.h"
#include "codegen/line_sink.h"
#include "codegen/source_writer.h"
#include "modal_driver.h"
#include "ui/main_window.h"
#include "ui/source_pane.h"
#include "window_driver.h"

namespace quorvel {
namespace {

using Step = std::function<void(MainWindow&)>;

// Runs what the event loop has waiting: the refresh a step asked for and the paint after it.
void Settle() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

}  // namespace

class WindowRefreshTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    home_ = std::make_unique<TempFolder>();
    KeepFilesIn(home_->path(), "WindowRefreshTest");
  }

  void init() {
    watchdog_ = std::make_unique<ModalWatchdog>();
    folder_ = std::make_unique<TempFolder>();
    window_ = std::make_unique<MainWindow>(folder_->path());
    QVERIFY(ShowActive(*window_));
    // An event with two commands, the second selected.
    AddEvent(*window_, "Player Spawn");
    ClickTreeNode(*window_, {0});
    AddCommand(*window_, "Give Item", {"id", "weapon_knife"});
    ClickTreeNode(*window_, {0});
    AddCommand(*window_, "Give Item", {"0", "weapon_awp"});
    Settle();
    ClickTreeNode(*window_, {0, 1});
    Settle();
  }

  void cleanup() {
    window_.reset();
    folder_.reset();
    watchdog_.reset();
  }

  void EachStepRefreshesOnceBeforeThePaint_data() {
    QTest::addColumn<Step>("step");
    QTest::newRow("add an event") << Step([](MainWindow& w) { AddEvent(w, "Suicide"); });
    QTest::newRow("add a command") << Step([](MainWindow& w) {
      ClickTreeNode(w, {0});
      Settle();
      AddCommand(w, "Give Item", {"id", "weapon_awp"});
    });
    QTest::newRow("delete") << Step([](MainWindow& w) { Click(w, "Command5"); });
    QTest::newRow("move") << Step([](MainWindow& w) { Click(w, "Command7"); });
    QTest::newRow("a letter typed")
        << Step([](MainWindow& w) { QTest::keyClick(Child<QLineEdit>(w, "Text2"), Qt::Key_X); });
    QTest::newRow("letters typed faster than a paint")
        << Step([](MainWindow& w) { QTest::keyClicks(Child<QLineEdit>(w, "Text2"), "abc"); });
    QTest::newRow("edit answers") << Step([](MainWindow& w) {
      ModalDriver driver({"id", "weapon_m4a1"});
      driver.AllowEarlierAnswers();
      Child<QAction>(w, "EditAnswers")->trigger();
    });
    QTest::newRow("undo") << Step([](MainWindow& w) { Child<QAction>(w, "Undo")->trigger(); });
    QTest::newRow("undo and redo before a paint") << Step([](MainWindow& w) {
      Child<QAction>(w, "Undo")->trigger();
      Child<QAction>(w, "Redo")->trigger();
      Child<QAction>(w, "Undo")->trigger();
    });
    QTest::newRow("a counter made") << Step([](MainWindow& w) {
      QVERIFY(w.session()->CreateCounter({"kills", true, true}).changed);
    });
  }

  void EachStepRefreshesOnceBeforeThePaint() {
    QFETCH(Step, step);
    MainWindow& window = *window_;
    const int before = window.refreshes();
    const int steps = window.session()->undo_stack()->index();
    step(window);
    QVERIFY2(window.session()->undo_stack()->index() != steps ||
                 window.session()->undo_stack()->count() != steps,
             "the step changed nothing");
    QCOMPARE(window.refreshes(), before);  // not during the step: before the paint
    Settle();
    QCOMPARE(window.refreshes(), before + 1);
    StringSink saved;
    WriteSource(window.session()->document(), saved);
    QCOMPARE(window.source_pane()->source(), saved.text());
    QCOMPARE(window.source_pane()->toPlainText(),
             QString::fromStdString(saved.text()).remove('\r'));
  }

  // A reader of the source right after a step, before any paint, reads it as it now stands.
  void TheSourceReadRightAfterAStepIsCurrent() {
    MainWindow& window = *window_;
    Click(window, "Command5");
    StringSink saved;
    WriteSource(window.session()->document(), saved);
    QCOMPARE(window.source_pane()->source(), saved.text());
    const int refreshed = window.refreshes();
    Settle();
    QCOMPARE(window.refreshes(), refreshed);  // the read ran the refresh; none waits
  }

 private:
  std::unique_ptr<TempFolder> home_;
  std::unique_ptr<TempFolder> folder_;
  std::unique_ptr<ModalWatchdog> watchdog_;
  std::unique_ptr<MainWindow> window_;
};

}  // namespace quorvel

QTEST_MAIN(quorvel::WindowRefreshTest)
#include "window_refresh_test.moc"
