// A key combination that reaches Orvane while another program is in front, through what the
// desktop offers for it: a key grab on the X11 root window, RegisterHotKey on Windows, the
// GlobalShortcuts portal on Wayland. Held from hold() until release() or destruction.
#pragma once

#include <QKeySequence>
#include <QObject>
#include <functional>
#include <memory>

namespace platform {

class GlobalShortcut : public QObject {
  Q_OBJECT
 public:
  enum class Refusal {
    Taken,        // another program holds the key combination
    NotOffered,   // this desktop offers no way to hear keys meant for other programs
    NotAKey,      // the combination names no key this desktop knows
    PartMissing,  // Orvane's module for this desktop's way is missing or damaged
  };
  Q_ENUM(Refusal)

  // `id` names the shortcut where the desktop lists it (the portal); `description` says what it does.
  GlobalShortcut(const QString& id, const QString& description, QObject* parent = nullptr);
  ~GlobalShortcut() override;

  // Asks the desktop for the key combination. The answer may come later: refused() when the
  // desktop says no, activated() at each press.
  void hold(const QKeySequence& keys);
  void release();
  QKeySequence keys() const { return keys_; }

  // The backend in use, for the tests and the status line: "x11", "windows", "portal" or "none".
  static QString backendName();

  class Backend;

 signals:
  void activated();
  void refused(platform::GlobalShortcut::Refusal why);

 private:
  QString id_, description_;
  QKeySequence keys_;
  std::unique_ptr<Backend> backend_;
};

// What each desktop's way of holding a key provides.
class GlobalShortcut::Backend {
 public:
  virtual ~Backend() = default;
  // Starts holding; calls `pressed` at each press. Refusals come through `refused`, perhaps later.
  virtual void hold(const QKeySequence& keys, std::function<void()> pressed,
                    std::function<void(Refusal)> refused) = 0;
};

// The backends that this build has (the build says which); each returns null where it cannot serve.
#ifdef ORVANE_X11_SHORTCUT
std::unique_ptr<GlobalShortcut::Backend> MakeX11Shortcut();
#endif
#ifdef ORVANE_WINDOWS_SHORTCUT
std::unique_ptr<GlobalShortcut::Backend> MakeWindowsShortcut();
#endif
#ifdef ORVANE_PORTAL_SHORTCUT
// In the module of ShortcutPortalModule.h, loaded when first needed.
std::unique_ptr<GlobalShortcut::Backend> MakePortalShortcut(const QString& id, const QString& description);
#endif

}  // namespace platform
