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

// The size to decode a picture of `size` at: shrunk to fit the largest size it is shown at, never
// enlarged.
QSize ShownSize(const QSize& size) {
  if (size.width() <= kLargestShownSide && size.height() <= kLargestShownSide) return size;
  return size.scaled(kLargestShownSide, kLargestShownSide, Qt::KeepAspectRatio)
      .expandedTo(QSize(1, 1));
}

bool WithinLargestSide(const QSize& size) {
  return size.width() <= kLargestPictureSide && size.height() <= kLargestPictureSide;
}

}  // namespace

QtPictureLoader::QtPictureLoader() {
  // Qt's limit is one for the whole program; the built-in pictures are far below it.
  QImageReader::setAllocationLimit(kPictureAllocationLimitMb);
}

bool QtPictureLoader::Load(const std::filesystem::path& file) {
  QFile device;
  if (!OpenNative(file, device)) return false;
  QImageReader reader(&device);
  reader.setDecideFormatFromContent(true);
  // The header's size, read before anything is decoded; some formats give none.
  const QSize declared = reader.size();
  if (declared.isValid()) {
    if (!WithinLargestSide(declared)) return false;
    if (ShownSize(declared) != declared) reader.setScaledSize(ShownSize(declared));
  }
  QImage picture = reader.read();
  if (picture.isNull() || !WithinLargestSide(picture.size())) return false;
  if (picture.width() > kLargestShownSide || picture.height() > kLargestShownSide) {
    picture =
        picture.scaled(ShownSize(picture.size()), Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }
  pictures_.insert_or_assign(file, std::move(picture));
  return true;
}

QImage QtPictureLoader::Picture(const std::filesystem::path& file) const {
  const auto found = pictures_.find(file);
  return found == pictures_.end() ? QImage() : found->second;
}

}  // namespace quorvel
