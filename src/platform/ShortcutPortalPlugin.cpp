// The entry of the portal's shortcut module: what ShortcutPortalModule.h promises, made by
// GlobalShortcutPortal.cpp.
#include "ShortcutPortalModule.h"

namespace platform {

class ShortcutPortalPlugin : public QObject, public ShortcutPortalModule {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID ORVANE_SHORTCUT_PORTAL_IID)
  Q_INTERFACES(platform::ShortcutPortalModule)
 public:
  std::unique_ptr<GlobalShortcut::Backend> makeShortcut(const QString& id,
                                                        const QString& description) override {
    return MakePortalShortcut(id, description);
  }
};

}  // namespace platform

#include "ShortcutPortalPlugin.moc"
