// Packing and unpacking on a disk that cannot take the lesson: the teacher reads what could not
// be written, where, and that the disk may be full, and nothing half-written is left behind.
#include "LessonImage.h"
#include "LessonPackage.h"
#include "LessonStore.h"
#include "support/SmallDisk.h"
#include "support/StoreEnvironment.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// What packing or unpacking left in `folder`: everything but the small disk's own filler.
QStringList leftIn(const QString& folder) {
  // Hidden entries are listed too, so a hidden temporary file left by a failed write would still
  // make the list non-empty.
  QStringList left = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  left.removeAll(QStringLiteral("filler"));
  return left;
}
}  // namespace

class TestTravelWriteFailures : public QObject {
  Q_OBJECT
 private slots:
  // The disk refuses the archive in two ways: no space left, or no permission to write.
  void packingWhereItCannotBeWritten_data() {
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("a full USB stick") << false;
    QTest::newRow("a read-only USB stick") << true;
  }

  void packingWhereItCannotBeWritten() {
    QFETCH(bool, readOnly);
    StoreEnvironment home;
    QTemporaryDir carried;
    SmallDisk stick(carried.path());
    // Without root the small disk cannot be mounted, so the test is skipped, not failed.
    if (!stick.mounted()) QSKIP("Mounting the small disk needs root");
    // The 300 KiB film gives packing data to write onto the stick.
    home.writeLesson(1, {QStringLiteral("Owls"),
                         QString(),
                         0,
                         {QStringLiteral("Film")},
                         {home.makeFile(QStringLiteral("owls.mp4"), 300 * 1024)}});
    const std::optional<Lesson> lesson = ReadLesson(1);
    QVERIFY(lesson);
    if (readOnly)
      QVERIFY(stick.setReadOnly(true));
    else
      stick.fill();
    const QString archive = QDir(carried.path()).filePath(QStringLiteral("Owls.orvane-lesson"));
    const PackResult packed = PackLesson(*lesson, archive);
    // A failed write is reported as not written and not stopped, with a message that names the
    // archive's path.
    QVERIFY(!packed.written);
    QVERIFY(!packed.stopped);
    QCOMPARE(packed.problem,
             QStringLiteral("Orvane could not write the packed lesson\n%1\n\nThe disk may be full, or the "
                            "place cannot be written. Please choose another place, such as a USB stick, "
                            "and try again.")
                 .arg(archive));
    // An empty list shows that no partial archive or temporary file stayed on the stick.
    QCOMPARE(leftIn(carried.path()), QStringList());
  }

  void unpackingFilesLargerThanTheDisk() {
    QTemporaryDir carried;
    const QString archive = QDir(carried.path()).filePath(QStringLiteral("Owls.orvane-lesson"));
    {
      // Packing uses its own store, which ends before the school's store starts, so only the
      // archive is carried over.
      StoreEnvironment home;
      home.writeLesson(1, {QStringLiteral("Owls"),
                           QString(),
                           0,
                           {QStringLiteral("Film")},
                           {home.makeFile(QStringLiteral("owls.mp4"), 2 * 1024 * 1024)}});
      const std::optional<Lesson> lesson = ReadLesson(1);
      QVERIFY(lesson);
      QVERIFY(PackLesson(*lesson, archive).written);
    }
    StoreEnvironment school;
    // The small disk is mounted over the school's lesson folder, so the 2 MiB film does not fit
    // there when unpacked.
    SmallDisk disk(school.lessonFolder());
    if (!disk.mounted()) QSKIP("Mounting the small disk needs root");
    const UnpackResult unpacked = UnpackLesson(archive);
    // Number 0 means no lesson was added; the message names the folder the lesson's files were
    // meant for.
    QCOMPARE(unpacked.number, 0);
    QCOMPARE(unpacked.problem,
             QStringLiteral("Orvane could not write the lesson's files in\n%1\n\nThe disk may be full.")
                 .arg(QDir(school.lessonFolder()).filePath(QStringLiteral("Lesson files/Owls"))));
    // Nothing from the failed unpacking, not even an empty folder for the lesson's files, is left
    // in the lesson folder.
    QCOMPARE(leftIn(school.lessonFolder()), QStringList());
  }
};

QTEST_GUILESS_MAIN(TestTravelWriteFailures)
#include "test_travel_write_failures.moc"
