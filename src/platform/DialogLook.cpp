/*
 * Applies the shared looks through palettes and fonts: a filled background, one text colour for
 * labels, buttons and edits, bold text, and the OK button's tick icon.
 */
#include "DialogLook.h"

#include "Artwork.h"

#include <QIcon>
#include <QPushButton>
#include <QWidget>

void SetBackground(QWidget* window, const QColor& colour) {
  QPalette palette = window->palette();
  palette.setColor(QPalette::Window, colour);
  window->setPalette(palette);
  // Without autofill, the Window colour set in the palette is not painted behind the widget.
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
