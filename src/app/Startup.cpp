#include "Startup.h"

#include "Artwork.h"
#include "Screens.h"
#include "TIntroF.h"
#include "TIQScreenF.h"
#include "platform.h"
#include "TRunF.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QTimer>

namespace {
constexpr int LatestCreationMs = 500;

void createRunAndInputScreens() {
  if (!IntroF || RunF) return;
  RunF = new TRunF(IntroF);
  IQScreenF = new TIQScreenF(IntroF);
}

// The Run screen and the input box live for the whole run, but are made just after the opening
// screen's first paint, so that the teacher sees Orvane sooner; no command can reach them before.
class AfterFirstPaint : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, this, [this] {
        createRunAndInputScreens();
        deleteLater();
      });
    }
    return false;
  }
};
}  // namespace

bool StartOrvane() {
  QApplication::processEvents();
  // The application's title; no display name, which Qt would append to every window's caption.
  QApplication::setApplicationName(QStringLiteral("Orvane"));
  QApplication::setWindowIcon(QIcon(ArtPixmap(QStringLiteral("orvane-icon"), QSize(64, 64))));
  if (!platform::claimSingleInstance()) {
    TIntroF::LMDOneInstance1Custom();
    return false;
  }
  IntroF = new TIntroF;
  IntroF->installEventFilter(new AfterFirstPaint(IntroF));
  // Should the window not be painted soon (a desktop that starts it minimised), they are made anyway.
  QTimer::singleShot(LatestCreationMs, IntroF, createRunAndInputScreens);
  IntroF->show();
  return true;
}

void StopOrvane() {
  delete IntroF;  // its children, the Run screen and the input box, go with it
  IntroF = nullptr;
  RunF = nullptr;
  IQScreenF = nullptr;
}
