// The checks and the Problems list after one change of a plugin of 100 and 100,000 nodes, every
// command of which has a problem (an answer with a double quote inside a text): the checks kept
// from the change before (KeptChecks::Update), the list's rows following its changes alone, and
// a letter typed into the plugin's name and its
// undo with the Problems list updated and painted, alone and through the whole window. The same
// at 100 nodes is the floor, so the ratio shows what grows with the plugin.
#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <chrono>

#include "../tests/temp_folder.h"
#include "benches.h"
#include "built_plugin.h"
#include "codegen/plugin_checks.h"
#include "editing/reversible_edits.h"
#include "floor_table.h"
#include "ui/main_window.h"
#include "ui/plugin_session.h"
#include "ui/problems_pane.h"
#include "ui/recovery_file.h"

namespace quorvel::bench {
namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Every question answered so: a Give Item's item holds a double quote inside its text.
constexpr std::string_view kQuotingAnswer = "id\"";

bool HasAProblemEach(benchmark::State& state, const KeptChecks& checks, int nodes) {
  if (checks.size() + 20 < static_cast<std::size_t>(nodes)) {
    state.SkipWithError("the plugin has fewer problems than commands");
    return false;
  }
  state.counters["problems"] = static_cast<double>(checks.size());
  return true;
}

// One command's answers set again, then the checks brought up to date.
void ChecksAfterEdit(benchmark::State& state) {
  const int nodes = static_cast<int>(state.range(0));
  BuiltPlugin plugin(nodes, 0, std::string(kQuotingAnswer));
  KeptChecks checks;
  checks.Update(plugin.document);
  if (!HasAProblemEach(state, checks, nodes)) return;
  TreeNode& command = *plugin.MiddleCommand();
  for (auto _ : state) {
    plugin.document.tree.SetRecord(command, command.record, command.answers);
    const auto start = Clock::now();
    checks.Update(plugin.document);
    state.SetIterationTime(Since(start));
    benchmark::DoNotOptimize(checks.size());
  }
}

// The Problems list's rows brought to the checks after one edit that takes a command's problem
// away or brings it back, timed alone: what the list does with a change must not grow with its
// rows.
void RowsAfterEdit(benchmark::State& state) {
  const int nodes = static_cast<int>(state.range(0));
  BuiltPlugin plugin(nodes, 0, std::string(kQuotingAnswer));
  KeptChecks checks;
  checks.Update(plugin.document);
  if (!HasAProblemEach(state, checks, nodes)) return;
  ProblemsModel rows;
  rows.ShowChecked(checks);
  TreeNode& command = *plugin.MiddleCommand();
  const std::vector<TextSpan> answers = command.answers;
  bool without = false;
  for (auto _ : state) {
    without = !without;
    plugin.document.tree.SetRecord(command, command.record,
                                   without ? std::vector<TextSpan>() : answers);
    checks.Update(plugin.document);
    if (checks.changes().empty()) {
      state.SkipWithError("the edit changed no row");
      return;
    }
    const auto start = Clock::now();
    rows.ShowChecked(checks);
    state.SetIterationTime(Since(start));
    benchmark::DoNotOptimize(rows.rowCount());
  }
}

// Every check over the whole plugin, as before they were kept.
void FullChecks(benchmark::State& state) {
  BuiltPlugin plugin(static_cast<int>(state.range(0)), 0, std::string(kQuotingAnswer));
  for (auto _ : state) {
    const std::vector<SourceProblem> problems = CheckPlugin(plugin.document);
    benchmark::DoNotOptimize(problems.data());
  }
}

// The Problems list alone, shown, over the kept checks.
class ShownProblems {
 public:
  explicit ShownProblems(int nodes) : plugin_(nodes, 0, std::string(kQuotingAnswer)) {
    pane_.resize(900, 300);
    pane_.show();
    if (!QTest::qWaitForWindowExposed(&pane_, 5000)) qFatal("the Problems list was not shown");
    Refresh();
  }

  // The checks, the list's rows and its paint, after a change.
  void Refresh() {
    checks_.Update(plugin_.document);
    pane_.ShowChecked(checks_);
    pane_.viewport()->repaint();
    QCoreApplication::processEvents();
  }

  Document& document() { return plugin_.document; }
  const KeptChecks& checks() const { return checks_; }

 private:
  BuiltPlugin plugin_;
  KeptChecks checks_;
  ProblemsPane pane_;
};

// A letter typed into the plugin's name (a double quote, which is a problem of its own), timed
// with its undo or without.
void ProblemsAfterLetter(benchmark::State& state, bool time_undo) {
  const int nodes = static_cast<int>(state.range(0));
  ShownProblems shown(nodes);
  if (!HasAProblemEach(state, shown.checks(), nodes)) return;
  for (auto _ : state) {
    auto start = Clock::now();
    std::unique_ptr<InfoTextEdit> typed = SetInfoText(shown.document(), InfoField::kName, "\"");
    shown.Refresh();
    const double letter = Since(start);
    start = Clock::now();
    static_cast<void>(typed->Undo(shown.document()));
    shown.Refresh();
    state.SetIterationTime(time_undo ? Since(start) : letter);
  }
}

void ProblemsAfterTyping(benchmark::State& state) { ProblemsAfterLetter(state, false); }
void ProblemsAfterUndo(benchmark::State& state) { ProblemsAfterLetter(state, true); }

// The same through the whole window: the key in the name box, the session, the Source pane,
// the checks and the Problems list, to the end of the paint that follows.
class WindowOfProblems {
 public:
  explicit WindowOfProblems(int nodes) : window_(folder_.path()) {
    BuiltPlugin plugin(nodes, 0, std::string(kQuotingAnswer));
    window_.session()->Replace(
        [&plugin](Document& document) { document = std::move(plugin.document); });
    window_.show();
    if (!QTest::qWaitForWindowExposed(&window_, 5000)) qFatal("the window was not shown");
    name_ = window_.findChild<QLineEdit*>("Text2");
    undo_ = window_.findChild<QAction*>("Undo");
    // As after a user's first change: the recovery file's text is taken whole once, and each
    // write after it takes only what changed.
    static_cast<void>(window_.recovery()->WriteNow());
    Settle();
  }

  double Type() {
    const auto start = Clock::now();
    QTest::keyClick(name_, '"');
    Settle();
    return Since(start);
  }

  double Undo() {
    const auto start = Clock::now();
    undo_->trigger();
    Settle();
    return Since(start);
  }

  std::size_t problems() const {
    return static_cast<std::size_t>(window_.problems_pane()->problems()->rowCount());
  }

 private:
  void Settle() {
    window_.repaint();
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }

  TempFolder folder_;
  MainWindow window_;
  QLineEdit* name_ = nullptr;
  QAction* undo_ = nullptr;
};

void WindowLetter(benchmark::State& state, bool time_undo) {
  const int nodes = static_cast<int>(state.range(0));
  WindowOfProblems window(nodes);
  if (window.problems() + 20 < static_cast<std::size_t>(nodes)) {
    state.SkipWithError("the window lists fewer problems than commands");
    return;
  }
  state.counters["problems"] = static_cast<double>(window.problems());
  for (auto _ : state) {
    const double letter = window.Type();
    const double undo = window.Undo();
    state.SetIterationTime(time_undo ? undo : letter);
  }
}

void WindowTyping(benchmark::State& state) { WindowLetter(state, false); }
void WindowUndo(benchmark::State& state) { WindowLetter(state, true); }

void RegisterAtSizes(const std::string& label, const std::string& name,
                     void (*run)(benchmark::State&), int iterations, int repetitions, bool frame) {
  for (const int nodes : {100, 100000}) {
    Register(name + "/" + std::to_string(nodes), run, repetitions)
        ->Arg(nodes)
        ->Iterations(iterations)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
  }
  AddFloorLine(label + ", 100,000 vs 100 nodes", name + "/100000", name + "/100", 1.5);
  if (frame) {
    AddBoundLine(label + " at 100,000 nodes, within a frame", name + "/100000", name + "/100",
                 0.016);
  }
}

}  // namespace

void RegisterCheckBenchmarks() {
  RegisterAtSizes("Checks after one edit", "checks/edit", ChecksAfterEdit, 200, 5, false);
  Register("checks/full/100000", FullChecks, 3)
      ->Arg(100000)
      ->Iterations(2)
      ->Unit(benchmark::kMillisecond);
  AddFloorLine("Every check at 100,000 nodes, vs those after one edit", "checks/full/100000",
               "checks/edit/100000");
  RegisterAtSizes("Problems list's rows after one edit, alone", "problems/rows", RowsAfterEdit, 200,
                  5, false);
  RegisterAtSizes("Problems list: a letter typed", "problems/letter", ProblemsAfterTyping, 40, 5,
                  true);
  RegisterAtSizes("Problems list: its undo", "problems/undo", ProblemsAfterUndo, 40, 5, true);
  RegisterAtSizes("Window with 100,000 problems: a letter typed", "window/problems-letter",
                  WindowTyping, 6, 3, true);
  RegisterAtSizes("Window with 100,000 problems: its undo", "window/problems-undo", WindowUndo, 6,
                  3, true);
}

}  // namespace quorvel::bench
