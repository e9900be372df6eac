// Puts the windows that a play opens where the class looks: on the projector's screen, full
// screen or maximised, in front. What is known of them is only that they are new: each top-level
// window that appears within a few seconds of the open (or, later, one of the opened process's
// own) is taken for the entry's. Each desktop has its own way: on X11 the window manager's
// standard hints (EWMH) over a connection of our own; on Windows the windows of the desktop
// listed anew; Wayland lets no program move another's windows, and says so once.
#pragma once

#include <QObject>
#include <QRect>
#include <memory>

namespace platform {

enum class ShowAs { FullScreen, Maximised };

struct Placement {
  QRect screen;  // the projector's screen, in the desktop's coordinates; empty: leave windows be
  ShowAs how = ShowAs::FullScreen;
  bool minimisePrevious = false;  // the windows of the entry before are minimised
};

class WindowPlacement : public QObject {
  Q_OBJECT
 public:
  // How long after an open any new window is taken for the entry's.
  static constexpr int WatchMs = 8000;

  explicit WindowPlacement(QObject* parent = nullptr);
  ~WindowPlacement() override;

  void setPlacement(const Placement& placement) { placement_ = placement; }
  const Placement& placement() const { return placement_; }
  // Starts watching the desktop's windows (for windowsRestacked()), or says that it cannot.
  void watch();
  // An entry has just been handed to the desktop, by `process` where known (else 0).
  void expectWindows(qint64 process);

  class Backend;

 signals:
  // A window of an entry has been placed.
  void placed();
  // Another program's window has come in front (a window that stays on top raises itself again).
  void windowsRestacked();
  // A step this desktop does not allow; each is said once.
  void refused(const QString& why);

 private:
  Placement placement_;
  std::unique_ptr<Backend> backend_;
  bool backendTried_ = false;
};

class WindowPlacement::Backend {
 public:
  virtual ~Backend() = default;
  virtual void expect(qint64 process) = 0;
};

#ifdef ORVANE_X11_PLACEMENT
std::unique_ptr<WindowPlacement::Backend> MakeX11Placement(WindowPlacement* owner);
#endif
#ifdef ORVANE_WINDOWS_PLACEMENT
std::unique_ptr<WindowPlacement::Backend> MakeWindowsPlacement(WindowPlacement* owner);
#endif

}  // namespace platform
