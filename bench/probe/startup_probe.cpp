// Starts Orvane and quits at the first paint of its opening screen, for timing whole process
// start-ups: startup_probe orvane <folder>, the program placed in <folder>. The plain Qt dialogs
// it is measured beside are plain_dialog's.
#include "ErrorHandler.h"
#include "LessonStore.h"
#include "OpeningScreen.h"
#include "Screens.h"
#include "Startup.h"

#include <QDir>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
// Lets the window paint itself once, then ends the process there: what is timed is the way to the
// first picture on screen, not what a program does afterwards or on its way out.
class QuitOnPaint : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    watched->removeEventFilter(this);
    QCoreApplication::sendEvent(watched, event);
    std::fflush(nullptr);
    std::_Exit(0);
  }
};
}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || std::strcmp(argv[1], "orvane") != 0) return 2;
  OrvaneApplication app(argc, argv);
  SetProgramPath(QDir(QString::fromLocal8Bit(argv[2])).filePath(QStringLiteral("orvane")));
  if (!StartOrvane()) return 1;
  App().opening->installEventFilter(new QuitOnPaint(&app));
  return app.exec();
}
