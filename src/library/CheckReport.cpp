/*
 * Turns the findings of "Check all lessons" into two texts and shows them in a dialog:
 * CheckSummary gives the bold opening lines and CheckDetails the lesson-by-lesson listing. The
 * dialog keeps the findings in lessons_ and the named folder in lookedFirst_, and showFindings
 * redraws the texts and button states from those two alone. "Look in this folder..." runs a new
 * check of the listed lessons, replaces both, and redraws. "Mend lessons" hands the findings to
 * MendLessons, reports the outcome and closes with ModalOk, while Close and Escape close with
 * ModalCancel.
 */
#include "CheckReport.h"

#include "ControlNames.h"
#include "DialogLook.h"
#include "Keyboard.h"
#include "MessageBox.h"
#include "StepsWithProgress.h"
#include "WindowFit.h"
#include "platform.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// A look that takes longer than this shows its progress.
constexpr int LookBeforeShowingMs = 500;

// The singular word is used only when n is exactly 1: counted(0, "lesson", "lessons") gives "0
// lessons", and counted(1, ...) gives "1 lesson".
QString counted(int n, const QString& one, const QString& many) {
  return QStringLiteral("%1 %2").arg(n).arg(n == 1 ? one : many);
}
}  // namespace

// Three cases are chosen in order: nothing checked, nothing listed, or counts of what is missing.
// The sentence about the named folder is added only in the last two.
QString CheckSummary(int lessonsChecked, const QList<CheckedLesson>& lessons, const QString& lookedFirst) {
  if (lessonsChecked == 0) return CheckReport::tr("There are no lessons to check yet.");
  const QString looked =
      lookedFirst.isEmpty()
          ? QString()
          : CheckReport::tr("\nOrvane looked first in %1.").arg(QDir::toNativeSeparators(lookedFirst));
  // An empty list means no checked lesson has a missing file, so only the number checked is
  // reported.
  if (lessons.isEmpty())
    return (lessonsChecked == 1
                ? CheckReport::tr("The lesson is checked: every file is where the lesson expects it.")
                : CheckReport::tr("All %1 lessons checked: every file is where the lesson expects it.")
                      .arg(lessonsChecked)) +
           looked;
  // For example, 12 lessons checked and 3 listed with 5 missing files give "12 lessons checked. 5
  // files are missing from 3 lessons."
  const int missing = MissingCount(lessons), found = FoundCount(lessons), undecided = UndecidedCount(lessons);
  QString text =
      CheckReport::tr("%1 checked. %2 missing from %3.")
          .arg(counted(lessonsChecked, CheckReport::tr("lesson"), CheckReport::tr("lessons")),
               counted(missing, CheckReport::tr("file is"), CheckReport::tr("files are")),
               counted(int(lessons.size()), CheckReport::tr("lesson"), CheckReport::tr("lessons")));
  // The "found nothing elsewhere" sentence appears only when both counts are zero; otherwise there
  // is one sentence for each count above zero, and both may appear.
  if (found == 0 && undecided == 0)
    text += CheckReport::tr("\nOrvane found no file of the same name elsewhere.");
  if (found > 0)
    text += CheckReport::tr(
                "\nOrvane found a file of the same name for %1 of them: click 'Mend lessons' to use the "
                "files found.")
                .arg(found);
  if (undecided > 0)
    text += CheckReport::tr(
                "\nFor %1 of them Orvane found files of the same name that it does not choose by itself, "
                "as there are several, or they belong to another lesson: they are listed below. To use "
                "one, click 'Look in this folder...' and choose the folder it is in.")
                .arg(undecided);
  return text + looked;
}

// Writes one block per lesson and, for each missing file, its row and path followed by exactly one
// outcome: found, not found, or the candidates left undecided.
QString CheckDetails(const QList<CheckedLesson>& lessons) {
  // A name found in many places is not listed to the end: the folder it is in is what matters.
  constexpr int ListedCandidates = 10;
  QStringList lines;
  for (const CheckedLesson& lesson : lessons) {
    // Puts a blank line between lessons, but not before the first.
    if (!lines.isEmpty()) lines << QString();
    lines << CheckReport::tr("Lesson %1, \"%2\":").arg(lesson.number).arg(lesson.name);
    for (const MissingFile& missing : lesson.missing) {
      lines << CheckReport::tr("    Row %1, \"%2\"").arg(missing.row).arg(missing.title);
      lines << CheckReport::tr("        missing:  %1").arg(QDir::toNativeSeparators(missing.path));
      if (!missing.found.isEmpty()) {
        lines << CheckReport::tr("        found in: %1").arg(missing.found);
      } else if (missing.candidates.isEmpty()) {
        lines << CheckReport::tr("        not found");
      } else {
        // The wording depends on how many candidates there are: a single one is described as
        // belonging to another lesson, several as simply several.
        lines << (missing.candidates.size() == 1
                      ? CheckReport::tr(
                            "        not mended: a file of the same name, among another lesson's files:")
                      : CheckReport::tr("        not mended: several files of the same name:"));
        // At most ten candidates are listed. With 14, ten lines follow and then "and 4 more".
        for (const QString& candidate : missing.candidates.mid(0, ListedCandidates))
          lines << QStringLiteral("            %1").arg(candidate);
        if (missing.candidates.size() > ListedCandidates)
          lines
              << CheckReport::tr("            and %1 more").arg(missing.candidates.size() - ListedCandidates);
      }
    }
  }
  // Lines are joined without a trailing newline, and an empty list gives an empty string.
  return lines.join(QLatin1Char('\n'));
}

// Builds the widgets and connects them, then fills them in with showFindings. Both the size and
// the focus depend on what showFindings decided.
CheckReport::CheckReport(int lessonsChecked, const QList<CheckedLesson>& lessons, QWidget* parent)
    : QDialog(parent), lessonsChecked_(lessonsChecked), lessons_(lessons) {
  setObjectName(QLatin1String(control::check::Report));
  setWindowTitle(CheckReport::tr("Check all lessons"));
  SetBackground(this, Qt::white);

  summary_ = new QLabel(this);
  summary_->setObjectName(QLatin1String(control::check::Summary));
  summary_->setWordWrap(true);
  QFont bold = summary_->font();
  bold.setBold(true);
  summary_->setFont(bold);

  details_ = new QPlainTextEdit(this);
  details_->setObjectName(QLatin1String(control::check::Details));
  details_->setReadOnly(true);
  details_->setLineWrapMode(QPlainTextEdit::NoWrap);

  lookInFolderButton_ = new QPushButton(CheckReport::tr("Look in this folder..."), this);
  lookInFolderButton_->setObjectName(QLatin1String(control::check::LookInFolder));
  lookInFolderButton_->setToolTip(
      CheckReport::tr("Name the folder the lessons' files moved to: Orvane looks there first, and below it"));
  mendButton_ = new QPushButton(CheckReport::tr("Mend lessons"), this);
  mendButton_->setObjectName(QLatin1String(control::check::Mend));
  mendButton_->setToolTip(CheckReport::tr("Point each lesson at the files of the same name found elsewhere"));
  closeButton_ = new QPushButton(CheckReport::tr("Close"), this);
  closeButton_->setObjectName(QLatin1String(control::check::Close));
  // With autoDefault off, no button becomes the dialog's default merely by taking focus.
  for (QPushButton* button : {lookInFolderButton_, mendButton_, closeButton_}) {
    button->setAutoDefault(false);
    button->setMinimumWidth(90);
    PressOnEnter(button);
  }

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(lookInFolderButton_);
  buttons->addStretch(1);
  buttons->addWidget(mendButton_);
  buttons->addWidget(closeButton_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(summary_);
  layout->addWidget(details_, 1);
  layout->addLayout(buttons);
  SetTabOrder({details_, lookInFolderButton_, mendButton_, closeButton_});

  connect(lookInFolderButton_, &QPushButton::clicked, this, &CheckReport::lookInAnotherFolder);
  connect(mendButton_, &QPushButton::clicked, this, &CheckReport::mendLessons);
  // Close goes through reject, so it ends with ModalCancel just as Escape does.
  connect(closeButton_, &QPushButton::clicked, this, &CheckReport::reject);
  // This must come after every button exists, since it enables them. The focus choice below reads
  // the enabled state it sets.
  showFindings();
  // Only the size of a report that lists lessons is kept: one that says all is well stays small.
  if (lessons.isEmpty())
    FitOnScreen(this, QString(), QSize(480, 120));
  else
    FitOnScreen(this, QStringLiteral("CheckReport"), QSize(640, 440));
  (mendButton_->isEnabled() ? mendButton_ : closeButton_)->setFocus();
}

// Hides the listing and disables "Look in this folder..." when nothing is listed. Mend is enabled
// only when at least one file was found.
void CheckReport::showFindings() {
  summary_->setText(CheckSummary(lessonsChecked_, lessons_, lookedFirst_));
  details_->setPlainText(CheckDetails(lessons_));
  details_->setVisible(!lessons_.isEmpty());
  lookInFolderButton_->setEnabled(!lessons_.isEmpty());
  mendButton_->setEnabled(FoundCount(lessons_) > 0);
}

// An empty folder name means the folder dialog was left without a choice, so nothing changes.
void CheckReport::lookInAnotherFolder() {
  const QString folder = platform::ChooseFolder(this, CheckReport::tr("Look in this folder"));
  if (folder.isEmpty()) return;
  QList<int> numbers;
  // Only the lessons in the current findings are checked again, by their numbers.
  for (const CheckedLesson& lesson : std::as_const(lessons_)) numbers.append(lesson.number);
  // The checker keeps problem reports off while it lives: it is gone before anything is mended.
  LessonChecker checker(numbers, folder);
  // The progress window appears only for a look lasting longer than LookBeforeShowingMs. A false
  // result returns early, leaving the earlier findings, folder and display exactly as they were.
  if (!RunStepsShowingProgress(
          this,
          {QStringLiteral("CheckProgress"), CheckReport::tr("Check all lessons"),
           CheckReport::tr("Looking for the lessons' files…"), LookBeforeShowingMs, true},
          checker.total(), [&checker] { return checker.step(); }, [&checker] { return checker.done(); }))
    return;
  // The new findings replace the old ones entirely. lessonsChecked_ keeps the first count, so the
  // summary still speaks of every lesson checked.
  lessons_ = checker.lessons();
  lookedFirst_ = folder;
  showFindings();
}

// Runs with the wait cursor, and each set is paired with a restore. The report then closes with
// ModalOk even when no lesson could be mended.
void CheckReport::mendLessons() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const MendOutcome outcome = MendLessons(lessons_);
  QApplication::restoreOverrideCursor();
  // For example, 2 lessons mended gives "2 lessons mended: they now use the files found."
  QString text = outcome.lessonsMended == 0
                     ? CheckReport::tr("No lesson could be mended.")
                     : CheckReport::tr("%1 mended: %2 the files found.")
                           .arg(counted(outcome.lessonsMended, tr("lesson"), tr("lessons")),
                                outcome.lessonsMended == 1 ? tr("it now uses") : tr("they now use"));
  if (outcome.stillMissing > 0)
    text += CheckReport::tr("\n\n%1 still missing. Use 'Verify' or 'Browse' on the Setup screen to find %2.")
                .arg(counted(outcome.stillMissing, tr("file is"), tr("files are")),
                     outcome.stillMissing == 1 ? tr("it") : tr("them"));
  else
    text += CheckReport::tr("\n\nNo file is missing any more.");
  Inform(this, CheckReport::tr("Lessons mended"), text);
  done(platform::ModalOk);
}

// Escape also arrives here, and it closes through the same done call as Close.
void CheckReport::reject() { done(platform::ModalCancel); }
