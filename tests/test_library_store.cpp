// The header-only read that the library's scan uses: it accepts exactly the files a full read
// accepts, normalises the header the same way, and reads no entries.
#include "LessonStore.h"
#include "LibraryScan.h"
#include "Screens.h"
#include "support/StoreEnvironment.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QtTest>
#include <cstring>

class TestLibraryStore : public QObject {
  Q_OBJECT
 private slots:
  void acceptsWhatAFullReadAccepts_data() {
    QTest::addColumn<int>("size");
    // Sizes count a 200-byte header followed by 600-byte entry records.
    QTest::addColumn<bool>("isLesson");
    QTest::addColumn<QString>("name");  // in the heading read; none when refused
    QTest::newRow("empty") << 0 << false << QString();
    QTest::newRow("199 bytes") << 199 << false << QString();
    QTest::newRow("header only") << 200 << true << QString("Circuits");
    // A trailing partial record of 599 bytes is still accepted by both reads.
    QTest::newRow("200+599") << 200 + 599 << true << QString("Circuits");
    QTest::newRow("400 records") << 200 + 400 * 600 << true << QString("Circuits");
    // One record over the limit of 400 is refused by both reads.
    QTest::newRow("401 records") << 200 + 401 * 600 << false << QString();
  }
  void acceptsWhatAFullReadAccepts() {
    QFETCH(int, size);
    QFETCH(bool, isLesson);
    QFETCH(QString, name);
    StoreEnvironment env;
    // Reports are silenced for this scope, so a refusal shows up only as an empty result; the
    // check at the end confirms nothing was queued.
    const ProblemReportsOff quiet;
    QByteArray bytes = HeaderBytes("Circuits", "Physics", 4);
    // resize either pads the header with 'e' bytes or cuts it, so the 0 and 199 rows are truncated
    // headers.
    bytes.resize(size, 'e');
    env.writeBytes(7, bytes);
    const std::optional<Lesson> heading = ReadLessonHeading(7);
    QCOMPARE(heading.has_value(), isLesson);
    // The full read must accept or refuse exactly the same sizes as the header-only read.
    QCOMPARE(ReadLesson(7).has_value(), isLesson);
    QCOMPARE(heading ? heading->name : QString(), name);
    QVERIFY(env.problems.isEmpty());
  }

  void missingFolderOrNumberOutsideSlots() {
    StoreEnvironment env;
    const ProblemReportsOff quiet;
    QDir(env.lessonFolder()).mkdir(QStringLiteral("LES_004.VQL"));
    // The directory named LES_004.VQL is refused just as a missing file is.
    QVERIFY(!ReadLessonHeading(4));  // a folder of that name
    QVERIFY(!ReadLessonHeading(5));  // no file
    // Slots run from 1 to 1000, so both 0 and 1001 are refused without looking at the folder.
    QVERIFY(!ReadLessonHeading(0));
    QVERIFY(!ReadLessonHeading(1001));
    QVERIFY(env.problems.isEmpty());
  }

  void reportsAsAFullReadDoes() {
    StoreEnvironment env;
    // With reports on, a missing file raises one problem whose text names the file, as LES_
    // followed by the slot padded to three digits.
    QVERIFY(!ReadLessonHeading(12));
    QCOMPARE(env.problemTitles(), QStringList{"Problem 1: CAN'T FIND FILE"});
    QVERIFY(env.problems[0].content.contains(QStringLiteral("LES_012.VQL")));
  }

  void normalisesLikeAFullRead_data() {
    QTest::addColumn<int>("colour");
    QTest::addColumn<QByteArray>("category");
    QTest::addColumn<int>("readColour");
    QTest::addColumn<QString>("readCategory");
    QTest::newRow("in range") << 12 << QByteArray("Science") << 12 << QString("Science");
    // Out-of-range colours read as 0, and trailing spaces are trimmed from the category.
    QTest::newRow("13") << 13 << QByteArray("Science   ") << 0 << QString("Science");
    // A category of spaces only reads as empty.
    QTest::newRow("127") << 127 << QByteArray("   ") << 0 << QString("");
    // -1 is stored as the byte 0xFF through the int8_t cast. Only spaces are trimmed, so the tab
    // stays.
    QTest::newRow("0xFF") << -1 << QByteArray("Art\t ") << 0 << QString("Art\t");
  }
  void normalisesLikeAFullRead() {
    QFETCH(int, colour);
    QFETCH(QByteArray, category);
    QFETCH(int, readColour);
    QFETCH(QString, readCategory);
    StoreEnvironment env;
    env.writeBytes(3, HeaderBytes("Topic", category.constData(), static_cast<int8_t>(colour)));
    const std::optional<Lesson> heading = ReadLessonHeading(3);
    QVERIFY(heading);
    QCOMPARE(heading->colour, readColour);
    QCOMPARE(heading->category, readCategory);
    const std::optional<Lesson> full = ReadLesson(3);
    QVERIFY(full);
    QCOMPARE(heading->name, full->name);
    QCOMPARE(heading->category, full->category);
    QCOMPARE(heading->colour, full->colour);
    // The normalised header bytes must also match, not just the fields decoded from them.
    QCOMPARE(heading->headerBytes, full->headerBytes);
  }

  void damagedFieldsAreCutToTheirWidth() {
    StoreEnvironment env;
    // With no terminators anywhere, each field is cut to its own width: 100 characters for the
    // name and 40 for the category.
    QByteArray bytes(200, 'N');
    bytes[154] = 2;
    env.writeBytes(1, bytes);
    const std::optional<Lesson> heading = ReadLessonHeading(1);
    QVERIFY(heading);
    QCOMPARE(heading->name, QString(100, 'N'));
    QCOMPARE(heading->category, QString(40, 'N'));
  }

  void headingHoldsNoEntries() {
    StoreEnvironment env;
    QByteArray bytes = HeaderBytes("On disk", "Disk", 3);
    // Two full entry records follow the header; the header-only read must ignore them.
    bytes.append(QByteArray(600 * 2, 'e'));
    env.writeBytes(2, bytes);
    const std::optional<Lesson> heading = ReadLessonHeading(2);
    QVERIFY(heading);
    QCOMPARE(heading->name, QStringLiteral("On disk"));
    QCOMPARE(heading->category, QStringLiteral("Disk"));
    QCOMPARE(heading->colour, 3);
    QVERIFY(heading->entries.isEmpty());
  }

  // The library's scan reads what the listing names and nothing that is no lesson; stopped part of
  // the way (its window closed), it leaves the working lesson alone as a finished scan does.
  void scanInSteps_data() {
    // -1 runs the scan to its end with finish(); otherwise that many step() calls are taken before
    // the scanner is destroyed.
    QTest::addColumn<int>("steps");  // taken before the scan is dropped; -1: to its end
    QTest::newRow("finished") << -1;
    QTest::newRow("dropped at once") << 0;
    QTest::newRow("dropped after two") << 2;
  }
  void scanInSteps() {
    QFETCH(int, steps);
    TestEnvironment env;
    env.writeLesson(2, LessonContent{"Two", "", 0, {"a"}, {}});
    // A 150-byte file is shorter than a header, so it is counted as a candidate but yields no row.
    env.makeFile("Lessons/LES_004.VQL", 150);
    QVERIFY(QDir(env.lessonFolder()).mkdir("LES_005.VQL"));
    env.writeLesson(7, LessonContent{"Seven", "Art", 2, {"a", "b", "c"}, {}});
    env.writeLesson(1000, LessonContent{"Thousand", "Art", 3, {"x", "y"}, {}});
    App().work.number = 7;
    App().work.lesson.name = QStringLiteral("Before");
    {
      LibraryScanner scanner;
      QVERIFY(!ProblemReportsOn());
      // The candidates are slots 2, 4, 7 and 1000; the directory named LES_005.VQL is not counted.
      QCOMPARE(scanner.total(), 4);  // the folder is no candidate
      if (steps < 0) {
        QList<int> numbers;
        for (const LibraryRow& row : scanner.finish()) numbers << row.number;
        // Slot 4 is skipped, so finish() returns rows for slots 2, 7 and 1000 only, while done()
        // still counts all four candidates.
        QCOMPARE(numbers, (QList<int>{2, 7, 1000}));
        QCOMPARE(scanner.done(), 4);
      } else {
        // step() returns true while candidates remain, so each of the first two steps succeeds.
        for (int i = 0; i < steps; ++i) QVERIFY(scanner.step());
        QCOMPARE(scanner.done(), steps);
      }
    }
    // Leaving the scope destroys the scanner, which must turn reports back on whether or not the
    // scan finished.
    QVERIFY(ProblemReportsOn());
    QCOMPARE(App().work.number, 7);
    QCOMPARE(App().work.lesson.name, QStringLiteral("Before"));
    QVERIFY(env.messages.isEmpty());
  }

  void normaliseInPlace() {
    LessonHeader header{};
    // The name fills its whole field with no terminator; normalising ends it at 100 characters.
    std::memset(header.name, 'x', sizeof header.name);
    std::strcpy(header.category, "Maths  ");
    // A negative colour is outside the table and is reset to 0, just as 13 and 127 are.
    header.colourIndex = -5;
    NormaliseLessonHeader(header);
    QCOMPARE(std::strlen(header.name), std::size_t(100));
    QCOMPARE(QByteArray(header.category), QByteArray("Maths"));
    QCOMPARE(int(header.colourIndex), 0);
  }
};

QTEST_GUILESS_MAIN(TestLibraryStore)
#include "test_library_store.moc"
