#include "ui/program_icon.h"

#include <QIconEngine>
#include <optional>

// The icon lives in a static library: its resource must be registered by hand.
static void InitIcons() { Q_INIT_RESOURCE(icons); }

namespace quorvel {
namespace {

constexpr const char* kBuiltInIcon = ":/icons/quorvel.png";

// Answers as Qt's icon of the file does, once that icon is made on the first question.
class LazyFileIcon : public QIconEngine {
 public:
  explicit LazyFileIcon(QString file) : file_(std::move(file)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Made().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Made().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    return Made().pixmap(size / scale, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Made().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Made().availableSizes(mode, state);
  }
  bool isNull() override { return Made().isNull(); }
  QIconEngine* clone() const override { return new LazyFileIcon(*this); }
  QString key() const override { return QStringLiteral("quorvel-lazy-file"); }

 private:
  const QIcon& Made() {
    if (!made_) made_ = QIcon(file_);
    return *made_;
  }

  QString file_;
  std::optional<QIcon> made_;
};

}  // namespace

QIcon ProgramIcon() {
  InitIcons();
  QIcon themed = QIcon::fromTheme(QStringLiteral("quorvel"));
  if (!themed.isNull()) return themed;
  return QIcon(new LazyFileIcon(kBuiltInIcon));
}

}  // namespace quorvel
