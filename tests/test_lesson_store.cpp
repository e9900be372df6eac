// The lesson file format and the store: sizes, normalisation, round trips, slots and reports.
#include "LessonImage.h"
#include "LessonStore.h"
#include "LessonText.h"
#include "support/StoreEnvironment.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QtTest>

namespace {
// Creates a file named "probe" and asks whether "PROBE" exists. The answer is true only where the
// file system treats names that differ only in letter case as the same name.
bool caseBlindFileSystem() {
  QTemporaryDir dir;
  QFile(dir.filePath(QStringLiteral("probe"))).open(QIODevice::WriteOnly);
  return QFileInfo::exists(dir.filePath(QStringLiteral("PROBE")));
}
}  // namespace

// Tests for the lesson store. Each test builds its own StoreEnvironment first, then writes raw
// bytes or lessons into its folder and checks what ReadLesson, SaveLesson, WriteLessonFile and the
// slot scans make of them, including which problems were reported.
class TestLessonStore : public QObject {
  Q_OBJECT
 private slots:
  // Lesson numbers are padded to three digits. 1000 widens to four digits rather than being cut,
  // so it becomes LES_1000.VQL and not LES_000.VQL.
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
    QVERIFY(LessonFolder().endsWith(QDir::separator() + QStringLiteral("Lessons")));
  }

  // A lesson file is a 200-byte header followed by 600-byte records. The entry count is the whole
  // records after the header, so 1250 extra bytes give 2 entries and the last 50 bytes are
  // ignored. Anything under 200 bytes is no lesson.
  void entryCountFromSize_data() {
    QTest::addColumn<int>("extraBytes");
    QTest::addColumn<bool>("isLesson");
    // The lesson read, when the file holds one.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("entries");
    QTest::newRow("199 bytes") << -1 << false << QString() << 0;
    QTest::newRow("empty file") << -200 << false << QString() << 0;
    QTest::newRow("header only") << 0 << true << QString("Fractions") << 0;
    QTest::newRow("200+599") << 599 << true << QString("Fractions") << 0;
    QTest::newRow("200+600") << 600 << true << QString("Fractions") << 1;
    QTest::newRow("200+1250") << 1250 << true << QString("Fractions") << 2;
    QTest::newRow("400 records") << 400 * 600 << true << QString("Fractions") << 400;
  }
  void entryCountFromSize() {
    QFETCH(int, extraBytes);
    QFETCH(bool, isLesson);
    QFETCH(QString, name);
    QFETCH(int, entries);
    StoreEnvironment env;
    QByteArray bytes = HeaderBytes("Fractions", "Maths", 2);
    // Negative extraBytes append nothing and then chop into the header itself. For example, -1
    // leaves 199 bytes and -200 leaves an empty file.
    bytes.append(QByteArray(std::max(extraBytes, 0), 'e'));
    if (extraBytes < 0) bytes.chop(-extraBytes);
    env.writeBytes(5, bytes);

    const std::optional<Lesson> lesson = ReadLesson(5);
    QCOMPARE(lesson.has_value(), isLesson);
    QCOMPARE(HoldsLesson(5), isLesson);
    if (lesson) {
      QCOMPARE(lesson->name, name);
      QCOMPARE(int(lesson->entries.size()), entries);
    }
    QVERIFY(env.problems.isEmpty());  // a short file is not reported
  }

  // 401 records is one more than the 400-record case that reads. This lesson is refused as a
  // Problem 1 report, while the shorter cases above report nothing.
  void moreThanMemoryHoldsIsRefused() {
    StoreEnvironment env;
    QByteArray bytes = HeaderBytes("Huge", "", 0);
    bytes.append(QByteArray(401 * 600, 'e'));
    env.writeBytes(3, bytes);
    QVERIFY(!ReadLesson(3));
    QCOMPARE(env.problemTitles(), QStringList{"Problem 1: CAN'T FIND FILE"});
    QCOMPARE(env.readBytes(3).size(), 200 + 401 * 600);  // the file itself is untouched
  }

  // The colour byte is signed on disk. 12 is kept as it is; 13, 127, 0xFF and 0x80 all read back
  // as 0. The category loses trailing blanks only: a leading tab stays, and a field of spaces
  // reads as empty.
  void normalisation_data() {
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("read");
    QTest::addColumn<QByteArray>("category");
    QTest::addColumn<QString>("readCategory");
    QTest::newRow("12 stays") << 12 << 12 << QByteArray("Science   ") << QString("Science");
    QTest::newRow("13") << 13 << 0 << QByteArray("   ") << QString("");
    QTest::newRow("127") << 127 << 0 << QByteArray("Art") << QString("Art");
    QTest::newRow("0xFF") << -1 << 0 << QByteArray("\tTab ") << QString("\tTab");
    QTest::newRow("0x80") << -128 << 0 << QByteArray("") << QString("");
  }
  void normalisation() {
    QFETCH(int, stored);
    QFETCH(int, read);
    QFETCH(QByteArray, category);
    QFETCH(QString, readCategory);
    StoreEnvironment env;
    // Casting to int8_t stores the row's value as the single raw colour byte, so -1 lands on disk
    // as 0xFF.
    env.writeBytes(1, HeaderBytes("L", category.constData(), int8_t(stored)));
    const std::optional<Lesson> lesson = ReadLesson(1);
    QVERIFY(lesson);
    QCOMPARE(lesson->colour, read);
    QCOMPARE(lesson->category, readCategory);
  }

  // The offsets used here show the field layout. The name is 101 bytes at offset 12, the category
  // is 41 at 113, and the colour is at 154. In a record, the title is 61 bytes at 14 and the path
  // is 525 at 75. With no zero byte, the text is cut to the width minus one, so the name reads as
  // 100 characters.
  void fieldsWithoutTerminatorAreCutToTheirWidth() {
    StoreEnvironment env;
    QByteArray bytes(200, 'N');  // no zero byte anywhere in the header
    // A colour of 3 is in range, so only the unterminated text fields are being tested.
    bytes[154] = 3;
    bytes.append(QByteArray(600, 'P'));  // nor in the entry
    env.writeBytes(2, bytes);
    const std::optional<Lesson> lesson = ReadLesson(2);
    QVERIFY(lesson);
    QCOMPARE(lesson->name, QString(100, 'N'));
    QCOMPARE(lesson->category, QString(40, 'N'));
    QCOMPARE(lesson->entries.size(), 1);
    QCOMPARE(lesson->entries[0].title, QString(60, 'P'));
    QCOMPARE(lesson->entries[0].path, QString(524, 'P'));
  }

  // The seed is fixed at 42 so that the random header, reserved bytes and remnants after each
  // terminator are the same on every run. Saving must reproduce all of them exactly.
  void byteIdenticalRoundTrip() {
    StoreEnvironment env;
    QByteArray bytes(200 + 3 * 600, 0);
    QRandomGenerator random(42);
    for (auto& b : bytes) b = char(random.bounded(256));
    // Valid fields with remnants after their terminators; reserved bytes stay random.
    auto putText = [&](int offset, int width, const char* text) {
      const int length = int(std::strlen(text));
      std::memcpy(bytes.data() + offset, text, length + 1);
      // Text plus its terminator must end before the field's last byte, which is forced to zero
      // below.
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
    // These are the final bytes of the 101-byte name field and the 41-byte category field.
    bytes[12 + 100] = 0;
    bytes[113 + 40] = 0;
    // The 14-byte tail is less than one 600-byte record, so reading drops it. The re-saved file
    // therefore equals the image without the tail.
    env.writeBytes(9, bytes + QByteArray("partial record"));
    const std::optional<Lesson> lesson = ReadLesson(9);
    QVERIFY(lesson);
    QVERIFY(SaveLesson(9, *lesson).ok());
    QCOMPARE(env.readBytes(9), bytes);
  }

  // Text is stored as Latin-1, one byte per character. "é" becomes 0xE9 and "½" becomes 0xBD,
  // followed by a zero terminator. A lesson with no entries saves exactly the 200-byte header.
  void latin1TextRoundTrip() {
    StoreEnvironment env;
    Lesson lesson;
    lesson.name = QStringLiteral("Caf\u00e9 \u00bd");
    QVERIFY(SaveLesson(4, lesson).ok());
    const QByteArray bytes = env.readBytes(4);
    QCOMPARE(bytes.size(), 200);
    QCOMPARE(bytes.mid(12, 7), QByteArray("Caf\xe9 \xbd\0", 7));
    const std::optional<Lesson> read = ReadLesson(4);
    QVERIFY(read);
    QCOMPARE(read->name, QStringLiteral("Caf\u00e9 \u00bd"));
  }

  // Saving four entries over a five-entry file leaves 200 + 4 × 600 bytes. The old fifth record
  // must not survive the save.
  void writeCountsEntries() {
    StoreEnvironment env;
    env.writeLesson(1, {"Five", "", 0, {"a", "b", "c", "d", "e"}, {}});
    std::optional<Lesson> lesson = ReadLesson(1);
    QVERIFY(lesson);
    lesson->entries.removeLast();
    QVERIFY(SaveLesson(1, *lesson).ok());
    QCOMPARE(env.readBytes(1).size(), 200 + 4 * 600);
  }

  // Only 1 to 1000 are lesson numbers. 65537 modulo 65536 is 1, so a 16-bit number would land on
  // the lesson 1 file.
  void outOfRangeNumbersTouchNothing_data() {
    QTest::addColumn<int>("number");
    QTest::newRow("0") << 0;
    QTest::newRow("1001") << 1001;
    QTest::newRow("65535") << 65535;
    QTest::newRow("-1") << -1;
    QTest::newRow("65537, lesson 1 in sixteen bits") << 65537;
  }
  // Lesson 1 stands in the folder: a number that a narrower type would wrap onto it reads and
  // writes nothing either.
  void outOfRangeNumbersTouchNothing() {
    QFETCH(int, number);
    StoreEnvironment env;
    env.writeLesson(1, {"Other", "X", 4, {"x"}, {}});
    const QByteArray other = env.readBytes(1);
    Lesson mine;
    mine.name = QStringLiteral("Mine");
    // Every entry point refuses the number. SaveLesson reports slot 0, WriteLessonFile returns 0,
    // no other file appears and lesson 1's bytes are unchanged.
    QVERIFY(!ReadLesson(number));
    QVERIFY(!HoldsLesson(number));
    QVERIFY(!ReadLessonHeading(number));
    const StoreOutcome saved = SaveLesson(number, mine);
    QVERIFY(!saved.ok());
    QCOMPARE(saved.slot, 0);
    QCOMPARE(WriteLessonFile(number, LessonBytes(mine)), 0);
    QCOMPARE(QDir(env.lessonFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("LES_001.VQL")});
    QCOMPARE(env.readBytes(1), other);
    // Refusing a number outside the range is silent, unlike a missing file.
    QVERIFY(env.problems.isEmpty());
  }

  // HoldsLesson is true only for an existing file of at least 200 bytes. Both 199 bytes and no
  // file give false.
  void existenceTestReadsNoLesson() {
    StoreEnvironment env;
    env.writeLesson(3, {"Other", "X", 4, {"x"}, {}});
    env.writeBytes(4, QByteArray(199, 'x'));
    QVERIFY(HoldsLesson(3));
    QVERIFY(!HoldsLesson(4));
    QVERIFY(!HoldsLesson(5));
  }

  void missingLessonIsReportedOnlyWhenAsked() {
    StoreEnvironment env;
    {
      // While this guard lives, a failed read reports nothing. Once it goes out of scope, the same
      // read reports a Problem 1.
      const ProblemReportsOff quiet;
      QVERIFY(!ReadLesson(12));
      QVERIFY(env.problems.isEmpty());
    }
    QVERIFY(!ReadLesson(12));
    QCOMPARE(env.problems.size(), 1);
    const ProblemReport& report = env.problems[0];
    QCOMPARE(report.title, QStringLiteral("Problem 1: CAN'T FIND FILE"));
    QCOMPARE(report.content,
             QStringLiteral("Orvane cannot open file '%1' - there may be a problem.\n"
                            "Please make a note of this problem & contact the HelpLine as soon as "
                            "possible for guidance.\nThank you.")
                 .arg(env.lessonPath(12)));
    // The failed open leaves lessonFileSize at zero.
    QCOMPARE(lessonFileSize, 0);
  }

  // OpenLessonFile takes a name without its extension and holds one file at a time. A second open
  // fails as Problem 2. Closing succeeds once, and afterwards ReadLesson can open the file again.
  void secondOpenIsRefused() {
    StoreEnvironment env;
    env.writeLesson(1, {"A", "", 0, {}, {}});
    QVERIFY(OpenLessonFile("LES_001"));
    QVERIFY(!OpenLessonFile("LES_001"));
    QCOMPARE(env.problemTitles(), QStringList{"Problem 2: CAN'T FIND FILE"});
    QVERIFY(CloseLessonFile());
    QVERIFY(!CloseLessonFile());
    QVERIFY(ReadLesson(1));
  }

  // With the folder gone, the write returns 0. The report names the lesson, and the folder is not
  // recreated.
  void missingFolderLosesNothing() {
    StoreEnvironment env;
    QVERIFY(QDir(env.lessonFolder()).removeRecursively());
    Lesson unsaved;
    unsaved.name = QStringLiteral("Unsaved");
    QCOMPARE(WriteLessonFile(1, LessonBytes(unsaved)), 0);
    QCOMPARE(env.problemTitles(), QStringList{"Lesson not saved"});
    QVERIFY(env.problems[0].content.contains("The lesson \"Unsaved\" has NOT been saved."));
    QVERIFY(env.problems[0].content.contains("The lesson folder cannot be found."));
    QVERIFY(!QFileInfo::exists(env.lessonFolder()));  // the store never makes the folder
  }

  // When a folder sits at the lesson's path, the write returns 0. The report names both the lesson
  // and the path, and the folder is left in place.
  void lessonPathThatIsAFolderIsReported() {
    StoreEnvironment env;
    env.writeLesson(1, {"Original", "", 0, {"one", "two"}, {}});
    std::optional<Lesson> lesson = ReadLesson(1);
    QVERIFY(lesson);
    lesson->name = QStringLiteral("Changed");
    QFile::remove(env.lessonPath(1));
    QVERIFY(QDir().mkpath(env.lessonPath(1)));  // root ignores permissions, not a folder in the way
    QCOMPARE(WriteLessonFile(1, LessonBytes(*lesson)), 0);
    QCOMPARE(env.problemTitles(), QStringList{"Lesson not saved"});
    QVERIFY(env.problems[0].content.contains("The lesson \"Changed\" has NOT been saved."));
    QVERIFY(env.problems[0].content.contains(env.lessonPath(1)));
    QVERIFY(QFileInfo(env.lessonPath(1)).isDir());
  }

  // firstFree is the lowest number from 1 to 1000 with no file. When all 1000 are present it is 0,
  // and a lone lesson 1000 still leaves 1 free.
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
    // A folder takes its number but is not a candidate, so the first free number skips it: 1 and 2
    // are taken, so the answer is 3.
    QTest::newRow("a folder named like a lesson")
        << QStringList{"LES_001.VQL:folder", "LES_002.VQL:file"} << QList<int>{1, 2} << QList<int>{2} << 3;
    // A 10-byte file still takes its number and is a candidate, because the size is checked only
    // when the file is read.
    QTest::newRow("short files are there, reading decides")
        << QStringList{"LES_001.VQL:short", "LES_003.VQL:file"} << QList<int>{1, 3} << QList<int>{1, 3} << 2;
    QTest::newRow("lesson 1000") << QStringList{"LES_1000.VQL:file"} << QList<int>{1000} << QList<int>{1000}
                                 << 1;
    // Only the exact pattern LES_ plus the digits of a number from 1 to 1000 plus .VQL counts.
    // Extra zeros, two digits, 000, 1001, suffixes and letters all match no slot.
    QTest::newRow("names of no slot")
        << QStringList{"LES_000.VQL:file", "LES_0001.VQL:file",    "LES_1001.VQL:file",
                       "LES_01.VQL:file",  "LES_001.VQL.tmp:file", "LES_001.VQLX:file",
                       "LES_999.VQL:file", "LES_12a.VQL:file",     "Lessons.txt:file"}
        << QList<int>{999} << QList<int>{999} << 1;
    // Whether a name in other letters is the lesson's is the file system's to say.
    const QList<int> otherLetters = caseBlindFileSystem() ? QList<int>{1, 2} : QList<int>{};
    // The expected answer follows the probe: on a case-blind file system both names take slots 1
    // and 2, and 3 is free.
    QTest::newRow("names in other letters")
        << QStringList{"LES_001.vql:file", "les_002.VQL:file"} << otherLetters << otherLetters
        << (caseBlindFileSystem() ? 3 : 1);
#ifndef Q_OS_WIN
    // Existence follows links. A dangling link takes no slot, a link to a folder is taken but not
    // a candidate, and a link to a file is both taken and a candidate.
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
    // This 200-byte file is the target of every "link" entry.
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
    const LessonSlots listing = LessonSlots::list();
    QList<int> listedTaken;
    // For every number, the single listing must agree with a QFileInfo check of that lesson's own
    // path.
    for (int n = 1; n <= MaxLessons; ++n) {
      // The same answer as a look at lesson n's own name.
      const QFileInfo own(LessonFilePath(n));
      QCOMPARE(listing.taken(n), own.exists());
      QCOMPARE(listing.mayHoldLesson(n), own.exists() && !own.isDir());
      if (listing.taken(n)) listedTaken << n;
    }
    QCOMPARE(listedTaken, taken);
    QCOMPARE(listing.candidates(), candidates);
    QCOMPARE(listing.firstFree(), firstFree);
    QCOMPARE(listing.any(), !taken.isEmpty());
    QCOMPARE(FirstFreeLessonNumber(), firstFree);
    QCOMPARE(AnyLessonExists(), !taken.isEmpty());
    // Numbers just outside 1 to MaxLessons are never reported as taken.
    QVERIFY(!listing.taken(0) && !listing.taken(MaxLessons + 1));
  }

  // With no folder, slot 1 is free and no lesson exists. A plain file named Lessons gives no
  // candidates and is not reported.
  void slotListingWithoutFolder() {
    StoreEnvironment env;
    QVERIFY(QDir(env.lessonFolder()).removeRecursively());
    QCOMPARE(LessonSlots::list().firstFree(), 1);
    QVERIFY(!AnyLessonExists());
    // A file where the folder should be holds no lessons either.
    env.makeFile(QStringLiteral("Lessons"), 10);
    QVERIFY(LessonSlots::list().candidates().isEmpty());
    QVERIFY(env.problems.isEmpty());
  }

  void problemReportsWithoutInterface() {
    // Without an installed reporter the store still refuses, and reports to no one.
    StoreEnvironment env;
    // This clears the installed reporter, so the failing read below has nowhere to send its
    // report.
    SetProblemReporter(nullptr);
    QVERIFY(!ReadLesson(5));
    QVERIFY(env.problems.isEmpty());
  }
};

// This runs the tests without a GUI application, since the store needs no widgets.
QTEST_GUILESS_MAIN(TestLessonStore)
#include "test_lesson_store.moc"
