// Placing the entries' windows on Windows: the desktop's top-level windows are listed anew a few
// times a second while an open is fresh; each new visible window of another program is moved onto
// the projector's monitor, maximised (a program's own full screen is its own to choose) and made
// the foreground window, which the opener allowed it to take.
#include "WindowPlacement.h"

#include <windows.h>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QList>
#include <QSet>
#include <QTimer>
#include <utility>

namespace platform {
namespace {

QSet<HWND> topLevelWindows() {
  QSet<HWND> windows;
  EnumWindows(
      [](HWND window, LPARAM found) -> BOOL {
        if (IsWindowVisible(window) && !GetWindow(window, GW_OWNER))
          reinterpret_cast<QSet<HWND>*>(found)->insert(window);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&windows));
  return windows;
}

class WindowsPlacement : public WindowPlacement::Backend {
 public:
  explicit WindowsPlacement(WindowPlacement* owner) : owner_(owner), poll_(owner) {
    poll_.setInterval(200);
    QObject::connect(&poll_, &QTimer::timeout, owner_, [this] { look(); });
    known_ = topLevelWindows();
  }

  void expect(qint64) override {
    known_ = topLevelWindows();
    shownBefore_ = std::exchange(shownNow_, {});
    watch_.setRemainingTime(WindowPlacement::WatchMs);
    poll_.start();
  }

 private:
  void look() {
    if (watch_.hasExpired()) return poll_.stop();
    const QSet<HWND> windows = topLevelWindows();
    bool restacked = false;
    for (HWND window : windows) {
      if (known_.contains(window)) continue;
      DWORD process = 0;
      GetWindowThreadProcessId(window, &process);
      if (process == DWORD(QCoreApplication::applicationPid())) continue;
      place(window);
      restacked = true;
    }
    known_ = windows;
    if (restacked) emit owner_->windowsRestacked();
  }

  void place(HWND window) {
    const Placement& placement = owner_->placement();
    if (!placement.screen.isEmpty()) {
      const QRect& screen = placement.screen;
      ShowWindow(window, SW_RESTORE);
      SetWindowPos(window, nullptr, screen.x() + screen.width() / 8, screen.y() + screen.height() / 8,
                   screen.width() * 3 / 4, screen.height() * 3 / 4, SWP_NOZORDER | SWP_NOACTIVATE);
      ShowWindow(window, SW_MAXIMIZE);
    }
    SetForegroundWindow(window);
    if (placement.minimisePrevious)
      for (HWND before : std::as_const(shownBefore_))
        if (IsWindow(before)) ShowWindow(before, SW_MINIMIZE);
    shownNow_ << window;
    emit owner_->placed();
  }

  WindowPlacement* owner_;
  QTimer poll_;
  QSet<HWND> known_;
  QList<HWND> shownNow_, shownBefore_;
  QDeadlineTimer watch_{0};
};

}  // namespace

std::unique_ptr<WindowPlacement::Backend> MakeWindowsPlacement(WindowPlacement* owner) {
  return std::make_unique<WindowsPlacement>(owner);
}

}  // namespace platform
