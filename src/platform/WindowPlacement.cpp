/*
 * Picks the placement backend for the running desktop once, on the first watch() or
 * expectWindows(), and passes each open to it.
 */
#include "WindowPlacement.h"

#include "GlobalShortcut.h"

namespace platform {

WindowPlacement::WindowPlacement(QObject* parent) : QObject(parent) {}

WindowPlacement::~WindowPlacement() = default;

void WindowPlacement::watch() {
  if (!backendTried_) {
    backendTried_ = true;
    const QString desktop = GlobalShortcut::backendName();
#ifdef ORVANE_X11_PLACEMENT
    if (desktop == QLatin1String("x11")) backend_ = MakeX11Placement(this);
#endif
#ifdef ORVANE_WINDOWS_PLACEMENT
    if (desktop == QLatin1String("windows")) backend_ = MakeWindowsPlacement(this);
#endif
    // Said only when a desktop was named but no backend for it is built here.
    if (!backend_ && desktop != QLatin1String("none"))
      emit refused(
          tr("This desktop does not let Orvane move other programs' windows: files open where the desktop "
             "puts them."));
  }
}

void WindowPlacement::expectWindows(qint64 process) {
  watch();
  // Without a backend, nothing is placed.
  if (backend_) backend_->expect(process);
}

}  // namespace platform
