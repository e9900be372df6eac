#include "SaveConflict.h"

#include "LessonStamps.h"
#include "Rwfilesdef.h"

#include <cstring>

namespace {
SaveConflictQuestion conflictQuestion;

QString nameInHeader(const QByteArray& bytes) {
  if (bytes.size() < HeaderSize) return QString();
  LessonHeader header;
  std::memcpy(&header, bytes.constData(), HeaderSize);
  NormaliseLessonHeader(header);
  return FromAnsi(header.Name);
}

void reportNoFreeSlot(const SaveConflict& conflict) {
  ReportProblemText(QStringLiteral("Lesson %1 has not been saved.\n\nIt was changed on another computer, and "
                                   "all %2 lessons are in use, so Orvane cannot keep both. Please delete a "
                                   "lesson you no longer need, then save again.\n\nThe lesson stays as it "
                                   "is on the screen until Orvane is closed.")
                        .arg(conflict.number)
                        .arg(MaxLessons),
                    QStringLiteral("Lesson not saved"));
}
}  // namespace

void SetSaveConflictQuestion(SaveConflictQuestion question) { conflictQuestion = std::move(question); }

int SlotForSave(int number, const char* bytes, qint64 size) {
  const SlotSeen* seen = SeenOfSlot(number);
  // A slot never read whole, saved or found free here is saved as it always was.
  if (!seen) return number;
  QByteArray onDisk;
  const LessonFileStamp now = LessonFileOnDisk(number, &onDisk);
  // Something in the way that is no lesson file at all is no other computer's save: the save fails
  // on it and says so, as it always has.
  if (now == seen->file || (now.exists && now.size < 0)) return number;
  // The lesson in memory is byte for byte what was read, and only the disk changed (the Run screen
  // writes back the lesson it showed): writing it would silently undo the other computer's save,
  // and nothing of ours is lost by leaving the file as it is.
  if (!seen->lessonChecksum.isEmpty() && LessonChecksum(bytes, size) == seen->lessonChecksum) return 0;

  SaveConflict conflict;
  conflict.number = number;
  conflict.ourName = nameInHeader(QByteArray::fromRawData(bytes, size));
  conflict.deleted = !now.exists;
  conflict.appeared = now.exists && !seen->file.exists;
  if (!conflict.deleted) {
    conflict.otherName = nameInHeader(onDisk);
    conflict.otherSaved = now.modified;
    conflict.keptAs = FirstFreeLessonNumber();
  }
  const SaveConflictAnswer answer =
      conflictQuestion ? conflictQuestion(conflict) : SaveConflictAnswer::KeepBoth;
  if (conflict.deleted || answer == SaveConflictAnswer::Replace) return number;
  // Keep both: the other computer's file stays where it is, untouched, and ours moves. The other
  // computer may be saving that file again right now, and its teacher finds the lesson under its
  // number; ours is in memory, whole, and is written afresh wherever it goes.
  if (conflict.keptAs == 0) reportNoFreeSlot(conflict);
  return conflict.keptAs;
}
