// The Run screen: its controls, the play position through every command, the location line,
// the alert and the keyboard.
#include "Colours.h"
#include "ControlNames.h"
#include "IniFile.h"
#include "LessonStore.h"
#include "RunScreen.h"
#include "Screens.h"
#include "support/Controls.h"
#include "support/LessonScreens.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QToolTip>
#include <QtTest>

namespace {
// A lesson of the given entries: a plain name becomes a file in the temporary folder, a name
// starting with '!' an entry whose file is missing, a web address an entry as typed.
LessonContent lessonOf(TestEnvironment& env, const QStringList& names) {
  // The title and subject here are only display text; the entry lists start empty and the loop
  // below fills titles and paths in step, so index i of each describes the same entry.
  LessonContent lesson{QStringLiteral("Week 1"), QStringLiteral("Science"), 2, {}, {}};
  // The name is taken by value so that a leading '!' can be stripped without changing the caller's
  // list.
  for (QString name : names) {
    if (IsWebAddress(name)) {
      // A web address is kept as typed for its path and no file is made for it; only its title is
      // cut to the first 60 characters.
      lesson.titles << name.left(60);
      lesson.paths << name;
      continue;
    }
    // For "!two.pdf" the title becomes "two.pdf" and the path points under "gone/", where no file
    // is made, so the screen sees an entry whose file does not exist.
    const bool missing = name.startsWith(QLatin1Char('!'));
    if (missing) name.remove(0, 1);
    lesson.titles << name;
    lesson.paths << (missing ? env.folder() + "gone/" + name : env.makeFile("files/" + name));
  }
  return lesson;
}

// Builds "item1.pdf" up to "itemN.pdf"; numbered(3) gives item1.pdf, item2.pdf, item3.pdf, and
// numbered(0) gives an empty list.
QStringList numbered(int count) {
  QStringList names;
  for (int i = 1; i <= count; ++i) names << QStringLiteral("item%1.pdf").arg(i);
  return names;
}

// True when something is drawn: our artwork loaded, not a blank of the right size.
bool drawn(const QPixmap& pixmap) {
  // Any pixel with some opacity counts as drawn; a fully transparent image, or a null pixmap whose
  // image has no pixels, gives false.
  const QImage image = pixmap.toImage();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) > 0) return true;
  return false;
}

// The key goes to the playlist grid, as when it has the keyboard.
void space(QWidget* screen) { QTest::keyClick(GridOf(screen), Qt::Key_Space); }

// Returns the whole text of the location label, including its "File location = " prefix.
QString locationLine(QWidget* screen) { return screen->findChild<QLabel*>(control::run::Location)->text(); }

// Collects which of these six kind icons would show if the screen were shown, joined by '+', so a
// test can tell at once that exactly one is up; none shown gives an empty string.
QString shownIcon(QWidget* screen) {
  QStringList shown;
  for (const char* name : {control::playlist::kind::General, control::playlist::kind::Pdf,
                           control::playlist::kind::Spreadsheet, control::playlist::kind::Document,
                           control::playlist::kind::Presentation, control::playlist::kind::WebPage})
    if (screen->findChild<QLabel*>(name)->isVisibleTo(screen)) shown << name;
  // Video and Audio icons are not among those checked, so they never appear in the result.
  return shown.join('+');
}

// The Run screen shown on lesson 1 made of `names`.
struct Running {
  // Declared before the screen, so the environment exists before RunScreen is built and is torn
  // down after it.
  TestEnvironment env;
  QStringList paths;
  // The screen is built before the constructor body writes the lesson; it reads lesson
  // App().work.number when shown, which is why show() comes last.
  RunScreen screen{nullptr, App().work};

  explicit Running(const QStringList& names) {
    // The paths are kept so tests can compare what was started with the exact files made here, by
    // index from 0.
    const LessonContent lesson = lessonOf(env, names);
    paths = lesson.paths;
    env.writeLesson(1, lesson);
    App().work.number = 1;
    screen.show();
  }
};
}  // namespace

// Each private slot is one test; a slot ending in _data supplies rows that the slot of the same
// name runs once per row.
class TestRunScreen : public QObject {
  Q_OBJECT
 private slots:
  // Each row names a button by its object name, with the caption and tooltip it must carry.
  void controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    QTest::newRow("play") << control::run::PlayNext << "Play the next one"
                          << "Play the next (ie: highlighted) file in the play-list";
    QTest::newRow("re-play") << control::run::Replay << "Re-play"
                             << "Re-play the last item";
    QTest::newRow("re-start") << control::run::Restart << "Re-start"
                              << "Re-start from the top item";
    QTest::newRow("help") << control::run::Help << "Help"
                          << "Help";
    QTest::newRow("close") << control::playlist::Close << "Close"
                           << "Close this screen";
    QTest::newRow("delete") << control::playlist::DeleteEntry << "Delete"
                            << "Delete this item";
    QTest::newRow("up") << control::playlist::Up << "Up"
                        << "Move item higher in list";
    QTest::newRow("down") << control::playlist::Down << "Down"
                          << "Move item lower in list";
    QTest::newRow("verify") << control::playlist::Verify << "Verify"
                            << "Check that all the files still exist";
    QTest::newRow("select") << control::playlist::SelectLesson << "Select"
                            << "Select a lesson from your library";
    QTest::newRow("rename") << control::playlist::Rename << "Rename lesson"
                            << "Rename this Lesson";
  }
  // Each row builds a fresh one-entry screen, so no button depends on what an earlier row did.
  void controls() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, hint);
    Running run({"a.pdf"});
    auto* found = run.screen.findChild<QPushButton*>(name);
    QVERIFY(found);
    QCOMPARE(found->text(), caption);
    QCOMPARE(found->toolTip(), hint);
    // Tab reaches it; a click leaves the focus where it was.
    QCOMPARE(found->focusPolicy(), Qt::TabFocus);
    QVERIFY(found->isVisible());
    // The button must lie wholly inside the screen's own rectangle at its usual size.
    QVERIFY(run.screen.rect().contains(found->geometry()));
  }

  // Checks the screen's fixed texts, its usual size, the grid's column layout and colours, and
  // where the preview pieces sit.
  void screen() {
    Running run({"a.pdf", "b.png"});
    QCOMPARE(run.screen.windowTitle(), QStringLiteral("Run (Teach) a Lesson"));
    QCOMPARE(run.screen.size(), QSize(756, 513));
    // Its usual size; it may be made smaller or larger.
    QVERIFY(run.screen.minimumWidth() < 756 && run.screen.maximumWidth() > 756);
    // Each label's text only has to be one of these five, so the check does not tie a caption to a
    // particular label.
    const QStringList texts = {
        "Lesson:", "You can change the lesson by clicking 'Select' and selecting a different one.",
        "Play-List: File-names loaded for this Lesson:", "Run", "Orvane"};
    for (const char* name :
         {control::run::LessonCaption, control::run::SelectHint, control::playlist::Heading,
          control::title::ScreenName, control::title::ProgramName}) {
      auto* label = run.screen.findChild<QLabel*>(name);
      QVERIFY2(label, name);
      QVERIFY(texts.contains(label->text()));
      QVERIFY(run.screen.rect().contains(label->geometry()));
    }
    // The total in brackets counts the entries, here two.
    QCOMPARE(run.screen.findChild<QLabel*>(control::playlist::Total)->text(), QStringLiteral("(2)"));
    QVERIFY(drawn(run.screen.findChild<QLabel*>(control::title::Picture)->pixmap()));
    // Each kind icon is drawn once it is shown.
    const char* icons[] = {control::playlist::kind::General,      control::playlist::kind::Pdf,
                           control::playlist::kind::Spreadsheet,  control::playlist::kind::Document,
                           control::playlist::kind::Presentation, control::playlist::kind::WebPage,
                           control::playlist::kind::Video,        control::playlist::kind::Audio};
    // Each FileKind from 0 up to KindIconCount is shown through the preview in turn, and the label
    // at the same index in icons must then hold visible pixels.
    for (int kind = 0; kind < KindIconCount; ++kind) {
      run.screen.preview().showKindIcon(FileKind(kind));
      QVERIFY2(drawn(run.screen.findChild<QLabel*>(icons[kind])->pixmap()), icons[kind]);
    }
    QCOMPARE(run.screen.focusWidget(), GridOf(&run.screen));
    QTableWidget* grid = GridOf(&run.screen);
    QCOMPARE(grid->columnCount(), 6);
    // Columns 0, 2 and 3 have no width, so only the number, name and kind columns are seen.
    for (int column : {0, 2, 3}) QCOMPARE(grid->columnWidth(column), 0);
    // The number column is at least as wide as given, wider where the font needs it for three
    // digits, taking the room from the name column.
    QVERIFY(grid->columnWidth(1) >= 25);
    // Whatever the font makes column 1, columns 1 and 4 share 330 pixels; a number column widened
    // to 30 leaves 300 for names.
    QCOMPARE(grid->columnWidth(1) + grid->columnWidth(4), 25 + 305);
    QVERIFY(grid->columnWidth(5) >= 69);
    // The inactive highlight is pale green, so the highlighted row stays visible while another
    // control has the keyboard.
    QCOMPARE(grid->palette().color(QPalette::Inactive, QPalette::Highlight), QColor(0xD9, 0xFF, 0xD9));
    QCOMPARE(grid->palette().color(QPalette::Active, QPalette::HighlightedText), QColor(Qt::blue));
    // The kind icons sit 45 pixels right of and 3 below the picture panel's corner.
    const QWidget* panel = run.screen.findChild<QWidget*>(control::playlist::FilePanel);
    QCOMPARE(run.screen.findChild<QLabel*>(control::playlist::kind::Pdf)->pos(),
             panel->pos() + QPoint(45, 3));
    // The picture label's fixed 198 by 146 size is the box that previews are scaled into.
    QCOMPARE(run.screen.findChild<QLabel*>(control::playlist::Picture)->size(), QSize(198, 146));
  }

  // Three files: three presses open them in order, the fourth says the lesson has ended.
  void playToTheEnd() {
    Running run({"one.pptx", "two.docx", "three.xlsx"});
    // On showing, entry 1 is both highlighted and next, and one alert has sounded.
    QCOMPARE(Highlighted(&run.screen), 1);
    QCOMPARE(run.screen.nextRow(), 1);
    QCOMPARE(run.env.alerts, 1);
    // After press n the first n files have been started and the highlight sits on n+1; after press
    // 3 it stays on row 3 because there is no row 4, while nextRow goes to 4.
    for (int press = 1; press <= 3; ++press) {
      space(&run.screen);
      QCOMPARE(run.env.started, run.paths.mid(0, press));
      QCOMPARE(Highlighted(&run.screen), std::min(press + 1, 3));
      QCOMPARE(run.screen.nextRow(), press + 1);
    }
    QCOMPARE(run.env.alerts, 3);  // onto entries 2 and 3; nothing on the last play
    // A fourth press starts nothing and gives one plain OK message about the end instead.
    space(&run.screen);
    QCOMPARE(run.env.started.size(), 3);
    QCOMPARE(run.env.messages.size(), 1);
    QCOMPARE(run.env.messages[0].instruction, QStringLiteral("End of Lesson"));
    QCOMPARE(run.env.messages[0].content,
             QStringLiteral("You have reached the end of the lesson.  To restart, click 'Re-start'."));
    QCOMPARE(run.env.messages[0].buttons, platform::Buttons::Ok);
    QCOMPARE(run.env.messages[0].kind, platform::MessageKind::Plain);
    QCOMPARE(Highlighted(&run.screen), 3);
    QCOMPARE(run.screen.nextRow(), 4);
    // Files are started, never opened; opened is only used for web addresses.
    QVERIFY(run.env.opened.isEmpty());
  }

  // Each row gives how many plays come first, the command, the entry it opens (from 1), and the
  // next row and highlighted row afterwards.
  void replayAndRestart_data() {
    QTest::addColumn<int>("playsFirst");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("opens");
    QTest::addColumn<int>("nextRow");
    QTest::addColumn<int>("highlight");
    // Re-play with nothing played yet opens entry 1 and moves next to 2; after two plays it opens
    // entry 2 again and next stays 3.
    QTest::newRow("re-play before anything was played") << 0 << control::run::Replay << 1 << 2 << 2;
    QTest::newRow("re-play in the middle") << 2 << control::run::Replay << 2 << 3 << 3;
    QTest::newRow("re-play after the end") << 3 << control::run::Replay << 3 << 4 << 3;
    // Re-start always opens entry 1 and leaves next at 2, both mid-lesson and past the end.
    QTest::newRow("re-start in the middle") << 2 << control::run::Restart << 1 << 2 << 2;
    QTest::newRow("re-start after the end") << 3 << control::run::Restart << 1 << 2 << 2;
  }
  void replayAndRestart() {
    QFETCH(int, playsFirst);
    QFETCH(QString, command);
    QFETCH(int, opens);
    QFETCH(int, nextRow);
    QFETCH(int, highlight);
    Running run({"one.pdf", "two.pdf", "three.pdf"});
    for (int i = 0; i < playsFirst; ++i) Click(&run.screen, control::run::PlayNext);
    // Only what the command itself opens is compared, so the earlier plays are cleared.
    run.env.started.clear();
    Click(&run.screen, qPrintable(command));
    QCOMPARE(run.env.started, QStringList{run.paths[opens - 1]});
    QCOMPARE(run.screen.nextRow(), nextRow);
    QCOMPARE(Highlighted(&run.screen), highlight);
    // Re-play and re-start after the end give no end-of-lesson message.
    QCOMPARE(run.env.messages.size(), 0);
  }

  void clickThenPlay() {
    Running run(numbered(8));
    // Clicking row 5 makes it both selected and next to play, and the location line shows entry
    // 5's path, paths[4].
    ClickRow(&run.screen, 5);
    QCOMPARE(run.screen.selectedRow(), 5);
    QCOMPARE(run.screen.nextRow(), 5);
    QCOMPARE(locationLine(&run.screen), QStringLiteral("File location = ") + run.paths[4]);
    // Playing then opens entry 5 and moves both the highlight and next on to 6.
    Click(&run.screen, control::run::PlayNext);
    QCOMPARE(run.env.started, QStringList{run.paths[4]});
    QCOMPARE(Highlighted(&run.screen), 6);
    QCOMPARE(run.screen.nextRow(), 6);
  }

  // After the end the last entry stays highlighted; clicking it again makes it the next to play.
  void clickOnTheHighlightedRowAfterTheEnd() {
    // Two plays leave next at 3, past the last entry, with row 2 still highlighted.
    Running run({"one.pdf", "two.pdf"});
    space(&run.screen);
    space(&run.screen);
    QCOMPARE(run.screen.nextRow(), 3);
    // A click on that already highlighted row still makes it next, so space replays entry 2 rather
    // than saying the lesson has ended.
    ClickRow(&run.screen, 2);
    QCOMPARE(run.screen.nextRow(), 2);
    run.env.started.clear();
    space(&run.screen);
    QCOMPARE(run.env.started, QStringList{run.paths[1]});
  }

  void arrowKeysMoveTheNextEntry() {
    Running run(numbered(4));
    // Down moves the highlight and the next entry without playing anything: two presses go from 1
    // to 3.
    QTest::keyClick(GridOf(&run.screen), Qt::Key_Down);
    QTest::keyClick(GridOf(&run.screen), Qt::Key_Down);
    QCOMPARE(Highlighted(&run.screen), 3);
    QCOMPARE(run.screen.nextRow(), 3);
    // Up then goes back to 2, and space plays entry 2, not 3.
    QTest::keyClick(GridOf(&run.screen), Qt::Key_Up);
    QCOMPARE(run.screen.selectedRow(), 2);
    space(&run.screen);
    QCOMPARE(run.env.started, QStringList{run.paths[1]});
    QCOMPARE(run.env.alerts, 5);  // shown, three arrow moves, the move after the play
  }

  // Entry 2's file does not exist, so the first play moves onto it without an alert.
  void missingFileIsWarnedAndSkipped() {
    Running run({"one.pdf", "!two.pdf", "three.pdf"});
    space(&run.screen);
    QCOMPARE(Highlighted(&run.screen), 2);
    QCOMPARE(run.env.alerts, 1);  // no alert for the move onto a missing file
    // The location line still shows the missing path.
    QCOMPARE(locationLine(&run.screen), QStringLiteral("File location = ") + run.paths[1]);
    // Playing the missing entry starts nothing, warns "File not found" naming the path in quotes,
    // and moves on to entry 3.
    space(&run.screen);
    QCOMPARE(run.env.started, QStringList{run.paths[0]});
    QCOMPARE(run.env.messageTitles(), QStringList{"File not found"});
    QVERIFY(run.env.messages[0].content.contains("'" + run.paths[1] + "'"));
    QCOMPARE(run.env.alerts, 3);  // the warning's, then the move onto entry 3
    QCOMPARE(Highlighted(&run.screen), 3);
    // The next press plays entry 3, so the missing entry is skipped rather than retried.
    space(&run.screen);
    QCOMPARE(run.env.started, (QStringList{run.paths[0], run.paths[2]}));
  }

  // With no entries nothing is highlighted (0), the total reads "(0)", yet the grid stays shown.
  void emptyLessonDoesNothing() {
    Running run({});
    QCOMPARE(Highlighted(&run.screen), 0);
    QCOMPARE(run.screen.findChild<QLabel*>(control::playlist::Total)->text(), QStringLiteral("(0)"));
    QVERIFY(GridOf(&run.screen)->isVisible());
    // Space, the three play commands and a click on the location line must all do nothing: no
    // message, no start, no open, no alert.
    space(&run.screen);
    for (const char* command : {control::run::PlayNext, control::run::Replay, control::run::Restart})
      Click(&run.screen, command);
    QTest::mouseClick(run.screen.findChild<QLabel*>(control::run::Location), Qt::LeftButton);
    QCOMPARE(run.env.messages.size(), 0);
    QVERIFY(run.env.started.isEmpty());
    QVERIFY(run.env.opened.isEmpty());
    QCOMPARE(run.env.alerts, 0);
    // The location line holds a single space rather than an empty string.
    QCOMPARE(locationLine(&run.screen), QStringLiteral(" "));
  }

  // The lesson is read into memory and then its file is deleted, so the screen finds work it can
  // no longer load.
  void noLessonDoesNothing() {
    TestEnvironment env;
    // Something still in memory from before; but no lesson file exists.
    env.writeLesson(1, lessonOf(env, {"one.pdf"}));
    App().work.number = 1;
    ReadWorkingLesson(1);
    QVERIFY(QFile::remove(env.lessonPath(1)));
    RunScreen screen(nullptr, App().work);
    screen.show();
    // Showing the screen drops the lesson number to 0, hides the grid and blanks the banner to a
    // single space.
    QCOMPARE(App().work.number, 0);
    QVERIFY(!GridOf(&screen)->isVisible());
    QCOMPARE(screen.findChild<QLabel*>(control::playlist::Banner)->text(), QStringLiteral(" "));
    // Space is sent both to the grid and to the screen, and neither plays.
    space(&screen);
    QTest::keyClick(&screen, Qt::Key_Space);
    for (const char* command : {control::run::PlayNext, control::run::Replay, control::run::Restart})
      Click(&screen, command);
    QCOMPARE(env.messages.size(), 0);
    QVERIFY(env.started.isEmpty());
    QCOMPARE(env.alerts, 0);
  }

  // Each row gives the row deleted, the row highlighted afterwards, and which former entry number
  // then plays next.
  void deleteTheHighlightedRow_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("highlightAfter");
    QTest::addColumn<int>("playsEntry");  // the former entry number played next
    // Deleting row 2 of 5 keeps the highlight on row 2, which now holds former entry 3; deleting
    // row 5 moves it up to row 4, former entry 4.
    QTest::newRow("middle row") << 2 << 2 << 3;
    QTest::newRow("last row") << 5 << 4 << 4;
  }
  void deleteTheHighlightedRow() {
    QFETCH(int, row);
    QFETCH(int, highlightAfter);
    QFETCH(int, playsEntry);
    Running run(numbered(5));
    ClickRow(&run.screen, row);
    const int alerts = run.env.alerts;
    // The queued Yes answers the delete confirmation.
    run.env.answers << platform::Answer::Yes;
    Click(&run.screen, control::playlist::DeleteEntry);
    QCOMPARE(run.env.messageTitles(), QStringList{"Delete Item ?"});
    // Five entries become four.
    QCOMPARE(GridOf(&run.screen)->rowCount(), 4);
    QCOMPARE(Highlighted(&run.screen), highlightAfter);
    QCOMPARE(run.screen.selectedRow(), highlightAfter);
    QCOMPARE(run.screen.nextRow(), highlightAfter);
    // The confirmation's own alert, then one for the entry now highlighted.
    QCOMPARE(run.env.alerts, alerts + 2);
    QCOMPARE(locationLine(&run.screen), QStringLiteral("File location = ") + run.paths[playsEntry - 1]);
    Click(&run.screen, control::run::PlayNext);
    QCOMPARE(run.env.started, QStringList{run.paths[playsEntry - 1]});
  }

  // Another computer saved the lesson while it was shown here: closing, which writes back the lesson
  // as shown, leaves that newer save as it is and asks nothing.
  void closingLeavesAnotherComputersSave() {
    // The screen shows three entries; the lesson file is then rewritten with four, as another
    // computer would.
    Running run(numbered(3));
    run.env.writeLesson(1, lessonOf(run.env, numbered(4)));
    const QByteArray theirs = run.env.readBytes(1);
    // Closing must not overwrite the newer four-entry file, nor ask anything, nor save it as
    // lesson 2.
    Click(&run.screen, control::playlist::Close);
    QVERIFY(run.env.messages.isEmpty());
    QCOMPARE(run.env.readBytes(1), theirs);
    QVERIFY(!QFileInfo::exists(run.env.lessonPath(2)));
  }

  // Deleting the only entry empties the grid and blanks the location line to one space.
  void deleteTheOnlyEntry() {
    Running run({"only.pdf"});
    run.env.answers << platform::Answer::Yes;
    Click(&run.screen, control::playlist::DeleteEntry);
    QCOMPARE(GridOf(&run.screen)->rowCount(), 0);
    QCOMPARE(locationLine(&run.screen), QStringLiteral(" "));
    // Play on the emptied list starts nothing and adds no message; the one message counted is the
    // delete confirmation.
    Click(&run.screen, control::run::PlayNext);
    QVERIFY(run.env.started.isEmpty());
    QCOMPARE(run.env.messages.size(), 1);
  }

  // Each row gives a command, the row clicked first, and where that entry ends up.
  void upAndDownMoveTheHighlightedEntry_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("movedTo");
    QTest::newRow("up") << control::playlist::Up << 3 << 2;
    QTest::newRow("down") << control::playlist::Down << 3 << 4;
  }
  void upAndDownMoveTheHighlightedEntry() {
    QFETCH(QString, command);
    QFETCH(int, row);
    QFETCH(int, movedTo);
    Running run(numbered(5));
    ClickRow(&run.screen, row);
    const int alerts = run.env.alerts;
    // The moved entry keeps the highlight, selection and play position, with one alert.
    Click(&run.screen, qPrintable(command));
    QCOMPARE(Highlighted(&run.screen), movedTo);
    QCOMPARE(run.screen.selectedRow(), movedTo);
    QCOMPARE(run.screen.nextRow(), movedTo);
    QCOMPARE(run.env.alerts, alerts + 1);
    // Column 4 holds the name, so the row moved to shows the name of the row clicked, for example
    // "item3.pdf" now at row 2.
    QCOMPARE(GridOf(&run.screen)->item(movedTo - 1, 4)->text(), QStringLiteral("item%1.pdf").arg(row));
    Click(&run.screen, control::run::PlayNext);
    // Playing then opens the moved entry's own file.
    QCOMPARE(run.env.started, QStringList{run.paths[row - 1]});
  }

  // A lesson shown after another one was played to its end starts at entry 1, with one alert.
  void newLessonStartsAtEntryOne() {
    // Ten plays put next at 11, past the end of that lesson.
    Running run(numbered(10));
    for (int i = 0; i < 10; ++i) space(&run.screen);
    QCOMPARE(run.screen.nextRow(), 11);
    run.screen.hide();
    // The new lesson is written while the screen is hidden and read when it is shown again.
    run.env.writeLesson(2, lessonOf(run.env, {"a.pdf", "b.pdf", "c.pdf", "d.pdf"}));
    App().work.number = 2;
    const int alerts = run.env.alerts;
    run.screen.show();
    // The old play position is not carried over: four rows, entry 1 highlighted, selected and
    // next, and one alert.
    QCOMPARE(GridOf(&run.screen)->rowCount(), 4);
    QCOMPARE(Highlighted(&run.screen), 1);
    QCOMPARE(run.screen.selectedRow(), 1);
    QCOMPARE(run.screen.nextRow(), 1);
    QCOMPARE(run.env.alerts, alerts + 1);
  }

  void webAddressOpensWithoutExistenceTest() {
    // The first is a full address and the second an address without a scheme ending in .jpg.
    Running run({"http://www.example.org/lesson", "www.example.org/photo.jpg"});
    QCOMPARE(locationLine(&run.screen), QStringLiteral("File location = http://www.example.org/lesson"));
    QCOMPARE(shownIcon(&run.screen), QLatin1String(control::playlist::kind::WebPage));
    // Only the alert from showing the screen so far.
    QCOMPARE(run.env.alerts, 1);
    // The move onto the second entry keeps the web page icon, since its address ending in .jpg
    // does not make it a picture.
    space(&run.screen);
    QCOMPARE(shownIcon(&run.screen),
             QLatin1String(control::playlist::kind::WebPage));  // also for an address ending in .jpg
    QCOMPARE(run.env.alerts, 2);
    space(&run.screen);
    // Web addresses go to opened as typed and never to started, and no existence check gives a
    // message.
    QCOMPARE(run.env.opened, (QStringList{"http://www.example.org/lesson", "www.example.org/photo.jpg"}));
    QVERIFY(run.env.started.isEmpty());
    QCOMPARE(run.env.messages.size(), 0);
  }

  // Addresses that an older lesson holds as they were typed play as web addresses, show as web
  // pages, and are not missing files for Verify.
  void looseAddressOfAnOlderLesson_data() {
    // Each row is one address form stored as both title and path.
    QTest::addColumn<QString>("address");
    QTest::newRow("site and path") << "example.org/rivers";
    QTest::newRow("Www in capitals") << "Www.Example.org/maps";
    QTest::newRow("HTTPS in capitals") << "HTTPS://EXAMPLE.ORG/Maps";
  }
  void looseAddressOfAnOlderLesson() {
    QFETCH(QString, address);
    TestEnvironment env;
    // The lesson is written with the address as both title and path, as an older lesson would hold
    // it.
    env.writeLesson(1, {"Week 1", "", 0, {address}, {address}});
    App().work.number = 1;
    RunScreen screen(nullptr, App().work);
    screen.show();
    // Column 5 shows the kind, here "Web".
    QCOMPARE(GridOf(&screen)->item(0, 5)->text(), QStringLiteral("Web"));
    QCOMPARE(shownIcon(&screen), QLatin1String(control::playlist::kind::WebPage));
    space(&screen);
    QCOMPARE(env.opened, QStringList{address});
    QVERIFY(env.started.isEmpty());
    QCOMPARE(env.messages.size(), 0);
    // Verify finds no missing file and reports success.
    Click(&screen, control::playlist::Verify);
    QCOMPARE(env.messageTitles(), QStringList{"Verification Successful"});
    // Column 1 keeps the entry number, "1".
    QCOMPARE(GridOf(&screen)->item(0, 1)->text(), QStringLiteral("1"));
  }

  // While the list has the keyboard it shows where the lesson stands: a click below its last row
  // leaves the highlighted row as it was, and a list that has lost its current row takes the play
  // position's again as soon as it has the focus.
  void listAlwaysHasAHighlightedRow() {
    Running run({"one.pdf", "two.pdf", "three.pdf"});
    // The window must be active for focus and the click below to act on the grid.
    QVERIFY(QTest::qWaitForWindowActive(&run.screen));
    QTableWidget* grid = GridOf(&run.screen);
    space(&run.screen);
    QCOMPARE(Highlighted(&run.screen), 2);
    // The click lands 5 pixels above the viewport's bottom, below the three rows, and must leave
    // row 2 highlighted and next.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(50, grid->viewport()->height() - 5));
    QVERIFY(grid->hasFocus());
    QCOMPARE(Highlighted(&run.screen), 2);
    QCOMPARE(run.screen.nextRow(), 2);

    ButtonOf(&run.screen, control::playlist::Rename)->setFocus();
    // Clearing the current cell while another button has focus leaves no row highlighted.
    grid->setCurrentCell(-1, -1);
    QCOMPARE(Highlighted(&run.screen), 0);
    QTest::keyClick(ButtonOf(&run.screen, control::playlist::Rename),
                    Qt::Key_Tab);  // Rename lesson, then the list
    QTRY_VERIFY(grid->hasFocus());
    // Getting the focus back restores the play position's row, 2, as the highlighted row.
    QCOMPARE(Highlighted(&run.screen), 2);
    QCOMPARE(run.screen.nextRow(), 2);
    // Space then plays entry 2, so the play position was not lost.
    space(&run.screen);
    QCOMPARE(run.env.started, (QStringList{run.paths[0], run.paths[1]}));
  }

  void pictureAndDocumentAreShown() {
    TestEnvironment env;
    QDir().mkpath(env.folder() + "files");
    const QString picture = env.folder() + "files/leaf.png";
    // A 300 by 200 picture is made so the preview's scaling can be checked.
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QVERIFY(image.save(picture));
    LessonContent lesson{
        "Leaves", "", 0, {"leaf.png", "notes.docx"}, {picture, env.makeFile("files/notes.docx")}};
    env.writeLesson(1, lesson);
    App().work.number = 1;
    RunScreen screen(nullptr, App().work);
    screen.show();
    auto* panel = screen.findChild<QWidget*>(control::playlist::FilePanel);
    QVERIFY(panel->isVisible());
    // While a picture is previewed no kind icon is shown.
    QCOMPARE(shownIcon(&screen), QString());
    QCOMPARE(screen.preview().previewedPath(), picture);
    // Scaled into the 198 by 146 box keeping its 3:2 shape, 300 by 200 becomes 198 by 132, so the
    // width is the limit.
    QCOMPARE(screen.findChild<QLabel*>(control::playlist::Picture)->pixmap().size(), QSize(198, 132));
    // Moving to the document hides the picture panel and shows the document icon instead.
    QTest::keyClick(GridOf(&screen), Qt::Key_Down);
    QVERIFY(!panel->isVisible());
    QCOMPARE(shownIcon(&screen), QLatin1String(control::playlist::kind::Document));
  }

  void fileLocationMessage() {
    Running run({"one.pdf", "two.pptx"});
    ClickRow(&run.screen, 2);
    // A click on the location line shows the highlighted entry's full path.
    QTest::mouseClick(run.screen.findChild<QLabel*>(control::run::Location), Qt::LeftButton);
    QCOMPARE(run.env.messageTitles(), QStringList{"File Location"});
    QCOMPARE(run.env.messages[0].content,
             QStringLiteral("This file is located here:\n\n") + run.paths[1] + "\n\nFile Type: PowerPoint");
    QCOMPARE(run.env.messages[0].kind, platform::MessageKind::Plain);
  }

  // Space plays once, whether the grid or the screen receives it, and the grid still sees it.
  void spaceKey() {
    // Space sent to the grid plays entry 1.
    Running run({"one.pdf", "two.pdf", "three.pdf"});
    space(&run.screen);
    QCOMPARE(run.env.started.size(), 1);
    // Space sent to the screen itself plays entry 2, once only.
    QTest::keyClick(&run.screen, Qt::Key_Space);
    QCOMPARE(run.env.started, run.paths.mid(0, 2));
    QCOMPARE(Highlighted(&run.screen), 3);
    // A key that is not a play key plays nothing and leaves the highlight on 3.
    QTest::keyClick(GridOf(&run.screen), Qt::Key_A);
    QCOMPARE(run.env.started.size(), 2);
    QCOMPARE(Highlighted(&run.screen), 3);
  }

  // The play keys, wherever the keyboard is: a table of keys pressed on a control, the entries
  // opened in order (numbers from 1) and the highlighted row after.
  void clickerKeys_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QList<int>>("played");
    QTest::addColumn<int>("highlightAfter");
    // The keys are held as plain ints because the rows are lists of int, and they are turned back
    // into Qt::Key when pressed.
    const int space = Qt::Key_Space, pageDown = Qt::Key_PageDown, pageUp = Qt::Key_PageUp,
              right = Qt::Key_Right, left = Qt::Key_Left, down = Qt::Key_Down;
    QTest::newRow("Page Down plays next")
        << control::playlist::Grid << QList<int>{pageDown} << QList<int>{1} << 2;
    QTest::newRow("Right plays next")
        << control::playlist::Grid << QList<int>{right, right} << QList<int>{1, 2} << 3;
    // Five plays leave next at 6; Page Up plays 4, Page Up again 3, and Left 2, each back step
    // playing the entry before the last one played; the highlight ends on 3.
    QTest::newRow("back three times after entry 5")
        << control::playlist::Grid << QList<int>{space, space, space, space, space, pageUp, pageUp, left}
        << QList<int>{1, 2, 3, 4, 5, 4, 3, 2} << 3;
    QTest::newRow("back before anything was played plays the first")
        << control::playlist::Grid << QList<int>{left} << QList<int>{1} << 2;
    QTest::newRow("back from the second plays the first")
        << control::playlist::Grid << QList<int>{space, pageUp} << QList<int>{1, 1} << 2;
    // After six plays of six, back plays 5 while the highlight stays on 6.
    QTest::newRow("back after the end plays the one before the last")
        << control::playlist::Grid << QList<int>{space, space, space, space, space, space, pageUp}
        << QList<int>{1, 2, 3, 4, 5, 6, 5} << 6;
    // Down moves next to 2 without playing, so space then plays 2.
    QTest::newRow("Down only moves the highlight")
        << control::playlist::Grid << QList<int>{down, space} << QList<int>{2} << 3;
    // Space on a focused Re-play or Re-start button acts as play next, not as a click on that
    // button.
    QTest::newRow("Space on a focused Re-play button plays next, not again")
        << control::run::Replay << QList<int>{space, space} << QList<int>{1, 2} << 3;
    QTest::newRow("Page Down on a focused Re-start button")
        << control::run::Restart << QList<int>{space, pageDown} << QList<int>{1, 2} << 3;
  }
  void clickerKeys() {
    QFETCH(QString, focus);
    QFETCH(QList<int>, keys);
    QFETCH(QList<int>, played);
    QFETCH(int, highlightAfter);
    Running run(numbered(6));
    // The control is looked up by object name, so the grid and buttons share one column.
    QWidget* target = run.screen.findChild<QWidget*>(focus);
    QVERIFY2(target, qPrintable(focus));
    target->setFocus();
    // Each key goes to the focused control, not to the grid.
    for (int key : keys) QTest::keyClick(target, Qt::Key(key));
    QStringList expected;
    // Entry numbers from 1 become indices into paths.
    for (int entry : played) expected << run.paths[entry - 1];
    QCOMPARE(run.env.started, expected);
    QCOMPARE(Highlighted(&run.screen), highlightAfter);
  }

  // The lesson strip steps through the lesson by the same operation as the keys, shows what
  // comes next, and closes with the screen.
  void lessonStrip() {
    Running run({"one.pdf", "two.pdf", "www.example.org/three"});
    // The strip exists as a child window of the screen before it is ever shown.
    auto* strip = run.screen.findChild<QWidget*>(control::strip::Window);
    QVERIFY(strip);
    QVERIFY(!strip->isVisible());
    Click(&run.screen, control::run::Strip);
    QVERIFY(strip->isVisible());
    // It stays above other windows and never takes the keyboard from the screen.
    QVERIFY(strip->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(strip->windowFlags() & Qt::WindowDoesNotAcceptFocus);
    const auto next = [&] { return strip->findChild<QLabel*>(control::strip::Next)->text(); };
    QCOMPARE(strip->findChild<QLabel*>(control::strip::LessonName)->text(), QStringLiteral("Week 1"));
    QCOMPARE(next(), QStringLiteral("Next: one.pdf"));
    // Two plays leave the third entry, a web address, as next.
    Click(strip, control::strip::PlayNext);
    Click(strip, control::strip::PlayNext);
    QCOMPARE(next(), QStringLiteral("Next: www.example.org/three"));
    // Back plays entry 1, the one before the last played.
    Click(strip, control::strip::Back);
    QCOMPARE(run.env.started, (QStringList{run.paths[0], run.paths[1], run.paths[0]}));
    // With next back at 2, two more plays start entry 2 and open the web address, after which the
    // strip says the lesson has ended.
    Click(strip, control::strip::PlayNext);
    Click(strip, control::strip::PlayNext);
    QCOMPARE(run.env.opened, QStringList{"www.example.org/three"});
    QCOMPARE(next(), QStringLiteral("End of the lesson"));
    // None of the strip's buttons can take focus.
    for (const char* name : {control::strip::PlayNext, control::strip::Back, control::strip::ShowOrvane})
      QCOMPARE(ButtonOf(strip, name)->focusPolicy(), Qt::NoFocus);
    // Closing the screen hides the strip too.
    run.screen.done(1);
    QVERIFY(!strip->isVisible());
  }

  // The strip comes back where the teacher left it, unless that place is on no screen any more.
  void lessonStripKeepsItsPlace_data() {
    // Each row gives a stored corner and whether the strip should appear exactly there.
    QTest::addColumn<QPoint>("stored");
    QTest::addColumn<bool>("keptThere");
    QTest::newRow("on the screen") << QPoint(40, 50) << true;
    QTest::newRow("on a projector unplugged since") << QPoint(5000, 4000) << false;
  }
  void lessonStripKeepsItsPlace() {
    QFETCH(QPoint, stored);
    QFETCH(bool, keptThere);
    Running run({"one.pdf"});
    {
      QFile settings(SettingsFilePath());
      QVERIFY(settings.open(QIODevice::WriteOnly));
      settings.write(QStringLiteral("[Strip]\nLeft=%1\nTop=%2\n").arg(stored.x()).arg(stored.y()).toLatin1());
    }
    Click(&run.screen, control::run::Strip);
    auto* strip = run.screen.findChild<QWidget*>(control::strip::Window);
    // A place off every screen, such as 5000, 4000, is not kept.
    QCOMPARE(strip->pos() == stored, keptThere);
    // Either way the strip ends up wholly within the primary screen's free area.
    QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(strip->geometry()));

    // Dragged somewhere else, it keeps that place in the settings file.
    const QPoint grab(6, 6), before = strip->pos();
    QTest::mousePress(strip, Qt::LeftButton, {}, grab);
    // The move event keeps the local point at the grab point but carries a global point 30 right
    // and 20 down, with the left button held.
    QMouseEvent move(QEvent::MouseMove, QPointF(grab), QPointF(strip->mapToGlobal(grab) + QPoint(30, 20)),
                     Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(strip, &move);
    const QPoint dropped = strip->pos();
    // The strip follows the pointer by the same 30, 20.
    QCOMPARE(dropped, before + QPoint(30, 20));
    // Releasing it stores the new corner under [Strip] in the settings file.
    QTest::mouseRelease(strip, Qt::LeftButton, {}, strip->mapFromGlobal(strip->mapToGlobal(grab)));
    QCOMPARE(ReadIniValue(SettingsFilePath(), "Strip", "Left"), QString::number(dropped.x()));
    QCOMPARE(ReadIniValue(SettingsFilePath(), "Strip", "Top"), QString::number(dropped.y()));
  }

  void helpAtContext300() {
    Running run({"one.pdf"});
    Click(&run.screen, control::run::Help);
    // Help is asked for with context 300 and nothing else.
    QCOMPARE(run.env.helpContexts, QList<int>{300});
  }

  // The location line keeps within its two lines: a long path is shortened in the middle and
  // shown whole as the line's hint; a short one needs no hint. A click still shows it whole.
  void longLocationIsShortened_data() {
    QTest::addColumn<QString>("folders");
    QTest::addColumn<bool>("shortened");
    QTest::newRow("short") << "files" << false;
    // Three copies of this long folder name and one more level make a path far too long for two
    // lines.
    const QString deep = QStringLiteral("a-folder-with-a-long-name-for-the-autumn-term-worksheets/");
    QTest::newRow("long") << deep + deep + deep + "and-one-more-level-of-folders" << true;
  }
  void longLocationIsShortened() {
    QFETCH(QString, folders);
    QFETCH(bool, shortened);
    TestEnvironment env;
    // The file is made under the given folders, so the location line holds the full path.
    const QString path = env.makeFile(folders + "/Worksheet on fractions.pdf");
    env.writeLesson(1, {"Week 1", "", 0, {"Worksheet on fractions.pdf"}, {path}});
    App().work.number = 1;
    RunScreen screen(nullptr, App().work);
    screen.show();
    auto* line = screen.findChild<QLabel*>(control::run::Location);
    // The label's text keeps the whole path even when it is shortened on screen.
    QCOMPARE(line->text(), "File location = " + path);
    const QRect place = line->geometry();
    // Any tooltip left from before is hidden first, so the visibility check sees only this hint.
    QToolTip::hideText();
    // A tooltip event at (5, 5) inside the line asks for its hint.
    QHelpEvent hint(QEvent::ToolTip, QPoint(5, 5), line->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(line, &hint);
    // A shortened line's hint is its whole text; a short one shows no hint.
    if (shortened)
      QTRY_COMPARE(QToolTip::text(), line->text());
    else
      QVERIFY(!QToolTip::isVisible());
    // Showing the hint must not move or resize the line.
    QCOMPARE(line->geometry(), place);
    QToolTip::hideText();
    // Called directly, the location message still holds the full path.
    screen.showEntryLocation();
    QCOMPARE(env.messageTitles(), QStringList{"File Location"});
    QVERIFY(env.messages[0].content.contains(path));
  }
};

// Builds the application and runs every private slot, once per data row for those with a _data
// slot.
QTEST_MAIN(TestRunScreen)
#include "test_run_screen.moc"
