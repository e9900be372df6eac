#include "Artwork.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPixmapCache>
#include <QResource>

QPixmap ArtPixmap(const QString& name, QSize size) {
  const QString key = QStringLiteral("art:%1:%2x%3").arg(name).arg(size.width()).arg(size.height());
  QPixmap pixmap;
  if (QPixmapCache::find(key, &pixmap)) return pixmap;
  // The sizes Orvane shows were drawn at build time; a screen of high density takes the 2x one.
  const int scale = qGuiApp && qGuiApp->devicePixelRatio() > 1.0 ? 2 : 1;
  const QResource drawn(QStringLiteral(":/art/%1-%2x%3%4.rgba")
                            .arg(name)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(scale == 2 ? QStringLiteral("@2x") : QString()));
  if (drawn.isValid()) {
    // Unpacked once, straight into its own buffer: the opening screen's picture is drawn before
    // its first paint, and a read through a file would hold a second copy at that moment.
    const QByteArray pixels = drawn.uncompressedData();
    const QSize shown = size * scale;
    if (pixels.size() == qsizetype(shown.width()) * shown.height() * 4) {
      pixmap = QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(pixels.constData()), shown.width(),
                                         shown.height(), QImage::Format_RGBA8888_Premultiplied));
      pixmap.setDevicePixelRatio(scale);
      QPixmapCache::insert(key, pixmap);
      return pixmap;
    }
  }
  // Any other size is drawn from the SVG now, by Qt's image plugin for drawings: Orvane itself
  // does not link Qt's SVG module, which no screen needs at start.
  QImageReader drawing(QStringLiteral(":/art/%1.svg").arg(name), "svg");
  drawing.setScaledSize(size * scale);
  const QImage image = drawing.read();
  if (image.isNull()) return QPixmap();
  pixmap = QPixmap::fromImage(image);
  pixmap.setDevicePixelRatio(scale);
  QPixmapCache::insert(key, pixmap);
  return pixmap;
}

ArtLabel::ArtLabel(const QString& name, QWidget* parent) : QLabel(parent), name_(name) {}

void ArtLabel::showEvent(QShowEvent* event) {
  QLabel::showEvent(event);
  if (pixmap().isNull() || pixmap().deviceIndependentSize() != QSizeF(size()))
    setPixmap(ArtPixmap(name_, size()));
}

void ArtLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  if (isVisible()) setPixmap(ArtPixmap(name_, size()));
}
