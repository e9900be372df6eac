// How a later start of Orvane hands a request (a lesson file to show, an action of the desktop
// entry) to the copy that is running: one line of text over a local socket in the user's own
// runtime folder, which no other user can reach.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class InstanceChannel : public QObject {
  Q_OBJECT
 public:
  // Takes a request's text; false refuses it. It is called from the event loop and must not wait
  // for the teacher: the work it starts is queued.
  using Taker = std::function<bool(const QString& request)>;

  // The limits on what a caller can make the running copy do.
  static constexpr int MaxRequestBytes = 16 * 1024;  // a line longer than this is cut off
  static constexpr int MaxCallers = 4;               // more at the same time are turned away
  static constexpr int CallerTimeoutMs = 5000;       // a caller silent for this long is cut off

  explicit InstanceChannel(Taker taker, QObject* parent = nullptr);
  ~InstanceChannel() override;

  // Listens for later starts. Only the copy holding the single-instance guard listens, so
  // whatever lies at the address already (the socket of a copy that crashed, or anything else)
  // is not a running Orvane's: it is removed first. False when the address cannot be listened at.
  bool listen();

  // The address of this user's running copy.
  static QString address();

  // In a later start: hands `request` to the running copy and waits at most `timeoutMs` for it
  // to be taken. False when no copy answers or it refuses the request.
  static bool handOver(const QString& request, int timeoutMs = 5000);

 private:
  // What a caller is answered for its line (without the line end): OK when the request is taken.
  QByteArray answer(const QByteArray& line) const;

  // Each system's own way of listening: a Unix-domain socket where there is one (so that starting
  // Orvane needs no network library), Qt's local server elsewhere.
  struct Listener;
  Taker taker_;
  std::unique_ptr<Listener> listener_;
};
