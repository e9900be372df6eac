// The door of the phone remote's server. Every connection first passes here: its first request's
// head is read (without taking it from the connection) and checked before the web server sees
// it. A request without the key is answered and closed here, from a small budget of its client
// address and a few connections of its own, so that nothing a phone needs is spent on it. A
// connection with the key is handed on and counted against its phone: a few each, the least
// recently used closed to make room, an idle one closed after a while. Whoever closes a
// connection, its place is free again.
#pragma once

#include "RemoteLimits.h"
#include "RequestRate.h"

#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTimer>
#include <functional>
#include <optional>
#include <vector>

class QTcpSocket;
class RequestGate;

// A request's line and headers.
struct RequestHead {
  QByteArray method, target;
  QList<QByteArray> lines;  // the header lines
  // The value of a header, without regard to the name's case; empty when absent.
  QByteArray header(const QByteArray& name) const;
  // Nothing when the text is no HTTP/1.x request for a path.
  static std::optional<RequestHead> read(const QByteArray& head);
};

// Who sends a request: someone without the key, a phone the teacher disconnected, a browser with
// the code that is no phone yet, or a phone.
struct Caller {
  enum Kind { Stranger, Disconnected, Joining, Phone };
  Kind kind = Stranger;
  int phone = 0;
  bool holdsKey() const { return kind == Joining || kind == Phone; }
  bool operator==(const Caller&) const = default;
};

struct GateRules {
  // Who sends a request with this target and Cookie header.
  std::function<Caller(const QByteArray& target, const QByteArray& cookie)> identify;
  // Takes one request from a key holder's budget: false when it is spent.
  std::function<bool(const Caller& caller)> charge;
  // Takes over a phone's connection that asks to become a live one.
  std::function<void(QTcpSocket* socket)> upgrade;
};

// Listens on one address; its connections go through the gate.
class GateServer : public QTcpServer {
  Q_OBJECT
 public:
  GateServer(RequestGate* gate, QObject* parent);
  // Hands a checked connection to the web server that listens through this one.
  void handOn(QTcpSocket* socket);

 protected:
  void incomingConnection(qintptr descriptor) override;

 private:
  QPointer<RequestGate> gate_;
};

class RequestGate : public QObject {
  Q_OBJECT
 public:
  RequestGate(GateRules rules, const RemoteTimeouts& timeouts, QObject* parent);

  void admit(QTcpSocket* socket, GateServer* server);
  // A key holder's request has been answered on this connection: it is in use, and its caller's.
  void served(QTcpSocket* socket, const Caller& caller);
  // Closes the ordinary connections of a phone (its live ones are closed by their owner).
  void dropPhone(int phone);

 private:
  enum class Stage { Unproven, Http, Live };
  struct Connection {
    QPointer<QTcpSocket> socket;
    QHostAddress address;
    Stage stage = Stage::Unproven;
    Caller owner;
    qint64 opened = 0, used = 0;  // on the gate's clock
    qint64 pending = 0;           // bytes received since the last request served
  };
  struct AddressBudget {
    RequestRate rate;
    qint64 seen;
  };

  Connection* find(const QTcpSocket* socket);
  void examine(QTcpSocket* socket, GateServer* server);
  void check(Connection& connection, GateServer* server);
  // Answers someone without the key, from their address's budget, and closes the connection.
  void answerStranger(Connection& connection, int status, const QByteArray& reason, const QByteArray& page);
  void answer(Connection& connection, int status, const QByteArray& reason);
  bool strangerMay(const QHostAddress& address);
  // Closes the least recently used connections of the caller beyond what it may hold.
  void makeRoom(const Connection& kept);
  void close(Connection& connection);
  void sweep();

  GateRules rules_;
  RemoteTimeouts timeouts_;
  std::vector<Connection> connections_;
  QHash<QHostAddress, AddressBudget> strangers_;
  QElapsedTimer clock_;
  QTimer sweeper_;
};
