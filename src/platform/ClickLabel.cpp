/*
 * Turns a label into a clickable control. A left-button release inside it, or Return or Enter once
 * it can take focus, emits clicked(). Painting adds a focus mark, and each resize is announced.
 */
#include "ClickLabel.h"

#include "Keyboard.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

void ClickLabel::makeKeyboardReachable() { setFocusPolicy(Qt::TabFocus); }

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  // A press that was dragged off the label and released outside its rect is not a click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

void ClickLabel::keyPressEvent(QKeyEvent* event) {
  if (focusPolicy() != Qt::NoFocus && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
    emit clicked();
    return;
  }
  QLabel::keyPressEvent(event);
}

void ClickLabel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  QPainter painter(this);
  drawFocus(painter);
}

void ClickLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  emit resized();
}

void ClickLabel::drawFocus(QPainter& painter) const {
  if (hasFocus()) DrawFocusMark(&painter, rect());
}
