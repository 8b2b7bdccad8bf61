#pragma once

#include <QIcon>
#include <QPixmap>
#include <vector>

#include "model/picture_list.h"
#include "ui/qt_picture_loader.h"

namespace quorvel {

// The pictures of both picture lists as pixmaps: 32 x 32 for the palettes, 16 x 16 for the
// plugin tree, at the lists' 1-based positions.
class PictureSet {
 public:
  PictureSet(const PictureList& image_list1, const PictureList& image_list2,
             const QtPictureLoader& loader);

  // The icon at `position` in that size, or a null icon for none or an unknown position.
  QIcon Large(std::optional<int> position) const { return At(large_, position); }
  QIcon Small(std::optional<int> position) const { return At(small_, position); }
  std::size_t size() const { return large_.size(); }

 private:
  static QIcon At(const std::vector<QIcon>& icons, std::optional<int> position);

  std::vector<QIcon> large_;
  std::vector<QIcon> small_;
};

// `picture` scaled to fit a square of `side` pixels keeping its aspect, centred on transparency.
QPixmap FitToSquare(const QImage& picture, int side);

}  // namespace quorvel
