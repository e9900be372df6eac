// What the Run screen and the lesson strip say of the lesson on show: the entry on show marked in
// the play-list and named, the entries played, the end of the lesson; the strip's "Now" and
// "Next", its large text, and its place whole on the screens there are.
#include "ClassroomKeys.h"
#include "ControlNames.h"
#include "LessonStore.h"
#include "ProjectorChoice.h"
#include "RunScreen.h"
#include "Screens.h"
#include "StripPlace.h"
#include "support/Controls.h"
#include "support/TestEnvironment.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QtTest>

// Builds a real lesson on disk through the Shown fixture, shows a RunScreen on it, and drives that
// screen with grid keys, button clicks and a classroom-key signal before reading back the labels,
// table marks, strip lines and black-out cover. Each data-driven slot pairs a _data table with a
// body that fetches its columns. DefaultProjector and StripPlace are checked as plain functions on
// made-up screen lists. The metatype declaration lets a QTest column hold std::optional<QPoint>,
// where an empty value means no place was asked for.
Q_DECLARE_METATYPE(std::optional<QPoint>)

namespace {
// Members are built in declaration order, so the environment and its folder exist before the
// RunScreen. They are destroyed in reverse, so the screen goes before its files.
struct Shown {
  TestEnvironment env;
  QStringList paths;
  RunScreen screen{nullptr, App().work};

  explicit Shown(const QStringList& names) {
    LessonContent lesson{QStringLiteral("Week 1"), QString(), 2, {}, {}};
    for (const QString& name : names) {
      lesson.titles << name;
      if (name.startsWith("www.")) {
        lesson.paths << name;
      } else if (name.endsWith(".png")) {
        // A .png name gets a real 40×30 red image, so the play-list's picture preview has
        // something it can load.
        const QString path = env.folder() + name;
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::red);
        picture.save(path);
        lesson.paths << path;
      } else {
        lesson.paths << env.makeFile("files/" + name);
      }
    }
    // The paths are kept so tests can match entries against the files actually made.
    paths = lesson.paths;
    env.writeLesson(1, lesson);
    // The lesson is written as number 1 and the work is pointed at it before show(), while the
    // screen is not yet on view.
    App().work.number = 1;
    screen.show();
    // The screen must be active, or the key clicks sent later to its grid may go nowhere.
    QVERIFY(QTest::qWaitForWindowActive(&screen));
  }
  QString onShow() { return screen.findChild<QLabel*>(control::run::OnShow)->text(); }
  // The rows in bold, and the rows in grey, as "2/1" ("-" for none).
  QString marks() {
    QStringList bold, grey;
    QTableWidget* grid = GridOf(&screen);
    for (int row = 0; row < grid->rowCount(); ++row) {
      // Column 4 of the play-list carries the marks: bold for the entry on show and grey
      // (0x808080) for entries already played.
      if (grid->item(row, 4)->font().bold()) bold << QString::number(row + 1);
      if (grid->item(row, 4)->data(Qt::ForegroundRole) == QColor(0x80, 0x80, 0x80))
        grey << QString::number(row + 1);
    }
    // For example, after three plays and a restart, row 1 is bold and rows 2 and 3 are grey,
    // giving "1/2,3".
    return (bold.isEmpty() ? "-" : bold.join(',')) + "/" + (grey.isEmpty() ? "-" : grey.join(','));
  }
  QWidget* strip() { return screen.findChild<QWidget*>(control::strip::Window); }
  QString stripLine(const char* name) { return strip()->findChild<QLabel*>(name)->text(); }
};
}  // namespace

class TestRunOnShow : public QObject {
  Q_OBJECT
 private slots:
  // Plays in a row ('n' next, 'b' back, 'r' re-start), then what the screen and strip say.
  void whatIsOnShow_data() {
    QTest::addColumn<QString>("plays");
    QTest::addColumn<QString>("onShow");
    QTest::addColumn<QString>("marks");
    QTest::addColumn<QString>("now");
    QTest::addColumn<QString>("next");
    // Before any play, "Next" already names the first entry.
    QTest::newRow("nothing played") << ""
                                    << "Nothing on show yet"
                                    << "-/-"
                                    << "Now: nothing yet"
                                    << "Next: one.pdf";
    QTest::newRow("one played") << "n"
                                << "On show: 1. one.pdf"
                                << "1/-"
                                << "Now: one.pdf"
                                << "Next: two.pdf";
    // "nnb" plays entries 1 and 2 and then goes back. Entry 1 is on show again, while 2 stays grey
    // as played.
    QTest::newRow("back to the first") << "nnb"
                                       << "On show: 1. one.pdf"
                                       << "1/2"
                                       << "Now: one.pdf"
                                       << "Next: two.pdf";
    // Playing the last entry both shows it and ends the lesson. "Next" then gives way to "End of
    // the lesson".
    QTest::newRow("the last, a web address") << "nnn"
                                             << "On show: 3. www.example.org \u2013 the lesson has ended"
                                             << "3/1,2"
                                             << "Now: www.example.org"
                                             << "End of the lesson";
    // A fourth play past the end changes nothing.
    QTest::newRow("a press past the end") << "nnnn"
                                          << "On show: 3. www.example.org \u2013 the lesson has ended"
                                          << "3/1,2"
                                          << "Now: www.example.org"
                                          << "End of the lesson";
    // A restart puts entry 1 back on show. Entries 2 and 3 keep their grey, so played marks
    // outlive the restart.
    QTest::newRow("re-start after the end") << "nnnr"
                                            << "On show: 1. one.pdf"
                                            << "1/2,3"
                                            << "Now: one.pdf"
                                            << "Next: two.pdf";
  }
  void whatIsOnShow() {
    QFETCH(QString, plays);
    QFETCH(QString, onShow);
    QFETCH(QString, marks);
    QFETCH(QString, now);
    QFETCH(QString, next);
    Shown shown({"one.pdf", "two.pdf", "www.example.org"});
    // The strip is opened before any play, so its lines follow every change.
    Click(&shown.screen, control::run::Strip);
    for (QChar play : plays) {
      // Space plays the next entry and PageUp goes back one, both sent to the grid.
      if (play == 'n') QTest::keyClick(GridOf(&shown.screen), Qt::Key_Space);
      if (play == 'b') QTest::keyClick(GridOf(&shown.screen), Qt::Key_PageUp);
      if (play == 'r') Click(&shown.screen, control::run::Restart);
    }
    QCOMPARE(shown.onShow(), onShow);
    QCOMPARE(shown.marks(), marks);
    QCOMPARE(shown.stripLine(control::strip::Now), now);
    QCOMPARE(shown.stripLine(control::strip::Next), next);
  }

  // A web entry after a picture: its icon, not the picture before it.
  void webEntryShowsTheWebIcon() {
    Shown shown({"leaf.png", "www.example.org"});
    // The preview follows the selected row. Key_Down only moves the selection; it does not play
    // the entry.
    QVERIFY(shown.screen.findChild<QLabel*>(control::playlist::Picture)->isVisible());
    QTest::keyClick(GridOf(&shown.screen), Qt::Key_Down);
    QVERIFY(shown.screen.findChild<QLabel*>(control::playlist::kind::WebPage)->isVisible());
    QVERIFY(!shown.screen.findChild<QLabel*>(control::playlist::Picture)->isVisible());
  }

  // Large text, for the back of the room, is kept for next time.
  void largeText() {
    Shown shown({"one.pdf"});
    Click(&shown.screen, control::run::Strip);
    auto* label = shown.strip()->findChild<QLabel*>(control::strip::Next);
    // The usual strip text is at least 16 pixels, and the large setting at least 26. The size is
    // read through QFontInfo, so it is the pixel size actually used.
    const int usual = QFontInfo(label->font()).pixelSize();
    QVERIFY2(usual >= 16, qPrintable(QString::number(usual)));
    Click(shown.strip(), control::strip::TextSize);
    QVERIFY(QFontInfo(label->font()).pixelSize() >= 26);
    // Even with large text, the strip must fit inside the primary screen's available area.
    QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(shown.strip()->geometry()));
    shown.screen.done(1);
    // A new RunScreen on the same work shows large text straight away, so the setting outlives the
    // first screen.
    RunScreen again(nullptr, App().work);
    again.show();
    Click(&again, control::run::Strip);
    QVERIFY(QFontInfo(again.findChild<QWidget*>(control::strip::Window)
                          ->findChild<QLabel*>(control::strip::Next)
                          ->font())
                .pixelSize() >= 26);
  }

  // The black-out from the Run screen's button, the strip and the classroom key: the projector
  // covered and "Blacked out" said; the same again gives the picture back, and so does a play.
  void blackOut_data() {
    QTest::addColumn<QString>("from");
    QTest::newRow("Run screen") << "button";
    QTest::newRow("strip") << "strip";
    QTest::newRow("classroom key") << "key";
  }
  void blackOut() {
    QFETCH(QString, from);
    Shown shown({"one.pdf", "two.pdf", "three.pdf"});
    Click(&shown.screen, control::run::Strip);
    // One entry is played first, so lifting the black-out can be checked to bring "1. one.pdf"
    // back.
    QTest::keyClick(GridOf(&shown.screen), Qt::Key_Space);
    auto* cover = shown.screen.findChild<QWidget*>(control::run::BlackOutCover);
    const auto press = [&] {
      if (from == "button") Click(&shown.screen, control::run::BlackOut);
      if (from == "strip") Click(shown.strip(), control::strip::BlackOut);
      // The key path emits the ClassroomKeys signal directly rather than pressing a key.
      if (from == "key") emit shown.screen.findChild<ClassroomKeys*>()->blackOut();
    };
    press();
    QVERIFY(cover->isVisible());
    QCOMPARE(cover->geometry(), QGuiApplication::primaryScreen()->geometry());
    QCOMPARE(shown.onShow(), QStringLiteral("Blacked out"));
    QCOMPARE(shown.stripLine(control::strip::Now), QStringLiteral("Blacked out"));
    // Whichever source starts the black-out, both the Run screen's button and the strip's button
    // turn checked, so the two stay in step.
    QVERIFY(ButtonOf(&shown.screen, control::run::BlackOut)->isChecked());
    QVERIFY(ButtonOf(shown.strip(), control::strip::BlackOut)->isChecked());
    press();
    QVERIFY(!cover->isVisible());
    QCOMPARE(shown.onShow(), QStringLiteral("On show: 1. one.pdf"));
    QVERIFY(!ButtonOf(&shown.screen, control::run::BlackOut)->isChecked());
    // With the black-out on again, a play lifts it and shows entry 2.
    press();
    QTest::keyClick(GridOf(&shown.screen), Qt::Key_Space);
    QVERIFY(!cover->isVisible());
    QCOMPARE(shown.onShow(), QStringLiteral("On show: 2. two.pdf"));
    press();
    // After a last black-out, closing the screen must hide the cover too.
    shown.screen.done(1);
    QVERIFY(!cover->isVisible());
  }

  void defaultProjector_data() {
    QTest::addColumn<QStringList>("screens");
    QTest::addColumn<QString>("runScreen");
    QTest::addColumn<int>("chosen");
    // With one screen, that screen is chosen even though the Run screen is on it. With several,
    // the first screen other than the Run screen's is chosen. An empty list gives -1.
    QTest::newRow("one screen") << QStringList{"eDP-1"} << "eDP-1" << 0;
    QTest::newRow("Run screen on the first of two") << QStringList{"eDP-1", "HDMI-1"} << "eDP-1" << 1;
    QTest::newRow("Run screen on the second of two") << QStringList{"eDP-1", "HDMI-1"} << "HDMI-1" << 0;
    QTest::newRow("three") << QStringList{"DP-1", "DP-2", "HDMI-1"} << "DP-1" << 1;
    QTest::newRow("none") << QStringList{} << "" << -1;
  }
  void defaultProjector() {
    QFETCH(QStringList, screens);
    QFETCH(QString, runScreen);
    QFETCH(int, chosen);
    QCOMPARE(DefaultProjector(screens, runScreen), chosen);
  }

  void stripPlace_data() {
    QTest::addColumn<std::optional<QPoint>>("asked");
    QTest::addColumn<QList<QRect>>("screens");
    QTest::addColumn<QRect>("runScreen");
    QTest::addColumn<QPoint>("place");
    // The strip is 300×150, and the default spot keeps a 24-pixel margin from the screen edge.
    const QRect wide(0, 0, 1280, 1024), narrow(0, 0, 1024, 1024), projector(1280, 0, 1024, 768);
    const QRect run(262, 255, 756, 513);
    QTest::newRow("where the teacher left it")
        << std::optional(QPoint(40, 50)) << QList{wide} << run << QPoint(40, 50);
    // 950 + 300 runs past the 1024-pixel width, so x is pulled back to 1024 − 300 = 724, and y
    // stays put.
    QTest::newRow("the screen shrank under it")
        << std::optional(QPoint(950, 20)) << QList{narrow} << run << QPoint(1024 - 300, 20);
    QTest::newRow("off the bottom") << std::optional(QPoint(10, 1000)) << QList{wide} << run
                                    << QPoint(10, 1024 - 150);
    // The point 1500,100 lies on no listed screen, so the default spot is used: x = 1280 − 24 −
    // 300 = 956, y = 24.
    QTest::newRow("on a projector unplugged since")
        << std::optional(QPoint(1500, 100)) << QList{wide} << run << QPoint(1280 - 24 - 300, 24);
    QTest::newRow("on the projector, kept there")
        << std::optional(QPoint(1500, 100)) << QList{wide, projector} << run << QPoint(1500, 100);
    // The strip spans 1200 to 1500, with 80 pixels on the wide screen and 220 on the projector. It
    // is moved whole onto the projector, at x 1280.
    QTest::newRow("astride two screens: whole on the one with most of it")
        << std::optional(QPoint(1200, 100)) << QList{wide, projector} << run << QPoint(1280, 100);
    QTest::newRow("none: the top right of the teacher's screen")
        << std::optional<QPoint>() << QList{wide, projector} << run << QPoint(1280 - 24 - 300, 24);
    // The top-right spot, x 956 to 1256 and y 24 to 174, would lie over a Run screen at 600,0
    // sized 680×500, so the bottom right is used: y = 1024 − 24 − 150 = 850.
    QTest::newRow("none, the Run screen in the top right: the bottom right")
        << std::optional<QPoint>() << QList{wide} << QRect(600, 0, 680, 500)
        << QPoint(1280 - 24 - 300, 1024 - 24 - 150);
  }
  void stripPlace() {
    QFETCH(std::optional<QPoint>, asked);
    QFETCH(QList<QRect>, screens);
    QFETCH(QRect, runScreen);
    QFETCH(QPoint, place);
    // The first listed screen stands in as the teacher's screen for every row.
    QCOMPARE(StripPlace(asked, QSize(300, 150), screens, screens.first(), runScreen), place);
  }
};

QTEST_MAIN(TestRunOnShow)
#include "test_run_on_show.moc"
