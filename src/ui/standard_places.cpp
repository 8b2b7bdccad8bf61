#include "ui/standard_places.h"

#include <QFile>
#include <QStandardPaths>

#include "ui/program_folder.h"

namespace quorvel {
namespace {

// File names are bytes on the system; the locale's encoding turns them back into those bytes.
std::filesystem::path LocalPath(const QString& path) {
  return std::filesystem::path(QFile::encodeName(path).toStdString());
}

}  // namespace

ProgramPlaces StandardProgramPlaces() {
  return {
      .program_folder = ProgramFolder(),
      .user_data_folder =
          LocalPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)),
      .documents_folder =
          LocalPath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)),
  };
}

}  // namespace quorvel
