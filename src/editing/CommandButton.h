// Small pieces the lesson screens are built from.
#pragma once

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

// A command button: its hint as tool tip, and no keyboard focus, so that the play-list grid keeps
// it and the Space key always reaches the grid.
QPushButton* MakeCommandButton(QWidget* parent, const char* name, const QString& caption, const QString& hint);

// One of our drawings (":/art/<file>.svg") at the given size, sharp on the label's screen.
QPixmap ArtPixmap(const QString& resource, QSize size, const QWidget* shownOn);

// A label that reports a click with the left button.
class ClickLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;
 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};
