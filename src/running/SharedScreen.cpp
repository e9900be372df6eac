/*
 * Judges whether the class sees a window's screen from plain ScreenFacts, so the rule works on
 * copied facts and not on live QScreen objects. The widget overload gathers every screen's facts
 * and passes them, with the window's own screen, to the fact-based overload.
 */
#include "SharedScreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {
ScreenFacts factsOf(const QScreen* screen) {
  return {screen->name(), screen->manufacturer(), screen->model(), screen->geometry(),
          screen == QGuiApplication::primaryScreen()};
}
}  // namespace

bool ClassCanSee(const ScreenFacts& shown, const QList<ScreenFacts>& screens) {
  const auto other = [&shown](const ScreenFacts& screen) { return screen.name != shown.name; };
  const bool mirrored = std::any_of(screens.begin(), screens.end(), [&](const ScreenFacts& screen) {
    return other(screen) && screen.geometry == shown.geometry;
  });
  // Any other screen being present makes a screen that is not the main one part of an extended
  // desktop.
  const bool besideTheMain = !shown.primary && std::any_of(screens.begin(), screens.end(), other);
  const QString said = shown.name + u' ' + shown.manufacturer + u' ' + shown.model;
  const bool projector = said.contains(QLatin1String("projector"), Qt::CaseInsensitive) ||
                         said.contains(QLatin1String("beamer"), Qt::CaseInsensitive);
  return mirrored || besideTheMain || projector;
}

bool ClassCanSee(const QWidget* window) {
  // A window not yet on a screen is judged by the main screen.
  const QScreen* shown = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!shown) return false;
  QList<ScreenFacts> screens;
  for (const QScreen* screen : QGuiApplication::screens()) screens << factsOf(screen);
  return ClassCanSee(factsOf(shown), screens);
}
