// The play-list part shared by the Setup and Run screens: the grid, the banner and census, Up,
// Down, Delete, Verify, Select, Rename, Close. Driven through the Run screen and through a
// screen with the Setup screen's setting.
#include "ControlNames.h"
#include "ElidedName.h"
#include "LessonImage.h"
#include "LessonOverviewDialog.h"
#include "LessonStore.h"
#include "LessonText.h"
#include "LibraryGrid.h"
#include "LibraryWindow.h"
#include "OpeningScreen.h"
#include "PlayListGrid.h"
#include "PlayListScreen.h"
#include "RunScreen.h"
#include "Screens.h"
#include "SetupScreen.h"
#include "support/Controls.h"
#include "support/LessonScreens.h"
#include "support/TestEnvironment.h"
#include "support/WhenModal.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QToolTip>
#include <QtTest>

namespace {
// The shared part alone, with the Setup screen's setting: it writes before switching lessons.
class SetupLikeScreen : public PlayListScreen {
 public:
  // Every test on this screen gets the same geometry: a fixed window size, and the banner and grid
  // at set rectangles. The grid's 340-pixel width is what gridLook's column widths are measured
  // against.
  SetupLikeScreen() : PlayListScreen(nullptr, SetupSetting, App().work) {
    resize(760, 520);
    findChild<QWidget*>(control::playlist::Banner)->setGeometry(100, 60, 400, 28);
    findChild<QWidget*>(control::playlist::Grid)->setGeometry(300, 150, 340, 300);
  }
};

// A test run once with the Setup screen's setting and once on the Run screen.
void onBothScreens() {
  // Adds a setupScreen column with one row for each screen. A test's _data slot calls this, and
  // the test reads the flag back with QFETCH.
  QTest::addColumn<bool>("setupScreen");
  QTest::newRow("setup") << true;
  QTest::newRow("run") << false;
}

// Both kinds of screen work on App().work and read the current lesson when shown. Callers
// therefore write the lesson and set App().work.number before calling this. The returned pointer
// owns the screen, which has no parent.
std::unique_ptr<PlayListScreen> shownScreen(bool setupScreen) {
  std::unique_ptr<PlayListScreen> screen;
  if (setupScreen)
    screen = std::make_unique<SetupLikeScreen>();
  else
    screen = std::make_unique<RunScreen>(nullptr, App().work);
  screen->show();
  return screen;
}

// A missing item counts as an empty text. Four rows with no items in column 0 give ",,,", as
// gridLook expects.
QString column(QWidget* screen, int tableColumn) {
  QStringList texts;
  QTableWidget* grid = GridOf(screen);
  for (int r = 0; r < grid->rowCount(); ++r)
    texts << (grid->item(r, tableColumn) ? grid->item(r, tableColumn)->text() : "");
  return texts.join(',');
}

// Reads the lesson in memory, not the grid. Comparing it with column(screen, 4) checks that the
// grid shows what memory holds.
QString titlesInMemory() {
  QStringList titles;
  for (uint32_t i = 0; i < App().work.lesson.entries.size(); ++i)
    titles << App().work.lesson.entries[i].title;
  return titles.join(',');
}

// Collects the regions painted on a widget.
class PaintRecorder : public QObject {
 public:
  // The recorder filters the widget's events from construction on. The region it adds to belongs
  // to the caller and must outlive it.
  PaintRecorder(QWidget* widget, QRegion& painted) : painted_(painted) { widget->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    // Returning false lets each paint go on, so recording does not change what the widget draws.
    if (event->type() == QEvent::Paint) painted_ += static_cast<QPaintEvent*>(event)->region();
    return false;
  }

 private:
  // A reference, so the test reads the union of painted regions from its own variable.
  QRegion& painted_;
};

// The banner is rich text. Tests look for the lesson name between ">" and "<", and for colour
// codes, inside this string.
QString banner(QWidget* screen) { return screen->findChild<QLabel*>(control::playlist::Banner)->text(); }

// The name is set and every other field is left empty. For count 3 the titles are a.pdf, b.pdf and
// c.pdf, each backed by a real file under files/, so orders such as "a,c" can be written against
// them.
LessonContent lettersLesson(TestEnvironment& env, int count, const QString& name = "Letters") {
  LessonContent lesson{name, "", 0, {}, {}};
  for (int i = 0; i < count; ++i) {
    const QString title = QString(QChar('a' + i)) + ".pdf";
    lesson.titles << title;
    lesson.paths << env.makeFile("files/" + title);
  }
  return lesson;
}
}  // namespace

// Each slot starts with a fresh TestEnvironment, then writes its lessons and sets
// App().work.number before any screen is shown.
class TestPlayList : public QObject {
  Q_OBJECT
 private slots:
  void gridLook() {
    TestEnvironment env;
    // A percent sign, an accented letter and a web address check that titles reach the grid
    // unchanged. The web entry has its address as its path, and no file is made for it.
    LessonContent lesson{"Mixed",
                         "",
                         0,
                         {"Week1.pptx", "100% sure.txt", "caf\u00e9.docx", "http://www.example.org/x"},
                         {env.makeFile("Week1.pptx"), env.makeFile("100% sure.txt"),
                          env.makeFile("caf\u00e9.docx"), "http://www.example.org/x"}};
    env.writeLesson(1, lesson);
    App().work.number = 1;
    SetupLikeScreen screen;
    screen.show();
    QTableWidget* grid = GridOf(&screen);
    QStringList headers;
    for (int c = 0; c < grid->columnCount(); ++c) headers << grid->horizontalHeaderItem(c)->text();
    QCOMPARE(headers, (QStringList{".", " No.", ".path", ".spare", " Name", " Type"}));
    // Header and row heights are checked in pixels: 19 for the header and 17 for each row.
    QCOMPARE(grid->horizontalHeader()->height(), 19);
    QCOMPARE(grid->rowHeight(0), 17);
    // Columns 0, 2 and 3 are zero wide but keep their texts. The path column 2 is still read below
    // through column(&screen, 2).
    for (int hidden : {0, 2, 3}) QCOMPARE(grid->columnWidth(hidden), 0);
    QVERIFY(grid->columnWidth(1) >= 22);
    // This grid is 28 wider than the Setup screen's usual one: its name column takes them.
    QCOMPARE(grid->columnWidth(1) + grid->columnWidth(4), 22 + 226 + 28);
    QCOMPARE(grid->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(grid->palette().color(QPalette::Active, QPalette::Highlight), QColor(0xFF, 0xEF, 0xDF));
    QCOMPARE(column(&screen, 1), QStringLiteral("1,2,3,4"));
    QCOMPARE(column(&screen, 2), QStringList(lesson.paths).join(','));
    QCOMPARE(column(&screen, 4),
             QStringLiteral("Week1.pptx,100% sure.txt,caf\u00e9.docx,http://www.example.org/x"));
    // Each type follows from the entry: PowerPoint for .pptx, Text for .txt, Word for .docx and
    // Web for the address.
    QCOMPARE(column(&screen, 5), QStringLiteral("PowerPoint,Text,Word,Web"));
    QCOMPARE(column(&screen, 0), QStringLiteral(",,,"));
    // The Total label shows the entry count in brackets.
    QCOMPARE(screen.findChild<QLabel*>(control::playlist::Total)->text(), QStringLiteral("(4)"));
    // Nothing is highlighted on a screen that does not play.
    QCOMPARE(screen.selectedRow(), -1);
    QCOMPARE(grid->selectionModel()->selectedRows().size(), 0);
    // The environment records the context number of each help request, here 100 for this screen.
    screen.showScreenHelp();
    QCOMPARE(env.helpContexts, QList<int>{100});
    QCOMPARE(screen.findChild<QPushButton*>(control::playlist::Rename)->toolTip(),
             QStringLiteral("Rename this Lesson, etc"));
  }

  // Entry numbers up to 400 show whole in the " No." column of both screens.
  void threeDigitNumbersShowWhole_data() { onBothScreens(); }
  void threeDigitNumbersShowWhole() {
    QFETCH(bool, setupScreen);
    TestEnvironment env;
    // Kept alive for the whole test, while the SetupScreen below is shown.
    LongLivedScreens longLived;
    LessonContent lesson{"Many", "", 0, {}, {}};
    // Web addresses need no files. The rows checked below reach 400, so MaxPlayEntries must be at
    // least 400 for index 399 to exist.
    for (int i = 1; i <= MaxPlayEntries; ++i) lesson.titles << QStringLiteral("www.example.org/%1").arg(i);
    env.writeLesson(1, lesson);
    App().work.number = 1;
    std::unique_ptr<PlayListScreen> screen;
    if (setupScreen)
      screen = std::make_unique<SetupScreen>(App().opening, App().work);
    else
      screen = std::make_unique<RunScreen>(nullptr, App().work);
    screen->show();
    QTableWidget* grid = GridOf(screen.get());
    QCOMPARE(grid->rowCount(), MaxPlayEntries);
    // The option is prepared as the grid's own painting would prepare it. The delegate's size hint
    // then measures the number in the grid's font and style.
    QStyleOptionViewItem cell;
    cell.initFrom(grid);
    cell.widget = grid;
    cell.font = grid->font();
    for (int row : {100, 188, 250, 400}) {
      // Model rows count from 0 while entry numbers count from 1: entry 100 is model row 99,
      // column 1 being " No.".
      const QModelIndex number = grid->model()->index(row - 1, 1);
      QCOMPARE(number.data().toString(), QString::number(row));
      // What the grid's own cell drawing needs for the number, and its grid line, fits the column.
      const int needed = grid->itemDelegate()->sizeHint(cell, number).width() + 1;
      QVERIFY2(needed <= grid->columnWidth(1),
               qPrintable(QStringLiteral("%1 > %2").arg(needed).arg(grid->columnWidth(1))));
    }
    // The room came from the name column: the type column keeps its width.
    QVERIFY(grid->columnWidth(5) >= (setupScreen ? 44 : 69));
  }

  void upDownDelete_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("count");
    // Counted from 1, matching ClickRow and selectedRow.
    QTest::addColumn<int>("row");  // 0: nothing selected
    QTest::addColumn<QString>("order");
    QTest::addColumn<int>("selectedAfter");
    QTest::addColumn<int>("questions");  // "Delete Item ?" asked, and answered Yes
    // Up on row 3 of 5 swaps b and c, giving a,c,b,d,e. The highlight follows c to row 2, and Down
    // does the same the other way.
    QTest::newRow("up on row 3 of 5") << control::playlist::Up << 5 << 3 << "a,c,b,d,e" << 2 << 0;
    QTest::newRow("down on row 3 of 5") << control::playlist::Down << 5 << 3 << "a,b,d,c,e" << 4 << 0;
    // At either end the command leaves the order as it is, and the selection stays on the clicked
    // row.
    QTest::newRow("up on the first row") << control::playlist::Up << 5 << 1 << "a,b,c,d,e" << 1 << 0;
    QTest::newRow("down on the last row") << control::playlist::Down << 5 << 5 << "a,b,c,d,e" << 5 << 0;
    // Expects -1: with no row clicked, selectedRow stays -1 on this screen, as gridLook shows.
    QTest::newRow("up with nothing selected") << control::playlist::Up << 5 << 0 << "a,b,c,d,e" << -1 << 0;
    QTest::newRow("down with nothing selected")
        << control::playlist::Down << 5 << 0 << "a,b,c,d,e" << -1 << 0;
    QTest::newRow("delete with nothing selected")
        << control::playlist::DeleteEntry << 5 << 0 << "a,b,c,d,e" << -1 << 0;
    // Deleting row 2 of 3 leaves a,c with row 2 still selected, now on c. Deleting the last row
    // moves the selection up to the new last row, 2.
    QTest::newRow("delete row 2 of 3") << control::playlist::DeleteEntry << 3 << 2 << "a,c" << 2 << 1;
    QTest::newRow("delete the last row") << control::playlist::DeleteEntry << 3 << 3 << "a,b" << 2 << 1;
    // Deleting the only entry keeps selectedRow at 1 although no rows remain.
    // afterTheLastEntryIsGoneNothingMoves checks that later commands ignore it.
    QTest::newRow("delete the only entry") << control::playlist::DeleteEntry << 1 << 1 << "" << 1 << 1;
  }
  void upDownDelete() {
    QFETCH(QString, command);
    QFETCH(int, count);
    QFETCH(int, row);
    QFETCH(QString, order);
    QFETCH(int, selectedAfter);
    QFETCH(int, questions);
    TestEnvironment env;
    env.writeLesson(1, lettersLesson(env, count));
    App().work.number = 1;
    SetupLikeScreen screen;
    screen.show();
    // Bytes beside the texts belong to their slot and do not move with them.
    for (int i = 0; i < count; ++i) App().work.lesson.entryBytes[i * 600] = char('A' + i);
    // Row 0 means no click, so the selection is whatever showing the screen left.
    if (row > 0) ClickRow(&screen, row);
    // One Yes is queued for each question expected; Up and Down queue none.
    env.answers << QList<platform::Answer>(questions, platform::Answer::Yes);
    Click(&screen, qPrintable(command));
    QCOMPARE(env.messages.size(), questions);
    // The expected order "a,c" becomes "a.pdf,c.pdf". Each comma gains ".pdf" before it, and
    // ".pdf" is added at the end unless the order is empty.
    QCOMPARE(titlesInMemory(), QString(order).replace(",", ".pdf,") + (order.isEmpty() ? "" : ".pdf"));
    QCOMPARE(column(&screen, 4), titlesInMemory());
    QCOMPARE(screen.findChild<QLabel*>(control::playlist::Total)->text(),
             QStringLiteral("(%1)").arg(App().work.lesson.entries.size()));
    QCOMPARE(screen.selectedRow(), selectedAfter);
    // After a move, slot i's reserved byte must still read 'A' + i, and each path must still end
    // with its own title. Together these show that titles and paths moved as pairs while the slot
    // bytes stayed put.
    for (qsizetype i = 0; i < App().work.lesson.entries.size(); ++i) {
      QCOMPARE(RecordOf(App().work.lesson)->entries[i].reserved[0], char('A' + i));
      const QString title = App().work.lesson.entries[i].title;
      QVERIFY(App().work.lesson.entries[i].path.endsWith(title));
    }
    // Editing changes memory only.
    QCOMPARE(env.readBytes(1).size(), 200 + 600 * count);
  }

  // Up, Down and Delete write only the rows whose entries changed; the other rows' cells are not
  // touched. Rows Verify marked show their numbers again, as after a full refill.
  void commandsRewriteOnlyChangedRows_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("row");
    QTest::addColumn<QList<int>>("changedRows");  // entry rows (from 1) whose cells were written
    QTest::addColumn<QString>("order");
    // Up on row 4 swaps rows 3 and 4 only. Deleting row 4 of 6 writes rows 4 and 5 as e and f move
    // up, and the old last row is removed rather than written. Deleting the last row writes
    // nothing.
    QTest::newRow("up on row 4 of 6") << control::playlist::Up << 4 << QList<int>{3, 4} << "a,b,d,c,e,f";
    QTest::newRow("down on row 2 of 6") << control::playlist::Down << 2 << QList<int>{2, 3} << "a,c,b,d,e,f";
    QTest::newRow("delete row 4 of 6")
        << control::playlist::DeleteEntry << 4 << QList<int>{4, 5} << "a,b,c,e,f";
    QTest::newRow("delete the last row")
        << control::playlist::DeleteEntry << 6 << QList<int>{} << "a,b,c,d,e";
  }
  void commandsRewriteOnlyChangedRows() {
    QFETCH(QString, command);
    QFETCH(int, row);
    QFETCH(QList<int>, changedRows);
    QFETCH(QString, order);
    TestEnvironment env;
    env.writeLesson(1, lettersLesson(env, 6));
    App().work.number = 1;
    RunScreen screen(nullptr, App().work);
    screen.show();
    // Run screen rows count from 1, as in the data rows.
    ClickRow(&screen, row);
    QTableWidget* grid = GridOf(&screen);
    // The items are kept by pointer before the command. After a delete the grid has one row less,
    // so only the rows that remain are compared below.
    QList<QTableWidgetItem*> itemsBefore;
    for (int r = 0; r < grid->rowCount(); ++r) itemsBefore << grid->item(r, 4);
    // Each dataChanged signal carries the first and last index of one written range, and every
    // signal is gathered.
    QSignalSpy written(grid->model(), &QAbstractItemModel::dataChanged);
    if (command == control::playlist::DeleteEntry) env.answers << platform::Answer::Yes;
    Click(&screen, qPrintable(command));
    QSet<int> rowsWritten;
    // Model rows are turned into entry numbers from 1 to match changedRows: a range from model row
    // 2 to 3 adds 3 and 4.
    for (const QList<QVariant>& change : written)
      for (int r = change[0].toModelIndex().row(); r <= change[1].toModelIndex().row(); ++r)
        rowsWritten << r + 1;
    QCOMPARE(rowsWritten, QSet<int>(changedRows.begin(), changedRows.end()));
    QCOMPARE(column(&screen, 4), QString(order).replace(",", ".pdf,") + ".pdf");
    // Each row keeps its own cells: the texts change in place.
    for (int r = 0; r < grid->rowCount(); ++r) QCOMPARE(grid->item(r, 4), itemsBefore[r]);
  }

  void verifyMarksGoAtTheNextMove() {
    TestEnvironment env;
    LessonContent lesson = lettersLesson(env, 6);
    env.writeLesson(1, lesson);
    App().work.number = 1;
    RunScreen screen(nullptr, App().work);
    screen.show();
    // b has a namesake in the sample files, c has none.
    QVERIFY(QFile::remove(lesson.paths[1]));
    // The sample file is made after b's file is removed, so Verify finds b only under SampleFiles.
    const QString sample = env.makeFile("SampleFiles/b.pdf");
    QVERIFY(QFile::remove(lesson.paths[2]));
    // Verify points entry 2 at the sample file in memory and marks c, which has no namesake, with
    // an asterisk.
    Click(&screen, control::playlist::Verify);
    QCOMPARE(column(&screen, 1), QStringLiteral("1,2,*,4,5,6"));
    QCOMPARE(column(&screen, 2).split(',')[1], lesson.paths[1]);  // memory has the new path, the grid not yet
    // Moving f up past e also clears the mark on row 3 and brings the sample path into row 2's
    // hidden path cell, although neither row moves.
    ClickRow(&screen, 6);
    Click(&screen, control::playlist::Up);
    QCOMPARE(column(&screen, 1), QStringLiteral("1,2,3,4,5,6"));
    QCOMPARE(column(&screen, 2).split(',')[1], sample);
    QCOMPARE(column(&screen, 4), QStringLiteral("a.pdf,b.pdf,c.pdf,d.pdf,f.pdf,e.pdf"));
  }

  // Moving the highlight repaints the row it leaves and the row it enters, nothing else of the grid.
  void highlightMoveRepaintsTwoRows() {
    TestEnvironment env;
    env.writeLesson(1, lettersLesson(env, 8));
    App().work.number = 1;
    RunScreen screen(nullptr, App().work);
    screen.show();
    // The window must be exposed before paints come, or the recorder could see none at all.
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    QTableWidget* grid = GridOf(&screen);
    screen.selectRow(3);
    // The first highlight's paints are let through before the recorder is installed, so only the
    // move from entry 3 to entry 4 is recorded.
    QCoreApplication::processEvents();
    QRegion painted;
    PaintRecorder recorder(grid->viewport(), painted);
    screen.selectRow(4);
    QTRY_VERIFY(!painted.isEmpty());
    // selectRow counts from 1, so entries 3 and 4 are model rows 2 and 3. The rectangle runs from
    // the number cell of the first to the type cell of the second.
    const QRect rows =
        grid->visualRect(grid->model()->index(2, 1)).united(grid->visualRect(grid->model()->index(3, 5)));
    // Widened to the viewport's full width, so the zero-width columns and the row edges count as
    // part of the two rows.
    const QRect twoRows(0, rows.top(), grid->viewport()->width(), rows.height());
    QVERIFY2(twoRows.contains(painted.boundingRect()), "only the two rows are painted again");
  }

  void deleteAsksFirst() {
    TestEnvironment env;
    // The percent sign checks that the title reaches the question's text as it stands.
    env.writeLesson(1, LessonContent{"L", "", 0, {"50% off.pdf", "b.pdf"}, {"/x/50% off.pdf", "/x/b.pdf"}});
    App().work.number = 1;
    SetupLikeScreen screen;
    screen.show();
    ClickRow(&screen, 1);
    // Answered No, so the entry stays and both titles remain in memory.
    env.answers << platform::Answer::No;
    Click(&screen, control::playlist::DeleteEntry);
    QCOMPARE(env.messages.size(), 1);
    const platform::Message& question = env.messages[0];
    QCOMPARE(question.instruction, QStringLiteral("Delete Item ?"));
    QCOMPARE(question.content,
             QStringLiteral("Are you sure you wish to remove '50% off.pdf' from your Lesson ?"));
    QCOMPARE(question.buttons, platform::Buttons::YesNo);
    QCOMPARE(question.kind, platform::MessageKind::Warning);
    // The question is counted as one alert.
    QCOMPARE(env.alerts, 1);
    QCOMPARE(titlesInMemory(), QStringLiteral("50% off.pdf,b.pdf"));
  }

  void afterTheLastEntryIsGoneNothingMoves() {
    TestEnvironment env;
    env.writeLesson(1, lettersLesson(env, 1));
    App().work.number = 1;
    SetupLikeScreen screen;
    screen.show();
    ClickRow(&screen, 1);
    env.answers << platform::Answer::Yes;
    Click(&screen, control::playlist::DeleteEntry);
    QCOMPARE(GridOf(&screen)->rowCount(), 0);
    QCOMPARE(screen.selectedRow(), 1);  // kept, but checked against the count by every command
    // With no rows, Up, Down and Delete do nothing. No second "Delete Item ?" is asked, so
    // messages stays at one.
    for (const char* command :
         {control::playlist::Up, control::playlist::Down, control::playlist::DeleteEntry})
      Click(&screen, command);
    QCOMPARE(env.messages.size(), 1);
    QCOMPARE(App().work.lesson.entries.size(), 0u);
  }

  // Verify through the Run screen: it relocates to the sample files, marks the missing, and
  // leaves the play position alone.
  void verifyRelocatesAndMarks() {
    TestEnvironment env;
    const QString sample = env.makeFile("SampleFiles/graph.png");
    const QString present = env.makeFile("files/here.pdf");
    // Four kinds of entry. One file exists; a Windows path has a namesake among the sample files;
    // a path has none; and a web address is not marked though it cannot be reached.
    const QStringList paths = {present, "C:\\Old\\graph.png", "/old/lost.pdf",
                               "http://unreachable.invalid/x.pdf"};
    env.writeLesson(
        1, LessonContent{
               "V", "", 0, {"here.pdf", "graph.png", "lost.pdf", "http://unreachable.invalid/x.pdf"}, paths});
    App().work.number = 1;
    RunScreen screen(nullptr, App().work);
    screen.show();
    // The silent verification when the lesson is shown relocated, and left no mark.
    QCOMPARE(App().work.lesson.entries[1].path, sample);
    QCOMPARE(column(&screen, 1), QStringLiteral("1,2,3,4"));
    QCOMPARE(env.messages.size(), 0);
    ClickRow(&screen, 3);
    // Alerts are counted from here, so only Verify's are compared below.
    const int alerts = env.alerts;

    Click(&screen, control::playlist::Verify);
    QCOMPARE(column(&screen, 1), QStringLiteral("1,2,*,4"));
    QCOMPARE(env.messageTitles(), QStringList{"Verification Failed"});
    QCOMPARE(env.messages[0].content,
             QStringLiteral("WARNING !  Some files cannot be found.\nThese files are marked by "
                            "an asterisk (*) in the 'No.' column."));
    QCOMPARE(env.messages[0].kind, platform::MessageKind::Error);
    QCOMPARE(env.alerts, alerts + 2);  // Verify's own, and the error kind's
    QCOMPARE(screen.nextRow(), 3);
    QCOMPARE(screen.selectedRow(), 3);
    // The marks stay until the next refill, which shows the numbers again.
    screen.fillPlayList();
    QCOMPARE(column(&screen, 1), QStringLiteral("1,2,3,4"));
  }

  void verifyReports_data() {
    QTest::addColumn<bool>("empty");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("content");
    QTest::addColumn<int>("alerts");
    // "/gone/leaf.png" finds its namesake among the sample files and the web address is not
    // checked as a file. Nothing is left missing, so Verify reports success with one alert.
    QTest::newRow("all found")
        << false << "Verification Successful"
        << "Your lesson has been successfully verified.  All files in this lesson exist." << 1;
    // An empty lesson gets its own note and no alert.
    QTest::newRow("empty lesson")
        << true << "Verification not needed"
        << "Your lesson is currently empty - click 'Browse' on the Setup screen, to find "
           "and add a file."
        << 0;
  }
  void verifyReports() {
    QFETCH(bool, empty);
    QFETCH(QString, title);
    QFETCH(QString, content);
    QFETCH(int, alerts);
    TestEnvironment env;
    const QString sample = env.makeFile("SampleFiles/leaf.png");
    env.writeLesson(
        1, empty ? LessonContent{"E", "", 0, {}, {}}
                 : LessonContent{
                       "F", "", 0, {"leaf.png", "www.example.org"}, {"/gone/leaf.png", "www.example.org"}});
    App().work.number = 1;
    SetupLikeScreen screen;
    screen.show();
    // Called directly on the screen rather than through a button click.
    screen.verifyPlayList(true);
    QCOMPARE(env.messageTitles(), QStringList{title});
    QCOMPARE(env.messages[0].content, content);
    // Both outcomes use the plain kind, unlike the failure, which is an error.
    QCOMPARE(env.messages[0].kind, platform::MessageKind::Plain);
    QCOMPARE(env.alerts, alerts);
  }

  void census_data() {
    QTest::addColumn<QList<int>>("lessons");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("found");
    // Lesson 7 does not exist, so the first lesson found, 4, is shown and becomes current. Two
    // lessons are counted.
    QTest::newRow("vanished, lessons 4 and 9") << QList<int>{4, 9} << 7 << 4 << 2;
    QTest::newRow("current kept") << QList<int>{4, 9} << 9 << 9 << 2;
    QTest::newRow("no current, one lesson") << QList<int>{6} << 0 << 6 << 1;
    // Three lessons exist but found is 2, while current lesson 3 is still the one shown.
    QTest::newRow("counting stops at two") << QList<int>{1, 2, 3} << 3 << 3 << 2;
    // Slot 1000 is found when it is the only lesson, so the census runs as far as it.
    QTest::newRow("the last slot") << QList<int>{1000} << 5 << 1000 << 1;
  }
  void census() {
    QFETCH(QList<int>, lessons);
    QFETCH(int, current);
    QFETCH(int, shown);
    QFETCH(int, found);
    TestEnvironment env;
    for (int n : lessons)
      env.writeLesson(n, LessonContent{QStringLiteral("Lesson %1").arg(n), "", n % 13, {"a.pdf"}, {}});
    App().work.number = current;
    RunScreen screen(nullptr, App().work);
    screen.show();
    // Showing the screen sets App().work.number to the lesson shown when the current one cannot be
    // read.
    QCOMPARE(App().work.number, shown);
    QCOMPARE(screen.lessonsFound(), found);
    QCOMPARE(screen.firstLessonFound(), lessons[0]);
    QVERIFY(banner(&screen).contains(QStringLiteral(">Lesson %1<").arg(shown)));
    QCOMPARE(App().work.lesson.name, QStringLiteral("Lesson %1").arg(shown));
    QVERIFY(GridOf(&screen)->isVisible());
    QCOMPARE(env.messages.size(), 0);  // empty slots are never reported
  }

  // The census counts what ReadLesson accepts: not a short file, a folder or an oversized file.
  void censusSkipsWhatIsNoLesson() {
    TestEnvironment env;
    // 10 bytes is less than the 200-byte header every lesson file has, so slot 1 is not accepted.
    env.makeFile("Lessons/LES_001.VQL", 10);
    // A folder named like lesson 2's file. Lesson 2 is also the current number, so the current
    // slot is one that fails.
    QVERIFY(QDir(env.lessonFolder()).mkdir("LES_002.VQL"));
    // The size of a file with 401 entries, one more than 400, which ReadLesson does not accept.
    env.makeFile("Lessons/LES_003.VQL", 200 + 401 * 600);
    env.writeLesson(5, LessonContent{"Five", "", 0, {"a.pdf"}, {}});
    env.writeLesson(8, LessonContent{"Eight", "", 0, {"a.pdf"}, {}});
    env.writeLesson(9, LessonContent{"Nine", "", 0, {"a.pdf"}, {}});
    App().work.number = 2;
    RunScreen screen(nullptr, App().work);
    screen.show();
    QCOMPARE(screen.lessonsFound(), 2);  // five and eight: nine is not opened
    QCOMPARE(screen.firstLessonFound(), 5);
    QCOMPARE(App().work.number, 5);
    QVERIFY(banner(&screen).contains(">Five<"));
    QCOMPARE(env.messages.size(), 0);
  }

  void vanishedLessonIsReplacedWhenShownAgain() {
    TestEnvironment env;
    env.writeLesson(4, lettersLesson(env, 2, "Four"));
    env.writeLesson(9, lettersLesson(env, 3, "Nine"));
    App().work.number = 9;
    RunScreen screen(nullptr, App().work);
    screen.show();
    QCOMPARE(GridOf(&screen)->rowCount(), 3);
    // The file is removed while the screen is hidden. Showing it again reads the lessons anew, so
    // slot 9's absence is noticed and slot 4 is shown.
    screen.hide();
    QVERIFY(QFile::remove(env.lessonPath(9)));
    screen.show();
    QCOMPARE(App().work.number, 4);
    QVERIFY(banner(&screen).contains(">Four<"));
    QCOMPARE(GridOf(&screen)->rowCount(), 2);
    QCOMPARE(env.messages.size(), 0);
  }

  // A name too long for its place loses its middle and keeps its extension, in a table of lengths.
  void elideNameKeepsTheExtension_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("shortened");
    QTest::addColumn<QString>("ending");  // what a shortened name ends with
    const QFontMetrics metrics(QApplication::font());
    // The room is the width of thirty 'n's. Whether a given length fits depends on the font, so
    // shortened is computed from the same metrics rather than fixed.
    const int room = metrics.horizontalAdvance(QString(30, 'n'));
    for (int length : {10, 30, 31, 60, 100, 200}) {
      // The length includes the four characters of ".pdf": length 10 is six 'n's then ".pdf".
      const QString name = QString(length - 4, 'n') + ".pdf";
      QTest::addRow("%d characters", length)
          << name << room << (metrics.horizontalAdvance(name) > room) << QStringLiteral(".pdf");
    }
    QTest::newRow("two dots") << "Week 3. Rivers and seas of the world, part two.pptx" << room << true
                              << ".pptx";
    QTest::newRow("no extension") << QString(80, 'n') + "end" << room << true << "end";
    // A 15-character ending after the dot is not kept whole; the shortened name ends with that
    // ending's last three characters, "g-x".
    QTest::newRow("ending too long to be one")
        << QString(40, 'n') + ".a-long-ending-x" << room << true << "g-x";
    // The width of "nn", the ellipsis and ".pdf" leaves room for little of the start, yet the
    // extension still fits.
    QTest::newRow("room for little more than the extension")
        << QString(60, 'n') + ".pdf" << metrics.horizontalAdvance(QStringLiteral("nn\u2026.pdf")) << true
        << ".pdf";
  }
  void elideNameKeepsTheExtension() {
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(bool, shortened);
    QFETCH(QString, ending);
    const QFontMetrics metrics(QApplication::font());
    const QString shown = ElideName(name, metrics, width);
    // Every result must fit the width, shortened or not.
    QVERIFY2(metrics.horizontalAdvance(shown) <= width, qPrintable(shown));
    if (!shortened) {
      QCOMPARE(shown, name);
      return;
    }
    QVERIFY2(shown.endsWith(ending), qPrintable(shown));
    // U+2026 is the ellipsis character that marks where the middle was cut.
    QVERIFY2(shown.contains(QChar(0x2026)), qPrintable(shown));
    QCOMPARE(shown.front(), name.front());  // the start stays too
    QVERIFY(shown.size() < name.size());
  }

  // In the play-list's Name column, a long name keeps its extension, and its hint is the whole name.
  void longNameInTheGrid_data() { onBothScreens(); }
  void longNameInTheGrid() {
    QFETCH(bool, setupScreen);
    TestEnvironment env;
    // The phrase is 48 characters, fewer than the 56 left keeps. The title is the whole phrase
    // plus ".pptx", 53 characters, with no path.
    const QString longName = QString("Rivers of the world and the seas they flow into ").left(56) + ".pptx";
    env.writeLesson(1, LessonContent{"L", "", 0, {"Short.pdf", longName}, {}});
    App().work.number = 1;
    auto screen = shownScreen(setupScreen);
    QTableWidget* grid = GridOf(screen.get());
    QVERIFY(qobject_cast<ElidedNameDelegate*>(grid->itemDelegateForColumn(PlayListGrid::Name)));
    // Sends a tooltip event to the centre of a row's Name cell and reads what the tooltip then
    // shows. Hiding first keeps a tooltip from an earlier call from being read as this one.
    auto hintOf = [grid](int row) {
      QToolTip::hideText();
      const QPoint at = grid->visualRect(grid->model()->index(row, PlayListGrid::Name)).center();
      QHelpEvent help(QEvent::ToolTip, at, grid->viewport()->mapToGlobal(at));
      QApplication::sendEvent(grid->viewport(), &help);
      return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    // Short.pdf fits its cell, so it has no hint.
    QCOMPARE(hintOf(0), QString());
    // QTRY repeats the call until the hint matches or the wait ends.
    QTRY_COMPARE(hintOf(1), longName);
    QToolTip::hideText();
  }

  void bannerTexts() {
    TestEnvironment env;
    // The &, < and > in the name must reach the rich-text banner escaped.
    env.writeLesson(2, LessonContent{"Tom & <Jerry>", "", 8, {}, {}});
    App().work.number = 2;
    RunScreen screen(nullptr, App().work);
    screen.show();
    QVERIFY(banner(&screen).contains("Tom &amp; &lt;Jerry&gt;"));
    QVERIFY(banner(&screen).contains("#a65300"));
    QCOMPARE(screen.findChild<QLabel*>(control::playlist::Banner)->toolTip(), QString());
    // A name too long for the banner loses its middle and is shown whole in the hint.
    const QString longName = QString("Autumn leaves ").repeated(7).left(100);
    env.writeLesson(2, LessonContent{longName, "", 8, {}, {}});
    screen.refreshLessonBanner();
    QVERIFY(banner(&screen).contains(QChar(0x2026)));
    QVERIFY(!banner(&screen).contains(longName));
    QCOMPARE(screen.findChild<QLabel*>(control::playlist::Banner)->toolTip(), longName);
    // The current lesson cannot be read: the first lesson found takes its place, on the banner too.
    App().work.number = 3;
    screen.refreshLessonBanner();
    QVERIFY(banner(&screen).contains("Autumn leaves"));
    QCOMPARE(App().work.number, 2);
    // None can be read: "-" in maroon.
    QVERIFY(QFile::remove(env.lessonPath(2)));
    screen.refreshLessonBanner();
    QVERIFY(banner(&screen).contains(">-<"));
    QVERIFY(banner(&screen).contains("#800000"));
    // No lesson at all: a blank banner and no grid.
    screen.showCurrentLesson();
    QCOMPARE(banner(&screen), QStringLiteral(" "));
    QCOMPARE(App().work.number, 0);
    QVERIFY(!GridOf(&screen)->isVisible());
    QCOMPARE(env.messages.size(), 0);
  }

  void closeWritesAndCloseBoxDiscards() {
    TestEnvironment env;
    env.writeLesson(1, lettersLesson(env, 3));
    const QByteArray before = env.readBytes(1);
    App().work.number = 1;
    RunScreen screen(nullptr, App().work);
    screen.show();
    ClickRow(&screen, 1);
    env.answers << platform::Answer::Yes;
    Click(&screen, control::playlist::DeleteEntry);
    // Escape does not close this screen: it stays visible.
    QTest::keyClick(&screen, Qt::Key_Escape);
    QVERIFY(screen.isVisible());
    // Closing through the window ends with ModalCancel and writes nothing, so the delete made
    // above is lost from the file.
    screen.close();
    QVERIFY(!screen.isVisible());
    QCOMPARE(screen.result(), platform::ModalCancel);
    QCOMPARE(env.readBytes(1), before);

    // Showing again reads the lesson from its file, which still has three entries.
    screen.show();
    QCOMPARE(GridOf(&screen)->rowCount(), 3);
    ClickRow(&screen, 1);
    env.answers << platform::Answer::Yes;
    Click(&screen, control::playlist::DeleteEntry);
    Click(&screen, control::playlist::Close);
    QVERIFY(!screen.isVisible());
    QCOMPARE(screen.result(), platform::ModalOk);
    // Two entries remain: 200 + 2 * 600 bytes.
    QCOMPARE(env.readBytes(1).size(), 200 + 2 * 600);
    // Reloading memory from the file makes the titles checked below the ones that were saved.
    ReadWorkingLesson(1);
    QCOMPARE(titlesInMemory(), QStringLiteral("b.pdf,c.pdf"));
  }

  // The library closed without a choice: the current lesson stays, read again from its file
  // (the Run screen drops its unsaved edits; the Setup screen saved them first).
  void selectWithoutAChoice_data() {
    QTest::addColumn<bool>("setupScreen");
    QTest::addColumn<QString>("titlesAfter");
    QTest::newRow("run") << false << "a.pdf,b.pdf,c.pdf";
    QTest::newRow("setup") << true << "b.pdf,c.pdf";
  }
  void selectWithoutAChoice() {
    QFETCH(bool, setupScreen);
    QFETCH(QString, titlesAfter);
    TestEnvironment env;
    env.writeLesson(1, lettersLesson(env, 3, "First"));
    env.writeLesson(3, lettersLesson(env, 1, "Third"));
    App().work.number = 1;
    const std::unique_ptr<PlayListScreen> screen = shownScreen(setupScreen);
    ClickRow(screen.get(), 1);
    env.answers << platform::Answer::Yes;
    Click(screen.get(), control::playlist::DeleteEntry);
    bool acted = false;
    // The callback runs while the modal library is open. The click below returns only after the
    // library closes, which is why acted can be checked right after it.
    WhenModalShows<LibraryWindow>([&acted](LibraryWindow* library) {
      acted = true;
      // Both lessons sit under one top-level item; selectAnotherLesson finds lessons among that
      // item's children.
      QCOMPARE(library->lessonGrid()->topLevelItemCount(), 1);
      QTest::mouseClick(library->findChild<QPushButton*>(control::library::Close), Qt::LeftButton);
    });
    Click(screen.get(), control::playlist::SelectLesson);
    QVERIFY(acted);
    QCOMPARE(App().work.number, 1);
    QCOMPARE(App().work.lesson.name, QStringLiteral("First"));
    // Memory and the file agree. On the Setup screen the delete was written before the library
    // opened; on the Run screen it was dropped.
    QCOMPARE(titlesInMemory(), titlesAfter);
    ReadWorkingLesson(1);
    QCOMPARE(titlesInMemory(), titlesAfter);
    QVERIFY(banner(screen.get()).contains(">First<"));
  }

  // Whatever reads the lesson again from its file, the list on screen is the lesson in memory,
  // and Close saves exactly what the list shows.
  void listShowsWhatCloseSaves_data() {
    QTest::addColumn<bool>("setupScreen");
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QString>("titlesShown");
    QTest::newRow("run, Select closed without a choice")
        << false << QByteArray("select") << "a.pdf,b.pdf,c.pdf";
    QTest::newRow("run, Rename confirmed") << false << QByteArray("rename") << "a.pdf,b.pdf,c.pdf";
    QTest::newRow("run, Rename cancelled") << false << QByteArray("cancelled rename") << "a.pdf,b.pdf,c.pdf";
    QTest::newRow("setup, Select closed without a choice") << true << QByteArray("select") << "b.pdf,c.pdf";
    QTest::newRow("setup, Rename confirmed") << true << QByteArray("rename") << "b.pdf,c.pdf";
  }
  void listShowsWhatCloseSaves() {
    QFETCH(bool, setupScreen);
    QFETCH(QByteArray, command);
    QFETCH(QString, titlesShown);
    TestEnvironment env;
    env.writeLesson(1, lettersLesson(env, 3, "First"));
    App().work.number = 1;
    const std::unique_ptr<PlayListScreen> screen = shownScreen(setupScreen);
    ClickRow(screen.get(), 1);
    env.answers << platform::Answer::Yes;
    Click(screen.get(), control::playlist::DeleteEntry);
    QCOMPARE(column(screen.get(), PlayListGrid::Name), QStringLiteral("b.pdf,c.pdf"));
    bool acted = false;
    if (command == "select") {
      WhenModalShows<LibraryWindow>([&acted](LibraryWindow* library) {
        acted = true;
        QTest::mouseClick(library->findChild<QPushButton*>(control::library::Close), Qt::LeftButton);
      });
      Click(screen.get(), control::playlist::SelectLesson);
    } else {
      // Any command other than "select" or "rename" cancels the dialog.
      const bool confirm = command == "rename";
      WhenModalShows<LessonOverviewDialog>([&acted, confirm](LessonOverviewDialog* dialog) {
        acted = true;
        QTest::mouseClick(confirm ? dialog->okButton() : dialog->cancelButton(), Qt::LeftButton);
      });
      Click(screen.get(), control::playlist::Rename);
    }
    QVERIFY(acted);
    QCOMPARE(column(screen.get(), PlayListGrid::Name), titlesShown);
    QCOMPARE(titlesInMemory(), titlesShown);
    Click(screen.get(), control::playlist::Close);
    QStringList saved;
    // EntriesInFile gives one text for each saved entry, with the title before the first '|'.
    for (const QString& entry : EntriesInFile(env.readBytes(1))) saved << entry.section('|', 0, 0);
    QCOMPARE(saved.join(','), titlesShown);
  }

  void selectAnotherLesson() {
    TestEnvironment env;
    env.writeLesson(1, lettersLesson(env, 3, "First"));
    env.writeLesson(3, lettersLesson(env, 2, "Third"));
    App().work.number = 1;
    RunScreen screen(nullptr, App().work);
    screen.show();
    ClickRow(&screen, 3);
    const int alerts = env.alerts;
    bool acted = false;
    WhenModalShows<LibraryWindow>([&acted](LibraryWindow* library) {
      acted = true;
      // The child whose number column reads "3" is chosen as a double-click on it would choose it.
      QTreeWidgetItem* category = library->lessonGrid()->topLevelItem(0);
      for (int i = 0; i < category->childCount(); ++i)
        if (category->child(i)->text(LibraryGrid::NumberColumn) == "3")
          library->chooseLessonRow(category->child(i), 0);
    });
    // A click on the banner opens the library as "Select" does.
    QTest::mouseClick(screen.findChild<QLabel*>(control::playlist::Banner), Qt::LeftButton);
    QVERIFY(acted);
    QCOMPARE(App().work.number, 3);
    QVERIFY(banner(&screen).contains(">Third<"));
    QCOMPARE(App().work.lesson.name, QStringLiteral("Third"));
    QCOMPARE(GridOf(&screen)->rowCount(), 2);
    // The new lesson starts at its first entry, both as the next to play and as the highlighted
    // row.
    QCOMPARE(screen.nextRow(), 1);
    QCOMPARE(screen.selectedRow(), 1);
    QCOMPARE(env.alerts, alerts + 2);  // the new lesson's first entry, and the choice itself
  }

  void labelLessonOpensTheLibrary() {
    TestEnvironment env;
    env.writeLesson(1, lettersLesson(env, 1));
    App().work.number = 1;
    RunScreen screen(nullptr, App().work);
    screen.show();
    bool acted = false;
    WhenModalShows<LibraryWindow>([&acted](LibraryWindow* library) {
      acted = true;
      QTest::mouseClick(library->findChild<QPushButton*>(control::library::Close), Qt::LeftButton);
    });
    // The lesson caption opens the library as the Select button does.
    QTest::mouseClick(screen.findChild<QLabel*>(control::run::LessonCaption), Qt::LeftButton);
    QVERIFY(acted);
  }

  // With no lesson at all there is nothing to rename: the teacher is told so, and no old name is
  // offered for a lesson that has gone.
  void renameWithoutALesson_data() { onBothScreens(); }
  void renameWithoutALesson() {
    QFETCH(bool, setupScreen);
    TestEnvironment env;
    // A name left in memory from a lesson that is gone. With no lesson file, showing the screen
    // sets the number to 0, and Rename must neither offer nor save this name.
    App().work.lesson.name = QStringLiteral("Deleted lesson");
    auto screen = shownScreen(setupScreen);
    QCOMPARE(App().work.number, 0);
    Click(screen.get(), control::playlist::Rename);
    QCOMPARE(env.messageTitles(), QStringList{"No lesson to rename"});
    QCOMPARE(
        env.messages[0].content,
        QStringLiteral(
            "There is no lesson to rename yet.\n\nClick 'New lesson' on the Setup screen to create one."));
    // No lesson file is written.
    QCOMPARE(QDir(env.lessonFolder()).entryList(QDir::Files), QStringList());
  }

  void rename_data() {
    QTest::addColumn<bool>("setupScreen");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QString>("nameInFile");
    QTest::newRow("run, confirmed") << false << true << "Renamed";
    QTest::newRow("run, cancelled") << false << false << "First";
    QTest::newRow("setup, confirmed") << true << true << "Renamed";
  }
  void rename() {
    QFETCH(bool, setupScreen);
    QFETCH(bool, confirm);
    QFETCH(QString, nameInFile);
    TestEnvironment env;
    env.writeLesson(1, lettersLesson(env, 2, "First"));
    App().work.number = 1;
    const std::unique_ptr<PlayListScreen> screen = shownScreen(setupScreen);
    bool acted = false;
    WhenModalShows<LessonOverviewDialog>([&acted, confirm](LessonOverviewDialog* dialog) {
      acted = true;
      // The dialog opens with the current name.
      QCOMPARE(dialog->nameEdit()->text(), QStringLiteral("First"));
      dialog->nameEdit()->setText("Renamed");
      QTest::mouseClick(confirm ? dialog->okButton() : dialog->cancelButton(), Qt::LeftButton);
    });
    Click(screen.get(), control::playlist::Rename);
    QVERIFY(acted);
    // The name is read back from the file: confirming writes "Renamed", cancelling leaves "First".
    ReadWorkingLesson(1);
    QCOMPARE(App().work.lesson.name, nameInFile);
    QVERIFY(banner(screen.get()).contains(">" + nameInFile + "<"));
    // Renaming keeps both entries.
    QCOMPARE(App().work.lesson.entries.size(), 2u);
  }
};

// Creates the application and runs each private slot as a test, once per row of its _data slot.
QTEST_MAIN(TestPlayList)
#include "test_playlist.moc"
