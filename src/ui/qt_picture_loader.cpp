#include "ui/qt_picture_loader.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImageReader>
#include <optional>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace quorvel {
namespace {

// A picture file this small is read whole, in one go, and decoded from memory; its bytes are
// gone once it is decoded.
constexpr qint64 kMostBytesReadWhole = 64 * 1024;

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

// The picture `device` holds at the size it is shown at, or a null one when it holds none the
// program loads.
QImage ReadPicture(QIODevice& device) {
  QImageReader reader(&device);
  reader.setDecideFormatFromContent(true);
  // The header's size, read before anything is decoded; some formats give none.
  const QSize declared = reader.size();
  if (declared.isValid()) {
    if (!WithinLargestSide(declared)) return {};
    if (ShownSize(declared) != declared) reader.setScaledSize(ShownSize(declared));
  }
  QImage picture = reader.read();
  if (picture.isNull() || !WithinLargestSide(picture.size())) return {};
  if (picture.width() > kLargestShownSide || picture.height() > kLargestShownSide) {
    picture =
        picture.scaled(ShownSize(picture.size()), Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }
  return picture;
}

#ifdef Q_OS_UNIX
// Up to `size` bytes of `fd` from its start; fewer when the file ends sooner. Empty when the
// system fails to read.
std::optional<QByteArray> ReadWhole(int fd, qint64 size) {
  QByteArray bytes(static_cast<qsizetype>(size), Qt::Uninitialized);
  qsizetype filled = 0;
  while (filled < bytes.size()) {
    const ssize_t got =
        ::read(fd, bytes.data() + filled, static_cast<size_t>(bytes.size() - filled));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) break;
    filled += got;
  }
  bytes.truncate(filled);
  return bytes;
}
#endif

}  // namespace

QtPictureLoader::QtPictureLoader() {
  // Qt's limit is one for the whole program; the built-in pictures are far below it.
  QImageReader::setAllocationLimit(kPictureAllocationLimitMb);
}

bool QtPictureLoader::Load(const std::filesystem::path& file) {
#ifdef Q_OS_UNIX
  // Opened by the system's own bytes: a QString file name cannot hold a name that is not UTF-8,
  // and such a picture would read as no picture at all. Never blocks on a named pipe put in the
  // picture's place since it was looked at.
  return Decode(file, ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
#else
  QFile device(QString::fromStdWString(file.wstring()));
  if (!device.open(QIODevice::ReadOnly)) return false;
  QImage picture = ReadPicture(device);
  if (picture.isNull()) return false;
  pictures_.insert_or_assign(file, std::move(picture));
  return true;
#endif
}

bool QtPictureLoader::LoadInFolder(const std::filesystem::path& file, int folder_fd,
                                   const char* name) {
#ifdef Q_OS_UNIX
  return Decode(file, ::openat(folder_fd, name, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW));
#else
  static_cast<void>(folder_fd);
  static_cast<void>(name);
  return Load(file);
#endif
}

bool QtPictureLoader::Decode(const std::filesystem::path& file, int fd) {
#ifdef Q_OS_UNIX
  if (fd < 0) return false;
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    return false;
  }
  QImage picture;
  if (status.st_size <= kMostBytesReadWhole) {
    std::optional<QByteArray> bytes = ReadWhole(fd, status.st_size);
    ::close(fd);
    if (!bytes) return false;
    QBuffer device(&*bytes);
    if (!device.open(QIODevice::ReadOnly)) return false;
    picture = ReadPicture(device);
  } else {
    QFile device;
    if (!device.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
      ::close(fd);
      return false;
    }
    picture = ReadPicture(device);
  }
  ++decoded_;
  if (picture.isNull()) return false;
  pictures_.insert_or_assign(file, std::move(picture));
  return true;
#else
  static_cast<void>(file);
  static_cast<void>(fd);
  return false;
#endif
}

QImage QtPictureLoader::BuiltInPicture(int position) const {
  Q_ASSERT(position >= 1 && position <= kBuiltInPictures);
  ++decoded_;
  // Every built-in picture is a PNG: named so, the reader tries no other format first.
  return QImage(QString(":/pictures/%1.png").arg(position, 2, 10, QChar('0')), "PNG");
}

QImage QtPictureLoader::Picture(const std::filesystem::path& file) const {
  const auto found = pictures_.find(file);
  return found == pictures_.end() ? QImage() : found->second;
}

}  // namespace quorvel
