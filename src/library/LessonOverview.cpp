#include "LessonOverview.h"

#include "LessonOverviewDialog.h"
#include "LessonSaving.h"
#include "LessonStore.h"
#include "MessageBox.h"
#include "platform.h"

std::optional<LessonOverview> AskLessonOverview(QWidget* parent, OverviewMode mode,
                                                const LessonOverview& initial) {
  std::optional<LessonOverview> answer;
  {
    LessonOverviewDialog dialog(parent, initial);
    if (dialog.exec() != platform::ModalCancel) answer = dialog.answer();
  }
  // Exactly the empty text is refused: a name of spaces is a name.
  if (answer && !answer->name.isEmpty()) return answer;
  if (mode == OverviewMode::NewLesson)
    Tell(MessageOwner(), QStringLiteral(" "), QStringLiteral("A new lesson has not been added."));
  return std::nullopt;
}

LessonOverview OverviewOf(const Lesson& lesson) { return {lesson.name, lesson.category, lesson.colour}; }

void SetOverview(Lesson& lesson, const LessonOverview& overview) {
  lesson.name = overview.name;
  lesson.category = overview.category;
  lesson.colour = overview.colour;
}

void ShowTooManyLessons(QWidget* owner) {
  Warn(owner, QStringLiteral("Too many lessons"),
       QStringLiteral("I'm sorry, but in this version of Orvane, there is a limit of %1 lessons.\n\n"
                      "Please visit our website for more details or an upgrade.")
           .arg(MaxLessons));
}

std::optional<WorkingLesson> CreateNewLesson(QWidget* owner) {
  const int number = FirstFreeLessonNumber();
  if (number == 0) {
    ShowTooManyLessons(owner);
    return std::nullopt;
  }
  const std::optional<LessonOverview> overview = AskLessonOverview(owner, OverviewMode::NewLesson, {});
  if (!overview) return std::nullopt;
  // The new lesson becomes the working one only once it is saved: a save that fails leaves the
  // lesson that was open as it was.
  WorkingLesson made{number, {}};
  SetOverview(made.lesson, *overview);
  if (!SaveLessonShowingFailure(owner, made)) return std::nullopt;
  return made;
}
