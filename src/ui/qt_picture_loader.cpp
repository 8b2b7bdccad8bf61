#include "ui/qt_picture_loader.h"

#include <QFile>
#include <QImageReader>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quorvel {
namespace {

// Opens `path` by the system's own bytes: a QString file name cannot hold a name that is not
// UTF-8, and such a picture would read as no picture at all.
bool OpenNative(const std::filesystem::path& path, QFile& file) {
#ifdef Q_OS_UNIX
  // Never blocks on a named pipe put in the picture's place since it was looked at.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) ||
      !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return false;
  }
  return true;
#else
  file.setFileName(QString::fromStdWString(path.wstring()));
  return file.open(QIODevice::ReadOnly);
#endif
}

}  // namespace

bool QtPictureLoader::Load(const std::filesystem::path& file) {
  QFile device;
  if (!OpenNative(file, device)) return false;
  QImageReader reader(&device);
  reader.setDecideFormatFromContent(true);
  // Plug-in pictures are icons: refuse anything huge before decoding it.
  const QSize size = reader.size();
  if (size.isValid() && static_cast<qint64>(size.width()) * size.height() > 4096 * 4096) {
    return false;
  }
  const QImage picture = reader.read();
  if (picture.isNull()) return false;
  pictures_.insert_or_assign(file, picture);
  return true;
}

QImage QtPictureLoader::Picture(const std::filesystem::path& file) const {
  const auto found = pictures_.find(file);
  return found == pictures_.end() ? QImage() : found->second;
}

}  // namespace quorvel
