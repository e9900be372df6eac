// Global shortcuts on Windows: RegisterHotKey for the thread, heard as WM_HOTKEY.
#include "GlobalShortcut.h"

#include <windows.h>
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>

namespace platform {
namespace {

// The virtual-key code of a Qt key, 0 for keys without one here.
UINT virtualKeyOf(int key) {
  // Windows virtual-key codes for letters and digits match their upper-case ASCII codes, so
  // Qt::Key_C becomes 'A' + 2, which is 'C'.
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return UINT('A' + (key - Qt::Key_A));
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return UINT('0' + (key - Qt::Key_0));
  // F1 to F24 are consecutive in both Qt and Windows, so each is VK_F1 plus its distance from F1.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return UINT(VK_F1 + (key - Qt::Key_F1));
  switch (key) {
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Space: return VK_SPACE;
    // Both Return keys share one virtual key, so either of them registers the same hot key.
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Tab: return VK_TAB;
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Pause: return VK_PAUSE;
    case Qt::Key_Print: return VK_SNAPSHOT;
    case Qt::Key_MediaNext: return VK_MEDIA_NEXT_TRACK;
    case Qt::Key_MediaPrevious: return VK_MEDIA_PREV_TRACK;
    case Qt::Key_MediaPlay: return VK_MEDIA_PLAY_PAUSE;
    default: return 0;
  }
}

// Each Qt modifier sets its RegisterHotKey flag; for example Ctrl+Shift gives MOD_CONTROL |
// MOD_SHIFT.
UINT modifiersOf(Qt::KeyboardModifiers modifiers) {
  UINT mask = 0;
  if (modifiers & Qt::ShiftModifier) mask |= MOD_SHIFT;
  if (modifiers & Qt::ControlModifier) mask |= MOD_CONTROL;
  if (modifiers & Qt::AltModifier) mask |= MOD_ALT;
  if (modifiers & Qt::MetaModifier) mask |= MOD_WIN;
  return mask;
}

class WindowsShortcut : public GlobalShortcut::Backend, public QAbstractNativeEventFilter {
 public:
  WindowsShortcut() {
    // Each shortcut its own identifier, within the range an application may use.
    static int next = 0;
    // Identifiers run from 0x4F00 to 0x4FFF, counted once per process across all instances.
    id_ = 0x4F00 + (next++ % 0x100);
  }

  // The filter is removed before unregistering; UnregisterHotKey is only called when
  // RegisterHotKey succeeded.
  ~WindowsShortcut() override {
    QCoreApplication::instance()->removeNativeEventFilter(this);
    if (registered_) UnregisterHotKey(nullptr, id_);
  }

  void hold(const QKeySequence& keys, std::function<void()> pressed,
            std::function<void(GlobalShortcut::Refusal)> refused) override {
    // Multi-chord sequences and keys that have no virtual-key code both end up as 0 and are
    // refused as NotAKey.
    const UINT key = keys.count() == 1 ? virtualKeyOf(keys[0].key()) : 0;
    if (key == 0) return refused(GlobalShortcut::Refusal::NotAKey);
    // With no window handle the hot key belongs to the calling thread; a failure here is reported
    // as Taken.
    if (!RegisterHotKey(nullptr, id_, modifiersOf(keys[0].keyboardModifiers()), key))
      return refused(GlobalShortcut::Refusal::Taken);
    registered_ = true;
    pressed_ = std::move(pressed);
    // The filter is installed only after registration succeeds, so a refused hold leaves no filter
    // behind.
    QCoreApplication::instance()->installNativeEventFilter(this);
  }

  // A hot key registered for the thread arrives as a thread message, without a window.
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    // These are the event type names Qt gives to Windows MSG structures passed to native filters.
    if (eventType != "windows_dispatcher_MSG" && eventType != "windows_generic_MSG") return false;
    const MSG* msg = static_cast<const MSG*>(message);
    // WM_HOTKEY carries the registered identifier in wParam, which separates this shortcut from
    // others held at the same time.
    if (msg->message != WM_HOTKEY || int(msg->wParam) != id_) return false;
    pressed_();
    // Returning true stops Qt from processing the message any further.
    return true;
  }

 private:
  int id_;
  bool registered_ = false;
  std::function<void()> pressed_;
};

}  // namespace

std::unique_ptr<GlobalShortcut::Backend> MakeWindowsShortcut() { return std::make_unique<WindowsShortcut>(); }

}  // namespace platform
