#include "RemoteServer.h"

#include "RequestGate.h"

#include <QAbstractHttpServer>
#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkInterface>
#include <QRandomGenerator>
#include <QTimer>
#include <QUrlQuery>
#include <QWebSocket>
#include <QWebSocketServer>

namespace {
using Status = QHttpServerResponder::StatusCode;

// Compares in a time that does not depend on where the texts differ.
bool sameKey(const QString& a, const QString& b) {
  if (a.size() != b.size() || a.isEmpty()) return false;
  char16_t difference = 0;
  for (qsizetype i = 0; i < a.size(); ++i) difference |= a[i].unicode() ^ b[i].unicode();
  return difference == 0;
}

QString newKey() {
  // 128 bits from the system's source of randomness, as 32 hexadecimal digits.
  quint32 words[4];
  QRandomGenerator::system()->fillRange(words);
  return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(words), sizeof words).toHex());
}

QHttpServerResponse resource(const char* path, const QByteArray& type) {
  QFile file(QString::fromLatin1(path));
  if (!file.open(QIODevice::ReadOnly)) return QHttpServerResponse(Status::NotFound);
  QHttpServerResponse response(type, file.readAll());
  response.setHeader("Cache-Control", "no-store");
  return response;
}

QHttpServerResponse plain(Status status, const char* text) {
  return QHttpServerResponse("text/plain; charset=utf-8", QByteArray(text) + '\n', status);
}

// Qt's web server with our own dispatch (web sockets never reach it: the door hands them on).
class RemoteHttp : public QAbstractHttpServer {
 public:
  explicit RemoteHttp(std::function<QHttpServerResponse(const QHttpServerRequest&)> respond)
      : respond_(std::move(respond)) {}

 protected:
  bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override {
    respond_(request).write(makeResponder(request, socket));
    return true;
  }
  void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override {
    makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
  }

 private:
  std::function<QHttpServerResponse(const QHttpServerRequest&)> respond_;
};

std::optional<RemoteCommand> commandNamed(const QString& name) {
  if (name == QLatin1String("next")) return RemoteCommand::Next;
  if (name == QLatin1String("back")) return RemoteCommand::Back;
  if (name == QLatin1String("replay")) return RemoteCommand::Replay;
  if (name == QLatin1String("restart")) return RemoteCommand::Restart;
  if (name == QLatin1String("play")) return RemoteCommand::Play;
  return std::nullopt;
}
}  // namespace

RemoteServer::RemoteServer(CommandHandler handler, QObject* parent)
    : QObject(parent), handler_(std::move(handler)) {}

RemoteServer::~RemoteServer() { stop(); }

bool RemoteServer::running() const { return http_ != nullptr; }

void RemoteServer::setHeadTimeout(int milliseconds) { headTimeout_ = milliseconds; }

bool RemoteServer::isLocalNetworkAddress(const QHostAddress& address) {
  if (address.isLoopback()) return true;
  if (address.protocol() == QAbstractSocket::IPv4Protocol)
    return address.isInSubnet(QHostAddress(QStringLiteral("10.0.0.0")), 8) ||
           address.isInSubnet(QHostAddress(QStringLiteral("172.16.0.0")), 12) ||
           address.isInSubnet(QHostAddress(QStringLiteral("192.168.0.0")), 16) || address.isLinkLocal();
  // IPv6: unique local (fc00::/7); link-local addresses need a zone a phone's browser cannot use.
  return address.isUniqueLocalUnicast();
}

QList<QHostAddress> RemoteServer::localAddresses() {
  // The loopback first; then IPv4 before IPv6, since the join address is the first after the
  // loopback and every phone's browser takes an IPv4 address.
  QList<QHostAddress> found{QHostAddress(QHostAddress::LocalHost)}, version6;
  for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
    if (address.isLoopback() || !isLocalNetworkAddress(address) || found.contains(address)) continue;
    (address.protocol() == QAbstractSocket::IPv4Protocol ? found : version6) << address;
  }
  return found + version6;
}

bool RemoteServer::start(quint16 port) {
  stop();
  problem_.clear();
  key_ = newKey();
  addresses_ = localAddresses();
  rate_ = std::make_unique<RequestRate>(MaxRequestsPerSecond);
  const GateRules rules{[this](const QString& key) { return sameKey(key, key_); },
                        [this](QTcpSocket* socket) { live_->handleConnection(socket); },
                        rate_.get(),
                        MaxConnections,
                        MaxHeadBytes,
                        MaxBodyBytes,
                        headTimeout_};
  for (quint32 candidate = port; candidate < quint32(port) + 20 && candidate <= 65535; ++candidate) {
    QList<GateServer*> gates;
    bool all = true;
    for (const QHostAddress& address : addresses_) {
      auto* gate = new GateServer(rules, this);
      if (!gate->listen(address, quint16(candidate))) {
        delete gate;
        all = false;
        break;
      }
      gates << gate;
    }
    if (!all) {
      qDeleteAll(gates);
      continue;
    }
    for (GateServer* gate : gates) gates_ << gate;
    port_ = quint16(candidate);
    http_ =
        std::make_unique<RemoteHttp>([this](const QHttpServerRequest& request) { return respond(request); });
    for (GateServer* gate : gates_) http_->bind(gate);
    live_ = std::make_unique<QWebSocketServer>(QStringLiteral("Orvane"), QWebSocketServer::NonSecureMode);
    connect(live_.get(), &QWebSocketServer::newConnection, this, &RemoteServer::acceptPhone);
    // The classroom's network may change while the lesson runs (a laptop moved to another room).
    auto* watch = new QTimer(http_.get());
    connect(watch, &QTimer::timeout, this, &RemoteServer::checkAddresses);
    watch->start(5000);
    return true;
  }
  problem_ = QStringLiteral("No free network port from %1 to %2.").arg(port).arg(port + 19);
  return false;
}

void RemoteServer::stop() {
  const bool hadPhones = !phones_.isEmpty();
  for (QWebSocket* phone : std::exchange(phones_, {})) {
    phone->disconnect(this);
    phone->close();
    phone->deleteLater();
  }
  http_.reset();
  live_.reset();
  for (const QPointer<GateServer>& gate : std::exchange(gates_, {})) delete gate.data();
  port_ = 0;
  if (hadPhones) emit phonesChanged(0);
}

void RemoteServer::disconnectAll() {
  if (!running()) return;
  for (QWebSocket* phone : std::exchange(phones_, {})) {
    phone->disconnect(this);
    phone->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("new code"));
    phone->deleteLater();
  }
  key_ = newKey();
  emit phonesChanged(0);
  emit addressChanged();
}

QUrl RemoteServer::joinUrl() const {
  if (!running()) return {};
  const QHostAddress host = addresses_.size() > 1 ? addresses_[1] : addresses_[0];
  QUrl url;
  url.setScheme(QStringLiteral("http"));
  url.setHost(host.toString());
  url.setPort(port_);
  url.setPath(QStringLiteral("/"));
  url.setQuery(QStringLiteral("key=") + key_);
  return url;
}

bool RemoteServer::loopbackOnly() const { return addresses_.size() <= 1; }

void RemoteServer::checkAddresses() {
  if (localAddresses() == addresses_) return;
  // Listen again on what the computer has now; the key stays, so phones on a kept network go on.
  const QString key = key_;
  const quint16 port = port_;
  QList<QWebSocket*> kept = std::exchange(phones_, {});
  http_.reset();
  live_.reset();
  for (const QPointer<GateServer>& gate : std::exchange(gates_, {})) delete gate.data();
  for (QWebSocket* phone : kept) {
    phone->disconnect(this);
    phone->deleteLater();
  }
  if (!start(port)) {
    emit addressChanged();
    return;
  }
  key_ = key;
  emit phonesChanged(0);
  emit addressChanged();
}

void RemoteServer::setLesson(const RemoteLesson& lesson) {
  if (lesson == lesson_) return;
  lesson_ = lesson;
  sendState();
}

QByteArray RemoteServer::stateJson() const {
  QJsonArray entries;
  for (qsizetype i = 0; i < lesson_.titles.size(); ++i)
    entries.append(QJsonObject{{QStringLiteral("title"), lesson_.titles[i]},
                               {QStringLiteral("kind"), lesson_.kinds.value(i)}});
  const QJsonObject state{{QStringLiteral("name"), lesson_.name},
                          {QStringLiteral("colour"), lesson_.colour.name()},
                          {QStringLiteral("entries"), entries},
                          {QStringLiteral("next"), lesson_.next}};
  return QJsonDocument(state).toJson(QJsonDocument::Compact);
}

void RemoteServer::sendState() {
  const QString state = QString::fromUtf8(stateJson());
  for (QWebSocket* phone : phones_) phone->sendTextMessage(state);
}

void RemoteServer::acceptPhone() {
  while (live_ && live_->hasPendingConnections()) {
    QWebSocket* phone = live_->nextPendingConnection();
    if (phone->requestUrl().path() != QLatin1String("/live") ||
        !sameKey(QUrlQuery(phone->requestUrl()).queryItemValue(QStringLiteral("key")), key_) ||
        phones_.size() >= MaxConnections) {
      phone->close(QWebSocketProtocol::CloseCodePolicyViolated);
      phone->deleteLater();
      continue;
    }
    // A phone only listens; anything it sends is small and ignored.
    phone->setMaxAllowedIncomingFrameSize(256);
    phone->setMaxAllowedIncomingMessageSize(256);
    phone->setParent(this);
    phones_ << phone;
    connect(phone, &QWebSocket::disconnected, this, [this, phone] {
      phones_.removeOne(phone);
      phone->deleteLater();
      emit phonesChanged(phoneCount());
    });
    phone->sendTextMessage(QString::fromUtf8(stateJson()));
    emit phonesChanged(phoneCount());
  }
}

QHttpServerResponse RemoteServer::respond(const QHttpServerRequest& request) {
  // Requests after the first on a kept-alive connection did not pass the door: checked again.
  if (!sameKey(request.query().queryItemValue(QStringLiteral("key")), key_))
    return QHttpServerResponse("text/html; charset=utf-8", GateServer::wrongKeyPage(), Status::Forbidden);
  if (request.body().size() > MaxBodyBytes) return plain(Status::PayloadTooLarge, "Content Too Large");
  if (!rate_->take()) return plain(Status::TooManyRequests, "Too Many Requests");
  const QString path = request.url().path();
  using Method = QHttpServerRequest::Method;
  if (request.method() == Method::Get) {
    if (path == QLatin1String("/")) {
      // The page asks for its own style and script with the key it came with.
      QFile page(QStringLiteral(":/remote/remote.html"));
      if (!page.open(QIODevice::ReadOnly)) return QHttpServerResponse(Status::NotFound);
      QHttpServerResponse response("text/html; charset=utf-8",
                                   page.readAll().replace("@KEY@", key_.toLatin1()));
      response.setHeader("Cache-Control", "no-store");
      return response;
    }
    if (path == QLatin1String("/remote.css"))
      return resource(":/remote/remote.css", "text/css; charset=utf-8");
    if (path == QLatin1String("/remote.js"))
      return resource(":/remote/remote.js", "text/javascript; charset=utf-8");
    if (path == QLatin1String("/state")) {
      QHttpServerResponse response("application/json", stateJson());
      response.setHeader("Cache-Control", "no-store");
      return response;
    }
  }
  if (request.method() == Method::Post && path == QLatin1String("/command")) return carryOut(request.body());
  return plain(Status::NotFound, "Not Found");
}

QHttpServerResponse RemoteServer::carryOut(const QByteArray& body) {
  QJsonParseError error;
  const QJsonDocument json = QJsonDocument::fromJson(body, &error);
  if (error.error != QJsonParseError::NoError || !json.isObject())
    return plain(Status::BadRequest, "Bad Request");
  const auto command = commandNamed(json.object().value(QStringLiteral("command")).toString());
  if (!command) return plain(Status::BadRequest, "Unknown command");
  int entry = 0;
  if (*command == RemoteCommand::Play) {
    const QJsonValue value = json.object().value(QStringLiteral("entry"));
    entry = value.isDouble() ? value.toInt(0) : 0;
    if (entry < 1 || entry > lesson_.titles.size() || value.toDouble() != entry)
      return plain(Status::BadRequest, "No such entry");
  }
  if (handler_(*command, entry) == RemoteAnswer::Busy)
    return plain(Status::Conflict, "A message is waiting on the teacher's screen");
  return QHttpServerResponse(Status::NoContent);
}
