// What became of a save or a delete: where the lesson went, or why nothing was done, in words a
// teacher can act on. The store decides; the screens say it.
#pragma once

#include <QString>
#include "Lesson.h"

enum class StoreProblem {
  None,
  FolderRefused,     // the lesson folder is known not to take lessons (see WhyLessonsCannotBeSaved)
  FolderMissing,     // the lesson folder is gone: a network share that went away, a USB stick taken out
  Busy,              // another computer held the lesson, and the wait ended without it
  Cancelled,         // the teacher stopped the wait, or answered a question with Cancel
  NoFreeSlot,        // every lesson number is in use
  WriteFailed,       // the disk refused or failed: full, read-only, or the network broke off
  ChangedElsewhere,  // another computer changed or replaced the lesson since Orvane read it
  RemoveFailed,      // the lesson's file could not be removed
};

struct StoreOutcome {
  LessonNumber slot = 0;  // the lesson number now holding the lesson; 0 when nothing was saved
  bool written = false;   // false also for a lesson left as it was because nothing of ours changed
  StoreProblem problem = StoreProblem::None;
  QString why;    // in plain words, for the teacher
  QString where;  // the folder or file concerned, as the teacher knows it
  bool ok() const { return problem == StoreProblem::None; }
};
