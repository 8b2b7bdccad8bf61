// The palettes' filter lines over 1,000 plug-in folders (each a group of three commands and an
// event): a text set into a line as typing sets it, then the window's work after it (the rows
// hidden and shown, the groups opened, the view's layout and paint). The floor is the palettes'
// unfiltered fill: both palettes filled afresh from the same catalogue, laid out and painted.
// Each filtering stays within one frame at 60 Hz; the first one after start-up also reads the
// palettes' texts.
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTreeWidget>
#include <chrono>
#include <memory>

#include "../tests/qt/form_window.h"
#include "bench_files.h"
#include "benches.h"
#include "floor_table.h"
#include "ui/palette_views.h"

namespace quorvel::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFolders = 1000;
constexpr double kOneFrame = 0.016;  // a frame at 60 Hz, rounded down

// Lets the window do all it was asked: the views' layout and their paint.
void Settle() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

std::unique_ptr<FormWindow> ShownWindow(const std::filesystem::path& program_folder) {
  auto window = std::make_unique<FormWindow>(program_folder);
  window->show();
  if (!QTest::qWaitForWindowExposed(window.get(), 5000)) qFatal("the window was not shown");
  Settle();
  return window;
}

QLineEdit* Line(FormWindow& window, const char* name) {
  auto* line = window.findChild<QLineEdit*>(name);
  if (line == nullptr) qFatal("the window has no %s", name);
  return line;
}

double Timed(QLineEdit& line, const QString& text) {
  const auto start = Clock::now();
  line.setText(text);
  Settle();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The folders, written once for all the benchmarks of this file.
const std::filesystem::path& ProgramFolder() {
  static const TempFolder folder;
  static const bool written = [] {
    WritePluginFolders(folder.path(), kFolders, true);
    return true;
  }();
  (void)written;
  return folder.path();
}

// From an empty line to `text` and back, timing one way: `there` the typing, else the emptying.
void Filter(benchmark::State& state, const char* line_name, const QString& text, bool there) {
  const std::unique_ptr<FormWindow> window = ShownWindow(ProgramFolder());
  QLineEdit& line = *Line(*window, line_name);
  Timed(line, text);  // the palettes' texts are read at the first typing
  Timed(line, {});
  for (auto _ : state) {
    const double typing = Timed(line, text);
    const double emptying = Timed(line, {});
    state.SetIterationTime(there ? typing : emptying);
  }
}

void CommandsMany(benchmark::State& state) { Filter(state, "CommandFilter", "command 1", true); }
void CommandsOne(benchmark::State& state) { Filter(state, "CommandFilter", "folder999", true); }
void CommandsEmptied(benchmark::State& state) {
  Filter(state, "CommandFilter", "command 1", false);
}
void EventsSome(benchmark::State& state) { Filter(state, "EventFilter", "folder99", true); }
void EventsEmptied(benchmark::State& state) { Filter(state, "EventFilter", "folder99", false); }

// The first typing after start-up, which reads every entry's texts before it filters.
void FirstTyping(benchmark::State& state) {
  for (auto _ : state) {
    const std::unique_ptr<FormWindow> window = ShownWindow(ProgramFolder());
    state.SetIterationTime(Timed(*Line(*window, "CommandFilter"), "command 1"));
  }
}

// Both palettes filled afresh, in views of the window's, beside the window's own.
void Fill(benchmark::State& state) {
  const std::unique_ptr<FormWindow> window = ShownWindow(ProgramFolder());
  auto* shown_events = window->findChild<QListWidget*>("ListView1");
  auto* shown_commands = window->findChild<QTreeWidget*>("TreeView2");
  for (auto _ : state) {
    auto* events = new QListWidget(window.get());
    events->setGeometry(shown_events->geometry());
    events->setViewMode(QListView::IconMode);
    events->setIconSize(QSize(32, 32));
    events->setGridSize(shown_events->gridSize());
    events->setResizeMode(QListView::Adjust);
    events->setWordWrap(true);
    auto* commands = new QTreeWidget(window.get());
    commands->setGeometry(shown_commands->geometry());
    commands->setHeaderHidden(true);
    commands->setIconSize(QSize(32, 32));
    events->show();
    commands->show();
    Settle();
    const auto start = Clock::now();
    ShowEventPalette(window->catalogue().events(), window->pictures(), *events);
    ShowCommandPalette(window->catalogue().commands(), window->pictures(), *commands);
    Settle();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    delete events;
    delete commands;
  }
}

}  // namespace

void RegisterPaletteSearchBenchmarks() {
  const auto add = [](const std::string& name, void (*run)(benchmark::State&), int iterations) {
    Register("palette-search/1000/" + name, run, 5)
        ->Iterations(iterations)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  };
  add("fill", Fill, 20);
  add("commands-many", CommandsMany, 20);
  add("commands-one", CommandsOne, 20);
  add("commands-emptied", CommandsEmptied, 20);
  add("events", EventsSome, 20);
  add("events-emptied", EventsEmptied, 20);
  add("first-typing", FirstTyping, 3);
  const std::string floor = "palette-search/1000/fill";
  AddBoundLine("Filter over 1,000 folders: every command kept, 1,000 groups opened",
               "palette-search/1000/commands-many", floor, kOneFrame);
  AddBoundLine("Filter over 1,000 folders: one group kept", "palette-search/1000/commands-one",
               floor, kOneFrame);
  AddBoundLine("Filter over 1,000 folders: emptied, groups put back",
               "palette-search/1000/commands-emptied", floor, kOneFrame);
  AddBoundLine("Filter over 1,000 folders: 11 of 1,023 events kept", "palette-search/1000/events",
               floor, kOneFrame);
  AddBoundLine("Filter over 1,000 folders: events emptied", "palette-search/1000/events-emptied",
               floor, kOneFrame);
  AddBoundLine("Filter over 1,000 folders: the first typing", "palette-search/1000/first-typing",
               floor, kOneFrame);
}

}  // namespace quorvel::bench
