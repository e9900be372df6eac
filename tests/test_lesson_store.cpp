// The lesson file format and the store: sizes, normalisation, round trips, slots and reports.
#include "LessonStore.h"
#include "LessonText.h"
#include "support/StoreEnvironment.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QtTest>

namespace {
bool caseBlindFileSystem() {
  QTemporaryDir dir;
  QFile(dir.filePath(QStringLiteral("probe"))).open(QIODevice::WriteOnly);
  return QFileInfo::exists(dir.filePath(QStringLiteral("PROBE")));
}
}  // namespace

class TestLessonStore : public QObject {
  Q_OBJECT
 private slots:
  void fileNames_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("1") << 1 << "LES_001.VQL";
    QTest::newRow("7") << 7 << "LES_007.VQL";
    QTest::newRow("999") << 999 << "LES_999.VQL";
    QTest::newRow("1000") << 1000 << "LES_1000.VQL";
  }
  void fileNames() {
    QFETCH(int, number);
    QFETCH(QString, fileName);
    StoreEnvironment env;
    QCOMPARE(env.lessonPath(number), QDir::toNativeSeparators(env.lessonFolder() + "/" + fileName));
    QVERIFY(LessonFolder.endsWith(QDir::separator() + QStringLiteral("Lessons")));
  }

  void entryCountFromSize_data() {
    QTest::addColumn<int>("extraBytes");
    QTest::addColumn<bool>("isLesson");
    // The lesson in memory afterwards: the file's, or the one before it, left alone.
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("entries");
    QTest::newRow("199 bytes") << -1 << false << QByteArray("Previous") << 3;
    QTest::newRow("empty file") << -200 << false << QByteArray("Previous") << 3;
    QTest::newRow("header only") << 0 << true << QByteArray("Fractions") << 0;
    QTest::newRow("200+599") << 599 << true << QByteArray("Fractions") << 0;
    QTest::newRow("200+600") << 600 << true << QByteArray("Fractions") << 1;
    QTest::newRow("200+1250") << 1250 << true << QByteArray("Fractions") << 2;
    QTest::newRow("400 records") << 400 * 600 << true << QByteArray("Fractions") << 400;
  }
  void entryCountFromSize() {
    QFETCH(int, extraBytes);
    QFETCH(bool, isLesson);
    QFETCH(QByteArray, name);
    QFETCH(int, entries);
    StoreEnvironment env;
    // Memory already holds another lesson: a refused file must leave it alone.
    std::strcpy(CurrentLesson.header.Name, "Previous");
    CurrentLesson.EntryCount = 3;
    QByteArray bytes = HeaderBytes("Fractions", "Maths", 2);
    bytes.append(QByteArray(std::max(extraBytes, 0), 'e'));
    if (extraBytes < 0) bytes.chop(-extraBytes);
    env.writeBytes(5, bytes);

    QCOMPARE(ReadLesson(5, true), isLesson);
    QCOMPARE(QByteArray(CurrentLesson.header.Name), name);
    QCOMPARE(int(CurrentLesson.EntryCount), entries);
    QVERIFY(env.problems.isEmpty());  // a short file is not reported
  }

  void moreThanMemoryHoldsIsRefused() {
    StoreEnvironment env;
    QByteArray bytes = HeaderBytes("Huge", "", 0);
    bytes.append(QByteArray(401 * 600, 'e'));
    env.writeBytes(3, bytes);
    std::strcpy(CurrentLesson.header.Name, "Kept");
    QVERIFY(!ReadLesson(3, true));
    QCOMPARE(QByteArray(CurrentLesson.header.Name), QByteArray("Kept"));
    QCOMPARE(env.problemTitles(), QStringList{"Problem 1: CAN'T FIND FILE"});
    QCOMPARE(env.readBytes(3).size(), 200 + 401 * 600);  // the file itself is untouched
  }

  void normalisation_data() {
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("read");
    QTest::addColumn<QByteArray>("category");
    QTest::addColumn<QByteArray>("readCategory");
    QTest::newRow("12 stays") << 12 << 12 << QByteArray("Science   ") << QByteArray("Science");
    QTest::newRow("13") << 13 << 0 << QByteArray("   ") << QByteArray("");
    QTest::newRow("127") << 127 << 0 << QByteArray("Art") << QByteArray("Art");
    QTest::newRow("0xFF") << -1 << 0 << QByteArray("\tTab ") << QByteArray("\tTab");
    QTest::newRow("0x80") << -128 << 0 << QByteArray("") << QByteArray("");
  }
  void normalisation() {
    QFETCH(int, stored);
    QFETCH(int, read);
    QFETCH(QByteArray, category);
    QFETCH(QByteArray, readCategory);
    StoreEnvironment env;
    env.writeBytes(1, HeaderBytes("L", category.constData(), int8_t(stored)));
    QVERIFY(ReadLesson(1, true));
    QCOMPARE(int(CurrentLesson.header.ColourIndex), read);
    QCOMPARE(QByteArray(CurrentLesson.header.Category), readCategory);
  }

  void fieldsWithoutTerminatorAreCutToTheirWidth() {
    StoreEnvironment env;
    QByteArray bytes(200, 'N');  // no zero byte anywhere in the header
    bytes[154] = 3;
    bytes.append(QByteArray(600, 'P'));  // nor in the entry
    env.writeBytes(2, bytes);
    QVERIFY(ReadLesson(2, true));
    QCOMPARE(std::strlen(CurrentLesson.header.Name), std::size_t(100));
    QCOMPARE(std::strlen(CurrentLesson.header.Category), std::size_t(40));
    QCOMPARE(std::strlen(CurrentLesson.entries[0].Title), std::size_t(60));
    QCOMPARE(std::strlen(CurrentLesson.entries[0].Path), std::size_t(524));
  }

  void byteIdenticalRoundTrip() {
    StoreEnvironment env;
    QByteArray bytes(200 + 3 * 600, 0);
    QRandomGenerator random(42);
    for (auto& b : bytes) b = char(random.bounded(256));
    // Valid fields with remnants after their terminators; reserved bytes stay random.
    auto putText = [&](int offset, int width, const char* text) {
      const int length = int(std::strlen(text));
      std::memcpy(bytes.data() + offset, text, length + 1);
      QVERIFY(length + 1 < width);
    };
    putText(12, 101, "Photosynthesis");
    putText(113, 41, "Biology");
    bytes[154] = 6;
    for (int i = 0; i < 3; ++i) {
      putText(200 + i * 600 + 14, 61, "leaf.png");
      putText(200 + i * 600 + 75, 525, "/home/teacher/leaf.png");
    }
    // A byte-identical image needs every field terminated somewhere; the random tail ends in one.
    for (int i = 0; i < 3; ++i) bytes[200 + i * 600 + 599] = 0;
    bytes[12 + 100] = 0;
    bytes[113 + 40] = 0;
    env.writeBytes(9, bytes + QByteArray("partial record"));
    QVERIFY(ReadLesson(9, true));
    WriteLesson(9);
    QCOMPARE(env.readBytes(9), bytes);
  }

  void latin1TextRoundTrip() {
    StoreEnvironment env;
    SetField(CurrentLesson.header.Name, QStringLiteral("Caf\u00e9 \u00bd"));
    CurrentLesson.EntryCount = 0;
    WriteLesson(4);
    const QByteArray bytes = env.readBytes(4);
    QCOMPARE(bytes.size(), 200);
    QCOMPARE(bytes.mid(12, 7), QByteArray("Caf\xe9 \xbd\0", 7));
    std::memset(&CurrentLesson, 0, sizeof CurrentLesson);
    QVERIFY(ReadLesson(4, true));
    QCOMPARE(FromAnsi(CurrentLesson.header.Name), QStringLiteral("Caf\u00e9 \u00bd"));
  }

  void writeCountsEntries() {
    StoreEnvironment env;
    env.writeLesson(1, {"Five", "", 0, {"a", "b", "c", "d", "e"}, {}});
    QVERIFY(ReadLesson(1, true));
    CurrentLesson.EntryCount -= 1;
    WriteLesson(1);
    QCOMPARE(env.readBytes(1).size(), 200 + 4 * 600);
  }

  void outOfRangeNumbersTouchNothing_data() {
    QTest::addColumn<int>("number");
    QTest::newRow("0") << 0;
    QTest::newRow("1001") << 1001;
    QTest::newRow("65535") << 65535;
  }
  void outOfRangeNumbersTouchNothing() {
    QFETCH(int, number);
    StoreEnvironment env;
    std::strcpy(CurrentLesson.header.Name, "Mine");
    CurrentLesson.header.ColourIndex = 99;  // not normalised: nothing was read
    QVERIFY(!ReadLesson(uint16_t(number), true));
    WriteLesson(uint16_t(number));
    QCOMPARE(QByteArray(CurrentLesson.header.Name), QByteArray("Mine"));
    QCOMPARE(int(CurrentLesson.header.ColourIndex), 99);
    QVERIFY(QDir(env.lessonFolder()).isEmpty());
    QVERIFY(env.problems.isEmpty());
  }

  void existenceTestLeavesMemoryAlone() {
    StoreEnvironment env;
    env.writeLesson(3, {"Other", "X", 4, {"x"}, {}});
    std::strcpy(CurrentLesson.header.Name, "Mine");
    CurrentLesson.EntryCount = 7;
    QVERIFY(ReadLesson(3, false));
    QCOMPARE(QByteArray(CurrentLesson.header.Name), QByteArray("Mine"));
    QCOMPARE(CurrentLesson.EntryCount, 7u);
  }

  void missingLessonIsReportedOnlyWhenAsked() {
    StoreEnvironment env;
    {
      const ProblemReportsOff quiet;
      QVERIFY(!ReadLesson(12, true));
      QVERIFY(env.problems.isEmpty());
    }
    QVERIFY(!ReadLesson(12, true));
    QCOMPARE(env.problems.size(), 1);
    const ProblemReport& report = env.problems[0];
    QCOMPARE(report.title, QStringLiteral("Problem 1: CAN'T FIND FILE"));
    QCOMPARE(report.content,
             QStringLiteral("Orvane cannot open file '%1' - there may be a problem.\n"
                            "Please make a note of this problem & contact the HelpLine as soon as "
                            "possible for guidance.\nThank you.")
                 .arg(env.lessonPath(12)));
    QCOMPARE(LessonFileSize, 0);
  }

  void secondOpenIsRefused() {
    StoreEnvironment env;
    env.writeLesson(1, {"A", "", 0, {}, {}});
    QVERIFY(OpenLessonFile("LES_001"));
    QVERIFY(!OpenLessonFile("LES_001"));
    QCOMPARE(env.problemTitles(), QStringList{"Problem 2: CAN'T FIND FILE"});
    QVERIFY(CloseLessonFile());
    QVERIFY(!CloseLessonFile());
    QVERIFY(ReadLesson(1, true));
  }

  void missingFolderLosesNothing() {
    StoreEnvironment env;
    QVERIFY(QDir(env.lessonFolder()).removeRecursively());
    std::strcpy(CurrentLesson.header.Name, "Unsaved");
    CurrentLesson.EntryCount = 0;
    WriteLesson(1);
    QCOMPARE(env.problemTitles(), QStringList{"Lesson not saved"});
    QVERIFY(env.problems[0].content.contains("The lesson \"Unsaved\" has NOT been saved."));
    QVERIFY(env.problems[0].content.contains("The lesson folder cannot be found."));
    QCOMPARE(QByteArray(CurrentLesson.header.Name), QByteArray("Unsaved"));
    QVERIFY(!QFileInfo::exists(env.lessonFolder()));  // the store never makes the folder
  }

  void lessonPathThatIsAFolderIsReported() {
    StoreEnvironment env;
    env.writeLesson(1, {"Original", "", 0, {"one", "two"}, {}});
    QVERIFY(ReadLesson(1, true));
    std::strcpy(CurrentLesson.header.Name, "Changed");
    QFile::remove(env.lessonPath(1));
    QVERIFY(QDir().mkpath(env.lessonPath(1)));  // root ignores permissions, not a folder in the way
    WriteLesson(1);
    QCOMPARE(env.problemTitles(), QStringList{"Lesson not saved"});
    QVERIFY(env.problems[0].content.contains(env.lessonPath(1)));
    QVERIFY(QFileInfo(env.lessonPath(1)).isDir());
    QCOMPARE(QByteArray(CurrentLesson.header.Name), QByteArray("Changed"));
  }

  void slotScans_data() {
    QTest::addColumn<QList<int>>("present");
    QTest::addColumn<int>("firstFree");
    QTest::addColumn<bool>("any");
    QTest::newRow("none") << QList<int>{} << 1 << false;
    QTest::newRow("1 2 4") << QList<int>{1, 2, 4} << 3 << true;
    QTest::newRow("only 1000") << QList<int>{1000} << 1 << true;
    QList<int> all;
    for (int n = 1; n <= 1000; ++n) all << n;
    QTest::newRow("all") << all << 0 << true;
  }
  void slotScans() {
    QFETCH(QList<int>, present);
    QFETCH(int, firstFree);
    QFETCH(bool, any);
    StoreEnvironment env;
    for (int n : present) QFile(env.lessonPath(n)).open(QIODevice::WriteOnly);  // existence is enough
    QCOMPARE(FirstFreeLessonNumber(), firstFree);
    QCOMPARE(AnyLessonExists(), any);
    QVERIFY(env.problems.isEmpty());
  }

  // One listing of the folder answers as trying each name would: what sits under a lesson's file
  // name, given as "name:kind" with kind file (200 bytes), short (10 bytes), folder, link (to a
  // lesson file elsewhere), folderlink (to a folder) or dangling (a link to nothing).
  void slotListing_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QList<int>>("taken");
    QTest::addColumn<QList<int>>("candidates");
    QTest::addColumn<int>("firstFree");
    QTest::newRow("empty folder") << QStringList{} << QList<int>{} << QList<int>{} << 1;
    QTest::newRow("gaps") << QStringList{"LES_001.VQL:file", "LES_002.VQL:file", "LES_004.VQL:file",
                                         "LES_010.VQL:file"}
                          << QList<int>{1, 2, 4, 10} << QList<int>{1, 2, 4, 10} << 3;
    QTest::newRow("a folder named like a lesson")
        << QStringList{"LES_001.VQL:folder", "LES_002.VQL:file"} << QList<int>{1, 2} << QList<int>{2} << 3;
    QTest::newRow("short files are there, reading decides")
        << QStringList{"LES_001.VQL:short", "LES_003.VQL:file"} << QList<int>{1, 3} << QList<int>{1, 3} << 2;
    QTest::newRow("lesson 1000") << QStringList{"LES_1000.VQL:file"} << QList<int>{1000} << QList<int>{1000}
                                 << 1;
    QTest::newRow("names of no slot")
        << QStringList{"LES_000.VQL:file", "LES_0001.VQL:file",    "LES_1001.VQL:file",
                       "LES_01.VQL:file",  "LES_001.VQL.tmp:file", "LES_001.VQLX:file",
                       "LES_999.VQL:file", "LES_12a.VQL:file",     "Lessons.txt:file"}
        << QList<int>{999} << QList<int>{999} << 1;
    // Whether a name in other letters is the lesson's is the file system's to say.
    const QList<int> otherLetters = caseBlindFileSystem() ? QList<int>{1, 2} : QList<int>{};
    QTest::newRow("names in other letters")
        << QStringList{"LES_001.vql:file", "les_002.VQL:file"} << otherLetters << otherLetters
        << (caseBlindFileSystem() ? 3 : 1);
#ifndef Q_OS_WIN
    QTest::newRow("links") << QStringList{"LES_001.VQL:link", "LES_002.VQL:dangling",
                                          "LES_003.VQL:folderlink"}
                           << QList<int>{1, 3} << QList<int>{1} << 2;
#endif
  }
  void slotListing() {
    QFETCH(QStringList, entries);
    QFETCH(QList<int>, taken);
    QFETCH(QList<int>, candidates);
    QFETCH(int, firstFree);
    StoreEnvironment env;
    const QDir folder(env.lessonFolder());
    const QString elsewhere = env.makeFile(QStringLiteral("elsewhere/lesson.VQL"), 200);
    for (const QString& entry : entries) {
      const QString name = entry.section(':', 0, 0), kind = entry.section(':', 1),
                    path = folder.filePath(name);
      if (kind == "file" || kind == "short")
        env.makeFile(QStringLiteral("Lessons/") + name, kind == "file" ? 200 : 10);
      if (kind == "folder") QVERIFY(folder.mkdir(name));
      if (kind == "link") QVERIFY(QFile::link(elsewhere, path));
      if (kind == "dangling") QVERIFY(QFile::link(folder.filePath("gone"), path));
      if (kind == "folderlink") QVERIFY(QFile::link(env.folder() + "SampleFiles", path));
    }
    const LessonSlots listing = LessonSlots::List();
    QList<int> listedTaken;
    for (int n = 1; n <= MaxLessons; ++n) {
      // The same answer as a look at lesson n's own name.
      const QFileInfo own(LessonFilePath(n));
      QCOMPARE(listing.Taken(n), own.exists());
      QCOMPARE(listing.MayHoldLesson(n), own.exists() && !own.isDir());
      if (listing.Taken(n)) listedTaken << n;
    }
    QCOMPARE(listedTaken, taken);
    QCOMPARE(listing.Candidates(), candidates);
    QCOMPARE(listing.FirstFree(), firstFree);
    QCOMPARE(listing.Any(), !taken.isEmpty());
    QCOMPARE(FirstFreeLessonNumber(), firstFree);
    QCOMPARE(AnyLessonExists(), !taken.isEmpty());
    QVERIFY(!listing.Taken(0) && !listing.Taken(MaxLessons + 1));
  }

  void slotListingWithoutFolder() {
    StoreEnvironment env;
    QVERIFY(QDir(env.lessonFolder()).removeRecursively());
    QCOMPARE(LessonSlots::List().FirstFree(), 1);
    QVERIFY(!AnyLessonExists());
    // A file where the folder should be holds no lessons either.
    env.makeFile(QStringLiteral("Lessons"), 10);
    QVERIFY(LessonSlots::List().Candidates().isEmpty());
    QVERIFY(env.problems.isEmpty());
  }

  void problemReportsWithoutInterface() {
    // Without an installed reporter the store still refuses, and reports to no one.
    StoreEnvironment env;
    SetProblemReporter(nullptr);
    QVERIFY(!ReadLesson(5, true));
    QVERIFY(env.problems.isEmpty());
  }
};

QTEST_GUILESS_MAIN(TestLessonStore)
#include "test_lesson_store.moc"
