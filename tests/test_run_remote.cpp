// The Run screen's phone remote: switched on and off with the screen, its window with the code
// that closes by itself once a phone has joined and comes back with "Show code", a new phone
// waiting for the teacher's yes, a phone's tap playing through the screen's own operation, and
// none while a message waits.
#include "ControlNames.h"
#include "LessonStore.h"
#include "RemoteServer.h"
#include "RunScreen.h"
#include "Screens.h"
#include "SharedScreen.h"
#include "support/Controls.h"
#include "support/RemoteClients.h"
#include "support/TestEnvironment.h"
#include "support/WhenModal.h"

#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTimer>
#include <QUrlQuery>
#include <QtTest>

using remoteclient::Phone;

namespace {
void writeSettings(const QByteArray& content) {
  QFile file(SettingsFilePath());
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(content);
}

struct RemoteRun {
  TestEnvironment env;
  QStringList paths;
  RunScreen screen{nullptr, App().work};

  explicit RemoteRun(int port) {
    LessonContent lesson{QStringLiteral("Rivers"), QString(), 2, {}, {}};
    for (const char* name : {"source.pdf", "delta.pdf", "sea.pdf"}) {
      lesson.titles << QLatin1String(name);
      lesson.paths << env.makeFile(QStringLiteral("files/") + QLatin1String(name));
    }
    paths = lesson.paths;
    env.writeLesson(1, lesson);
    App().work.number = 1;
    writeSettings(QStringLiteral("[Remote]\nPort=%1\n").arg(port).toLatin1());
    screen.show();
  }
  QWidget* panel() { return screen.findChild<QWidget*>(control::remote::Window); }
  QLabel* label(const QString& name) { return screen.findChild<QLabel*>(name); }
  QUrl address() { return QUrl(label(control::remote::Address)->text()); }
  bool codeShown() {
    return panel()->isVisible() && panel()->findChild<QWidget*>(control::remote::CodeSection)->isVisible();
  }
  // A phone that scans the code on the window.
  Phone scan(int expectedStatus = 200) {
    Phone phone;
    const int status = phone.join(quint16(address().port()), QUrlQuery(address()).queryItemValue("key"));
    if (status != expectedStatus) qWarning("the phone's scan was answered %d", status);
    return phone;
  }
  static int tap(const Phone& phone, const QByteArray& json) {
    return phone.ask("POST", "/command", json).status;
  }
};
}  // namespace

class TestRunRemote : public QObject {
  Q_OBJECT
 private slots:
  void switchedOnShowsTheCodeAndPlays() {
    RemoteRun run(18441);
    // The remote's window comes with its module, the first time it is switched on.
    QVERIFY(!run.panel());
    QVERIFY(!ButtonOf(&run.screen, control::run::ShowCode)->isVisible());
    Click(&run.screen, control::run::Remote);
    QVERIFY(run.codeShown());
    QVERIFY(ButtonOf(&run.screen, control::run::ShowCode)->isVisible());
    QVERIFY(!run.label(control::remote::Code)->pixmap().isNull());
    const QUrl address = run.address();
    QCOMPARE(address.port(), 18441);
    QCOMPARE(QUrlQuery(address).queryItemValue("key").size(), 32);
    QCOMPARE(run.label(control::remote::Phones)->text(), QStringLiteral("No phone connected yet"));

    const Phone phone = run.scan();
    // A phone has joined: the code closes by itself, and no other phone can use it now.
    QTRY_VERIFY(!run.panel()->isVisible());
    QCOMPARE(run.scan(403).cookie, QByteArray());

    QCOMPARE(RemoteRun::tap(phone, R"({"command":"next"})"), 204);
    QTRY_COMPARE(run.env.started, QStringList{run.paths[0]});
    QCOMPARE(RemoteRun::tap(phone, R"({"command":"play","entry":3})"), 204);
    QTRY_COMPARE(run.env.started, (QStringList{run.paths[0], run.paths[2]}));
    QCOMPARE(RemoteRun::tap(phone, R"({"command":"back"})"), 204);
    QTRY_COMPARE(run.env.started, (QStringList{run.paths[0], run.paths[2], run.paths[1]}));

    // Closing the screen switches the remote off: the address answers no more.
    run.screen.done(1);
    QVERIFY(!run.panel()->isVisible());
    QCOMPARE(RemoteRun::tap(phone, R"({"command":"next"})"), 0);
    QCOMPARE(run.env.started.size(), 3);
  }

  // A phone blacks the projector out and brings it back; the phones are told which it is.
  void phoneBlacksOut() {
    RemoteRun run(18449);
    Click(&run.screen, control::run::Remote);
    const Phone phone = run.scan();
    auto* cover = run.screen.findChild<QWidget*>(control::run::BlackOutCover);
    const auto blackedOut = [&] {
      return QJsonDocument::fromJson(phone.ask("GET", "/state").body).object().value("blackedOut").toBool();
    };
    QVERIFY(!blackedOut());
    QCOMPARE(RemoteRun::tap(phone, R"({"command":"blackout"})"), 204);
    QTRY_VERIFY(cover->isVisible());
    QVERIFY(blackedOut());
    QCOMPARE(RemoteRun::tap(phone, R"({"command":"blackout"})"), 204);
    QTRY_VERIFY(!cover->isVisible());
    QVERIFY(!blackedOut());
  }

  // "Show code" on the Run screen and on the strip brings the code back; it closes by itself after
  // five minutes, or when the teacher closes its window.
  void showCodeBringsItBack_data() {
    QTest::addColumn<bool>("fromStrip");
    QTest::newRow("on the Run screen") << false;
    QTest::newRow("on the strip") << true;
  }
  void showCodeBringsItBack() {
    QFETCH(bool, fromStrip);
    RemoteRun run(18445);
    Click(&run.screen, control::run::Strip);
    auto* strip = run.screen.findChild<QWidget*>(control::strip::Window);
    QVERIFY(!ButtonOf(strip, control::strip::ShowCode)->isVisible());
    Click(&run.screen, control::run::Remote);
    QVERIFY(ButtonOf(strip, control::strip::ShowCode)->isVisible());
    QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(strip->geometry()));
    auto* timer = run.panel()->findChild<QTimer*>(control::remote::CodeTimer);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 5 * 60 * 1000);
    timer->setInterval(50);
    QTRY_VERIFY(!run.panel()->isVisible());
    fromStrip ? Click(strip, control::strip::ShowCode) : Click(&run.screen, control::run::ShowCode);
    QVERIFY(run.codeShown());
    run.scan();
    QTRY_VERIFY(!run.panel()->isVisible());

    Click(&run.screen, control::run::ShowCode);
    run.panel()->close();
    QVERIFY(!run.panel()->isVisible());
    run.scan(403);
    QCOMPARE(run.screen.findChild<RemoteServer*>()->phoneCount(), 1);

    Click(&run.screen, control::run::Remote);
    QVERIFY(!ButtonOf(strip, control::strip::ShowCode)->isVisible());
    QVERIFY(!ButtonOf(&run.screen, control::run::ShowCode)->isVisible());
  }

  // With "Ask me before a new phone joins", a phone that scans waits until the teacher lets it
  // join; the window lists the phones, each with "Disconnect".
  void aNewPhoneWaitsForTheTeacher() {
    RemoteRun run(18447);
    Click(&run.screen, control::run::Remote);
    auto* ask = run.panel()->findChild<QCheckBox*>(control::remote::AskBeforeJoining);
    QVERIFY(!ask->isChecked());  // the offscreen test screen is nobody's projector
    ask->setChecked(true);
    const Phone phone = run.scan();
    QTRY_VERIFY(run.label(control::remote::Phone(1)));
    QVERIFY(run.label(control::remote::Phone(1))->text().contains("asks to join"));
    QCOMPARE(RemoteRun::tap(phone, R"({"command":"next"})"), 403);
    // Closed by the timer, the code goes; the question stays while the phone waits.
    run.panel()->findChild<QTimer*>(control::remote::CodeTimer)->setInterval(10);
    run.panel()->findChild<QTimer*>(control::remote::CodeTimer)->start();
    QTRY_VERIFY(!run.panel()->findChild<QWidget*>(control::remote::CodeSection)->isVisible());
    QVERIFY(run.panel()->isVisible());

    Click(run.panel(), control::remote::LetJoin(1));
    QTRY_VERIFY(!run.panel()->isVisible());
    QCOMPARE(RemoteRun::tap(phone, R"({"command":"next"})"), 204);
    QTRY_COMPARE(run.env.started, QStringList{run.paths[0]});

    Click(&run.screen, control::run::ShowCode);
    QCOMPARE(run.label(control::remote::Phones)->text(), QStringLiteral("1 phone connected"));
    QVERIFY(run.label(control::remote::Phone(1))->text().startsWith("Phone 1 ("));
    Click(run.panel(), control::remote::Disconnect(1));
    QTRY_COMPARE(run.label(control::remote::Phones)->text(), QStringLiteral("No phone connected yet"));
    QCOMPARE(RemoteRun::tap(phone, R"({"command":"next"})"), 403);
    QCOMPARE(run.env.started.size(), 1);
  }

  // "Disconnect all phones" makes a new code: the old address is refused.
  void disconnectAllRenewsTheCode() {
    RemoteRun run(18451);
    Click(&run.screen, control::run::Remote);
    const QUrl old = run.address();
    const Phone phone = run.scan();
    Click(&run.screen, control::run::ShowCode);
    Click(run.panel(), control::remote::DisconnectAll);
    QVERIFY(run.address() != old);
    QCOMPARE(RemoteRun::tap(phone, R"({"command":"next"})"), 403);
    QCOMPARE(RemoteRun::tap(run.scan(), R"({"command":"next"})"), 204);
  }

  // While a message waits for the teacher, a tap plays nothing and the phone is told why.
  void nothingPlaysWhileAMessageWaits() {
    RemoteRun run(18461);
    Click(&run.screen, control::run::Remote);
    const Phone phone = run.scan();
    int status = 0;
    WhenModalShows<QDialog>([&](QDialog* message) {
      status = RemoteRun::tap(phone, R"({"command":"next"})");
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
    RemoteRun run(0);
    writeSettings("[Remote]\nPort=abc\n");
    Click(&run.screen, control::run::Remote);
    QVERIFY(run.label(control::run::Status)
                ->text()
                .startsWith("The settings file's Port=abc is no port number, so "));
    QVERIFY(run.panel()->isVisible());
  }

  // Where the class can see the Run screen, a new phone waits for the teacher by default.
  void classCanSee_data() {
    QTest::addColumn<QList<ScreenFacts>>("screens");  // the first is the Run screen's
    QTest::addColumn<bool>("seen");
    const ScreenFacts laptop{"eDP-1", "AUO", "0x243D", QRect(0, 0, 1920, 1080), true};
    QTest::newRow("the laptop alone") << QList<ScreenFacts>{laptop} << false;
    QTest::newRow("the laptop, a projector beside it")
        << QList<ScreenFacts>{laptop, {"HDMI-1", "EPSON", "EB-W49", QRect(1920, 0, 1280, 800), false}}
        << false;
    QTest::newRow("on the projector beside the laptop")
        << QList<ScreenFacts>{{"HDMI-1", "EPSON", "EB-W49", QRect(1920, 0, 1280, 800), false}, laptop}
        << true;
    QTest::newRow("mirrored") << QList<ScreenFacts>{laptop,
                                                    {"HDMI-1", "", "", QRect(0, 0, 1920, 1080), false}}
                              << true;
    QTest::newRow("a projector alone, by its name")
        << QList<ScreenFacts>{{"HDMI-1", "BenQ", "Projector MW560", QRect(0, 0, 1280, 800), true}} << true;
  }
  void classCanSee() {
    QFETCH(QList<ScreenFacts>, screens);
    QFETCH(bool, seen);
    QCOMPARE(ClassCanSee(screens.first(), screens), seen);
  }
};

QTEST_MAIN(TestRunRemote)
#include "test_run_remote.moc"
