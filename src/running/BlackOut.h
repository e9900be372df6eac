// Black-out: the projector's screen covered with black while the teacher talks, and given back.
// The cover is a window of Orvane's that stays above every other on that screen, full screen ones
// included; a click on it gives the picture back (with one screen, the teacher sees it too).
#pragma once

#include <QWidget>

class QScreen;

class BlackOut : public QWidget {
  Q_OBJECT
 public:
  explicit BlackOut(QWidget* runScreen);

  void cover(QScreen* screen);
  void uncover();
  bool covering() const { return isVisible(); }

 public slots:
  // Back on top of a window that has just come in front.
  void reraise();

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};
