// Moves lessons between the lesson folder and CurrentLesson.
#include "Rwfilesdef.h"

#include "DiskWrite.h"
#include "LessonStamps.h"
#include "Places.h"
#include "SaveConflict.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtGlobal>
#include <algorithm>
#include <cstring>
#include <memory>

namespace {
ProblemReporter problemReporter;

// The one lesson file open inside a store call. Writes go to a QSaveFile, so the old file
// stays whole until the new one is complete and committed by CloseLessonFile.
std::unique_ptr<QFileDevice> LessonFileHandle;
bool writeFailed = false;

QString lessonFileName(const char* baseName) {
  return LessonFolder + QDir::separator() + QString::fromLatin1(baseName) + QStringLiteral(".VQL");
}

// A damaged file may hold a text field with no terminator: it is cut to the field's width
// so that no later reader runs past it.
template <std::size_t N>
void terminateField(char (&field)[N]) {
  if (std::memchr(field, 0, N) == nullptr) field[N - 1] = '\0';
}

}  // namespace

void NormaliseLessonHeader(LessonHeader& h) {
  if (h.ColourIndex < 0 || h.ColourIndex > 12) h.ColourIndex = 0;
  terminateField(h.Name);
  terminateField(h.Category);
  TrimTrailingBlanks(h.Category);
}

int32_t LessonFileSize = 0;

void SetProblemReporter(ProblemReporter reporter) { problemReporter = std::move(reporter); }

void SetLessonFolder() {
  PrepareUserFolders();
  LessonFolder = LessonFolderInUse();
  ForgetAllSlots();
}

void UseUsualLessonFolder() {
  PrepareUserFolders(true);
  LessonFolder = LessonFolderInUse();
  ForgetAllSlots();
}

QString LessonFilePath(int number) {
  char baseName[16];
  std::snprintf(baseName, sizeof baseName, "LES_%03d", number);
  return lessonFileName(baseName);
}

int32_t FileLength(const QFileDevice& file) {
  return static_cast<int32_t>(std::min<qint64>(file.size(), INT32_MAX));
}

bool OpenLessonFile(const char* baseName, char mode) {
  LessonFileSize = 0;
  const QString path = lessonFileName(baseName);
  // Only one lesson file is open at a time; a second open is refused, never allowed to drop
  // the handle of the first.
  if (LessonFileHandle) {
    if (ReportProblems == 1) ReportProblem(path, 2);
    return false;
  }
  std::unique_ptr<QFileDevice> file;
  bool opened;
  if (mode == 'C' || mode == 'c') {
    auto saveFile = std::make_unique<QSaveFile>(path);
    // Unbuffered, so that a full disk or a size limit fails the write itself, where it is seen,
    // instead of a buffer flush inside commit() that would still replace the old file.
    opened = saveFile->open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    file = std::move(saveFile);
  } else {
    auto readFile = std::make_unique<QFile>(path);
    // A folder of that name is not a lesson file: QFile refuses to open one, without a look at the
    // path first. Unbuffered: a read takes what it asks for, the 200 bytes of a header, not a
    // buffer's 16 KB.
    opened = readFile->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    file = std::move(readFile);
  }
  if (!opened) {
    if (ReportProblems == 1) ReportProblem(path, 1);
    return false;
  }
  LessonFileHandle = std::move(file);
  writeFailed = false;
  LessonFileSize = FileLength(*LessonFileHandle);
  return true;
}

bool CloseLessonFile() {
  if (!LessonFileHandle) return false;
  std::unique_ptr<QFileDevice> file = std::move(LessonFileHandle);
  if (auto* saveFile = qobject_cast<QSaveFile*>(file.get())) {
    if (writeFailed) {
      saveFile->cancelWriting();
      saveFile->commit();
      return false;
    }
    return saveFile->commit();
  }
  file->close();
  return true;
}

namespace {
// Opens lesson `number` for reading and returns how many records it holds, or -1 when it is no
// lesson: missing, shorter than a header, or with more records than memory holds (such a file is
// refused whole, so a later save cannot cut it short). The file stays open on success.
qint64 openLessonForReading(uint16_t number) {
  if (number == 0 || number > MaxLessons) return -1;
  char baseName[16];
  std::snprintf(baseName, sizeof baseName, "LES_%03d", int(number));
  if (!OpenLessonFile(baseName, 'r')) return -1;
  if (LessonFileSize < HeaderSize) {
    CloseLessonFile();
    return -1;
  }
  const qint64 count = (LessonFileSize - HeaderSize) / EntrySize;
  if (count > MaxPlayEntries) {
    CloseLessonFile();
    if (ReportProblems == 1) ReportProblem(LessonFilePath(number), 1);
    return -1;
  }
  return count;
}
}  // namespace

namespace {
// Reads the header and `count` entries of the open lesson file into `scratch`, then copies them
// into `lesson` with their fields terminated; a short read leaves `lesson` as it was.
bool readOpenLesson(qint64 count, LessonRecord& scratch, LessonRecord& lesson) {
  const qint64 bytes = HeaderSize + count * EntrySize;
  if (LessonFileHandle->read(reinterpret_cast<char*>(&scratch), bytes) != bytes) return false;
  if (&scratch != &lesson) std::memcpy(&lesson, &scratch, static_cast<std::size_t>(bytes));
  lesson.EntryCount = static_cast<uint32_t>(count);
  for (qint64 i = 0; i < count; ++i) {
    terminateField(lesson.entries[i].Title);
    terminateField(lesson.entries[i].Path);
  }
  return true;
}
}  // namespace

bool ReadLesson(uint16_t number, bool withEntries) {
  if (number == 0 || number > MaxLessons) return false;
  const qint64 count = openLessonForReading(number);
  bool result = count >= 0;
  const qint64 bytes = HeaderSize + std::max<qint64>(count, 0) * EntrySize;
  LessonFileStamp stamp;
  if (result && withEntries) {
    // Read into a scratch copy, so that a short read leaves the lesson in memory whole.
    static LessonRecord scratch;
    result = readOpenLesson(count, scratch, CurrentLesson);
    if (result) {
      // The bytes past the last whole entry count for the file's checksum too.
      char tail[EntrySize];
      const qint64 tailSize = LessonFileHandle->read(tail, sizeof tail);
      const char* raw = reinterpret_cast<const char*>(&scratch);
      QByteArray checksum;
      if (tailSize > 0)
        checksum =
            LessonChecksum(QByteArray(raw, bytes).append(tail, tailSize).constData(), bytes + tailSize);
      else
        checksum = LessonChecksum(raw, bytes);
      stamp = {true, LessonFileSize, LessonFileHandle->fileTime(QFileDevice::FileModificationTime), checksum};
    }
  }
  CloseLessonFile();
  if (!withEntries) return result;
  NormaliseLessonHeader(CurrentLesson.header);
  // What a later save of this lesson compares the file with.
  if (result)
    NoteSlotSeen(number, stamp, LessonChecksum(reinterpret_cast<const char*>(&CurrentLesson), bytes));
  else if (QFileInfo::exists(LessonFilePath(number)))
    ForgetSlot(number);
  else
    NoteSlotFree(number);
  return result;
}

bool ReadLessonInto(uint16_t number, LessonRecord& lesson) {
  const qint64 count = openLessonForReading(number);
  bool result = count >= 0 && readOpenLesson(count, lesson, lesson);
  CloseLessonFile();
  if (result) NormaliseLessonHeader(lesson.header);
  return result;
}

bool ReadLessonHeader(uint16_t number, LessonHeader& header) {
  bool result = openLessonForReading(number) >= 0;
  if (result) {
    LessonHeader scratch;
    if (LessonFileHandle->read(reinterpret_cast<char*>(&scratch), HeaderSize) == HeaderSize) {
      NormaliseLessonHeader(scratch);
      header = scratch;
    } else {
      result = false;
    }
  }
  CloseLessonFile();
  return result;
}

namespace {
// An installed copy whose lesson folder cannot be written says why, unless the file already
// holds exactly the lesson in memory (the Run screen writes back what it read).
bool savingRefused(uint16_t number, const char* bytes, qint64 size) {
  const QString why = WhyLessonsCannotBeSaved();
  if (why.isEmpty()) return false;
  QFile file(LessonFilePath(number));
  if (file.open(QIODevice::ReadOnly) && file.size() == size && file.readAll() == QByteArray(bytes, size))
    return true;
  ReportProblemText(QStringLiteral("Lesson %1 has not been saved.\n\n%2\n\nThe lesson stays as it is on the "
                                   "screen until Orvane is closed.")
                        .arg(number)
                        .arg(why),
                    QStringLiteral("Lesson not saved"));
  return true;
}

// Writes the lesson in memory to slot `number` as it stands, and notes what is now on disk.
bool writeLessonFile(int number, const char* bytes, qint64 size) {
  char baseName[16];
  std::snprintf(baseName, sizeof baseName, "LES_%03d", number);
  if (!OpenLessonFile(baseName, 'c')) return false;
  // Any failure leaves the old lesson file whole: the new one is never put in its place.
  if (!WriteToDisk(*LessonFileHandle, bytes, size)) writeFailed = true;
  if (!CloseLessonFile()) {
    if (ReportProblems == 1) ReportProblem(LessonFilePath(number), 1);
    return false;
  }
  const QByteArray checksum = LessonChecksum(bytes, size);
  NoteSlotSeen(number, {true, size, QFileInfo(LessonFilePath(number)).lastModified(), checksum}, checksum);
  return true;
}
}  // namespace

void WriteLesson(uint16_t number) { SaveLesson(number); }

int SaveLesson(uint16_t number) {
  if (number == 0 || number > MaxLessons) return 0;
  const uint32_t count = std::min<uint32_t>(CurrentLesson.EntryCount, MaxPlayEntries);
  const qint64 bytes = HeaderSize + qint64(count) * EntrySize;
  const char* lesson = reinterpret_cast<const char*>(&CurrentLesson);
  if (savingRefused(number, lesson, bytes)) return 0;
  // Keep both moves the lesson to a free slot, which is looked at in turn: another computer may
  // have taken it in the meantime.
  int slot = number;
  for (int next = SlotForSave(slot, lesson, bytes); next != slot; next = SlotForSave(slot, lesson, bytes)) {
    if (next == 0) return 0;
    slot = next;
  }
  if (!writeLessonFile(slot, lesson, bytes)) return 0;
  if (slot != number && CurrentLessonNumber == number) CurrentLessonNumber = slot;
  return slot;
}

void ReportProblemText(const QString& content, const QString& title) {
  if (problemReporter)
    problemReporter(content, title);
  else
    qWarning("%s: %s", qUtf8Printable(title), qUtf8Printable(content));
}

void ReportProblem(const QString& subject, uint16_t number) {
  QString content = QStringLiteral("Orvane cannot open file '%1' - there may be a problem.").arg(subject);
  const QString title = QStringLiteral("Problem %1: CAN'T FIND FILE").arg(number);
  LessonFileSize = 0;
  content += QStringLiteral("\nPlease make a note of this problem & contact the ");
  content += QStringLiteral("HelpLine as soon as possible for guidance.\nThank you.");
  ReportProblemText(content, title);
}

bool AnyLessonExists() { return LessonSlots::List().Any(); }

int FirstFreeLessonNumber() {
  const int number = LessonSlots::List().FirstFree();
  // The lesson that is saved there next is a new one: it is saved unless another computer takes
  // the slot first.
  if (number != 0) NoteSlotFree(number);
  return number;
}

bool RemoveLessonFile(int number) {
  const QString file = LessonFilePath(number);
  // Gone already counts as removed.
  if (!QFile::remove(file) && QFileInfo::exists(file)) return false;
  NoteSlotFree(number);
  return true;
}

namespace {
// A save writes "LES_nnn.VQL" to "LES_nnn.VQL.XXXXXX" first; a save that was killed leaves it.
// Told by hand: this runs at every start, and a pattern would bring in the pattern engine.
bool isLeftoverSaveFile(QStringView name) {
  const qsizetype digits = name.size() - qsizetype(sizeof "LES_.VQL.XXXXXX" - 1);
  if ((digits != 3 && digits != 4) || !name.startsWith(u"LES_") || name.mid(4 + digits, 5) != u".VQL.")
    return false;
  const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
  const auto isLetterOrDigit = [&](QChar c) {
    return isDigit(c) || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
  };
  return std::all_of(name.begin() + 4, name.begin() + 4 + digits, isDigit) &&
         std::all_of(name.end() - 6, name.end(), isLetterOrDigit);
}
}  // namespace

int RemoveLeftoverSaveFiles(const QDateTime& olderThan) {
  int removed = 0;
  QDirIterator files(LessonFolder, QDir::Files | QDir::Hidden);
  while (files.hasNext()) {
    const QFileInfo file = files.nextFileInfo();
    if (!isLeftoverSaveFile(file.fileName()) || file.lastModified() >= olderThan) continue;
    if (QFile::remove(file.absoluteFilePath())) ++removed;
  }
  return removed;
}
