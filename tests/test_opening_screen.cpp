// The opening screen and the end screen, driven offscreen through the platform hooks.
#include "ControlNames.h"
#include "EndScreen.h"
#include "ErrorHandler.h"
#include "LessonImage.h"
#include "LessonPackage.h"
#include "LessonStore.h"
#include "LessonText.h"
#include "OpeningScreen.h"
#include "Screens.h"
#include "SetupScreen.h"
#include "support/Controls.h"
#include "support/LessonScreens.h"
#include "support/TestEnvironment.h"
#include "support/WhenModal.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtTest>

// Each test makes its own TestEnvironment, which records messages, opened addresses and exit codes
// instead of showing or carrying them out.
class TestOpeningScreen : public QObject {
  Q_OBJECT
 private slots:
  // Size, colours, texts and tool tips are compared with fixed values, so any change to the
  // layout's constants fails here.
  void looksAsGiven() {
    TestEnvironment env;
    OpeningScreen intro;
    intro.show();
    QCOMPARE(intro.size(), QSize(592, 384));
    QCOMPARE(intro.windowTitle(), QString());
    QCOMPARE(intro.palette().color(QPalette::Window), QColor(0xF2, 0xF2, 0xF2));
    QCOMPARE(ButtonOf(&intro, control::opening::Preload)->text(),
             QStringLiteral("Pre-load / Create\na\nlesson sequence"));
    QCOMPARE(ButtonOf(&intro, control::opening::Run)->text(), QStringLiteral("Run\na\nlesson sequence"));
    QCOMPARE(ButtonOf(&intro, control::opening::Help)->toolTip(), QStringLiteral("Open the Help-file"));
    QCOMPARE(ButtonOf(&intro, control::opening::Exit)->toolTip(), QStringLiteral("Close Orvane"));
    QCOMPARE(intro.findChild<QLabel*>(control::opening::Title)->text(), QStringLiteral("Orvane"));
    QCOMPARE(intro.findChild<QLabel*>(control::opening::About)->text(), QStringLiteral("About Orvane..."));
    QCOMPARE(intro.findChild<QLabel*>(control::opening::Feedback)->text(),
             QStringLiteral("Send us your feedback"));
    QCOMPARE(intro.findChild<QLabel*>(control::opening::Picture)->size(), QSize(130, 190));
    QVERIFY(
        intro.findChild<QLabel*>(control::opening::Welcome)
            ->text()
            .startsWith("<B><FONT color=\"#0080C0\">Welcome to Orvane.</FONT></B><BR>This free software"));
    // Every control lies inside the window, none on top of another.
    const auto controls = intro.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    // Only direct children are compared, and each ordered pair is tried, so an overlap is reported
    // with both names.
    for (QWidget* a : controls) {
      QVERIFY2(intro.rect().contains(a->geometry()), qPrintable(a->objectName()));
      for (QWidget* b : controls)
        if (a != b)
          QVERIFY2(!a->geometry().intersects(b->geometry()),
                   qPrintable(a->objectName() + " " + b->objectName()));
    }
  }

  // A packed lesson chosen with "Unpack a lesson…" comes into the library and opens on the Setup
  // screen; a damaged one is explained and adds nothing.
  void unpackShowsTheLessonOnTheSetupScreen() {
    TestEnvironment env;
    QTemporaryDir stick;
    const QString archive = QDir(stick.path()).filePath("Owls.orvane-lesson");
    // Lesson 1 is written and read back so PackLesson has a working lesson to pack.
    env.writeLesson(1, {"Owls", "Science", 0, {"Notes"}, {env.makeFile("notes.txt", 40)}});
    QVERIFY(ReadWorkingLesson(1));
    QVERIFY(PackLesson(App().work.lesson, archive).written);
    OpeningScreen intro;
    // Unpacking reaches the opening screen through App().opening, so it is set to the local screen
    // and cleared after the click, before `intro` is destroyed.
    App().opening = &intro;
    intro.show();
    env.chosenFiles << archive;
    QString shownName;
    WhenModalShows<SetupScreen>([&](SetupScreen* setup) {
      // The Setup screen shows modally, and the callback only reads its banner.
      shownName = setup->findChild<QLabel*>(control::playlist::Banner)->text();
    });
    QTest::mouseClick(ButtonOf(&intro, control::opening::Unpack), Qt::LeftButton);
    App().opening = nullptr;
    QCOMPARE(env.messageTitles(), QStringList{"Lesson unpacked"});
    // Lesson 1 already holds the name, so the unpacked copy becomes lesson 2, named "Owls (2)",
    // with its files in a folder of that name.
    QVERIFY2(shownName.contains("Owls (2)"), qPrintable(shownName));
    QVERIFY(ReadWorkingLesson(2));
    QVERIFY(App().work.lesson.entries[0].path.startsWith(
        QDir(env.lessonFolder()).filePath("Lesson files/Owls (2)/")));
  }

  void damagedPackIsExplained() {
    TestEnvironment env;
    QTemporaryDir stick;
    const QString archive = QDir(stick.path()).filePath("Broken.orvane-lesson");
    QFile file(archive);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file has the package's extension but a short text that is no lesson.
    file.write("PK this is not a lesson");
    file.close();
    OpeningScreen intro;
    App().opening = &intro;
    intro.show();
    env.chosenFiles << archive;
    QTest::mouseClick(ButtonOf(&intro, control::opening::Unpack), Qt::LeftButton);
    App().opening = nullptr;
    QCOMPARE(env.messageTitles(), QStringList{"Lesson not unpacked"});
    QVERIFY(env.messages.first().content.contains("Broken.orvane-lesson"));
    // Nothing is left behind: no lesson and no entry at all in the lesson folder.
    QVERIFY(!AnyLessonExists());
    QCOMPARE(QDir(env.lessonFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
  }

  // A file chosen there that is neither a packed lesson nor a lesson is refused, and adds nothing.
  void unpackRefusesWhatIsNoLesson() {
    TestEnvironment env;
    OpeningScreen intro;
    App().opening = &intro;
    intro.show();
    // A 3000-byte text file, which neither by name nor by content is a lesson.
    env.chosenFiles << env.makeFile("notes.txt", 3000);
    QTest::mouseClick(ButtonOf(&intro, control::opening::Unpack), Qt::LeftButton);
    App().opening = nullptr;
    QCOMPARE(env.messageTitles(), QStringList{"Not an Orvane lesson"});
    QVERIFY(env.messages.first().content.contains("notes.txt"));
    QVERIFY(!AnyLessonExists());
    QCOMPARE(QDir(env.lessonFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
  }

  // Any lesson at all enables Run, whatever its number: lesson 1000 alone does, as lesson 1 does.
  void runButtonFollowsLessons_data() {
    QTest::addColumn<QList<int>>("lessons");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("none") << QList<int>{} << false;
    QTest::newRow("only 1000") << QList<int>{1000} << true;
    QTest::newRow("1") << QList<int>{1} << true;
  }
  void runButtonFollowsLessons() {
    QFETCH(QList<int>, lessons);
    QFETCH(bool, enabled);
    TestEnvironment env;
    for (int n : lessons) env.writeLesson(n, {"L", "", 0, {}, {}});
    OpeningScreen intro;
    intro.show();
    QCOMPARE(intro.lessonsExist(), enabled);
    QCOMPARE(ButtonOf(&intro, control::opening::Run)->isEnabled(), enabled);
    // Showing the screen leaves problem reports switched on.
    QVERIFY(ProblemReportsOn());
  }

  void firstShowReadsTheSelection_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<int>("current");
    QTest::newRow("no file") << QByteArray() << 0;
    // "abc" is not a number and reads as 0, as a missing file does; both replace the 77 set before
    // showing.
    QTest::newRow("5") << QByteArray("[Lessons]\nSelected=5\n") << 5;
    QTest::newRow("abc") << QByteArray("[Lessons]\nSelected=abc\n") << 0;
  }
  void firstShowReadsTheSelection() {
    QFETCH(QByteArray, settings);
    QFETCH(int, current);
    TestEnvironment env;
    // isNull tells the "no file" row's empty QByteArray from written settings.
    if (!settings.isNull()) {
      QFile file(SettingsFilePath());
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(settings);
    }
    App().work.number = 77;
    OpeningScreen intro;
    intro.show();
    QCOMPARE(App().work.number, current);
    // Only the first showing reads it.
    App().work.number = 9;
    intro.hide();
    intro.show();
    QCOMPARE(App().work.number, 9);
  }

  // The help file's path reaches the desktop exactly as it is, whatever script the folders of a
  // portable copy are named in.
  void helpOpensTheHelpFile_data() {
    QTest::addColumn<QString>("copyFolder");  // where the portable copy lies, below the test's folder
    QTest::newRow("the test's own folder") << QString();
    QTest::newRow("Cyrillic") << QStringLiteral("Учитель/Orvane");
    QTest::newRow("Greek") << QStringLiteral("Δάσκαλος/Orvane");
    QTest::newRow("Chinese") << QStringLiteral("教师/Orvane");
  }
  void helpOpensTheHelpFile() {
    QFETCH(QString, copyFolder);
    TestEnvironment env;
    // Each row puts a copy below the test's folder, in folders named in another script.
    const QString folder = QDir(env.folder()).filePath(copyFolder);
    if (!copyFolder.isEmpty()) {
      QVERIFY(QDir().mkpath(folder + QStringLiteral("/Lessons")));
      // The program's location and a Lessons folder beside it are set before SetLessonFolder, and
      // the help file is expected below that same folder.
      SetProgramPath(folder + QStringLiteral("/orvane"));
      SetLessonFolder();
    }
    OpeningScreen intro;
    intro.show();
    QTest::mouseClick(ButtonOf(&intro, control::opening::Help), Qt::LeftButton);
    // The path is compared in native separators, with no other conversion, so any loss in the
    // non-Latin folder names would show.
    QCOMPARE(env.opened,
             QStringList{QDir::toNativeSeparators(QDir(folder).filePath("Help/OrvaneHelp.html"))});
    QVERIFY(env.messages.isEmpty());  // a missing help file is the desktop's affair
  }

  void links_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("address");
    // Target "1" and any unknown target open the same address; only "2" opens the other.
    QTest::newRow("1") << "1"
                       << "https://www.example.org/orvane";
    QTest::newRow("2") << "2"
                       << "https://www.example.com/halvorine";
    QTest::newRow("other") << "7"
                           << "https://www.example.org/orvane";
  }
  void links() {
    QFETCH(QString, target);
    QFETCH(QString, address);
    TestEnvironment env;
    OpeningScreen intro;
    // The signal is emitted directly, as a click on a link would emit it.
    emit intro.findChild<QLabel*>(control::opening::Links)->linkActivated(target);
    QCOMPARE(env.opened, QStringList{address});
  }

  void feedback_data() {
    QTest::addColumn<platform::Answer>("answer");
    QTest::addColumn<QStringList>("opened");  // what the desktop is asked to open
    const QString mail = QStringLiteral(
        "mailto:feedback@example.org?Subject=Orvane 2.0 - feedback&Body=Dear "
        "Orvane team, I have the following thoughts about your Orvane software: ");
    // OK hands the mail address to the desktop; Cancel opens nothing.
    QTest::newRow("OK") << platform::Answer::Ok << QStringList{mail};
    QTest::newRow("Cancel") << platform::Answer::Cancel << QStringList();
  }
  void feedback() {
    QFETCH(platform::Answer, answer);
    QFETCH(QStringList, opened);
    TestEnvironment env;
    env.answers << answer;
    OpeningScreen intro;
    intro.show();
    QTest::mouseClick(intro.findChild<QLabel*>(control::opening::Feedback), Qt::LeftButton);
    QCOMPARE(env.messages.size(), 1);
    QCOMPARE(env.messages[0].instruction, QStringLiteral("Your Feedback"));
    QCOMPARE(env.messages[0].buttons, platform::Buttons::OkCancel);
    QVERIFY(
        env.messages[0].content.startsWith("We hope you enjoy using Orvane, and we are always happy to hear "
                                           "your thoughts, feedback, suggestions, "
                                           "etc.\n\nTo send us an email now, click 'OK'.    We look forward "
                                           "to hearing from you - thank you.\n\n"));
    QCOMPARE(env.opened, opened);
    for (const QString& target : env.opened) {
      // What the desktop finally gets is a valid address with the same subject.
      const QUrl url(platform::DesktopUrl(target));
      QVERIFY(url.isValid());
      QCOMPARE(url.scheme(), QStringLiteral("mailto"));
      QVERIFY(url.query(QUrl::FullyDecoded).contains("Subject=Orvane 2.0 - feedback"));
    }
  }

  void escapeDoesNotCloseTheMainWindow() {
    TestEnvironment env;
    OpeningScreen intro;
    intro.show();
    QTest::keyClick(&intro, Qt::Key_Escape);
    QVERIFY(intro.isVisible());
  }

  void desktopAddresses_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("url");
    // An address without a scheme gets http, and a path becomes a file URL.
    QTest::newRow("www") << "www.example.org/page"
                         << "http://www.example.org/page";
    QTest::newRow("https") << "https://example.org/a b"
                           << "https://example.org/a%20b";
    QTest::newRow("file") << "/tmp/My Lesson/a.pdf"
                          << "file:///tmp/My Lesson/a.pdf";
    // Addresses that older lessons hold as they were typed.
    QTest::newRow("site and path") << "example.org/rivers"
                                   << "http://example.org/rivers";
    QTest::newRow("Www in capitals") << "Www.Example.org/maps"
                                     << "http://www.example.org/maps";
    QTest::newRow("HTTPS in capitals") << "HTTPS://EXAMPLE.ORG/Maps"
                                       << "https://example.org/Maps";
  }
  void desktopAddresses() {
    QFETCH(QString, target);
    QFETCH(QString, url);
    // Both sides go through QUrl and full encoding, so the blank in "a b" becomes %20 on each.
    QCOMPARE(QUrl(platform::DesktopUrl(target)).toString(QUrl::FullyEncoded),
             QUrl(url).toString(QUrl::FullyEncoded));
  }

  void endScreenSavesTheSelection_data() {
    QTest::addColumn<QString>("how");
    // Every way of leaving the end screen must end the program and save the selection.
    QTest::newRow("Exit button") << "button";
    QTest::newRow("letter key") << "key A";
    QTest::newRow("Escape") << "key Escape";
    QTest::newRow("picture") << "picture";
    QTest::newRow("strip") << "strip";
    QTest::newRow("close box") << "close";
  }
  void endScreenSavesTheSelection() {
    QFETCH(QString, how);
    TestEnvironment env;
    {
      QFile file(SettingsFilePath());
      QVERIFY(file.open(QIODevice::WriteOnly));
      // Another group is written first, to prove that saving adds the selection without dropping
      // other keys.
      file.write("[Other]\nKey=1\n");
    }
    App().work.number = 37;
    EndScreen screen;
    screen.show();
    // Waiting for the window to be exposed lets the clicks and keys reach a shown window.
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    if (how == "button")
      QTest::mouseClick(screen.findChild<QPushButton*>(control::end::Exit), Qt::LeftButton);
    if (how == "key A") QTest::keyClick(&screen, Qt::Key_A);
    if (how == "key Escape") QTest::keyClick(&screen, Qt::Key_Escape);
    if (how == "picture")
      QTest::mouseClick(screen.findChild<QWidget*>(control::end::Picture), Qt::LeftButton);
    if (how == "strip")
      QTest::mouseClick(screen.findChild<QWidget*>(control::end::Panel), Qt::LeftButton, {}, QPoint(5, 5));
    if (how == "close") screen.close();
    // Each way exits exactly once with code 0 and stores 37 under Lessons/Selected.
    QCOMPARE(env.exitCodes, QList<int>{0});
    QSettings settings(SettingsFilePath(), QSettings::IniFormat);
    QCOMPARE(settings.value("Lessons/Selected").toInt(), 37);
    QCOMPARE(settings.value("Other/Key").toInt(), 1);
  }

  void endScreenCentresItsButton() {
    TestEnvironment env;
    EndScreen screen;
    // Leaving any maximised or full-screen state lets resize set 1000 by 700.
    screen.setWindowState(Qt::WindowNoState);
    screen.resize(1000, 700);
    screen.show();
    // QTRY waits for the layout; with a 287-wide button, (1000 − 287) / 2 is 356.5, and the button
    // stands at 357.
    QTRY_COMPARE(screen.findChild<QPushButton*>(control::end::Exit)->x(), 357);
    QCOMPARE(screen.findChild<QPushButton*>(control::end::Exit)->size(), QSize(287, 25));
    QCOMPARE(screen.findChild<QWidget*>(control::end::Panel)->height(), 38);
  }
};

int main(int argc, char** argv) {
  // The application object must exist before any widget, and qExec runs each private slot with its
  // data rows.
  OrvaneApplication app(argc, argv);
  TestOpeningScreen test;
  return QTest::qExec(&test, argc, argv);
}
#include "test_opening_screen.moc"
