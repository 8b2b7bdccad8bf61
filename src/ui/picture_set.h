#pragma once

#include <QIcon>
#include <QPixmap>
#include <optional>
#include <vector>

#include "model/picture_list.h"
#include "ui/qt_picture_loader.h"

namespace quorvel {

// The pictures of the picture list in both sizes they are shown at: 32 x 32 for the palettes,
// 16 x 16 for the plugin tree, at the list's 1-based positions. An icon handed out is made when
// a view first paints it (a palette of hundreds of entries starts by decoding the few it shows)
// and kept from then on; asked only for its size, it decodes nothing. The list and the loader
// must outlive the set, and the set every icon it handed out.
class PictureSet {
 public:
  PictureSet(const PictureList& pictures, const QtPictureLoader& loader);
  PictureSet(const PictureSet&) = delete;
  PictureSet& operator=(const PictureSet&) = delete;

  // The picture at `position` in that size, or a null one for none or an unknown position.
  QIcon Large(std::optional<int> position) const;
  QIcon Small(std::optional<int> position) const;
  std::size_t size() const { return pictures_.size(); }
  const QtPictureLoader& loader() const { return loader_; }

  // The picture at `position` (1 to size()) at `side` (32 or 16) as it is shown, made now if
  // it was not yet. The icons Large and Small hand out paint this one.
  const QIcon& Shown(int position, int side) const;

 private:
  // One picture in one size: the icon handed out, and the one it paints once made.
  struct Slot {
    QIcon handed_out;
    std::optional<QIcon> shown;
  };
  QIcon HandOut(std::optional<int> position, int side) const;
  Slot& SlotOf(int position, int side) const;

  const PictureList& pictures_;
  const QtPictureLoader& loader_;
  mutable std::vector<Slot> large_;
  mutable std::vector<Slot> small_;
};

// `picture` scaled to fit a square of `side` pixels keeping its aspect, centred on transparency.
QPixmap FitToSquare(const QImage& picture, int side);

}  // namespace quorvel
