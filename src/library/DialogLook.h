// Small things the library's dialogs share: placement, background and the OK button's look.
#pragma once

#include <QColor>

class QPushButton;
class QWidget;

// Places a fixed-size window in the middle of the screen it will appear on.
void CentreOnScreen(QWidget* window);
void SetBackground(QWidget* window, const QColor& colour);
// Bold, with the green tick when the artwork is there.
void MakeOkButton(QPushButton* button);
