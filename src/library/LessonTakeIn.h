// A file handed to Orvane as a lesson (chosen with "Unpack a lesson…", named on the command line,
// or handed over by a later start), taken in by what it holds rather than by its name: a packed
// lesson is unpacked, a lesson file from elsewhere is copied into the lesson folder after asking,
// one of the lesson folder's own is used as it is, and anything else is refused with a message.
#pragma once

#include "LessonPackage.h"

#include <QString>

class QWidget;

struct TakenLesson {
  enum How { NotTaken, Own, Copied, Unpacked };
  How how = NotTaken;
  int number = 0;         // the lesson's slot; 0 when NotTaken
  UnpackResult unpacked;  // Unpacked: what was unpacked, for ShowLessonUnpacked
};

// Takes in the file at `path`; every refusal or failure is explained to the teacher. `afterCopy`
// says, in the question before a copy, what Orvane then does with the lesson ("show it on the Run
// screen").
TakenLesson TakeInLessonFile(QWidget* owner, const QString& path, const QString& afterCopy);
