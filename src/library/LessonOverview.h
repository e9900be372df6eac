// Naming a lesson through the overview dialog, and making a new lesson, as the opening screen and
// the Setup screen both do.
#pragma once

#include <QString>
#include <optional>

class QWidget;
struct LessonHeader;

// A lesson's name, category and colour, as the overview dialog shows and answers them. A lesson
// without a category has the category " ".
struct LessonOverview {
  QString name, category;
  int colour = 0;
};

enum class OverviewMode { NewLesson, ChangeLesson };

// Shows the overview dialog above `parent`, starting from `initial`; the teacher's answer, or
// nothing when the teacher cancelled or gave no name (for a new lesson the teacher is told).
std::optional<LessonOverview> AskLessonOverview(QWidget* parent, OverviewMode mode,
                                                const LessonOverview& initial);

// What a lesson's header says of its name, category and colour, and the header changed to say it.
LessonOverview OverviewOf(const LessonHeader& header);
void SetOverview(LessonHeader& header, const LessonOverview& overview);

// Tells the teacher that every lesson slot is taken.
void ShowTooManyLessons(QWidget* owner);

// Asks for a new lesson's name, category and colour and writes it, empty, in the first free
// slot, which becomes the current lesson. False when the library is full (the teacher is told,
// above `owner`) or the teacher gave no name.
bool CreateNewLesson(QWidget* owner);
