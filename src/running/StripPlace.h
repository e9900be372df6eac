// Where the lesson strip goes on the screens there are now.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

// The place asked for (where the teacher left it) is kept, moved in just as far as makes the strip
// whole on the screen that holds most of it. A place on no screen, or none, is a corner of the
// teacher's screen clear of the Run screen (the top right when every corner touches it).
// `screens` and `teacher` are the screens' areas free of task bars.
QPoint StripPlace(std::optional<QPoint> asked, QSize size, const QList<QRect>& screens, const QRect& teacher,
                  const QRect& runScreen);
