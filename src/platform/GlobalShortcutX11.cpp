// Global shortcuts on X11: a passive grab of the key on the root window, in its variants with
// NumLock and CapsLock on, so the key reaches Orvane whichever window has the focus.
#include "GlobalShortcut.h"

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>
#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QList>

namespace platform {
namespace {

// The X keysym of a Qt key, 0 for keys without one here.
xcb_keysym_t keysymOf(int key) {
  // Letter keysyms are lower-case ASCII, so Qt::Key_C becomes 'a' + 2, which is 'c'.
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return xcb_keysym_t('a' + (key - Qt::Key_A));
  // The other printable keys of ASCII (full stop, comma, ...) have the same code in both.
  if (key > Qt::Key_Space && key <= Qt::Key_AsciiTilde) return xcb_keysym_t(key);
  // F1 to F35 are counted up from one base keysym, one value per key.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F35) return xcb_keysym_t(0xffbe + (key - Qt::Key_F1));
  switch (key) {
    case Qt::Key_PageDown: return 0xff56;  // XK_Next
    case Qt::Key_PageUp: return 0xff55;    // XK_Prior
    case Qt::Key_Home: return 0xff50;
    case Qt::Key_End: return 0xff57;
    case Qt::Key_Left: return 0xff51;
    case Qt::Key_Up: return 0xff52;
    case Qt::Key_Right: return 0xff53;
    case Qt::Key_Down: return 0xff54;
    case Qt::Key_Insert: return 0xff63;
    case Qt::Key_Delete: return 0xffff;
    case Qt::Key_Space: return 0x20;
    case Qt::Key_Return: return 0xff0d;
    case Qt::Key_Enter: return 0xff8d;
    case Qt::Key_Tab: return 0xff09;
    case Qt::Key_Backspace: return 0xff08;
    case Qt::Key_Escape: return 0xff1b;
    case Qt::Key_Pause: return 0xff13;
    case Qt::Key_Print: return 0xff61;
    case Qt::Key_MediaNext: return 0x1008ff17;
    case Qt::Key_MediaPrevious: return 0x1008ff16;
    case Qt::Key_MediaPlay: return 0x1008ff14;
    default: return 0;
  }
}

uint16_t modifiersOf(Qt::KeyboardModifiers modifiers) {
  uint16_t mask = 0;
  if (modifiers & Qt::ShiftModifier) mask |= XCB_MOD_MASK_SHIFT;
  if (modifiers & Qt::ControlModifier) mask |= XCB_MOD_MASK_CONTROL;
  if (modifiers & Qt::AltModifier) mask |= XCB_MOD_MASK_1;
  if (modifiers & Qt::MetaModifier) mask |= XCB_MOD_MASK_4;
  return mask;
}

// CapsLock and NumLock change the modifier state of every press; the grab covers each variant.
constexpr uint16_t LockVariants[] = {0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2,
                                     XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};

class X11Shortcut : public GlobalShortcut::Backend, public QAbstractNativeEventFilter {
 public:
  X11Shortcut(xcb_connection_t* connection, xcb_window_t root) : connection_(connection), root_(root) {}

  ~X11Shortcut() override {
    QCoreApplication::instance()->removeNativeEventFilter(this);
    ungrab();
  }

  void hold(const QKeySequence& keys, std::function<void()> pressed,
            std::function<void(GlobalShortcut::Refusal)> refused) override {
    // The emptiness check guards keys[0]; a key that has no keysym skips the keycode lookup.
    const xcb_keysym_t keysym = keys.isEmpty() ? 0 : keysymOf(keys[0].key());
    keycode_ = keysym ? keycodeOf(keysym) : 0;
    // Multi-chord sequences, and keys the current keyboard map has no keycode for, are refused as
    // NotAKey.
    if (keys.count() != 1 || keycode_ == 0) return refused(GlobalShortcut::Refusal::NotAKey);
    modifiers_ = modifiersOf(keys[0].keyboardModifiers());
    QList<xcb_void_cookie_t> cookies;
    // Four grabs are sent, one for each lock combination, and each is checked so that an error
    // comes back as a reply.
    for (uint16_t variant : LockVariants)
      cookies << xcb_grab_key_checked(connection_, 1, root_, modifiers_ | variant, keycode_,
                                      XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    bool taken = false;
    // Each check waits for the server's answer; any failed variant counts as taken, and every
    // error reply is freed.
    for (const xcb_void_cookie_t& cookie : cookies)
      if (xcb_generic_error_t* error = xcb_request_check(connection_, cookie)) {
        taken = true;  // BadAccess: another client grabbed it first
        free(error);
      }
    if (taken) {
      // Whichever variants were granted are given back, so the key is never left half held.
      ungrab();
      return refused(GlobalShortcut::Refusal::Taken);
    }
    pressed_ = std::move(pressed);
    // The filter is only installed after all four grabs are held.
    QCoreApplication::instance()->installNativeEventFilter(this);
  }

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    if (eventType != "xcb_generic_event_t") return false;
    auto* event = static_cast<xcb_generic_event_t*>(message);
    // Clearing the high bit removes the flag for events sent by another client, leaving the bare
    // event type.
    const uint8_t type = event->response_type & ~0x80;
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE) return false;
    auto* key = reinterpret_cast<xcb_key_press_event_t*>(event);
    // The lock bits are removed so every grabbed variant matches. For example, Ctrl+Alt with
    // NumLock on gives Control|Mod1|Mod2, which becomes Control|Mod1 and equals modifiers_.
    const uint16_t state = key->state & ~(XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2);
    // The low eight bits hold the key modifiers; the higher bits, which are pointer buttons, are
    // ignored.
    if (key->event != root_ || key->detail != keycode_ || (state & 0xff) != modifiers_) return false;
    // The matching release is consumed as well, but only a press calls `pressed`.
    if (type == XCB_KEY_PRESS) pressed_();
    return true;
  }

 private:
  // A key symbol table is built for each lookup and freed afterwards; the first keycode found is
  // used, and having none gives 0.
  xcb_keycode_t keycodeOf(xcb_keysym_t keysym) {
    xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(connection_);
    if (!symbols) return 0;
    xcb_keycode_t found = 0;
    if (xcb_keycode_t* codes = xcb_key_symbols_get_keycode(symbols, keysym)) {
      found = codes[0] == XCB_NO_SYMBOL ? 0 : codes[0];
      free(codes);
    }
    xcb_key_symbols_free(symbols);
    return found;
  }

  void ungrab() {
    // A keycode of 0 means nothing was ever asked for, so there is nothing to ungrab.
    if (!keycode_) return;
    for (uint16_t variant : LockVariants) xcb_ungrab_key(connection_, keycode_, root_, modifiers_ | variant);
    // Ungrab requests are unchecked and sit in a buffer, so flushing sends them right away,
    // including from the destructor.
    xcb_flush(connection_);
  }

  xcb_connection_t* connection_;
  xcb_window_t root_;
  xcb_keycode_t keycode_ = 0;
  uint16_t modifiers_ = 0;
  std::function<void()> pressed_;
};

}  // namespace

std::unique_ptr<GlobalShortcut::Backend> MakeX11Shortcut() {
  // There is no connection without a GUI application or when the application is not on X11; either
  // case gives null.
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection) return nullptr;
  // Grabs are made on the root window of the first screen that the setup lists.
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  if (!screen) return nullptr;
  return std::make_unique<X11Shortcut>(connection, screen->root);
}

}  // namespace platform
