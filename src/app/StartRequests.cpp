#include "StartRequests.h"

#include "LessonImport.h"
#include "LessonOverview.h"
#include "LessonPackage.h"
#include "LessonText.h"
#include "LessonUnpacking.h"
#include "MessageBox.h"
#include "Rwfilesdef.h"
#include "Screens.h"
#include "TIntroF.h"
#include "TListLessonsF.h"
#include "TRunF.h"
#include "platform.h"

#include <QApplication>
#include <QDir>

namespace {
void showOnRunScreen(int number) {
  CurrentLessonNumber = number;
  IntroF->CheckLessonsExist();
  if (TRunF* run = RunScreen()) run->exec();
}

void openLessonFile(const QString& path) {
  ReportProblems = 1;
  LessonHeader header;
  if (!CheckLessonFile(path, header)) return;
  if (const int own = LessonNumberOfFile(path)) return showOnRunScreen(own);
  const int number = FirstFreeLessonNumber();
  if (number == 0) return ShowTooManyLessons(IntroF);
  const QString question =
      QStringLiteral(
          "The lesson \"%1\" is not in your lesson folder:\n%2\n\nOrvane will copy it there as lesson %3 "
          "and show it on the Run screen. The file itself stays as it is.\n\nCopy the lesson now?")
          .arg(FieldText(header.Name), QDir::toNativeSeparators(path))
          .arg(number);
  if (ShowMessageBox(IntroF, question, QStringLiteral("Copy this lesson into your lessons?"),
                     platform::ButtonsYesNo, platform::KindQuestion,
                     platform::ModalYes) != platform::ModalYes)
    return;
  if (const int copied = CopyLessonFileInto(path, number)) showOnRunScreen(copied);
}

void showLibrary() {
  int chosen, lesson;
  {
    TListLessonsF library(IntroF);
    chosen = library.exec();
    lesson = library.SelectedLesson;
  }
  if (chosen == platform::ModalOk) showOnRunScreen(lesson);
}

QString whatWasAsked(const StartRequest& request) {
  switch (request.kind) {
    case StartRequest::OpenLesson:
      return QStringLiteral("to open the lesson file\n%1\n").arg(QDir::toNativeSeparators(request.path));
    case StartRequest::NewLesson: return QStringLiteral("to make a new lesson, ");
    case StartRequest::Library: return QStringLiteral("to show the library, ");
    case StartRequest::None: break;
  }
  return QString();
}
}  // namespace

void UnpackLessonFile(const QString& path) {
  const UnpackResult unpacked = UnpackLessonExplained(IntroF, path);
  if (unpacked.number == 0) return;
  CurrentLessonNumber = unpacked.number;
  ReadLesson(uint16_t(unpacked.number), true);
  ShowLessonUnpacked(IntroF, unpacked, QStringLiteral("Orvane will now show it on the Setup screen."));
  IntroF->CheckLessonsExist();
  IntroF->ShowSetupScreen();
}

void CarryOutStartRequest(const StartRequest& request) {
  if (!IntroF || request.kind == StartRequest::None) return;
  IntroF->showNormal();
  IntroF->raise();
  IntroF->activateWindow();
  if (QApplication::activeModalWidget()) {
    ShowMessageBox(
        IntroF,
        QStringLiteral("Orvane was asked %1but another of its screens is open. Please finish there "
                       "and close it, then try again.")
            .arg(whatWasAsked(request)),
        QStringLiteral("Orvane is busy"), platform::ButtonsOk, platform::KindInformation, platform::ModalOk);
    return;
  }
  switch (request.kind) {
    case StartRequest::OpenLesson:
      if (request.path.endsWith(QLatin1String(PackageSuffix), Qt::CaseInsensitive))
        return UnpackLessonFile(request.path);
      return openLessonFile(request.path);
    case StartRequest::NewLesson:
      if (CreateNewLesson(IntroF)) IntroF->ShowSetupScreen();
      return;
    case StartRequest::Library: return showLibrary();
    case StartRequest::None: return;
  }
}
