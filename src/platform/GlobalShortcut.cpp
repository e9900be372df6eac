/*
 * Holds a key combination through whichever desktop backend the Qt platform name picks and this
 * build includes, and turns the backend's answers into the activated() and refused() signals.
 * hold() drops any earlier backend before building a new one, so at most one is held at a time.
 * release() and destruction hand the combination back by destroying the backend. Every signal is
 * queued to the event loop, so hold() never emits while it is still running.
 */
#include "GlobalShortcut.h"

#ifdef ORVANE_PORTAL_SHORTCUT
#include "ProgramParts.h"
#include "ShortcutPortalModule.h"
#endif

#include <QGuiApplication>
#include <QPointer>
#include <QTimer>

namespace platform {

GlobalShortcut::GlobalShortcut(const QString& id, const QString& description, QObject* parent)
    : QObject(parent), id_(id), description_(description) {}

GlobalShortcut::~GlobalShortcut() = default;

// Maps Qt's platform plugin name onto a backend name; any plugin not listed here, such as
// offscreen, gets "none".
QString GlobalShortcut::backendName() {
  const QString platform = QGuiApplication::platformName();
  if (platform == QLatin1String("xcb")) return QStringLiteral("x11");
  if (platform == QLatin1String("windows")) return QStringLiteral("windows");
  // A prefix test, so every Wayland plugin variant whose name starts with "wayland" selects the
  // portal.
  if (platform.startsWith(QLatin1String("wayland"))) return QStringLiteral("portal");
  return QStringLiteral("none");
}

void GlobalShortcut::hold(const QKeySequence& keys) {
  // The previous backend, if any, is destroyed first, so its keys are given back before the new
  // combination is asked for.
  release();
  keys_ = keys;
  const QString name = backendName();
  // Only the portal branch can turn this into PartMissing; a factory that returns null keeps
  // NotOffered.
  Refusal unavailable = Refusal::NotOffered;  // said when no backend serves
#ifdef ORVANE_X11_SHORTCUT
  if (name == QLatin1String("x11")) backend_ = MakeX11Shortcut();
#endif
#ifdef ORVANE_WINDOWS_SHORTCUT
  if (name == QLatin1String("windows")) backend_ = MakeWindowsShortcut();
#endif
#ifdef ORVANE_PORTAL_SHORTCUT
  if (name == QLatin1String("portal")) {
    QString problem;
    if (auto* portal =
            LoadModule<ShortcutPortalModule>(QLatin1String(ShortcutPortalModule::Name),
                                             tr("hearing keys while another program is in front"), &problem))
      backend_ = portal->makeShortcut(id_, description_);
    else {
      qWarning("%s", qUtf8Printable(problem));
      unavailable = Refusal::PartMissing;
    }
  }
#endif
  // Signals leave the event loop first: a press may open a message, which must not run inside
  // the desktop's event handling, and a refusal may be said by the caller that asked.
  QPointer<GlobalShortcut> self(this);
  // The guarded pointer, together with the timer's context object, makes a press or refusal that
  // arrives after this object is gone do nothing.
  auto pressed = [self] {
    QTimer::singleShot(0, self, [self] {
      if (self) emit self->activated();
    });
  };
  auto refuse = [self](Refusal why) {
    QTimer::singleShot(0, self, [self, why] {
      if (self) emit self->refused(why);
    });
  };
  // Even a refusal found here is queued by `refuse`, so the caller always hears it after hold()
  // returns.
  if (!backend_) return refuse(unavailable);
  backend_->hold(keys, pressed, refuse);
}

void GlobalShortcut::release() { backend_.reset(); }

}  // namespace platform
