// Lessons packed with their files on one computer and unpacked on another; hostile and damaged
// packs refused with nothing written outside their own folder and nothing left behind.
#include "LessonPackage.h"
#include "LessonText.h"
#include "Rwfilesdef.h"
#include "support/StoreEnvironment.h"

#include <sys/stat.h>
#include <zip.h>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Every file and folder under `root`, relative to it, sorted.
QStringList everythingUnder(const QString& root) {
  QStringList found;
  QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) found << QDir(root).relativeFilePath(it.next());
  found.sort();
  return found;
}

QByteArray lessonBytes(const char* name, int entries, const QString& path = QString()) {
  QByteArray bytes = HeaderBytes(name, "Maths", 2);
  for (int i = 0; i < entries; ++i) {
    QByteArray entry(EntrySize, '\0');
    const QByteArray title = QByteArray("Entry ") + QByteArray::number(i + 1);
    std::memcpy(entry.data() + offsetof(PlayEntry, Title), title.constData(), size_t(title.size()));
    const QByteArray where = path.toLatin1();
    std::memcpy(entry.data() + offsetof(PlayEntry, Path), where.constData(), size_t(where.size()));
    bytes += entry;
  }
  return bytes;
}

// One entry of a hand-made archive: a name, its bytes, and optionally a Unix file type.
struct Part {
  QByteArray name, bytes;
  mode_t type = S_IFREG;
};

// Writes an archive of the given parts with libzip; the bytes stay alive until it is closed.
void writeArchive(const QString& path, const QList<Part>& parts) {
  int error = 0;
  zip_t* zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  QVERIFY(zip);
  for (const Part& part : parts) {
    zip_source_t* source = zip_source_buffer(zip, part.bytes.constData(), zip_uint64_t(part.bytes.size()), 0);
    const zip_int64_t index = zip_file_add(zip, part.name.constData(), source, ZIP_FL_ENC_UTF_8);
    QVERIFY(index >= 0);
    zip_file_set_external_attributes(zip, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                     zip_uint32_t(part.type | 0644) << 16);
  }
  QCOMPARE(zip_close(zip), 0);
}

// The bytes of an archive whose stored notes claim, in both their headers, almost 4 GB more than
// they hold.
QByteArray overstatedArchive(const Part& lesson, const Part& manifest, const Part& notes) {
  QTemporaryDir dir;
  const QString path = QDir(dir.path()).filePath(QStringLiteral("big.zip"));
  int error = 0;
  zip_t* zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  for (const Part* part : {&lesson, &manifest, &notes}) {
    zip_source_t* source =
        zip_source_buffer(zip, part->bytes.constData(), zip_uint64_t(part->bytes.size()), 0);
    const zip_int64_t index = zip_file_add(zip, part->name.constData(), source, ZIP_FL_ENC_UTF_8);
    zip_set_file_compression(zip, zip_uint64_t(index), ZIP_CM_STORE, 0);
  }
  zip_close(zip);
  QFile file(path);
  file.open(QIODevice::ReadOnly);
  QByteArray bytes = file.readAll();
  const QByteArray huge("\xf0\xff\xff\xff", 4);
  for (const auto& [signature, sizeAt] :
       {std::pair{QByteArray("PK\x03\x04"), 22}, std::pair{QByteArray("PK\x01\x02"), 24}}) {
    for (qsizetype at = bytes.indexOf(signature); at >= 0; at = bytes.indexOf(signature, at + 4)) {
      const int nameAt = signature == "PK\x03\x04" ? 30 : 46;
      if (bytes.mid(at + nameAt, notes.name.size()) == notes.name) bytes.replace(at + sizeAt, 4, huge);
    }
  }
  return bytes;
}

const QByteArray goodManifest = "Orvane lesson package 1\n001 file files/001/notes.txt\n";
}  // namespace

class TestLessonTravel : public QObject {
  Q_OBJECT
 private slots:
  void packThenUnpackOnAnotherComputer();
  void missingFileIsNamedAndPackingGoesOn();
  void sameNameInLibraryGetsANumber();
  void packingIsFollowedAndCanBeStopped_data();
  void packingIsFollowedAndCanBeStopped();
  void lessonTooLargeToUnpackIsNotPacked();
  void hostileArchiveIsRefused_data();
  void hostileArchiveIsRefused();
};

void TestLessonTravel::packThenUnpackOnAnotherComputer() {
  QTemporaryDir carried;  // the USB stick
  const QString archive = QDir(carried.path()).filePath(QStringLiteral("Fractions.orvane-lesson"));
  QByteArray packedLessonFile;
  QList<QByteArray> contents;
  {
    StoreEnvironment home;
    const QString sheet = home.makeFile(QStringLiteral("Work/sheet.pdf"), 3000);
    const QString picture = home.makeFile(QStringLiteral("Pictures/pie chart.png"), 70000);
    const QString sameName = home.makeFile(QStringLiteral("Other/sheet.pdf"), 12);
    home.writeLesson(1, {QStringLiteral("Fractions"),
                         QStringLiteral("Maths"),
                         3,
                         {QStringLiteral("Sheet"), QStringLiteral("Pie"), QStringLiteral("Site"),
                          QStringLiteral("Sheet 2")},
                         {sheet, picture, QStringLiteral("https://www.example.org/fractions"), sameName}});
    QVERIFY(ReadLesson(1, true));
    packedLessonFile = home.readBytes(1);
    for (const QString& path : {sheet, picture, sameName}) {
      QFile file(path);
      QVERIFY(file.open(QIODevice::ReadOnly));
      contents << file.readAll();
    }
    const PackResult packed = PackLesson(CurrentLesson, archive);
    QVERIFY2(packed.written, qPrintable(packed.problem));
    QVERIFY(packed.missing.isEmpty());
    QCOMPARE(everythingUnder(carried.path()), QStringList{QStringLiteral("Fractions.orvane-lesson")});
    // The lesson file at home stays as it was.
    QCOMPARE(home.readBytes(1), packedLessonFile);
  }

  StoreEnvironment school;
  school.writeLesson(1, {QStringLiteral("Spelling"), QStringLiteral("English"), 1, {}, {}});
  const UnpackResult unpacked = UnpackLesson(archive);
  QVERIFY2(unpacked.number != 0, qPrintable(unpacked.problem));
  QCOMPARE(unpacked.number, 2);
  QCOMPARE(unpacked.folder, QDir(school.lessonFolder()).filePath(QStringLiteral("Lesson files/Fractions")));
  QVERIFY(ReadLesson(2, true));
  QCOMPARE(FieldText(CurrentLesson.header.Name), QStringLiteral("Fractions"));
  QCOMPARE(FieldText(CurrentLesson.header.Category), QStringLiteral("Maths"));
  QCOMPARE(CurrentLesson.EntryCount, 4u);
  QCOMPARE(FieldText(CurrentLesson.entries[2].Path), QStringLiteral("https://www.example.org/fractions"));
  const int fileEntries[] = {0, 1, 3};
  for (int k = 0; k < 3; ++k) {
    const QString path = FieldText(CurrentLesson.entries[fileEntries[k]].Path);
    QVERIFY2(path.startsWith(unpacked.folder + QLatin1Char('/')), qPrintable(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), contents[k]);
  }
  // Only the paths of the files changed: every other byte is the lesson as it was packed.
  QByteArray unpackedFile = school.readBytes(2);
  QCOMPARE(unpackedFile.size(), packedLessonFile.size());
  for (int k : fileEntries) {
    const int at = HeaderSize + k * EntrySize + int(offsetof(PlayEntry, Path));
    unpackedFile.replace(at, int(sizeof(PlayEntry::Path)),
                         packedLessonFile.mid(at, int(sizeof(PlayEntry::Path))));
  }
  QCOMPARE(unpackedFile, packedLessonFile);
}

void TestLessonTravel::missingFileIsNamedAndPackingGoesOn() {
  StoreEnvironment home;
  QTemporaryDir carried;
  // A name that not every computer allows travels with its odd characters replaced.
  const QString present = home.makeFile(QStringLiteral("week 1: here?.txt"), 50);
  const QString gone = QDir(home.folder()).filePath(QStringLiteral("gone/away.doc"));
  home.writeLesson(
      1, {QStringLiteral("Gaps"), QString(), 0, {QStringLiteral("A"), QStringLiteral("B")}, {gone, present}});
  QVERIFY(ReadLesson(1, true));
  const QString archive = QDir(carried.path()).filePath(QStringLiteral("Gaps.orvane-lesson"));
  const PackResult packed = PackLesson(CurrentLesson, archive);
  QVERIFY(packed.written);
  QCOMPARE(packed.missing, QStringList{gone});

  const UnpackResult unpacked = UnpackLesson(archive);
  QVERIFY2(unpacked.number != 0, qPrintable(unpacked.problem));
  QVERIFY(ReadLesson(uint16_t(unpacked.number), true));
  QCOMPARE(FieldText(CurrentLesson.entries[0].Path), gone);  // kept as it was: Verify can find it
  QCOMPARE(QFileInfo(FieldText(CurrentLesson.entries[1].Path)).fileName(),
           QStringLiteral("week 1_ here_.txt"));
  QCOMPARE(QFileInfo(FieldText(CurrentLesson.entries[1].Path)).size(), 50);
}

void TestLessonTravel::sameNameInLibraryGetsANumber() {
  StoreEnvironment home;
  QTemporaryDir carried;
  home.writeLesson(1, {QStringLiteral("Birds"),
                       QString(),
                       0,
                       {QStringLiteral("A")},
                       {home.makeFile(QStringLiteral("a.txt"))}});
  QVERIFY(ReadLesson(1, true));
  const QString archive = QDir(carried.path()).filePath(QStringLiteral("Birds.orvane-lesson"));
  QVERIFY(PackLesson(CurrentLesson, archive).written);
  const UnpackResult first = UnpackLesson(archive);
  const UnpackResult second = UnpackLesson(archive);
  QCOMPARE(first.number, 2);
  QCOMPARE(second.number, 3);
  QVERIFY(first.folder != second.folder);
  LessonHeader header;
  QVERIFY(ReadLessonHeader(2, header));
  QCOMPARE(FieldText(header.Name), QStringLiteral("Birds (2)"));
  QVERIFY(ReadLessonHeader(3, header));
  QCOMPARE(FieldText(header.Name), QStringLiteral("Birds (3)"));
  QVERIFY(ReadLessonHeader(1, header));
  QCOMPARE(FieldText(header.Name), QStringLiteral("Birds"));
}

void TestLessonTravel::packingIsFollowedAndCanBeStopped_data() {
  QTest::addColumn<int>("stopAtCall");  // 0: never stopped
  QTest::newRow("followed to the end") << 0;
  QTest::newRow("stopped at once") << 1;
  QTest::newRow("stopped half-way") << 20;
}

void TestLessonTravel::packingIsFollowedAndCanBeStopped() {
  QFETCH(int, stopAtCall);
  StoreEnvironment home;
  QTemporaryDir carried;
  home.writeLesson(1, {QStringLiteral("Film"),
                       QString(),
                       0,
                       {QStringLiteral("A"), QStringLiteral("B")},
                       {home.makeFile(QStringLiteral("film.mp4"), 8 * 1024 * 1024),
                        home.makeFile(QStringLiteral("film2.mp4"), 8 * 1024 * 1024)}});
  QVERIFY(ReadLesson(1, true));
  const QString archive = QDir(carried.path()).filePath(QStringLiteral("Film.orvane-lesson"));
  QList<double> told;
  const PackResult packed = PackLesson(CurrentLesson, archive, [&](double done) {
    told.append(done);
    return told.size() != stopAtCall;
  });
  QVERIFY(!told.isEmpty());
  QVERIFY(std::is_sorted(told.cbegin(), told.cend()));
  if (stopAtCall == 0) {
    QVERIFY2(packed.written, qPrintable(packed.problem));
    QVERIFY(told.last() > 0.95 && told.last() <= 1.0);
    QVERIFY(told.size() > 20);  // the large files' copying is followed, not just its end
    QCOMPARE(everythingUnder(carried.path()), QStringList{QStringLiteral("Film.orvane-lesson")});
  } else {
    QVERIFY(packed.stopped);
    QVERIFY(!packed.written);
    QVERIFY2(packed.problem.isEmpty(), qPrintable(packed.problem));
    QCOMPARE(told.size(), stopAtCall);
    QCOMPARE(everythingUnder(carried.path()), QStringList());
  }
}

void TestLessonTravel::lessonTooLargeToUnpackIsNotPacked() {
  StoreEnvironment home;
  QTemporaryDir carried;
  // Files with holes: large to the file system, nothing on the disk.
  QStringList paths;
  for (const QString& name : {QStringLiteral("one.mp4"), QStringLiteral("two.mp4")}) {
    QFile film(QDir(home.folder()).filePath(name));
    QVERIFY(film.open(QIODevice::WriteOnly));
    QVERIFY(film.resize(PackageMaxBytes / 2 + 1));
    paths << film.fileName();
  }
  home.writeLesson(
      1, {QStringLiteral("Films"), QString(), 0, {QStringLiteral("A"), QStringLiteral("B")}, paths});
  QVERIFY(ReadLesson(1, true));
  const PackResult packed =
      PackLesson(CurrentLesson, QDir(carried.path()).filePath(QStringLiteral("Films.orvane-lesson")));
  QVERIFY(!packed.written);
  QVERIFY2(packed.problem.contains(QStringLiteral("at most 4 GB")), qPrintable(packed.problem));
  QCOMPARE(everythingUnder(carried.path()), QStringList());
}

void TestLessonTravel::hostileArchiveIsRefused_data() {
  QTest::addColumn<QList<Part>>("parts");
  QTest::addColumn<QByteArray>("rawBytes");  // instead of parts: the archive file's own bytes
  QTest::addColumn<QString>("reason");       // what the message says
  const QByteArray lesson = lessonBytes("Hostile", 1, QStringLiteral("/home/t/notes.txt"));
  const Part lessonPart{"lesson.vql", lesson};
  const Part manifestPart{"manifest.txt", goodManifest};
  const Part notes{"files/001/notes.txt", "some notes"};

  QTest::newRow("climbs out") << QList<Part>{lessonPart,
                                             {"manifest.txt", "Orvane lesson package 1\n001 file ../x\n"},
                                             {"../x", "x"}}
                              << QByteArray() << QStringLiteral("name or place");
  QTest::newRow("climbs out inside files")
      << QList<Part>{lessonPart, manifestPart, notes, {"files/001/../../../x", "x"}} << QByteArray()
      << QStringLiteral("name or place");
  QTest::newRow("absolute") << QList<Part>{lessonPart, manifestPart, notes, {"/etc/x", "x"}} << QByteArray()
                            << QStringLiteral("name or place");
  QTest::newRow("link") << QList<Part>{lessonPart,
                                       manifestPart,
                                       {"files/001/notes.txt", "/etc/passwd", S_IFLNK}}
                        << QByteArray() << QStringLiteral("a link");
  QTest::newRow("name a lesson cannot store")
      << QList<Part>{lessonPart,
                     {"manifest.txt", "Orvane lesson package 1\n001 file files/001/\xe6\x97\xa5.txt\n"},
                     {"files/001/\xe6\x97\xa5.txt", "x"}}
      << QByteArray() << QStringLiteral("name or place");
  QTest::newRow("backslash") << QList<Part>{lessonPart,
                                            {"manifest.txt",
                                             "Orvane lesson package 1\n001 file files/001/..\\x\n"},
                                            {"files/001/..\\x", "x"}}
                             << QByteArray() << QStringLiteral("name or place");
  QTest::newRow("no lesson") << QList<Part>{manifestPart, notes} << QByteArray()
                             << QStringLiteral("holds no lesson");
  QTest::newRow("no manifest") << QList<Part>{lessonPart, notes} << QByteArray()
                               << QStringLiteral("holds no lesson");
  QTest::newRow("manifest names a file not there")
      << QList<Part>{lessonPart, manifestPart} << QByteArray() << QStringLiteral("does not match");
  QTest::newRow("manifest leaves a file out")
      << QList<Part>{lessonPart, {"manifest.txt", "Orvane lesson package 1\n"}, notes} << QByteArray()
      << QStringLiteral("does not match");
  QTest::newRow("manifest names another entry's file")
      << QList<Part>{lessonPart,
                     {"manifest.txt", "Orvane lesson package 1\n002 file files/001/notes.txt\n"},
                     notes}
      << QByteArray() << QStringLiteral("does not match");
  QTest::newRow("over 400 entries") << QList<Part>{{"lesson.vql", lessonBytes("Big", 401)},
                                                   manifestPart,
                                                   notes}
                                    << QByteArray() << QStringLiteral("more than 400");
  QTest::newRow("short lesson") << QList<Part>{{"lesson.vql", "tiny"}, manifestPart, notes} << QByteArray()
                                << QStringLiteral("damaged");
  QList<Part> many{lessonPart, manifestPart, notes};
  for (int i = 0; i < PackageMaxEntries; ++i) many.append({"files/002/f" + QByteArray::number(i), "x"});
  QTest::newRow("too many entries") << many << QByteArray() << QStringLiteral("far more files");
  // 20 MB of zeros compresses to some 20 KB: far beyond the ratio a lesson's files reach.
  QTest::newRow("zip bomb") << QList<Part>{lessonPart,
                                           manifestPart,
                                           {"files/001/notes.txt", QByteArray(20 * 1024 * 1024, '\0')}}
                            << QByteArray() << QStringLiteral("far larger");
  QTest::newRow("size beyond 4 GB") << QList<Part>() << overstatedArchive(lessonPart, manifestPart, notes)
                                    << QStringLiteral("4 GB");
  QTest::newRow("not a zip") << QList<Part>() << QByteArray("PK\x03\x04 this is not really an archive at all")
                             << QStringLiteral("damaged");
  QTest::newRow("empty file") << QList<Part>() << QByteArray("") << QStringLiteral("damaged");
}

void TestLessonTravel::hostileArchiveIsRefused() {
  QFETCH(QList<Part>, parts);
  QFETCH(QByteArray, rawBytes);
  QFETCH(QString, reason);
  StoreEnvironment school;
  school.writeLesson(1, {QStringLiteral("Spelling"), QString(), 0, {}, {}});
  QTemporaryDir carried;
  const QString archive = QDir(carried.path()).filePath(QStringLiteral("hostile.orvane-lesson"));
  if (parts.isEmpty()) {
    QFile file(archive);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(rawBytes);
  } else {
    writeArchive(archive, parts);
  }
  const QStringList installationBefore = everythingUnder(school.folder());
  const QStringList carriedBefore = everythingUnder(carried.path());
  const QByteArray lessonBefore = school.readBytes(1);

  const UnpackResult unpacked = UnpackLesson(archive);
  QCOMPARE(unpacked.number, 0);
  QVERIFY(unpacked.problem.startsWith(QStringLiteral("Orvane ")));
  QVERIFY(unpacked.problem.contains(QStringLiteral("hostile.orvane-lesson")));
  QVERIFY2(unpacked.problem.contains(reason), qPrintable(unpacked.problem));
  QCOMPARE(everythingUnder(school.folder()), installationBefore);
  QCOMPARE(everythingUnder(carried.path()), carriedBefore);
  QCOMPARE(school.readBytes(1), lessonBefore);
}

QTEST_GUILESS_MAIN(TestLessonTravel)
#include "test_lesson_travel.moc"
