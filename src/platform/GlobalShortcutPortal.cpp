// Global shortcuts on Wayland, where no program may listen to keys meant for another: the
// desktop's GlobalShortcuts portal (org.freedesktop.portal.GlobalShortcuts) over D-Bus. The
// desktop may ask the teacher to confirm, or to choose other keys.
#include "GlobalShortcut.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QRandomGenerator>

namespace {
struct PortalShortcut {
  QString id;
  QVariantMap properties;
};
}  // namespace
Q_DECLARE_METATYPE(PortalShortcut)

namespace {
QDBusArgument& operator<<(QDBusArgument& out, const PortalShortcut& shortcut) {
  out.beginStructure();
  out << shortcut.id << shortcut.properties;
  out.endStructure();
  return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, PortalShortcut& shortcut) {
  in.beginStructure();
  in >> shortcut.id >> shortcut.properties;
  in.endStructure();
  return in;
}
}  // namespace

namespace platform {
namespace {
const QString Service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString Path = QStringLiteral("/org/freedesktop/portal/desktop");
const QString Interface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString RequestInterface = QStringLiteral("org.freedesktop.portal.Request");

// The trigger as the desktop portal writes keys: "CTRL+ALT+Page_Down".
QString triggerOf(const QKeySequence& keys) {
  // Qt's portable text is rewritten part by part. For example, Ctrl+Alt+PgDown becomes "Ctrl",
  // "Alt" and "PgDown", then "CTRL", "ALT" and "Page_Down", which are joined as
  // "CTRL+ALT+Page_Down". Parts not listed, such as letters, are kept as they are.
  QStringList parts = keys.toString(QKeySequence::PortableText).split(QLatin1Char('+'));
  for (QString& part : parts) {
    if (part == QLatin1String("Ctrl"))
      part = QStringLiteral("CTRL");
    else if (part == QLatin1String("Alt"))
      part = QStringLiteral("ALT");
    else if (part == QLatin1String("Shift"))
      part = QStringLiteral("SHIFT");
    else if (part == QLatin1String("Meta"))
      part = QStringLiteral("LOGO");
    else if (part == QLatin1String("PgDown"))
      part = QStringLiteral("Page_Down");
    else if (part == QLatin1String("PgUp"))
      part = QStringLiteral("Page_Up");
  }
  return parts.join(QLatin1Char('+'));
}

class PortalShortcutBackend : public QObject, public GlobalShortcut::Backend {
  Q_OBJECT
 public:
  PortalShortcutBackend(const QString& id, const QString& description) : id_(id), description_(description) {
    qDBusRegisterMetaType<PortalShortcut>();
    qDBusRegisterMetaType<QList<PortalShortcut>>();
  }

  // Closes the portal session with a blocking call so the desktop stops delivering this shortcut;
  // nothing is sent when no session was ever created.
  ~PortalShortcutBackend() override {
    if (!session_.isEmpty())
      QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
          Service, session_, QStringLiteral("org.freedesktop.portal.Session"), QStringLiteral("Close")));
  }

  void hold(const QKeySequence& keys, std::function<void()> pressed,
            std::function<void(GlobalShortcut::Refusal)> refused) override {
    // A sequence of several chords, such as Ctrl+K then Ctrl+C, has no single trigger the portal
    // could take.
    if (keys.count() != 1) return refused(GlobalShortcut::Refusal::NotAKey);
    keys_ = keys;
    pressed_ = std::move(pressed);
    refused_ = std::move(refused);
    // CreateSession's request handle is built from this token, so the same token is passed to
    // request() for subscribing to its Response.
    const QString token = newToken();
    request(QStringLiteral("CreateSession"),
            {QVariantMap{{QStringLiteral("handle_token"), token},
                         {QStringLiteral("session_handle_token"), newToken()}}},
            token, [this](const QVariantMap& results) {
              // Older portals give the handle as a string, newer ones as an object path.
              const QVariant handle = results.value(QStringLiteral("session_handle"));
              // Either form gives the same text path, which is later sent back as an object path
              // and compared with Activated's session.
              session_ = handle.canConvert<QDBusObjectPath>() ? handle.value<QDBusObjectPath>().path()
                                                              : handle.toString();
              bind();
            });
  }

 private slots:
  void activated(const QDBusObjectPath& session, const QString& shortcut, qulonglong, const QVariantMap&) {
    // Activated is subscribed for the whole interface, so presses from other sessions or other
    // shortcut ids are ignored here.
    if (session.path() == session_ && shortcut == id_) pressed_();
  }

 private:
  // A random 32-bit number after a fixed prefix, so that requests in flight at the same time get
  // different handles.
  static QString newToken() { return QStringLiteral("orvane%1").arg(QRandomGenerator::global()->generate()); }

  // Where the portal will answer a request made with `token`.
  static QString requestPath(const QString& token) {
    // The unique bus name, for example ":1.42", loses its colon and has its dots replaced, which
    // gives "1_42". The path then ends in ".../request/1_42/<token>".
    QString sender = QDBusConnection::sessionBus().baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
  }

  void request(const QString& method, const QVariantList& arguments, const QString& token,
               std::function<void(const QVariantMap&)> then) {
    // Only one continuation is kept: a new request replaces any that has not been answered yet.
    next_ = std::move(then);
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The Response signal is subscribed before the call is sent, so an answer that comes right
    // after the call cannot be missed.
    bus.connect(Service, requestPath(token), RequestInterface, QStringLiteral("Response"), this,
                SLOT(answered(uint, QVariantMap)));
    QDBusMessage call = QDBusMessage::createMethodCall(Service, Path, Interface, method);
    call.setArguments(arguments);
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* done) {
      // This only covers the call failing; a granted or refused outcome arrives later through
      // answered().
      if (done->isError()) refused_(GlobalShortcut::Refusal::NotOffered);  // no portal, or no such interface
      done->deleteLater();
    });
  }

  void bind() {
    QDBusConnection::sessionBus().connect(Service, Path, Interface, QStringLiteral("Activated"), this,
                                          SLOT(activated(QDBusObjectPath, QString, qulonglong, QVariantMap)));
    // A single shortcut is proposed, under this object's id, with its description and the
    // preferred trigger in the portal's key notation.
    const QList<PortalShortcut> shortcuts{{id_,
                                           {{QStringLiteral("description"), description_},
                                            {QStringLiteral("preferred_trigger"), triggerOf(keys_)}}}};
    const QString token = newToken();
    // Arguments are the session handle, the shortcut list, an empty parent window identifier and
    // the options. The continuation does nothing because presses come through Activated.
    request(QStringLiteral("BindShortcuts"),
            {QVariant::fromValue(QDBusObjectPath(session_)), QVariant::fromValue(shortcuts), QString(),
             QVariantMap{{QStringLiteral("handle_token"), token}}},
            token, [](const QVariantMap&) {});
  }

 public slots:
  void answered(uint response, const QVariantMap& results) {
    // 0: granted; 1: the teacher cancelled; 2: the desktop refused.
    if (response != 0) return refused_(GlobalShortcut::Refusal::NotOffered);
    // The continuation is cleared before it runs, so each answer advances the CreateSession then
    // BindShortcuts chain at most once.
    if (next_) std::exchange(next_, nullptr)(results);
  }

 private:
  QString id_, description_, session_;
  QKeySequence keys_;
  std::function<void()> pressed_;
  std::function<void(GlobalShortcut::Refusal)> refused_;
  std::function<void(const QVariantMap&)> next_;
};

}  // namespace

std::unique_ptr<GlobalShortcut::Backend> MakePortalShortcut(const QString& id, const QString& description) {
  // Without a session bus no portal can be reached, so the caller gets null instead of a backend
  // that could only refuse.
  if (!QDBusConnection::sessionBus().isConnected()) return nullptr;
  return std::make_unique<PortalShortcutBackend>(id, description);
}

}  // namespace platform

#include "GlobalShortcutPortal.moc"
