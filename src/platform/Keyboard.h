// Screens used without a mouse: the Tab order, and the names a screen reader gives the controls.
#pragma once

#include <QColor>
#include <QString>
#include <initializer_list>

class QPainter;
class QPushButton;
class QRect;
class QWidget;

// Tab goes from each control to the next in the list, and from the last back to the first.
void SetTabOrder(std::initializer_list<QWidget*> controls);

// Enter presses the button while it has the focus, as Space does, without making it a default
// button (which would take Enter from the screen's other controls).
void PressOnEnter(QPushButton* button);

// A caption as one line: its line breaks become blanks, "&&" a plain "&", and a lone "&" (which
// marks a shortcut letter) goes.
QString CaptionAsName(const QString& caption);

inline const QColor FocusMarkColour(0x1F, 0x4E, 0x9C);

// The focus mark: a dark blue frame drawn inside `rect`, round the focused control.
void DrawFocusMark(QPainter* painter, const QRect& rect);
