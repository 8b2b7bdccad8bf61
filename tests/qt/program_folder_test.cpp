#include "ui/program_folder.h"

#include <sys/wait.h>

#include <QCoreApplication>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "../temp_folder.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPrintFolder = "--print-program-folder";

// Runs `program` with kPrintFolder, its output going to `output`, for at most a minute; the exit
// status.
int RunPrinting(const fs::path& program, const fs::path& output) {
  // The shell takes the bytes as they are; single quotes keep every one but the quote itself.
  const std::string command =
      "timeout 60 '" + program.native() + "' " + kPrintFolder + " > '" + output.native() + "'";
  return std::system(command.c_str());
}

}  // namespace

class ProgramFolderTest : public QObject {
  Q_OBJECT

 private slots:
  void IsTheFolderOfTheRunningProgram() {
    QCOMPARE(ProgramFolder(), fs::canonical("/proc/self/exe").parent_path());
  }

  // A folder named on a Latin-1 system: "café" with é as the single byte E9.
  void KeepsAFolderNameThatIsNotUtf8() {
    TempFolder temp;
    const fs::path folder = temp.path() / "caf\xe9";
    fs::create_directory(folder);
    const fs::path copy = folder / "program_folder_test";
    fs::copy_file(fs::canonical("/proc/self/exe"), copy);
    const fs::path output = temp.path() / "printed.txt";
    QCOMPARE(RunPrinting(copy, output), 0);
    QCOMPARE(ReadFile(output), folder.native());
  }
};

}  // namespace quorvel

int main(int argc, char* argv[]) {
  // The copy run by KeepsAFolderNameThatIsNotUtf8 prints where it thinks it lives.
  if (argc == 2 && std::string(argv[1]) == quorvel::kPrintFolder) {
    QCoreApplication app(argc, argv);
    std::fputs(quorvel::ProgramFolder().c_str(), stdout);
    return 0;
  }
  QCoreApplication app(argc, argv);
  quorvel::ProgramFolderTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "program_folder_test.moc"
