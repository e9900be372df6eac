// Unpacking a packed lesson, step by step: the archive opened and every entry looked at; the
// lesson and its manifest read and a plan made of what each entry becomes; then a new folder made,
// the files streamed into it, and the lesson saved. The first step that fails says why, and the
// new folder goes with it.
#include "LessonPackage.h"

#include "Colours.h"
#include "LessonImage.h"
#include "LessonStore.h"
#include "LessonText.h"
#include "PackageLayout.h"

#include <sys/stat.h>
#include <zip.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>

using namespace package;

namespace {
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

QString native(const QString& path) { return QDir::toNativeSeparators(path); }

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

QString couldNotWrite(const QString& folder) {
  return QStringLiteral("Orvane could not write the lesson's files in\n%1\n\nThe disk may be full.")
      .arg(native(folder));
}

QString pathTooLong(const QString& folder) {
  return QStringLiteral(
             "The lesson's files would lie in\n%1\nbut a lesson cannot store so long a path, or one "
             "with these characters. Nothing was unpacked.")
      .arg(native(folder));
}

// A path the lesson's Path field can hold.
bool storable(const QString& path) { return FitsAnsi(path) && path.size() < int(sizeof(PlayEntry::Path)); }

template <std::size_t N>
void terminateField(char (&field)[N]) {
  field[N - 1] = '\0';
}

// An entry of the archive: where it is, and the sizes it declares.
struct Member {
  zip_uint64_t index = 0;
  qint64 size = 0, packedSize = 0;
};

enum class Streamed { Whole, Damaged, PastDeclared, PastLimit, NotWritten };

// Reads a member to its end through `write`, counting the bytes as they come. No read asks for
// more than one byte beyond the size the member declares, so a member that holds more is stopped
// at its first byte too many, and one that passes `limit` is stopped there. A member that ends
// before its declared size, or fails its checksum, is damaged.
Streamed streamMember(zip_t* zip, const Member& member, qint64 limit,
                      const std::function<bool(const char*, qint64)>& write) {
  ZipFile in{zip_fopen_index(zip, member.index, 0)};
  if (!in.file) return Streamed::Damaged;
  QByteArray buffer(64 * 1024, Qt::Uninitialized);
  qint64 got = 0;
  for (;;) {
    const qint64 wanted = std::min<qint64>(buffer.size(), member.size - got + 1);
    const zip_int64_t n = zip_fread(in.file, buffer.data(), zip_uint64_t(wanted));
    if (n < 0) return Streamed::Damaged;
    if (n == 0) return got == member.size ? Streamed::Whole : Streamed::Damaged;
    got += n;
    if (got > member.size) return Streamed::PastDeclared;
    if (got > limit) return Streamed::PastLimit;
    if (!write(buffer.constData(), n)) return Streamed::NotWritten;
  }
}

QSet<QString> lessonNamesInLibrary() {
  QSet<QString> names;
  const LessonSlots library = LessonSlots::List();
  for (int number : library.Candidates()) {
    if (const std::optional<Lesson> heading = ReadLessonHeading(number))
      names.insert(heading->name.trimmed().toLower());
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

// What an entry of the lesson becomes.
struct EntryPlan {
  enum Kind {
    File,        // its file, unpacked from the archive
    Web,         // its web address, kept
    LeftBehind,  // no file came with it: it points into the lesson's own folder, and shows as missing
    Blank,       // no path at all
  } kind = LeftBehind;
  QString archiveName;  // File
};

class Unpacker {
 public:
  explicit Unpacker(const QString& archivePath) : archivePath_(archivePath) {}

  UnpackResult run() {
    if (open() && survey() && readLesson() && readPlan() && takeSlotAndFolder() && unpackFiles() &&
        pointLeftBehind() && save())
      folder_.keep = true;
    return result_;
  }

 private:
  bool fail(const QString& problem) {
    result_ = UnpackResult{};
    result_.problem = problem;
    return false;
  }

  bool open() {
    int error = 0;
    archive_.zip = zip_open(QFile::encodeName(archivePath_).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    return archive_.zip || fail(damaged(archivePath_));
  }

  // Every entry is looked at before anything is written: its name and place, its kind, its size.
  bool survey() {
    const zip_int64_t entries = zip_get_num_entries(archive_.zip, 0);
    if (entries < 0) return fail(damaged(archivePath_));
    if (entries > PackageMaxEntries)
      return fail(refused(archivePath_, QStringLiteral("it holds far more files than a lesson can have.")));
    static const QRegularExpression fileEntry(QStringLiteral("^files/(\\d{3})/([^/]+)$"));
    static const QRegularExpression folderEntry(QStringLiteral("^files/(\\d{3}/)?$"));
    qint64 declaredTotal = 0;
    QString foreign;  // the first name that is not one Orvane makes
    for (zip_int64_t i = 0; i < entries; ++i) {
      zip_stat_t stat;
      zip_stat_init(&stat);
      const char* rawName = zip_get_name(archive_.zip, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
      if (!rawName || zip_stat_index(archive_.zip, zip_uint64_t(i), 0, &stat) != 0 ||
          !(stat.valid & ZIP_STAT_SIZE) || !(stat.valid & ZIP_STAT_COMP_SIZE))
        return fail(damaged(archivePath_));
      const QString name = QString::fromUtf8(rawName);
      if (isLink(zip_uint64_t(i)))
        return fail(refused(archivePath_, QStringLiteral("it holds a link (\"%1\"), which could point "
                                                         "anywhere on this computer.")
                                              .arg(name)));
      if (stat.size > quint64(PackageMaxBytes) || (declaredTotal += qint64(stat.size)) > PackageMaxBytes)
        return fail(refused(archivePath_, QStringLiteral("its files would fill more than 4 GB.")));
      const Member member{zip_uint64_t(i), qint64(stat.size), qint64(stat.comp_size)};
      if (name == PackedLessonFile) {
        lessonMember_ = member;
      } else if (name == ManifestEntry) {
        manifestMember_ = member;
      } else if (!folderEntry.match(name).hasMatch()) {
        const QRegularExpressionMatch match = fileEntry.match(name);
        if (match.hasMatch() && isSafeFileName(match.captured(2)) && !files_.contains(name))
          files_.insert(name, member);
        else if (foreign.isEmpty())
          foreign = name;
      }
    }
    // A zip archive of something else is told as such, rather than by the first name in it.
    if (!lessonMember_ || !manifestMember_)
      return fail(
          refused(archivePath_, QStringLiteral("it is not a packed Orvane lesson, as it holds no lesson.")));
    if (!foreign.isEmpty())
      return fail(refused(
          archivePath_,
          QStringLiteral("it holds a file whose name or place is not one Orvane makes:\n%1").arg(foreign)));
    return true;
  }

  bool isLink(zip_uint64_t index) const {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive_.zip, index, 0, &system, &attributes) != 0 ||
        system != ZIP_OPSYS_UNIX)
      return false;
    const mode_t type = (attributes >> 16) & S_IFMT;
    return type != 0 && type != S_IFREG && type != S_IFDIR;
  }

  // Reads a small member whole; false, with the reason told, when it cannot be read.
  bool readSmall(const Member& member, qint64 limit, const QString& tooLarge, QByteArray& bytes) {
    const Streamed streamed = streamMember(archive_.zip, member, limit, [&bytes](const char* data, qint64 n) {
      bytes.append(data, n);
      return true;
    });
    switch (streamed) {
      case Streamed::Whole: return true;
      case Streamed::PastLimit: return fail(refused(archivePath_, tooLarge));
      case Streamed::PastDeclared: return fail(grewPastDeclared());
      case Streamed::Damaged:
      case Streamed::NotWritten: break;
    }
    return fail(damaged(archivePath_));
  }

  QString grewPastDeclared() const {
    return refused(archivePath_, QStringLiteral("a file in it grows past the size it declares, as in a "
                                                "damaged or doctored pack."));
  }

  bool readLesson() {
    QByteArray bytes;
    if (!readSmall(*lessonMember_, LargestLessonFile,
                   QStringLiteral("its lesson holds more than 400 entries."), bytes))
      return false;
    if (bytes.size() < HeaderSize) return fail(damaged(archivePath_));
    lesson_ = std::make_unique<LessonRecord>();
    std::memset(static_cast<void*>(lesson_.get()), 0, sizeof(LessonRecord));
    const qint64 count = (bytes.size() - HeaderSize) / EntrySize;
    std::memcpy(static_cast<void*>(lesson_.get()), bytes.constData(),
                std::size_t(HeaderSize + count * EntrySize));
    lesson_->EntryCount = uint32_t(count);
    NormaliseLessonHeader(lesson_->header);
    for (qint64 i = 0; i < count; ++i) {
      terminateField(lesson_->entries[i].Title);
      terminateField(lesson_->entries[i].Path);
    }
    return true;
  }

  // The manifest names each entry once, with the file the archive holds for it, and nothing else.
  bool readPlan() {
    QByteArray bytes;
    if (!readSmall(*manifestMember_, LargestManifest, damaged(archivePath_), bytes)) return false;
    const QString mismatch =
        refused(archivePath_, QStringLiteral("its list of files does not match what it holds."));
    const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (lines.isEmpty() || lines.first() != ManifestFirstLine) return fail(mismatch);
    static const QRegularExpression line(
        QStringLiteral("^(\\d{3}) (file (files/\\d{3}/[^/]+)|web|missing)$"));
    const int count = int(lesson_->EntryCount);
    plan_ = QList<std::optional<EntryPlan>>(count);
    QSet<QString> named;
    for (qsizetype i = 1; i < lines.size(); ++i) {
      const QRegularExpressionMatch match = line.match(lines[i]);
      const int index = match.hasMatch() ? match.captured(1).toInt() - 1 : -1;
      if (index < 0 || index >= count || plan_[index]) return fail(mismatch);
      const QString archiveName = match.captured(3);
      const QString path = FieldText(lesson_->entries[index].Path);
      if (!archiveName.isEmpty()) {
        if (!files_.contains(archiveName) ||
            !archiveName.startsWith(QStringLiteral("files/") + entryFolder(index)))
          return fail(mismatch);
        named.insert(archiveName);
        plan_[index] = EntryPlan{EntryPlan::File, archiveName};
      } else if (path.trimmed().isEmpty()) {
        plan_[index] = EntryPlan{EntryPlan::Blank, {}};
      } else if (match.captured(2) == QLatin1String("web") && IsWebAddress(path)) {
        plan_[index] = EntryPlan{EntryPlan::Web, {}};
      } else {
        // Marked missing, or marked as a web address that is none: it could name anything on
        // this computer, a program among them.
        plan_[index] = EntryPlan{EntryPlan::LeftBehind, {}};
      }
    }
    for (const auto& entry : std::as_const(plan_))
      if (!entry) return fail(mismatch);
    return named.size() == files_.size() || fail(mismatch);
  }

  bool needsFolder() const {
    for (const auto& entry : plan_)
      if (entry->kind == EntryPlan::File || entry->kind == EntryPlan::LeftBehind) return true;
    return false;
  }

  bool takeSlotAndFolder() {
    number_ = FirstFreeLessonNumber();
    if (number_ == 0)
      return fail(
          QStringLiteral("All %1 lessons are in use, so Orvane cannot unpack another. Please delete a "
                         "lesson you no longer need, then try again.")
              .arg(MaxLessons));
    lessonName_ = uniqueLessonName(FieldText(lesson_->header.Name).trimmed());
    if (!needsFolder()) return true;
    folder_.madeParent = !QFileInfo::exists(LessonFilesFolder());
    folder_.path = makeUniqueFolder(lessonName_);
    if (folder_.path.isEmpty())
      return fail(QStringLiteral("Orvane could not make a folder for the lesson's files in\n%1\n\nPlease "
                                 "check that the lesson folder can be written, then try again.")
                      .arg(native(LessonFilesFolder())));
    return true;
  }

  // Where entry `index`'s file named `fileName` lies in the lesson's own folder.
  QString placeOf(int index, const QString& fileName) const {
    return QDir(folder_.path).filePath(entryFolder(index) + QLatin1Char('/') + fileName);
  }

  // Each file goes to <folder>/NNN/<name>, both parts checked by the survey.
  bool unpackFiles() {
    for (int i = 0; i < plan_.size(); ++i) {
      if (plan_[i]->kind != EntryPlan::File) continue;
      const Member member = files_.value(plan_[i]->archiveName);
      const QString subFolder = entryFolder(i);
      if (!QDir(folder_.path).exists(subFolder) && !QDir(folder_.path).mkdir(subFolder))
        return fail(couldNotWrite(folder_.path));
      const QString target = placeOf(i, plan_[i]->archiveName.section(QLatin1Char('/'), 2));
      if (!storable(native(target))) return fail(pathTooLong(folder_.path));
      QFile out(target);
      if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return fail(couldNotWrite(folder_.path));
      const qint64 ratioLimit = std::max<qint64>(member.packedSize * PackageMaxRatio, 1024 * 1024);
      const Streamed streamed =
          streamMember(archive_.zip, member, ratioLimit,
                       [&out](const char* data, qint64 n) { return out.write(data, n) == n; });
      switch (streamed) {
        case Streamed::Whole: break;
        case Streamed::Damaged: return fail(damaged(archivePath_));
        case Streamed::PastDeclared: return fail(grewPastDeclared());
        case Streamed::PastLimit:
          return fail(
              refused(archivePath_, QStringLiteral("a file in it unpacks far larger than it claims.")));
        case Streamed::NotWritten: return fail(couldNotWrite(folder_.path));
      }
      if (!out.flush()) return fail(couldNotWrite(folder_.path));
      out.close();
      SetField(lesson_->entries[i].Path, native(target));
      ++result_.filesUnpacked;
    }
    return true;
  }

  // An entry without its file points where the file would lie in the lesson's own folder: it shows
  // as missing, names the file it wants, and is found once the teacher puts the file there.
  bool pointLeftBehind() {
    for (int i = 0; i < plan_.size(); ++i) {
      PlayEntry& entry = lesson_->entries[i];
      if (plan_[i]->kind == EntryPlan::Blank) SetField(entry.Path, QString());
      if (plan_[i]->kind != EntryPlan::LeftBehind) continue;
      const QString packedPath = FieldText(entry.Path);
      const QString place = native(placeOf(i, packedFileName(fileNameOf(packedPath))));
      if (!storable(place)) return fail(pathTooLong(folder_.path));
      SetField(entry.Path, place);
      result_.leftBehind.append({i + 1, FieldText(entry.Title), packedPath});
    }
    return true;
  }

  bool save() {
    SetField(lesson_->header.Name, lessonName_);
    const StoreOutcome saved = SaveLesson(number_, LessonFromRecord(*lesson_));
    if (!saved.ok())
      return fail(
          QStringLiteral("Orvane could not save the unpacked lesson in your lesson folder. Nothing was "
                         "unpacked.\n\n%1")
              .arg(saved.why));
    result_.number = saved.slot;
    result_.folder = folder_.path;
    return true;
  }

  QString archivePath_;
  ZipArchive archive_;
  std::optional<Member> lessonMember_, manifestMember_;
  QHash<QString, Member> files_;  // by archive name
  std::unique_ptr<LessonRecord> lesson_;
  QList<std::optional<EntryPlan>> plan_;  // one a lesson entry, once the manifest has named it
  int number_ = 0;
  QString lessonName_;
  FolderGuard folder_;
  UnpackResult result_;
};
}  // namespace

UnpackResult UnpackLesson(const QString& archivePath) {
  Unpacker unpacker(archivePath);
  return unpacker.run();
}
