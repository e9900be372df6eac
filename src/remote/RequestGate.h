// The door of the phone remote's server. Every connection first passes here: its request's head
// is read (without taking it from the connection) and checked before the web server sees it. A
// connection that sends too much, too slowly, too often, or without the session's key is answered
// and closed here; only the others are handed on.
#pragma once

#include <QElapsedTimer>
#include <QTcpServer>
#include <functional>

class QTcpSocket;

// A budget of requests per second for the whole server, so that a flood costs little.
class RequestRate {
 public:
  explicit RequestRate(int perSecond) : perSecond_(perSecond), tokens_(perSecond) { clock_.start(); }
  // True when one more request may be served now.
  bool take();

 private:
  int perSecond_;
  double tokens_;
  QElapsedTimer clock_;
};

struct GateRules {
  std::function<bool(const QString& key)> keyIsRight;
  // Takes over a connection that asks, with the right key, to become a web socket.
  std::function<void(QTcpSocket* socket)> upgrade;
  RequestRate* rate;
  int maxConnections;
  int maxHeadBytes;
  int maxBodyBytes;
  int headTimeoutMs;
};

class GateServer : public QTcpServer {
  Q_OBJECT
 public:
  GateServer(const GateRules& rules, QObject* parent);

  // Answers a request and closes its connection: the status line, and the body as a small page.
  static void refuse(QTcpSocket* socket, int status, const QByteArray& reason, const QByteArray& page = {});
  // The page a phone shows when its key is wrong or old.
  static QByteArray wrongKeyPage();

 protected:
  void incomingConnection(qintptr descriptor) override;

 private:
  void examine(QTcpSocket* socket);

  GateRules rules_;
  int open_ = 0;
};
