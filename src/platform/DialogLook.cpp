#include "DialogLook.h"

#include "Artwork.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

void CentreOnScreen(QWidget* window) {
  const QWidget* parent = window->parentWidget();
  QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
}

void SetBackground(QWidget* window, const QColor& colour) {
  QPalette palette = window->palette();
  palette.setColor(QPalette::Window, colour);
  window->setPalette(palette);
  window->setAutoFillBackground(true);
}

void SetTextColour(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, colour);
  palette.setColor(QPalette::ButtonText, colour);
  palette.setColor(QPalette::Text, colour);
  widget->setPalette(palette);
}

void SetBold(QWidget* widget, qreal pointSize) {
  QFont font = widget->font();
  font.setBold(true);
  if (pointSize > 0) font.setPointSizeF(pointSize);
  widget->setFont(font);
}

void MakeOkButton(QPushButton* button) {
  SetBold(button);
  button->setIcon(QIcon(ArtPixmap(QStringLiteral("tick"), QSize(16, 16))));
}
