// The library of lessons: grouping and order, categories in use, colours, opening and closing
// categories, choosing a lesson, and what the scan leaves in memory.
#include "Colours.h"
#include "ControlNames.h"
#include "ElidedName.h"
#include "LessonImage.h"
#include "LessonStore.h"
#include "LibraryGrid.h"
#include "LibraryScan.h"
#include "LibraryWindow.h"
#include "Screens.h"
#include "support/LessonScreens.h"
#include "support/TestEnvironment.h"
#include "support/WhenModal.h"

#include <QApplication>
#include <QDir>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>
#include <QtTest>
#include <cstring>
#include <functional>

namespace {
// Each header row's text followed by the names under it, as the teacher reads the list.
QStringList listed(QTreeWidget* grid) {
  // Each header row adds its own text, then one line per child built as two spaces, the name
  // column, a hash and the hidden number column, so lesson 2 named Alpha reads "  Alpha #2".
  // Collapsed headers still list their children here, unlike visibleLessons below.
  QStringList lines;
  for (int g = 0; g < grid->topLevelItemCount(); ++g) {
    QTreeWidgetItem* header = grid->topLevelItem(g);
    lines << header->text(LibraryGrid::NameColumn);
    for (int i = 0; i < header->childCount(); ++i)
      lines << QStringLiteral("  %1 #%2")
                   .arg(header->child(i)->text(LibraryGrid::NameColumn),
                        header->child(i)->text(LibraryGrid::NumberColumn));
  }
  return lines;
}

// The categories the lesson overview offers.
QStringList categoryList() {
  // Rows are sorted before the categories are collected, so the lists the tests expect follow the
  // grid's order, and a category appears once for each unbroken run of its rows.
  QList<LibraryRow> rows = ScanLessonFolder();
  SortLibraryRows(rows);
  return CollectCategories(rows);
}

QTreeWidgetItem* lessonItem(QTreeWidget* grid, const QString& name) {
  // MatchRecursive searches the lesson rows under each header as well as the headers, and the
  // match on the name column must be exact. When names repeat, the first match is returned; when
  // there is no match, the result is null, and several callers use it without a check.
  const auto found = grid->findItems(name, Qt::MatchExactly | Qt::MatchRecursive, LibraryGrid::NameColumn);
  return found.isEmpty() ? nullptr : found.first();
}

// Visible lesson rows: those whose category is open.
QStringList visibleLessons(QTreeWidget* grid) {
  QStringList names;
  for (int g = 0; g < grid->topLevelItemCount(); ++g) {
    QTreeWidgetItem* header = grid->topLevelItem(g);
    // A closed header contributes nothing, so this list shows what the teacher can actually see,
    // as opposed to the full listing from listed().
    if (!header->isExpanded()) continue;
    for (int i = 0; i < header->childCount(); ++i) names << header->child(i)->text(LibraryGrid::NameColumn);
  }
  return names;
}

void clickRow(QTreeWidget* grid, QTreeWidgetItem* item, int x = -1) {
  // The rect is invalid for a row that is not laid out, such as one under a closed header. A
  // failed QVERIFY returns from this helper only, so the caller carries on, but the test is
  // already marked failed.
  QRect rect = grid->visualItemRect(item);
  QVERIFY(rect.isValid());
  // A negative x clicks the middle of the row. The tests pass 8 to hit the open/close mark at the
  // left, so x=8 gives the point (8, row centre).
  const QPoint at(x < 0 ? rect.center().x() : x, rect.center().y());
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
}

void writeLessonWithEntries(TestEnvironment& env, int number, const QString& name, int entries) {
  QStringList titles;
  // Entry titles are numbered from 1, so 3 entries for "Highest good" gives "Highest good entry 1"
  // to "Highest good entry 3". The lesson has no category and colour 0.
  for (int i = 0; i < entries; ++i) titles << QStringLiteral("%1 entry %2").arg(name).arg(i + 1);
  env.writeLesson(number, {name, QString(), 0, titles, {}});
}
}  // namespace

class TestLibrary : public QObject {
  Q_OBJECT
 private slots:
  void windowLook() {
    TestEnvironment env;
    LibraryWindow library;
    library.show();
    QCOMPARE(library.windowTitle(), QStringLiteral("Library of Lessons: Select a Lesson"));
    // Its usual width; it may be made larger.
    QCOMPARE(library.width(), 460);
    // A maximum above the starting width of 460 means the window can be dragged wider.
    QVERIFY(library.maximumWidth() > 460);
    // There is no close button in the title bar. The window is left through the Close button or
    // Escape, both checked in closeChoosesNothing.
    QVERIFY(!(library.windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(library.palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(library.findChild<QLabel*>(control::library::Instruction)->text(),
             QStringLiteral("Click on the lesson you wish to select ..."));
    QCOMPARE(library.findChild<QLabel*>(control::library::Note)->text(),
             QStringLiteral("Note: lessons are stored under their categories.\n"
                            "You can open or close a category by clicking on it."));
    QCOMPARE(library.findChild<QPushButton*>(control::library::OpenAll)->text(), QStringLiteral("Open all"));
    QCOMPARE(library.findChild<QPushButton*>(control::library::CloseAll)->text(),
             QStringLiteral("Close all"));
    QCOMPARE(library.findChild<QPushButton*>(control::library::Close)->text(), QStringLiteral("Close"));
    auto* grid = library.findChild<QTreeWidget*>(control::library::Grid);
    QVERIFY(grid);
    QCOMPARE(grid->font().family(), QStringLiteral("Verdana"));
    QCOMPARE(grid->font().pointSize(), 8);
    QCOMPARE(grid->palette().color(QPalette::Text), QColor(0x80, 0x00, 0x00));
    // Rows are never drawn as selected; a click chooses a lesson or switches a category instead.
    QCOMPARE(grid->selectionMode(), QAbstractItemView::NoSelection);
  }

  void groupedAndOrdered() {
    TestEnvironment env;
    env.writeLesson(1, {"Zebra crossings", "", 0, {}, {}});
    env.writeLesson(2, {"Alpha", "Maths", 2, {}, {}});
    // Categories are compared case-sensitively, so "maths" forms its own group, listed after
    // "Numbers" because capitals sort before small letters.
    env.writeLesson(3, {"Beta", "maths", 0, {}, {}});
    env.writeLesson(4, {"Alpha", "Maths", 4, {}, {}});
    // A category of spaces only counts as none. The hidden category column still holds a single
    // space for it, as checked below.
    env.writeLesson(5, {"Apple pie", "   ", 0, {}, {}});
    env.writeLesson(6, {"Trigonometry", "Maths", 0, {}, {}});
    env.writeLesson(7, {"Forces", "Forces", 0, {}, {}});
    // Lesson 12 is named "9" and lesson 11 is named "10". Compared as text, "10" comes before "9",
    // even though the numbers run the other way.
    env.writeLesson(12, {"9", "Numbers", 0, {}, {}});
    env.writeLesson(11, {"10", "Numbers", 0, {}, {}});
    LibraryWindow library;
    library.show();
    auto* grid = library.findChild<QTreeWidget*>(control::library::Grid);
    // Lessons without a category first; capitals before small letters; equal names by number;
    // names made of digits compared as text.
    QCOMPARE(listed(grid), (QStringList{" - No specific category (2)", "  Apple pie #5",
                                        "  Zebra crossings #1", " Forces (1)", "  Forces #7", " Maths (3)",
                                        "  Alpha #2", "  Alpha #4", "  Trigonometry #6", " Numbers (2)",
                                        "  10 #11", "  9 #12", " maths (1)", "  Beta #3"}));
    // The no-category group is not offered as a category, so only the four named categories
    // appear.
    QCOMPARE(categoryList(), (QStringList{"Forces", "Maths", "Numbers", "maths"}));
    QCOMPARE(lessonItem(grid, "Apple pie")->text(LibraryGrid::CategoryColumn), QStringLiteral(" "));
    QCOMPARE(lessonItem(grid, "Beta")->text(LibraryGrid::CategoryColumn), QStringLiteral("maths"));
    // Every group starts open after the grid is filled.
    for (int g = 0; g < grid->topLevelItemCount(); ++g) QVERIFY(grid->topLevelItem(g)->isExpanded());
    // The teacher sees the names only.
    QVERIFY(grid->isColumnHidden(LibraryGrid::NumberColumn));
    QVERIFY(grid->isColumnHidden(LibraryGrid::CategoryColumn));
  }

  void typedNoCategoryJoinsThatGroup() {
    TestEnvironment env;
    // A category typed as exactly the no-category label joins that group instead of making a
    // second one, so the count below is 4.
    env.writeLesson(1, {"Bravo", "- No specific category", 0, {}, {}});
    env.writeLesson(2, {"Alpha", "", 0, {}, {}});
    env.writeLesson(3, {"Charlie", "", 0, {}, {}});
    env.writeLesson(4, {"Delta", "- No specific category", 0, {}, {}});
    LibraryWindow library;
    library.fillLibrary();
    QCOMPARE(listed(library.lessonGrid()), (QStringList{" - No specific category (4)", "  Alpha #2",
                                                        "  Bravo #1", "  Charlie #3", "  Delta #4"}));
    // Taken once for each run of its lessons between lessons without a category.
    QCOMPARE(categoryList(), (QStringList{"- No specific category", "- No specific category"}));
  }

  void categoryBytesKeptAsStored() {
    TestEnvironment env;
    // The header is zero-filled, so each strcpy leaves its field terminated and every other field
    // zero.
    LessonHeader header{};
    std::strcpy(header.name, "Quotes");
    // The stored category holds bytes outside ASCII. The comparisons below expect each one turned
    // into a single character, not dropped or replaced.
    std::strcpy(header.category, "\x93Poems\x94 \xe9t\xe9");
    // The file holds the raw header and nothing after it, so it is exactly one header long.
    env.writeBytes(1, QByteArray(reinterpret_cast<const char*>(&header), sizeof header));
    LibraryWindow library;
    library.fillLibrary();
    QCOMPARE(categoryList(), QStringList{QStringLiteral("\u201cPoems\u201d \u00e9t\u00e9")});
    QCOMPARE(library.lessonGrid()->topLevelItem(0)->text(0),
             QStringLiteral(" \u201cPoems\u201d \u00e9t\u00e9 (1)"));
  }

  void emptyFolder() {
    TestEnvironment env;
    // The lesson being worked on is left as it is.
    App().work.lesson.category = QStringLiteral("Art   ");
    App().work.lesson.colour = 40;
    LibraryWindow library;
    library.show();
    QCOMPARE(library.lessonGrid()->topLevelItemCount(), 0);
    QCOMPARE(categoryList(), QStringList());
    // RecordOf gives the stored header bytes, so this checks the raw field rather than a
    // cleaned-up copy.
    QCOMPARE(QByteArray(RecordOf(App().work.lesson)->header.category), QByteArray("Art   "));
    QCOMPARE(int(App().work.lesson.colour), 40);
  }

  void lessonColours() {
    TestEnvironment env;
    // The zero-padded names ("Lesson 00", "Lesson 01", …) sort in colour order, and each lesson
    // stores its own index as its colour.
    for (int i = 0; i < LessonColourCount; ++i)
      env.writeLesson(i + 1,
                      {QStringLiteral("Lesson %1").arg(i, 2, 10, QLatin1Char('0')), "Colours", i, {}, {}});
    // Colours 13, 127 and -1 are outside the table; the loop at the end expects each to be drawn
    // like colour 0.
    env.writeLesson(20, {"Stored 13", "Odd", 13, {}, {}});
    env.writeLesson(21, {"Stored 127", "Odd", 127, {}, {}});
    env.writeLesson(22, {"Stored -1", "Odd", -1, {}, {}});
    LibraryWindow library;
    library.fillLibrary();
    const QStringList expected = {"#800000", "#000000", "#008000", "#000080", "#0000ff", "#800080", "#008080",
                                  "#ca0000", "#a65300", "#808000", "#55758c", "#0080c0", "#a80054"};
    for (int i = 0; i < LessonColourCount; ++i) {
      QTreeWidgetItem* item =
          lessonItem(library.lessonGrid(), QStringLiteral("Lesson %1").arg(i, 2, 10, QLatin1Char('0')));
      QVERIFY(item);
      // expected[i] is indexed by the colour the lesson stored.
      QCOMPARE(item->foreground(LibraryGrid::NameColumn).color().name(), expected[i]);
    }
    for (const char* name : {"Stored 13", "Stored 127", "Stored -1"})
      QCOMPARE(lessonItem(library.lessonGrid(), name)->foreground(LibraryGrid::NameColumn).color().name(),
               QStringLiteral("#800000"));
  }

  void headerRowsLook() {
    TestEnvironment env;
    env.writeLesson(1, {"Gravity", "Forces", 0, {}, {}});
    env.writeLesson(2, {"Friction", "Forces", 0, {}, {}});
    env.writeLesson(3, {"Magnets", "Forces", 0, {}, {}});
    env.writeLesson(4, {"Mirrors", "Light", 0, {}, {}});
    LibraryWindow library;
    library.show();
    // Row heights and the grabbed pixels below are only meaningful once the window is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&library));
    QTreeWidgetItem* header = library.lessonGrid()->topLevelItem(0);
    QCOMPARE(header->text(0), QStringLiteral(" Forces (3)"));
    QVERIFY(header->font(0).bold());
    QCOMPARE(header->font(0).pointSize(), 9);
    QCOMPARE(header->foreground(0).color(), QColor(Qt::white));
    QCOMPARE(header->background(0).color(), QColor(0x5C, 0x92, 0xDA));
    // Header rows are 20 pixels high and lesson rows 17.
    QCOMPARE(library.lessonGrid()->visualItemRect(header).height(), 20);
    QCOMPARE(library.lessonGrid()->visualItemRect(header->child(0)).height(), 17);
    // Painted as a band across the whole row, under the text and the open/close mark. The first
    // header row carries the keyboard's highlight; the second shows the plain look.
    QCOMPARE(library.lessonGrid()->currentItem(), header);
    QTreeWidgetItem* plain = library.lessonGrid()->topLevelItem(1);
    QCOMPARE(plain->text(0), QStringLiteral(" Light (1)"));
    const QImage image = library.lessonGrid()->viewport()->grab().toImage();
    const QRect band = library.lessonGrid()->visualItemRect(plain);
    // Three samples, one pixel below the band's top: near the left edge under the mark, the
    // middle, and near the right edge, so the band must span the full viewport width.
    for (int x : {1, band.width() / 2, library.lessonGrid()->viewport()->width() - 2})
      QCOMPARE(image.pixelColor(x, band.top() + 1), QColor(0x5C, 0x92, 0xDA));
    // Lesson rows have no highlight of their own: white behind the name.
    const QRect row = library.lessonGrid()->visualItemRect(header->child(0));
    // The right end of the first lesson row is sampled at its vertical centre, where no band or
    // highlight should appear.
    QCOMPARE(image.pixelColor(library.lessonGrid()->viewport()->width() - 2, row.center().y()),
             QColor(Qt::white));
  }

  // A lesson name too long for the list loses its middle, not its end, and its hint is the whole name.
  void longLessonName() {
    TestEnvironment env;
    // left(96) caps the opening text at 96 characters before "four" is added, so the name ends in
    // a word that middle elision must keep.
    const QString longName =
        QString("Rivers of the world and the seas they flow into, a whole term's work, part ").left(96) +
        "four";
    env.writeLesson(1, {longName, "Geography", 0, {}, {}});
    env.writeLesson(2, {"Maps", "Geography", 0, {}, {}});
    LibraryWindow library;
    library.show();
    QVERIFY(QTest::qWaitForWindowExposed(&library));
    LibraryGrid* grid = library.lessonGrid();
    // The name column is drawn by the eliding delegate, which also supplies the hint checked
    // below.
    QVERIFY(qobject_cast<ElidedNameDelegate*>(grid->itemDelegateForColumn(LibraryGrid::NameColumn)));
    auto hintOf = [grid](const QString& name) {
      // Any earlier hint is hidden first, so a still-visible tooltip cannot be mistaken for this
      // row's answer.
      QToolTip::hideText();
      const QPoint at = grid->visualItemRect(lessonItem(grid, name)).center();
      // A synthetic help event is sent at the row's centre, with both the local point and the
      // global point the tooltip system expects.
      QHelpEvent help(QEvent::ToolTip, at, grid->viewport()->mapToGlobal(at));
      QApplication::sendEvent(grid->viewport(), &help);
      return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    // A name that fits gets no hint at all.
    QCOMPARE(hintOf("Maps"), QString());
    // The check is retried because the tooltip may only become visible after pending events are
    // processed.
    QTRY_COMPARE(hintOf(longName), longName);
    // The tooltip is hidden so it does not outlive this test.
    QToolTip::hideText();
  }

  void openAndCloseCategories() {
    TestEnvironment env;
    env.writeLesson(1, {"Gravity", "Forces", 0, {}, {}});
    env.writeLesson(2, {"Fractions", "Maths", 0, {}, {}});
    env.writeLesson(3, {"Angles", "Maths", 0, {}, {}});
    env.writeLesson(4, {"Assembly", "", 0, {}, {}});
    LibraryWindow library;
    library.show();
    QVERIFY(QTest::qWaitForWindowExposed(&library));
    QTreeWidget* grid = library.lessonGrid();
    // The order is the no-category group, then Forces, then Maths with its lessons sorted by name.
    QCOMPARE(visibleLessons(grid), (QStringList{"Assembly", "Gravity", "Angles", "Fractions"}));

    QTest::mouseClick(library.findChild<QPushButton*>(control::library::CloseAll), Qt::LeftButton);
    QCOMPARE(visibleLessons(grid), QStringList{});
    // One click on a header row, on its text or on its mark, switches it exactly once.
    QTreeWidgetItem* maths = grid->topLevelItem(2);
    QCOMPARE(maths->text(0), QStringLiteral(" Maths (2)"));
    // The clicks alternate between the text (centre) and the mark (x=8). Each must flip the group
    // exactly once; a double flip would leave it unchanged and fail the next comparison.
    clickRow(grid, maths);
    QCOMPARE(visibleLessons(grid), (QStringList{"Angles", "Fractions"}));
    clickRow(grid, maths, 8);
    QCOMPARE(visibleLessons(grid), QStringList{});
    clickRow(grid, maths, 8);
    QCOMPARE(visibleLessons(grid), (QStringList{"Angles", "Fractions"}));
    clickRow(grid, maths);
    QCOMPARE(visibleLessons(grid), QStringList{});
    QVERIFY(library.isVisible());  // a header row never closes the window

    QTest::mouseClick(library.findChild<QPushButton*>(control::library::OpenAll), Qt::LeftButton);
    QCOMPARE(visibleLessons(grid), (QStringList{"Assembly", "Gravity", "Angles", "Fractions"}));
  }

  void clickedLessonIsChosen_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("number");
    QTest::newRow("lesson 7") << "Forces" << 7;
    // 1000 is the highest slot a lesson may use; 1001 is refused in test_library_store.
    QTest::newRow("lesson 1000") << "Last slot" << 1000;
    QTest::newRow("without category") << "Assembly" << 2;
  }
  void clickedLessonIsChosen() {
    QFETCH(QString, name);
    QFETCH(int, number);
    TestEnvironment env;
    env.writeLesson(7, {"Forces", "Science", 3, {}, {}});
    env.writeLesson(1000, {"Last slot", "Science", 0, {}, {}});
    env.writeLesson(2, {"Assembly", "", 0, {}, {}});
    LibraryWindow library;
    // exec() blocks, so the click must come from the callback that runs once the window shows
    // modally.
    WhenModalShows<LibraryWindow>([&](LibraryWindow* shown) {
      QTreeWidgetItem* item = lessonItem(shown->lessonGrid(), name);
      QVERIFY(item);
      clickRow(shown->lessonGrid(), item);
    });
    // Clicking a lesson row ends the modal run with OK, and its slot number becomes the selection.
    QCOMPARE(library.exec(), platform::ModalOk);
    QCOMPARE(int(library.selectedLesson()), number);
  }

  void closeChoosesNothing() {
    TestEnvironment env;
    env.writeLesson(3, {"Forces", "Science", 3, {}, {}});
    LibraryWindow library;
    WhenModalShows<LibraryWindow>([](LibraryWindow* shown) {
      clickRow(shown->lessonGrid(), lessonItem(shown->lessonGrid(), "Forces"));
    });
    QCOMPARE(library.exec(), platform::ModalOk);
    QCOMPARE(library.selectedLesson(), 3);
    // The previous showing chose lesson 3, but a new showing must begin with no selection.
    WhenModalShows<LibraryWindow>([](LibraryWindow* shown) {  // every showing starts afresh
      QCOMPARE(int(shown->selectedLesson()), 0);
      QTest::mouseClick(shown->findChild<QPushButton*>(control::library::Close), Qt::LeftButton);
    });
    // Close cancels and leaves the selection at 0.
    QCOMPARE(library.exec(), platform::ModalCancel);
    QCOMPARE(int(library.selectedLesson()), 0);

    // Escape cancels as well.
    WhenModalShows<LibraryWindow>([](LibraryWindow* shown) { QTest::keyClick(shown, Qt::Key_Escape); });
    QCOMPARE(library.exec(), platform::ModalCancel);
  }

  void everyShowingStartsOpenAndRescans() {
    TestEnvironment env;
    env.writeLesson(1, {"Gravity", "Forces", 0, {}, {}});
    LibraryWindow library;
    library.show();
    // All groups are closed and a lesson is added while the window is hidden. Showing the window
    // again must reopen every group and rescan the folder to pick up Levers.
    QTest::mouseClick(library.findChild<QPushButton*>(control::library::CloseAll), Qt::LeftButton);
    library.hide();
    env.writeLesson(2, {"Levers", "Machines", 0, {}, {}});
    library.show();
    QCOMPARE(visibleLessons(library.lessonGrid()), (QStringList{"Gravity", "Levers"}));
  }

  // The scan reads headers only: the lesson being worked on stays as it was.
  void scanLeavesTheLessonInMemoryAlone() {
    TestEnvironment env;
    writeLessonWithEntries(env, 2, "Long lesson", 9);
    writeLessonWithEntries(env, 5, "Highest good", 3);
    // A 199-byte file is one byte short of a header.
    env.writeBytes(6, QByteArray(199, 'x'));                        // too short to be a lesson
    // The header plus 401 entry records is one record over the 400 a lesson may hold, as
    // test_library_store checks.
    env.writeBytes(8, QByteArray(200 + 401 * 600, '\0'));           // more than memory holds
    // A directory with a lesson's file name must be skipped, not opened.
    QDir(env.lessonFolder()).mkdir(QStringLiteral("LES_009.VQL"));  // not a file
    App().work.number = 2;
    // Lesson 2 is loaded in full as the working lesson, so the scan's effect on it can be compared
    // afterwards.
    QVERIFY(ReadWorkingLesson(2));
    LibraryWindow library;
    library.fillLibrary();
    // Only the two valid files appear; slots 6, 8 and 9 add no rows.
    QCOMPARE(listed(library.lessonGrid()),
             (QStringList{" - No specific category (2)", "  Highest good #5", "  Long lesson #2"}));
    // The working lesson keeps its name, all nine entries and its slot number, so the scan did not
    // read into it.
    QCOMPARE(QByteArray(RecordOf(App().work.lesson)->header.name), QByteArray("Long lesson"));
    QCOMPARE(App().work.lesson.entries.size(), 9u);
    QCOMPARE(App().work.number, 2);
    // Problem reports are switched off while scanning (see scanInSteps) and must be back on
    // afterwards.
    QVERIFY(ProblemReportsOn());
    QVERIFY(env.messages.isEmpty());  // unreadable slots are skipped silently
  }
};

QTEST_MAIN(TestLibrary)
#include "test_library.moc"
