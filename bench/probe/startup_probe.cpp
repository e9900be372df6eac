// Starts up and quits at the first paint of its window, for timing whole process start-ups.
//   startup_probe orvane <folder>: Orvane's own start-up, the program placed in <folder>
//   startup_probe floor: a minimal Qt program showing one empty dialog of the same size
//   startup_probe floor-text: the same dialog with one line of text, which loads the fonts
#include "shell/ErrorHandler.h"
#include "shell/Screens.h"
#include "shell/Startup.h"
#include "shell/TIntroF.h"
#include "store/Rwfilesdef.h"

#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QTimer>
#include <cstring>

namespace {
class QuitOnPaint : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    return false;
  }
};
}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::strcmp(argv[1], "orvane") == 0) {
    OrvaneApplication app(argc, argv);
    SetProgramPath(QDir(QString::fromLocal8Bit(argv[2])).filePath(QStringLiteral("orvane")));
    if (!StartOrvane()) return 1;
    IntroF->installEventFilter(new QuitOnPaint(&app));
    const int code = app.exec();
    StopOrvane();
    return code;
  }
  QApplication app(argc, argv);
  QDialog dialog;
  dialog.setFixedSize(592, 384);
  if (argc >= 2 && std::strcmp(argv[1], "floor-text") == 0) new QLabel(QStringLiteral("Welcome to Orvane."), &dialog);
  dialog.installEventFilter(new QuitOnPaint(&app));
  dialog.show();
  return app.exec();
}
