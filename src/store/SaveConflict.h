// A save that finds its lesson's file changed since Orvane read it: another computer that shares
// the lesson folder has saved, made or deleted that lesson in between. The store has no widgets:
// the user interface installs the question that asks the teacher what to do.
#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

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

// The slot that a save of the lesson in memory (`bytes`, as WriteLesson writes it) to slot `number`
// goes to: `number` itself, the free slot that Keep both chose, or 0 when nothing is to be written.
int SlotForSave(int number, const char* bytes, qint64 size);
