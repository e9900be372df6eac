#include "Startup.h"

#include "Artwork.h"
#include "Screens.h"
#include "TIntroF.h"
#include "library/TIQScreenF.h"
#include "running/TRunF.h"
#include "platform.h"

#include <QApplication>
#include <QIcon>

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
  RunF = new TRunF(IntroF);
  IQScreenF = new TIQScreenF(IntroF);
  IntroF->show();
  return true;
}

void StopOrvane() {
  delete IntroF;  // its children, the Run screen and the input box, go with it
  IntroF = nullptr;
  RunF = nullptr;
  IQScreenF = nullptr;
}
