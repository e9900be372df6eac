#include "StartRequests.h"

#include "LessonOverview.h"
#include "LessonStore.h"
#include "LessonTakeIn.h"
#include "LessonUnpacking.h"
#include "LibraryWindow.h"
#include "MessageBox.h"
#include "OpeningScreen.h"
#include "RunScreen.h"
#include "Screens.h"
#include "platform.h"

#include <QApplication>
#include <QDir>

namespace {
void showOnRunScreen(int number) {
  CurrentLessonNumber = number;
  IntroF->checkLessonsExist();
  if (RunScreen* run = TheRunScreen()) run->exec();
}

void showLibrary() {
  int chosen, lesson;
  {
    LibraryWindow library(IntroF);
    chosen = library.exec();
    lesson = library.selectedLesson();
  }
  if (chosen == platform::ModalOk) showOnRunScreen(lesson);
}

QString whatWasAsked(const StartRequest& request) {
  switch (request.kind) {
    case StartRequest::OpenLesson:
      return QStringLiteral("to open the lesson file\n%1\n").arg(QDir::toNativeSeparators(request.path));
    case StartRequest::NewLesson: return QStringLiteral("to make a new lesson, ");
    case StartRequest::Library: return QStringLiteral("to show the library, ");
    case StartRequest::Show:
    case StartRequest::None: break;
  }
  return QString();
}
}  // namespace

void OpenLessonFile(const QString& path) {
  const TakenLesson taken = TakeInLessonFile(IntroF, path, QStringLiteral("show it on the Run screen"));
  switch (taken.how) {
    case TakenLesson::NotTaken: return;
    case TakenLesson::Own:
    case TakenLesson::Copied: return showOnRunScreen(taken.number);
    case TakenLesson::Unpacked: break;
  }
  CurrentLessonNumber = taken.number;
  ReadLesson(uint16_t(taken.number), true);
  ShowLessonUnpacked(IntroF, taken.unpacked, QStringLiteral("Orvane will now show it on the Setup screen."));
  IntroF->checkLessonsExist();
  IntroF->showSetupScreen();
}

void BringOrvaneForward() {
  for (QWidget* window : {static_cast<QWidget*>(IntroF), QApplication::activeModalWidget()}) {
    if (!window) continue;
    if (window->isMinimized()) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
  }
}

void CarryOutStartRequest(const StartRequest& request) {
  if (!IntroF || request.kind == StartRequest::None) return;
  BringOrvaneForward();
  if (request.kind == StartRequest::Show) return;
  if (QApplication::activeModalWidget()) {
    Inform(IntroF, QStringLiteral("Orvane is busy"),
           QStringLiteral("Orvane was asked %1but another of its screens is open. Please finish there "
                          "and close it, then try again.")
               .arg(whatWasAsked(request)));
    return;
  }
  switch (request.kind) {
    case StartRequest::OpenLesson: return OpenLessonFile(request.path);
    case StartRequest::NewLesson:
      if (CreateNewLesson(IntroF)) IntroF->showSetupScreen();
      return;
    case StartRequest::Library: return showLibrary();
    case StartRequest::Show:
    case StartRequest::None: return;
  }
}
