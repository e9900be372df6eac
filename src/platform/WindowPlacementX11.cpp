// Placing the entries' windows on X11, through the window manager's standard hints (EWMH): new
// windows are seen in the root window's _NET_CLIENT_LIST, moved with _NET_MOVERESIZE_WINDOW, made
// full screen or maximised with _NET_WM_STATE, brought in front with _NET_ACTIVE_WINDOW (as a
// pager asks, which window managers honour), and minimised with WM_CHANGE_STATE. A connection of
// our own carries it, so that watching the root window leaves Qt's own events as they are.
#include "WindowPlacement.h"

#include <xcb/xcb.h>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QList>
#include <QSet>
#include <QSocketNotifier>
#include <cstring>
#include <utility>

namespace platform {
namespace {

enum Atom {
  ClientList,
  ClientListStacking,
  ActiveWindow,
  SupportingWmCheck,
  WmPid,
  WmState,
  Fullscreen,
  MaximisedVertically,
  MaximisedHorizontally,
  MoveResize,
  ChangeState,
  AtomCount
};
constexpr const char* AtomNames[AtomCount] = {"_NET_CLIENT_LIST",
                                              "_NET_CLIENT_LIST_STACKING",
                                              "_NET_ACTIVE_WINDOW",
                                              "_NET_SUPPORTING_WM_CHECK",
                                              "_NET_WM_PID",
                                              "_NET_WM_STATE",
                                              "_NET_WM_STATE_FULLSCREEN",
                                              "_NET_WM_STATE_MAXIMIZED_VERT",
                                              "_NET_WM_STATE_MAXIMIZED_HORZ",
                                              "_NET_MOVERESIZE_WINDOW",
                                              "WM_CHANGE_STATE"};

constexpr uint32_t FromPager = 2;  // the source indication of a request made for the user
constexpr uint32_t StateRemove = 0, StateAdd = 1;
constexpr uint32_t IconicState = 3;

// The parent of a process, from /proc; 0 where unknown.
qint64 parentOf(qint64 process) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(process));
  if (!stat.open(QIODevice::ReadOnly)) return 0;
  const QByteArray line = stat.readAll();
  // "pid (name) state ppid ...": the name may hold blanks and brackets, so read after the last ')'.
  const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
  return fields.size() > 1 ? fields[1].toLongLong() : 0;
}

bool descendsFrom(qint64 process, qint64 ancestor) {
  for (int depth = 0; process > 1 && depth < 16; ++depth, process = parentOf(process))
    if (process == ancestor) return true;
  return false;
}

class X11Placement : public WindowPlacement::Backend {
 public:
  X11Placement(WindowPlacement* owner, xcb_connection_t* connection, xcb_window_t root)
      : owner_(owner), connection_(connection), root_(root) {
    xcb_intern_atom_cookie_t cookies[AtomCount];
    for (int i = 0; i < AtomCount; ++i)
      cookies[i] = xcb_intern_atom(connection_, 0, uint16_t(strlen(AtomNames[i])), AtomNames[i]);
    for (int i = 0; i < AtomCount; ++i) {
      xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection_, cookies[i], nullptr);
      atoms_[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
      free(reply);
    }
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection_);
    for (xcb_window_t window : clientList()) known_.insert(window);
    notifier_ = new QSocketNotifier(xcb_get_file_descriptor(connection_), QSocketNotifier::Read, owner_);
    QObject::connect(notifier_, &QSocketNotifier::activated, owner_, [this] { readEvents(); });
  }

  ~X11Placement() override {
    delete notifier_;
    xcb_disconnect(connection_);
  }

  void expect(qint64 process) override {
    if (!windowManagerRuns()) {
      refuseOnce(QCoreApplication::translate(
          "WindowPlacement",
          "No window manager tells Orvane of new windows here: files open where the desktop puts them."));
      return;
    }
    for (xcb_window_t window : clientList()) known_.insert(window);
    shownBefore_ = std::exchange(shownNow_, {});
    process_ = process;
    watch_.setRemainingTime(WindowPlacement::WatchMs);
  }

 private:
  void refuseOnce(const QString& why) {
    if (told_) return;
    told_ = true;
    emit owner_->refused(why);
  }

  bool windowManagerRuns() { return !windowsOf(atoms_[SupportingWmCheck], XCB_ATOM_WINDOW).isEmpty(); }

  QList<xcb_window_t> windowsOf(xcb_atom_t property, xcb_atom_t type, xcb_window_t window = 0) {
    QList<xcb_window_t> windows;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window ? window : root_, property, type, 0, 4096),
        nullptr);
    if (reply && reply->format == 32) {
      const auto* values = static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
      windows = QList<xcb_window_t>(values, values + xcb_get_property_value_length(reply) / 4);
    }
    free(reply);
    return windows;
  }

  QList<xcb_window_t> clientList() { return windowsOf(atoms_[ClientList], XCB_ATOM_WINDOW); }

  qint64 processOf(xcb_window_t window) {
    const QList<xcb_window_t> pid = windowsOf(atoms_[WmPid], XCB_ATOM_CARDINAL, window);
    return pid.isEmpty() ? 0 : qint64(pid[0]);
  }

  void readEvents() {
    bool listChanged = false, restacked = false;
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
      if ((event->response_type & ~0x80) == XCB_PROPERTY_NOTIFY) {
        const auto* change = reinterpret_cast<xcb_property_notify_event_t*>(event);
        listChanged |= change->atom == atoms_[ClientList];
        restacked |= change->atom == atoms_[ClientListStacking] || change->atom == atoms_[ActiveWindow];
      }
      free(event);
    }
    if (listChanged) placeNewWindows();
    if (restacked) emit owner_->windowsRestacked();
  }

  void placeNewWindows() {
    const QList<xcb_window_t> windows = clientList();
    for (xcb_window_t window : windows) {
      if (known_.contains(window)) continue;
      known_.insert(window);
      const qint64 process = processOf(window);
      if (process == QCoreApplication::applicationPid()) continue;  // one of Orvane's own
      // Any new window while the open is fresh; later, only the opened program's own (a slow one).
      if (!watch_.hasExpired() || (process_ > 0 && process > 0 && descendsFrom(process, process_)))
        place(window);
    }
    known_.intersect(QSet<xcb_window_t>(windows.begin(), windows.end()));
  }

  void send(xcb_window_t window, xcb_atom_t type, std::initializer_list<uint32_t> data) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = type;
    int i = 0;
    for (uint32_t value : data) message.data.data32[i++] = value;
    xcb_send_event(connection_, 0, root_,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
  }

  void place(xcb_window_t window) {
    const Placement& placement = owner_->placement();
    if (!placement.screen.isEmpty()) {
      // Out of any full screen or maximised state first: the window manager keeps a window in
      // such a state where it is. Then onto the projector's screen, where the state is put back.
      send(window, atoms_[WmState], {StateRemove, atoms_[Fullscreen], 0, FromPager});
      send(window, atoms_[WmState],
           {StateRemove, atoms_[MaximisedVertically], atoms_[MaximisedHorizontally], FromPager});
      const QRect& screen = placement.screen;
      constexpr uint32_t NorthWest = 1, X = 1 << 8, Y = 1 << 9, Width = 1 << 10, Height = 1 << 11;
      send(window, atoms_[MoveResize],
           {NorthWest | X | Y | Width | Height | (FromPager << 12), uint32_t(screen.x() + screen.width() / 8),
            uint32_t(screen.y() + screen.height() / 8), uint32_t(screen.width() * 3 / 4),
            uint32_t(screen.height() * 3 / 4)});
      if (placement.how == ShowAs::FullScreen)
        send(window, atoms_[WmState], {StateAdd, atoms_[Fullscreen], 0, FromPager});
      else
        send(window, atoms_[WmState],
             {StateAdd, atoms_[MaximisedVertically], atoms_[MaximisedHorizontally], FromPager});
    }
    send(window, atoms_[ActiveWindow], {FromPager, XCB_CURRENT_TIME, 0});
    if (placement.minimisePrevious)
      for (xcb_window_t before : std::as_const(shownBefore_))
        if (known_.contains(before)) send(before, atoms_[ChangeState], {IconicState});
    shownNow_ << window;
    xcb_flush(connection_);
    emit owner_->placed();
  }

  WindowPlacement* owner_;
  xcb_connection_t* connection_;
  xcb_window_t root_;
  xcb_atom_t atoms_[AtomCount];
  QSocketNotifier* notifier_ = nullptr;
  QSet<xcb_window_t> known_;                    // the client windows already seen
  QList<xcb_window_t> shownNow_, shownBefore_;  // the windows placed for this entry, and the one before
  QDeadlineTimer watch_{0};                     // until when any new window is the entry's
  qint64 process_ = 0;                          // the opener of the entry
  bool told_ = false;
};

}  // namespace

std::unique_ptr<WindowPlacement::Backend> MakeX11Placement(WindowPlacement* owner) {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) {
    xcb_disconnect(connection);
    return nullptr;
  }
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  if (!screen) {
    xcb_disconnect(connection);
    return nullptr;
  }
  return std::make_unique<X11Placement>(owner, connection, screen->root);
}

}  // namespace platform
