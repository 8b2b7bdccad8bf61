#pragma once

#include <QHash>
#include <QImage>
#include <QString>

#include "catalog/picture_loader.h"

namespace quorvel {

// Decodes plug-in pictures with QImageReader and keeps each decoded picture, so that it is read
// from disk only once.
class QtPictureLoader : public PictureLoader {
 public:
  bool Load(const std::filesystem::path& file) override;
  // The picture decoded from `file`, or a null image.
  QImage Picture(const std::filesystem::path& file) const;

 private:
  QHash<QString, QImage> pictures_;
};

}  // namespace quorvel
