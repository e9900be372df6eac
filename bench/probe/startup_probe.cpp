// Starts up and quits at the first paint of its window, for timing whole process start-ups.
//   startup_probe orvane <folder>: Orvane's own start-up, the program placed in <folder>
//   startup_probe floor: a minimal Qt program showing one empty dialog of the same size
//   startup_probe floor-text: the same dialog with one line of text, which loads the fonts
//   startup_probe floor-rich: the same dialog with a paragraph of rich text and four buttons, as
//     much as a plain Qt opening screen shows
// A last argument "--stay" keeps the plain dialogs open, for a watcher that ends them itself.
#include "ErrorHandler.h"
#include "LessonStore.h"
#include "OpeningScreen.h"
#include "Screens.h"
#include "Startup.h"

#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QPushButton>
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
  if (argc >= 3 && std::strcmp(argv[1], "orvane") == 0) {
    OrvaneApplication app(argc, argv);
    SetProgramPath(QDir(QString::fromLocal8Bit(argv[2])).filePath(QStringLiteral("orvane")));
    if (!StartOrvane()) return 1;
    IntroF->installEventFilter(new QuitOnPaint(&app));
    return app.exec();
  }
  QApplication app(argc, argv);
  QDialog dialog;
  dialog.setFixedSize(592, 384);
  if (argc >= 2 && std::strcmp(argv[1], "floor-text") == 0)
    new QLabel(QStringLiteral("Welcome to Orvane."), &dialog);
  if (argc >= 2 && std::strcmp(argv[1], "floor-rich") == 0) {
    auto* text =
        new QLabel(QStringLiteral("<b><font color=\"#0080C0\">Welcome to Orvane.</font></b><br>This free "
                                  "software is useful for pre-loading files, ready for displaying in "
                                  "sequence in your lesson with a data-projector."),
                   &dialog);
    text->setWordWrap(true);
    text->setGeometry(16, 56, 414, 52);
    const char* const captions[] = {"Pre-load", "Run", "Help", "Exit"};
    for (int i = 0; i < 4; ++i)
      (new QPushButton(QString::fromLatin1(captions[i]), &dialog))->setGeometry(16 + i * 140, 300, 120, 40);
  }
  if (std::strcmp(argv[argc - 1], "--stay") != 0) dialog.installEventFilter(new QuitOnPaint(&app));
  dialog.show();
  return app.exec();
}
