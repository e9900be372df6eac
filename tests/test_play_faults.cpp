// A play that goes wrong while the class watches: a missing file, the end of the lesson and a file
// no program opens, asked for from each place a play comes from. A teacher at the Run screen gets
// its messages; from anywhere else, or with another program in front, no message box stops the
// class: the fault is said in the status line, on the strip and on the phone, and the next press
// goes on with the next entry.
#include "ClassroomKeys.h"
#include "ControlNames.h"
#include "LessonStore.h"
#include "PlayFaults.h"
#include "RunScreen.h"
#include "Screens.h"
#include "SharedState.h"
#include "support/Controls.h"
#include "support/RemoteClients.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QUrlQuery>
#include <QtTest>

Q_DECLARE_METATYPE(PlayFault)

namespace {
enum class From { RunScreen, Key, Strip, Phone };

struct FaultyRun {
  TestEnvironment env;
  QStringList paths, titles;
  RunScreen screen{nullptr, App().work};
  remoteclient::Phone phone;

  // A lesson whose first play meets the fault; a second entry after it.
  explicit FaultyRun(PlayFault fault) {
    LessonContent lesson{QStringLiteral("Week 1"), QString(), 2, {}, {}};
    titles = {fault == PlayFault::Missing     ? "gone.pdf"
              : fault == PlayFault::NoProgram ? "notes.xyz"
                                              : "first.pdf",
              "after.pdf"};
    for (const QString& title : titles) {
      lesson.titles << title;
      lesson.paths << (title == "gone.pdf" ? env.folder() + "gone/" + title : env.makeFile("files/" + title));
    }
    if (fault == PlayFault::End) {  // one entry: its second play is past the end
      lesson.titles.removeLast();
      lesson.paths.removeLast();
    }
    paths = lesson.paths;
    env.writeLesson(1, lesson);
    App().work.number = 1;
    platform::hooks().openFails = [](const QString& path) { return path.endsWith(".xyz"); };
    QFile settings(SettingsFilePath());
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("[Remote]\nPort=18701\n");
    settings.close();
    screen.show();
    Click(&screen, control::run::Strip);
    Click(&screen, control::run::Remote);
    const QUrl address(screen.findChild<QLabel*>(control::remote::Address)->text());
    QCOMPARE(phone.join(quint16(address.port()), QUrlQuery(address).queryItemValue("key")), 200);
  }

  QWidget* strip() { return screen.findChild<QWidget*>(control::strip::Window); }

  void press(From from) {
    switch (from) {
      case From::RunScreen: return QTest::keyClick(GridOf(&screen), Qt::Key_Space);
      case From::Key: emit screen.findChild<ClassroomKeys*>()->next(); return;
      case From::Strip: return Click(strip(), control::strip::PlayNext);
      case From::Phone: QCOMPARE(phone.ask("POST", "/command", R"({"command":"next"})").status, 204); return;
    }
  }

  QString statusLine() { return screen.findChild<QLabel*>(control::run::Status)->text(); }
  QString stripNotice() { return strip()->findChild<QLabel*>(control::strip::Notice)->text(); }
  QString phoneNotice() {
    return QJsonDocument::fromJson(phone.ask("GET", "/state").body).object().value("notice").toString();
  }
};
}  // namespace

class TestPlayFaults : public QObject {
  Q_OBJECT
 private slots:
  // Each source of a play against each fault: the message the teacher gets, or none.
  void toldWhereTheTeacherIs_data() {
    QTest::addColumn<From>("from");
    QTest::addColumn<PlayFault>("fault");
    QTest::addColumn<QString>("message");  // empty: told quietly
    const QList<std::pair<const char*, From>> sources{{"Run screen", From::RunScreen},
                                                      {"classroom key", From::Key},
                                                      {"strip", From::Strip},
                                                      {"phone", From::Phone}};
    for (const auto& [name, from] : sources) {
      const bool atScreen = from == From::RunScreen;
      QTest::addRow("%s, missing file", name)
          << from << PlayFault::Missing << (atScreen ? "File not found" : "");
      QTest::addRow("%s, end of lesson", name) << from << PlayFault::End << (atScreen ? "End of Lesson" : "");
      QTest::addRow("%s, no program", name) << from << PlayFault::NoProgram << QString();
    }
  }
  void toldWhereTheTeacherIs() {
    QFETCH(From, from);
    QFETCH(PlayFault, fault);
    QFETCH(QString, message);
    FaultyRun run(fault);
    const QString keysStatus = run.statusLine();
    if (fault == PlayFault::End) {
      run.press(from);
      QTRY_COMPARE(run.env.started, QStringList{run.paths[0]});
    }
    const int alerts = run.env.alerts;
    run.press(from);
    QString notice;
    if (fault == PlayFault::Missing) notice = FaultNotice(fault, "gone.pdf");
    if (fault == PlayFault::End) notice = FaultNotice(fault);
    if (fault == PlayFault::NoProgram) notice = FaultNotice(fault, "notes.xyz", FileKindText(run.paths[0]));
    if (message.isEmpty()) {
      QTRY_COMPARE(run.statusLine(), notice);
      QCOMPARE(run.stripNotice(), notice);
      QCOMPARE(run.phoneNotice(), notice);
      QVERIFY(run.env.alerts > alerts);
      QVERIFY(run.env.messages.isEmpty());
    } else {
      QCOMPARE(run.env.messageTitles(), QStringList{message});
      QCOMPARE(run.statusLine(), keysStatus);
      QCOMPARE(run.stripNotice(), QString());
      QCOMPARE(run.phoneNotice(), QString());
    }
    // The next press goes on with the entry after the fault, and the notice goes with it.
    if (fault != PlayFault::End) {
      run.press(from);
      QTRY_COMPARE(run.env.started.last(), run.paths[1]);
      QTRY_COMPARE(run.stripNotice(), QString());
      QCOMPARE(run.phoneNotice(), QString());
    }
  }

  void kindOfAFile_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("kind");
    QTest::newRow("known") << "/x/notes.pdf"
                           << "PDF document";
    QTest::newRow("unknown extension") << "/x/notes.xyz"
                                       << ".xyz file";
    QTest::newRow("no extension") << "/x/notes"
                                  << "a file without an extension";
  }
  void kindOfAFile() {
    QFETCH(QString, path);
    QFETCH(QString, kind);
    QCOMPARE(FileKindText(path), kind);
  }
};

QTEST_MAIN(TestPlayFaults)
#include "test_play_faults.moc"
