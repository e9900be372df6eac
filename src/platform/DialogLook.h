// Small things the screens share: colours, bold text and the OK button's look.
// Colours go through palettes: style sheets would make every screen slower to open.
#pragma once

#include <QColor>

class QPushButton;
class QWidget;

void SetBackground(QWidget* window, const QColor& colour);
void SetTextColour(QWidget* widget, const QColor& colour);
void SetBold(QWidget* widget, qreal pointSize = 0);  // 0 keeps the size
// Bold, with the green tick when the artwork is there.
void MakeOkButton(QPushButton* button);
