// Whether the class can see the screen a window is on: a projector, or a screen mirrored to one.
// Then the phone remote asks the teacher before a new phone joins, as the class sees its code.
#pragma once

#include <QList>
#include <QRect>
#include <QString>

class QWidget;

// What Qt tells of a screen.
struct ScreenFacts {
  QString name, manufacturer, model;
  QRect geometry;
  bool primary = false;
};

// A screen another shows as well (mirrored), one beside the teacher's own (the main screen) in an
// extended desktop, or one that says it is a projector.
bool ClassCanSee(const ScreenFacts& shown, const QList<ScreenFacts>& screens);
bool ClassCanSee(const QWidget* window);
