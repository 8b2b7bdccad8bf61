#pragma once

#include <QIcon>
#include <QPixmap>
#include <optional>
#include <vector>

#include "model/picture_list.h"
#include "ui/qt_picture_loader.h"

namespace quorvel {

// The pictures of the picture list in both sizes they are shown at: 32 x 32 for the palettes,
// 16 x 16 for the plugin tree, at the list's 1-based positions. The palettes show every picture
// at start-up; a 16 x 16 one is made when the tree first shows it. The list and the loader must
// outlive it.
class PictureSet {
 public:
  PictureSet(const PictureList& pictures, const QtPictureLoader& loader);

  // The picture at `position` in that size, or a null one for none or an unknown position.
  QIcon Large(std::optional<int> position) const;
  QIcon Small(std::optional<int> position) const;
  std::size_t size() const { return large_.size(); }

 private:
  const PictureList& pictures_;
  const QtPictureLoader& loader_;
  std::vector<QIcon> large_;
  mutable std::vector<std::optional<QIcon>> small_;
};

// `picture` scaled to fit a square of `side` pixels keeping its aspect, centred on transparency.
QPixmap FitToSquare(const QImage& picture, int side);

}  // namespace quorvel
