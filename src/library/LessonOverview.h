// Naming a lesson through the overview dialog, and making a new lesson, as the opening screen and
// the Setup screen both do.
#pragma once

class QWidget;

// Shows the overview dialog (mode 0 for a new lesson, 1 to change the current one); true when
// the teacher confirmed a name. On true the current lesson's header holds the answers.
bool AskLessonOverview(int mode);

// Tells the teacher that every lesson slot is taken.
void ShowTooManyLessons(QWidget* owner);

// Asks for a new lesson's name, category and colour and writes it, empty, in the first free
// slot, which becomes the current lesson. False when the library is full (the teacher is told,
// above `owner`) or the teacher gave no name.
bool CreateNewLesson(QWidget* owner);
