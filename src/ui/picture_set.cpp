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

QIcon IconOf(const QImage& picture, int side) {
  QIcon icon;
  const QPixmap fitted = FitToSquare(picture, side);
  icon.addPixmap(fitted, QIcon::Normal);
  icon.addPixmap(fitted, QIcon::Selected);
  return icon;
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

PictureSet::PictureSet(const PictureList& image_list1, const PictureList& image_list2,
                       const QtPictureLoader& loader)
    : image_list2_(image_list2), loader_(loader), small_(image_list2.size()) {
  large_.reserve(image_list1.size());
  for (int position = 1; position <= static_cast<int>(image_list1.size()); ++position) {
    large_.push_back(IconOf(PictureOf(image_list1.at(position), position, loader), kLargeSide));
  }
}

QIcon PictureSet::Large(std::optional<int> position) const {
  if (!position || *position < 1 || *position > static_cast<int>(large_.size())) return {};
  return large_[static_cast<std::size_t>(*position - 1)];
}

QIcon PictureSet::Small(std::optional<int> position) const {
  if (!position || *position < 1 || *position > static_cast<int>(small_.size())) return {};
  std::optional<QIcon>& icon = small_[static_cast<std::size_t>(*position - 1)];
  if (!icon) icon = IconOf(PictureOf(image_list2_.at(*position), *position, loader_), kSmallSide);
  return *icon;
}

}  // namespace quorvel
