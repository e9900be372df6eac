#include "Artwork.h"

#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

QPixmap ArtPixmap(const QString& name, QSize size) {
  const QString key = QStringLiteral("art:%1:%2x%3").arg(name).arg(size.width()).arg(size.height());
  QPixmap pixmap;
  if (QPixmapCache::find(key, &pixmap)) return pixmap;
  QSvgRenderer renderer(QStringLiteral(":/art/%1.svg").arg(name));
  if (!renderer.isValid()) return QPixmap();
  pixmap = QPixmap(size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  renderer.render(&painter);
  painter.end();
  QPixmapCache::insert(key, pixmap);
  return pixmap;
}

ArtLabel::ArtLabel(const QString& name, QWidget* parent) : QLabel(parent), name_(name) {}

void ArtLabel::showEvent(QShowEvent* event) {
  QLabel::showEvent(event);
  if (pixmap().isNull() || pixmap().size() != size()) setPixmap(ArtPixmap(name_, size()));
}

void ArtLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  if (isVisible()) setPixmap(ArtPixmap(name_, size()));
}
