// A save that finds its lesson's file changed since Orvane read it: another computer that shares
// the lesson folder has saved, made or deleted that lesson in between. The store has no widgets:
// the user interface installs the question that asks the teacher what to do.
#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include "Lesson.h"

struct SaveConflict {
  int number = 0;         // the lesson being saved
  QString ourName;        // its name in memory
  QString otherName;      // the name in the file now on disk; empty when that file is gone
  QDateTime otherSaved;   // when the file on disk was last written; invalid when it is gone
  bool deleted = false;   // the file was deleted: nothing else to keep, ours is saved in its place
  bool appeared = false;  // the slot was free when Orvane looked, and another lesson is there now
  int keptAs = 0;         // where Keep both saves ours: the first free slot; 0 when none is free
};

enum class SaveConflictAnswer { KeepBoth, Replace };
using SaveConflictQuestion = std::function<SaveConflictAnswer(const SaveConflict&)>;
// Without a question, Keep both is the answer: nothing on disk is overwritten.
void SetSaveConflictQuestion(SaveConflictQuestion question);

// What a save of the lesson in memory (`bytes`, as SaveLesson writes it) to slot `number` does, decided
// while the slot's lock is held: the teacher is asked when the file changed on another computer.
enum class SaveDecision {
  Write,      // into `number`; after a delete on another computer, the teacher is told once it is saved
  Unchanged,  // nothing of ours changed, only the disk: writing would undo the other computer's save
  KeepBoth,   // ours goes to a free slot, the other computer's file stays as it is
};
struct SaveVerdict {
  SaveDecision decision = SaveDecision::Write;
  SaveConflict conflict;  // number 0 when there was none
};
SaveVerdict DecideSave(LessonNumber number, const char* bytes, qint64 size);
// Tells the teacher, after the save, that a lesson deleted on another computer was saved again.
void TellSavedAfterDelete(const SaveConflict& conflict);
// The teacher's words for a save that Keep both could not place.
QString NoFreeSlotText(LessonNumber number);
