// The phone remote: a small web page served on the classroom network, through which a phone steps
// through the lesson on show. Off until switched on; every request must carry the session's key.
// What a phone can see is the lesson's name, colour and play-list titles with their kinds, and
// where the play position stands; what it can do is next, back, re-play, re-start and play an
// entry. No file, path or other lesson is ever served, and nothing can be changed or saved.
#pragma once

#include <QColor>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <memory>

class QAbstractHttpServer;
class QHttpServerRequest;
class QHttpServerResponse;
class QWebSocket;
class QWebSocketServer;
class GateServer;
class RequestRate;

// What a phone is shown of the lesson.
struct RemoteLesson {
  QString name;
  QColor colour;
  QStringList titles;  // the shown names, as on the Run screen
  QStringList kinds;   // the type column's text of each entry
  int next = 0;        // the entry that plays next, from 1; past the last once played to its end; 0: none
  bool operator==(const RemoteLesson&) const = default;
};

enum class RemoteCommand { Next, Back, Replay, Restart, Play };

// What became of a command: done, or refused because a message waits for the teacher on screen.
enum class RemoteAnswer { Done, Busy };

class RemoteServer : public QObject {
  Q_OBJECT
 public:
  using CommandHandler = std::function<RemoteAnswer(RemoteCommand command, int entry)>;

  static constexpr quint16 DefaultPort = 8421;
  static constexpr int MaxConnections = 16;        // phones and tablets of one classroom, with room to spare
  static constexpr int MaxHeadBytes = 8 * 1024;    // a request's line and headers
  static constexpr int MaxBodyBytes = 2 * 1024;    // a command is a few dozen bytes
  static constexpr int MaxRequestsPerSecond = 40;  // every request together; more are answered 429

  explicit RemoteServer(CommandHandler handler, QObject* parent = nullptr);
  ~RemoteServer() override;

  // Starts listening on the local network's addresses and the loopback, on `port` or, when that
  // is taken, the next free one of the 20 after it; makes a new key. False, with problem() set,
  // when no port could be had.
  bool start(quint16 port = DefaultPort);
  void stop();
  bool running() const;

  // Disconnects every phone and makes a new key: the old address stops working.
  void disconnectAll();

  void setLesson(const RemoteLesson& lesson);

  quint16 port() const { return port_; }
  QString key() const { return key_; }
  // The address a phone opens (the first local network address, else the loopback), with the key.
  QUrl joinUrl() const;
  // True when no local network was found: only this computer can open the page.
  bool loopbackOnly() const;
  int phoneCount() const { return int(phones_.size()); }
  QString problem() const { return problem_; }

  // How long a connection may take to send its request's head; shorter in the tests.
  void setHeadTimeout(int milliseconds);

  // The addresses listened on: the loopback and those of the local network (private, link-local).
  static QList<QHostAddress> localAddresses();
  static bool isLocalNetworkAddress(const QHostAddress& address);

 signals:
  void phonesChanged(int count);
  // The computer's network addresses changed: the join address (and its code) is new.
  void addressChanged();

 private:
  QHttpServerResponse respond(const QHttpServerRequest& request);
  QHttpServerResponse carryOut(const QByteArray& body);
  void acceptPhone();
  QByteArray stateJson() const;
  void sendState();
  void checkAddresses();

  CommandHandler handler_;
  std::unique_ptr<QAbstractHttpServer> http_;
  std::unique_ptr<QWebSocketServer> live_;
  QList<QPointer<GateServer>> gates_;  // the web server takes them over once bound
  std::unique_ptr<RequestRate> rate_;
  QList<QWebSocket*> phones_;
  QList<QHostAddress> addresses_;
  RemoteLesson lesson_;
  QString key_, problem_;
  quint16 port_ = 0;
  int headTimeout_ = 5000;
};
