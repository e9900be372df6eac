/*
 * Places the lesson strip: a place asked for is pulled into the screen that overlaps it most;
 * otherwise the corners of the teacher's screen are tried in a fixed order for one clear of the
 * Run screen.
 */
#include "StripPlace.h"

#include <algorithm>

namespace {
constexpr int Margin = 24;  // from the screen's edge, where the strip has no place of its own

// qint64 keeps the product of two large screen sides from overflowing int.
qint64 area(const QRect& rect) { return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height(); }

QPoint whole(QRect strip, const QRect& screen) {
  // Keeps the strip's left between screen.left() and right() - width + 1; e.g. a screen 0..1919
  // and a strip 200 wide at 1800 moves it to 1720. A strip wider than the screen starts at the
  // screen's left.
  strip.moveLeft(std::max(screen.left(), std::min(strip.left(), screen.right() - strip.width() + 1)));
  strip.moveTop(std::max(screen.top(), std::min(strip.top(), screen.bottom() - strip.height() + 1)));
  return strip.topLeft();
}
}  // namespace

QPoint StripPlace(std::optional<QPoint> asked, QSize size, const QList<QRect>& screens, const QRect& teacher,
                  const QRect& runScreen) {
  if (asked) {
    const QRect strip(*asked, size);
    const QRect* best = nullptr;
    for (const QRect& screen : screens)
      if (area(screen & strip) > 0 && (!best || area(screen & strip) > area(*best & strip))) best = &screen;
    if (best) return whole(strip, *best);
  }
  const int left = teacher.left() + Margin, right = teacher.right() + 1 - Margin - size.width();
  const int top = teacher.top() + Margin, bottom = teacher.bottom() + 1 - Margin - size.height();
  const int middle = teacher.left() + (teacher.width() - size.width()) / 2;
  const QPoint corners[] = {{right, top},   {right, bottom}, {left, top},
                            {left, bottom}, {middle, top},   {middle, bottom}};
  for (const QPoint& corner : corners)
    if (!QRect(corner, size).intersects(runScreen)) return whole(QRect(corner, size), teacher);
  return whole(QRect(corners[0], size), teacher);
}
