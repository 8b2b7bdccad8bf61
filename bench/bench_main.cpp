// make bench: every benchmark beside its floor, then the table of ratios.
#include <QApplication>
#include <QDir>
#include <QFile>

#include "benches.h"
#include "floor_table.h"

int main(int argc, char** argv) {
  // The window benchmarks and the start-up probes paint off screen.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt wants a private runtime folder; without one, every probe would say so on the error stream.
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    const QString runtime = QDir::temp().filePath("quorvel-bench-runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
  }
  QApplication app(argc, argv);
  using namespace quorvel::bench;
  RegisterStartUpBenchmarks();
  RegisterPluginFolderBenchmarks();
  RegisterPaletteSearchBenchmarks();
  RegisterEditBenchmarks();
  RegisterUndoBenchmarks();
  RegisterWindowEditBenchmarks();
  RegisterSaveBenchmarks();
  RegisterFillBenchmarks();
  RegisterSourcePaneBenchmarks();
  RegisterProjectFileBenchmarks();
  RegisterCompilerOutputBenchmarks();
  RegisterBlockBenchmarks();
  RegisterCheckBenchmarks();
  RegisterRecoveryBenchmarks();
  return RunWithFloors(argc, argv);
}
