// Clients of the phone remote on the loopback, for its tests and its bench: connections made by
// hand, as a browser holds them, so that each can be kept alive, left idle or used in a flood.
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QNetworkRequest>
#include <QTcpSocket>
#include <QWebSocket>
#include <functional>
#include <memory>
#include <vector>

namespace remoteclient {
// Runs the event loop until `done` or the time is up; true when done.
inline bool waitFor(const std::function<bool()>& done, int ms = 5000) {
  const QDeadlineTimer deadline(ms);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return true;
}

struct Reply {
  int status = 0;  // 0: the connection closed without an answer
  QByteArray head, body;
  QByteArray header(const QByteArray& name) const {
    for (const QByteArray& line : head.split('\n')) {
      const qsizetype colon = line.indexOf(':');
      if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
        return line.mid(colon + 1).trimmed();
    }
    return {};
  }
};

inline QByteArray request(const QByteArray& method, const QByteArray& target, const QByteArray& cookie,
                          const QByteArray& body = {}, const QByteArray& extra = {}) {
  QByteArray bytes = method + ' ' + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
  if (!cookie.isEmpty()) bytes += "Cookie: " + cookie + "\r\n";
  if (!body.isEmpty())
    bytes += "Content-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n";
  return bytes + extra + "\r\n" + body;
}

// One connection, kept alive between requests as a browser keeps it.
class Connection {
 public:
  explicit Connection(quint16 port) { socket.connectToHost(QHostAddress::LocalHost, port); }
  bool open(int ms = 3000) {
    return waitFor([this] { return socket.state() == QAbstractSocket::ConnectedState; }, ms);
  }
  bool closed() const { return socket.state() == QAbstractSocket::UnconnectedState; }

  // Sends a request and waits for its whole answer.
  Reply ask(const QByteArray& method, const QByteArray& target, const QByteArray& cookie,
            const QByteArray& body = {}, int ms = 5000) {
    if (!open()) return {};
    send(request(method, target, cookie, body));
    return answer(ms);
  }
  void send(const QByteArray& bytes) { socket.write(bytes); }
  Reply answer(int ms = 5000) {
    Reply reply;
    waitFor(
        [&] {
          if (socket.isOpen()) buffer_ += socket.readAll();
          const qsizetype end = buffer_.indexOf("\r\n\r\n");
          if (end < 0) return closed();
          reply.head = buffer_.left(end);
          const qsizetype length = reply.header("Content-Length").toLongLong();
          if (buffer_.size() < end + 4 + length) return closed();
          reply.status = reply.head.mid(9, 3).toInt();
          reply.body = buffer_.mid(end + 4, length);
          buffer_.remove(0, end + 4 + length);
          return true;
        },
        ms);
    return reply;
  }

  QTcpSocket socket;

 private:
  QByteArray buffer_;
};

// A phone: a browser holding the token it was given when it joined.
struct Phone {
  QByteArray cookie;  // "orvane_phone=..."
  quint16 port = 0;

  // Opens the page with the key; the answer's status (200 when it joined).
  int join(quint16 serverPort, const QString& key) {
    port = serverPort;
    Connection connection(port);
    const Reply reply = connection.ask("GET", "/?key=" + key.toLatin1(), {});
    const QByteArray set = reply.header("Set-Cookie");
    cookie = set.left(set.indexOf(';'));
    return reply.status;
  }
  Reply ask(const QByteArray& method, const QByteArray& target, const QByteArray& body = {}) const {
    Connection connection(port);
    return connection.ask(method, target, cookie, body);
  }
  // The phone's live connection, as its page opens it.
  std::unique_ptr<QWebSocket> live() const {
    auto socket = std::make_unique<QWebSocket>();
    QNetworkRequest open(QUrl(QStringLiteral("ws://127.0.0.1:%1/live").arg(port)));
    open.setRawHeader("Cookie", cookie);
    socket->open(open);
    return socket;
  }
};
}  // namespace remoteclient
