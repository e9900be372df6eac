// Naming a lesson through the overview dialog, and making a new lesson, as the opening screen and
// the Setup screen both do.
#pragma once

#include "Lesson.h"

#include <QString>
#include <optional>

class QWidget;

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

// A lesson's name, category and colour, and the lesson changed to have these.
LessonOverview OverviewOf(const Lesson& lesson);
void SetOverview(Lesson& lesson, const LessonOverview& overview);

// Tells the teacher that every lesson slot is taken.
void ShowTooManyLessons(QWidget* owner);

// Asks for a new lesson's name, category and colour and writes it, empty, in the first free
// slot. Nothing when the library is full (the teacher is told, above `owner`), the teacher gave
// no name, or the save failed (the teacher was told).
std::optional<WorkingLesson> CreateNewLesson(QWidget* owner);
