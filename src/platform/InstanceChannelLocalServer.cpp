// The channel through Qt's local server, on systems without Unix-domain sockets (Windows).
#include "InstanceChannel.h"

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>

// The server plus a count of callers that are currently connected and not yet destroyed.
struct InstanceChannel::Listener {
  QLocalServer server;
  int callers = 0;
};

InstanceChannel::InstanceChannel(Taker taker, QObject* parent)
    : QObject(parent), taker_(std::move(taker)), listener_(std::make_unique<Listener>()) {
  QLocalServer& server = listener_->server;
  // The socket is restricted to the current user.
  server.setSocketOptions(QLocalServer::UserAccessOption);
  server.setMaxPendingConnections(MaxCallers);
  connect(&server, &QLocalServer::newConnection, this, [this] {
    // Drains every pending connection, because one signal can announce several.
    while (QLocalSocket* caller = listener_->server.nextPendingConnection()) {
      connect(caller, &QLocalSocket::disconnected, caller, &QObject::deleteLater);
      if (listener_->callers >= MaxCallers) {
        caller->abort();
        continue;
      }
      ++listener_->callers;
      // One byte above the limit, so a line that is too long shows up as more than MaxRequestBytes
      // available.
      caller->setReadBufferSize(MaxRequestBytes + 1);
      // The count drops when the socket object is destroyed, not when it disconnects.
      connect(caller, &QObject::destroyed, this, [this] { --listener_->callers; });
      // The caller is the timer's context object, so the timeout is dropped if the caller is
      // already gone.
      QTimer::singleShot(CallerTimeoutMs, caller, [caller] { caller->abort(); });
      connect(caller, &QLocalSocket::readyRead, this, [this, caller] {
        if (!caller->canReadLine()) {
          // Either the line is still coming, or it is longer than any request: that caller is cut off.
          if (caller->bytesAvailable() > MaxRequestBytes) caller->abort();
          return;
        }
        const QByteArray line = caller->readLine(MaxRequestBytes + 1);
        // Only the first line is answered; anything the caller sends after it is ignored.
        disconnect(caller, &QLocalSocket::readyRead, this, nullptr);
        // A line cut off before its newline is refused without being passed to the taker.
        caller->write(line.endsWith('\n') ? answer(line.chopped(1)) : QByteArrayLiteral("NO\n"));
        caller->disconnectFromServer();
      });
    }
  });
}

InstanceChannel::~InstanceChannel() = default;

bool InstanceChannel::listen() {
  // Anything left at the address is removed, since only the copy holding the guard gets here.
  QLocalServer::removeServer(address());
  return listener_->server.listen(address());
}

bool InstanceChannel::handOver(const QString& request, int timeoutMs) {
  const QDeadlineTimer deadline(timeoutMs);
  QLocalSocket socket;
  // The running copy may have taken the guard a moment ago and not be listening yet.
  for (;;) {
    socket.connectToServer(address());
    if (socket.waitForConnected(int(std::max<qint64>(deadline.remainingTime(), 0)))) break;
    if (deadline.hasExpired()) return false;
    QThread::msleep(100);
  }
  socket.write(request.toUtf8() + '\n');
  // Connecting, writing and reading all draw on the same deadline, so the whole handover lasts
  // about `timeoutMs` at most.
  if (!socket.waitForBytesWritten(int(std::max<qint64>(deadline.remainingTime(), 0)))) return false;
  QByteArray answer;
  while (!answer.contains('\n') &&
         socket.waitForReadyRead(int(std::max<qint64>(deadline.remainingTime(), 0))))
    answer += socket.readAll();
  // Anything other than exactly "OK\n", including silence or a partial reply, counts as not taken.
  return answer == "OK\n";
}
