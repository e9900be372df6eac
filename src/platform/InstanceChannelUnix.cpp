// The channel as a Unix-domain socket, read and written with the system's own calls: starting
// Orvane then needs no network library.
#include "InstanceChannel.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <cstring>

namespace {
#ifdef MSG_NOSIGNAL
constexpr int NoSignal = MSG_NOSIGNAL;  // a caller that has gone raises no signal
#else
constexpr int NoSignal = 0;
#endif

// The socket's address for `path`; false when the path is too long to be one.
bool socketAddress(const QString& path, sockaddr_un& address) {
  const QByteArray name = QFile::encodeName(path);
  if (name.size() >= qsizetype(sizeof address.sun_path)) return false;
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
  return true;
}

// A socket that never blocks, is not handed on to programs Orvane starts, and raises no signal
// when the other side has gone.
int newSocket() {
  const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
  if (socket < 0) return -1;
  ::fcntl(socket, F_SETFD, FD_CLOEXEC);
  ::fcntl(socket, F_SETFL, ::fcntl(socket, F_GETFL) | O_NONBLOCK);
#ifdef SO_NOSIGPIPE
  const int on = 1;
  ::setsockopt(socket, SOL_SOCKET, SO_NOSIGPIPE, &on, sizeof on);
#endif
  return socket;
}

// Waits until `socket` can be read (or written), at most until the deadline.
bool waitFor(int socket, short events, const QDeadlineTimer& deadline) {
  pollfd ready{socket, events, 0};
  for (;;) {
    const int result = ::poll(&ready, 1, int(std::max<qint64>(deadline.remainingTime(), 0)));
    if (result > 0) return true;
    if (result == 0 || errno != EINTR) return false;
  }
}

struct Closer {
  int socket;
  ~Closer() {
    if (socket >= 0) ::close(socket);
  }
};

// One caller of the running copy: what it has sent so far, cut off when it says too much or
// too little in time.
class Caller : public QObject {
 public:
  using Answer = std::function<QByteArray(const QByteArray& line)>;

  Caller(int socket, Answer answer, QObject* parent)
      : QObject(parent),
        socket_{socket},
        answer_(std::move(answer)),
        reading_(socket, QSocketNotifier::Read) {
    connect(&reading_, &QSocketNotifier::activated, this, &Caller::read);
    QTimer::singleShot(InstanceChannel::CallerTimeoutMs, this, &Caller::end);
  }

 private:
  void read() {
    char chunk[4096];
    const ssize_t got = ::recv(socket_.socket, chunk, sizeof chunk, 0);
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
    if (got <= 0) return end();  // gone, or broken
    received_.append(chunk, got);
    const qsizetype lineEnd = received_.indexOf('\n');
    // A line longer than any request, or still without its end past that, is cut off unanswered.
    if (lineEnd >= InstanceChannel::MaxRequestBytes ||
        (lineEnd < 0 && received_.size() > InstanceChannel::MaxRequestBytes))
      return end();
    if (lineEnd < 0) return;
    const QByteArray answer = answer_(received_.left(lineEnd));
    ::send(socket_.socket, answer.constData(), size_t(answer.size()), NoSignal);
    end();
  }

  void end() {
    reading_.setEnabled(false);
    deleteLater();
  }

  Closer socket_;
  Answer answer_;
  QSocketNotifier reading_;
  QByteArray received_;
};
}  // namespace

struct InstanceChannel::Listener {
  QByteArray path;  // the socket's file while this copy listens there
  Closer socket{-1};
  std::unique_ptr<QSocketNotifier> accepting;
  int callers = 0;
  ~Listener() {
    if (!path.isEmpty()) ::unlink(path.constData());
  }
};

InstanceChannel::InstanceChannel(Taker taker, QObject* parent)
    : QObject(parent), taker_(std::move(taker)), listener_(std::make_unique<Listener>()) {}

InstanceChannel::~InstanceChannel() = default;

bool InstanceChannel::listen() {
  sockaddr_un place;
  const QString path = address();
  if (!socketAddress(path, place)) return false;
  // Only the copy holding the single-instance guard listens: whatever lies here is no Orvane's.
  ::unlink(place.sun_path);
  const int socket = newSocket();
  if (socket < 0) return false;
  listener_->socket.socket = socket;
  if (::bind(socket, reinterpret_cast<const sockaddr*>(&place), sizeof place) != 0) return false;
  listener_->path = place.sun_path;
  // For this user alone, in a runtime folder that is theirs alone.
  ::chmod(place.sun_path, S_IRUSR | S_IWUSR);
  if (::listen(socket, MaxCallers) != 0) return false;
  listener_->accepting = std::make_unique<QSocketNotifier>(socket, QSocketNotifier::Read);
  connect(listener_->accepting.get(), &QSocketNotifier::activated, this, [this] {
    for (;;) {
      const int caller = ::accept(listener_->socket.socket, nullptr, nullptr);
      if (caller < 0) return;
      Closer closing{caller};
      ::fcntl(caller, F_SETFD, FD_CLOEXEC);
      ::fcntl(caller, F_SETFL, ::fcntl(caller, F_GETFL) | O_NONBLOCK);
      if (listener_->callers >= MaxCallers) continue;  // turned away: closed at once
      ++listener_->callers;
      auto* taken = new Caller(
          std::exchange(closing.socket, -1), [this](const QByteArray& line) { return answer(line); }, this);
      connect(taken, &QObject::destroyed, this, [this] { --listener_->callers; });
    }
  });
  return true;
}

bool InstanceChannel::handOver(const QString& request, int timeoutMs) {
  const QDeadlineTimer deadline(timeoutMs);
  sockaddr_un place;
  if (!socketAddress(address(), place)) return false;
  Closer socket{-1};
  // The running copy may have taken the guard a moment ago and not be listening yet.
  for (;;) {
    socket.socket = newSocket();
    if (socket.socket < 0) return false;
    if (::connect(socket.socket, reinterpret_cast<const sockaddr*>(&place), sizeof place) == 0) break;
    ::close(std::exchange(socket.socket, -1));
    if (deadline.hasExpired()) return false;
    QThread::msleep(100);
  }
  const QByteArray line = request.toUtf8() + '\n';
  for (qsizetype sent = 0; sent < line.size();) {
    if (!waitFor(socket.socket, POLLOUT, deadline)) return false;
    const ssize_t wrote =
        ::send(socket.socket, line.constData() + sent, size_t(line.size() - sent), NoSignal);
    if (wrote < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) return false;
    if (wrote > 0) sent += wrote;
  }
  QByteArray answer;
  while (!answer.contains('\n') && waitFor(socket.socket, POLLIN, deadline)) {
    char chunk[16];
    const ssize_t got = ::recv(socket.socket, chunk, sizeof chunk, 0);
    if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) break;
    if (got > 0) answer.append(chunk, got);
  }
  return answer == "OK\n";
}
