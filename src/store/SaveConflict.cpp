#include "SaveConflict.h"

#include "LessonStamps.h"
#include "LessonStore.h"

#include <cstring>

#include <QCoreApplication>

namespace {
SaveConflictQuestion conflictQuestion;

QString nameInHeader(const QByteArray& bytes) {
  if (bytes.size() < HeaderSize) return QString();
  LessonHeader header;
  std::memcpy(&header, bytes.constData(), HeaderSize);
  NormaliseLessonHeader(header);
  return FromAnsi(header.name);
}

}  // namespace

void SetSaveConflictQuestion(SaveConflictQuestion question) { conflictQuestion = std::move(question); }

QString NoFreeSlotText(LessonNumber number) {
  return QCoreApplication::translate(
             "SaveConflict",
             "It was changed on another computer, and all %1 lessons are in use, so Orvane cannot keep "
             "both lesson %2 and yours. Please delete a lesson you no longer need, then save again.")
      .arg(MaxLessons)
      .arg(number);
}

void TellSavedAfterDelete(const SaveConflict& conflict) {
  if (conflictQuestion) conflictQuestion(conflict);
}

SaveVerdict DecideSave(LessonNumber number, const char* bytes, qint64 size) {
  SaveVerdict verdict;
  const SlotSeen* seen = SeenOfSlot(number);
  // A slot never read whole, saved or found free here is saved as it always was.
  if (!seen) return verdict;
  QByteArray onDisk;
  const LessonFileStamp now = LessonFileOnDisk(number, &onDisk);
  // Something in the way that is no lesson file at all is no other computer's save: the save fails
  // on it and says so, as it always has.
  if (now == seen->file || (now.exists && now.size < 0)) return verdict;
  // The lesson in memory is byte for byte what was read, and only the disk changed (the Run screen
  // writes back the lesson it showed): writing it would silently undo the other computer's save,
  // and nothing of ours is lost by leaving the file as it is.
  if (!seen->lessonChecksum.isEmpty() && LessonChecksum(bytes, size) == seen->lessonChecksum) {
    verdict.decision = SaveDecision::Unchanged;
    return verdict;
  }

  SaveConflict& conflict = verdict.conflict;
  conflict.number = number;
  conflict.ourName = nameInHeader(QByteArray::fromRawData(bytes, size));
  conflict.deleted = !now.exists;
  conflict.appeared = now.exists && !seen->file.exists;
  // Nothing else is there to keep: ours is saved in its place, and the teacher told once it is.
  if (conflict.deleted) return verdict;
  conflict.otherName = nameInHeader(onDisk);
  conflict.otherSaved = now.modified;
  conflict.keptAs = FirstFreeLessonNumber();
  const SaveConflictAnswer answer =
      conflictQuestion ? conflictQuestion(conflict) : SaveConflictAnswer::KeepBoth;
  // Keep both: the other computer's file stays where it is, untouched, and ours moves. The other
  // computer may be saving that file again right now, and its teacher finds the lesson under its
  // number; ours is in memory, whole, and is written afresh wherever it goes.
  if (answer == SaveConflictAnswer::KeepBoth) verdict.decision = SaveDecision::KeepBoth;
  return verdict;
}
