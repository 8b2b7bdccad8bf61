/*
 * Decodes picture files and keeps the successful ones under their path text, which Load and
 * Picture must build alike.
 */
#include "app/qt/qt_picture_loader.h"

#include <QImageReader>

namespace quorvel {
namespace {

QString PathText(const std::filesystem::path& file) {
  return QString::fromStdString(file.string());
}

}  // namespace

bool QtPictureLoader::Load(const std::filesystem::path& file) {
  QImageReader reader(PathText(file));
  // The file's bytes, not its suffix, choose the decoder.
  reader.setDecideFormatFromContent(true);
  // Plug-in pictures are icons: refuse anything huge before decoding it.
  const QSize size = reader.size();
  // The 64-bit product cannot overflow; 4096 by 4096 still passes, as does 8192 by 2048.
  if (size.isValid() && static_cast<qint64>(size.width()) * size.height() > 4096 * 4096) {
    return false;
  }
  const QImage picture = reader.read();
  if (picture.isNull()) return false;
  pictures_.insert(PathText(file), picture);
  return true;
}

QImage QtPictureLoader::Picture(const std::filesystem::path& file) const {
  return pictures_.value(PathText(file));
}

}  // namespace quorvel
