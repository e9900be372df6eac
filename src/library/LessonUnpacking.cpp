/*
 * Wraps the packing module for the screens: choosing a packed file, running the unpack with an
 * error message on failure, and afterwards telling where the lesson and its files went.
 * UnpackResult carries the slot number, 0 on failure, together with the problem text, the folder,
 * the count of files unpacked and the entries left behind.
 */
#include "LessonUnpacking.h"

#include "LessonStore.h"
#include "MessageBox.h"
#include "PackingModule.h"
#include "platform.h"

#include <QCoreApplication>
#include <QDir>

namespace {
// The entries whose files did not come with the lesson, and where they would be found.
QString leftBehindText(const UnpackResult& unpacked) {
  // The rest of a long list adds nothing the lesson does not show.
  constexpr int Listed = 10;
  // The count chooses between the singular and plural text. For example, 13 entries left behind
  // lists 10 rows and then "and 3 more".
  const qsizetype count = unpacked.leftBehind.size();
  QString text = count == 1 ? QCoreApplication::translate(
                                  "LessonUnpacking",
                                  "One file did not come with it, as it was missing when the lesson was "
                                  "packed. The lesson shows it as missing:")
                            : QCoreApplication::translate(
                                  "LessonUnpacking",
                                  "%1 files did not come with it, as they were missing when the lesson "
                                  "was packed. The lesson shows them as missing:")
                                  .arg(count);
  // mid(0, Listed) takes at most ten entries, and fewer when the list is shorter.
  for (const LeftBehind& entry : unpacked.leftBehind.mid(0, Listed))
    text += QCoreApplication::translate("LessonUnpacking", "\n    Row %1, \"%2\": %3")
                .arg(entry.row)
                .arg(entry.title, entry.path);
  if (count > Listed)
    text += QCoreApplication::translate("LessonUnpacking", "\n    and %1 more").arg(count - Listed);
  // Both %1 in the text take the same word, "it" for one file and "them" for more.
  return text + QCoreApplication::translate(
                    "LessonUnpacking",
                    "\n\nTo use %1 here, put %1 in\n%2\nand click 'Check all lessons' in the library.")
                    .arg(count == 1 ? QCoreApplication::translate("LessonUnpacking", "it")
                                    : QCoreApplication::translate("LessonUnpacking", "them"),
                         QDir::toNativeSeparators(unpacked.folder));
}
}  // namespace

QString AskForPackedLesson(QWidget* owner) {
  // value(0) gives the first chosen file, or an empty string when the teacher chose none.
  return platform::ChooseFiles(
             owner, QCoreApplication::translate("LessonUnpacking", "Unpack a lesson"),
             QCoreApplication::translate("LessonUnpacking", "Packed Orvane lessons (*%1);;All files (*)")
                 .arg(PackageSuffix))
      .value(0);
}

UnpackResult UnpackLessonExplained(QWidget* owner, const QString& path) {
  UnpackResult unpacked;
  // When Packing gives no module, the result keeps number 0 and whatever problem Packing wrote
  // through the pointer, so the same error path below shows it. A module's result replaces the
  // whole of `unpacked`.
  if (PackingModule* packing = Packing(&unpacked.problem)) unpacked = packing->unpack(path);
  if (unpacked.number == 0)
    ShowError(owner, QCoreApplication::translate("LessonUnpacking", "Lesson not unpacked"), unpacked.problem);
  return unpacked;
}

void ShowLessonUnpacked(QWidget* owner, const UnpackResult& unpacked, const QString& next) {
  // The name is read back from the new slot; an unreadable heading leaves the name empty in the
  // message.
  const std::optional<Lesson> heading = ReadLessonHeading(unpacked.number);
  QString text = QCoreApplication::translate("LessonUnpacking", "The lesson '%1' is unpacked as lesson %2.")
                     .arg(heading ? heading->name : QString())
                     .arg(unpacked.number);
  // The folder is named only when at least one file was unpacked.
  if (unpacked.filesUnpacked > 0)
    text += QCoreApplication::translate("LessonUnpacking", " Its files are in\n\n%1")
                .arg(QDir::toNativeSeparators(unpacked.folder));
  if (!unpacked.leftBehind.isEmpty()) text += QStringLiteral("\n\n") + leftBehindText(unpacked);
  Inform(owner, QCoreApplication::translate("LessonUnpacking", "Lesson unpacked"),
         text + QStringLiteral("\n\n") + next);
}
