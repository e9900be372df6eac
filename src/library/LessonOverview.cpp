#include "LessonOverview.h"

#include "LessonSaving.h"
#include "MessageBox.h"
#include "Rwfilesdef.h"
#include "TAskNewF.h"
#include "platform.h"

#include <memory>

bool AskLessonOverview(int mode) {
  int result;
  {
    TAskNewF dialog;
    dialog.EditExisting = static_cast<uint8_t>(mode);
    result = dialog.exec();
  }
  // Exactly the empty text is refused: a name of spaces is a name.
  if (result != platform::ModalCancel && !DialogText4.isEmpty()) return true;
  if (mode == 0)
    ShowMessageBox(MessageOwner(), QStringLiteral("A new lesson has not been added."), QStringLiteral(" "),
                   platform::ButtonsOk, platform::KindPlain, platform::ModalOk);
  return false;
}

void ShowTooManyLessons(QWidget* owner) {
  ShowMessageBox(
      owner,
      QStringLiteral("I'm sorry, but in this version of Orvane, there is a limit of %1 lessons.\n\n"
                     "Please visit our website for more details or an upgrade.")
          .arg(MaxLessons),
      QStringLiteral("Too many lessons"), platform::ButtonsOk, platform::KindWarning, platform::ModalOk);
}

bool CreateNewLesson(QWidget* owner) {
  const int number = FirstFreeLessonNumber();
  if (number == 0) {
    ShowTooManyLessons(owner);
    return false;
  }
  DialogText4.clear();
  DialogText3.clear();
  DialogColour = 0;
  if (!AskLessonOverview(0)) return false;
  // The new lesson takes memory's place only once it is saved: a save that fails leaves the lesson
  // that was open as it was.
  auto before = std::make_unique<LessonRecord>(CurrentLesson);
  const int32_t numberBefore = CurrentLessonNumber;
  CurrentLesson.EntryCount = 0;
  CurrentLessonNumber = number;
  if (SaveLessonShowingFailure(owner, number)) return true;
  CurrentLesson = *before;
  CurrentLessonNumber = numberBefore;
  return false;
}
