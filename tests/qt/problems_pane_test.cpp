// The Problems list follows the kept checks change by change: after every edit its rows are the
// checks' problems in order, the rows an edit left alone keep their indexes, and a list that
// missed an Update, or is shown other checks, is laid out anew.
#include "ui/problems_pane.h"

#include <QAbstractItemModelTester>
#include <QPersistentModelIndex>
#include <QSignalSpy>
#include <QTest>
#include <filesystem>
#include <random>

#include "../any_picture.h"
#include "../scripted_prompt.h"
#include "../window_edits.h"
#include "app/start_up.h"
#include "editing/add_command.h"
#include "editing/add_event.h"
#include "editing/reversible_edits.h"

namespace quorvel {
namespace {

struct SeededChoices {
  std::mt19937 random;
  std::size_t Pick(std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
  }
  std::string Typed() { return window_edits::TypedFrom(*this); }
};

StartedProgram Started() {
  AnyPicture loader;
  return StartUp(
      {.program_folder = std::filesystem::path(QUORVEL_FIXTURES) / "plugins" / "worked_example"},
      loader);
}

// The model's rows are the checks' problems, in order, and the compiler's after them.
bool ShowsChecks(const ProblemsModel& model, const KeptChecks& checks, std::size_t compiled = 0) {
  const std::vector<SourceProblem> problems = checks.Problems();
  if (static_cast<std::size_t>(model.rowCount()) != problems.size() + compiled) return false;
  for (std::size_t row = 0; row < problems.size(); ++row) {
    if (!(model.problem(static_cast<int>(row)) == problems[row])) return false;
  }
  return true;
}

}  // namespace

class ProblemsPaneTest : public QObject {
  Q_OBJECT

 private slots:
  // Random edits of the window's kinds, each followed by an Update and the list shown it.
  void FollowsEveryEdit() {
    for (unsigned seed = 1; seed <= 20; ++seed) {
      StartedProgram program = Started();
      SeededChoices choices{std::mt19937(seed)};
      KeptChecks checks;
      ProblemsModel model;
      QAbstractItemModelTester tester(&model,
                                      QAbstractItemModelTester::FailureReportingMode::QtTest);
      SourceProblem compiled;
      compiled.code = ProblemCode::kCompiler;
      model.ShowCompiled({compiled});
      int step = 0;
      window_edits::Edit(
          program.document, program.catalogue, choices, 60,
          [&] {
            if (QTest::currentTestFailed()) return;
            ++step;
            checks.Update(program.document);
            model.ShowChecked(checks);
            QVERIFY2(ShowsChecks(model, checks, 1),
                     qPrintable(QString("seed %1, step %2").arg(seed).arg(step)));
          },
          [] { return std::unique_ptr<ReversibleEdit>(); });
      if (QTest::currentTestFailed()) return;
    }
  }

  // Runs of many pieces: one edit among hundreds of problems moves no other row, and a
  // deletion of a run that spans several of the list's runs leaves the rest in order.
  void KeepsTheRowsAnEditLeftAlone() {
    StartedProgram program = Started();
    Document& document = program.document;
    const int give = program.catalogue.commands().Find("player-giveitem").value_or(0);
    ScriptedPrompt none;
    const TreeNode* event = AddEvent(document, program.catalogue, 1, none).added;
    for (int i = 0; i < 700; ++i) {
      ScriptedPrompt prompt({"id", "weapon_\"knife"});
      static_cast<void>(AddCommand(document, program.catalogue, give, event, prompt));
    }
    KeptChecks checks;
    ProblemsModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    checks.Update(document);
    model.ShowChecked(checks);
    QVERIFY(ShowsChecks(model, checks));
    QVERIFY(model.rowCount() >= 700);

    const QPersistentModelIndex before(model.index(100, 1));
    const QPersistentModelIndex after(model.index(600, 1));
    const QString after_key = after.data(ProblemsModel::kNodeKeyRole).toString();
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    TreeNode& changed = *event->children[300];
    document.tree.SetRecord(changed, changed.record, {});
    checks.Update(document);
    model.ShowChecked(checks);
    QVERIFY(ShowsChecks(model, checks));
    QCOMPARE(before.row(), 100);
    QCOMPARE(after.row(), 599);
    QCOMPARE(after.data(ProblemsModel::kNodeKeyRole).toString(), after_key);

    // A command moved from near the start to near the end, then many deleted in one go.
    QVERIFY(MoveNodeToReversibly(document, *event->children[3], const_cast<TreeNode*>(event), 650)
                .reversible);
    checks.Update(document);
    model.ShowChecked(checks);
    QVERIFY(ShowsChecks(model, checks));
    std::vector<DetachedNode> taken;
    for (int i = 0; i < 400; ++i) taken.push_back(document.tree.Detach(*event->children[150]));
    checks.Update(document);
    model.ShowChecked(checks);
    QVERIFY(ShowsChecks(model, checks));
    QCOMPARE(resets.count(), 0);
    while (!taken.empty()) {
      QVERIFY(document.tree.Attach(std::move(taken.back())));
      taken.pop_back();
    }
    checks.Update(document);
    model.ShowChecked(checks);
    QVERIFY(ShowsChecks(model, checks));
    QCOMPARE(resets.count(), 0);
  }

  // Checks the list did not follow, or an Update it missed, lay the rows out anew.
  void LaysOutAnewWhatItDidNotFollow() {
    StartedProgram program = Started();
    Document& document = program.document;
    ScriptedPrompt none;
    static_cast<void>(AddEvent(document, program.catalogue, 1, none));
    static_cast<void>(SetInfoText(document, InfoField::kName, "say \"hi\""));
    KeptChecks checks;
    ProblemsModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    checks.Update(document);
    model.ShowChecked(checks);
    QVERIFY(ShowsChecks(model, checks));
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    static_cast<void>(SetInfoText(document, InfoField::kVersion, "1\""));
    checks.Update(document);
    static_cast<void>(SetInfoText(document, InfoField::kAuthor, "me\""));
    checks.Update(document);
    model.ShowChecked(checks);
    QVERIFY(ShowsChecks(model, checks));
    QCOMPARE(resets.count(), 1);
    KeptChecks other;
    static_cast<void>(SetInfoText(document, InfoField::kName, "plain"));
    other.Update(document);
    model.ShowChecked(other);
    QVERIFY(ShowsChecks(model, other));
    QCOMPARE(resets.count(), 2);
    model.ShowChecked(other);
    QCOMPARE(resets.count(), 2);
  }
};

}  // namespace quorvel

QTEST_MAIN(quorvel::ProblemsPaneTest)
#include "problems_pane_test.moc"
