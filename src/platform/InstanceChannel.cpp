#include "InstanceChannel.h"

#include "platform.h"

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>

namespace {
const QByteArray Taken = QByteArrayLiteral("OK\n");
const QByteArray Refused = QByteArrayLiteral("NO\n");
}  // namespace

InstanceChannel::InstanceChannel(Taker taker, QObject* parent)
    : QObject(parent), taker_(std::move(taker)), server_(new QLocalServer(this)) {
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  server_->setMaxPendingConnections(MaxCallers);
  connect(server_, &QLocalServer::newConnection, this, &InstanceChannel::welcome);
}

QString InstanceChannel::address() { return platform::instanceFilePath(QStringLiteral(".socket")); }

bool InstanceChannel::listen() {
  QLocalServer::removeServer(address());
  return server_->listen(address());
}

void InstanceChannel::welcome() {
  while (QLocalSocket* caller = server_->nextPendingConnection()) {
    connect(caller, &QLocalSocket::disconnected, caller, &QObject::deleteLater);
    if (callers_ >= MaxCallers) {
      caller->abort();
      continue;
    }
    ++callers_;
    caller->setReadBufferSize(MaxRequestBytes + 1);
    connect(caller, &QObject::destroyed, this, [this] { --callers_; });
    QTimer::singleShot(CallerTimeoutMs, caller, [caller] { caller->abort(); });
    connect(caller, &QLocalSocket::readyRead, this, [this, caller] { readFrom(caller); });
  }
}

void InstanceChannel::readFrom(QLocalSocket* caller) {
  if (!caller->canReadLine()) {
    // Either the line is still coming, or it is longer than any request: that caller is cut off.
    if (caller->bytesAvailable() > MaxRequestBytes) caller->abort();
    return;
  }
  const QByteArray line = caller->readLine(MaxRequestBytes + 1);
  const bool taken = line.endsWith('\n') && taker_(QString::fromUtf8(line.chopped(1)));
  disconnect(caller, &QLocalSocket::readyRead, this, nullptr);
  caller->write(taken ? Taken : Refused);
  caller->disconnectFromServer();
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
  if (!socket.waitForBytesWritten(int(std::max<qint64>(deadline.remainingTime(), 0)))) return false;
  QByteArray answer;
  while (!answer.contains('\n') &&
         socket.waitForReadyRead(int(std::max<qint64>(deadline.remainingTime(), 0))))
    answer += socket.readAll();
  return answer == Taken;
}
