#include "ui/interface_style.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>
#include <QPixmapCache>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>
#include <memory>

namespace rp58 {
namespace {

// An icon that asks the style for its real image on first use.
class DeferredStandardIcon : public QIconEngine {
 public:
  DeferredStandardIcon(QStyle* style, QStyle::StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget)
      : style_(style), which_(which), widget_(widget) {
    if (option) option_.reset(new QStyleOption(*option));
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Real().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Real().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    return Real().pixmap(size, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Real().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Real().availableSizes(mode, state);
  }
  bool isNull() override { return Real().isNull(); }
  QString key() const override { return QStringLiteral("DeferredStandardIcon"); }
  QIconEngine* clone() const override {
    auto* copy = new DeferredStandardIcon(style_, which_, option_.get(), widget_);
    copy->real_ = real_;
    copy->resolved_ = resolved_;
    return copy;
  }

 private:
  const QIcon& Real() {
    if (!resolved_) {
      resolved_ = true;
      if (style_) real_ = style_->standardIcon(which_, option_.get(), widget_);
    }
    return real_;
  }

  QPointer<QStyle> style_;
  QStyle::StandardPixmap which_;
  std::shared_ptr<QStyleOption> option_;
  QPointer<const QWidget> widget_;
  QIcon real_;
  bool resolved_ = false;
};

class InterfaceStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                     const QWidget* widget) const override {
    if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
      return QIcon(new DeferredStandardIcon(baseStyle(), which, option, widget));
    return QProxyStyle::standardIcon(which, option, widget);
  }
};

// The key QPixmap::load files an image under: path, modification time, size
// and pixmap type, each number as its bytes' hex digits, low nibble first.
template <typename T>
QString Hex(T value) {
  QString out;
  const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    out += QLatin1Char("0123456789abcdef"[bytes[i] & 0xf]);
    out += QLatin1Char("0123456789abcdef"[bytes[i] >> 4]);
  }
  return out;
}

QString PixmapCacheKey(const QString& path) {
  const QFileInfo info(path);
  return QLatin1String("qt_pixmap") + info.absoluteFilePath() +
         Hex(static_cast<uint>(info.lastModified().toSecsSinceEpoch())) +
         Hex(static_cast<quint64>(info.size())) + Hex(0u);
}

}  // namespace

void InstallInterfaceStyle() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  // A fresh instance of the style the application would use; the proxy owns it.
  QStyle* base = QStyleFactory::create(QApplication::style()->name());
  if (!base) return;
  QApplication::setStyle(new InterfaceStyle(base));
  // Fusion draws group boxes from this image, which its QPixmap constructor
  // reads probing every image-format plugin (loading them and their
  // libraries). Read here as the PNG it is and put into the pixmap cache
  // under the key that constructor looks up first; should the key ever
  // differ, the image is simply read the slow way.
  if (base->name() == QLatin1String("fusion")) {
    const QString path =
        QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (!image.isNull()) QPixmapCache::insert(PixmapCacheKey(path), QPixmap::fromImage(image));
  }
}

}  // namespace rp58
