#include "LessonStamps.h"

#include "LessonStore.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace {
QHash<int, SlotSeen> seenSlots;

// Anything longer differs from every lesson file that can be read, whatever its bytes.
constexpr qint64 LongestLessonFile = HeaderSize + qint64(MaxPlayEntries + 1) * EntrySize;
}  // namespace

bool LessonFileStamp::operator==(const LessonFileStamp& other) const {
  if (exists != other.exists) return false;
  return !exists || (size == other.size && modified == other.modified && checksum == other.checksum);
}

QByteArray LessonChecksum(const char* bytes, qint64 size) {
  // It tells a colleague's save from ours, not a forgery: a fast hash of 128 bits (two seeds) is
  // enough, where a cryptographic one would slow every showing of a 400-entry lesson.
  const std::size_t halves[] = {qHashBits(bytes, std::size_t(size), 0x4f72766eu),
                                qHashBits(bytes, std::size_t(size), 0x616e6521u)};
  return QByteArray(reinterpret_cast<const char*>(halves), sizeof halves);
}

LessonFileStamp LessonFileOnDisk(LessonNumber number, QByteArray* bytes) {
  LessonFileStamp stamp;
  QFile file(LessonFilePath(number));
  if (!file.open(QIODevice::ReadOnly)) {
    stamp.exists = QFileInfo::exists(file.fileName());
    stamp.size = -1;
    return stamp;
  }
  const QByteArray read = file.read(LongestLessonFile);
  stamp.exists = true;
  stamp.size = file.size();
  stamp.modified = file.fileTime(QFileDevice::FileModificationTime);
  stamp.checksum = LessonChecksum(read.constData(), read.size());
  if (bytes) *bytes = read;
  return stamp;
}

void NoteSlotSeen(LessonNumber number, const LessonFileStamp& file, const QByteArray& lessonChecksum) {
  seenSlots.insert(number, SlotSeen{file, lessonChecksum});
}

void NoteSlotFree(LessonNumber number) { seenSlots.insert(number, SlotSeen{}); }

void ForgetSlot(LessonNumber number) { seenSlots.remove(number); }

void ForgetAllSlots() { seenSlots.clear(); }

const SlotSeen* SeenOfSlot(LessonNumber number) {
  const auto found = seenSlots.constFind(number);
  return found == seenSlots.cend() ? nullptr : &found.value();
}
