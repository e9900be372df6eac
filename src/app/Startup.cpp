#include "Startup.h"

#include "Artwork.h"
#include "InstanceChannel.h"
#include "Languages.h"
#include "LessonStore.h"
#include "MessageBox.h"
#include "OpeningScreen.h"
#include "Places.h"
#include "Screens.h"
#include "StartRequests.h"
#include "platform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QIcon>
#include <QTimer>

namespace {
constexpr int LatestIconMs = 500;
// How long a later start waits for the running copy to come forward before it says why it ends.
constexpr int ShowTimeoutMs = 2000;

void setOrvaneIcon() {
  QApplication::setWindowIcon(QIcon(ArtPixmap(QStringLiteral("orvane-icon"), QSize(64, 64))));
}

// The window's icon shows only in the title bar and task bar: it is set just after the opening
// screen's first paint, so that the teacher sees Orvane sooner. The Run screen is made when first
// needed (TheRunScreen).
class AfterFirstPaint : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, this, [this] {
        setOrvaneIcon();
        deleteLater();
      });
    }
    return false;
  }
};

// Requests from later starts, taken while the copy runs and carried out from the event loop.
void listenForLaterStarts() {
  auto* channel = new InstanceChannel(
      [](const QString& text) {
        const auto request = StartRequest::fromText(text);
        if (!request) return false;
        QTimer::singleShot(0, App().opening, [request = *request] { CarryOutStartRequest(request); });
        return true;
      },
      qApp);
  if (!channel->listen())
    qWarning("Orvane cannot listen for later starts at %s", qUtf8Printable(channel->address()));
}
}  // namespace

// A lesson folder named in the settings that cannot be used comes first: the teacher may take the
// usual folder instead, which brings its own problems, if any.
void ReportUserFolders() {
  const PlacesProblem named = NamedLessonFolderProblem();
  if (!named.content.isEmpty() &&
      AskYesNo(App().opening, named.title, named.content,
               QCoreApplication::translate("Startup", "Use the usual folder"),
               QCoreApplication::translate("Startup", "Keep this folder"), platform::Answer::Yes)) {
    UseUsualLessonFolder();
    App().opening->checkLessonsExist();
  }
  const PlacesProblem problem = UserFoldersProblem();
  if (!problem.content.isEmpty()) Warn(App().opening, problem.title, problem.content);
}

StartResult StartOrvane(const StartRequest& request) {
  QApplication::processEvents();
  // The application's title; no display name, which Qt would append to every window's caption.
  QApplication::setApplicationName(QStringLiteral("Orvane"));
  SpeakLanguage(ChosenLanguage());
  if (!platform::ClaimSingleInstance()) {
    if (request.kind != StartRequest::None && InstanceChannel::handOver(request.text())) return {false, 0};
    // The running copy comes to the front, so that the teacher sees where it is.
    if (request.kind == StartRequest::None)
      InstanceChannel::handOver(StartRequest{StartRequest::Show, {}}.text(), ShowTimeoutMs);
    setOrvaneIcon();
    OpeningScreen::showAlreadyRunning();
    return {false, 1};
  }
  listenForLaterStarts();
  App().opening = new OpeningScreen;
  App().opening->installEventFilter(new AfterFirstPaint(App().opening));
  // Should the window not be painted soon (a desktop that starts it minimised), it is set anyway.
  QTimer::singleShot(LatestIconMs, App().opening, setOrvaneIcon);
  App().opening->show();
  QTimer::singleShot(0, App().opening, [request] {
    ReportUserFolders();
    if (request.kind == StartRequest::None) return;
    setOrvaneIcon();
    CarryOutStartRequest(request);
  });
  return {true, 0};
}

void StopOrvane() {
  delete App().opening;  // its child, the Run screen, goes with it
  App().opening = nullptr;
  App().run = nullptr;
}
