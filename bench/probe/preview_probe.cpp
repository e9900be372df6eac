// The first PDF preview of a process that has just started, timed from the teacher's choice to the
// page in the Run screen's frame, read as Orvane reads it now (by the helper program, which a
// screen with a preview starts as it opens) or as it read it before (on a worker thread of its
// own, with Qt's PDF module in the program). And flipping through 50 PDFs at a teacher's pace, as
// now and as before, each step timed from its due moment until the screen's thread is free again.
//   preview_probe make-pdf PDF: writes the 200-page PDF that the probes read
//   preview_probe helper PDF PAUSE_MS: the helper started, as a screen with a preview opens (or
//     the opening screen's button that opens it is pressed); the choice comes PAUSE_MS later (the
//     Run screen's first entry comes as the screen opens: 100 ms after a click's press, or 0)
//   preview_probe in-process PDF PAUSE_MS: the page read on a worker thread of this process
//   preview_probe flip-helper|flip-in-process PDF STEP_MS: 50 copies of PDF chosen one after
//     another, STEP_MS apart
// Prints the milliseconds: of the first preview, or of the slowest step.
#include "FilePreview.h"
#include "PdfPage.h"
#include "PreviewProcess.h"
#include "ProgramParts.h"
#include "platform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFutureWatcher>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QPromise>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

namespace {
const QSize RunFrame(198, 146);

void makePdf(const QString& path) {
  QPdfWriter writer(path);
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setResolution(72);
  QPainter painter(&writer);
  for (int page = 1; page <= 200; ++page) {
    if (page > 1) writer.newPage();
    painter.fillRect(QRect(40, 40, 400, 300), QColor::fromHsv(page % 360, 160, 220));
    for (int line = 0; line < 30; ++line)
      painter.drawText(40, 380 + 14 * line,
                       QStringLiteral("Page %1, line %2 of the lesson notes.").arg(page).arg(line));
  }
}

void pause(int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

double throughHelper(const QString& pdf, int pauseMs) {
  QWidget screen;
  FilePreview preview(&screen, {RunFrame, false, true, true});
  PreviewProcess::shared().warmUp();
  pause(pauseMs);
  QElapsedTimer clock;
  clock.start();
  preview.classifyAndPreview(pdf, true);
  while (preview.previewPending()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  if (preview.picture()->pixmap().isNull()) return -1;
  return double(clock.nsecsElapsed()) / 1e6;
}

double inProcess(const QString& pdf, int pauseMs) {
  QLabel frame;
  pause(pauseMs);
  QElapsedTimer clock;
  clock.start();
  QFutureWatcher<PreviewImage> watcher;
  QEventLoop loop;
  QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, [&] {
    frame.setPixmap(QPixmap::fromImage(watcher.result().image));
    loop.quit();
  });
  watcher.setFuture(QtConcurrent::run([pdf] { return ReadPreviewOfFile(pdf, true, RunFrame); }));
  loop.exec();
  if (frame.pixmap().isNull()) return -1;
  return double(clock.nsecsElapsed()) / 1e6;
}
// Flipping: 50 copies of the PDF chosen STEP_MS apart. Each step is timed from the moment it is
// due to the end of the work it brings onto the screen's thread; a step held up by the one before
// counts from when it was due. Returns the slowest step.
struct Copies {
  QTemporaryDir dir;
  QStringList paths;
  explicit Copies(const QString& pdf) {
    for (int i = 0; i < 50; ++i) {
      paths << dir.filePath(QStringLiteral("Lesson notes %1.pdf").arg(i + 1));
      QFile::copy(pdf, paths.last());
    }
  }
};

double flip(const QStringList& paths, int stepMs, const std::function<void(const QString&)>& choose) {
  double slowest = 0;
  QElapsedTimer clock;
  clock.start();
  for (int i = 0; i < paths.size(); ++i) {
    const qint64 due = qint64(i) * stepMs * 1000000;
    while (clock.nsecsElapsed() < due)
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents,
                                      int(std::max<qint64>(1, (due - clock.nsecsElapsed()) / 1000000)));
    choose(paths[i]);
    QCoreApplication::processEvents();
    slowest = std::max(slowest, double(clock.nsecsElapsed() - due) / 1e6);
  }
  return slowest;
}

double flipThroughHelper(const QString& pdf, int stepMs) {
  QWidget screen;
  FilePreview preview(&screen, {RunFrame, false, true, true});
  PreviewProcess::shared().warmUp();
  const Copies copies(pdf);
  pause(300);
  const double slowest =
      flip(copies.paths, stepMs, [&](const QString& path) { preview.classifyAndPreview(path, true); });
  while (preview.previewPending()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  return preview.picture()->pixmap().isNull() ? -1 : slowest;
}

// As the Run screen read previews before the helper: on two worker threads of its own, a read no
// longer wanted skipped if it has not begun, the page shown if it is still the one chosen.
double flipInProcess(const QString& pdf, int stepMs) {
  QThreadPool workers;
  workers.setMaxThreadCount(2);
  QLabel frame;
  int chosen = 0;
  QFuture<PreviewImage> pending;
  const Copies copies(pdf);
  pause(300);
  const double slowest = flip(copies.paths, stepMs, [&](const QString& path) {
    pending.cancel();
    const int request = ++chosen;
    frame.clear();
    pending = QtConcurrent::run(&workers, [path](QPromise<PreviewImage>& promise) {
      if (!promise.isCanceled()) promise.addResult(ReadPreviewOfFile(path, true, RunFrame));
    });
    auto* watcher = new QFutureWatcher<PreviewImage>(&frame);
    QObject::connect(watcher, &QFutureWatcherBase::finished, &frame, [&, watcher, request] {
      watcher->deleteLater();
      if (request == chosen && watcher->future().resultCount() > 0)
        frame.setPixmap(QPixmap::fromImage(watcher->result().image));
    });
    watcher->setFuture(pending);
  });
  workers.waitForDone();
  QCoreApplication::processEvents();
  return frame.pixmap().isNull() ? -1 : slowest;
}
}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  SetProgramPartsFolder(QStringLiteral(ORVANE_BUILT_PARTS));
  // A preview that is not shown tells why, and the probe fails: no message waits for an answer.
  platform::hooks().runMessage = [](const platform::Message& message) {
    std::fprintf(stderr, "%s\n", qUtf8Printable(message.content));
    std::exit(1);
    return platform::Answer::Ok;
  };
  if (argc == 3 && std::strcmp(argv[1], "make-pdf") == 0) {
    makePdf(QString::fromLocal8Bit(argv[2]));
    return 0;
  }
  if (argc != 4) return 2;
  const QString pdf = QString::fromLocal8Bit(argv[2]);
  const int pauseMs = std::atoi(argv[3]);  // or the flipping's step
  const std::string mode = argv[1];
  const double ms = mode == "helper"            ? throughHelper(pdf, pauseMs)
                    : mode == "in-process"      ? inProcess(pdf, pauseMs)
                    : mode == "flip-helper"     ? flipThroughHelper(pdf, pauseMs)
                    : mode == "flip-in-process" ? flipInProcess(pdf, pauseMs)
                                                : -1;
  if (ms < 0) return 1;
  std::printf("%.1f\n", ms);
  return 0;
}
