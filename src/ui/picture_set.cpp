#include "ui/picture_set.h"

#include <QIconEngine>
#include <QPainter>

namespace quorvel {
namespace {

constexpr int kLargeSide = kLargestShownSide;
constexpr int kSmallSide = 16;

QImage PictureOf(const PictureEntry& entry, int position, const QtPictureLoader& loader) {
  if (entry.file.empty()) return loader.BuiltInPicture(position);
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

// An icon that knows its size from the start and asks the set for its picture only when it is
// drawn: views lay out every item by its icon's size, and paint only the items they show.
class LazyPicture : public QIconEngine {
 public:
  LazyPicture(const PictureSet& set, int position, int side)
      : set_(set), position_(position), side_(side) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Shown().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Shown().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    return Shown().pixmap(size / scale, scale, mode, state);
  }
  // As the picture's own icon answers: its square, shrunk to fit `size`, never enlarged.
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    QSize actual(side_, side_);
    if (actual.width() > size.width() || actual.height() > size.height()) {
      actual.scale(size, Qt::KeepAspectRatio);
    }
    return actual;
  }
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {QSize(side_, side_)}; }
  bool isNull() override { return false; }
  QIconEngine* clone() const override { return new LazyPicture(set_, position_, side_); }
  QString key() const override { return QStringLiteral("quorvel-picture"); }

 private:
  const QIcon& Shown() const { return set_.Shown(position_, side_); }

  const PictureSet& set_;
  int position_;
  int side_;
};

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
    : pictures_(pictures), loader_(loader), large_(pictures.size()), small_(pictures.size()) {}

QIcon PictureSet::Large(std::optional<int> position) const { return HandOut(position, kLargeSide); }

QIcon PictureSet::Small(std::optional<int> position) const { return HandOut(position, kSmallSide); }

QIcon PictureSet::HandOut(std::optional<int> position, int side) const {
  if (!position || *position < 1 || *position > static_cast<int>(pictures_.size())) return {};
  Slot& slot = SlotOf(*position, side);
  // One icon per picture and size, so that a view asking again and again allocates nothing.
  if (slot.handed_out.isNull()) slot.handed_out = QIcon(new LazyPicture(*this, *position, side));
  return slot.handed_out;
}

PictureSet::Slot& PictureSet::SlotOf(int position, int side) const {
  Q_ASSERT(position >= 1 && position <= static_cast<int>(pictures_.size()));
  Q_ASSERT(side == kLargeSide || side == kSmallSide);
  return (side == kLargeSide ? large_ : small_)[static_cast<std::size_t>(position - 1)];
}

const QIcon& PictureSet::Shown(int position, int side) const {
  std::optional<QIcon>& shown = SlotOf(position, side).shown;
  if (!shown) shown = ShownAt(PictureOf(pictures_.at(position), position, loader_), side);
  return *shown;
}

}  // namespace quorvel
