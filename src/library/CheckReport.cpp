#include "CheckReport.h"

#include "DialogLook.h"
#include "Keyboard.h"
#include "MessageBox.h"
#include "platform.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QString counted(int n, const char* one, const char* many) {
  return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
}
}  // namespace

QString CheckSummary(int lessonsChecked, const QList<CheckedLesson>& lessons) {
  if (lessonsChecked == 0) return QStringLiteral("There are no lessons to check yet.");
  if (lessons.isEmpty())
    return lessonsChecked == 1
               ? QStringLiteral("The lesson is checked: every file is where the lesson expects it.")
               : QStringLiteral("All %1 lessons checked: every file is where the lesson expects it.")
                     .arg(lessonsChecked);
  const int missing = MissingCount(lessons), found = FoundCount(lessons);
  QString text =
      QStringLiteral("%1 checked. %2 missing from %3.")
          .arg(counted(lessonsChecked, "lesson", "lessons"), counted(missing, "file is", "files are"),
               counted(int(lessons.size()), "lesson", "lessons"));
  if (found == 0) return text + QStringLiteral("\nOrvane found no file of the same name elsewhere.");
  return text + QStringLiteral(
                    "\nOrvane found a file of the same name for %1 of them: click 'Mend lessons' to "
                    "use the files found.")
                    .arg(found);
}

QString CheckDetails(const QList<CheckedLesson>& lessons) {
  QStringList lines;
  for (const CheckedLesson& lesson : lessons) {
    if (!lines.isEmpty()) lines << QString();
    lines << QStringLiteral("Lesson %1, \"%2\":").arg(lesson.number).arg(lesson.name);
    for (const MissingFile& missing : lesson.missing) {
      lines << QStringLiteral("    Row %1, \"%2\"").arg(missing.row).arg(missing.title);
      lines << QStringLiteral("        missing:  %1").arg(QDir::toNativeSeparators(missing.path));
      lines << (missing.found.isEmpty() ? QStringLiteral("        not found")
                                        : QStringLiteral("        found in: %1").arg(missing.found));
    }
  }
  return lines.join(QLatin1Char('\n'));
}

CheckReport::CheckReport(int lessonsChecked, const QList<CheckedLesson>& lessons, QWidget* parent)
    : QDialog(parent), lessons_(lessons) {
  setObjectName(QStringLiteral("CheckReport"));
  setWindowTitle(QStringLiteral("Check all lessons"));
  SetBackground(this, Qt::white);

  Summary = new QLabel(CheckSummary(lessonsChecked, lessons), this);
  Summary->setObjectName(QStringLiteral("Summary"));
  Summary->setWordWrap(true);
  QFont bold = Summary->font();
  bold.setBold(true);
  Summary->setFont(bold);

  Details = new QPlainTextEdit(CheckDetails(lessons), this);
  Details->setObjectName(QStringLiteral("Details"));
  Details->setReadOnly(true);
  Details->setLineWrapMode(QPlainTextEdit::NoWrap);
  Details->setVisible(!lessons.isEmpty());

  MendButton = new QPushButton(QStringLiteral("Mend lessons"), this);
  MendButton->setObjectName(QStringLiteral("MendButton"));
  MendButton->setToolTip(QStringLiteral("Point each lesson at the files of the same name found elsewhere"));
  MendButton->setEnabled(FoundCount(lessons) > 0);
  CloseButton = new QPushButton(QStringLiteral("Close"), this);
  CloseButton->setObjectName(QStringLiteral("CloseButton"));
  for (QPushButton* button : {MendButton, CloseButton}) {
    button->setAutoDefault(false);
    button->setMinimumWidth(90);
    PressOnEnter(button);
  }

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(MendButton);
  buttons->addWidget(CloseButton);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Summary);
  layout->addWidget(Details, 1);
  layout->addLayout(buttons);
  SetTabOrder({Details, MendButton, CloseButton});

  connect(MendButton, &QPushButton::clicked, this, &CheckReport::MendButtonClick);
  connect(CloseButton, &QPushButton::clicked, this, &CheckReport::reject);
  resize(lessons.isEmpty() ? QSize(480, 120) : QSize(640, 440));
  (MendButton->isEnabled() ? MendButton : CloseButton)->setFocus();
}

void CheckReport::MendButtonClick() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const MendOutcome outcome = MendLessons(lessons_);
  QApplication::restoreOverrideCursor();
  QString text = outcome.lessonsMended == 0
                     ? QStringLiteral("No lesson could be mended.")
                     : QStringLiteral("%1 mended: %2 the files found.")
                           .arg(counted(outcome.lessonsMended, "lesson", "lessons"),
                                QLatin1String(outcome.lessonsMended == 1 ? "it now uses" : "they now use"));
  if (outcome.stillMissing > 0)
    text += QStringLiteral("\n\n%1 still missing. Use 'Verify' or 'Browse' on the Setup screen to find %2.")
                .arg(counted(outcome.stillMissing, "file is", "files are"),
                     QLatin1String(outcome.stillMissing == 1 ? "it" : "them"));
  else
    text += QStringLiteral("\n\nNo file is missing any more.");
  ShowMessageBox(this, text, QStringLiteral("Lessons mended"), platform::ButtonsOk, platform::KindInformation,
                 platform::ModalOk);
  done(platform::ModalOk);
}

void CheckReport::reject() { done(platform::ModalCancel); }
