// The Run screen's phone remote: switched on and off with the screen, its window with the code,
// a phone's tap playing through the screen's own operation, and none while a message waits.
#include "Rwfilesdef.h"
#include "TRunF.h"
#include "support/Controls.h"
#include "support/TestEnvironment.h"
#include "support/WhenModal.h"

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>
#include <QtTest>

namespace {
void writeSettings(const QByteArray& content) {
  QFile file(SettingsFilePath());
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(content);
}

// A phone's tap: the command posted to the address the Run screen's window shows.
int tap(const QUrl& address, const QByteArray& json) {
  QUrl url = address;
  url.setHost(QStringLiteral("127.0.0.1"));
  url.setPath(QStringLiteral("/command"));
  QNetworkAccessManager manager;
  QNetworkRequest request(url);
  request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
  QNetworkReply* reply = manager.post(request, json);
  if (!QTest::qWaitFor([reply] { return reply->isFinished(); }, 5000)) return 0;
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  delete reply;
  return status;
}

struct RemoteRun {
  TestEnvironment env;
  QStringList paths;
  TRunF screen{nullptr};

  RemoteRun() {
    LessonContent lesson{QStringLiteral("Rivers"), QString(), 2, {}, {}};
    for (const char* name : {"source.pdf", "delta.pdf", "sea.pdf"}) {
      lesson.titles << QLatin1String(name);
      lesson.paths << env.makeFile(QStringLiteral("files/") + QLatin1String(name));
    }
    paths = lesson.paths;
    env.writeLesson(1, lesson);
    CurrentLessonNumber = 1;
    screen.show();
  }
  QLabel* label(const char* name) { return screen.findChild<QLabel*>(name); }
  QUrl address() { return QUrl(label("LabelAddress")->text()); }
};
}  // namespace

class TestRunRemote : public QObject {
  Q_OBJECT
 private slots:
  void switchedOnShowsTheCodeAndPlays() {
    RemoteRun run;
    writeSettings("[Remote]\nPort=18441\n");
    // The remote's window comes with its module, the first time it is switched on.
    QVERIFY(!run.screen.findChild<QWidget*>("RemotePanel"));
    Click(&run.screen, "RemoteButton");
    auto* panel = run.screen.findChild<QWidget*>("RemotePanel");
    QVERIFY(panel && panel->isVisible());
    QVERIFY(!run.label("QrCode")->pixmap().isNull());
    const QUrl address = run.address();
    QCOMPARE(address.port(), 18441);
    QCOMPARE(QUrlQuery(address).queryItemValue("key").size(), 32);
    QCOMPARE(run.label("LabelPhones")->text(), QStringLiteral("No phone connected yet"));

    QCOMPARE(tap(address, R"({"command":"next"})"), 204);
    QTRY_COMPARE(run.env.started, QStringList{run.paths[0]});
    QCOMPARE(tap(address, R"({"command":"play","entry":3})"), 204);
    QTRY_COMPARE(run.env.started, (QStringList{run.paths[0], run.paths[2]}));
    QCOMPARE(tap(address, R"({"command":"back"})"), 204);
    QTRY_COMPARE(run.env.started, (QStringList{run.paths[0], run.paths[2], run.paths[1]}));

    // Closing the screen switches the remote off: the address answers no more.
    run.screen.done(1);
    QVERIFY(!panel->isVisible());
    QCOMPARE(tap(address, R"({"command":"next"})"), 0);
    QCOMPARE(run.env.started.size(), 3);
  }

  // "Disconnect all phones" makes a new code: the old address is refused.
  void disconnectAllRenewsTheCode() {
    RemoteRun run;
    writeSettings("[Remote]\nPort=18451\n");
    Click(&run.screen, "RemoteButton");
    const QUrl old = run.address();
    Click(run.screen.findChild<QWidget*>("RemotePanel"), "DisconnectButton");
    QVERIFY(run.address() != old);
    QCOMPARE(tap(old, R"({"command":"next"})"), 403);
    QCOMPARE(tap(run.address(), R"({"command":"next"})"), 204);
  }

  // While a message waits for the teacher, a tap plays nothing and the phone is told why.
  void nothingPlaysWhileAMessageWaits() {
    RemoteRun run;
    writeSettings("[Remote]\nPort=18461\n");
    Click(&run.screen, "RemoteButton");
    int status = 0;
    WhenModalShows<QDialog>([&](QDialog* message) {
      status = tap(run.address(), R"({"command":"next"})");
      message->reject();
    });
    QDialog message(&run.screen);
    message.setObjectName("message");
    message.exec();
    QCOMPARE(status, 409);
    QTest::qWait(50);
    QVERIFY(run.env.started.isEmpty());
  }

  void badPortSettingIsSaid() {
    RemoteRun run;
    writeSettings("[Remote]\nPort=abc\n");
    Click(&run.screen, "RemoteButton");
    QVERIFY(
        run.label("StatusLine")->text().startsWith("The settings file's Port=abc is no port number, so "));
    QVERIFY(run.screen.findChild<QWidget*>("RemotePanel")->isVisible());
  }
};

QTEST_MAIN(TestRunRemote)
#include "test_run_remote.moc"
