// Earlier versions of lessons: kept by each save that replaces a lesson file, pruned by count and
// age, restored through the normal save, never taken for lessons, and the library's dialog of them.
#include "ControlNames.h"
#include "LessonCheck.h"
#include "LessonStore.h"
#include "LessonVersions.h"
#include "LessonVersionsDialog.h"
#include "LibraryGrid.h"
#include "LibraryWindow.h"
#include "support/TestEnvironment.h"
#include "support/WhenModal.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>
#include <cstring>

namespace {
// The versions dialog's controls, found by their object names.
QLabel* headingOf(QWidget* dialog) { return dialog->findChild<QLabel*>(control::versions::Heading); }
// Columns are read by index elsewhere in these tests: 0 holds the saved time, 1 the computer and 2
// the entry count. Like the other finders here, this returns null if the dialog has no control of
// that name, and the tests use the result without checking it.
QTreeWidget* versionsListOf(QWidget* dialog) {
  return dialog->findChild<QTreeWidget*>(control::versions::List);
}
QLabel* noVersionsOf(QWidget* dialog) { return dialog->findChild<QLabel*>(control::versions::NoVersions); }
QLabel* previewCaptionOf(QWidget* dialog) {
  return dialog->findChild<QLabel*>(control::versions::PreviewCaption);
}
QListWidget* versionPreviewOf(QWidget* dialog) {
  return dialog->findChild<QListWidget*>(control::versions::Preview);
}
QPushButton* restoreButtonOf(QWidget* dialog) {
  return dialog->findChild<QPushButton*>(control::versions::Restore);
}
QPushButton* closeButtonOf(QWidget* dialog) {
  return dialog->findChild<QPushButton*>(control::versions::Close);
}

// A fixed UTC instant that init installs as the versions clock, so every saved time can be
// compared exactly. Tests move the clock with addSecs to tell one save from another.
const QDateTime Now(QDate(2024, 6, 1), QTime(12, 0), QTimeZone::utc());

// A lesson with `entries` entries whose name and titles tell it from the others.
LessonContent content(int i, int entries = 2) {
  // The name is "Version i", the category is "Tests", the colour is 0, and the two lists start
  // empty. For example, content(1, 3) has the titles "v1 entry 1.pdf" to "v1 entry 3.pdf", and
  // entries = 0 gives a lesson with no play entries.
  LessonContent lesson{QStringLiteral("Version %1").arg(i), QStringLiteral("Tests"), 0, {}, {}};
  for (int e = 0; e < entries; ++e) lesson.titles << QStringLiteral("v%1 entry %2.pdf").arg(i).arg(e + 1);
  return lesson;
}

// The bytes that Orvane writes for `lesson`.
QByteArray bytesOf(const LessonContent& lesson) {
  // A header, then one fixed-size PlayEntry record per title, so the result can be compared byte
  // for byte with a lesson file written by SaveLesson.
  QByteArray bytes = HeaderBytes(ToAnsi(lesson.name), ToAnsi(lesson.category), int8_t(lesson.colour));
  for (const QString& title : lesson.titles) {
    PlayEntry entry{};
    // The entry is zero-initialised and strncpy copies at most size - 1 bytes, so the last byte of
    // each field stays zero even when a title is cut short. The title also serves as the path, as
    // in lessonOf.
    std::strncpy(entry.title, ToAnsi(title), sizeof entry.title - 1);
    std::strncpy(entry.path, ToAnsi(title), sizeof entry.path - 1);
    bytes.append(reinterpret_cast<const char*>(&entry), sizeof entry);
  }
  return bytes;
}

// `content` as a lesson made in Orvane.
Lesson lessonOf(const LessonContent& content) {
  Lesson lesson{content.name, content.category, content.colour, {}, {}, {}};
  // Each entry uses the title as both its title and its path, the same pairing bytesOf writes,
  // which is what lets saveGoesOnWhenNoVersionCanBeKept compare the file with bytesOf.
  for (const QString& title : content.titles) lesson.entries.append({title, title});
  return lesson;
}

// Saves `lesson` as lesson n the way every screen saves: through SaveLesson.
void save(int number, const LessonContent& lesson) {
  // SaveLesson reports the number it wrote to as slot. A failed save reports 0, as
  // missingLessonFolderIsNotMade shows, so this comparison fails any save that did not land on
  // `number`.
  QCOMPARE(SaveLesson(number, lessonOf(lesson)).slot, number);
}

QByteArray fileBytes(const QString& path) {
  QFile file(path);
  // A file that cannot be opened gives an empty array, so a missing version never compares equal
  // to real lesson bytes.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Keeps the order ListLessonVersions returns, which the tests below show is newest first.
QStringList names(const QList<LessonVersion>& versions) {
  QStringList list;
  for (const LessonVersion& version : versions) list << version.name;
  return list;
}

QStringList column(QTreeWidget* list, int column) {
  QStringList texts;
  // Top-level rows are read top to bottom, so the result follows the dialog's order, newest first.
  for (int i = 0; i < list->topLevelItemCount(); ++i) texts << list->topLevelItem(i)->text(column);
  return texts;
}

QStringList previewed(LessonVersionsDialog* dialog) {
  QStringList titles;
  // Each preview line is numbered, as in "1. v3 entry 1.pdf".
  for (int i = 0; i < versionPreviewOf(dialog)->count(); ++i)
    titles << versionPreviewOf(dialog)->item(i)->text();
  return titles;
}

QTreeWidgetItem* lessonRow(QTreeWidget* grid, int number) {
  // Lessons sit as children under category rows, so the search must be recursive. An exact match
  // on the number text keeps 1 from matching 12; a number with no row gives null.
  const auto rows = grid->findItems(QString::number(number), Qt::MatchExactly | Qt::MatchRecursive,
                                    LibraryGrid::NumberColumn);
  return rows.isEmpty() ? nullptr : rows.first();
}
}  // namespace

class TestLessonVersions : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    // QtTest runs init before every test function. A fixed clock and computer name make the saved
    // time and computer of each version predictable.
    SetLessonVersionsClock(Now);
    SetLessonVersionsComputer(QStringLiteral("STAFFROOM-PC"));
  }
  void cleanup() {
    // Empty values are passed after each test so that no later test inherits a clock or computer
    // name set here.
    SetLessonVersionsClock({});
    SetLessonVersionsComputer({});
  }

  void keptOnEachSaveThatReplacesTheFile() {
    TestEnvironment env;
    // The first save creates the file, so there is nothing to keep yet.
    save(7, content(0));
    QVERIFY2(ListLessonVersions(7).isEmpty(), "the first save of a new lesson replaces nothing");
    // These bytes are what the next save should keep as its version.
    const QByteArray first = env.readBytes(7);

    SetLessonVersionsClock(Now.addSecs(60));
    save(7, content(1, 3));
    QList<LessonVersion> versions = ListLessonVersions(7);
    QCOMPARE(versions.size(), 1);
    QCOMPARE(fileBytes(versions[0].path), first);
    // The version keeps the time of the save that wrote the replaced content (Now), not the time
    // of the save that replaced it (Now + 60 s).
    QCOMPARE(versions[0].saved, Now);
    QCOMPARE(versions[0].computer, QStringLiteral("STAFFROOM-PC"));
    // This counts the play entries of the replaced file: content(0) has the default of two.
    QCOMPARE(versions[0].entries, 2);
    QCOMPARE(versions[0].name, QStringLiteral("Version 0"));

    SetLessonVersionsClock(Now.addSecs(120));
    save(7, content(2));
    versions = ListLessonVersions(7);
    // Newest first: Version 1, kept at Now + 60 s with 3 entries, comes before Version 0.
    QCOMPARE(names(versions), (QStringList{"Version 1", "Version 0"}));
    QCOMPARE(versions[0].saved, Now.addSecs(60));
    QCOMPARE(versions[0].entries, 3);

    // A save of what the file already holds (the Run screen writes back what it read) replaces
    // nothing, and keeps the saver as it was.
    SetLessonVersionsComputer(QStringLiteral("LAPTOP-2"));
    save(7, content(2));
    QCOMPARE(ListLessonVersions(7).size(), 2);
    // The identical save at 147 wrote no note of LAPTOP-2, so the version kept here still names
    // the computer and time of the save that wrote Version 2.
    save(7, content(3));
    versions = ListLessonVersions(7);
    QCOMPARE(names(versions), (QStringList{"Version 2", "Version 1", "Version 0"}));
    QCOMPARE(versions[0].computer, QStringLiteral("STAFFROOM-PC"));
    QCOMPARE(versions[0].saved, Now.addSecs(120));
    QVERIFY(env.problems.isEmpty());
  }

  void computerOfAVersion_data() {
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("shown");
    // The rows show how a host name becomes the computer shown. Dots, blanks and slashes become
    // underscores, and accented letters stay, so "room 12.school.local" becomes
    // "room_12_school_local". A name made only of such characters comes out empty.
    QTest::newRow("plain") << "STAFFROOM-PC"
                           << "STAFFROOM-PC";
    QTest::newRow("dots and blanks") << "room 12.school.local"
                                     << "room_12_school_local";
    QTest::newRow("letters of other languages") << "Salle-Été/2"
                                                << "Salle-Été_2";
    QTest::newRow("nothing usable") << " .. "
                                    << "";
  }
  void computerOfAVersion() {
    QFETCH(QString, host);
    QFETCH(QString, shown);
    TestEnvironment env;
    SetLessonVersionsComputer(host);
    // Two different saves leave one version, and that version carries the computer of the first
    // save.
    save(3, content(0));
    save(3, content(1));
    const QList<LessonVersion> versions = ListLessonVersions(3);
    QCOMPARE(versions.size(), 1);
    QCOMPARE(versions[0].computer, shown);
  }

  // A lesson file written by an older copy, or by anything but this Orvane's save, has no note of
  // its computer: its version says the computer is not known, and takes the file's own time.
  void fileOfAnOlderCopyHasNoComputer() {
    TestEnvironment env;
    save(2, content(0));
    // This writes the file directly, bypassing SaveLesson, so it carries no note of a computer.
    env.writeLesson(2, content(9));
    // This time differs from Now, so the test can tell which time the version takes.
    const QDateTime written = QDateTime(QDate(2024, 5, 20), QTime(8, 30), QTimeZone::utc());
    {
      QFile file(env.lessonPath(2));
      QVERIFY(file.open(QIODevice::ReadWrite));
      // setFileTime needs the file open; the block closes it again before the lesson is read.
      QVERIFY(file.setFileTime(written, QFileDevice::FileModificationTime));
    }
    // The lesson must read back as valid before the save that replaces it.
    QVERIFY(ReadLesson(2));
    save(2, content(1));
    const QList<LessonVersion> versions = ListLessonVersions(2);
    // The version holds content(9), what the file held at the save, not content(0), which the
    // earlier save wrote.
    QCOMPARE(names(versions), QStringList{"Version 9"});
    QCOMPARE(versions[0].computer, QString());
    QCOMPARE(versions[0].saved, written);
  }

  // Two computers sharing the folder: each version names the computer that saved what it holds.
  void versionsNameTheComputerThatSaved() {
    TestEnvironment env;
    save(4, content(0));
    SetLessonVersionsComputer(QStringLiteral("LAPTOP-2"));
    save(4, content(1));
    SetLessonVersionsComputer(QStringLiteral("STAFFROOM-PC"));
    save(4, content(2));
    const QList<LessonVersion> versions = ListLessonVersions(4);
    // Three saves leave two versions. The last save's own content is current, so no version names
    // its computer.
    QCOMPARE(versions.size(), 2);
    QCOMPARE(versions[0].computer, QStringLiteral("LAPTOP-2"));
    // Version 0 was saved under the computer init set, before the switch to LAPTOP-2.
    QCOMPARE(versions[1].computer, QStringLiteral("STAFFROOM-PC"));
  }

  // Saves a version for each age (days before Now, oldest first), then one more save at Now.
  void prunedByTheRules_data() {
    QTest::addColumn<QList<double>>("ages");
    QTest::addColumn<QList<double>>("kept");  // the ages of the versions left, newest first
    // The rows follow these rules: the five newest always stay, versions beyond five stay only
    // while at most 90 days old, and no more than 20 stay. For "old ones past five go", the newest
    // five are 1, 2, 3, 60 and 89, and 91, 100 and 120 are past both limits.
    QTest::newRow("five old ones all stay")
        << QList<double>{400, 300, 200, 100, 95} << QList<double>{95, 100, 200, 300, 400};
    QTest::newRow("a sixth old one goes")
        << QList<double>{400, 300, 200, 100, 95, 1} << QList<double>{1, 95, 100, 200, 300};
    QTest::newRow("recent ones past five stay")
        << QList<double>{80, 70, 60, 50, 40, 30, 20, 10} << QList<double>{10, 20, 30, 40, 50, 60, 70, 80};
    QTest::newRow("old ones past five go")
        << QList<double>{120, 100, 91, 89, 60, 3, 2, 1} << QList<double>{1, 2, 3, 60, 89};
    // 90.0001 days is about 8 seconds past ninety, which is enough for that version to go while
    // the one at exactly 90 stays.
    QTest::newRow("ninety days to the second stay")
        << QList<double>{90.0001, 90, 5, 4, 3, 2, 1} << QList<double>{1, 2, 3, 4, 5, 90};
    // Twenty-five saves one day apart are all within ninety days, so only the limit of twenty
    // drops any, and ages 21 to 25 go.
    QList<double> days, newest20;
    for (int d = 25; d >= 1; --d) days << d;
    for (int d = 1; d <= 20; ++d) newest20 << d;
    QTest::newRow("twenty at most") << days << newest20;
  }
  void prunedByTheRules() {
    QFETCH(QList<double>, ages);
    QFETCH(QList<double>, kept);
    TestEnvironment env;
    for (qsizetype i = 0; i < ages.size(); ++i) {
      // The product is truncated to whole seconds: 90.0001 days gives 7776008 seconds rather than
      // 7776008.64.
      SetLessonVersionsClock(Now.addSecs(-qint64(ages[i] * 86400)));
      // Each save keeps the previous save's content, stamped with the previous age. The first save
      // keeps nothing, and the final save at Now keeps the last one, so the versions' ages match
      // `ages`.
      save(9, content(int(i)));
    }
    SetLessonVersionsClock(Now);
    save(9, content(int(ages.size())));
    QList<double> left;
    for (const LessonVersion& version : ListLessonVersions(9)) left << version.saved.secsTo(Now) / 86400.0;
    QCOMPARE(left.size(), kept.size());
    for (qsizetype i = 0; i < kept.size(); ++i)
      QVERIFY2(qAbs(left[i] - kept[i]) < 0.00001, qPrintable(QString::number(left[i])));
  }

  void restoredThroughTheSave() {
    TestEnvironment env;
    // Three different saves leave two versions: Version 1 with 4 entries, then Version 0.
    save(5, content(0));
    save(5, content(1, 4));
    save(5, content(2, 1));
    const QByteArray current = env.readBytes(5);
    // Newest first, so last() is the oldest.
    const LessonVersion oldest = ListLessonVersions(5).last();
    const QByteArray restored = fileBytes(oldest.path);
    QCOMPARE(oldest.name, QStringLiteral("Version 0"));
    // The other lessons stay as they were.
    save(1, content(42));
    const QByteArray lesson1 = env.readBytes(1);

    SetLessonVersionsClock(Now.addSecs(300));
    // A restore goes through the save, so the content it replaces is kept as a new version like
    // any other save.
    const RestoreOutcome outcome = RestoreLessonVersion(5, oldest.path);
    QCOMPARE(outcome.slot, 5);
    QVERIFY(!outcome.unchanged);
    QCOMPARE(outcome.problem, QString());
    QCOMPARE(env.readBytes(5), restored);
    const QList<LessonVersion> versions = ListLessonVersions(5);
    // Version 0 is still listed after being restored from; Version 2, the content that was
    // current, is now newest.
    QCOMPARE(names(versions), (QStringList{"Version 2", "Version 1", "Version 0"}));
    QCOMPARE(fileBytes(versions[0].path), current);
    QCOMPARE(env.readBytes(1), lesson1);
    QVERIFY(ListLessonVersions(1).isEmpty());

    // Restoring what the lesson already holds writes nothing and keeps no version.
    const RestoreOutcome again = RestoreLessonVersion(5, versions[2].path);
    QCOMPARE(again.slot, 5);
    QVERIFY(again.unchanged);
    QCOMPARE(ListLessonVersions(5).size(), 3);
    QVERIFY(env.problems.isEmpty());
  }

  void restoreRefused_data() {
    QTest::addColumn<QByteArray>("version");  // what the version file holds; empty: it is gone
    QTest::addColumn<QString>("problem");
    QTest::newRow("gone") << QByteArray() << "cannot be read";
    // 150 bytes are fewer than a header.
    QTest::newRow("shorter than a header") << QByteArray(150, 'x') << "damaged";
    // A zero-filled file long enough for 401 entries goes past the 400-entry limit.
    QTest::newRow("more than 400 entries") << QByteArray(HeaderSize + 401 * EntrySize, '\0') << "damaged";
  }
  void restoreRefused() {
    QFETCH(QByteArray, version);
    QFETCH(QString, problem);
    TestEnvironment env;
    save(6, content(0));
    save(6, content(1));
    const QString path = ListLessonVersions(6).first().path;
    // An empty row means the version file is deleted rather than rewritten.
    if (version.isEmpty()) {
      QVERIFY(QFile::remove(path));
    } else {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write(version);
    }
    const QByteArray current = env.readBytes(6);
    const RestoreOutcome outcome = RestoreLessonVersion(6, path);
    // A slot of 0 means nothing was restored, and 309 checks that the lesson file is untouched.
    QCOMPARE(outcome.slot, 0);
    QVERIFY2(outcome.problem.contains(problem), qPrintable(outcome.problem));
    QCOMPARE(env.readBytes(6), current);
    QCOMPARE(ListLessonVersions(6).size(), version.isEmpty() ? 0 : 1);
    // A damaged version stays listed, with an entry count of -1, the value the dialog shows as
    // "damaged".
    if (!version.isEmpty()) QCOMPARE(ListLessonVersions(6).first().entries, -1);
  }

  // A version that cannot be kept (here the versions' folder name is taken by a file) is told to
  // the log, and the save goes on.
  void saveGoesOnWhenNoVersionCanBeKept() {
    TestEnvironment env;
    save(8, content(0));
    QVERIFY(QDir(LessonVersionsFolder()).removeRecursively());
    {
      // An empty file at the folder's path makes creating the folder fail.
      QFile blocker(LessonVersionsFolder());
      QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    // QtTest fails the test if this warning is not logged, so the failure must be reported, not
    // just survived.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not make the folder of earlier versions"));
    save(8, content(1));
    // The lesson is still written in full even though no version could be kept.
    QCOMPARE(env.readBytes(8), bytesOf(content(1)));
    QVERIFY(env.problems.isEmpty());
  }

  // The lesson folder belongs to the installation or the school's share: keeping versions never
  // makes it, so a save into a folder that has gone still fails, as it always did.
  void missingLessonFolderIsNotMade() {
    TestEnvironment env;
    QVERIFY(QDir(env.lessonFolder()).removeRecursively());
    const StoreOutcome saved = SaveLesson(8, lessonOf(content(1)));
    // Slot 0 with FolderMissing: the save is refused, and 338 checks that the folder was not
    // recreated.
    QCOMPARE(saved.slot, 0);
    QCOMPARE(saved.problem, StoreProblem::FolderMissing);
    QVERIFY(!QFileInfo::exists(env.lessonFolder()));
  }

  void neverTakenForLessons() {
    TestEnvironment env;
    save(1, content(0));
    save(1, content(1));
    save(1, content(2));
    // Three saves leave two versions of lesson 1, and 348 confirms they stay on disk after the
    // lesson file is deleted.
    QCOMPARE(ListLessonVersions(1).size(), 2);
    QVERIFY(QFile::remove(env.lessonPath(1)));
    QVERIFY(!QDir(LessonVersionsFolder()).isEmpty());
    // Every way of finding lessons must see none, even with version files present.
    QVERIFY(!AnyLessonExists());
    QCOMPARE(FirstFreeLessonNumber(), 1);
    QVERIFY(LessonSlots::list().candidates().isEmpty());
    QCOMPARE(CheckAllLessons().size(), 0);
    {
      LessonChecker checker;
      QCOMPARE(checker.total(), 0);
    }
    save(2, content(5));
    LibraryWindow library;
    library.show();
    auto* grid = library.findChild<QTreeWidget*>(control::library::Grid);
    // A single category row, "Tests", holding only lesson 2: lesson 1's versions add no rows.
    QCOMPARE(grid->topLevelItemCount(), 1);
    QCOMPARE(grid->topLevelItem(0)->childCount(), 1);
    QCOMPARE(grid->topLevelItem(0)->child(0)->text(LibraryGrid::NameColumn), QStringLiteral("Version 5"));
  }

  void dialogListsAndPreviews() {
    TestEnvironment env;
    // Version 0 is saved at Now with one entry under the computer init set.
    save(3, content(0, 1));
    SetLessonVersionsClock(Now.addSecs(60));
    SetLessonVersionsComputer(QStringLiteral("LAPTOP-2"));
    // At Now + 60 s under LAPTOP-2 with three entries; the computer stays LAPTOP-2 for the next
    // save too.
    save(3, content(1, 3));
    SetLessonVersionsClock(Now.addSecs(120));
    save(3, content(2));
    // This overwrites content(2) outside SaveLesson, so content(2) is never kept. The next save
    // keeps content(3) with no computer note.
    env.writeLesson(3, content(3, 2));  // by an older copy, just now
    QVERIFY(ReadLesson(3));
    save(3, content(4, 0));
    LessonVersionsDialog dialog(3, QStringLiteral("Version 4"));
    dialog.show();
    QVERIFY(versionsListOf(&dialog)->isVisible());
    QVERIFY(!noVersionsOf(&dialog)->isVisible());
    // Newest first: content(3) (not recorded), content(1) (LAPTOP-2), content(0) (the default
    // computer). content(2) is absent.
    QCOMPARE(column(versionsListOf(&dialog), 1), (QStringList{"not recorded", "LAPTOP-2", "STAFFROOM-PC"}));
    // The count uses "entry" for one and "entries" otherwise.
    QCOMPARE(column(versionsListOf(&dialog), 2), (QStringList{"2 entries", "3 entries", "1 entry"}));
    QCOMPARE(versionsListOf(&dialog)->topLevelItem(1)->text(0), VersionTimeText(Now.addSecs(60)));
    // The newest is highlighted and its play-list shown; the arrow keys move to the others.
    QCOMPARE(previewed(&dialog), (QStringList{"1. v3 entry 1.pdf", "2. v3 entry 2.pdf"}));
    QVERIFY(previewCaptionOf(&dialog)->text().contains("Version 3"));
    // The arrow key moves the highlight from the first row to the second, content(1).
    QTest::keyClick(versionsListOf(&dialog), Qt::Key_Down);
    QCOMPARE(previewed(&dialog),
             (QStringList{"1. v1 entry 1.pdf", "2. v1 entry 2.pdf", "3. v1 entry 3.pdf"}));
    QTest::mouseClick(
        versionsListOf(&dialog)->viewport(), Qt::LeftButton, {},
        versionsListOf(&dialog)->visualItemRect(versionsListOf(&dialog)->topLevelItem(2)).center());
    // Clicking the third row previews content(0)'s single entry.
    QCOMPARE(previewed(&dialog), (QStringList{"1. v0 entry 1.pdf"}));
    QVERIFY(restoreButtonOf(&dialog)->isEnabled());
  }

  void dialogMarksADamagedVersion() {
    TestEnvironment env;
    save(3, content(0));
    save(3, content(1));
    {
      QFile file(ListLessonVersions(3).first().path);
      // 100 bytes are shorter than a header, so the version cannot be read.
      QVERIFY(file.resize(100));
    }
    LessonVersionsDialog dialog(3, QStringLiteral("Version 1"));
    dialog.show();
    QCOMPARE(column(versionsListOf(&dialog), 2), QStringList{"damaged"});
    // A damaged version cannot be restored, and its preview stays empty.
    QVERIFY(!restoreButtonOf(&dialog)->isEnabled());
    QCOMPARE(versionPreviewOf(&dialog)->count(), 0);
    QVERIFY(previewCaptionOf(&dialog)->text().contains("damaged"));
  }

  void dialogSaysWhenThereAreNone() {
    TestEnvironment env;
    // Only one save, so nothing was kept.
    save(3, content(0));
    LessonVersionsDialog dialog(3, QStringLiteral("Version 0"));
    dialog.show();
    // When there are no versions, the label replaces the list.
    QVERIFY(noVersionsOf(&dialog)->isVisible());
    QVERIFY(noVersionsOf(&dialog)->text().contains("no earlier versions"));
    QVERIFY(!versionsListOf(&dialog)->isVisible());
    QVERIFY(!restoreButtonOf(&dialog)->isEnabled());
    QTest::mouseClick(closeButtonOf(&dialog), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
  }

  void versionsButtonFollowsTheHighlight() {
    TestEnvironment env;
    save(1, content(0));
    save(2, content(1));
    LibraryWindow library;
    library.show();
    auto* grid = library.findChild<QTreeWidget*>(control::library::Grid);
    auto* button = library.findChild<QPushButton*>(control::library::Versions);
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("Earlier versions..."));
    // The grid starts on a category row, which is not a lesson.
    QVERIFY2(!button->isEnabled(), "a category is highlighted");
    // Down moves to lesson 1 and enables the button; Up returns to the category and disables it.
    QTest::keyClick(grid, Qt::Key_Down);
    QVERIFY(button->isEnabled());
    QTest::keyClick(grid, Qt::Key_Up);
    QVERIFY(!button->isEnabled());
    // The new button overlaps none of the others.
    for (auto* other : library.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      if (other != button && other->isVisible())
        QVERIFY2(!other->geometry().intersects(button->geometry()), qPrintable(other->objectName()));

    // A right-click highlights a lesson without choosing it, and its menu opens the versions.
    const QPoint at = grid->visualItemRect(lessonRow(grid, 2)).center();
    // After a right-click nothing is chosen (selectedLesson stays 0) and the window stays open.
    QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, at);
    QVERIFY(library.isVisible());
    QCOMPARE(library.selectedLesson(), 0);
    bool menuShown = false, dialogShown = false;
    // The flag is set and the callback checks that the dialog's heading is for lesson 2.
    WhenShown<LessonVersionsDialog>(this, dialogShown, [](LessonVersionsDialog* dialog) {
      QVERIFY(headingOf(dialog)->text().contains("lesson 2"));
    });
    // The timer fires inside the menu's own event loop, which runs within sendEvent below. It
    // picks the menu item reached with one Down key and then closes the menu with Return.
    QTimer::singleShot(10, this, [&menuShown] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return;
      menuShown = menu->objectName() == QLatin1String(control::library::LessonMenu);
      QTest::keyClick(menu, Qt::Key_Down);
      QTest::keyClick(menu, Qt::Key_Return);
    });
    // The context menu is opened with an explicit context-menu event at the same point as the
    // right-click.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, grid->viewport()->mapToGlobal(at));
    QApplication::sendEvent(grid->viewport(), &event);
    // This is checked straight after sendEvent returns, because the menu ran and closed inside
    // that call.
    QVERIFY(menuShown);
    QTRY_VERIFY(dialogShown);
    // Lesson 2 is still highlighted after the dialog.
    QCOMPARE(grid->currentItem(), lessonRow(grid, 2));
    QVERIFY(library.isVisible());
  }

  void restoredFromTheLibrary_data() {
    QTest::addColumn<platform::Answer>("answer");
    // Yes answers the confirmation; for that row, Ok is queued as well to close the "Version
    // restored" message.
    QTest::newRow("restored") << platform::Answer::Yes;
    QTest::newRow("declined") << platform::Answer::No;
  }
  void restoredFromTheLibrary() {
    QFETCH(platform::Answer, answer);
    TestEnvironment env;
    // The version holds content(0) with 3 entries, and the current lesson is content(1) with 1
    // entry.
    save(4, content(0, 3));
    save(4, content(1, 1));
    const QByteArray before = env.readBytes(4);
    const QByteArray version = fileBytes(ListLessonVersions(4).first().path);
    LibraryWindow library;
    library.show();
    auto* grid = library.findChild<QTreeWidget*>(control::library::Grid);
    // One Down key moves from the category row to lesson 4.
    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(grid->currentItem()->text(LibraryGrid::NameColumn), QStringLiteral("Version 1"));
    env.answers = {answer};
    if (answer == platform::Answer::Yes) env.answers << platform::Answer::Ok;
    bool shown = false;
    WhenShown<LessonVersionsDialog>(this, shown, [&](LessonVersionsDialog* dialog) {
      QCOMPARE(previewed(dialog),
               (QStringList{"1. v0 entry 1.pdf", "2. v0 entry 2.pdf", "3. v0 entry 3.pdf"}));
      QTest::mouseClick(restoreButtonOf(dialog), Qt::LeftButton);
      // After a Yes, the replaced content is kept as a second version; after a No, the list stays
      // at one.
      QCOMPARE(column(versionsListOf(dialog), 2).size(), answer == platform::Answer::Yes ? 2 : 1);
      QTest::mouseClick(closeButtonOf(dialog), Qt::LeftButton);
    });
    QTest::mouseClick(library.findChild<QPushButton*>(control::library::Versions), Qt::LeftButton);
    QTRY_VERIFY(shown);
    // The first message is always the confirmation.
    QVERIFY(env.messages.size() >= 1);
    QCOMPARE(env.messages[0].instruction, QStringLiteral("Restore this version?"));
    QVERIFY(env.messages[0].content.startsWith("Restore lesson 4, \"Version 1\", as it was saved on "));
    if (answer == platform::Answer::No) {
      // Declining shows nothing more and changes nothing.
      QCOMPARE(env.messages.size(), 1);
      QCOMPARE(env.readBytes(4), before);
      QCOMPARE(grid->currentItem()->text(LibraryGrid::NameColumn), QStringLiteral("Version 1"));
      return;
    }
    QCOMPARE(env.messageTitles().size(), 2);
    QCOMPARE(env.messages[1].instruction, QStringLiteral("Version restored"));
    QCOMPARE(env.readBytes(4), version);
    // The newest version now holds what the lesson held before the restore.
    QCOMPARE(fileBytes(ListLessonVersions(4).first().path), before);
    // The library shows the lesson as restored, still highlighted.
    QCOMPARE(grid->currentItem(), lessonRow(grid, 4));
    // The grid is refreshed with the restored name, on the same row.
    QCOMPARE(grid->currentItem()->text(LibraryGrid::NameColumn), QStringLiteral("Version 0"));
    QVERIFY(library.isVisible());
  }

  void failedRestoreSaysSo() {
    TestEnvironment env;
    save(4, content(0));
    save(4, content(1));
    const QByteArray before = env.readBytes(4);
    LessonVersionsDialog dialog(4, QStringLiteral("Version 1"));
    dialog.show();
    // Another computer tidied the version away after the list was read.
    QVERIFY(QFile::remove(ListLessonVersions(4).first().path));
    // Yes confirms, and Ok closes the failure message.
    env.answers = {platform::Answer::Yes, platform::Answer::Ok};
    QTest::mouseClick(restoreButtonOf(&dialog), Qt::LeftButton);
    QCOMPARE(env.messages.size(), 2);
    QCOMPARE(env.messages[1].instruction, QStringLiteral("Not restored"));
    QVERIFY(env.messages[1].content.contains("Lesson 4 was NOT restored"));
    QVERIFY(env.messages[1].content.contains("cannot be read"));
    QCOMPARE(env.readBytes(4), before);
    // A failed restore reports no change to the lessons.
    QVERIFY(!dialog.lessonsChanged());
    // After the failure the dialog reloads and, finding no versions left, shows the label instead
    // of the list.
    QVERIFY(noVersionsOf(&dialog)->isVisible());
  }
};

// QTEST_MAIN provides main, which creates the application and runs each private slot. The class is
// declared in this .cpp, so the moc output must be included here.
QTEST_MAIN(TestLessonVersions)
#include "test_lesson_versions.moc"
