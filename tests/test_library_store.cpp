// The header-only read that the library's scan uses: it accepts exactly the files a full read
// accepts, normalises the header the same way, and leaves the lesson in memory alone.
#include "LessonStore.h"
#include "LibraryScan.h"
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
    QTest::addColumn<bool>("isLesson");
    QTest::addColumn<QByteArray>("name");  // in the header read into, left alone when refused
    QTest::newRow("empty") << 0 << false << QByteArray("untouched");
    QTest::newRow("199 bytes") << 199 << false << QByteArray("untouched");
    QTest::newRow("header only") << 200 << true << QByteArray("Circuits");
    QTest::newRow("200+599") << 200 + 599 << true << QByteArray("Circuits");
    QTest::newRow("400 records") << 200 + 400 * 600 << true << QByteArray("Circuits");
    QTest::newRow("401 records") << 200 + 401 * 600 << false << QByteArray("untouched");
  }
  void acceptsWhatAFullReadAccepts() {
    QFETCH(int, size);
    QFETCH(bool, isLesson);
    QFETCH(QByteArray, name);
    StoreEnvironment env;
    const ProblemReportsOff quiet;
    QByteArray bytes = HeaderBytes("Circuits", "Physics", 4);
    bytes.resize(size, 'e');
    env.writeBytes(7, bytes);
    LessonHeader header{};
    std::strcpy(header.Name, "untouched");
    QCOMPARE(ReadLessonHeader(7, header), isLesson);
    QCOMPARE(ReadLesson(7, true), isLesson);
    QCOMPARE(QByteArray(header.Name), name);
    QVERIFY(env.problems.isEmpty());
  }

  void missingFolderOrNumberOutsideSlots() {
    StoreEnvironment env;
    const ProblemReportsOff quiet;
    QDir(env.lessonFolder()).mkdir(QStringLiteral("LES_004.VQL"));
    LessonHeader header{};
    QVERIFY(!ReadLessonHeader(4, header));  // a folder of that name
    QVERIFY(!ReadLessonHeader(5, header));  // no file
    QVERIFY(!ReadLessonHeader(0, header));
    QVERIFY(!ReadLessonHeader(1001, header));
    QVERIFY(env.problems.isEmpty());
  }

  void reportsAsAFullReadDoes() {
    StoreEnvironment env;
    LessonHeader header{};
    QVERIFY(!ReadLessonHeader(12, header));
    QCOMPARE(env.problemTitles(), QStringList{"Problem 1: CAN'T FIND FILE"});
    QVERIFY(env.problems[0].content.contains(QStringLiteral("LES_012.VQL")));
  }

  void normalisesLikeAFullRead_data() {
    QTest::addColumn<int>("colour");
    QTest::addColumn<QByteArray>("category");
    QTest::addColumn<int>("readColour");
    QTest::addColumn<QByteArray>("readCategory");
    QTest::newRow("in range") << 12 << QByteArray("Science") << 12 << QByteArray("Science");
    QTest::newRow("13") << 13 << QByteArray("Science   ") << 0 << QByteArray("Science");
    QTest::newRow("127") << 127 << QByteArray("   ") << 0 << QByteArray("");
    QTest::newRow("0xFF") << -1 << QByteArray("Art\t ") << 0 << QByteArray("Art\t");
  }
  void normalisesLikeAFullRead() {
    QFETCH(int, colour);
    QFETCH(QByteArray, category);
    QFETCH(int, readColour);
    QFETCH(QByteArray, readCategory);
    StoreEnvironment env;
    env.writeBytes(3, HeaderBytes("Topic", category.constData(), static_cast<int8_t>(colour)));
    LessonHeader header{};
    QVERIFY(ReadLessonHeader(3, header));
    QCOMPARE(int(header.ColourIndex), readColour);
    QCOMPARE(QByteArray(header.Category), readCategory);
    QVERIFY(ReadLesson(3, true));
    QCOMPARE(std::memcmp(&header, &CurrentLesson.header, sizeof header), 0);
  }

  void damagedFieldsAreCutToTheirWidth() {
    StoreEnvironment env;
    QByteArray bytes(200, 'N');
    bytes[154] = 2;
    env.writeBytes(1, bytes);
    LessonHeader header{};
    QVERIFY(ReadLessonHeader(1, header));
    QCOMPARE(std::strlen(header.Name), std::size_t(100));
    QCOMPARE(std::strlen(header.Category), std::size_t(40));
  }

  void lessonInMemoryUntouched() {
    StoreEnvironment env;
    QByteArray bytes = HeaderBytes("On disk", "Disk", 3);
    bytes.append(QByteArray(600 * 2, 'e'));
    env.writeBytes(2, bytes);
    std::strcpy(CurrentLesson.header.Name, "In memory");
    std::strcpy(CurrentLesson.header.Category, "Kept   ");
    CurrentLesson.header.ColourIndex = 55;
    CurrentLesson.EntryCount = 5;
    static LessonRecord before;
    std::memcpy(&before, &CurrentLesson, sizeof before);
    LessonHeader header{};
    QVERIFY(ReadLessonHeader(2, header));
    QCOMPARE(std::memcmp(&before, &CurrentLesson, sizeof before), 0);
  }

  // The library's scan reads what the listing names and nothing that is no lesson; stopped part of
  // the way (its window closed), it leaves memory as a finished scan does.
  void scanInSteps_data() {
    QTest::addColumn<int>("steps");  // taken before the scan is dropped; -1: to its end
    QTest::newRow("finished") << -1;
    QTest::newRow("dropped at once") << 0;
    QTest::newRow("dropped after two") << 2;
  }
  void scanInSteps() {
    QFETCH(int, steps);
    TestEnvironment env;
    env.writeLesson(2, LessonContent{"Two", "", 0, {"a"}, {}});
    env.makeFile("Lessons/LES_004.VQL", 150);
    QVERIFY(QDir(env.lessonFolder()).mkdir("LES_005.VQL"));
    env.writeLesson(7, LessonContent{"Seven", "Art", 2, {"a", "b", "c"}, {}});
    env.writeLesson(1000, LessonContent{"Thousand", "Art", 3, {"x", "y"}, {}});
    std::strcpy(CurrentLesson.header.Name, "Before");
    {
      LibraryScanner scanner;
      QVERIFY(!ProblemReportsOn());
      QCOMPARE(scanner.Total(), 4);  // the folder is no candidate
      if (steps < 0) {
        QList<int> numbers;
        for (const LibraryRow& row : scanner.Finish()) numbers << row.number;
        QCOMPARE(numbers, (QList<int>{2, 7, 1000}));
        QCOMPARE(scanner.Done(), 4);
      } else {
        for (int i = 0; i < steps; ++i) QVERIFY(scanner.Step());
        QCOMPARE(scanner.Done(), steps);
      }
    }
    QVERIFY(ProblemReportsOn());
    QCOMPARE(QByteArray(CurrentLesson.header.Name), QByteArray("Before"));  // headers only are read
    QVERIFY(env.messages.isEmpty());
  }

  void normaliseInPlace() {
    LessonHeader header{};
    std::memset(header.Name, 'x', sizeof header.Name);
    std::strcpy(header.Category, "Maths  ");
    header.ColourIndex = -5;
    NormaliseLessonHeader(header);
    QCOMPARE(std::strlen(header.Name), std::size_t(100));
    QCOMPARE(QByteArray(header.Category), QByteArray("Maths"));
    QCOMPARE(int(header.ColourIndex), 0);
  }
};

QTEST_GUILESS_MAIN(TestLibraryStore)
#include "test_library_store.moc"
