// Edit > Counters… over the real window: counters made, refused with their reason, renamed in
// the records that name them, undone and made again, kept from deletion while a node names
// them, and kept in the project file.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTest>
#include <QTreeWidget>
#include <QUndoStack>
#include <functional>
#include <memory>

#include "../temp_folder.h"
#include "modal_driver.h"
#include "ui/counters_dialog.h"
#include "ui/main_window.h"
#include "window_driver.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

// Answers the next counter editor, once it is the active window, with `fill`; records a
// failure when none opened.
class EditorAnswer : public QObject {
 public:
  using Fill = std::function<void(CounterEditor& editor)>;
  // Make it before the click that opens the editor: that click does not return until the editor
  // closes, so the answer has to come from a timer running inside the editor's own event loop. The
  // fill may capture the caller's locals by reference, since they outlive that click.
  explicit EditorAnswer(Fill fill) : fill_(std::move(fill)) {
    connect(&timer_, &QTimer::timeout, this, [this] {
      // The cast gives null both when nothing modal is open and when the modal widget is some
      // other dialog, so the timer simply looks again at its next tick.
      auto* editor = qobject_cast<CounterEditor*>(QApplication::activeModalWidget());
      if (editor == nullptr || answered_) return;
      // Set before the fill runs, because typing and waiting let further ticks through, and those
      // would otherwise start a second answer in the same editor.
      answered_ = true;
      // The fill runs from a new pass of the event loop, after the timer's slot has returned. The
      // QPointer turns null if the editor is deleted in between.
      QTimer::singleShot(0, this, [this, editor = QPointer<CounterEditor>(editor)] {
        if (editor == nullptr) return;
        // When the editor does not become active the fill is not run, so the variables it would
        // have set keep their earlier values.
        if (!ActivateAndWait(editor)) {
          FailAndClose(editor, "did not become the active window");
          return;
        }
        fill_(*editor);
      });
    });
    // Nothing stops the timer before the object goes; once an editor has been answered, its ticks
    // end at the test of answered_.
    timer_.start(5);
  }
  // True once an editor was seen, even if it could not be activated; it says nothing about what
  // the fill found.
  bool answered() const { return answered_; }

 private:
  Fill fill_;
  QTimer timer_;
  bool answered_ = false;
};

// Types `name` over what the editor's line holds, sets the two choices and presses OK. What the
// editor says about the name afterwards, or the empty text when it closed.
QString TypeAndConfirm(CounterEditor& editor, const QString& name, bool per_player, bool reset,
                       bool cancel_when_refused = true) {
  auto* line = editor.findChild<QLineEdit*>("CounterName");
  line->selectAll();
  // An empty name sends no key clicks, which would leave the selected old name in the line, so the
  // selection is deleted instead.
  if (name.isEmpty()) {
    QTest::keyClick(line, Qt::Key_Delete);
  } else {
    QTest::keyClicks(line, name);
  }
  QTest::mouseClick(
      editor.findChild<QRadioButton*>(per_player ? "CounterPerPlayer" : "CounterForServer"),
      Qt::LeftButton);
  auto* box = editor.findChild<QCheckBox*>("CounterResetEachRound");
  // A click toggles the box, so it is clicked only when it differs: already checked and wanted
  // checked means no click.
  if (box->isChecked() != reset) QTest::mouseClick(box, Qt::LeftButton);
  QTest::mouseClick(editor.findChild<QPushButton*>("CounterOk"), Qt::LeftButton);
  // Whether the editor is still visible tells the two outcomes apart. The click is handled before
  // mouseClick returns, so an accepted editor is hidden by now.
  if (!editor.isVisible()) return {};
  const QString said = editor.findChild<QLabel*>("CounterProblem")->text();
  if (cancel_when_refused) {
    // A refused editor is still modal and would keep the click that opened it waiting. A caller
    // who passes false has to close the editor itself, as a second call with a good name does.
    QTest::mouseClick(editor.findChild<QPushButton*>("CounterCancel"), Qt::LeftButton);
  }
  return said;
}

// The counters list's rows, each as "name|kept|reset".
QStringList Rows(QTreeWidget* list) {
  // One string for each row lets a single list comparison check the number of counters, their
  // order and the three columns together.
  QStringList rows;
  for (int i = 0; i < list->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* item = list->topLevelItem(i);
    rows << item->text(0) + "|" + item->text(1) + "|" + item->text(2);
  }
  return rows;
}

}  // namespace

class CountersWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once, ahead of the first init(), which already touches QSettings.
  void initTestCase() {
    settings_folder_ = std::make_unique<TempFolder>();
    KeepFilesIn(settings_folder_->path(), "CountersWindowTest");
  }

  // The order matters: old settings go before the window can read them, the watchdog stands before
  // anything modal can open, and the folder is filled before the window is given its path.
  void init() {
    QSettings().clear();
    watchdog_ = std::make_unique<ModalWatchdog>();
    folder_ = std::make_unique<TempFolder>();
    // The tests work on a copy because one of them saves a project into this folder; the recursive
    // option brings the subfolders along.
    fs::copy(fs::path(QUORVEL_FIXTURES) / "plugins" / "worked_example", folder_->path(),
             fs::copy_options::recursive);
    window_ = std::make_unique<MainWindow>(folder_->path());
    QVERIFY(ShowActive(*window_));
    // The dialog does not block: trigger() returns with it still visible, and the tests go on
    // using the main window's menus beside it.
    Child<QAction>(*window_, "Counters")->trigger();
    dialog_ = window_->findChild<CountersDialog*>("CountersDialog");
    QVERIFY(dialog_ != nullptr && dialog_->isVisible());
    list_ = Child<QTreeWidget>(*dialog_, "CounterList");
  }

  void cleanup() {
    // Closing a modified window brings up a question, which the driver answers with Discard;
    // unanswered, it would hold up the close.
    if (window_ != nullptr && window_->modified()) {
      ModalDriver discard({}, QMessageBox::Discard);
      window_->close();
    }
    // The window goes before the folder it works in, and the watchdog last, so that it still
    // stands guard while the window is taken down.
    window_.reset();
    folder_.reset();
    watchdog_.reset();
  }

  // The reasons are fragments looked for inside the message. Thirty characters is one over the
  // limit of 29, and "taken" relies on the counter "kills" that the test makes first.
  void RefusedNamesSayWhyAndChangeNothing_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reason");
    QTest::newRow("empty") << ""
                           << "A counter needs a name.";
    QTest::newRow("digit first")
        << "2kills"
        << "holds only letters, digits and _ and does not begin with a digit";
    QTest::newRow("space") << "my kills"
                           << "holds only letters, digits and _";
    QTest::newRow("30 characters") << QString(30, 'k') << "at most 29 characters";
    QTest::newRow("taken") << "kills"
                           << "another counter has that name";
  }

  void RefusedNamesSayWhyAndChangeNothing() {
    QFETCH(QString, typed);
    QFETCH(QString, reason);
    // Made through the session, not the dialog, with nothing but a name: the list then shows it as
    // kept for the whole server and not reset. The undo steps are counted after this, so its own
    // step is part of the baseline.
    QVERIFY(window_->session()->CreateCounter({.name = "kills"}).changed);
    const int steps = window_->session()->undo_stack()->count();
    QString said;
    EditorAnswer answer([&](CounterEditor& editor) {
      said = TypeAndConfirm(editor, typed, /*per_player=*/true, /*reset=*/false);
    });
    Click(*dialog_, "AddCounter");
    QVERIFY2(answer.answered(), "the Add button opens the counter editor");
    QVERIFY2(said.contains(reason), qPrintable(said));
    // An unchanged number of steps shows that the refused editor put nothing on the undo stack.
    QCOMPARE(window_->session()->undo_stack()->count(), steps);
    QCOMPARE(Rows(list_), QStringList({"kills|for the whole server|no"}));
    // Renaming is refused for the same reasons, a counter's own name aside.
    list_->setCurrentItem(list_->topLevelItem(0));
    // The first answer is still alive and ticking, but it has answered once and leaves this editor
    // alone. The two false choices are the ones "kills" already has, so the name is the one thing
    // that can differ.
    EditorAnswer change(
        [&](CounterEditor& editor) { said = TypeAndConfirm(editor, typed, false, false); });
    Click(*dialog_, "ChangeCounter");
    QVERIFY(change.answered());
    // In the row "taken" the name typed is the counter's own, so the editor closes without a word.
    if (typed == "kills") {
      QVERIFY2(said.isEmpty(), qPrintable(said));
    } else {
      QVERIFY2(said.contains(reason), qPrintable(said));
    }
    // This holds for the accepted row too: the same name with the same choices changes nothing, so
    // no step is added.
    QCOMPARE(window_->session()->undo_stack()->count(), steps);
  }

  // A refused name keeps the editor open: typed again, the counter is made.
  void ARefusedNameCanBeMendedInTheSameEditor() {
    EditorAnswer answer([&](CounterEditor& editor) {
      // The first call leaves the editor open. The second selects the whole line again, so "lives"
      // replaces "9lives", and it finds the reset box already checked and does not click it.
      QVERIFY(
          !TypeAndConfirm(editor, "9lives", false, true, /*cancel_when_refused=*/false).isEmpty());
      QCOMPARE(TypeAndConfirm(editor, "lives", false, true), QString());
    });
    Click(*dialog_, "AddCounter");
    QCOMPARE(Rows(list_), QStringList({"lives|for the whole server|yes"}));
  }

  void CountersAreStepsFollowedByTheirUsesAndKeptInTheProject() {
    MainWindow& window = *window_;
    QUndoStack* stack = window.session()->undo_stack();
    // Each call makes its own EditorAnswer, since one object answers a single editor.
    const auto add = [&](const QString& name, bool per_player, bool reset) {
      EditorAnswer answer([&](CounterEditor& editor) {
        QCOMPARE(TypeAndConfirm(editor, name, per_player, reset), QString());
      });
      Click(*dialog_, "AddCounter");
      QVERIFY(answer.answered());
    };
    add("kills", true, false);
    QCOMPARE(Rows(list_), QStringList({"kills|per player|no"}));
    QCOMPARE(stack->undoText(), QString("Add Counter kills"));

    AddEvent(window, "Player Killed");
    ClickTreeNode(window, {0});
    // The text holds "kills" twice, once as a reference in braces and once as a plain word, so
    // that the renaming below can be seen to touch the reference alone.
    AddCommand(window, "Prints Message on user (On Chat)", {"id", "{counter kills} kills", ""});
    // These references point into the document's tree. They can be read through the renaming and
    // the first undo, but not after the undo that takes the nodes away.
    const TreeNode& event = *window.session()->document().tree.roots().front();
    const TreeNode& message = *event.children.front();
    QVERIFY(message.record.find("{counter kills} kills") != std::string::npos);

    // Renamed: the record names it by its new name, the answer around it kept.
    list_->setCurrentItem(list_->topLevelItem(0));
    {
      // The editor opens with the name selected: typing replaces it.
      EditorAnswer answer([&](CounterEditor& editor) {
        QCOMPARE(editor.findChild<QLineEdit*>("CounterName")->selectedText(), QString("kills"));
        QVERIFY(editor.findChild<QRadioButton*>("CounterPerPlayer")->isChecked());
        QCOMPARE(TypeAndConfirm(editor, "frags", true, true), QString());
      });
      Click(*dialog_, "ChangeCounter");
      QVERIFY(answer.answered());
    }
    QCOMPARE(Rows(list_), QStringList({"frags|per player|yes"}));
    QCOMPARE(stack->undoText(), QString("Rename Counter kills to frags"));
    // Just the name in braces has changed: "{counter kills} kills" has become "{counter frags}
    // kills".
    QVERIFY2(message.record.find("{counter frags} frags") == std::string::npos &&
                 message.record.find("{counter frags} kills") != std::string::npos,
             message.record.c_str());

    // Each step undone, then made again: the list and the record follow.
    const auto seen = [&] { return Rows(list_); };
    // The four steps are the counter added, the event, the command and the renaming.
    QCOMPARE(stack->count(), 4);
    Child<QAction>(window, "Undo")->trigger();
    // One undo takes back both the name and the reset choice, because the editor's OK made a
    // single step of them.
    QCOMPARE(seen(), QStringList({"kills|per player|no"}));
    QVERIFY(message.record.find("{counter kills} kills") != std::string::npos);
    // These two take away the command and then the event; the counter was made before them and
    // stays.
    for (int i = 0; i < 2; ++i) Child<QAction>(window, "Undo")->trigger();
    QVERIFY(window.session()->document().tree.empty());
    QCOMPARE(seen(), QStringList({"kills|per player|no"}));
    Child<QAction>(window, "Undo")->trigger();
    QCOMPARE(seen(), QStringList());
    QVERIFY(!Child<QPushButton>(*dialog_, "DeleteCounter")->isEnabled());
    // With the last step undone the stack is back where it was clean, so the window no longer
    // counts as modified.
    QVERIFY(!window.isWindowModified());
    Child<QAction>(window, "Redo")->trigger();
    QCOMPARE(seen(), QStringList({"kills|per player|no"}));
    for (int i = 0; i < 3; ++i) Child<QAction>(window, "Redo")->trigger();
    QCOMPARE(seen(), QStringList({"frags|per player|yes"}));
    // Looked up afresh, because the undo emptied the tree and the earlier references no longer
    // point to a node.
    const TreeNode& again = *window.session()->document().tree.roots().front()->children.front();
    QVERIFY2(again.record.find("{counter frags} kills") != std::string::npos, again.record.c_str());

    // Still used: the message names the node and its event, and nothing is deleted.
    {
      ModalDriver told;
      Click(*dialog_, "DeleteCounter");
      QCOMPARE(told.shown().size(), 1);
      QCOMPARE(told.shown()[0].object_name, QString("CounterInUse"));
      QVERIFY2(told.shown()[0].text.contains("Prints Message on user (On Chat), under Player "
                                             "Killed"),
               qPrintable(told.shown()[0].text));
    }
    QCOMPARE(seen(), QStringList({"frags|per player|yes"}));
    // A refused deletion adds no step.
    QCOMPARE(stack->count(), 4);

    // The node gone, the counter goes, as a step of its own.
    ClickTreeNode(window, {0, 0});
    // Deleting the node is the fifth step and deleting the counter the sixth, so the undo text
    // below names the counter.
    Child<QAction>(window, "DeleteNode")->trigger();
    QVERIFY(window.session()->document().tree.roots().front()->children.empty());
    {
      // Stands ready although no message is expected, so that one which did come would be recorded
      // and counted.
      ModalDriver none;
      Click(*dialog_, "DeleteCounter");
      QCOMPARE(none.shown().size(), 0);
    }
    QCOMPARE(seen(), QStringList());
    QCOMPARE(stack->undoText(), QString("Delete Counter frags"));
    Child<QAction>(window, "Undo")->trigger();
    QCOMPARE(seen(), QStringList({"frags|per player|yes"}));
    // Pushing this step drops the undone deletion from the stack, which leaves both "frags" and
    // "rounds" in the project.
    add("rounds", false, true);

    // Saved and opened again: the same counters, and the dialog shows them.
    const Counters made = window.session()->document().counters;
    const QString project = QString::fromStdString((folder_->path() / "counted.qvproj").string());
    {
      ModalDriver driver({project});
      Child<QAction>(window, "SaveProjectAs")->trigger();
      QCOMPARE(driver.shown().size(), 1);
    }
    // No driver is needed here: the project has just been saved, so nothing asks about changes.
    Child<QAction>(window, "NewProject")->trigger();
    QCOMPARE(seen(), QStringList());
    QVERIFY(window.OpenProjectFile(project));
    QVERIFY(window.session()->document().counters == made);
    // The order in which the counters were made survives the file as well.
    QCOMPARE(seen(), QStringList({"frags|per player|yes", "rounds|for the whole server|yes"}));
    QVERIFY(!window.isWindowModified());
  }

 private:
  // Kept for the whole run, while the members after it are made anew by init() for each test.
  std::unique_ptr<TempFolder> settings_folder_;
  std::unique_ptr<ModalWatchdog> watchdog_;
  std::unique_ptr<TempFolder> folder_;
  std::unique_ptr<MainWindow> window_;
  // Both point to children of window_, which owns them; they are dead once cleanup() has run, and
  // init() sets them again.
  CountersDialog* dialog_ = nullptr;
  QTreeWidget* list_ = nullptr;
};

}  // namespace quorvel

QTEST_MAIN(quorvel::CountersWindowTest)
#include "counters_window_test.moc"
