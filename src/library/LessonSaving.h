// Saving the lesson in memory from a screen: a save that fails is said plainly (the lesson was NOT
// saved, why, and where) and the teacher can try again or keep a copy elsewhere; nothing in memory
// is touched, so the screen keeps every change.
#pragma once

class QWidget;

// Saves the lesson in memory as lesson `number`. True when it is saved, or needed no writing; false
// when it was not saved, after the teacher was told (or stopped a wait for another computer).
bool SaveLessonShowingFailure(QWidget* owner, int number);
// The same for the current lesson; true when there is none.
bool SaveCurrentLesson(QWidget* owner);
// The lesson in memory differs from what was last read from or saved in its file.
bool CurrentLessonHasChanges();
