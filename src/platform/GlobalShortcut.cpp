#include "GlobalShortcut.h"

#include <QGuiApplication>
#include <QPointer>
#include <QTimer>

namespace platform {

GlobalShortcut::GlobalShortcut(const QString& id, const QString& description, QObject* parent)
    : QObject(parent), id_(id), description_(description) {}

GlobalShortcut::~GlobalShortcut() = default;

QString GlobalShortcut::backendName() {
  const QString platform = QGuiApplication::platformName();
  if (platform == QLatin1String("xcb")) return QStringLiteral("x11");
  if (platform == QLatin1String("windows")) return QStringLiteral("windows");
  if (platform.startsWith(QLatin1String("wayland"))) return QStringLiteral("portal");
  return QStringLiteral("none");
}

void GlobalShortcut::hold(const QKeySequence& keys) {
  release();
  keys_ = keys;
  const QString name = backendName();
#ifdef ORVANE_X11_SHORTCUT
  if (name == QLatin1String("x11")) backend_ = makeX11Shortcut();
#endif
#ifdef ORVANE_WINDOWS_SHORTCUT
  if (name == QLatin1String("windows")) backend_ = makeWindowsShortcut();
#endif
#ifdef ORVANE_PORTAL_SHORTCUT
  if (name == QLatin1String("portal")) backend_ = makePortalShortcut(id_, description_);
#endif
  // Signals leave the event loop first: a press may open a message, which must not run inside
  // the desktop's event handling, and a refusal may be said by the caller that asked.
  QPointer<GlobalShortcut> self(this);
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
  if (!backend_) return refuse(Refusal::NotOffered);
  backend_->hold(keys, pressed, refuse);
}

void GlobalShortcut::release() { backend_.reset(); }

}  // namespace platform
