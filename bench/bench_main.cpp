// make bench: every benchmark beside its floor, then the table of ratios.
#include <QApplication>

#include "benches.h"
#include "floor_table.h"

int main(int argc, char** argv) {
  // The window benchmarks and the start-up probes paint off screen.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  using namespace quorvel::bench;
  RegisterStartUpBenchmarks();
  RegisterPluginFolderBenchmarks();
  RegisterEditBenchmarks();
  RegisterWindowEditBenchmarks();
  RegisterSaveBenchmarks();
  return RunWithFloors(argc, argv);
}
