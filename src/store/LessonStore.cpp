// Reads lessons from the lesson folder and saves them there.
#include "LessonStore.h"

#include "DiskWrite.h"
#include "LessonFolderChoice.h"
#include "LessonImage.h"
#include "LessonStamps.h"
#include "LessonText.h"
#include "LessonVersions.h"
#include "Places.h"
#include "SaveConflict.h"
#include "SlotLock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QThread>
#include <QtGlobal>
#include <algorithm>
#include <cstring>
#include <memory>

namespace {
// The one lesson file open for reading inside a store call. Saves write through a QSaveFile of
// their own (writeLessonFile).
std::unique_ptr<QFile> lessonFileHandle;

QString lessonFileName(const char* baseName) {
  return LessonFolder() + QDir::separator() + QString::fromLatin1(baseName) + QStringLiteral(".VQL");
}

// A damaged file may hold a text field with no terminator: it is cut to the field's width
// so that no later reader runs past it.
template <std::size_t N>
void terminateField(char (&field)[N]) {
  if (std::memchr(field, 0, N) == nullptr) field[N - 1] = '\0';
}

}  // namespace

void NormaliseLessonHeader(LessonHeader& h) {
  if (h.colourIndex < 0 || h.colourIndex > 12) h.colourIndex = 0;
  terminateField(h.name);
  terminateField(h.category);
  TrimTrailingBlanks(h.category);
}

int32_t lessonFileSize = 0;

void SetLessonFolder() {
  PrepareUserFolders();
  ChooseLessonFolder(LessonFolderInUse());
  ForgetAllSlots();
}

void UseUsualLessonFolder() {
  PrepareUserFolders(true);
  ChooseLessonFolder(LessonFolderInUse());
  ForgetAllSlots();
}

QString LessonFilePath(LessonNumber number) {
  char baseName[16];
  std::snprintf(baseName, sizeof baseName, "LES_%03d", number);
  return lessonFileName(baseName);
}

int32_t FileLength(const QFileDevice& file) {
  return static_cast<int32_t>(std::min<qint64>(file.size(), INT32_MAX));
}

bool OpenLessonFile(const char* baseName) {
  lessonFileSize = 0;
  const QString path = lessonFileName(baseName);
  // Only one lesson file is open at a time; a second open is refused, never allowed to drop
  // the handle of the first.
  if (lessonFileHandle) {
    if (ProblemReportsOn()) ReportProblem(path, FileProblem::AlreadyOpen);
    return false;
  }
  auto file = std::make_unique<QFile>(path);
  // A folder of that name is not a lesson file: QFile refuses to open one, without a look at the
  // path first. Unbuffered: a read takes what it asks for, the 200 bytes of a header, not a
  // buffer's 16 KB.
  if (!file->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
    if (ProblemReportsOn()) ReportProblem(path, FileProblem::CannotOpen);
    return false;
  }
  lessonFileHandle = std::move(file);
  lessonFileSize = FileLength(*lessonFileHandle);
  return true;
}

bool CloseLessonFile() {
  if (!lessonFileHandle) return false;
  lessonFileHandle.reset();
  return true;
}

namespace {
// Opens lesson `number` for reading and returns how many records it holds, or -1 when it is no
// lesson: missing, shorter than a header, or with more records than memory holds (such a file is
// refused whole, so a later save cannot cut it short). The file stays open on success.
qint64 openLessonForReading(LessonNumber number) {
  if (number == 0 || number > MaxLessons) return -1;
  char baseName[16];
  std::snprintf(baseName, sizeof baseName, "LES_%03d", number);
  if (!OpenLessonFile(baseName)) return -1;
  if (lessonFileSize < HeaderSize) {
    CloseLessonFile();
    return -1;
  }
  const qint64 count = (lessonFileSize - HeaderSize) / EntrySize;
  if (count > MaxPlayEntries) {
    CloseLessonFile();
    if (ProblemReportsOn()) ReportProblem(LessonFilePath(number), FileProblem::CannotOpen);
    return -1;
  }
  return count;
}
}  // namespace

namespace {
// Reads the header and `count` entries of the open lesson file; empty on a short read.
QByteArray readOpenLesson(qint64 count) {
  const qint64 bytes = LessonFileBytes(count);
  QByteArray image = lessonFileHandle->read(bytes);
  if (image.size() != bytes) return {};
  return image;
}

// Cuts each text field of an image at its width, as every reader sees it.
void terminateFields(LessonRecord& lesson) {
  NormaliseLessonHeader(lesson.header);
  for (uint32_t i = 0; i < lesson.entryCount; ++i) {
    terminateField(lesson.entries[i].title);
    terminateField(lesson.entries[i].path);
  }
}
}  // namespace

std::optional<Lesson> ReadLesson(LessonNumber number) {
  if (!IsLessonNumber(number)) return std::nullopt;
  const qint64 count = openLessonForReading(number);
  QByteArray image;
  LessonFileStamp stamp;
  if (count >= 0) {
    image = readOpenLesson(count);
    if (!image.isEmpty()) {
      // The bytes past the last whole entry count for the file's checksum too.
      const QByteArray tail = lessonFileHandle->read(EntrySize);
      const QByteArray checksum =
          tail.isEmpty() ? LessonChecksum(image.constData(), image.size())
                         : LessonChecksum((image + tail).constData(), image.size() + tail.size());
      stamp = {true, lessonFileSize, lessonFileHandle->fileTime(QFileDevice::FileModificationTime), checksum};
    }
  }
  CloseLessonFile();
  if (image.isEmpty()) {
    if (QFileInfo::exists(LessonFilePath(number)))
      ForgetSlot(number);
    else
      NoteSlotFree(number);
    return std::nullopt;
  }
  Lesson lesson = LessonFromBytes(image);
  // What a later save of this lesson compares the file with: the lesson as it is read.
  const QByteArray read = LessonBytes(lesson);
  NoteSlotSeen(number, stamp, LessonChecksum(read.constData(), read.size()));
  return lesson;
}

bool HoldsLesson(LessonNumber number) {
  if (!IsLessonNumber(number)) return false;
  const bool holds = openLessonForReading(number) >= 0;
  CloseLessonFile();
  return holds;
}

bool ReadLessonInto(LessonNumber number, LessonRecord& lesson) {
  if (!IsLessonNumber(number)) return false;
  const qint64 count = openLessonForReading(number);
  const QByteArray image = count >= 0 ? readOpenLesson(count) : QByteArray();
  CloseLessonFile();
  if (image.isEmpty()) return false;
  std::memcpy(&lesson, image.constData(), std::size_t(image.size()));
  lesson.entryCount = uint32_t(count);
  terminateFields(lesson);
  return true;
}

std::optional<Lesson> ReadLessonHeading(LessonNumber number) {
  if (!IsLessonNumber(number)) return std::nullopt;
  std::optional<Lesson> heading;
  if (openLessonForReading(number) >= 0) {
    LessonHeader header;
    if (lessonFileHandle->read(reinterpret_cast<char*>(&header), HeaderSize) == HeaderSize)
      heading = LessonFromHeader(header);
  }
  CloseLessonFile();
  return heading;
}

namespace {
QString folderShown() { return QDir::toNativeSeparators(LessonFolder()); }

StoreOutcome done(LessonNumber number, bool written) {
  StoreOutcome outcome;
  outcome.slot = number;
  outcome.written = written;
  return outcome;
}

StoreOutcome failure(StoreProblem problem, const QString& why, const QString& where = folderShown()) {
  StoreOutcome outcome;
  outcome.problem = problem;
  outcome.why = why;
  outcome.where = where;
  return outcome;
}

bool sameAsOnDisk(LessonNumber number, const char* bytes, qint64 size) {
  QFile file(LessonFilePath(number));
  return file.open(QIODevice::ReadOnly) && file.size() == size && file.readAll() == QByteArray(bytes, size);
}

QString folderGoneText() {
  return QCoreApplication::translate(
      "LessonStore",
      "The lesson folder cannot be found. If it is on a network, the network or the computer "
      "that shares it may be down; if it is on a USB stick, the stick may have been taken "
      "out.");
}

// Plain words for a write that failed, with what the system said.
QString whyWriteFailed(const QFileDevice& file) {
  QString why;
  if (!QFileInfo(LessonFolder()).isDir())
    return folderGoneText();
  else if (file.error() == QFileDevice::ResourceError)
    why = QCoreApplication::translate("LessonStore", "The disk is full.");
  else if (file.error() == QFileDevice::OpenError || file.error() == QFileDevice::PermissionsError)
    why = QCoreApplication::translate(
        "LessonStore",
        "Orvane cannot write in the lesson folder: it may be read-only, or not allow changes.");
  else
    why = QCoreApplication::translate("LessonStore",
                                      "The disk or the network failed while the lesson was being written.");
  if (!file.errorString().isEmpty())
    why += QCoreApplication::translate("LessonStore", " (The computer says: %1.)").arg(file.errorString());
  return why;
}

// Writes the lesson's bytes as slot `number`'s file and notes what is now on disk. The old file stays
// whole until the new one is complete and on disk.
StoreOutcome writeLessonFile(LessonNumber number, const char* bytes, qint64 size) {
  const QString path = LessonFilePath(number);
  KeepLessonVersion(number, QByteArrayView(bytes, size));  // never stops the save (LessonVersions.h)
  QSaveFile file(path);
  // Unbuffered, so that a full disk or a size limit fails the write itself, where it is seen,
  // instead of a buffer flush inside commit() that would still replace the old file.
  const bool opened = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
  if (opened && !WriteToDisk(file, bytes, size)) {
    // What failed is kept before cancelling, which would overwrite it.
    const QString why = whyWriteFailed(file);
    file.cancelWriting();
    file.commit();
    return failure(StoreProblem::WriteFailed, why, QDir::toNativeSeparators(path));
  }
  if (!opened)
    return failure(StoreProblem::WriteFailed, whyWriteFailed(file), QDir::toNativeSeparators(path));
  // Some network shares refuse to replace a file for the moment another computer has it open, to read
  // it: the new file is written again a few times before the save counts as failed.
  for (int retry = 0; !file.commit(); ++retry) {
    if (file.error() != QFileDevice::RenameError || retry == 4 || !QFileInfo(LessonFolder()).isDir())
      return failure(StoreProblem::WriteFailed, whyWriteFailed(file), QDir::toNativeSeparators(path));
    QThread::msleep(50 << retry);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !WriteToDisk(file, bytes, size)) {
      const QString why = whyWriteFailed(file);
      file.cancelWriting();
      file.commit();
      return failure(StoreProblem::WriteFailed, why, QDir::toNativeSeparators(path));
    }
  }
  const QByteArray checksum = LessonChecksum(bytes, size);
  NoteSlotSeen(number, {true, size, QFileInfo(path).lastModified(), checksum}, checksum);
  return done(number, true);
}

StoreOutcome lockFailure(const SlotLock& lock, SlotLock::Outcome taken, LessonNumber number) {
  const QString file = QDir::toNativeSeparators(LessonFilePath(number));
  if (taken == SlotLock::Outcome::Cancelled)
    return failure(
        StoreProblem::Cancelled,
        QCoreApplication::translate(
            "LessonStore", "You stopped the wait for another computer that was working on this lesson."));
  if (lock.busy()) return failure(StoreProblem::Busy, lock.why(), file);
  return failure(QFileInfo(LessonFolder()).isDir() ? StoreProblem::WriteFailed : StoreProblem::FolderMissing,
                 lock.why(), file);
}

// Takes the first free slot for a new lesson file: its lock, then its file, made exclusively, so that
// two computers can never be given the same one. 0 when none is free; `lock` then holds nothing.
int claimFreeSlot(std::unique_ptr<SlotLock>& lock, StoreOutcome& problem) {
  const LessonSlots listed = LessonSlots::list();
  for (int number = 1; number <= MaxLessons; ++number) {
    if (listed.taken(number)) continue;
    lock = std::make_unique<SlotLock>(number);
    if (const SlotLock::Outcome taken = lock->take(); taken != SlotLock::Outcome::Taken) {
      problem = lockFailure(*lock, taken, number);
      lock.reset();
      return 0;
    }
    QFile claim(LessonFilePath(number));
    if (claim.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return number;
    lock.reset();
    if (!QFileInfo(LessonFolder()).isDir()) {
      problem = failure(StoreProblem::FolderMissing, folderGoneText());
      return 0;
    }
  }
  return 0;
}

// A claimed slot whose save then failed is given back, so that no empty lesson file stays behind.
void giveBackClaim(LessonNumber number) {
  if (QFileInfo(LessonFilePath(number)).size() == 0) QFile::remove(LessonFilePath(number));
  NoteSlotFree(number);
}
}  // namespace

StoreOutcome SaveLessonFile(LessonNumber number, QByteArrayView image) {
  if (!IsLessonNumber(number))
    return failure(StoreProblem::WriteFailed,
                   QCoreApplication::translate("LessonStore", "There is no lesson number %1.").arg(number));
  const char* bytes = image.data();
  const qint64 size = image.size();
  // A folder that was refused at start may have come back (a share that was down) since.
  const QFileInfo folder(LessonFolder());
  if (const QString why = WhyLessonsCannotBeSaved();
      !why.isEmpty() && !(folder.isDir() && folder.isWritable())) {
    if (sameAsOnDisk(number, bytes, size)) return done(number, false);
    return failure(StoreProblem::FolderRefused, why);
  }
  if (!folder.isDir()) return failure(StoreProblem::FolderMissing, folderGoneText());

  auto lock = std::make_unique<SlotLock>(number);
  if (const SlotLock::Outcome taken = lock->take(); taken != SlotLock::Outcome::Taken)
    return lockFailure(*lock, taken, number);
  const SaveVerdict verdict = DecideSave(number, bytes, size);
  if (verdict.decision == SaveDecision::Unchanged) return done(number, false);
  int slot = number;
  bool claimed = false;
  if (verdict.decision == SaveDecision::KeepBoth) {
    lock.reset();
    StoreOutcome problem = failure(StoreProblem::NoFreeSlot, NoFreeSlotText(number));
    slot = claimFreeSlot(lock, problem);
    if (slot == 0) return problem;
    claimed = true;
  } else if (!QFileInfo::exists(LessonFilePath(number))) {
    // A slot believed free is claimed as any free slot is: made exclusively, so that a copy of Orvane
    // that takes no locks cannot be given it at the same moment.
    QFile claim(LessonFilePath(number));
    claimed = claim.open(QIODevice::WriteOnly | QIODevice::NewOnly);
  }
  StoreOutcome outcome = writeLessonFile(slot, bytes, size);
  if (!outcome.ok()) {
    if (claimed) giveBackClaim(slot);
    return outcome;
  }
  lock.reset();
  if (verdict.conflict.deleted) TellSavedAfterDelete(verdict.conflict);
  return outcome;
}

StoreOutcome SaveLesson(LessonNumber number, const Lesson& lesson) {
  return SaveLessonFile(number, LessonBytes(lesson));
}

QString LessonNotSavedText(const StoreOutcome& outcome, const QString& lessonName) {
  return QCoreApplication::translate("LessonStore",
                                     "The lesson \"%1\" has NOT been saved.\n\n%2\n\nWhere: %3")
      .arg(lessonName, outcome.why, outcome.where);
}

int WriteLessonFile(LessonNumber number, QByteArrayView bytes) {
  if (!IsLessonNumber(number) || bytes.size() < HeaderSize) return 0;
  const StoreOutcome outcome = SaveLessonFile(number, bytes);
  if (!outcome.ok() && outcome.problem != StoreProblem::Cancelled)
    ReportProblemText(LessonNotSavedText(outcome, LessonFromBytes(bytes.first(HeaderSize)).name),
                      QCoreApplication::translate("LessonStore", "Lesson not saved"));
  return outcome.ok() ? outcome.slot : 0;
}

bool WriteLessonCopy(const QString& path, const Lesson& lesson, QString* why) {
  const QByteArray bytes = LessonBytes(lesson);
  QSaveFile file(path);
  if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
      WriteToDisk(file, bytes.constData(), bytes.size()) && file.commit())
    return true;
  if (why) *why = file.errorString();
  file.cancelWriting();
  return false;
}

bool AnyLessonExists() { return LessonSlots::list().any(); }

int FirstFreeLessonNumber() {
  const int number = LessonSlots::list().firstFree();
  // The lesson that is saved there next is a new one: it is saved unless another computer takes
  // the slot first.
  if (number != 0) NoteSlotFree(number);
  return number;
}

QString ChangedElsewhereText(LessonNumber number) {
  const SlotSeen* seen = SeenOfSlot(number);
  if (!seen) return QString();
  QByteArray onDisk;
  const LessonFileStamp now = LessonFileOnDisk(number, &onDisk);
  if (now == seen->file || !now.exists) return QString();
  const QString name =
      onDisk.size() >= HeaderSize ? LessonFromBytes(onDisk.first(HeaderSize)).name : QString();
  const QString when = QLocale().toString(now.modified.toLocalTime(), QLocale::ShortFormat);
  if (!seen->file.exists)
    return QCoreApplication::translate(
               "LessonStore",
               "Another computer saved the lesson \"%1\" as lesson %2 at %3, after Orvane looked here.")
        .arg(name, QString::number(number), when);
  return QCoreApplication::translate(
             "LessonStore",
             "Lesson %1 was changed or replaced on another computer at %2, after Orvane opened it "
             "here: it is now called \"%3\".")
      .arg(QString::number(number), when, name);
}

StoreOutcome RemoveLesson(LessonNumber number) {
  const QString file = LessonFilePath(number);
  if (!QFileInfo(LessonFolder()).isDir()) return failure(StoreProblem::FolderMissing, folderGoneText());
  SlotLock lock(number);
  if (const SlotLock::Outcome taken = lock.take(); taken != SlotLock::Outcome::Taken)
    return lockFailure(lock, taken, number);
  // Only the lesson the teacher sees is deleted, never one another computer put in its place.
  if (const QString changed = ChangedElsewhereText(number); !changed.isEmpty())
    return failure(StoreProblem::ChangedElsewhere, changed, QDir::toNativeSeparators(file));
  // Gone already counts as removed; `written` says whether this call removed it.
  const bool removed = QFile::remove(file);
  if (!removed && QFileInfo::exists(file))
    return failure(
        StoreProblem::RemoveFailed,
        QCoreApplication::translate("LessonStore",
                                    "Its file cannot be removed. It may be in use by another program, or the "
                                    "lesson folder may not allow changes."),
        QDir::toNativeSeparators(file));
  NoteSlotFree(number);
  return done(number, removed);
}

namespace {
// Names told by hand: this runs at every start, and a pattern would bring in the pattern engine.
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The digits of a slot's file name at the start of `name` ("LES_nnn.VQL" or "LES_nnnn.VQL"), with
// what follows it; 0 when `name` does not start so.
qsizetype slotFileLength(QStringView name) {
  if (!name.startsWith(u"LES_")) return 0;
  qsizetype digits = 0;
  while (4 + digits < name.size() && isDigit(name[4 + digits])) ++digits;
  if ((digits != 3 && digits != 4) || name.mid(4 + digits, 4) != u".VQL") return 0;
  return 4 + digits + 4;
}

// A save writes "LES_nnn.VQL" to "LES_nnn.VQL.XXXXXX" first; a save that was killed leaves it.
bool isLeftoverSaveFile(QStringView name) {
  const qsizetype slot = slotFileLength(name);
  if (slot == 0 || name.size() != slot + 7 || name[slot] != u'.') return false;
  return std::all_of(name.begin() + slot + 1, name.end(), [](QChar c) {
    return isDigit(c) || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
  });
}

bool isLeftoverLock(QStringView name) {
  const qsizetype slot = slotFileLength(name);
  if (slot == 0) return false;
  const QStringView rest = name.mid(slot);
  return rest == u".lock" || rest == u".lock.break";
}
}  // namespace

int RemoveLeftoverSaveFiles(const QDateTime& olderThan) {
  // A killed save also leaves its lock, a folder ("LES_nnn.VQL.lock", or ".lock.break" while
  // taking one over) whose owner file a live owner renews every few seconds.
  const QDir folder(LessonFolder());
  int removed = 0;
  QDirIterator entries(LessonFolder(), QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
  while (entries.hasNext()) {
    const QFileInfo file = entries.nextFileInfo();
    if (file.isDir() && isLeftoverLock(file.fileName())) {
      const QFileInfo owner(file.absoluteFilePath() + QStringLiteral("/owner"));
      if ((owner.exists() ? owner.lastModified() : file.lastModified()) >= olderThan) continue;
      QFile::remove(owner.absoluteFilePath());
      if (folder.rmdir(file.fileName())) ++removed;
    } else if (file.isFile() && isLeftoverSaveFile(file.fileName()) && file.lastModified() < olderThan) {
      if (QFile::remove(file.absoluteFilePath())) ++removed;
    }
  }
  return removed;
}
