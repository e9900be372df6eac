/*
 * Screens every incoming connection before the web server or the live (web socket) side may read
 * from it. GateServer gives each accepted socket to the gate's admit. There it is held as
 * Unproven, and the oldest unproven connection of a crowded address is dropped when the limits are
 * reached. On each arrival of data, check peeks at the request head without consuming it and
 * identifies the caller through the rules. It refuses strangers with rate-limited answers and
 * hands a keyed request to the web server or to the upgrade. After that, served and makeRoom cap
 * each holder's connections, and a timed sweep drops dead, late or idle ones.
 */
#include "RequestGate.h"

#include "RemotePages.h"

#include <QTcpSocket>
#include <QUrl>
#include <algorithm>
#include <numeric>

namespace {
// Once handed on, what a connection may send beyond its last request served: a whole request
// and some; more is a connection that sends without end.
constexpr qint64 MaxUnservedBytes = 64 * 1024;

// Compared case-insensitively, so "WebSocket" counts as well.
bool isLiveRequest(const RequestHead& head) {
  return head.header("Upgrade").compare("websocket", Qt::CaseInsensitive) == 0;
}

// A browser names the page that opens a live connection; it must be ours, on this very address.
bool originIsOurs(const RequestHead& head) {
  const QByteArray origin = head.header("Origin");
  if (origin.isEmpty()) return true;  // not a browser: no page of another site can be behind it
  return origin == "http://" + head.header("Host");
}
}  // namespace

// The first line whose name before its first colon matches, ignoring case, wins; a missing header
// and an empty one both read as empty.
QByteArray RequestHead::header(const QByteArray& name) const {
  for (const QByteArray& line : lines) {
    const qsizetype colon = line.indexOf(':');
    if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
      return line.mid(colon + 1).trimmed();
  }
  return {};
}

// Lines are split on '\n' only, and trimming removes each '\r'. The request line needs exactly
// three parts, as in "GET /x HTTP/1.1", and two spaces in a row make an empty part that fails. A
// target not starting with '/' is refused.
std::optional<RequestHead> RequestHead::read(const QByteArray& head) {
  QList<QByteArray> lines = head.split('\n');
  const QList<QByteArray> requestLine = lines.takeFirst().trimmed().split(' ');
  if (requestLine.size() != 3 || !requestLine[2].startsWith("HTTP/1.") || !requestLine[1].startsWith('/'))
    return std::nullopt;
  return RequestHead{requestLine[0], requestLine[1], lines};
}

GateServer::GateServer(RequestGate* gate, QObject* parent) : QTcpServer(parent), gate_(gate) {
  // The gate decides what stays open; the kernel's queue only holds what waits to be accepted.
  setMaxPendingConnections(remote::Strangers);
}

// Queues an already-open socket as though the server had just accepted it, so the web server takes
// it up through its usual newConnection path.
void GateServer::handOn(QTcpSocket* socket) {
  addPendingConnection(socket);
  emit newConnection();
}

// Nothing reads the new socket before the gate. Without a gate, the socket is deleted and the
// connection closes.
void GateServer::incomingConnection(qintptr descriptor) {
  auto* socket = new QTcpSocket(this);
  if (!socket->setSocketDescriptor(descriptor) || !gate_) {
    delete socket;
    return;
  }
  gate_->admit(socket, this);
}

RequestGate::RequestGate(GateRules rules, const RemoteTimeouts& timeouts, QObject* parent)
    : QObject(parent), rules_(std::move(rules)), timeouts_(timeouts) {
  clock_.start();
  connect(&sweeper_, &QTimer::timeout, this, &RequestGate::sweep);
  // Sweeps four times per shortest timeout, kept between 25 ms and 1 s: head 5000 ms with idle
  // 30000 ms gives 1250, clamped to 1000.
  sweeper_.start(std::clamp(std::min(timeouts.headMs, timeouts.idleMs) / 4, 25, 1000));
}

RequestGate::Connection* RequestGate::find(const QTcpSocket* socket) {
  for (Connection& connection : connections_)
    if (connection.socket == socket) return &connection;
  return nullptr;
}

void RequestGate::admit(QTcpSocket* socket, GateServer* server) {
  // Sweeping first keeps dead or late connections out of the counts below.
  sweep();
  const QHostAddress address = socket->peerAddress();
  // Room for one more connection that has not said who it is: the oldest of its address makes
  // room, else the oldest of the address that holds the most.
  QHash<QHostAddress, int> unproven;
  for (const Connection& connection : connections_)
    if (connection.stage == Stage::Unproven) ++unproven[connection.address];
  std::optional<QHostAddress> crowded;
  // The per-address limit is checked first, so an address at its own limit makes room only from
  // itself. Otherwise, with all slots taken, a newcomer from B evicts the oldest of A when A holds
  // the most.
  if (unproven.value(address) >= remote::StrangersPerAddress) {
    crowded = address;
  } else if (std::accumulate(unproven.begin(), unproven.end(), 0) >= remote::Strangers) {
    crowded =
        std::max_element(unproven.keyValueBegin(), unproven.keyValueEnd(), [](const auto& a, const auto& b) {
          return a.second < b.second;
        })->first;
  }
  if (crowded) {
    // Connections are appended in order of arrival, so the first match is the oldest.
    const auto oldest = std::find_if(connections_.begin(), connections_.end(), [&](const Connection& c) {
      return c.stage == Stage::Unproven && c.address == *crowded;
    });
    // The evicted address is charged against its stranger allowance, as a late head is in sweep.
    strangerMay(oldest->address);
    close(*oldest);
    connections_.erase(oldest);
  }
  connections_.push_back({socket, address, Stage::Unproven, {}, clock_.elapsed(), clock_.elapsed(), 0});
  // When the server is gone before data arrives, the data is ignored.
  const QPointer<GateServer> through(server);
  connect(socket, &QTcpSocket::readyRead, this, [this, socket, through] {
    if (through) examine(socket, through);
  });
}

void RequestGate::examine(QTcpSocket* socket, GateServer* server) {
  Connection* connection = find(socket);
  if (!connection) return;
  switch (connection->stage) {
    case Stage::Live: return;
    case Stage::Http:
      // The web server reads what has come after us, as it is told of it after us.
      connection->pending += socket->bytesAvailable();
      // pending counts the bytes since the last served(); past 64 KiB the connection is aborted.
      if (connection->pending > MaxUnservedBytes) socket->abort();
      return;
    case Stage::Unproven: return check(*connection, server);
  }
}

void RequestGate::check(Connection& connection, GateServer* server) {
  QTcpSocket* socket = connection.socket;
  // Peeking leaves the bytes for the eventual reader. The extra 4 bytes let a head of exactly
  // MaxHeadBytes still show its blank-line end.
  const QByteArray data = socket->peek(remote::MaxHeadBytes + 4);
  const qsizetype end = data.indexOf("\r\n\r\n");
  if (end < 0) {
    // An incomplete head waits for more data unless it is already too long; sweep's head timeout
    // ends the slow ones.
    if (data.size() > remote::MaxHeadBytes)
      answerStranger(connection, 431, "Request Header Fields Too Large", {});
    return;
  }
  const std::optional<RequestHead> head = RequestHead::read(data.left(end));
  if (!head) return answerStranger(connection, 400, "Bad Request", {});
  const Caller caller = rules_.identify(head->target, head->header("Cookie"));
  if (caller.kind == Caller::Disconnected)
    return answerStranger(connection, 403, "Forbidden", remotepage::Disconnected());
  if (!caller.holdsKey()) return answerStranger(connection, 403, "Forbidden", remotepage::WrongKey());

  // These refusals use answer, not answerStranger, so a caller holding the key is not charged. A
  // chunked body is refused, and a missing Content-Length means no body.
  if (!head->header("Transfer-Encoding").isEmpty()) return answer(connection, 411, "Length Required");
  bool lengthOk = true;
  const QByteArray lengthText = head->header("Content-Length");
  // Text such as "12abc" fails to convert and gets a 400.
  const qint64 length = lengthText.isEmpty() ? 0 : lengthText.toLongLong(&lengthOk);
  if (!lengthOk || length < 0) return answer(connection, 400, "Bad Request");
  if (length > remote::MaxBodyBytes) return answer(connection, 413, "Content Too Large");

  // Marks this connection as the most recently used, so makeRoom drops older ones first.
  connection.owner = caller;
  connection.used = clock_.elapsed();
  if (isLiveRequest(*head)) {
    if (caller.kind != Caller::Phone || !originIsOurs(*head)) return answer(connection, 403, "Forbidden");
    // A live connection is charged here: it never reaches the web server, which charges the others.
    if (!rules_.charge(caller)) return answer(connection, 429, "Too Many Requests");
    connection.stage = Stage::Live;
    // The stage is set first, so makeRoom counts this connection among its new kind.
    makeRoom(connection);
    rules_.upgrade(socket);
  } else {
    connection.stage = Stage::Http;
    makeRoom(connection);
    server->handOn(socket);
  }
  // What has arrived already is read only once its new reader is told that it has.
  QMetaObject::invokeMethod(socket, &QTcpSocket::readyRead, Qt::QueuedConnection);
}

// Takes one from the address's allowance and reports whether there was one. The table is bounded,
// and when it is full the address seen longest ago is forgotten, so it later starts again with a
// full burst.
bool RequestGate::strangerMay(const QHostAddress& address) {
  auto found = strangers_.find(address);
  if (found == strangers_.end()) {
    if (strangers_.size() >= remote::AddressesRemembered) {
      const auto stalest = std::min_element(strangers_.begin(), strangers_.end(),
                                            [](const auto& a, const auto& b) { return a.seen < b.seen; });
      strangers_.erase(stalest);
    }
    found = strangers_.insert(address, {RequestRate(remote::StrangerBurst, remote::StrangerPerSecond), 0});
  }
  found->seen = clock_.elapsed();
  return found->rate.take();
}

void RequestGate::answerStranger(Connection& connection, int status, const QByteArray& reason,
                                 const QByteArray& page) {
  // With no allowance left, a short 429 goes out instead of the page.
  if (!strangerMay(connection.address)) return answer(connection, 429, "Too Many Requests");
  if (page.isEmpty()) return answer(connection, status, reason);
  connection.socket->write(remotepage::RawAnswer(status, reason, page, true));
  // disconnectFromHost lets the written answer drain before the close.
  connection.socket->disconnectFromHost();
}

void RequestGate::answer(Connection& connection, int status, const QByteArray& reason) {
  // The body is the reason and a newline, e.g. "Forbidden\n".
  connection.socket->write(remotepage::RawAnswer(status, reason, reason + '\n', false));
  connection.socket->disconnectFromHost();
}

// Caps the connections that share kept's stage, caller kind and phone by aborting the least
// recently used other one until the limit holds; kept is never aborted. An aborted socket leaves
// the connected state and so stops counting, and sweep removes its entry later.
void RequestGate::makeRoom(const Connection& kept) {
  const auto sameHolder = [&kept](const Connection& c) {
    return c.stage == kept.stage && c.owner.kind == kept.owner.kind && c.owner.phone == kept.owner.phone &&
           c.socket && c.socket->state() == QAbstractSocket::ConnectedState;
  };
  const int allowed = kept.stage == Stage::Live            ? remote::LivePerPhone
                      : kept.owner.kind == Caller::Joining ? remote::JoiningConnections
                                                           : remote::HttpPerPhone;
  while (std::count_if(connections_.begin(), connections_.end(), sameHolder) > allowed) {
    auto stalest = connections_.end();
    for (auto it = connections_.begin(); it != connections_.end(); ++it)
      if (&*it != &kept && sameHolder(*it) && (stalest == connections_.end() || it->used < stalest->used))
        stalest = it;
    // When only kept is left, nothing else can go and the loop ends.
    if (stalest == connections_.end()) return;
    stalest->socket->abort();
  }
}

// Called after a request is answered: it resets the unserved count. When the request showed a
// different caller, such as a joining browser now known as a phone, the connection changes owner
// and that holder's cap is applied.
void RequestGate::served(QTcpSocket* socket, const Caller& caller) {
  Connection* connection = find(socket);
  if (!connection) return;
  connection->used = clock_.elapsed();
  connection->pending = 0;
  if (connection->owner == caller) return;
  connection->owner = caller;
  makeRoom(*connection);
}

// Only plain web connections are aborted here, and the sweep then drops their entries at once.
void RequestGate::dropPhone(int phone) {
  for (Connection& connection : connections_)
    if (connection.stage == Stage::Http && connection.owner.kind == Caller::Phone &&
        connection.owner.phone == phone && connection.socket)
      connection.socket->abort();
  sweep();
}

void RequestGate::close(Connection& connection) {
  if (!connection.socket) return;
  connection.socket->abort();
  // A live connection belongs to its web socket, which deletes it.
  if (connection.stage != Stage::Live) connection.socket->deleteLater();
}

// Removes entries whose socket is gone or unconnected, Unproven ones older than headMs and Http
// ones unused for idleMs. Live entries leave only once unconnected.
void RequestGate::sweep() {
  const qint64 now = clock_.elapsed();
  std::erase_if(connections_, [&](Connection& connection) {
    if (!connection.socket || connection.socket->state() == QAbstractSocket::UnconnectedState) {
      close(connection);
      return true;
    }
    const bool late = connection.stage == Stage::Unproven && now - connection.opened > timeouts_.headMs;
    const bool idle = connection.stage == Stage::Http && now - connection.used > timeouts_.idleMs;
    // A late head is charged like an answer, so connections that send slowly use up their
    // address's allowance.
    if (late) strangerMay(connection.address);
    if (!late && !idle) return false;
    close(connection);
    return true;
  });
}
