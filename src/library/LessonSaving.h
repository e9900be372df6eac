// Saving the working lesson from a screen: a save that fails is said plainly (the lesson was NOT
// saved, why, and where) and the teacher can try again or keep a copy elsewhere; nothing in memory
// is touched, so the screen keeps every change.
#pragma once

#include "Lesson.h"

class QWidget;

// Saves the working lesson in its slot. True when it is saved, or needed no writing, or it has no
// slot; false when it was not saved, after the teacher was told (or stopped a wait for another
// computer). Should the teacher keep both lessons after another computer changed the file, the
// working lesson's number names the slot it went to.
bool SaveLessonShowingFailure(QWidget* owner, WorkingLesson& work);
// The working lesson differs from what was last read from or saved in its file.
bool LessonHasChanges(const WorkingLesson& work);
