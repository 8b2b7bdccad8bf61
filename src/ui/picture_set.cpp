#include "ui/picture_set.h"

#include <QPainter>

namespace quorvel {
namespace {

constexpr int kLargeSide = kLargestShownSide;
constexpr int kSmallSide = 16;

QImage PictureOf(const PictureEntry& entry, int position, const QtPictureLoader& loader) {
  if (entry.file.empty())
    return QImage(QString(":/pictures/%1.png").arg(position, 2, 10, QChar('0')));
  return loader.Picture(entry.file);
}

// The picture as a view shows it, the same whether its row is selected or not.
QIcon ShownAt(const QImage& picture, int side) {
  QIcon shown;
  const QPixmap fitted = FitToSquare(picture, side);
  shown.addPixmap(fitted, QIcon::Normal);
  shown.addPixmap(fitted, QIcon::Selected);
  return shown;
}

}  // namespace

QPixmap FitToSquare(const QImage& picture, int side) {
  QPixmap square(side, side);
  square.fill(Qt::transparent);
  if (picture.isNull()) return square;
  if (picture.width() == side && picture.height() == side) return QPixmap::fromImage(picture);
  const QImage scaled = picture.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  QPainter painter(&square);
  painter.drawImage((side - scaled.width()) / 2, (side - scaled.height()) / 2, scaled);
  return square;
}

PictureSet::PictureSet(const PictureList& pictures, const QtPictureLoader& loader)
    : pictures_(pictures), loader_(loader), small_(pictures.size()) {
  large_.reserve(pictures.size());
  for (int position = 1; position <= static_cast<int>(pictures.size()); ++position) {
    large_.push_back(ShownAt(PictureOf(pictures.at(position), position, loader), kLargeSide));
  }
}

QIcon PictureSet::Large(std::optional<int> position) const {
  if (!position || *position < 1 || *position > static_cast<int>(large_.size())) return {};
  return large_[static_cast<std::size_t>(*position - 1)];
}

QIcon PictureSet::Small(std::optional<int> position) const {
  if (!position || *position < 1 || *position > static_cast<int>(small_.size())) return {};
  std::optional<QIcon>& shown = small_[static_cast<std::size_t>(*position - 1)];
  if (!shown) shown = ShownAt(PictureOf(pictures_.at(*position), *position, loader_), kSmallSide);
  return *shown;
}

}  // namespace quorvel
