#include "LessonOverview.h"

#include "LessonOverviewDialog.h"
#include "LessonSaving.h"
#include "LessonStore.h"
#include "LessonText.h"
#include "MessageBox.h"
#include "platform.h"

#include <memory>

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

LessonOverview OverviewOf(const LessonHeader& header) {
  return {FieldText(header.Name), FieldText(header.Category), header.ColourIndex};
}

void SetOverview(LessonHeader& header, const LessonOverview& overview) {
  SetField(header.Name, overview.name);
  SetField(header.Category, overview.category);
  header.ColourIndex = static_cast<int8_t>(overview.colour);
}

void ShowTooManyLessons(QWidget* owner) {
  Warn(owner, QStringLiteral("Too many lessons"),
       QStringLiteral("I'm sorry, but in this version of Orvane, there is a limit of %1 lessons.\n\n"
                      "Please visit our website for more details or an upgrade.")
           .arg(MaxLessons));
}

bool CreateNewLesson(QWidget* owner) {
  const int number = FirstFreeLessonNumber();
  if (number == 0) {
    ShowTooManyLessons(owner);
    return false;
  }
  const std::optional<LessonOverview> overview = AskLessonOverview(owner, OverviewMode::NewLesson, {});
  if (!overview) return false;
  // The new lesson takes memory's place only once it is saved: a save that fails leaves the lesson
  // that was open as it was.
  auto before = std::make_unique<LessonRecord>(CurrentLesson);
  const int32_t numberBefore = CurrentLessonNumber;
  CurrentLesson.header = LessonHeader{};
  SetOverview(CurrentLesson.header, *overview);
  CurrentLesson.EntryCount = 0;
  CurrentLessonNumber = number;
  if (SaveLessonShowingFailure(owner, number)) return true;
  CurrentLesson = *before;
  CurrentLessonNumber = numberBefore;
  return false;
}
