/*
 * Saves the working lesson to its slot. On a failure it loops on a three-way question: try again,
 * save a copy elsewhere, or cancel. Saving a copy writes a .VQL file where the teacher chooses and
 * then ends the loop without writing the slot. LessonHasChanges compares the lesson's checksum
 * with the one recorded when its slot was last seen.
 */
#include "LessonSaving.h"

#include "LessonImage.h"
#include "LessonStamps.h"
#include "LessonStore.h"
#include "MessageBox.h"
#include "platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {
// The Yes and No answers of the YesNoCancel box stand for Try again and Save a copy; Cancel keeps
// its meaning.
constexpr platform::Answer TryAgain = platform::Answer::Yes, SaveCopy = platform::Answer::No;

platform::Answer askAfterFailure(QWidget* owner, const StoreOutcome& outcome, const QString& lessonName) {
  platform::Message message = ComputeMessage(
      platform::MessageKind::Error, platform::Buttons::YesNoCancel,
      QCoreApplication::translate("LessonSaving", "Lesson not saved"),
      LessonNotSavedText(outcome, lessonName) +
          QCoreApplication::translate(
              "LessonSaving",
              "\n\nYour changes are still here, on the screen. You can try again once the problem "
              "is mended, or save a copy somewhere else (your documents, a USB stick) so that "
              "nothing is lost."),
      TryAgain);
  // Relabels the three buttons while keeping their answers, so Yes still returns TryAgain.
  message.captions = {{TryAgain, QCoreApplication::translate("LessonSaving", "Try again")},
                      {SaveCopy, QCoreApplication::translate("LessonSaving", "Save a copy…")},
                      {platform::Answer::Cancel, QCoreApplication::translate("LessonSaving", "Cancel")}};
  PlayAlert();
  return platform::RunMessage(message, owner);
}

// A file name made of the lesson's name, with what no file system allows left out.
QString copyName(const QString& lessonName) {
  // Removes backslash, slash, colon, star, question mark, double quote, angle brackets, bar and
  // the control characters 0 to 31. For example, "Maths: week 1/2" becomes "Maths week 12.VQL".
  static const QRegularExpression unsafe(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
  QString name = QString(lessonName).remove(unsafe).trimmed();
  // A name made only of removed characters and spaces falls back to "Lesson.VQL".
  if (name.isEmpty()) name = QStringLiteral("Lesson");
  return name + QStringLiteral(".VQL");
}

void saveCopy(QWidget* owner, const Lesson& lesson) {
  // The copy is offered in the documents folder, or in the home folder when Qt reports no
  // documents folder.
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString path = platform::ChooseSaveFile(
      owner, QCoreApplication::translate("LessonSaving", "Save a copy of the lesson"),
      QDir(documents.isEmpty() ? QDir::homePath() : documents).filePath(copyName(lesson.name)),
      QCoreApplication::translate("LessonSaving", "Orvane lessons (*.VQL)"));
  if (path.isEmpty()) return;
  QString why;
  // On failure, WriteLessonCopy fills `why`, which the error message quotes.
  if (WriteLessonCopy(path, lesson, &why)) {
    Inform(owner, QCoreApplication::translate("LessonSaving", "Copy saved"),
           QCoreApplication::translate(
               "LessonSaving",
               "A copy of the lesson \"%1\" is saved in\n\n%2\n\nThe lesson in your library has "
               "NOT been saved. To bring the copy back, open it with Orvane.")
               .arg(lesson.name, QDir::toNativeSeparators(path)));
    return;
  }
  ShowError(owner, QCoreApplication::translate("LessonSaving", "Copy not saved"),
            QCoreApplication::translate(
                "LessonSaving", "The copy could not be saved in\n\n%1\n\neither. (The computer says: %2.)")
                .arg(QDir::toNativeSeparators(path), why));
}
}  // namespace

bool SaveLessonShowingFailure(QWidget* owner, WorkingLesson& work) {
  // A number that is not a lesson number has no slot, and counts as success.
  if (!IsLessonNumber(work.number)) return true;
  for (;;) {
    const StoreOutcome outcome = SaveLesson(work.number, work.lesson);
    if (outcome.ok()) {
      // The slot written to can differ from the one asked for, and work.number follows it.
      work.number = outcome.slot;
      return true;
    }
    // Cancelled is the teacher stopping a wait, so no failure question is asked.
    if (outcome.problem == StoreProblem::Cancelled) return false;
    const platform::Answer answer = askAfterFailure(owner, outcome, work.lesson.name);
    // After a copy, whether or not it was saved, the loop ends with false, because SaveCopy is not
    // TryAgain.
    if (answer == SaveCopy) saveCopy(owner, work.lesson);
    if (answer != TryAgain) return false;
  }
}

bool LessonHasChanges(const WorkingLesson& work) {
  if (!IsLessonNumber(work.number)) return false;
  const SlotSeen* seen = SeenOfSlot(work.number);
  // A slot that has not been seen, or has no recorded checksum, counts as unchanged.
  if (!seen || seen->lessonChecksum.isEmpty()) return false;
  const QByteArray bytes = LessonBytes(work.lesson);
  return LessonChecksum(bytes.constData(), bytes.size()) != seen->lessonChecksum;
}
