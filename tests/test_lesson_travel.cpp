// Lessons packed with their files on one computer and unpacked on another; hostile and damaged
// packs refused with nothing written outside their own folder and nothing left behind.
#include "IncomingLesson.h"
#include "LessonImage.h"
#include "LessonPackage.h"
#include "LessonStore.h"
#include "support/StoreEnvironment.h"

#include <sys/stat.h>
#include <zip.h>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <tuple>

namespace {
// Every file and folder under `root`, relative to it, sorted.
QStringList everythingUnder(const QString& root) {
  QStringList found;
  // Hidden and system entries are listed too, so a stray dot-file left behind by a pack or unpack
  // still shows up in the before-and-after comparisons; NoDotAndDotDot keeps "." and ".." out.
  QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) found << QDir(root).relativeFilePath(it.next());
  // Sorting makes the list independent of the order the iterator visits entries, so two snapshots
  // compare equal exactly when the same names exist under root.
  found.sort();
  return found;
}

// Builds a raw lesson file: the header for `name`, then `entries` zero-filled records titled
// "Entry 1", "Entry 2" and so on, each given the same `path`; an empty path leaves every path
// field all zeros.
QByteArray lessonBytes(const char* name, int entries, const QString& path = QString()) {
  QByteArray bytes = HeaderBytes(name, "Maths", 2);
  for (int i = 0; i < entries; ++i) {
    // Starting from zeros means each copied text ends with a null inside its field, provided the
    // text is shorter than the field.
    QByteArray entry(EntrySize, '\0');
    const QByteArray title = QByteArray("Entry ") + QByteArray::number(i + 1);
    std::memcpy(entry.data() + offsetof(PlayEntry, title), title.constData(), size_t(title.size()));
    // toLatin1 gives one byte per character; every path passed to this helper in this file is
    // ASCII.
    const QByteArray where = path.toLatin1();
    std::memcpy(entry.data() + offsetof(PlayEntry, path), where.constData(), size_t(where.size()));
    bytes += entry;
  }
  return bytes;
}

// One entry of a hand-made archive: a name, its bytes, and optionally a Unix file type.
struct Part {
  QByteArray name, bytes;
  // Only the file-type bits of a Unix mode go here; writeArchive adds the 0644 permission bits.
  // S_IFLNK turns the part into a symbolic link whose bytes are its target.
  mode_t type = S_IFREG;
};

// Writes an archive of the given parts with libzip; the bytes stay alive until it is closed.
void writeArchive(const QString& path, const QList<Part>& parts) {
  int error = 0;
  // ZIP_TRUNCATE empties any archive already at `path`, so each row starts from a fresh file.
  zip_t* zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  QVERIFY(zip);
  for (const Part& part : parts) {
    // The final 0 tells libzip not to free the buffer; the data is read only at zip_close, so the
    // parts' bytes must still exist then.
    zip_source_t* source = zip_source_buffer(zip, part.bytes.constData(), zip_uint64_t(part.bytes.size()), 0);
    const zip_int64_t index = zip_file_add(zip, part.name.constData(), source, ZIP_FL_ENC_UTF_8);
    QVERIFY(index >= 0);
    // For ZIP_OPSYS_UNIX the mode sits in the upper 16 bits of the external attributes: S_IFREG |
    // 0644 is 0100644 octal, shifted left by 16.
    zip_file_set_external_attributes(zip, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                     zip_uint32_t(part.type | 0644) << 16);
  }
  // libzip writes the archive only at zip_close, so a failure to write any part shows up here as a
  // nonzero result.
  QCOMPARE(zip_close(zip), 0);
}

// The bytes of an archive of the given parts, each stored as it is or compressed.
QByteArray archiveBytes(const QList<Part>& parts, zip_int32_t method = ZIP_CM_DEFAULT) {
  // The temporary folder and its archive are removed when this function returns, after the bytes
  // have been read into memory.
  QTemporaryDir dir;
  const QString path = QDir(dir.path()).filePath(QStringLiteral("made.zip"));
  int error = 0;
  zip_t* zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  for (const Part& part : parts) {
    zip_source_t* source = zip_source_buffer(zip, part.bytes.constData(), zip_uint64_t(part.bytes.size()), 0);
    const zip_int64_t index = zip_file_add(zip, part.name.constData(), source, ZIP_FL_ENC_UTF_8);
    // Compression is set per entry after it is added, using the index zip_file_add just returned.
    zip_set_file_compression(zip, zip_uint64_t(index), method, 0);
  }
  zip_close(zip);
  QFile file(path);
  file.open(QIODevice::ReadOnly);
  return file.readAll();
}

// The archive with the entry `name` declaring `size` bytes, in both the entry's own header and the
// archive's directory, whatever it holds.
QByteArray declaring(QByteArray bytes, const QByteArray& name, quint32 size) {
  // The new size as four little-endian bytes, the byte order zip headers use: 1000 becomes E8 03
  // 00 00.
  QByteArray declared(4, '\0');
  qToLittleEndian(size, declared.data());
  // Triples of record signature, offset of the uncompressed-size field and offset of the file
  // name: 22 and 30 in a local file header, 24 and 46 in a central directory record. Both records
  // are changed, so the directory and the entry's own header agree on the false size.
  for (const auto& [signature, sizeAt, nameAt] :
       {std::tuple{QByteArray("PK\x03\x04"), 22, 30}, std::tuple{QByteArray("PK\x01\x02"), 24, 46}}) {
    // Each occurrence of the signature is checked, searching again four bytes past the last one; a
    // record whose name differs is left alone, so only `name`'s records change.
    for (qsizetype at = bytes.indexOf(signature); at >= 0; at = bytes.indexOf(signature, at + 4))
      if (bytes.mid(at + nameAt, name.size()) == name) bytes.replace(at + sizeAt, 4, declared);
  }
  return bytes;
}

// The bytes of an archive whose stored notes claim, in both their headers, almost 4 GB more than
// they hold.
QByteArray overstatedArchive(const Part& lesson, const Part& manifest, const Part& notes) {
  // Storing without compression keeps the stored bytes small and literal while 0xfffffff0, that is
  // 4294967280 bytes, is declared for the notes part.
  return declaring(archiveBytes({lesson, manifest, notes}, ZIP_CM_STORE), notes.name, 0xfffffff0u);
}

// The archive with one byte of `inside` changed, as a copy damaged on its way.
QByteArray withByteFlipped(QByteArray bytes, const QByteArray& inside) {
  // Only the first occurrence is changed; if `inside` is absent the archive comes back untouched.
  const qsizetype at = bytes.indexOf(inside);
  // XOR with 0x20 flips one bit of the middle byte: for "some notes", ten bytes long, the byte at
  // offset 5, 'n', becomes 'N'. In a stored entry this alters the content while every size field
  // stays as it was.
  if (at >= 0) bytes[at + inside.size() / 2] = char(bytes[at + inside.size() / 2] ^ 0x20);
  return bytes;
}

// A first line naming the package format, then one line per entry: its three-digit number, how it
// travels, and for a "file" the path of its bytes inside the archive. Here entry 1 travels as
// files/001/notes.txt; other rows use "web" and "missing" instead.
const QByteArray goodManifest = "Orvane lesson package 1\n001 file files/001/notes.txt\n";
}  // namespace

// Each test creates a StoreEnvironment before it saves or reads lessons, and puts archives in a
// separate QTemporaryDir, so it can check that packing and unpacking leave everything outside the
// places they name unchanged.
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
  void entryWithoutItsFileNeverPointsAtThisComputer_data();
  void entryWithoutItsFileNeverPointsAtThisComputer();
  void lessonWithoutFilesGetsNoFolder();
  void incomingFileToldByItsBytes_data();
  void incomingFileToldByItsBytes();
};

void TestLessonTravel::packThenUnpackOnAnotherComputer() {
  QTemporaryDir carried;  // the USB stick
  const QString archive = QDir(carried.path()).filePath(QStringLiteral("Fractions.orvane-lesson"));
  // Filled inside the home block below, these keep the packed lesson's raw bytes and the three
  // files' contents after the home environment is gone, for comparison at school.
  QByteArray packedLessonFile;
  QList<QByteArray> contents;
  {
    StoreEnvironment home;
    const QString sheet = home.makeFile(QStringLiteral("Work/sheet.pdf"), 3000);
    const QString picture = home.makeFile(QStringLiteral("Pictures/pie chart.png"), 70000);
    // Two entries share the file name sheet.pdf from different folders; both must arrive with
    // their own contents.
    const QString sameName = home.makeFile(QStringLiteral("Other/sheet.pdf"), 12);
    home.writeLesson(1, {QStringLiteral("Fractions"),
                         QStringLiteral("Maths"),
                         3,
                         {QStringLiteral("Sheet"), QStringLiteral("Pie"), QStringLiteral("Site"),
                          QStringLiteral("Sheet 2")},
                         {sheet, picture, QStringLiteral("https://www.example.org/fractions"), sameName}});
    const std::optional<Lesson> lesson = ReadLesson(1);
    QVERIFY(lesson);
    packedLessonFile = home.readBytes(1);
    // Read in the order of fileEntries below (0, 1, 3), the entries that name files; entry 2 is a
    // web address and brings no file.
    for (const QString& path : {sheet, picture, sameName}) {
      QFile file(path);
      QVERIFY(file.open(QIODevice::ReadOnly));
      contents << file.readAll();
    }
    const PackResult packed = PackLesson(*lesson, archive);
    QVERIFY2(packed.written, qPrintable(packed.problem));
    QVERIFY(packed.missing.isEmpty());
    // The archive is the only thing written to the carried folder.
    QCOMPARE(everythingUnder(carried.path()), QStringList{QStringLiteral("Fractions.orvane-lesson")});
    // The lesson file at home stays as it was.
    QCOMPARE(home.readBytes(1), packedLessonFile);
  }

  // The home environment has been destroyed; school already holds lesson 1, so the unpacked lesson
  // takes the next number, 2.
  StoreEnvironment school;
  school.writeLesson(1, {QStringLiteral("Spelling"), QStringLiteral("English"), 1, {}, {}});
  const UnpackResult unpacked = UnpackLesson(archive);
  QVERIFY2(unpacked.number != 0, qPrintable(unpacked.problem));
  QCOMPARE(unpacked.number, 2);
  QCOMPARE(unpacked.folder, QDir(school.lessonFolder()).filePath(QStringLiteral("Lesson files/Fractions")));
  const std::optional<Lesson> lesson = ReadLesson(2);
  QVERIFY(lesson);
  QCOMPARE(lesson->name, QStringLiteral("Fractions"));
  QCOMPARE(lesson->category, QStringLiteral("Maths"));
  QCOMPARE(lesson->entries.size(), 4);
  QCOMPARE(lesson->entries[2].path, QStringLiteral("https://www.example.org/fractions"));
  const int fileEntries[] = {0, 1, 3};
  for (int k = 0; k < 3; ++k) {
    const QString path = lesson->entries[fileEntries[k]].path;
    // Each file entry now points inside the unpack folder, not at where its file lay on the
    // packing computer.
    QVERIFY2(path.startsWith(unpacked.folder + QLatin1Char('/')), qPrintable(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), contents[k]);
  }
  // Only the paths of the files changed: every other byte is the lesson as it was packed.
  QByteArray unpackedFile = school.readBytes(2);
  // Sizes must match first; then the path fields of the three file entries are copied back from
  // the packed file, so any other changed byte makes the final comparison fail.
  QCOMPARE(unpackedFile.size(), packedLessonFile.size());
  for (int k : fileEntries) {
    // The path field of entry k: for k = 3 that is HeaderSize + 3 * EntrySize plus the field's
    // offset inside a record.
    const int at = HeaderSize + k * EntrySize + int(offsetof(PlayEntry, path));
    unpackedFile.replace(at, int(sizeof(PlayEntry::path)),
                         packedLessonFile.mid(at, int(sizeof(PlayEntry::path))));
  }
  QCOMPARE(unpackedFile, packedLessonFile);
}

void TestLessonTravel::missingFileIsNamedAndPackingGoesOn() {
  StoreEnvironment home;
  QTemporaryDir carried;
  // A name that not every computer allows travels with its odd characters replaced.
  const QString present = home.makeFile(QStringLiteral("week 1: here?.txt"), 50);
  // Never created, so entry A names a file that does not exist when the lesson is packed.
  const QString gone = QDir(home.folder()).filePath(QStringLiteral("gone/away.doc"));
  home.writeLesson(
      1, {QStringLiteral("Gaps"), QString(), 0, {QStringLiteral("A"), QStringLiteral("B")}, {gone, present}});
  const std::optional<Lesson> lesson = ReadLesson(1);
  QVERIFY(lesson);
  const QString archive = QDir(carried.path()).filePath(QStringLiteral("Gaps.orvane-lesson"));
  const PackResult packed = PackLesson(*lesson, archive);
  QVERIFY(packed.written);
  // Packing still succeeds, and the result lists the absent path as it was named on the packing
  // computer.
  QCOMPARE(packed.missing, QStringList{gone});

  const UnpackResult unpacked = UnpackLesson(archive);
  QVERIFY2(unpacked.number != 0, qPrintable(unpacked.problem));
  const std::optional<Lesson> read = ReadLesson(unpacked.number);
  QVERIFY(read);
  // The missing file is wanted where it would have been unpacked, and the teacher is told of it.
  QCOMPARE(read->entries[0].path, QDir(unpacked.folder).filePath("001/away.doc"));
  QVERIFY(!QFileInfo::exists(read->entries[0].path));
  QCOMPARE(unpacked.leftBehind.size(), 1);
  // leftBehind rows count from 1, so row 1 is entries[0].
  QCOMPARE(unpacked.leftBehind[0].row, 1);
  QCOMPARE(unpacked.leftBehind[0].title, QStringLiteral("A"));
  QCOMPARE(unpacked.leftBehind[0].path, gone);
  // Only the file that was present is counted as unpacked.
  QCOMPARE(unpacked.filesUnpacked, 1);
  QCOMPARE(QFileInfo(read->entries[1].path).fileName(), QStringLiteral("week 1_ here_.txt"));
  QCOMPARE(QFileInfo(read->entries[1].path).size(), 50);
}

void TestLessonTravel::sameNameInLibraryGetsANumber() {
  StoreEnvironment home;
  QTemporaryDir carried;
  home.writeLesson(1, {QStringLiteral("Birds"),
                       QString(),
                       0,
                       {QStringLiteral("A")},
                       {home.makeFile(QStringLiteral("a.txt"))}});
  const std::optional<Lesson> lesson = ReadLesson(1);
  QVERIFY(lesson);
  const QString archive = QDir(carried.path()).filePath(QStringLiteral("Birds.orvane-lesson"));
  // One archive unpacked twice gives two new lessons; home already holds lesson 1, so they become
  // 2 and 3.
  QVERIFY(PackLesson(*lesson, archive).written);
  const UnpackResult first = UnpackLesson(archive);
  const UnpackResult second = UnpackLesson(archive);
  QCOMPARE(first.number, 2);
  QCOMPARE(second.number, 3);
  QVERIFY(first.folder != second.folder);
  // Reads only the heading; a missing lesson yields a name no row expects, so the comparison fails
  // with a readable message rather than dereferencing an empty optional.
  const auto nameOf = [](int number) {
    const std::optional<Lesson> heading = ReadLessonHeading(number);
    return heading ? heading->name : QStringLiteral("(no lesson)");
  };
  // The name already in the library gains " (2)" for the first copy and " (3)" for the second,
  // while lesson 1 keeps its own.
  QCOMPARE(nameOf(2), QStringLiteral("Birds (2)"));
  QCOMPARE(nameOf(3), QStringLiteral("Birds (3)"));
  QCOMPARE(nameOf(1), QStringLiteral("Birds"));
}

void TestLessonTravel::packingIsFollowedAndCanBeStopped_data() {
  QTest::addColumn<int>("stopAtCall");  // 0: never stopped
  QTest::newRow("followed to the end") << 0;
  // The callback answers false on the given call, so 1 stops at the first report and 20 stops
  // part-way through copying the two 8 MB files.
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
  const std::optional<Lesson> lesson = ReadLesson(1);
  QVERIFY(lesson);
  const QString archive = QDir(carried.path()).filePath(QStringLiteral("Film.orvane-lesson"));
  QList<double> told;
  // Records each fraction reported and returns false, asking to stop, only on call number
  // stopAtCall; calls count from 1, so a stopAtCall of 0 never matches.
  const PackResult packed = PackLesson(*lesson, archive, [&](double done) {
    told.append(done);
    return told.size() != stopAtCall;
  });
  QVERIFY(!told.isEmpty());
  // Reported fractions never go backwards.
  QVERIFY(std::is_sorted(told.cbegin(), told.cend()));
  if (stopAtCall == 0) {
    QVERIFY2(packed.written, qPrintable(packed.problem));
    // The last report is at or near completion and never above 1.
    QVERIFY(told.last() > 0.95 && told.last() <= 1.0);
    QVERIFY(told.size() > 20);  // the large files' copying is followed, not just its end
    QCOMPARE(everythingUnder(carried.path()), QStringList{QStringLiteral("Film.orvane-lesson")});
  } else {
    QVERIFY(packed.stopped);
    QVERIFY(!packed.written);
    // Stopping is not a failure: there is no problem text, and no partial archive is left in the
    // carried folder.
    QVERIFY2(packed.problem.isEmpty(), qPrintable(packed.problem));
    // No further reports arrive after the callback asked to stop.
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
    // Two files each one byte over half of PackageMaxBytes add up to PackageMaxBytes + 2, just
    // over the limit; resize extends them without writing their data.
    QVERIFY(film.resize(PackageMaxBytes / 2 + 1));
    paths << film.fileName();
  }
  home.writeLesson(
      1, {QStringLiteral("Films"), QString(), 0, {QStringLiteral("A"), QStringLiteral("B")}, paths});
  const std::optional<Lesson> lesson = ReadLesson(1);
  QVERIFY(lesson);
  const PackResult packed =
      PackLesson(*lesson, QDir(carried.path()).filePath(QStringLiteral("Films.orvane-lesson")));
  QVERIFY(!packed.written);
  QVERIFY2(packed.problem.contains(QStringLiteral("at most 4 GB")), qPrintable(packed.problem));
  // A refused pack leaves the carried folder as empty as it began.
  QCOMPARE(everythingUnder(carried.path()), QStringList());
}

void TestLessonTravel::hostileArchiveIsRefused_data() {
  QTest::addColumn<QList<Part>>("parts");
  QTest::addColumn<QByteArray>("rawBytes");  // instead of parts: the archive file's own bytes
  QTest::addColumn<QString>("reason");       // what the message says
  // One entry whose path is an absolute file path; manifestPart ships that entry as
  // files/001/notes.txt.
  const QByteArray lesson = lessonBytes("Hostile", 1, QStringLiteral("/home/t/notes.txt"));
  const Part lessonPart{"lesson.vql", lesson};
  const Part manifestPart{"manifest.txt", goodManifest};
  const Part notes{"files/001/notes.txt", "some notes"};

  // Each row gives either parts to zip or raw archive bytes; an empty parts list makes the test
  // write rawBytes as they are. Here "../x" would land one level above the unpack folder, and the
  // manifest names it.
  QTest::newRow("climbs out") << QList<Part>{lessonPart,
                                             {"manifest.txt", "Orvane lesson package 1\n001 file ../x\n"},
                                             {"../x", "x"}}
                              << QByteArray() << QStringLiteral("name or place");
  // The manifest is valid, but an extra entry starts inside files/001 and climbs three levels up
  // with "..".
  QTest::newRow("climbs out inside files")
      << QList<Part>{lessonPart, manifestPart, notes, {"files/001/../../../x", "x"}} << QByteArray()
      << QStringLiteral("name or place");
  QTest::newRow("absolute") << QList<Part>{lessonPart, manifestPart, notes, {"/etc/x", "x"}} << QByteArray()
                            << QStringLiteral("name or place");
  // The entry's name matches the manifest, so only its file type, a link whose target is its
  // bytes, sets it apart from a good pack.
  QTest::newRow("link") << QList<Part>{lessonPart,
                                       manifestPart,
                                       {"files/001/notes.txt", "/etc/passwd", S_IFLNK}}
                        << QByteArray() << QStringLiteral("a link");
  // Any script is welcome, but no file system holds a name of more than 255 bytes.
  const QByteArray tooLong = "files/001/" + QByteArray("\xe6\x97\xa5").repeated(86) + ".txt";
  // The three bytes repeated 86 times make 258, and ".txt" brings the last part of the name to 262
  // bytes; the manifest names it, so only its length sets it apart from a good pack.
  QTest::newRow("name longer than a file system holds")
      << QList<Part>{lessonPart,
                     {"manifest.txt", "Orvane lesson package 1\n001 file " + tooLong + "\n"},
                     {tooLong, "x"}}
      << QByteArray() << QStringLiteral("name or place");
  // On Windows a backslash separates folders, so this name could climb out there; the row expects
  // the same refusal as a "..".
  QTest::newRow("backslash") << QList<Part>{lessonPart,
                                            {"manifest.txt",
                                             "Orvane lesson package 1\n001 file files/001/..\\x\n"},
                                            {"files/001/..\\x", "x"}}
                             << QByteArray() << QStringLiteral("name or place");
  // Without lesson.vql, or without manifest.txt, the archive is refused as holding no lesson.
  QTest::newRow("no lesson") << QList<Part>{manifestPart, notes} << QByteArray()
                             << QStringLiteral("holds no lesson");
  QTest::newRow("no manifest") << QList<Part>{lessonPart, notes} << QByteArray()
                               << QStringLiteral("holds no lesson");
  // Three mismatches: a named file absent, a present file left unnamed, and a file listed under
  // entry 002 in a lesson of one entry.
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
  // 401 entries, one over the 400 the expected message speaks of.
  QTest::newRow("over 400 entries") << QList<Part>{{"lesson.vql", lessonBytes("Big", 401)},
                                                   manifestPart,
                                                   notes}
                                    << QByteArray() << QStringLiteral("more than 400");
  // Four bytes cannot hold a lesson header.
  QTest::newRow("short lesson") << QList<Part>{{"lesson.vql", "tiny"}, manifestPart, notes} << QByteArray()
                                << QStringLiteral("damaged");
  QList<Part> many{lessonPart, manifestPart, notes};
  // PackageMaxEntries extra parts on top of the three already there put the archive three entries
  // over the limit.
  for (int i = 0; i < PackageMaxEntries; ++i) many.append({"files/002/f" + QByteArray::number(i), "x"});
  QTest::newRow("too many entries") << many << QByteArray() << QStringLiteral("far more files");
  // 20 MB of zeros compresses to some 20 KB: far beyond the ratio a lesson's files reach.
  QTest::newRow("zip bomb") << QList<Part>{lessonPart,
                                           manifestPart,
                                           {"files/001/notes.txt", QByteArray(20 * 1024 * 1024, '\0')}}
                            << QByteArray() << QStringLiteral("far larger");
  // Raw bytes from overstatedArchive; only the declared size is large, the stored bytes being
  // those of "some notes".
  QTest::newRow("size beyond 4 GB") << QList<Part>() << overstatedArchive(lessonPart, manifestPart, notes)
                                    << QStringLiteral("4 GB");
  const QByteArray goodPack = archiveBytes({lessonPart, manifestPart, notes});
  // Half an archive loses its central directory and end record, which sit at the end of a zip
  // file.
  QTest::newRow("cut short on the way")
      << QList<Part>() << goodPack.left(goodPack.size() / 2) << QStringLiteral("damaged");
  // Cutting ten bytes off the end shortens the end-of-central-directory record, which is at least
  // 22 bytes long.
  QTest::newRow("its end cut off") << QList<Part>() << goodPack.chopped(10) << QStringLiteral("damaged");
  // Stored, so "some notes" sits literally in the archive and its middle byte is flipped; the
  // CRC-32 each zip entry carries no longer matches the content.
  QTest::newRow("a file's byte changed")
      << QList<Part>()
      << withByteFlipped(archiveBytes({lessonPart, manifestPart, notes}, ZIP_CM_STORE), "some notes")
      << QStringLiteral("damaged");
  // Compressed content holds no searchable text, so the flip lands in the first copy of the
  // entry's name, the one in its local header, which comes before the central directory.
  QTest::newRow("a compressed file's byte changed")
      << QList<Part>()
      << withByteFlipped(
             archiveBytes({lessonPart, manifestPart, {"files/001/notes.txt", lessonBytes("x", 40)}}),
             "files/001/notes.txt")
      << QStringLiteral("damaged");
  // The flip lands in the lesson's name inside the stored lesson.vql.
  QTest::newRow("the lesson's byte changed")
      << QList<Part>()
      << withByteFlipped(archiveBytes({lessonPart, manifestPart, notes}, ZIP_CM_STORE), "Hostile")
      << QStringLiteral("damaged");
  // The notes part holds 10 bytes, but both of its headers declare 1000.
  QTest::newRow("a file shorter than it declares")
      << QList<Part>() << declaring(archiveBytes({lessonPart, manifestPart, notes}), notes.name, 1000)
      << QStringLiteral("damaged");
  // 20 MB of zeros declared as 10 bytes: stopped at the eleventh, long before the ratio's limit.
  QTest::newRow("a file grows past its declared size")
      << QList<Part>()
      << declaring(
             archiveBytes({lessonPart, manifestPart, {"files/001/notes.txt", QByteArray(20 << 20, '\0')}}),
             "files/001/notes.txt", 10)
      << QStringLiteral("grows past the size it declares");
  // lesson.vql is declared as HeaderSize bytes though it holds a header and one entry record.
  QTest::newRow("the lesson grows past its declared size")
      << QList<Part>() << declaring(archiveBytes({lessonPart, manifestPart, notes}), "lesson.vql", HeaderSize)
      << QStringLiteral("grows past the size it declares");
  // Both entries name /bin/sh, but the manifest accounts only for entry 001.
  QTest::newRow("manifest leaves an entry out")
      << QList<Part>{{"lesson.vql", lessonBytes("Two", 2, QStringLiteral("/bin/sh"))}, manifestPart, notes}
      << QByteArray() << QStringLiteral("does not match");
  // A valid zip holding neither lesson.vql nor manifest.txt.
  QTest::newRow("a zip of something else")
      << QList<Part>{{"word/document.xml", "<w:document/>"}, {"[Content_Types].xml", "<Types/>"}}
      << QByteArray() << QStringLiteral("not a packed Orvane lesson");
  // Starts with a local file header signature and has nothing valid after it.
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
  // An empty parts list selects the raw bytes; each raw-bytes row has no parts.
  if (parts.isEmpty()) {
    QFile file(archive);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(rawBytes);
  } else {
    writeArchive(archive, parts);
  }
  // The names under both folders and the bytes of lesson 1, compared after the refusal to show
  // that nothing was added, removed or changed.
  const QStringList installationBefore = everythingUnder(school.folder());
  const QStringList carriedBefore = everythingUnder(carried.path());
  const QByteArray lessonBefore = school.readBytes(1);

  const UnpackResult unpacked = UnpackLesson(archive);
  // A number of 0 means the unpack was refused.
  QCOMPARE(unpacked.number, 0);
  QVERIFY(unpacked.problem.startsWith(QStringLiteral("Orvane ")));
  // The message names the archive file that was opened.
  QVERIFY(unpacked.problem.contains(QStringLiteral("hostile.orvane-lesson")));
  QVERIFY2(unpacked.problem.contains(reason), qPrintable(unpacked.problem));
  QCOMPARE(everythingUnder(school.folder()), installationBefore);
  QCOMPARE(everythingUnder(carried.path()), carriedBefore);
  QCOMPARE(school.readBytes(1), lessonBefore);
}

// The manifest says how each entry travelled; an entry that did not bring its file is kept in the
// lesson as missing, wanting its file in the lesson's own folder, whatever its path named on the
// computer that packed it (or names here).
void TestLessonTravel::entryWithoutItsFileNeverPointsAtThisComputer_data() {
  QTest::addColumn<QString>("path");       // the entry's path in the packed lesson
  QTest::addColumn<QByteArray>("marked");  // as the manifest marks it
  QTest::addColumn<QString>("expected");   // the unpacked entry's path; "own:" for the lesson's own folder
  QTest::newRow("web address") << "https://www.example.org/maps" << QByteArray("web")
                               << "https://www.example.org/maps";
  QTest::newRow("web address without its scheme")
      << "www.example.org" << QByteArray("web") << "www.example.org";
  // A path marked "web" that is not a web address is treated as a missing file: it points at its
  // base name in the lesson's own folder, never at /bin/sh here.
  QTest::newRow("a program here, marked web") << "/bin/sh" << QByteArray("web") << "own:001/sh";
  QTest::newRow("a Windows program, marked web")
      << "C:\\Windows\\System32\\cmd.exe" << QByteArray("web") << "own:001/cmd.exe";
  // The colon of "mailto:" is replaced like the other odd characters in file names.
  QTest::newRow("a mail link, marked web")
      << "mailto:head@example.org" << QByteArray("web") << "own:001/mailto_head@example.org";
  QTest::newRow("a program here, marked missing") << "/bin/sh" << QByteArray("missing") << "own:001/sh";
  // Windows separators are honoured: only "map of: Europe.pdf" is kept, with its colon replaced.
  QTest::newRow("a file elsewhere, marked missing")
      << "D:\\Lessons\\map of: Europe.pdf" << QByteArray("missing") << "own:001/map of_ Europe.pdf";
  // Marked missing, even a web address becomes a wanted file named after its last part.
  QTest::newRow("a web address, marked missing")
      << "http://example.org/page.html" << QByteArray("missing") << "own:001/page.html";
  // An empty path stays empty and is not reported as left behind.
  QTest::newRow("nothing, marked web") << "" << QByteArray("web") << "";
}

void TestLessonTravel::entryWithoutItsFileNeverPointsAtThisComputer() {
  QFETCH(QString, path);
  QFETCH(QByteArray, marked);
  QFETCH(QString, expected);
  StoreEnvironment school;
  QTemporaryDir carried;
  const QString archive = QDir(carried.path()).filePath(QStringLiteral("Trip.orvane-lesson"));
  // The lesson's second entry has its file, so that the lesson has a folder either way.
  QByteArray lesson = lessonBytes("Trip", 2, path);
  // Entry 1 travels as `marked` with no file; entry 2 brings files/002/notes.txt.
  writeArchive(archive, {{"lesson.vql", lesson},
                         {"manifest.txt",
                          "Orvane lesson package 1\n001 " + marked + "\n002 file files/002/notes.txt\n"},
                         {"files/002/notes.txt", "some notes"}});
  const UnpackResult unpacked = UnpackLesson(archive);
  QVERIFY2(unpacked.number != 0, qPrintable(unpacked.problem));
  const std::optional<Lesson> read = ReadLesson(unpacked.number);
  QVERIFY(read);
  const QString unpackedPath = read->entries[0].path;
  const bool leftBehind = expected.startsWith(QLatin1String("own:"));
  // "own:001/sh" becomes the unpack folder joined with "001/sh".
  if (leftBehind) expected = QDir(unpacked.folder).filePath(expected.mid(4));
  QCOMPARE(unpackedPath, expected);
  QCOMPARE(read->entries[0].title, QStringLiteral("Entry 1"));
  if (leftBehind) {
    QVERIFY(!QFileInfo::exists(unpackedPath));
    QCOMPARE(unpacked.leftBehind.size(), 1);
    QCOMPARE(unpacked.leftBehind[0].row, 1);
    QCOMPARE(unpacked.leftBehind[0].title, QStringLiteral("Entry 1"));
    // The report keeps the path as it was packed, not the one the entry now points at.
    QCOMPARE(unpacked.leftBehind[0].path, path);
  } else {
    QVERIFY(unpacked.leftBehind.isEmpty());
  }
  QCOMPARE(unpacked.filesUnpacked, 1);
  // Nothing is created for entry 1: the folder holds only entry 2's file.
  QCOMPARE(everythingUnder(unpacked.folder), (QStringList{"002", "002/notes.txt"}));
}

// A lesson of web addresses alone brings no files: no folder is made for it, and none is named.
void TestLessonTravel::lessonWithoutFilesGetsNoFolder() {
  StoreEnvironment school;
  QTemporaryDir carried;
  const QString archive = QDir(carried.path()).filePath(QStringLiteral("Sites.orvane-lesson"));
  // Both entries share one web address and the manifest marks both "web", so the archive carries
  // no files.
  writeArchive(archive, {{"lesson.vql", lessonBytes("Sites", 2, QStringLiteral("https://www.example.org"))},
                         {"manifest.txt", "Orvane lesson package 1\n001 web\n002 web\n"}});
  const QStringList before = everythingUnder(school.folder());
  const UnpackResult unpacked = UnpackLesson(archive);
  // The school store was left empty, so the unpacked lesson is number 1.
  QCOMPARE(unpacked.number, 1);
  QCOMPARE(unpacked.folder, QString());
  QCOMPARE(unpacked.filesUnpacked, 0);
  // Beside the lesson, only the note of which computer saved it (the earlier versions' record).
  QStringList after = before + QStringList{"Lessons/LES_001.VQL", "Lessons/Earlier versions",
                                           "Lessons/Earlier versions/LES_001 last save.txt"};
  // Sorted so it can be compared with everythingUnder's sorted output.
  after.sort();
  QCOMPARE(everythingUnder(school.folder()), after);
  const std::optional<Lesson> read = ReadLesson(1);
  QVERIFY(read);
  QCOMPARE(read->entries.size(), 2);
  QCOMPARE(read->entries[1].path, QStringLiteral("https://www.example.org"));
}

// A file handed to Orvane as a lesson is told by what it holds, not by its name.
void TestLessonTravel::incomingFileToldByItsBytes_data() {
  QTest::addColumn<QString>("name");  // "" for no file at all; ending in "/" for a folder
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<int>("kind");
  const int pack = int(IncomingKind::PackedLesson), lesson = int(IncomingKind::LessonFile),
            neither = int(IncomingKind::Neither), unreadable = int(IncomingKind::Unreadable);
  // One complete pack, used below under three names to show that the name plays no part.
  const QByteArray packBytes =
      archiveBytes({{"lesson.vql", lessonBytes("Trip", 1)}, {"manifest.txt", goodManifest}});
  QByteArray nameWithoutEnd = lessonBytes("Trip", 1);
  // The name field is filled to its end with 'n', leaving no terminating null.
  nameWithoutEnd.replace(int(offsetof(LessonHeader, name)), int(sizeof(LessonHeader::name)),
                         QByteArray(int(sizeof(LessonHeader::name)), 'n'));
  QByteArray pathWithoutEnd = lessonBytes("Trip", 2);
  // The same for the second entry's path field, filled with 'p'.
  pathWithoutEnd.replace(HeaderSize + EntrySize + int(offsetof(PlayEntry, path)),
                         int(sizeof(PlayEntry::path)), QByteArray(int(sizeof(PlayEntry::path)), 'p'));
  QTest::newRow("lesson file") << "LES_004.VQL" << lessonBytes("Trip", 2) << lesson;
  QTest::newRow("lesson file of any name") << "trip.zip" << lessonBytes("Trip", 0) << lesson;
  // Three trailing bytes after the last record still count as a lesson file.
  QTest::newRow("lesson file with part of a record")
      << "Trip.VQL" << lessonBytes("Trip", 1) + "abc" << lesson;
  QTest::newRow("lesson of more than 400 entries") << "Big.VQL" << lessonBytes("Big", 401) << lesson;
  QTest::newRow("pack") << "Trip.orvane-lesson" << packBytes << pack;
  QTest::newRow("pack renamed .zip") << "Trip.zip" << packBytes << pack;
  QTest::newRow("pack renamed as a lesson file") << "LES_004.VQL" << packBytes << pack;
  // The end-of-central-directory signature followed by 18 zero bytes makes the 22-byte end record
  // of a zip with no entries; it is classed as a pack.
  QTest::newRow("empty zip") << "empty.zip" << QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0') << pack;
  // Three hundred zero bytes are classed as a pack, not as a lesson file.
  QTest::newRow("pack damaged at its start") << "Trip.orvane-lesson" << QByteArray(300, '\0') << pack;
  QTest::newRow("text") << "notes.txt" << QByteArray(1000, 'x') << neither;
  // One byte short of a header is neither kind.
  QTest::newRow("shorter than a header") << "Short.VQL" << QByteArray(HeaderSize - 1, '\0') << neither;
  QTest::newRow("empty") << "Empty.VQL" << QByteArray() << neither;
  QTest::newRow("name without its end") << "Trip.VQL" << nameWithoutEnd << neither;
  QTest::newRow("entry's path without its end") << "Trip.VQL" << pathWithoutEnd << neither;
  // With an empty name, the path Missing.VQL is never created.
  QTest::newRow("missing") << "" << QByteArray() << unreadable;
  // A trailing slash makes the row create a folder at that path instead of a file.
  QTest::newRow("folder") << "Folder.VQL/" << QByteArray() << unreadable;
}

void TestLessonTravel::incomingFileToldByItsBytes() {
  QFETCH(QString, name);
  QFETCH(QByteArray, bytes);
  QTemporaryDir dir;
  // With no name the path still points into the temporary folder, at a file that is never written.
  QString path = QDir(dir.path()).filePath(name.isEmpty() ? QStringLiteral("Missing.VQL") : name);
  if (name.endsWith(QLatin1Char('/'))) {
    QVERIFY(QDir().mkpath(path));
  } else if (!name.isEmpty()) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  // QTEST compares the kind found with the row's "kind" column.
  QTEST(int(KindOfIncomingFile(path)), "kind");
}

QTEST_GUILESS_MAIN(TestLessonTravel)
#include "test_lesson_travel.moc"
