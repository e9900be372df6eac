// Unpacking a packed lesson, step by step: the archive opened and every entry looked at; the
// lesson and its manifest read and a plan made of what each entry becomes; then a new folder made,
// the files streamed into it, and the lesson saved. The first step that fails says why, and the
// new folder goes with it.
#include "LessonPackage.h"

#include "Colours.h"
#include "LessonFields.h"
#include "LessonImage.h"
#include "LessonStore.h"
#include "PackageLayout.h"
#include "PackageMessages.h"

#include <sys/stat.h>
#include <zip.h>
#include <QCoreApplication>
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

// A path the lesson's Path field can hold.
bool storable(const QString& path) { return FitsField(LessonField::Path, path); }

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
  const LessonSlots library = LessonSlots::list();
  for (int number : library.candidates()) {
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
    const QString candidate = FitWithEnding(LessonField::Name, name, suffix);
    if (!taken.contains(candidate.trimmed().toLower())) return candidate;
  }
}

// Makes a new, empty folder for the lesson's files; empty when none could be made.
QString makeUniqueFolder(const QString& lessonName) {
  const QString base = LessonFilesFolder();
  if (!QDir().mkpath(base)) return QString();
  const QString name = SafeFolderName(lessonName);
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

// What an entry becomes when the pack holds no file for it: blank without a path, its web address
// kept only when it is one. Anything else, marked missing or marked as a web address that is none,
// could name anything on this computer, a program among them: it is left behind.
EntryPlan::Kind kindWithoutFile(const QString& mark, const QString& path) {
  if (path.trimmed().isEmpty()) return EntryPlan::Blank;
  if (mark == QLatin1String("web") && IsWebAddress(path)) return EntryPlan::Web;
  return EntryPlan::LeftBehind;
}

class Unpacker {
 public:
  explicit Unpacker(const QString& archivePath) : archivePath_(archivePath) {}

  UnpackResult run() {
    if (open() && survey() && readLesson() && readPlan() && takeNumberAndName() && makeFolder() &&
        unpackFiles() && pointLeftBehind() && save())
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
    return archive_.zip || fail(Damaged(archivePath_));
  }

  // Every entry is looked at before anything is written: its name and place, its kind, its size.
  bool survey() {
    const zip_int64_t entries = zip_get_num_entries(archive_.zip, 0);
    if (entries < 0) return fail(Damaged(archivePath_));
    if (entries > PackageMaxEntries)
      return fail(Refused(
          archivePath_,
          QCoreApplication::translate("LessonUnpack", "it holds far more files than a lesson can have.")));
    qint64 declaredTotal = 0;
    QString foreign;  // the first name that is not one Orvane makes
    for (zip_int64_t i = 0; i < entries; ++i)
      if (!surveyEntry(zip_uint64_t(i), declaredTotal, foreign)) return false;
    // A zip archive of something else is told as such, rather than by the first name in it.
    if (!lessonMember_ || !manifestMember_)
      return fail(Refused(archivePath_,
                          QCoreApplication::translate(
                              "LessonUnpack", "it is not a packed Orvane lesson, as it holds no lesson.")));
    if (!foreign.isEmpty())
      return fail(
          Refused(archivePath_,
                  QCoreApplication::translate(
                      "LessonUnpack", "it holds a file whose name or place is not one Orvane makes:\n%1")
                      .arg(foreign)));
    return true;
  }

  // Looks at entry `index`: readable, not a link, within the sizes allowed, its size added to
  // `declaredTotal`. A name Orvane does not make is kept in `foreign` when it is the first.
  bool surveyEntry(zip_uint64_t index, qint64& declaredTotal, QString& foreign) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    const char* rawName = zip_get_name(archive_.zip, index, ZIP_FL_ENC_GUESS);
    if (!rawName || zip_stat_index(archive_.zip, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) ||
        !(stat.valid & ZIP_STAT_COMP_SIZE))
      return fail(Damaged(archivePath_));
    const QString name = QString::fromUtf8(rawName);
    if (isLink(index))
      return fail(
          Refused(archivePath_, QCoreApplication::translate("LessonUnpack",
                                                            "it holds a link (\"%1\"), which could point "
                                                            "anywhere on this computer.")
                                    .arg(name)));
    if (stat.size > quint64(PackageMaxBytes) || (declaredTotal += qint64(stat.size)) > PackageMaxBytes)
      return fail(Refused(
          archivePath_, QCoreApplication::translate("LessonUnpack", "its files would fill more than 4 GB.")));
    if (!sortMember(name, Member{index, qint64(stat.size), qint64(stat.comp_size)}) && foreign.isEmpty())
      foreign = name;
    return true;
  }

  // Keeps the member `name` as what it is: the lesson, the manifest, or an entry's file; a folder
  // is passed over. False when the name is none of these, or an entry's file comes twice.
  bool sortMember(const QString& name, const Member& member) {
    static const QRegularExpression fileEntry(QStringLiteral("^files/(\\d{3})/([^/]+)$"));
    static const QRegularExpression folderEntry(QStringLiteral("^files/(\\d{3}/)?$"));
    if (name == PackedLessonFile) {
      lessonMember_ = member;
    } else if (name == ManifestEntry) {
      manifestMember_ = member;
    } else if (!folderEntry.match(name).hasMatch()) {
      const QRegularExpressionMatch match = fileEntry.match(name);
      if (!match.hasMatch() || !IsSafeFileName(match.captured(2)) || files_.contains(name)) return false;
      files_.insert(name, member);
    }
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
      case Streamed::PastLimit: return fail(Refused(archivePath_, tooLarge));
      case Streamed::PastDeclared: return fail(grewPastDeclared());
      case Streamed::Damaged:
      case Streamed::NotWritten: break;
    }
    return fail(Damaged(archivePath_));
  }

  QString grewPastDeclared() const {
    return Refused(archivePath_,
                   QCoreApplication::translate("LessonUnpack",
                                               "a file in it grows past the size it declares, as in a "
                                               "damaged or doctored pack."));
  }

  bool readLesson() {
    QByteArray bytes;
    if (!readSmall(*lessonMember_, LargestLessonFile,
                   QCoreApplication::translate("LessonUnpack", "its lesson holds more than 400 entries."),
                   bytes))
      return false;
    if (bytes.size() < HeaderSize) return fail(Damaged(archivePath_));
    lesson_ = LessonFromBytes(bytes);
    return true;
  }

  // The manifest names each entry once, with the file the archive holds for it, and nothing else.
  bool readPlan() {
    QByteArray bytes;
    if (!readSmall(*manifestMember_, LargestManifest, Damaged(archivePath_), bytes)) return false;
    const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (lines.isEmpty() || lines.first() != ManifestFirstLine) return fail(manifestMismatch());
    plan_ = QList<std::optional<EntryPlan>>(lesson_.entries.size());
    QSet<QString> named;  // the archive's files the manifest names
    for (qsizetype i = 1; i < lines.size(); ++i)
      if (!planEntry(lines[i], named)) return fail(manifestMismatch());
    for (const auto& entry : std::as_const(plan_))
      if (!entry) return fail(manifestMismatch());
    return named.size() == files_.size() || fail(manifestMismatch());
  }

  QString manifestMismatch() const {
    return Refused(archivePath_, QCoreApplication::translate(
                                     "LessonUnpack", "its list of files does not match what it holds."));
  }

  // Plans the entry that the manifest's `line` is about, adding its file to `named`. False when the
  // line is not one Orvane writes, or its entry is planned already or not in the lesson, or it
  // names a file that the archive does not hold in that entry's folder.
  bool planEntry(const QString& line, QSet<QString>& named) {
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d{3}) (file (files/\\d{3}/[^/]+)|web|missing)$"));
    const QRegularExpressionMatch match = pattern.match(line);
    const int index = match.hasMatch() ? match.captured(1).toInt() - 1 : -1;
    if (index < 0 || index >= plan_.size() || plan_[index]) return false;
    const QString archiveName = match.captured(3);
    if (archiveName.isEmpty()) {
      plan_[index] = EntryPlan{kindWithoutFile(match.captured(2), lesson_.entries[index].path), {}};
      return true;
    }
    if (!files_.contains(archiveName) ||
        !archiveName.startsWith(QStringLiteral("files/") + EntryFolder(index)))
      return false;
    named.insert(archiveName);
    plan_[index] = EntryPlan{EntryPlan::File, archiveName};
    return true;
  }

  bool needsFolder() const {
    for (const auto& entry : plan_)
      if (entry->kind == EntryPlan::File || entry->kind == EntryPlan::LeftBehind) return true;
    return false;
  }

  // The lesson takes the first free number, and a name no other lesson in the library has.
  bool takeNumberAndName() {
    number_ = FirstFreeLessonNumber();
    if (number_ == 0)
      return fail(QCoreApplication::translate(
                      "LessonUnpack",
                      "All %1 lessons are in use, so Orvane cannot unpack another. Please delete a "
                      "lesson you no longer need, then try again.")
                      .arg(MaxLessons));
    lessonName_ = uniqueLessonName(lesson_.name.trimmed());
    return true;
  }

  // The lesson's own folder, made only when a file lies in it or is wanted there.
  bool makeFolder() {
    if (!needsFolder()) return true;
    folder_.madeParent = !QFileInfo::exists(LessonFilesFolder());
    folder_.path = makeUniqueFolder(lessonName_);
    if (folder_.path.isEmpty())
      return fail(QCoreApplication::translate(
                      "LessonUnpack",
                      "Orvane could not make a folder for the lesson's files in\n%1\n\nPlease "
                      "check that the lesson folder can be written, then try again.")
                      .arg(native(LessonFilesFolder())));
    return true;
  }

  // Where entry `index`'s file named `fileName` lies in the lesson's own folder.
  QString placeOf(int index, const QString& fileName) const {
    return QDir(folder_.path).filePath(EntryFolder(index) + QLatin1Char('/') + fileName);
  }

  // The files, each to its entry's folder, in play-list order.
  bool unpackFiles() {
    for (int i = 0; i < plan_.size(); ++i)
      if (plan_[i]->kind == EntryPlan::File && !unpackFile(i)) return false;
    return true;
  }

  // Entry `index`'s file goes to <folder>/NNN/<name>, both parts checked by the survey, and the
  // entry points at it.
  bool unpackFile(int index) {
    const QString subFolder = EntryFolder(index);
    if (!QDir(folder_.path).exists(subFolder) && !QDir(folder_.path).mkdir(subFolder))
      return fail(filesNotWritten());
    const QString target = placeOf(index, plan_[index]->archiveName.section(QLatin1Char('/'), 2));
    if (!storable(native(target))) return fail(PathTooLong(folder_.path));
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return fail(filesNotWritten());
    if (!copyMember(files_.value(plan_[index]->archiveName), out)) return false;
    lesson_.entries[index].path = native(target);
    ++result_.filesUnpacked;
    return true;
  }

  // Copies a file of the archive to `out`, stopping where it unpacks far larger than its packed
  // size; false, with the reason told, when it is not copied whole.
  bool copyMember(const Member& member, QFile& out) {
    const qint64 ratioLimit = std::max<qint64>(member.packedSize * PackageMaxRatio, 1024 * 1024);
    const Streamed streamed =
        streamMember(archive_.zip, member, ratioLimit,
                     [&out](const char* data, qint64 n) { return out.write(data, n) == n; });
    switch (streamed) {
      case Streamed::Whole: break;
      case Streamed::Damaged: return fail(Damaged(archivePath_));
      case Streamed::PastDeclared: return fail(grewPastDeclared());
      case Streamed::PastLimit:
        return fail(Refused(
            archivePath_,
            QCoreApplication::translate("LessonUnpack", "a file in it unpacks far larger than it claims.")));
      case Streamed::NotWritten: return fail(filesNotWritten());
    }
    if (!out.flush()) return fail(filesNotWritten());
    out.close();
    return true;
  }

  QString filesNotWritten() const { return CouldNotWrite(Writing::LessonFiles, folder_.path); }

  // An entry without its file points where the file would lie in the lesson's own folder: it shows
  // as missing, names the file it wants, and is found once the teacher puts the file there.
  bool pointLeftBehind() {
    for (int i = 0; i < plan_.size(); ++i) {
      LessonEntry& entry = lesson_.entries[i];
      if (plan_[i]->kind == EntryPlan::Blank) entry.path.clear();
      if (plan_[i]->kind != EntryPlan::LeftBehind) continue;
      const QString packedPath = entry.path;
      const QString place = native(placeOf(i, PackedFileName(FileNameOf(packedPath))));
      if (!storable(place)) return fail(PathTooLong(folder_.path));
      entry.path = place;
      result_.leftBehind.append({i + 1, entry.title, packedPath});
    }
    return true;
  }

  bool save() {
    lesson_.name = lessonName_;
    const StoreOutcome saved = SaveLesson(number_, lesson_);
    if (!saved.ok())
      return fail(QCoreApplication::translate(
                      "LessonUnpack",
                      "Orvane could not save the unpacked lesson in your lesson folder. Nothing was "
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
  Lesson lesson_;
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
