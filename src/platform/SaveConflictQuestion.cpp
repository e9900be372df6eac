/*
 * Turns a save conflict into a message. A lesson deleted elsewhere is only reported and kept;
 * otherwise the teacher chooses between keeping both and replacing. The text depends on whether
 * the other lesson appeared in a place found free or changed a lesson opened here, and on whether
 * a free place remained.
 */
#include "SaveConflictQuestion.h"

#include "MessageBox.h"
#include "SaveConflict.h"
#include "SharedState.h"
#include "platform.h"

#include <QLocale>

namespace {
// Uses the default locale, which SpeakLanguage sets, so the time reads as in the spoken language.
QString whenSaved(const QDateTime& time) { return QLocale().toString(time, QLocale::ShortFormat); }

// What Keep both does, in the teacher's words.
QString keepingBoth(const SaveConflict& conflict) {
  // A keptAs of 0 gets the all-lessons-in-use text; otherwise both numbers are named, so lesson 4
  // kept as 9 reads "stays lesson 4, and yours is saved as lesson 9".
  if (conflict.keptAs == 0)
    return QStringLiteral(
               "Keep both: the other lesson stays as it is, but all %1 lessons are in use, so yours "
               "cannot be saved beside it until you delete a lesson you no longer need.")
        .arg(MaxLessons);
  return QStringLiteral("Keep both: the other lesson stays lesson %1, and yours is saved as lesson %2.")
      .arg(conflict.number)
      .arg(conflict.keptAs);
}

QString question(const SaveConflict& conflict) {
  QString what;
  if (conflict.appeared)
    what = QStringLiteral(
               "Another computer saved the lesson \"%1\" as lesson %2 at %3, after Orvane found "
               "that place free for your lesson \"%4\".")
               .arg(conflict.otherName, QString::number(conflict.number), whenSaved(conflict.otherSaved),
                    conflict.ourName);
  else
    what =
        QStringLiteral("Lesson %1, \"%2\", was saved on another computer at %3, after Orvane opened it here.")
            .arg(QString::number(conflict.number), conflict.ourName, whenSaved(conflict.otherSaved));
  // Only for a changed lesson: when a lesson appeared, the first sentence already names both.
  if (!conflict.appeared && conflict.otherName != conflict.ourName)
    what += QStringLiteral(" The copy there is called \"%1\".").arg(conflict.otherName);
  return what + QStringLiteral("\n\n") + keepingBoth(conflict) +
         QStringLiteral("\nReplace it: yours is saved as lesson %1, and the other lesson is lost.")
             .arg(conflict.number);
}

SaveConflictAnswer ask(const SaveConflict& conflict) {
  if (conflict.deleted) {
    Inform(MessageOwner(), QStringLiteral("This lesson was deleted on another computer"),
           QStringLiteral("Lesson %1, \"%2\", was deleted on another computer after Orvane opened "
                          "it here.\n\nYour lesson is saved again as lesson %1, so that nothing of "
                          "yours is lost. If it is no longer needed, you can delete it again.")
               .arg(QString::number(conflict.number), conflict.ourName));
    // Answers Keep both without asking, as the message just told the teacher.
    return SaveConflictAnswer::KeepBoth;
  }
  // The title follows the same split as the first sentence of the question.
  const QString title = conflict.appeared ? QStringLiteral("Another computer saved a lesson in this place")
                                          : QStringLiteral("This lesson was changed on another computer");
  // Replace it must be chosen: closing the message, like the default, keeps both.
  return AskYesNo(MessageOwner(), title, question(conflict), QStringLiteral("Replace it"),
                  QStringLiteral("Keep both"), platform::Answer::No)
             ? SaveConflictAnswer::Replace
             : SaveConflictAnswer::KeepBoth;
}
}  // namespace

void InstallSaveConflictQuestion() { SetSaveConflictQuestion(ask); }
