// The phone remote's server through real clients on the loopback: the key and the phone's token on
// every request, the commands, the live state, bad and hostile requests each answered without
// playing anything, and a whole lesson's worth of phones coming and going beside strangers.
#include "RemoteServer.h"
#include "support/RemoteClients.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTimer>
#include <QtTest>

using remoteclient::Connection;
using remoteclient::Phone;
using remoteclient::Reply;

namespace {
struct Call {
  RemoteCommand command;
  int entry;
  bool operator==(const Call&) const = default;
};

const RemoteTimeouts Short{400, 800, 300};

RemoteLesson rivers(int next) {
  return {QStringLiteral("Rivers"),
          QColor(0x00, 0x80, 0x00),
          {"source.pptx", "delta.pdf", "www.example.org"},
          {"PowerPoint", "PDF", "Web"},
          next};
}

// A server on the loopback with a lesson of three entries, recording the commands it is given.
struct Served {
  QList<Call> calls;
  RemoteAnswer answer = RemoteAnswer::Done;
  RemoteServer server{[this](RemoteCommand command, int entry) {
    calls << Call{command, entry};
    return answer;
  }};

  explicit Served(quint16 port = 18421, const RemoteTimeouts& timeouts = Short) {
    server.setTimeouts(timeouts);
    if (!server.start(port)) qFatal("the remote server did not start: %s", qPrintable(server.problem()));
    server.setLesson(rivers(1));
  }
  quint16 port() const { return server.port(); }
  QByteArray key() const { return server.key().toLatin1(); }
  // A phone that has opened the page with the key.
  Phone phone() {
    Phone phone;
    if (phone.join(port(), server.key()) != 200) qWarning("the phone could not join");
    return phone;
  }
};

// Sends raw bytes on a new connection and returns the status line that comes back ("" when the
// connection closed without one).
QByteArray rawStatus(quint16 port, const QByteArray& bytes) {
  Connection connection(port);
  if (!connection.open()) return "no connection";
  connection.send(bytes);
  return connection.answer().head.split('\r').first();
}

QJsonObject json(const QByteArray& bytes) { return QJsonDocument::fromJson(bytes).object(); }

// Messages that arrive on a live connection.
struct Listener {
  QStringList messages;
  QString closeReason;
  QObject context;  // ends the listening with the listener
  explicit Listener(QWebSocket* socket) {
    QObject::connect(socket, &QWebSocket::textMessageReceived, &context,
                     [this](const QString& text) { messages << text; });
    QObject::connect(socket, &QWebSocket::disconnected, &context,
                     [this, socket] { closeReason = socket->closeReason(); });
  }
  QString lastPhase() const {
    return messages.isEmpty() ? QString() : json(messages.last().toUtf8()).value("phase").toString();
  }
};
}  // namespace

class TestRemoteServer : public QObject {
  Q_OBJECT
 private slots:
  // Without the key or a phone's token nothing is served: each answer is the page that asks for a
  // new code, with nothing of the lesson.
  void strangersAreRefused_data() {
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("target");  // "KEY" stands for the right key
    QTest::addColumn<QByteArray>("cookie");
    QTest::newRow("page, no key") << QByteArray("GET") << QByteArray("/") << QByteArray();
    QTest::newRow("page, a wrong key")
        << QByteArray("GET") << QByteArray("/?key=0123456789abcdef0123456789abcdef") << QByteArray();
    QTest::newRow("script, no key") << QByteArray("GET") << QByteArray("/remote.js") << QByteArray();
    QTest::newRow("state, a key too short")
        << QByteArray("GET") << QByteArray("/state?key=00") << QByteArray();
    QTest::newRow("command, no key") << QByteArray("POST") << QByteArray("/command") << QByteArray();
    QTest::newRow("unknown path, no key") << QByteArray("GET") << QByteArray("/etc/passwd") << QByteArray();
    QTest::newRow("a made-up token") << QByteArray("GET") << QByteArray("/state")
                                     << QByteArray("orvane_phone=0123456789abcdef0123456789abcdef");
    QTest::newRow("the key as a token")
        << QByteArray("GET") << QByteArray("/state") << QByteArray("orvane_phone=KEY");
  }
  void strangersAreRefused() {
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, cookie);
    Served served;
    Connection connection(served.port());
    const Reply reply =
        connection.ask(method, QByteArray(target).replace("KEY", served.key()),
                       QByteArray(cookie).replace("KEY", served.key()), R"({"command":"next"})");
    QCOMPARE(reply.status, 403);
    QVERIFY(reply.body.contains("ask your teacher for a new code"));
    QVERIFY(!reply.body.contains("Rivers"));
    QCOMPARE(reply.header("X-Frame-Options"), QByteArray("DENY"));
    QVERIFY(reply.header("Content-Security-Policy").contains("frame-ancestors 'none'"));
    QVERIFY(served.calls.isEmpty());
    QVERIFY(served.server.phones().isEmpty());
  }

  // The key in the code makes a phone; the phone's token, kept by its browser, is what it uses
  // from then on: the page, its script and style, the state. Scanning again is the same phone.
  void aPhoneJoinsWithTheKeyAndUsesItsToken() {
    Served served;
    Connection connection(served.port());
    const Reply page = connection.ask("GET", "/?key=" + served.key(), {});
    QCOMPARE(page.status, 200);
    const QByteArray cookie = page.header("Set-Cookie");
    QVERIFY2(QRegularExpression("^orvane_phone=[0-9a-f]{32}; Path=/; Max-Age=\\d+; HttpOnly; SameSite=Lax$")
                 .match(QString::fromLatin1(cookie))
                 .hasMatch(),
             cookie);
    QVERIFY(!cookie.contains(served.key()));
    QCOMPARE(page.header("X-Frame-Options"), QByteArray("DENY"));
    const QByteArray policy = page.header("Content-Security-Policy");
    QVERIFY2(policy.contains("script-src 'self'") && policy.contains("frame-ancestors 'none'") &&
                 !policy.contains("unsafe"),
             policy);
    QVERIFY(page.body.contains("remote.js"));
    QTRY_COMPARE(served.server.phoneCount(), 1);

    Phone phone;
    phone.port = served.port();
    phone.cookie = cookie.left(cookie.indexOf(';'));
    QCOMPARE(phone.ask("GET", "/remote.js").status, 200);
    QCOMPARE(phone.ask("GET", "/remote.css").status, 200);
    const Reply state = phone.ask("GET", "/state");
    QCOMPARE(state.status, 200);
    const QJsonObject lesson = json(state.body);
    QCOMPARE(lesson.value("name").toString(), QStringLiteral("Rivers"));
    QCOMPARE(lesson.value("colour").toString(), QStringLiteral("#008000"));
    QCOMPARE(lesson.value("next").toInt(), 1);
    QCOMPARE(lesson.value("entries").toArray().size(), 3);
    QCOMPARE(lesson.value("entries").toArray()[1].toObject().value("kind").toString(), QStringLiteral("PDF"));
    // The name, the colour, titles and kinds, the play position, what went wrong with the last play
    // and whether the projector is blacked out: no path of any file is ever sent.
    QCOMPARE(lesson.keys(),
             (QStringList{"blackedOut", "colour", "entries", "name", "next", "notice", "phase"}));

    QCOMPARE(Connection(served.port()).ask("GET", "/?key=" + served.key(), phone.cookie).status, 200);
    QCOMPARE(served.server.phones().size(), 1);
  }

  void commands_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("entry");
    QTest::newRow("next") << QByteArray(R"({"command":"next"})") << int(RemoteCommand::Next) << 0;
    QTest::newRow("back") << QByteArray(R"({"command":"back"})") << int(RemoteCommand::Back) << 0;
    QTest::newRow("re-play") << QByteArray(R"({"command":"replay"})") << int(RemoteCommand::Replay) << 0;
    QTest::newRow("re-start") << QByteArray(R"({"command":"restart"})") << int(RemoteCommand::Restart) << 0;
    QTest::newRow("play entry 3") << QByteArray(R"({"command":"play","entry":3})") << int(RemoteCommand::Play)
                                  << 3;
  }
  void commands() {
    QFETCH(QByteArray, body);
    QFETCH(int, command);
    QFETCH(int, entry);
    Served served;
    QCOMPARE(served.phone().ask("POST", "/command", body).status, 204);
    QCOMPARE(served.calls, (QList<Call>{{RemoteCommand(command), entry}}));
  }

  void busyWhileAMessageWaits() {
    Served served;
    served.answer = RemoteAnswer::Busy;
    const Reply reply = served.phone().ask("POST", "/command", R"({"command":"next"})");
    QCOMPARE(reply.status, 409);
    QVERIFY(reply.body.contains("message is waiting"));
  }

  // Bad and hostile requests, with the phone's token where one is needed: each gets its 4xx, and
  // nothing is played.
  void badRequests_data() {
    QTest::addColumn<QByteArray>("bytes");  // "KEY" stands for the right key, "COOKIE" for the phone's
    QTest::addColumn<QByteArray>("status");
    const auto command = [](const QByteArray& json, qsizetype length = -1) {
      return "POST /command HTTP/1.1\r\nHost: x\r\nCookie: COOKIE\r\nContent-Type: application/json\r\n"
             "Content-Length: " +
             QByteArray::number(length < 0 ? json.size() : length) + "\r\n\r\n" + json;
    };
    QTest::newRow("not HTTP") << QByteArray("HELLO THERE\r\n\r\n") << QByteArray("HTTP/1.1 400 Bad Request");
    QTest::newRow("no version") << QByteArray("GET /?key=KEY\r\n\r\n")
                                << QByteArray("HTTP/1.1 400 Bad Request");
    QTest::newRow("absolute address")
        << QByteArray("GET http://other/?key=KEY HTTP/1.1\r\n\r\n") << QByteArray("HTTP/1.1 400 Bad Request");
    QTest::newRow("unknown command") << command(R"({"command":"delete"})")
                                     << QByteArray("HTTP/1.1 400 Bad Request");
    QTest::newRow("not JSON") << command("next") << QByteArray("HTTP/1.1 400 Bad Request");
    QTest::newRow("JSON, not an object") << command(R"(["next"])") << QByteArray("HTTP/1.1 400 Bad Request");
    QTest::newRow("entry 0") << command(R"({"command":"play","entry":0})")
                             << QByteArray("HTTP/1.1 400 Bad Request");
    QTest::newRow("entry past the last")
        << command(R"({"command":"play","entry":4})") << QByteArray("HTTP/1.1 400 Bad Request");
    QTest::newRow("entry not whole") << command(R"({"command":"play","entry":1.5})")
                                     << QByteArray("HTTP/1.1 400 Bad Request");
    QTest::newRow("entry as text") << command(R"({"command":"play","entry":"2"})")
                                   << QByteArray("HTTP/1.1 400 Bad Request");
    QTest::newRow("body over the limit")
        << command(R"({"command":"next"})", 100000) << QByteArray("HTTP/1.1 413 Content Too Large");
    QTest::newRow("length not a number")
        << QByteArray("POST /command HTTP/1.1\r\nCookie: COOKIE\r\nContent-Length: ten\r\n\r\n")
        << QByteArray("HTTP/1.1 400 Bad Request");
    QTest::newRow("chunked body") << QByteArray(
                                         "POST /command HTTP/1.1\r\nCookie: COOKIE\r\nTransfer-Encoding: "
                                         "chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n")
                                  << QByteArray("HTTP/1.1 411 Length Required");
    QTest::newRow("head over the limit")
        << "GET /?key=KEY HTTP/1.1\r\nX-Pad: " + QByteArray(9000, 'p') + "\r\n\r\n"
        << QByteArray("HTTP/1.1 431 Request Header Fields Too Large");
    QTest::newRow("a lesson's file asked for")
        << QByteArray("GET /files/1 HTTP/1.1\r\nCookie: COOKIE\r\n\r\n")
        << QByteArray("HTTP/1.1 404 Not Found");
    QTest::newRow("a path outside") << QByteArray("GET /../../etc/passwd HTTP/1.1\r\nCookie: COOKIE\r\n\r\n")
                                    << QByteArray("HTTP/1.1 404 Not Found");
    QTest::newRow("command by GET") << QByteArray("GET /command HTTP/1.1\r\nCookie: COOKIE\r\n\r\n")
                                    << QByteArray("HTTP/1.1 404 Not Found");
    QTest::newRow("the key alone is no phone")
        << QByteArray("GET /state?key=KEY HTTP/1.1\r\n\r\n") << QByteArray("HTTP/1.1 403 Forbidden");
    QTest::newRow("a command from another site's page")
        << QByteArray(
               "POST /command HTTP/1.1\r\nHost: 127.0.0.1\r\nOrigin: http://elsewhere.example\r\n"
               "Cookie: COOKIE\r\nContent-Length: 18\r\n\r\n{\"command\":\"next\"}")
        << QByteArray("HTTP/1.1 403 Forbidden");
    QTest::newRow("a live connection from another site's page")
        << QByteArray(
               "GET /live HTTP/1.1\r\nHost: 127.0.0.1\r\nOrigin: http://elsewhere.example\r\n"
               "Cookie: COOKIE\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
               "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n")
        << QByteArray("HTTP/1.1 403 Forbidden");
    QTest::newRow("a wrong token after a right one on the same connection")
        << QByteArray(
               "GET /state HTTP/1.1\r\nHost: x\r\nCookie: COOKIE\r\n\r\n"
               "POST /command HTTP/1.1\r\nHost: x\r\nCookie: orvane_phone=0000\r\nContent-Length: 18\r\n\r\n"
               "{\"command\":\"next\"}")
        << QByteArray("HTTP/1.1 200 OK");
  }
  void badRequests() {
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, status);
    Served served;
    const Phone phone = served.phone();
    QCOMPARE(rawStatus(served.port(),
                       QByteArray(bytes).replace("KEY", served.key()).replace("COOKIE", phone.cookie)),
             status);
    // Whatever came after, nothing was played.
    QTest::qWait(50);
    QVERIFY(served.calls.isEmpty());
  }

  void liveStateOverAWebSocket() {
    Served served;
    const auto live = served.phone().live();
    Listener heard(live.get());
    QTRY_COMPARE(heard.messages.size(), 1);
    QCOMPARE(json(heard.messages[0].toUtf8()).value("next").toInt(), 1);
    served.server.setLesson(rivers(3));
    QTRY_COMPARE(heard.messages.size(), 2);
    QCOMPARE(json(heard.messages[1].toUtf8()).value("next").toInt(), 3);
  }

  void liveConnectionsNeedAPhone_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("withToken");
    QTest::newRow("the key alone") << "/live?key=KEY" << false;
    QTest::newRow("a wrong key") << "/live?key=wrong" << false;
    QTest::newRow("another path") << "/other" << true;
  }
  void liveConnectionsNeedAPhone() {
    QFETCH(QString, path);
    QFETCH(bool, withToken);
    Served served;
    const Phone phone = served.phone();
    QWebSocket socket;
    bool connected = false, closed = false;
    connect(&socket, &QWebSocket::connected, this, [&] { connected = true; });
    connect(&socket, &QWebSocket::disconnected, this, [&] { closed = true; });
    QNetworkRequest open(QUrl(QStringLiteral("ws://127.0.0.1:%1%2")
                                  .arg(served.port())
                                  .arg(path)
                                  .replace("KEY", served.server.key())));
    if (withToken) open.setRawHeader("Cookie", phone.cookie);
    socket.open(open);
    QTRY_VERIFY(closed);
    QVERIFY(!connected || socket.closeCode() == QWebSocketProtocol::CloseCodePolicyViolated);
  }

  // "Disconnect all" closes every phone and makes a new key: the old code and the old tokens stop
  // working, each with a page that says why.
  void disconnectAllMakesANewKey() {
    Served served;
    const QString oldKey = served.server.key();
    const Phone phone = served.phone();
    const auto live = phone.live();
    Listener heard(live.get());
    QTRY_COMPARE(heard.messages.size(), 1);
    served.server.disconnectAll();
    QTRY_COMPARE(live->state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(heard.lastPhase(), QStringLiteral("disconnected"));
    QCOMPARE(served.server.phoneCount(), 0);
    QVERIFY(served.server.key() != oldKey);
    QVERIFY(served.server.joinUrl().toString().contains(served.server.key()));
    const Reply old = phone.ask("GET", "/state");
    QCOMPARE(old.status, 403);
    QVERIFY(old.body.contains("Your teacher has disconnected this phone"));
    QVERIFY(Connection(served.port()).ask("GET", "/?key=" + oldKey.toLatin1(), {}).body.contains("new code"));
    QCOMPARE(served.phone().ask("GET", "/state").status, 200);
  }

  // A phone that loads its page again and again, closing each time, gives every connection's
  // place back: the lesson is still served after thirty of them.
  void pageLoadsAndClosesGiveTheirPlacesBack() {
    Served served;
    const Phone phone = served.phone();
    for (int load = 0; load < 30; ++load) {
      Connection page(served.port()), parts(served.port());
      QCOMPARE(page.ask("GET", "/", phone.cookie).status, 200);
      QCOMPARE(parts.ask("GET", "/remote.css", phone.cookie).status, 200);
      QCOMPARE(parts.ask("GET", "/remote.js", phone.cookie).status, 200);
      const auto live = phone.live();
      QTRY_COMPARE(live->state(), QAbstractSocket::ConnectedState);
      live->close();
      page.socket.disconnectFromHost();
      parts.socket.disconnectFromHost();
      QTRY_COMPARE(live->state(), QAbstractSocket::UnconnectedState);
      // A page load costs five of the phone's requests: the loads go at a pace its budget keeps up with.
      QTest::qWait(400);
    }
    QCOMPARE(phone.ask("GET", "/state").status, 200);
    QCOMPARE(phone.ask("POST", "/command", R"({"command":"next"})").status, 204);
    QCOMPARE(served.calls.size(), 1);
    QCOMPARE(served.server.phones().size(), 1);
  }

  // Strangers flood the server and hold idle connections: the phone with the key is served every
  // time, on a connection it keeps and on new ones.
  void strangersNeverCrowdOutAPhone() {
    Served served;
    const Phone phone = served.phone();
    std::vector<std::unique_ptr<Connection>> idle;
    for (int i = 0; i < 20; ++i) idle.push_back(std::make_unique<Connection>(served.port()));
    // Renewed as the server closes them, as an attacker would.
    QTimer renew;
    connect(&renew, &QTimer::timeout, this, [&] {
      for (auto& connection : idle)
        if (connection->closed()) connection = std::make_unique<Connection>(served.port());
    });
    renew.start(50);
    // A flood without the key: 200 requests a second, at most 400.
    std::vector<std::unique_ptr<Connection>> flood;
    QMap<int, int> floodAnswers;
    QTimer flooding;
    connect(&flooding, &QTimer::timeout, this, [&] {
      for (int i = 0; i < 4 && flood.size() < 400; ++i) {
        flood.push_back(std::make_unique<Connection>(served.port()));
        flood.back()->send(remoteclient::request("POST", "/command", {}, R"({"command":"next"})"));
      }
    });
    flooding.start(20);
    QTest::qWait(1000);

    Connection kept(served.port());
    for (int tap = 0; tap < 16; ++tap) {
      QCOMPARE(kept.ask("POST", "/command", phone.cookie, R"({"command":"next"})").status, 204);
      QCOMPARE(phone.ask("GET", "/state").status, 200);
      QTest::qWait(100);
    }
    flooding.stop();
    for (auto& connection : flood) ++floodAnswers[connection->answer(2000).status];
    QCOMPARE(served.calls.size(), 16);
    // Strangers were answered, and soon only with 429; none was served.
    QVERIFY2(
        floodAnswers.value(403) > 0 && floodAnswers.value(429) > floodAnswers.value(403),
        qPrintable(QString("403: %1, 429: %2").arg(floodAnswers.value(403)).arg(floodAnswers.value(429))));
    QCOMPARE(floodAnswers.value(204) + floodAnswers.value(200), 0);
  }

  // Sixteen phones, each with three connections and a live one, are all served.
  void sixteenPhonesAllServed() {
    Served served(18421, RemoteTimeouts{});
    struct Held {
      Phone phone;
      std::vector<std::unique_ptr<Connection>> connections;
      std::unique_ptr<QWebSocket> live;
      std::unique_ptr<Listener> heard;
    };
    std::vector<Held> phones(16);
    for (Held& held : phones) {
      QCOMPARE(held.phone.join(served.port(), served.server.key()), 200);
      for (int i = 0; i < 3; ++i) {
        held.connections.push_back(std::make_unique<Connection>(served.port()));
        QCOMPARE(held.connections.back()->ask("GET", "/remote.js", held.phone.cookie).status, 200);
      }
      held.live = held.phone.live();
      held.heard = std::make_unique<Listener>(held.live.get());
    }
    QCOMPARE(served.server.phoneCount(), 16);
    for (Held& held : phones) {
      QTRY_COMPARE(held.heard->messages.size(), 1);
      for (auto& connection : held.connections)
        QCOMPARE(connection->ask("GET", "/state", held.phone.cookie).status, 200);
    }
    QCOMPARE(phones.back()
                 .connections[0]
                 ->ask("POST", "/command", phones.back().phone.cookie, R"({"command":"next"})")
                 .status,
             204);
    served.server.setLesson(rivers(2));
    for (Held& held : phones) {
      QTRY_COMPARE(held.heard->messages.size(), 2);
      QVERIFY(held.live->state() == QAbstractSocket::ConnectedState);
      for (auto& connection : held.connections) QVERIFY(!connection->closed());
    }
  }

  // A phone holds a few connections of each kind: one more closes its least recently used, and
  // every other phone keeps its own.
  void aPhoneHoldsAFewConnections() {
    Served served(18421, RemoteTimeouts{});
    const Phone greedy = served.phone(), other = served.phone();
    Connection others(served.port());
    QCOMPARE(others.ask("GET", "/state", other.cookie).status, 200);
    std::vector<std::unique_ptr<Connection>> connections;
    for (int i = 0; i < remote::HttpPerPhone + 2; ++i) {
      connections.push_back(std::make_unique<Connection>(served.port()));
      QCOMPARE(connections.back()->ask("GET", "/state", greedy.cookie).status, 200);
    }
    QTRY_VERIFY(connections[0]->closed() && connections[1]->closed());
    for (size_t i = 2; i < connections.size(); ++i) QVERIFY(!connections[i]->closed());
    std::vector<std::unique_ptr<QWebSocket>> lives;
    for (int i = 0; i < remote::LivePerPhone + 1; ++i) {
      lives.push_back(greedy.live());
      QTRY_COMPARE(lives.back()->state(), QAbstractSocket::ConnectedState);
    }
    QTRY_COMPARE(lives[0]->state(), QAbstractSocket::UnconnectedState);
    for (size_t i = 1; i < lives.size(); ++i) QCOMPARE(lives[i]->state(), QAbstractSocket::ConnectedState);
    QVERIFY(!others.closed());
    QCOMPARE(others.ask("GET", "/state", other.cookie).status, 200);
  }

  // Each request is charged once: a phone's burst is all served, and only beyond it is the phone
  // asked to slow down; another phone is served meanwhile.
  void aPhoneSpendsItsOwnBudget() {
    Served served;
    const Phone busy = served.phone(), other = served.phone();  // each join was charged to the joining budget
    int served200 = 0, refused = 0;
    // Each on a connection of its own, as the gate sees the first request of each.
    for (int i = 0; i < remote::PhoneBurst + 10; ++i) {
      const int status = busy.ask("GET", "/state").status;
      (status == 200 ? served200 : refused) += 1;
      QVERIFY(status == 200 || status == 429);
    }
    QVERIFY2(served200 >= remote::PhoneBurst, qPrintable(QString::number(served200)));
    QVERIFY(refused > 0);
    QCOMPARE(other.ask("GET", "/state").status, 200);
  }

  // Connections that say nothing, trickle, idle or stop answering pings are closed after their
  // bound, and not before; their places are free again.
  void quietConnectionsAreClosed_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("bound");
    QTest::newRow("says nothing") << 0 << Short.headMs;
    QTest::newRow("a head that trickles") << 1 << Short.headMs;
    QTest::newRow("a phone's connection left idle") << 2 << Short.idleMs;
    QTest::newRow("a live connection that answers no ping") << 3 << Short.pingMs;
  }
  void quietConnectionsAreClosed() {
    QFETCH(int, kind);
    QFETCH(int, bound);
    Served served;
    const Phone phone = served.phone();
    Connection quiet(served.port());
    QVERIFY(quiet.open());
    QTimer trickle;
    if (kind == 1) {
      connect(&trickle, &QTimer::timeout, this, [&] { quiet.send("X"); });
      quiet.send("GET /state HTTP/1.1\r\nCookie: " + phone.cookie + "\r\n");
      trickle.start(50);
    } else if (kind == 2) {
      QCOMPARE(quiet.ask("GET", "/state", phone.cookie).status, 200);
    } else if (kind == 3) {
      // A live connection opened by hand, whose reader never reads again: pings go unanswered.
      quiet.send("GET /live HTTP/1.1\r\nHost: 127.0.0.1\r\nCookie: " + phone.cookie +
                 "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                 "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
      QVERIFY(remoteclient::waitFor([&] { return quiet.socket.bytesAvailable() > 0; }));
      QVERIFY(quiet.socket.readAll().startsWith("HTTP/1.1 101"));
    }
    QTest::qWait(bound / 2);
    QVERIFY(!quiet.closed());
    QTRY_VERIFY_WITH_TIMEOUT(quiet.closed(), 4 * bound + 1000);
    QCOMPARE(phone.ask("GET", "/state").status, 200);
  }

  // With "ask me" on, a new phone waits for the teacher; let in, it steps through the lesson;
  // disconnected, its token is refused and its page says why.
  void theWaitingRoom() {
    Served served;
    served.server.setAskBeforeJoining(true);
    QSignalSpy waiting(&served.server, &RemoteServer::phoneWaiting);
    QSignalSpy joined(&served.server, &RemoteServer::phoneJoined);
    const Phone phone = served.phone();
    QTRY_COMPARE(waiting.size(), 1);
    const int number = waiting[0][0].toInt();
    QCOMPARE(served.server.phones().size(), 1);
    QVERIFY(served.server.phones()[0].waiting);
    QCOMPARE(served.server.phoneCount(), 0);
    QCOMPARE(json(phone.ask("GET", "/state").body).value("phase").toString(), QStringLiteral("waiting"));
    QCOMPARE(phone.ask("POST", "/command", R"({"command":"next"})").status, 403);
    const auto live = phone.live();
    Listener heard(live.get());
    QTRY_COMPARE(heard.lastPhase(), QStringLiteral("waiting"));

    QVERIFY(served.server.letJoin(number));
    QTRY_COMPARE(heard.lastPhase(), QStringLiteral("lesson"));
    QCOMPARE(joined.size(), 1);
    QCOMPARE(served.server.phoneCount(), 1);
    QCOMPARE(phone.ask("POST", "/command", R"({"command":"next"})").status, 204);
    QCOMPARE(served.calls.size(), 1);

    served.server.disconnectPhone(number);
    QTRY_COMPARE(live->state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(heard.lastPhase(), QStringLiteral("disconnected"));
    QCOMPARE(heard.closeReason, QStringLiteral("disconnected"));
    const Reply refused = phone.ask("POST", "/command", R"({"command":"next"})");
    QCOMPARE(refused.status, 403);
    QVERIFY(refused.body.contains("Your teacher has disconnected this phone"));
    QCOMPARE(served.calls.size(), 1);
    QVERIFY(served.server.phones().isEmpty());
  }

  // While the code is not on show, the key makes no new phone (phones that have joined go on);
  // when every place is taken, a new phone is told so. Both pages try again by themselves.
  void joiningWhenClosedOrFull() {
    Served served;
    const Phone first = served.phone();
    served.server.setJoining(false);
    Reply closed = Connection(served.port()).ask("GET", "/?key=" + served.key(), {});
    QCOMPARE(closed.status, 403);
    QVERIFY(closed.body.contains("Show code"));
    QVERIFY(closed.body.contains("http-equiv=\"refresh\""));
    QCOMPARE(first.ask("GET", "/state").status, 200);

    served.server.setJoining(true);
    // So many joins at once spend the joining budget: a join it refuses waits for it to fill again.
    const auto join = [&served] {
      for (;;) {
        Reply reply = Connection(served.port()).ask("GET", "/?key=" + served.key(), {});
        if (reply.status != 429) return reply;
        QTest::qWait(300);
      }
    };
    while (served.server.phoneCount() < remote::MaxPhones) QCOMPARE(join().status, 200);
    const Reply full = join();
    QCOMPARE(full.status, 503);
    QVERIFY(full.body.contains("No place for another phone"));
    QVERIFY(full.body.contains("http-equiv=\"refresh\""));
  }

  // Stopping tells every phone's page that the lesson has ended, before anything stops answering.
  void theEndIsToldToThePhones() {
    Served served;
    const auto live = served.phone().live();
    Listener heard(live.get());
    QTRY_COMPARE(heard.messages.size(), 1);
    served.server.stop();
    QTRY_COMPARE(live->state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(heard.lastPhase(), QStringLiteral("ended"));
    QCOMPARE(heard.closeReason, QStringLiteral("ended"));
  }

  void takenPortGivesTheNextFree() {
    QTcpServer other;
    QVERIFY(other.listen(QHostAddress::LocalHost, 18521));
    Served served(18521);
    QVERIFY(served.port() > 18521);
    QVERIFY(served.server.joinUrl().toString().contains(QStringLiteral(":%1/").arg(served.port())));
    const quint16 port = served.port();
    served.server.stop();
    QVERIFY(!served.server.running());
    QCOMPARE(rawStatus(port, "GET / HTTP/1.1\r\n\r\n"),
             QByteArray("no connection"));  // nobody listens any more
  }

  void noFreePortIsSaid() {
    std::vector<std::unique_ptr<QTcpServer>> taken;
    for (quint16 port = 18621; port < 18641; ++port) {
      taken.push_back(std::make_unique<QTcpServer>());
      QVERIFY(taken.back()->listen(QHostAddress::LocalHost, port));
    }
    RemoteServer server([](RemoteCommand, int) { return RemoteAnswer::Done; });
    QVERIFY(!server.start(18621));
    QVERIFY(!server.running());
    QCOMPARE(server.problem(), QStringLiteral("No free network port from 18621 to 18640."));
  }

  void localAddressesOnly_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("local");
    QTest::newRow("loopback") << "127.0.0.1" << true;
    QTest::newRow("home network") << "192.168.1.20" << true;
    QTest::newRow("school network") << "10.4.0.7" << true;
    QTest::newRow("172.16/12") << "172.20.1.1" << true;
    QTest::newRow("172.32 is public") << "172.32.1.1" << false;
    QTest::newRow("link-local") << "169.254.3.4" << true;
    QTest::newRow("public IPv4") << "203.0.113.5" << false;
    QTest::newRow("IPv6 unique local") << "fd00::2" << true;
    QTest::newRow("IPv6 public") << "2001:db8::1" << false;
    QTest::newRow("IPv6 loopback") << "::1" << true;
  }
  void localAddressesOnly() {
    QFETCH(QString, address);
    QFETCH(bool, local);
    QCOMPARE(RemoteServer::isLocalNetworkAddress(QHostAddress(address)), local);
  }

  void deviceKinds_data() {
    QTest::addColumn<QByteArray>("userAgent");
    QTest::addColumn<QString>("kind");
    QTest::newRow("iPhone") << QByteArray("Mozilla/5.0 (iPhone; CPU iPhone OS 17_0 like Mac OS X) Safari")
                            << "iPhone";
    QTest::newRow("Android phone") << QByteArray(
                                          "Mozilla/5.0 (Linux; Android 14; Pixel 8) Chrome Mobile Safari")
                                   << "Android phone";
    QTest::newRow("Android tablet") << QByteArray("Mozilla/5.0 (Linux; Android 13; SM-X200) Chrome Safari")
                                    << "Android tablet";
    QTest::newRow("nothing said") << QByteArray() << "phone or tablet";
  }
  void deviceKinds() {
    QFETCH(QByteArray, userAgent);
    QFETCH(QString, kind);
    QCOMPARE(PhoneBook::deviceKind(userAgent), kind);
  }
};

QTEST_GUILESS_MAIN(TestRemoteServer)
#include "test_remote_server.moc"
