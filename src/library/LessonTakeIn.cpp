/*
 * Finds out with KindOfIncomingFile what a handed-in file holds and takes it in accordingly. A
 * packed lesson goes to UnpackLessonExplained. A lesson file goes to copyIn, which uses a file
 * already in the library by its own number, or copies any other file into the first free slot once
 * the teacher agrees.
 */
#include "LessonTakeIn.h"

#include "IncomingLesson.h"
#include "LessonImport.h"
#include "LessonOverview.h"
#include "LessonStore.h"
#include "LessonUnpacking.h"
#include "MessageBox.h"
#include "platform.h"

#include <QDir>

namespace {
TakenLesson copyIn(QWidget* owner, const QString& path, const QString& afterCopy) {
  const std::optional<Lesson> heading = CheckLessonFile(path);
  // A file that CheckLessonFile refuses is not taken.
  if (!heading) return {};
  // A non-zero number means the file is already one of the library's own, so nothing is copied or
  // asked.
  if (const int own = LessonNumberOfFile(path)) return {TakenLesson::Own, own, {}};
  const int number = FirstFreeLessonNumber();
  if (number == 0) {
    ShowTooManyLessons(owner);
    return {};
  }
  const QString question =
      QStringLiteral(
          "The lesson \"%1\" is not in your lesson folder:\n%2\n\nOrvane will copy it there as lesson %3 "
          "and %4. The file itself stays as it is.\n\nCopy the lesson now?")
          .arg(heading->name, QDir::toNativeSeparators(path))
          .arg(number)
          .arg(afterCopy);
  if (!AskYesNo(owner, QStringLiteral("Copy this lesson into your lessons?"), question,
                platform::Answer::Yes))
    return {};
  // A result of 0 from CopyLessonFileInto leaves the lesson NotTaken.
  const int copied = CopyLessonFileInto(path, number);
  return copied ? TakenLesson{TakenLesson::Copied, copied, {}} : TakenLesson{};
}
}  // namespace

TakenLesson TakeInLessonFile(QWidget* owner, const QString& path, const QString& afterCopy) {
  switch (KindOfIncomingFile(path)) {
    case IncomingKind::PackedLesson: {
      UnpackResult unpacked = UnpackLessonExplained(owner, path);
      // Number 0 means the unpack failed; UnpackLessonExplained has already shown the error.
      if (unpacked.number == 0) return {};
      const int number = unpacked.number;
      return {TakenLesson::Unpacked, number, std::move(unpacked)};
    }
    // An unreadable file is handed to copyIn as well, where CheckLessonFile decides.
    case IncomingKind::Unreadable:
    case IncomingKind::LessonFile: return copyIn(owner, path, afterCopy);
    case IncomingKind::Neither:
      // One of the library's own lessons, damaged, is shown as the library shows it.
      if (LessonNumberOfFile(path)) return copyIn(owner, path, afterCopy);
      break;
  }
  ShowError(owner, QStringLiteral("Not an Orvane lesson"),
            QStringLiteral("Orvane cannot open\n%1\n\nIt is neither an Orvane lesson nor a packed "
                           "lesson. Please choose a lesson file (such as LES_001.VQL) or a packed "
                           "lesson (ending in %2).")
                .arg(QDir::toNativeSeparators(path), QLatin1String(PackageSuffix)));
  return {};
}
