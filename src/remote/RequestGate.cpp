#include "RequestGate.h"

#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <algorithm>

namespace {
// Once handed on, a connection may still send this much in all (requests kept alive); a live
// connection's own limits are the web socket's.
constexpr qint64 MaxBytesPerConnection = 64 * 1024;

const char* const Handed = "orvaneHanded";
const char* const LiveConnection = "orvaneLive";
const char* const Received = "orvaneReceived";

// The value of a header in a request's head, without regard to the name's case.
QByteArray headerValue(const QList<QByteArray>& lines, const QByteArray& name) {
  for (const QByteArray& line : lines) {
    const qsizetype colon = line.indexOf(':');
    if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
      return line.mid(colon + 1).trimmed();
  }
  return {};
}
}  // namespace

bool RequestRate::take() {
  tokens_ = std::min<double>(perSecond_, tokens_ + clock_.restart() * perSecond_ / 1000.0);
  if (tokens_ < 1.0) return false;
  tokens_ -= 1.0;
  return true;
}

GateServer::GateServer(const GateRules& rules, QObject* parent) : QTcpServer(parent), rules_(rules) {
  setMaxPendingConnections(rules.maxConnections);
}

QByteArray GateServer::wrongKeyPage() {
  return QByteArrayLiteral(
      "<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"utf-8\">"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"><title>Orvane</title>"
      "<style>body{font-family:sans-serif;margin:2em;font-size:1.4em;color:#1d3557;background:#fff}"
      "h1{color:#265ca6}</style></head><body><h1>This code no longer works</h1>"
      "<p>Please ask your teacher for a new code, and scan it again.</p></body></html>");
}

void GateServer::refuse(QTcpSocket* socket, int status, const QByteArray& reason, const QByteArray& page) {
  const QByteArray body = page.isEmpty() ? reason + '\n' : page;
  const QByteArray type = page.isEmpty() ? "text/plain" : "text/html";
  socket->write("HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\nContent-Type: " + type +
                "; charset=utf-8\r\nContent-Length: " + QByteArray::number(body.size()) +
                "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n" + body);
  socket->disconnectFromHost();
}

void GateServer::incomingConnection(qintptr descriptor) {
  auto* socket = new QTcpSocket(this);
  if (!socket->setSocketDescriptor(descriptor)) {
    delete socket;
    return;
  }
  connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
  if (open_ >= rules_.maxConnections) return refuse(socket, 429, "Too Many Requests");
  ++open_;
  connect(socket, &QObject::destroyed, this, [this] { --open_; });
  connect(socket, &QTcpSocket::readyRead, this, [this, socket] { examine(socket); });
  // A connection that does not say what it wants in time is closed.
  QTimer::singleShot(rules_.headTimeoutMs, socket, [socket] {
    if (!socket->property(Handed).toBool()) socket->abort();
  });
}

void GateServer::examine(QTcpSocket* socket) {
  if (socket->property(Handed).toBool()) {
    if (socket->property(LiveConnection).toBool()) return;
    const qint64 received = socket->property(Received).toLongLong() + socket->bytesAvailable();
    socket->setProperty(Received, received);
    if (received > MaxBytesPerConnection) socket->abort();
    return;
  }
  const QByteArray data = socket->peek(rules_.maxHeadBytes + 4);
  const qsizetype end = data.indexOf("\r\n\r\n");
  if (end < 0) {
    if (data.size() > rules_.maxHeadBytes) refuse(socket, 431, "Request Header Fields Too Large");
    return;
  }
  const QList<QByteArray> lines = data.left(end).split('\n');
  const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
  if (requestLine.size() != 3 || !requestLine[2].startsWith("HTTP/1.") || !requestLine[1].startsWith('/'))
    return refuse(socket, 400, "Bad Request");
  if (!rules_.rate->take()) return refuse(socket, 429, "Too Many Requests");
  const QUrl target(QString::fromLatin1(requestLine[1]));
  if (!target.isValid() || !rules_.keyIsRight(QUrlQuery(target).queryItemValue(QStringLiteral("key"))))
    return refuse(socket, 403, "Forbidden", wrongKeyPage());
  if (!headerValue(lines, "Transfer-Encoding").isEmpty()) return refuse(socket, 411, "Length Required");
  bool lengthOk = true;
  const QByteArray lengthText = headerValue(lines, "Content-Length");
  const qint64 length = lengthText.isEmpty() ? 0 : lengthText.toLongLong(&lengthOk);
  if (!lengthOk || length < 0) return refuse(socket, 400, "Bad Request");
  if (length > rules_.maxBodyBytes) return refuse(socket, 413, "Content Too Large");

  socket->setProperty(Handed, true);
  if (headerValue(lines, "Upgrade").compare("websocket", Qt::CaseInsensitive) == 0) {
    socket->setProperty(LiveConnection, true);
    rules_.upgrade(socket);
    // The web socket reads the handshake that has arrived already only when told that it has.
    QMetaObject::invokeMethod(socket, &QTcpSocket::readyRead, Qt::QueuedConnection);
    return;
  }
  addPendingConnection(socket);
  emit newConnection();
  // The web server reads what has arrived already only when told that something has.
  QMetaObject::invokeMethod(socket, &QTcpSocket::readyRead, Qt::QueuedConnection);
}
