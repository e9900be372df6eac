/*
 * Builds the parts of the lesson screens: a command button without keyboard focus, an SVG drawing
 * rendered to a pixmap for the screen of the widget that shows it, and a label that signals a left
 * click.
 */
#include "ScreenParts.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

QPushButton* MakeCommandButton(QWidget* parent, const char* name, const QString& caption, const QString& hint) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QLatin1String(name));
  button->setToolTip(hint);
  button->setFocusPolicy(Qt::NoFocus);
  button->setAutoDefault(false);
  return button;
}

QPixmap ArtPixmap(const QString& resource, QSize size, const QWidget* shownOn) {
  // With a ratio of 2, a 32×32 size makes a 64×64 pixmap that still lays out as 32×32.
  const qreal ratio = shownOn->devicePixelRatioF();
  QPixmap pixmap(size * ratio);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  QSvgRenderer renderer(resource);
  QPainter painter(&pixmap);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  return pixmap;
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}
