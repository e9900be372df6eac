// A label that acts on a click, for link-style texts and banners.
#pragma once

#include <QLabel>

class ClickLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;

  // Tab reaches the label, its focus is drawn round it, and Enter acts as a click does.
  void makeKeyboardReachable();

 signals:
  void clicked();
  // Its size changed: a text shortened to fit may be shown whole, or must be shortened again.
  void resized();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // Draws the focus mark round the label while it has the keyboard focus.
  void drawFocus(QPainter& painter) const;
};
