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
                       const QtPictureLoader& loader) {
  large_.reserve(image_list1.size());
  small_.reserve(image_list2.size());
  for (int position = 1; position <= static_cast<int>(image_list1.size()); ++position) {
    large_.push_back(IconOf(PictureOf(image_list1.at(position), position, loader), kLargeSide));
  }
  for (int position = 1; position <= static_cast<int>(image_list2.size()); ++position) {
    small_.push_back(IconOf(PictureOf(image_list2.at(position), position, loader), kSmallSide));
  }
}

QIcon PictureSet::At(const std::vector<QIcon>& icons, std::optional<int> position) {
  if (!position || *position < 1 || *position > static_cast<int>(icons.size())) return {};
  return icons[*position - 1];
}

}  // namespace quorvel
