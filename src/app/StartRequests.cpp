/*
 * Carries out a start request through App(): open a lesson file, make a new lesson, show the
 * library, or only bring the windows forward. CarryOutStartRequest refuses while a modal screen is
 * open and otherwise dispatches by kind. A lesson file and a library choice end on the Run screen,
 * but an unpacked lesson goes to the Setup screen.
 */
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
// App().opening must exist. The lesson check runs before the Run screen opens, so Run's enabled
// state matches the library.
void showOnRunScreen(LessonNumber number) {
  App().work.number = number;
  App().opening->checkLessonsExist();
  if (RunScreen* run = TheRunScreen()) run->exec();
}

void showLibrary() {
  int chosen, lesson;
  {
    LibraryWindow library(App().opening);
    chosen = library.exec();
    lesson = library.selectedLesson();
  }
  if (chosen == platform::ModalOk) showOnRunScreen(lesson);
}

// The file case ends in a line break and the others in ", ", so each runs on into "Orvane was
// asked %1but…". Show and None give an empty text, which reads "was asked but".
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
  const TakenLesson taken =
      TakeInLessonFile(App().opening, path, QStringLiteral("show it on the Run screen"));
  switch (taken.how) {
    // Nothing was taken in, so nothing more happens.
    case TakenLesson::NotTaken: return;
    case TakenLesson::Own:
    case TakenLesson::Copied: return showOnRunScreen(taken.number);
    case TakenLesson::Unpacked: break;
  }
  // An unpacked lesson becomes the current one. The teacher is told what came in, and then it
  // opens on the Setup screen.
  App().work.number = taken.number;
  ShowLessonUnpacked(App().opening, taken.unpacked,
                     QStringLiteral("Orvane will now show it on the Setup screen."));
  App().opening->checkLessonsExist();
  App().opening->showSetupScreen();
}

void BringOrvaneForward() {
  // The opening screen first, then the modal window above it, so the modal one ends on top. A null
  // entry is skipped.
  for (QWidget* window : {static_cast<QWidget*>(App().opening), QApplication::activeModalWidget()}) {
    if (!window) continue;
    if (window->isMinimized()) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
  }
}

void CarryOutStartRequest(const StartRequest& request) {
  // Nothing is done without an opening screen or without a request.
  if (!App().opening || request.kind == StartRequest::None) return;
  BringOrvaneForward();
  if (request.kind == StartRequest::Show) return;
  // While a modal window is open, the request is refused with a message instead of a screen being
  // stacked on it.
  if (QApplication::activeModalWidget()) {
    Inform(App().opening, QStringLiteral("Orvane is busy"),
           QStringLiteral("Orvane was asked %1but another of its screens is open. Please finish there "
                          "and close it, then try again.")
               .arg(whatWasAsked(request)));
    return;
  }
  switch (request.kind) {
    case StartRequest::OpenLesson: return OpenLessonFile(request.path);
    case StartRequest::NewLesson:
      if (std::optional<WorkingLesson> made = CreateNewLesson(App().opening)) {
        App().work = std::move(*made);
        App().opening->showSetupScreen();
      }
      return;
    case StartRequest::Library: return showLibrary();
    case StartRequest::Show:
    case StartRequest::None: return;
  }
}
