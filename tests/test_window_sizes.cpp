// Every window of Orvane on a real desktop (an X server with a window manager), run once on a
// screen of 1024 by 768 and once on one of 1280 by 1024 at a scale of 2, where the screens are
// larger than the free room: each window opens with its frame on the screen, and every control in
// it can be reached, none covers another and no text is cut. Maximised, the lists grow.
#include "AboutBox.h"
#include "CheckReport.h"
#include "ClassroomKeysWindow.h"
#include "ControlNames.h"
#include "EndScreen.h"
#include "InputBox.h"
#include "LessonOverviewDialog.h"
#include "LessonStore.h"
#include "LessonVersionsDialog.h"
#include "LibraryWindow.h"
#include "OpeningScreen.h"
#include "PackingProgress.h"
#include "RunScreen.h"
#include "Screens.h"
#include "SetupScreen.h"
#include "TaskDialog.h"
#include "support/LessonScreens.h"
#include "support/WindowChecks.h"

#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <functional>
#include <memory>

namespace {
// The screens as start-up makes them, on a lesson of two entries.
struct Desktop {
  TestEnvironment env;
  bool lessonWritten = [this] {
    env.writeLesson(1, {"Fractions",
                        "Maths",
                        3,
                        {"Halves.pdf", "Quarters.pptx"},
                        {"/gone/Halves.pdf", "/gone/Quarters.pptx"}});
    App().work.number = 1;
    return true;
  }();
  LongLivedScreens longLived;
};

// The windows, made as the screens make them. A window of the long-lived screens is not owned.
using Opened = std::pair<QWidget*, std::unique_ptr<QWidget>>;
Opened opened(QWidget* window, bool owned) {
  return {window, owned ? std::unique_ptr<QWidget>(window) : nullptr};
}

Opened open(const QString& name) {
  if (name == "opening screen") return opened(App().opening, false);
  if (name == "Run screen") return opened(App().run, false);
  if (name == "classroom keys") return opened(App().run->findChild<ClassroomKeysWindow*>(), false);
  if (name == "Setup screen") return opened(new SetupScreen(App().opening, App().work), true);
  if (name == "library") return opened(new LibraryWindow(App().opening), true);
  if (name == "lesson overview") return opened(new LessonOverviewDialog(App().opening), true);
  if (name == "input box")
    return opened(
        new InputBox(App().opening, {"Add a website",
                                     "Type or paste the full 'URL' address of the website that you wish "
                                     "to add.\nFor example:\nwww.example.org   or   example.org",
                                     "Website URL:",
                                     QString(),
                                     500,
                                     {}}),
        true);
  if (name == "end screen") return opened(new EndScreen, true);
  if (name == "about box") return opened(new AboutBox(App().opening), true);
  if (name == "check report")
    return opened(new CheckReport(3, {{1, "Fractions", {{1, "Halves.pdf", "/gone/Halves.pdf", {}, {}}}}},
                                  App().opening),
                  true);
  if (name == "lesson versions") return opened(new LessonVersionsDialog(1, "Fractions", App().opening), true);
  platform::Message message;
  message.caption = "Verification Failed";
  message.instruction = "WARNING !  Some files cannot be found.";
  message.content = "These files are marked by an asterisk (*) in the 'No.' column.";
  message.kind = platform::MessageKind::Error;
  return opened(new TaskDialog(message, App().opening), true);
}

// Rounding at a scale of 2 may put a frame half a pixel past the screen's edge.
int tolerance(const QWidget* window) { return window->devicePixelRatio() > 1 ? 1 : 0; }

// The window with its frame, as the window manager has it now (the widget's own copy of the frame
// can lag behind the window manager's).
QRect frameOf(const QWidget* window) { return window->windowHandle()->frameGeometry(); }

// What is wrong with `window` on its screen; empty when nothing is.
QStringList faultsOf(QWidget* window) {
  QStringList faults;
  const QRect room = window->screen()->availableGeometry();
  const int give = tolerance(window);
  const QRect frame = frameOf(window);
  if (!room.adjusted(-give, -give, give, give).contains(frame))
    faults << QStringLiteral("frame %1,%2 %3x%4 off the screen's %5x%6")
                  .arg(frame.x())
                  .arg(frame.y())
                  .arg(frame.width())
                  .arg(frame.height())
                  .arg(room.width())
                  .arg(room.height());
  faults << OverlappingControls(window) << UnreachableControls(window) << CutTexts(window);
  return faults;
}

// Whether the window manager has put its frame round `window`.
bool framed(const QWidget* window) { return !window->windowHandle()->frameMargins().isNull(); }

// A packing that goes on until it is stopped, so that its progress window can be looked at.
class EndlessPacking : public PackingModule {
 public:
  PackResult pack(const Lesson&, const QString&, const PackProgress& progress) override {
    while (progress(0.5)) QThread::msleep(20);
    PackResult stopped;
    stopped.stopped = true;
    return stopped;
  }
  UnpackResult unpack(const QString&) override { return {}; }
  QString packageFileName(const Lesson&) override { return {}; }
};

const QStringList WindowNames = {"opening screen",  "Setup screen", "Run screen",      "library",
                                 "lesson overview", "input box",    "end screen",      "about box",
                                 "classroom keys",  "check report", "lesson versions", "message"};
}  // namespace

class TestWindowSizes : public QObject {
  Q_OBJECT
 private slots:
  void windowOpensWholeOnItsScreen_data() {
    QTest::addColumn<QString>("window");
    for (const QString& name : WindowNames) QTest::addRow("%s", qPrintable(name)) << name;
  }
  void windowOpensWholeOnItsScreen() {
    QFETCH(QString, window);
    Desktop desktop;
    Opened shown = open(window);
    shown.first->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.first));
    QTRY_VERIFY(framed(shown.first));
    QTRY_VERIFY2(faultsOf(shown.first).isEmpty(), qPrintable(faultsOf(shown.first).join(", ")));
    shown.first->hide();
  }

  // The window that shows how far packing has gone, once packing takes longer than half a second.
  void packingProgressOpensWhole() {
    Desktop desktop;
    EndlessPacking packing;
    QStringList faults;
    bool seen = false;
    QTimer look;
    QDeadlineTimer deadline(20000);
    connect(&look, &QTimer::timeout, this, [&] {
      QProgressDialog* progress = nullptr;
      for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String(control::progress::Packing) && window->isVisible())
          progress = qobject_cast<QProgressDialog*>(window);
      if (!progress || (!framed(progress) && !deadline.hasExpired())) return;
      // The window manager may report the frame before it has placed the window: a fault must
      // last until the deadline to count.
      faults = faultsOf(progress);
      if (faults.isEmpty() || deadline.hasExpired()) {
        seen = true;
        progress->findChild<QPushButton*>()->click();  // Stop
        look.stop();
      }
    });
    look.start(50);
    const PackResult packed =
        PackLessonShowingProgress(App().opening, packing, App().work.lesson, desktop.env.folder() + "x.zip");
    QVERIFY(seen);
    QVERIFY(packed.stopped);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(", ")));
  }

  // Maximised, a window fills its screen, and its list grows.
  void maximisedWindowGrows_data() {
    QTest::addColumn<QString>("window");
    for (const char* name : {"Setup screen", "Run screen", "library"}) QTest::addRow("%s", name) << name;
  }
  void maximisedWindowGrows() {
    QFETCH(QString, window);
    Desktop desktop;
    Opened shown = open(window);
    shown.first->show();
    QTRY_VERIFY(framed(shown.first));
    QTRY_VERIFY2(faultsOf(shown.first).isEmpty(), qPrintable(faultsOf(shown.first).join(", ")));
    auto* list = shown.first->findChild<QWidget*>(window == "library" ? control::library::Grid
                                                                      : control::playlist::Grid);
    const QSize usual = list->size();
    shown.first->showMaximized();
    const QRect room = shown.first->screen()->availableGeometry();
    QTRY_VERIFY(frameOf(shown.first).width() >= room.width() - tolerance(shown.first));
    QTRY_VERIFY(list->width() > usual.width() && list->height() >= usual.height());
    QTRY_VERIFY2(faultsOf(shown.first).isEmpty(), qPrintable(faultsOf(shown.first).join(", ")));
    shown.first->hide();
  }
};

QTEST_MAIN(TestWindowSizes)
#include "test_window_sizes.moc"
