// The module that holds global shortcuts through the desktop's portal (GlobalShortcutPortal.cpp),
// loaded the first time a shortcut is held on a desktop that needs the portal (Wayland): D-Bus and
// the portal's code stay out of Orvane until then.
#pragma once

#include "GlobalShortcut.h"

#include <QtPlugin>
#include <memory>

#define ORVANE_SHORTCUT_PORTAL_IID "org.example.Orvane.ShortcutPortalModule/1"

namespace platform {

class ShortcutPortalModule {
 public:
  static constexpr const char* Name = "orvane_shortcut_portal";
  virtual ~ShortcutPortalModule() = default;
  // Null where the desktop has no session bus.
  virtual std::unique_ptr<GlobalShortcut::Backend> makeShortcut(const QString& id,
                                                                const QString& description) = 0;
};

}  // namespace platform

Q_DECLARE_INTERFACE(platform::ShortcutPortalModule, ORVANE_SHORTCUT_PORTAL_IID)
