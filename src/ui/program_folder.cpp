/*
 * Finds the folder of the running program: on Linux through the link /proc/self/exe, on other
 * systems through Qt.
 */
#include "ui/program_folder.h"

#include <QCoreApplication>
#include <QFile>
#include <system_error>

namespace quorvel {

std::filesystem::path ProgramFolder() {
#ifdef Q_OS_LINUX
  std::error_code ec;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
  // A link that cannot be read or is not absolute falls through to Qt's answer below.
  if (!ec && program.is_absolute()) return program.parent_path();
#endif
#ifdef Q_OS_WIN
  return std::filesystem::path(QCoreApplication::applicationDirPath().toStdWString());
#else
  return std::filesystem::path(
      QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
#endif
}

}  // namespace quorvel
