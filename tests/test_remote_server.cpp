// The phone remote's server through real clients on the loopback: the key on every request, the
// commands, the live state, and bad and hostile requests, each answered without playing anything.
#include "RemoteServer.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebSocket>
#include <QtTest>

namespace {
struct Call {
  RemoteCommand command;
  int entry;
  bool operator==(const Call&) const = default;
};

// A server on the loopback with a lesson of three entries, recording the commands it is given.
struct Served {
  QList<Call> calls;
  RemoteAnswer answer = RemoteAnswer::Done;
  RemoteServer server{[this](RemoteCommand command, int entry) {
    calls << Call{command, entry};
    return answer;
  }};

  explicit Served(quint16 port = 18421) {
    server.setHeadTimeout(400);
    if (!server.start(port)) qFatal("the remote server did not start: %s", qPrintable(server.problem()));
    server.setLesson({QStringLiteral("Rivers"),
                      QColor(0x00, 0x80, 0x00),
                      {"source.pptx", "delta.pdf", "www.example.org"},
                      {"PowerPoint", "PDF", "Web"},
                      1});
  }
  QString url(const QString& path, const QString& key) const {
    return QStringLiteral("http://127.0.0.1:%1%2?key=%3").arg(server.port()).arg(path, key);
  }
};

struct Reply {
  int status = 0;
  QByteArray body;
};

Reply request(const QString& url, const QByteArray& method = "GET", const QByteArray& body = {}) {
  QNetworkAccessManager manager;
  QNetworkRequest request{QUrl(url)};
  request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
  QNetworkReply* reply = manager.sendCustomRequest(request, method, body);
  if (!QTest::qWaitFor([reply] { return reply->isFinished(); }, 5000)) return {};
  Reply result{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
  delete reply;
  return result;
}

// Sends raw bytes and returns the status line that comes back ("" when the connection closed
// without one).
QByteArray rawStatus(quint16 port, const QByteArray& bytes) {
  QTcpSocket socket;
  socket.connectToHost(QHostAddress::LocalHost, port);
  if (!socket.waitForConnected(3000)) return "no connection";
  socket.write(bytes);
  QByteArray answer;
  (void)QTest::qWaitFor(
      [&] {
        answer += socket.readAll();
        return answer.contains("\r\n") || socket.state() == QAbstractSocket::UnconnectedState;
      },
      5000);
  return answer.left(answer.indexOf("\r\n"));
}

QByteArray command(const QByteArray& json, const QString& key, qsizetype length = -1) {
  return "POST /command?key=" + key.toLatin1() +
         " HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n" +
         "Content-Length: " + QByteArray::number(length < 0 ? json.size() : length) + "\r\n\r\n" + json;
}
}  // namespace

class TestRemoteServer : public QObject {
  Q_OBJECT
 private slots:
  void everyRequestNeedsTheKey_data() {
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("key");
    QTest::newRow("page, no key") << QByteArray("GET") << "/"
                                  << "";
    QTest::newRow("page, a wrong key") << QByteArray("GET") << "/"
                                       << "0123456789abcdef0123456789abcdef";
    QTest::newRow("script, no key") << QByteArray("GET") << "/remote.js"
                                    << "";
    QTest::newRow("state, a key too short") << QByteArray("GET") << "/state"
                                            << "00";
    QTest::newRow("command, no key") << QByteArray("POST") << "/command"
                                     << "";
    QTest::newRow("unknown path, no key") << QByteArray("GET") << "/etc/passwd"
                                          << "";
  }
  void everyRequestNeedsTheKey() {
    QFETCH(QByteArray, method);
    QFETCH(QString, path);
    QFETCH(QString, key);
    Served served;
    const Reply reply = request(served.url(path, key), method, R"({"command":"next"})");
    QCOMPARE(reply.status, 403);
    QVERIFY(reply.body.contains("ask your teacher for a new code"));
    QVERIFY(!reply.body.contains("Rivers"));
    QVERIFY(served.calls.isEmpty());
  }

  void pageAndStateWithTheKey() {
    Served served;
    const QString key = served.server.key();
    QCOMPARE(key.size(), 32);  // 128 bits
    const Reply page = request(served.url("/", key));
    QCOMPARE(page.status, 200);
    QVERIFY(page.body.contains("remote.js?key=" + key.toLatin1()));
    QCOMPARE(request(served.url("/remote.js", key)).status, 200);
    QCOMPARE(request(served.url("/remote.css", key)).status, 200);
    const Reply state = request(served.url("/state", key));
    QCOMPARE(state.status, 200);
    const QJsonObject json = QJsonDocument::fromJson(state.body).object();
    QCOMPARE(json.value("name").toString(), QStringLiteral("Rivers"));
    QCOMPARE(json.value("colour").toString(), QStringLiteral("#008000"));
    QCOMPARE(json.value("next").toInt(), 1);
    QCOMPARE(json.value("entries").toArray().size(), 3);
    QCOMPARE(json.value("entries").toArray()[1].toObject().value("kind").toString(), QStringLiteral("PDF"));
    // The name, the colour, titles and kinds, the play position: no path of any file is ever sent.
    QCOMPARE(json.keys(), (QStringList{"colour", "entries", "name", "next"}));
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
    QCOMPARE(request(served.url("/command", served.server.key()), "POST", body).status, 204);
    QCOMPARE(served.calls, (QList<Call>{{RemoteCommand(command), entry}}));
  }

  void busyWhileAMessageWaits() {
    Served served;
    served.answer = RemoteAnswer::Busy;
    const Reply reply = request(served.url("/command", served.server.key()), "POST", R"({"command":"next"})");
    QCOMPARE(reply.status, 409);
    QVERIFY(reply.body.contains("message is waiting"));
  }

  // Bad and hostile requests, with the right key where one is needed: each gets its 4xx, and
  // nothing is played.
  void badRequests_data() {
    QTest::addColumn<QByteArray>("bytes");  // "KEY" stands for the right key
    QTest::addColumn<QByteArray>("status");
    QTest::newRow("not HTTP") << QByteArray("HELLO THERE\r\n\r\n") << QByteArray("HTTP/1.1 400 Bad Request");
    QTest::newRow("no version") << QByteArray("GET /?key=KEY\r\n\r\n")
                                << QByteArray("HTTP/1.1 400 Bad Request");
    QTest::newRow("absolute address")
        << QByteArray("GET http://other/?key=KEY HTTP/1.1\r\n\r\n") << QByteArray("HTTP/1.1 400 Bad Request");
    QTest::newRow("unknown command") << command(R"({"command":"delete"})", "KEY")
                                     << QByteArray("HTTP/1.1 400 Bad Request");
    QTest::newRow("not JSON") << command("next", "KEY") << QByteArray("HTTP/1.1 400 Bad Request");
    QTest::newRow("JSON, not an object")
        << command(R"(["next"])", "KEY") << QByteArray("HTTP/1.1 400 Bad Request");
    QTest::newRow("entry 0") << command(R"({"command":"play","entry":0})", "KEY")
                             << QByteArray("HTTP/1.1 400 Bad Request");
    QTest::newRow("entry past the last")
        << command(R"({"command":"play","entry":4})", "KEY") << QByteArray("HTTP/1.1 400 Bad Request");
    QTest::newRow("entry not whole") << command(R"({"command":"play","entry":1.5})", "KEY")
                                     << QByteArray("HTTP/1.1 400 Bad Request");
    QTest::newRow("entry as text") << command(R"({"command":"play","entry":"2"})", "KEY")
                                   << QByteArray("HTTP/1.1 400 Bad Request");
    QTest::newRow("body over the limit")
        << command(R"({"command":"next"})", "KEY", 100000) << QByteArray("HTTP/1.1 413 Content Too Large");
    QTest::newRow("length not a number")
        << QByteArray("POST /command?key=KEY HTTP/1.1\r\nContent-Length: ten\r\n\r\n")
        << QByteArray("HTTP/1.1 400 Bad Request");
    QTest::newRow("chunked body")
        << QByteArray(
               "POST /command?key=KEY HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n")
        << QByteArray("HTTP/1.1 411 Length Required");
    QTest::newRow("head over the limit")
        << "GET /?key=KEY HTTP/1.1\r\nX-Pad: " + QByteArray(9000, 'p') + "\r\n\r\n"
        << QByteArray("HTTP/1.1 431 Request Header Fields Too Large");
    QTest::newRow("a lesson's file asked for")
        << QByteArray("GET /files/1?key=KEY HTTP/1.1\r\n\r\n") << QByteArray("HTTP/1.1 404 Not Found");
    QTest::newRow("a path outside") << QByteArray("GET /../../etc/passwd?key=KEY HTTP/1.1\r\n\r\n")
                                    << QByteArray("HTTP/1.1 404 Not Found");
    QTest::newRow("command by GET") << QByteArray("GET /command?key=KEY HTTP/1.1\r\n\r\n")
                                    << QByteArray("HTTP/1.1 404 Not Found");
    QTest::newRow("a wrong key after a right one on the same connection")
        << QByteArray("GET /state?key=KEY HTTP/1.1\r\nHost: x\r\n\r\n" +
                      command(R"({"command":"next"})", "0000"))
        << QByteArray("HTTP/1.1 200 OK");
  }
  void badRequests() {
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, status);
    Served served;
    QCOMPARE(
        rawStatus(served.server.port(), QByteArray(bytes).replace("KEY", served.server.key().toLatin1())),
        status);
    // Whatever came after, nothing was played.
    QTest::qWait(50);
    QVERIFY(served.calls.isEmpty());
  }

  void liveStateOverAWebSocket() {
    Served served;
    QWebSocket phone;
    QStringList messages;
    connect(&phone, &QWebSocket::textMessageReceived, this, [&](const QString& text) { messages << text; });
    phone.open(QUrl(
        QStringLiteral("ws://127.0.0.1:%1/live?key=%2").arg(served.server.port()).arg(served.server.key())));
    QTRY_COMPARE(messages.size(), 1);
    QCOMPARE(QJsonDocument::fromJson(messages[0].toUtf8()).object().value("next").toInt(), 1);
    QTRY_COMPARE(served.server.phoneCount(), 1);
    served.server.setLesson({QStringLiteral("Rivers"),
                             QColor(0x00, 0x80, 0x00),
                             {"source.pptx", "delta.pdf", "www.example.org"},
                             {"PowerPoint", "PDF", "Web"},
                             3});
    QTRY_COMPARE(messages.size(), 2);
    QCOMPARE(QJsonDocument::fromJson(messages[1].toUtf8()).object().value("next").toInt(), 3);
    phone.close();
    QTRY_COMPARE(served.server.phoneCount(), 0);
  }

  void webSocketWithAWrongKeyIsRefused() {
    Served served;
    QWebSocket phone;
    bool connected = false, failed = false;
    connect(&phone, &QWebSocket::connected, this, [&] { connected = true; });
    connect(&phone, &QWebSocket::disconnected, this, [&] { failed = true; });
    phone.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/live?key=wrong").arg(served.server.port())));
    QTRY_VERIFY(failed);
    QVERIFY(!connected);
    QCOMPARE(served.server.phoneCount(), 0);
  }

  // "Disconnect all" closes every phone and makes a new key: the old address stops working.
  void disconnectAllMakesANewKey() {
    Served served;
    const QString oldKey = served.server.key();
    QWebSocket phone;
    phone.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/live?key=%2").arg(served.server.port()).arg(oldKey)));
    QTRY_COMPARE(served.server.phoneCount(), 1);
    served.server.disconnectAll();
    QTRY_COMPARE(phone.state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(served.server.phoneCount(), 0);
    QVERIFY(served.server.key() != oldKey);
    QVERIFY(served.server.joinUrl().toString().contains(served.server.key()));
    QCOMPARE(request(served.url("/state", oldKey)).status, 403);
    QCOMPARE(request(served.url("/state", served.server.key())).status, 200);
  }

  // Connections beyond the limit are turned away at once; one that says nothing is closed after a
  // while, and then there is room again.
  void connectionsAreBounded() {
    Served served;
    std::vector<std::unique_ptr<QTcpSocket>> idle;
    for (int i = 0; i < RemoteServer::MaxConnections; ++i) {
      idle.push_back(std::make_unique<QTcpSocket>());
      idle.back()->connectToHost(QHostAddress::LocalHost, served.server.port());
      QVERIFY(idle.back()->waitForConnected(3000));
    }
    QTest::qWait(100);
    QCOMPARE(
        rawStatus(served.server.port(), "GET /?key=" + served.server.key().toLatin1() + " HTTP/1.1\r\n\r\n"),
        QByteArray("HTTP/1.1 429 Too Many Requests"));
    for (auto& socket : idle) QTRY_COMPARE(socket->state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(request(served.url("/state", served.server.key())).status, 200);
  }

  // A flood of requests costs little: beyond the budget (of connections, and of requests a second)
  // each is answered 429, nothing more is played, and the server answers again a moment later.
  void floodIsAnsweredTooManyRequests() {
    Served served;
    const QByteArray next = command(R"({"command":"next"})", served.server.key());
    std::vector<std::unique_ptr<QTcpSocket>> flood;
    QList<QByteArray> answers;
    for (int i = 0; i < 3 * RemoteServer::MaxRequestsPerSecond; ++i) {
      flood.push_back(std::make_unique<QTcpSocket>());
      flood.back()->connectToHost(QHostAddress::LocalHost, served.server.port());
      flood.back()->write(next);
    }
    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(flood.begin(), flood.end(),
                                         [](const auto& socket) {
                                           return socket->canReadLine() ||
                                                  socket->state() == QAbstractSocket::UnconnectedState;
                                         }),
                             10000);
    int refused = 0, done = 0;
    for (const auto& socket : flood) {
      const QByteArray status = socket->readLine().trimmed();
      if (status == "HTTP/1.1 429 Too Many Requests")
        ++refused;
      else if (status == "HTTP/1.1 204 No Content")
        ++done;
      else
        QFAIL(qPrintable("unexpected answer: " + status));
    }
    QVERIFY2(refused > 0, "no request of the flood was refused");
    QCOMPARE(served.calls.size(), done);
    flood.clear();
    QTest::qWait(1100);
    QCOMPARE(request(served.url("/state", served.server.key())).status, 200);
  }

  void takenPortGivesTheNextFree() {
    QTcpServer other;
    QVERIFY(other.listen(QHostAddress::LocalHost, 18521));
    Served served(18521);
    QVERIFY(served.server.port() > 18521);
    QVERIFY(served.server.joinUrl().toString().contains(QStringLiteral(":%1/").arg(served.server.port())));
    const QString url = served.url("/state", served.server.key());
    served.server.stop();
    QVERIFY(!served.server.running());
    QCOMPARE(request(url).status, 0);  // nobody listens any more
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
};

QTEST_GUILESS_MAIN(TestRemoteServer)
#include "test_remote_server.moc"
