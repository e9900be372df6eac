#include "LessonPackage.h"

#include "Colours.h"
#include "LessonText.h"
#include "Rwfilesdef.h"

#include <sys/stat.h>
#include <zip.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <cstring>
#include <memory>

namespace {
constexpr qint64 LargestLessonFile = HeaderSize + qint64(MaxPlayEntries) * EntrySize;
constexpr qint64 LargestManifest = 64 * 1024;
const QString LessonEntry = QStringLiteral("lesson.vql");
const QString ManifestEntry = QStringLiteral("manifest.txt");
const QString ManifestFirstLine = QStringLiteral("Orvane lesson package 1");

QString entryFolder(int index) { return QStringLiteral("%1").arg(index + 1, 3, 10, QLatin1Char('0')); }

// What a file name cannot hold on one computer or another.
const QRegularExpression& unsafeCharacters() {
  static const QRegularExpression unsafe(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]"));
  return unsafe;
}

// A name a file can have on every computer a lesson travels to, and one a lesson can store.
bool isSafeFileName(const QString& name) {
  return !name.isEmpty() && name.size() <= 200 && name != QLatin1String(".") && name != QLatin1String("..") &&
         !unsafeCharacters().match(name).hasMatch() && FitsAnsi(name);
}

// A file's name as the archive holds it: what isSafeFileName refuses is replaced.
QString packedFileName(const QString& name) {
  QString packed = name;
  packed.replace(unsafeCharacters(), QStringLiteral("_"));
  if (packed.size() > 200) packed = packed.right(200);
  return packed == QLatin1String(".") || packed == QLatin1String("..") || packed.isEmpty()
             ? QStringLiteral("file")
             : packed;
}

QString safeFolderName(const QString& lessonName) {
  QString name = lessonName;
  name.replace(unsafeCharacters(), QStringLiteral("_"));
  name = name.trimmed();
  while (name.startsWith(QLatin1Char('.'))) name.remove(0, 1);
  return name.isEmpty() ? QStringLiteral("Lesson") : name.left(80);
}

template <std::size_t N>
void terminateField(char (&field)[N]) {
  field[N - 1] = '\0';
}

struct ZipArchive {
  zip_t* zip = nullptr;
  ~ZipArchive() {
    if (zip) zip_discard(zip);
  }
};

struct ZipFile {
  zip_file_t* file = nullptr;
  ~ZipFile() {
    if (file) zip_fclose(file);
  }
};

// Removes the new folder of an unpack unless it is kept, and "Lesson files" too when the unpack
// made it.
struct FolderGuard {
  QString path;
  bool madeParent = false;
  bool keep = false;
  ~FolderGuard() {
    if (keep) return;
    if (!path.isEmpty()) QDir(path).removeRecursively();
    if (madeParent) QDir().rmdir(LessonFilesFolder());
  }
};

QString damaged(const QString& archive) {
  return QStringLiteral(
             "Orvane cannot read the packed lesson \"%1\": the file is damaged or is not a "
             "packed Orvane lesson.\n\nPlease ask for the file again.")
      .arg(QFileInfo(archive).fileName());
}

QString refused(const QString& archive, const QString& why) {
  return QStringLiteral(
             "Orvane will not unpack \"%1\": %2\n\nNothing was unpacked. Please ask for the "
             "lesson to be packed again with Orvane.")
      .arg(QFileInfo(archive).fileName(), why);
}

// Reads a small entry whole; false when it is larger than `limit` or cannot be read.
bool readSmallEntry(zip_t* zip, zip_uint64_t index, qint64 limit, QByteArray& bytes) {
  ZipFile file{zip_fopen_index(zip, index, 0)};
  if (!file.file) return false;
  bytes.resize(limit + 1);
  qint64 got = 0;
  while (got <= limit) {
    const zip_int64_t n = zip_fread(file.file, bytes.data() + got, zip_uint64_t(limit + 1 - got));
    if (n < 0) return false;
    if (n == 0) break;
    got += n;
  }
  if (got > limit) return false;
  bytes.resize(got);
  return true;
}

QSet<QString> lessonNamesInLibrary() {
  QSet<QString> names;
  const LessonSlots library = LessonSlots::List();
  for (int number : library.Candidates()) {
    LessonHeader header;
    if (ReadLessonHeader(uint16_t(number), header)) names.insert(FieldText(header.Name).trimmed().toLower());
  }
  return names;
}

QString uniqueLessonName(const QString& name) {
  const QSet<QString> taken = lessonNamesInLibrary();
  if (!taken.contains(name.trimmed().toLower())) return name;
  for (int n = 2;; ++n) {
    const QString suffix = QStringLiteral(" (%1)").arg(n);
    const QString candidate = name.left(int(sizeof(LessonHeader::Name)) - 1 - suffix.size()) + suffix;
    if (!taken.contains(candidate.trimmed().toLower())) return candidate;
  }
}

// Makes a new, empty folder for the lesson's files; empty when none could be made.
QString makeUniqueFolder(const QString& lessonName) {
  const QString base = LessonFilesFolder();
  if (!QDir().mkpath(base)) return QString();
  const QString name = safeFolderName(lessonName);
  QDir parent(base);
  for (int n = 1; n < 1000; ++n) {
    const QString candidate = n == 1 ? name : QStringLiteral("%1 (%2)").arg(name).arg(n);
    if (!QFileInfo::exists(parent.filePath(candidate)) && parent.mkdir(candidate))
      return parent.filePath(candidate);
  }
  return QString();
}

struct ManifestLine {
  enum Kind { File, Web, Missing } kind;
  QString archiveName;
};
}  // namespace

QString PackageFileName(const LessonHeader& header) {
  return safeFolderName(FieldText(header.Name)) + QLatin1String(PackageSuffix);
}

PackResult PackLesson(const LessonRecord& lesson, const QString& archivePath, const PackProgress& progress) {
  PackResult result;
  const uint32_t count = std::min<uint32_t>(lesson.EntryCount, MaxPlayEntries);
  const QByteArray lessonBytes(reinterpret_cast<const char*>(&lesson),
                               HeaderSize + qint64(count) * EntrySize);
  QString manifest = ManifestFirstLine + QLatin1Char('\n');
  struct Copy {
    QString archiveName, source;
  };
  QList<Copy> copies;
  for (uint32_t i = 0; i < count; ++i) {
    const QString path = FieldText(lesson.entries[i].Path).trimmed();
    const QString number = entryFolder(int(i));
    const QFileInfo file(path);
    if (path.isEmpty() || IsWebAddress(path)) {
      manifest += number + QStringLiteral(" web\n");
    } else if (file.isFile() && file.isReadable()) {
      const QString archiveName = QStringLiteral("files/%1/%2").arg(number, packedFileName(file.fileName()));
      copies.append({archiveName, file.absoluteFilePath()});
      manifest += QStringLiteral("%1 file %2\n").arg(number, archiveName);
    } else {
      manifest += number + QStringLiteral(" missing\n");
      result.missing.append(path);
    }
  }
  const QByteArray manifestBytes = manifest.toUtf8();
  // What unpacking would refuse is not packed: the teacher learns it now, not on the other computer.
  qint64 total = 0;
  for (const Copy& copy : copies) total += QFileInfo(copy.source).size();
  if (total > PackageMaxBytes) {
    result.problem =
        QStringLiteral(
            "The files of this lesson come to %1 GB together, and a packed lesson can hold at most "
            "4 GB.\n\nNothing was packed. Please make the lesson smaller, for example by splitting "
            "it into two lessons, and pack each of them.")
            .arg(double(total) / (1024.0 * 1024 * 1024), 0, 'f', 1);
    return result;
  }

  const QString partial = archivePath + QStringLiteral(".partial");
  QFile::remove(partial);
  const QString cannotWrite =
      QStringLiteral(
          "Orvane could not write the packed lesson\n%1\n\nThe disk may be full, or the place "
          "cannot be written. Please choose another place, such as a USB stick, and try again.")
          .arg(QDir::toNativeSeparators(archivePath));
  int error = 0;
  ZipArchive archive{zip_open(QFile::encodeName(partial).constData(), ZIP_CREATE | ZIP_EXCL, &error)};
  if (!archive.zip) {
    result.problem = cannotWrite;
    return result;
  }
  auto addBuffer = [&](const QString& name, const QByteArray& bytes) {
    zip_source_t* source = zip_source_buffer(archive.zip, bytes.constData(), zip_uint64_t(bytes.size()), 0);
    if (!source) return false;
    if (zip_file_add(archive.zip, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
      zip_source_free(source);
      return false;
    }
    return true;
  };
  bool ok = addBuffer(LessonEntry, lessonBytes) && addBuffer(ManifestEntry, manifestBytes);
  for (const Copy& copy : copies) {
    if (!ok) break;
    zip_source_t* source = zip_source_file(archive.zip, QFile::encodeName(copy.source).constData(), 0, -1);
    const zip_int64_t index =
        source ? zip_file_add(archive.zip, copy.archiveName.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8)
               : -1;
    if (source && index < 0) zip_source_free(source);
    // Stored as they are: a lesson's pictures, videos and documents are mostly compressed already,
    // and copying is much quicker than compressing them again.
    ok = index >= 0 && zip_set_file_compression(archive.zip, zip_uint64_t(index), ZIP_CM_STORE, 0) == 0;
  }
  // Closing writes the archive (libzip itself writes to a temporary file first), so that is where
  // a lesson with large videos spends its time, and where it can be followed and stopped.
  struct Follower {
    const PackProgress* progress;
    bool stopped = false;
  } follower{&progress};
  if (progress) {
    zip_register_progress_callback_with_state(
        archive.zip, 0.01,
        [](zip_t*, double done, void* state) {
          auto* f = static_cast<Follower*>(state);
          if (!f->stopped && !(*f->progress)(done)) f->stopped = true;
        },
        nullptr, &follower);
    zip_register_cancel_callback_with_state(
        archive.zip, [](zip_t*, void* state) { return static_cast<Follower*>(state)->stopped ? 1 : 0; },
        nullptr, &follower);
  }
  ok = ok && zip_close(archive.zip) == 0;
  if (ok) archive.zip = nullptr;
  if (ok && QFile::exists(archivePath)) ok = QFile::remove(archivePath);
  ok = ok && QFile::rename(partial, archivePath);
  if (!ok) {
    QFile::remove(partial);
    if (follower.stopped)
      result.stopped = true;
    else
      result.problem = cannotWrite;
    return result;
  }
  result.written = true;
  return result;
}

UnpackResult UnpackLesson(const QString& archivePath) {
  UnpackResult result;
  int error = 0;
  ZipArchive archive{
      zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error)};
  if (!archive.zip) {
    result.problem = damaged(archivePath);
    return result;
  }
  const zip_int64_t entries = zip_get_num_entries(archive.zip, 0);
  if (entries < 0) {
    result.problem = damaged(archivePath);
    return result;
  }
  if (entries > PackageMaxEntries) {
    result.problem = refused(archivePath, QStringLiteral("it holds far more files than a lesson can have."));
    return result;
  }

  // Every entry is looked at before anything is written.
  static const QRegularExpression fileEntry(QStringLiteral("^files/(\\d{3})/([^/]+)$"));
  static const QRegularExpression folderEntry(QStringLiteral("^files/(\\d{3}/)?$"));
  qint64 lessonIndex = -1, manifestIndex = -1, declaredTotal = 0;
  QHash<QString, qint64> files;  // archive name -> index
  for (zip_int64_t i = 0; i < entries; ++i) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    const char* rawName = zip_get_name(archive.zip, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
    if (!rawName || zip_stat_index(archive.zip, zip_uint64_t(i), 0, &stat) != 0 ||
        !(stat.valid & ZIP_STAT_SIZE) || !(stat.valid & ZIP_STAT_COMP_SIZE)) {
      result.problem = damaged(archivePath);
      return result;
    }
    const QString name = QString::fromUtf8(rawName);
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive.zip, zip_uint64_t(i), 0, &system, &attributes) == 0 &&
        system == ZIP_OPSYS_UNIX) {
      const mode_t type = (attributes >> 16) & S_IFMT;
      if (type != 0 && type != S_IFREG && type != S_IFDIR) {
        result.problem = refused(archivePath, QStringLiteral("it holds a link (\"%1\"), which could point "
                                                             "anywhere on this computer.")
                                                  .arg(name));
        return result;
      }
    }
    if (stat.size > quint64(PackageMaxBytes) || (declaredTotal += qint64(stat.size)) > PackageMaxBytes) {
      result.problem = refused(archivePath, QStringLiteral("its files would fill more than 4 GB."));
      return result;
    }
    if (name == LessonEntry) {
      lessonIndex = i;
    } else if (name == ManifestEntry) {
      manifestIndex = i;
    } else if (folderEntry.match(name).hasMatch()) {
      continue;
    } else {
      const QRegularExpressionMatch match = fileEntry.match(name);
      if (!match.hasMatch() || !isSafeFileName(match.captured(2)) || files.contains(name)) {
        result.problem = refused(archivePath, QStringLiteral("it holds a file whose name or place is not "
                                                             "one Orvane makes:\n%1")
                                                  .arg(name));
        return result;
      }
      files.insert(name, i);
    }
  }
  if (lessonIndex < 0 || manifestIndex < 0) {
    result.problem = refused(archivePath, QStringLiteral("it holds no lesson."));
    return result;
  }

  QByteArray lessonBytes, manifestBytes;
  if (!readSmallEntry(archive.zip, zip_uint64_t(lessonIndex), LargestLessonFile, lessonBytes) ||
      !readSmallEntry(archive.zip, zip_uint64_t(manifestIndex), LargestManifest, manifestBytes)) {
    if (lessonBytes.size() > LargestLessonFile)
      result.problem = refused(archivePath, QStringLiteral("its lesson holds more than 400 entries."));
    else
      result.problem = damaged(archivePath);
    return result;
  }
  if (lessonBytes.size() < HeaderSize) {
    result.problem = damaged(archivePath);
    return result;
  }
  auto lesson = std::make_unique<LessonRecord>();
  std::memset(static_cast<void*>(lesson.get()), 0, sizeof(LessonRecord));
  const qint64 count = (lessonBytes.size() - HeaderSize) / EntrySize;
  std::memcpy(static_cast<void*>(lesson.get()), lessonBytes.constData(),
              std::size_t(HeaderSize + count * EntrySize));
  lesson->EntryCount = uint32_t(count);
  NormaliseLessonHeader(lesson->header);
  for (qint64 i = 0; i < count; ++i) {
    terminateField(lesson->entries[i].Title);
    terminateField(lesson->entries[i].Path);
  }

  // The manifest must name each entry's file as the archive holds it, and nothing else.
  QHash<int, QString> entryFiles;  // entry index -> archive name
  const QStringList lines = QString::fromUtf8(manifestBytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  static const QRegularExpression line(QStringLiteral("^(\\d{3}) (file (files/\\d{3}/[^/]+)|web|missing)$"));
  bool manifestOk = !lines.isEmpty() && lines.first() == ManifestFirstLine;
  for (qsizetype i = 1; manifestOk && i < lines.size(); ++i) {
    const QRegularExpressionMatch match = line.match(lines[i]);
    const int index = match.hasMatch() ? match.captured(1).toInt() - 1 : -1;
    manifestOk = index >= 0 && index < count && !entryFiles.contains(index);
    if (!manifestOk || match.captured(3).isEmpty()) continue;
    const QString archiveName = match.captured(3);
    manifestOk =
        files.contains(archiveName) && archiveName.startsWith(QStringLiteral("files/") + entryFolder(index));
    entryFiles.insert(index, archiveName);
  }
  if (!manifestOk || entryFiles.size() != files.size()) {
    result.problem = refused(archivePath, QStringLiteral("its list of files does not match what it holds."));
    return result;
  }

  const int number = FirstFreeLessonNumber();
  if (number == 0) {
    result.problem = QStringLiteral(
                         "All %1 lessons are in use, so Orvane cannot unpack another. Please delete a lesson "
                         "you no longer need, then try again.")
                         .arg(MaxLessons);
    return result;
  }
  const QString lessonName = uniqueLessonName(FieldText(lesson->header.Name).trimmed());
  const bool parentExisted = QFileInfo::exists(LessonFilesFolder());
  FolderGuard folder{makeUniqueFolder(lessonName), !parentExisted};
  if (folder.path.isEmpty()) {
    result.problem = QStringLiteral(
                         "Orvane could not make a folder for the lesson's files in\n%1\n\nPlease "
                         "check that the lesson folder can be written, then try again.")
                         .arg(QDir::toNativeSeparators(LessonFilesFolder()));
    return result;
  }

  // Each file goes to <folder>/NNN/<name>, both parts checked above; the bytes are counted as
  // they come, so a file that grows beyond what it declared, or beyond the limits, stops here.
  qint64 writtenTotal = 0;
  QByteArray buffer(64 * 1024, Qt::Uninitialized);
  for (auto it = entryFiles.cbegin(); it != entryFiles.cend(); ++it) {
    const qint64 index = files.value(it.value());
    zip_stat_t stat;
    zip_stat_index(archive.zip, zip_uint64_t(index), 0, &stat);
    const QString fileName = it.value().section(QLatin1Char('/'), 2);
    const QString subFolder = entryFolder(it.key());
    if (!QDir(folder.path).exists(subFolder) && !QDir(folder.path).mkdir(subFolder)) {
      result.problem =
          QStringLiteral("Orvane could not write the lesson's files in\n%1\n\nThe disk may be full.")
              .arg(QDir::toNativeSeparators(folder.path));
      return result;
    }
    const QString target = QDir(folder.path).filePath(subFolder + QLatin1Char('/') + fileName);
    QFile out(target);
    ZipFile in{zip_fopen_index(archive.zip, zip_uint64_t(index), 0)};
    if (!in.file) {
      result.problem = damaged(archivePath);
      return result;
    }
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
      result.problem =
          QStringLiteral("Orvane could not write the lesson's files in\n%1\n\nThe disk may be full.")
              .arg(QDir::toNativeSeparators(folder.path));
      return result;
    }
    qint64 written = 0;
    for (;;) {
      const zip_int64_t n = zip_fread(in.file, buffer.data(), zip_uint64_t(buffer.size()));
      if (n < 0) {
        result.problem = damaged(archivePath);
        return result;
      }
      if (n == 0) break;
      written += n;
      writtenTotal += n;
      const qint64 ratioLimit = std::max<qint64>(qint64(stat.comp_size) * PackageMaxRatio, 1024 * 1024);
      if (written > qint64(stat.size) || writtenTotal > PackageMaxBytes || written > ratioLimit) {
        result.problem =
            refused(archivePath, QStringLiteral("a file in it unpacks far larger than it claims."));
        return result;
      }
      if (out.write(buffer.constData(), n) != n) {
        result.problem =
            QStringLiteral("Orvane could not write the lesson's files in\n%1\n\nThe disk may be full.")
                .arg(QDir::toNativeSeparators(folder.path));
        return result;
      }
    }
    if (!out.flush()) {
      result.problem =
          QStringLiteral("Orvane could not write the lesson's files in\n%1\n\nThe disk may be full.")
              .arg(QDir::toNativeSeparators(folder.path));
      return result;
    }
    const QString path = QDir::toNativeSeparators(target);
    if (!FitsAnsi(path) || path.size() >= int(sizeof(PlayEntry::Path))) {
      result.problem = QStringLiteral(
                           "The lesson's files would lie in\n%1\nbut a lesson cannot store so long a "
                           "path, or one with these characters. Nothing was unpacked.")
                           .arg(QDir::toNativeSeparators(folder.path));
      return result;
    }
    SetField(lesson->entries[it.key()].Path, path);
  }
  SetField(lesson->header.Name, lessonName);

  // Written by SaveLesson from memory, as every save is; the lesson in memory comes back after.
  auto kept = std::make_unique<LessonRecord>(CurrentLesson);
  CurrentLesson = *lesson;
  const int saved = SaveLesson(uint16_t(number));
  CurrentLesson = *kept;
  if (saved == 0) {
    result.problem = QStringLiteral(
        "Orvane could not save the unpacked lesson in your lesson folder. Nothing "
        "was unpacked.");
    return result;
  }
  folder.keep = true;
  result.number = saved;
  result.folder = folder.path;
  return result;
}
