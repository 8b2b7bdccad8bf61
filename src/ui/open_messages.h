#pragma once

#include <QCoreApplication>
#include <QString>
#include <filesystem>
#include <string>
#include <vector>

#include "app/project_file.h"

namespace quorvel {

// The words of opening a project: why it cannot be opened, and what of it the catalogue lacks.
// Names from the file are shown as they are, made printable.
class OpenMessages {
  Q_DECLARE_TR_FUNCTIONS(OpenMessages)

 public:
  // The file, what is wrong and where: as ProjectFileError::Message() says it.
  static QString ProjectError(const ProjectFileError& error);
  // As MissingEntriesMessage() and MissingPicturesMessage() say it.
  static QString MissingEntries(const std::filesystem::path& file,
                                const std::vector<std::string>& palette_keys);
  static QString MissingPictures(const std::filesystem::path& file,
                                 const std::vector<std::string>& keys);
};

}  // namespace quorvel
