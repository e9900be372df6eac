/*
 * Runs the phone remote. A gate in front of every listening socket sorts connections by caller:
 * ordinary requests go on to a Qt HTTP server with its own dispatch, and live connections go to a
 * WebSocket server that pushes the lesson state. A caller is a phone by its token cookie, joining
 * by the key in its address, or neither. The phone book, the shared join budget and each phone's
 * own budget decide what a caller may do. Commands posted by joined phones reach the handler given
 * at construction. Timers ping live connections and watch for the computer's addresses changing.
 */
#include "RemoteServer.h"

#include "RemotePages.h"
#include "RequestGate.h"
#include "RequestRate.h"
#include "Secret.h"

#include <QAbstractHttpServer>
#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkInterface>
#include <QTimer>
#include <QUrlQuery>
#include <QWebSocket>
#include <QWebSocketServer>
#include <cstring>

namespace {
using Status = QHttpServerResponder::StatusCode;

// The same name is read by tokenIn and set by page.
constexpr const char* TokenCookie = "orvane_phone";
// A phone's browser keeps its token for a school day: a phone that slept comes back as itself.
constexpr const char* TokenLifetime = "43200";

// Header names are matched without regard to case. The first match wins, and a missing header
// gives an empty value.
QByteArray headerOf(const QHttpServerRequest& request, const QByteArray& name) {
  for (const auto& [key, value] : request.headers())
    if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
  return {};
}

// Example: a Cookie of "a=1; orvane_phone=XYZ" gives XYZ. The name must be followed at once by
// '=', so a cookie named orvane_phone2 does not match.
QByteArray tokenIn(const QByteArray& cookie) {
  for (const QByteArray& part : cookie.split(';')) {
    const QByteArray item = part.trimmed();
    if (item.startsWith(QByteArray(TokenCookie) + '=')) return item.mid(qsizetype(strlen(TokenCookie)) + 1);
  }
  return {};
}

// The target is the path and query as sent. Only its key parameter is kept.
QByteArray keyIn(const QByteArray& target) {
  return QUrlQuery(QUrl(QString::fromLatin1(target))).queryItemValue(QStringLiteral("key")).toLatin1();
}

// Every answer: no caching, no framing, its own content policy.
QHttpServerResponse secured(QHttpServerResponse response, const QByteArray& policy) {
  // plain, noticePage, resource and the answers built in respond, page and carryOut all pass
  // through here, so each of them carries the common headers beside its policy.
  for (const auto& [name, value] : remotepage::CommonHeaders()) response.setHeader(name, value);
  response.setHeader("Content-Security-Policy", policy);
  return response;
}

// Plain text gets the strictest policy: it may load nothing, and no page may frame it.
QHttpServerResponse plain(Status status, const char* text) {
  return secured(QHttpServerResponse("text/plain; charset=utf-8", QByteArray(text) + '\n', status),
                 "default-src 'none'; frame-ancestors 'none'");
}

QHttpServerResponse noticePage(Status status, const QByteArray& page) {
  return secured(QHttpServerResponse("text/html; charset=utf-8", page, status), remotepage::NoticePolicy());
}

// Paths that start with a colon come from the Qt resource system. A file that cannot be opened
// answers 404 rather than an empty body.
QHttpServerResponse resource(const char* path, const QByteArray& type) {
  QFile file(QString::fromLatin1(path));
  if (!file.open(QIODevice::ReadOnly)) return plain(Status::NotFound, "Not Found");
  return secured(QHttpServerResponse(type, file.readAll()), "default-src 'none'; frame-ancestors 'none'");
}

// Names are matched exactly and in lower case. carryOut refuses anything else as an unknown
// command.
std::optional<RemoteCommand> commandNamed(const QString& name) {
  if (name == QLatin1String("next")) return RemoteCommand::Next;
  if (name == QLatin1String("back")) return RemoteCommand::Back;
  if (name == QLatin1String("replay")) return RemoteCommand::Replay;
  if (name == QLatin1String("restart")) return RemoteCommand::Restart;
  if (name == QLatin1String("play")) return RemoteCommand::Play;
  if (name == QLatin1String("blackout")) return RemoteCommand::BlackOut;
  return std::nullopt;
}

// Example: "waiting" gives {"phase":"waiting"}, the message a waiting phone's page receives.
QString phaseMessage(const char* phase) {
  return QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("phase"), QLatin1String(phase)}})
                               .toJson(QJsonDocument::Compact));
}

// Qt's web server with our own dispatch (live connections never reach it: the gate hands them on).
class RemoteHttp : public QAbstractHttpServer {
 public:
  using Respond = std::function<QHttpServerResponse(const QHttpServerRequest&, QTcpSocket*)>;
  explicit RemoteHttp(Respond respond) : respond_(std::move(respond)) {}

 protected:
  // Every request is answered by respond_, and returning true marks it as handled.
  bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override {
    const QHttpServerResponse response = respond_(request, socket);
    // Only a 403 or a 429 counts as a refusal. Any other answer, a 404 included, keeps the
    // connection for its next request.
    const bool done =
        response.statusCode() == Status::Forbidden || response.statusCode() == Status::TooManyRequests;
    response.write(makeResponder(request, socket));
    // Refused: the connection goes back through the gate for anything more.
    if (done) socket->disconnectFromHost();
    return true;
  }
  // Writes a bare 404, without the headers that secured adds.
  void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override {
    makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
  }

 private:
  Respond respond_;
};
}  // namespace

RemoteServer::RemoteServer(CommandHandler handler, QObject* parent)
    : QObject(parent), handler_(std::move(handler)) {}

// Closes live connections without sending a phase, and unlike stop it emits no signal.
RemoteServer::~RemoteServer() {
  closeLive(0, nullptr);
  closeListening();
}

// http_ exists only after listen has found a port that every address could take.
bool RemoteServer::running() const { return http_ != nullptr; }

void RemoteServer::setTimeouts(const RemoteTimeouts& timeouts) { timeouts_ = timeouts; }

// For IPv4, the private ranges 10/8, 172.16/12 and 192.168/16 count as local, and so do link-local
// addresses.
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
  // Each address is taken once. Loopback addresses are skipped because LocalHost is already first.
  for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
    if (address.isLoopback() || !isLocalNetworkAddress(address) || found.contains(address)) continue;
    (address.protocol() == QAbstractSocket::IPv4Protocol ? found : version6) << address;
  }
  return found + version6;
}

// Each start makes a new key, so a code shown earlier no longer lets anyone in. It also opens
// joining with a fresh join budget, and the phones of an earlier run are already gone because stop
// clears the book.
bool RemoteServer::start(quint16 port) {
  stop();
  problem_.clear();
  key_ = NewSecret();
  joining_ = true;
  joins_ = std::make_unique<RequestRate>(remote::JoinBurst, remote::JoinPerSecond);
  return listen(port);
}

bool RemoteServer::listen(quint16 port) {
  addresses_ = localAddresses();
  // The gate calls identify and charge for each connection and hands live ones to liveServer_. The
  // lambda reads liveServer_ only when it is called, so it does not matter that liveServer_ is set
  // further down.
  gate_ = std::make_unique<RequestGate>(
      GateRules{
          [this](const QByteArray& target, const QByteArray& cookie) { return identify(target, cookie); },
          [this](const Caller& caller) { return charge(caller); },
          [this](QTcpSocket* socket) { liveServer_->handleConnection(socket); }},
      timeouts_, nullptr);
  // Tries at most 20 ports starting at the one asked for, and never goes past 65535. A port is
  // kept only if every address can listen on it.
  for (quint32 candidate = port; candidate < quint32(port) + 20 && candidate <= 65535; ++candidate) {
    std::vector<std::unique_ptr<GateServer>> gates;
    for (const QHostAddress& address : addresses_) {
      gates.push_back(std::make_unique<GateServer>(gate_.get(), nullptr));
      // The first address that cannot listen ends this round. The servers made in a failed round
      // are destroyed with gates at the end of the iteration.
      if (!gates.back()->listen(address, quint16(candidate))) break;
    }
    // addresses_ always holds at least the loopback, so gates is never empty. Its last server is
    // the one that failed, or the one on the last address if none failed.
    if (!gates.back()->isListening()) continue;
    port_ = quint16(candidate);
    http_ = std::make_unique<RemoteHttp>(
        [this](const QHttpServerRequest& request, QTcpSocket* socket) { return respond(request, socket); });
    // Released so that gates no longer deletes them; from here on they go with http_.
    for (auto& gate : gates) http_->bind(gate.release());
    liveServer_ =
        std::make_unique<QWebSocketServer>(QStringLiteral("Orvane"), QWebSocketServer::NonSecureMode);
    connect(liveServer_.get(), &QWebSocketServer::newConnection, this, &RemoteServer::acceptLive);
    pinger_ = std::make_unique<QTimer>();
    connect(pinger_.get(), &QTimer::timeout, this, &RemoteServer::ping);
    // A live connection has one ping interval to answer before ping closes it.
    pinger_->start(timeouts_.pingMs);
    // The classroom's network may change while the lesson runs (a laptop moved to another room).
    watcher_ = std::make_unique<QTimer>();
    connect(watcher_.get(), &QTimer::timeout, this, &RemoteServer::checkAddresses);
    watcher_->start(5000);
    return true;
  }
  // No port worked: the gate goes too, and running() stays false because http_ was never made. %2
  // is the last port that was tried.
  gate_.reset();
  problem_ = tr("No free network port from %1 to %2.").arg(port).arg(port + 19);
  return false;
}

// The timers go first, so neither fires on a server half torn down. The HTTP server, with the gate
// servers it holds, goes before gate_, which those servers were made with.
void RemoteServer::closeListening() {
  pinger_.reset();
  watcher_.reset();
  // The gate's servers own the connections still open through them.
  http_.reset();
  liveServer_.reset();
  gate_.reset();
  port_ = 0;
}

// Every live page gets the "ended" phase, then every phone is forgotten. phonesChanged is emitted
// only if there were phones.
void RemoteServer::stop() {
  const bool hadPhones = !phoneBook_.phones().isEmpty();
  closeLive(0, "ended");
  closeListening();
  phoneBook_.clear();
  if (hadPhones) emit phonesChanged(0);
}

// Unlike stop, this keeps listening, and joining stays open or closed as it was. The new key makes
// the code on screen stop working, so addressChanged is emitted for the join address to be shown
// again.
void RemoteServer::disconnectAll() {
  if (!running()) return;
  closeLive(0, "disconnected");
  // The gate drops the connections of every phone before the book forgets their numbers.
  for (const RemotePhone& phone : phoneBook_.phones()) gate_->dropPhone(phone.number);
  phoneBook_.clear();
  key_ = NewSecret();
  emit phonesChanged(0);
  emit addressChanged();
}

void RemoteServer::setJoining(bool open) { joining_ = open; }

void RemoteServer::setAskBeforeJoining(bool ask) { ask_ = ask; }

QList<RemotePhone> RemoteServer::phones() const { return phoneBook_.phones(); }

int RemoteServer::phoneCount() const { return phoneBook_.count(false); }

// Refused for an unknown phone, a phone that has already joined, or when 24 phones have joined.
// The phone's live pages then get the lesson in place of the waiting message.
bool RemoteServer::letJoin(int phone) {
  PhoneBook::Entry* entry = phoneBook_.byNumber(phone);
  if (!entry || !entry->phone.waiting || phoneBook_.count(false) >= remote::MaxPhones) return false;
  entry->phone.waiting = false;
  const QString state = QString::fromUtf8(stateJson(phone));
  for (const Live& live : std::as_const(lives_))
    if (live.phone == phone) live.socket->sendTextMessage(state);
  emit phoneJoined(phone);
  emit phonesChanged(phoneCount());
  return true;
}

// Live pages are told first, then the gate drops the phone's connections, and remove makes its
// token refused from then on.
void RemoteServer::disconnectPhone(int phone) {
  if (!phoneBook_.byNumber(phone)) return;
  closeLive(phone, "disconnected");
  if (gate_) gate_->dropPhone(phone);
  phoneBook_.remove(phone);
  emit phonesChanged(phoneCount());
}

// The join address is the first one after the loopback, and localAddresses puts IPv4 addresses
// before IPv6 ones. With only the loopback, the address works on this computer alone.
QUrl RemoteServer::joinUrl() const {
  if (!running()) return {};
  const QHostAddress host = addresses_.size() > 1 ? addresses_[1] : addresses_[0];
  QUrl url;
  url.setScheme(QStringLiteral("http"));
  url.setHost(host.toString());
  url.setPort(port_);
  url.setPath(QStringLiteral("/"));
  url.setQuery(QStringLiteral("key=") + key());
  return url;
}

bool RemoteServer::loopbackOnly() const { return addresses_.size() <= 1; }

// Compares the whole ordered list, so a new address, a lost one or a change of order all lead to
// listening again on the same port.
void RemoteServer::checkAddresses() {
  if (localAddresses() == addresses_) return;
  // Listen again on what the computer has now; the key and the phones stay, so phones on a kept
  // network come back by themselves.
  const quint16 port = port_;
  closeLive(0, nullptr);
  closeListening();
  listen(port);
  emit addressChanged();
}

// The token is checked first, so a joined or waiting phone stays a phone even when its address
// still carries the key. A valid key without a known token means joining. Otherwise the token of a
// removed phone marks the caller as disconnected, and anyone else is a stranger.
Caller RemoteServer::identify(const QByteArray& target, const QByteArray& cookie) const {
  const QByteArray token = tokenIn(cookie);
  if (const PhoneBook::Entry* entry = phoneBook_.find(token)) return {Caller::Phone, entry->phone.number};
  if (SameSecret(keyIn(target), key_)) return {Caller::Joining, 0};
  return {phoneBook_.wasDisconnected(token) ? Caller::Disconnected : Caller::Stranger, 0};
}

// Joining callers share one budget, and each phone spends its own. A stranger, a disconnected
// caller, or a phone whose number is no longer in the book is always refused.
bool RemoteServer::charge(const Caller& caller) {
  if (caller.kind == Caller::Joining) return joins_->take();
  PhoneBook::Entry* entry = caller.kind == Caller::Phone ? phoneBook_.byNumber(caller.phone) : nullptr;
  return entry && entry->budget.take();
}

// An equal lesson is not sent again, so setLesson may be called after every change without
// flooding the phones.
void RemoteServer::setLesson(const RemoteLesson& lesson) {
  if (lesson == lesson_) return;
  lesson_ = lesson;
  sendState();
}

// A waiting or unknown phone learns only that it waits. The lesson goes to joined phones alone.
QByteArray RemoteServer::stateJson(int phone) const {
  const PhoneBook::Entry* entry = phoneBook_.byNumber(phone);
  return !entry || entry->phone.waiting ? phaseMessage("waiting").toUtf8() : lessonJson();
}

// Kinds are matched to titles by index, and a title without a kind gets an empty string.
QByteArray RemoteServer::lessonJson() const {
  QJsonArray entries;
  for (qsizetype i = 0; i < lesson_.titles.size(); ++i)
    entries.append(QJsonObject{{QStringLiteral("title"), lesson_.titles[i]},
                               {QStringLiteral("kind"), lesson_.kinds.value(i)}});
  const QJsonObject state{{QStringLiteral("phase"), QStringLiteral("lesson")},
                          {QStringLiteral("name"), lesson_.name},
                          {QStringLiteral("colour"), lesson_.colour.name()},
                          {QStringLiteral("entries"), entries},
                          {QStringLiteral("next"), lesson_.next},
                          {QStringLiteral("notice"), lesson_.notice},
                          {QStringLiteral("blackedOut"), lesson_.blackedOut}};
  return QJsonDocument(state).toJson(QJsonDocument::Compact);
}

void RemoteServer::sendState() {
  // Made once for every phone that has joined: a lesson of 400 entries is some 20 kB.
  const QString lesson = QString::fromUtf8(lessonJson()), waiting = phaseMessage("waiting");
  // Each live connection gets one of the two messages made above; a waiting phone's page gets the
  // waiting phase.
  for (const Live& live : std::as_const(lives_)) {
    const PhoneBook::Entry* entry = phoneBook_.byNumber(live.phone);
    live.socket->sendTextMessage(entry && !entry->phone.waiting ? lesson : waiting);
  }
}

// The handshake carries the cookie, so the same identify decides. Only a known phone asking for
// /live is kept; any other connection is closed with a policy violation.
void RemoteServer::acceptLive() {
  while (liveServer_ && liveServer_->hasPendingConnections()) {
    QWebSocket* socket = liveServer_->nextPendingConnection();
    const QUrl url = socket->requestUrl();
    const Caller caller = identify(url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority),
                                   socket->request().rawHeader("Cookie"));
    if (url.path() != QLatin1String("/live") || caller.kind != Caller::Phone) {
      socket->close(QWebSocketProtocol::CloseCodePolicyViolated);
      socket->deleteLater();
      continue;
    }
    // A phone only listens; anything it sends is small and ignored.
    socket->setMaxAllowedIncomingFrameSize(256);
    socket->setMaxAllowedIncomingMessageSize(256);
    // Parented to the server, so it is deleted with it. The disconnected handler below removes it
    // from lives_ and deletes it later.
    socket->setParent(this);
    // A new connection counts as having answered, so the next ping round does not close it.
    lives_ << Live{socket, caller.phone, true};
    connect(socket, &QWebSocket::disconnected, this, [this, socket] {
      lives_.removeIf([socket](const Live& live) { return live.socket == socket; });
      socket->deleteLater();
    });
    connect(socket, &QWebSocket::pong, this, [this, socket] {
      for (Live& live : lives_)
        if (live.socket == socket) live.answered = true;
    });
    // Sent at once, so the page shows the lesson or the waiting state without waiting for the next
    // change.
    socket->sendTextMessage(QString::fromUtf8(stateJson(caller.phone)));
  }
}

// Closes each connection that did not answer the previous round's ping, then clears every mark and
// pings again, so a connection gets one full interval to answer.
void RemoteServer::ping() {
  // A phone that sleeps, or has left, answers no ping: its connection is closed, and its place free.
  for (const Live& live : QList<Live>(lives_)) {
    if (!live.answered) {
      live.socket->abort();
      continue;
    }
  }
  for (Live& live : lives_) {
    live.answered = false;
    live.socket->ping();
  }
}

// Phone 0 means every live connection. With a phase, the page is told why before the close;
// without one, the connection closes silently.
void RemoteServer::closeLive(int phone, const char* phase) {
  for (const Live& live : QList<Live>(lives_)) {
    if (phone != 0 && live.phone != phone) continue;
    // Disconnected from this object first, so its disconnected handler cannot remove the entry or
    // schedule a second deletion while this loop still uses it.
    live.socket->disconnect(this);
    if (phase) {
      live.socket->sendTextMessage(phaseMessage(phase));
      live.socket->close(QWebSocketProtocol::CloseCodeGoingAway, QLatin1String(phase));
    } else {
      live.socket->close(QWebSocketProtocol::CloseCodeGoingAway);
    }
    live.socket->flush();
    // At once: the connection under it may belong to a gate about to go.
    delete live.socket;
    lives_.removeIf([&live](const Live& other) { return other.socket == live.socket; });
  }
}

// The order of checks is: a disconnected token gets its own notice; any other caller for which
// holdsKey is false gets the wrong-key notice; then the request is charged and its size checked
// before any page or path is chosen.
QHttpServerResponse RemoteServer::respond(const QHttpServerRequest& request, QTcpSocket* socket) {
  // Requests after the first on a kept-alive connection did not pass the gate: checked again.
  const QByteArray target = request.url().toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority);
  const QByteArray cookie = headerOf(request, "Cookie");
  const Caller caller = identify(target, cookie);
  if (caller.kind == Caller::Disconnected) return noticePage(Status::Forbidden, remotepage::Disconnected());
  if (!caller.holdsKey()) return noticePage(Status::Forbidden, remotepage::WrongKey());
  gate_->served(socket, caller);
  const QString path = request.url().path();
  using Method = QHttpServerRequest::Method;
  const bool pageAsked = request.method() == Method::Get && path == QLatin1String("/");
  // An over-budget page load gets a notice that reloads itself. Any other over-budget request gets
  // plain text.
  if (!charge(caller))
    return pageAsked ? noticePage(Status::TooManyRequests, remotepage::SlowDown())
                     : plain(Status::TooManyRequests, "Too Many Requests");
  if (request.body().size() > remote::MaxBodyBytes)
    return plain(Status::PayloadTooLarge, "Content Too Large");
  // The root page is where a joining browser becomes a phone. A phone that reloads it gets the
  // page with its cookie renewed.
  if (pageAsked) return caller.kind == Caller::Joining ? join(request) : page(request, tokenIn(cookie));
  if (caller.kind != Caller::Phone) return plain(Status::Forbidden, "Forbidden");
  if (request.method() == Method::Get) {
    if (path == QLatin1String("/remote.css"))
      return resource(":/remote/remote.css", "text/css; charset=utf-8");
    if (path == QLatin1String("/remote.js"))
      return resource(":/remote/remote.js", "text/javascript; charset=utf-8");
    if (path == QLatin1String("/state"))
      return secured(QHttpServerResponse("application/json", stateJson(caller.phone)),
                     "default-src 'none'; frame-ancestors 'none'");
  }
  if (request.method() == Method::Post && path == QLatin1String("/command")) {
    // A page of another site cannot send a phone's taps.
    const QByteArray origin = headerOf(request, "Origin");
    // The Origin, when present, must be this very host. A request without an Origin is let
    // through.
    if (!origin.isEmpty() && origin != "http://" + headerOf(request, "Host"))
      return plain(Status::Forbidden, "Forbidden");
    // identify found this phone in the book during this call, so the entry exists. A waiting phone
    // may load the page but may not send commands.
    if (phoneBook_.byNumber(caller.phone)->phone.waiting)
      return plain(Status::Forbidden, "Waiting for the teacher");
    return carryOut(request.body());
  }
  return plain(Status::NotFound, "Not Found");
}

// Runs only for a caller with the key and no known token, so each call makes a new phone. ask_
// decides whether it starts out waiting.
QHttpServerResponse RemoteServer::join(const QHttpServerRequest& request) {
  if (!joining_) return noticePage(Status::Forbidden, remotepage::CodeClosed());
  const PhoneBook::Entry* entry = phoneBook_.add(headerOf(request, "User-Agent"), ask_);
  if (!entry) return noticePage(Status::ServiceUnavailable, remotepage::NoPlace());
  const int number = entry->phone.number;
  // This answer sets the new token as a cookie, and the browser's later requests then identify as
  // this phone.
  QHttpServerResponse response = page(request, entry->token);
  // Told from the event loop: what the teacher's side does about it must not run in here.
  QTimer::singleShot(0, this, [this, number, waiting = entry->phone.waiting] {
    // The phone may have been removed before the event loop gets here; then nothing is emitted.
    if (!phoneBook_.byNumber(number)) return;
    waiting ? emit phoneWaiting(number) : emit phoneJoined(number);
    emit phonesChanged(phoneCount());
  });
  return response;
}

QHttpServerResponse RemoteServer::page(const QHttpServerRequest& request, const QByteArray& token) {
  QFile file(QStringLiteral(":/remote/remote.html"));
  if (!file.open(QIODevice::ReadOnly)) return plain(Status::NotFound, "Not Found");
  QHttpServerResponse response = secured(QHttpServerResponse("text/html; charset=utf-8", file.readAll()),
                                         remotepage::PagePolicy(headerOf(request, "Host")));
  // Given again with every page, so the phone keeps it as long as it is used.
  response.setHeader("Set-Cookie", QByteArray(TokenCookie) + '=' + token +
                                       "; Path=/; Max-Age=" + TokenLifetime + "; HttpOnly; SameSite=Lax");
  return response;
}

// A body is a JSON object such as {"command":"next"}; play also needs an entry number.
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
    // Entries count from 1. In a lesson of five titles, 1 to 5 pass; 0, 6, a fraction or a number
    // sent as a string are refused.
    entry = value.isDouble() ? value.toInt(0) : 0;
    if (entry < 1 || entry > lesson_.titles.size() || value.toDouble() != entry)
      return plain(Status::BadRequest, "No such entry");
  }
  // Busy from the handler becomes 409. Any other answer gives 204 with no body.
  if (handler_(*command, entry) == RemoteAnswer::Busy)
    return plain(Status::Conflict, "A message is waiting on the teacher's screen");
  return secured(QHttpServerResponse(Status::NoContent), "default-src 'none'; frame-ancestors 'none'");
}
