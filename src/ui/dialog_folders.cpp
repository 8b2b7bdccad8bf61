/*
 * Picks the folder a file dialog starts in from a setting for each kind of file, which
 * RememberDialogFolder() writes and DialogFolder() reads back under the same key from SettingOf().
 */
#include "ui/dialog_folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace quorvel {
namespace {

QString SettingOf(FileKind kind) {
  switch (kind) {
    case FileKind::kProject:
      return QStringLiteral("dialogFolders/projects");
    case FileKind::kSource:
      return QStringLiteral("dialogFolders/sources");
    case FileKind::kCompiler:
      return QStringLiteral("dialogFolders/compiler");
  }
  Q_UNREACHABLE();
}

bool IsFolder(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

}  // namespace

QString DialogFolder(FileKind kind, const std::filesystem::path& documents) {
  const QString last = QSettings().value(SettingOf(kind)).toString();
  // A folder deleted since is passed over, and so is a setting never written: it reads as an empty
  // string, which is no absolute path.
  if (QDir::isAbsolutePath(last) && IsFolder(last)) return QDir::cleanPath(last);
  const QString documents_folder = QFile::decodeName(QByteArray::fromStdString(documents.string()));
  if (QDir::isAbsolutePath(documents_folder) && IsFolder(documents_folder)) {
    return QDir::cleanPath(documents_folder);
  }
  return QDir::homePath();
}

QString DialogFile(FileKind kind, const std::filesystem::path& documents, const QString& name) {
  return QDir(DialogFolder(kind, documents)).filePath(name);
}

void RememberDialogFolder(FileKind kind, const QString& file) {
  if (!QDir::isAbsolutePath(file)) return;
  // Only the folder is kept: for /a/b.sma the setting holds /a.
  QSettings().setValue(SettingOf(kind), QFileInfo(file).absolutePath());
}

}  // namespace quorvel
