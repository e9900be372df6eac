// The phone remote: a small web page served on the classroom network, through which a phone steps
// through the lesson on show. Off until switched on; a phone joins with the session's key (in the
// code to scan) and is then known by a token of its own. What a phone can see is the lesson's
// name, colour and play-list titles with their kinds, and where the play position stands; what
// it can do is next, back, re-play, re-start, play an entry and black out the projector. No file, path or
// other lesson is ever served, and nothing can be changed or saved.
#pragma once

#include "PhoneBook.h"
#include "RemoteLimits.h"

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
class QTcpSocket;
class QTimer;
class QWebSocket;
class QWebSocketServer;
class GateServer;
class RequestGate;
class RequestRate;
struct Caller;

// What a phone is shown of the lesson.
struct RemoteLesson {
  QString name;
  QColor colour;
  QStringList titles;   // the shown names, as on the Run screen
  QStringList kinds;    // the type column's text of each entry
  int next = 0;         // the entry that plays next, from 1; past the last once played to its end; 0: none
  QString notice = {};  // what went wrong with the last play, for the teacher holding the phone
  bool blackedOut = false;  // the projector's screen is covered with black
  bool operator==(const RemoteLesson&) const = default;
};

enum class RemoteCommand { Next, Back, Replay, Restart, Play, BlackOut };  // BlackOut: on, or back off

// What became of a command: done, or refused because a message waits for the teacher on screen.
enum class RemoteAnswer { Done, Busy };

class RemoteServer : public QObject {
  Q_OBJECT
 public:
  using CommandHandler = std::function<RemoteAnswer(RemoteCommand command, int entry)>;

  static constexpr quint16 DefaultPort = 8421;

  explicit RemoteServer(CommandHandler handler, QObject* parent = nullptr);
  ~RemoteServer() override;

  // Starts listening on the local network's addresses and the loopback, on `port` or, when that
  // is taken, the next free one of the 20 after it; makes a new key, and lets phones join. False,
  // with problem() set, when no port could be had.
  bool start(quint16 port = DefaultPort);
  // Tells the phones that the lesson has ended on the computer, and stops listening.
  void stop();
  bool running() const;

  // Disconnects every phone and makes a new key: the old address stops working.
  void disconnectAll();

  void setLesson(const RemoteLesson& lesson);

  // Whether a browser with the key may join now (while the code is on show).
  void setJoining(bool open);
  // Whether a new phone waits for the teacher's yes before it can step through the lesson.
  void setAskBeforeJoining(bool ask);
  QList<RemotePhone> phones() const;
  // Lets a waiting phone join; false when it is gone or no place is left.
  bool letJoin(int phone);
  // Disconnects one phone (or refuses a waiting one): its token is refused from now on.
  void disconnectPhone(int phone);

  quint16 port() const { return port_; }
  QString key() const { return QString::fromLatin1(key_); }
  // The address a phone opens (the first local network address, else the loopback), with the key.
  QUrl joinUrl() const;
  // True when no local network was found: only this computer can open the page.
  bool loopbackOnly() const;
  // Phones that have joined (not those waiting).
  int phoneCount() const;
  QString problem() const { return problem_; }

  // How long the remote waits for a request head, keeps an idle connection, and pings; shorter
  // in the tests. Takes effect at the next start.
  void setTimeouts(const RemoteTimeouts& timeouts);

  // The addresses listened on: the loopback and those of the local network (private, link-local).
  static QList<QHostAddress> localAddresses();
  static bool isLocalNetworkAddress(const QHostAddress& address);

 signals:
  // The phones, or one's state, changed; `count` is how many have joined.
  void phonesChanged(int count);
  // A phone has joined: at once, or when the teacher let it.
  void phoneJoined(int phone);
  // A new phone waits for the teacher's yes.
  void phoneWaiting(int phone);
  // The computer's network addresses changed: the join address (and its code) is new.
  void addressChanged();

 private:
  struct Live {
    QWebSocket* socket;
    int phone;
    bool answered;  // answered the last ping
  };

  bool listen(quint16 port);
  void closeListening();
  Caller identify(const QByteArray& target, const QByteArray& cookie) const;
  bool charge(const Caller& caller);
  QHttpServerResponse respond(const QHttpServerRequest& request, QTcpSocket* socket);
  QHttpServerResponse join(const QHttpServerRequest& request);
  QHttpServerResponse page(const QHttpServerRequest& request, const QByteArray& token);
  QHttpServerResponse carryOut(const QByteArray& body);
  void acceptLive();
  void ping();
  // Tells a phone's pages something and closes their live connections.
  void closeLive(int phone, const char* phase);
  QByteArray stateJson(int phone) const;
  QByteArray lessonJson() const;
  void sendState();
  void checkAddresses();

  CommandHandler handler_;
  std::unique_ptr<QAbstractHttpServer> http_;
  std::unique_ptr<QWebSocketServer> liveServer_;
  std::unique_ptr<RequestGate> gate_;
  std::unique_ptr<RequestRate> joins_;
  std::unique_ptr<QTimer> pinger_, watcher_;
  QList<Live> lives_;
  PhoneBook phoneBook_;
  QList<QHostAddress> addresses_;
  RemoteLesson lesson_;
  QByteArray key_;
  QString problem_;
  quint16 port_ = 0;
  bool joining_ = true, ask_ = false;
  RemoteTimeouts timeouts_;
};
