#pragma once

#include <QImage>
#include <filesystem>
#include <map>

#include "catalog/picture_loader.h"

namespace quorvel {

// Decodes plug-in pictures with QImageReader and keeps each decoded picture, so that it is read
// from disk only once. Files are named by their paths' own bytes, never through a QString.
class QtPictureLoader : public PictureLoader {
 public:
  bool Load(const std::filesystem::path& file) override;
  // The picture decoded from `file`, or a null image.
  QImage Picture(const std::filesystem::path& file) const;

 private:
  std::map<std::filesystem::path, QImage> pictures_;
};

}  // namespace quorvel
