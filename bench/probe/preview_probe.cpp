// The first PDF preview of a process that has just started, timed from the teacher's choice to the
// page in the Run screen's frame, read as Orvane reads it now (by the helper program, which a
// screen with a preview starts as it opens) or as it read it before (on a worker thread of its
// own, with Qt's PDF module in the program).
//   preview_probe make-pdf PDF: writes the 200-page PDF that the probes read
//   preview_probe helper PDF PAUSE_MS: the helper started, as a screen with a preview opens (or
//     the opening screen's button that opens it is pressed); the choice comes PAUSE_MS later (the
//     Run screen's first entry comes as the screen opens: 100 ms after a click's press, or 0)
//   preview_probe in-process PDF PAUSE_MS: the page read on a worker thread of this process
// Prints the milliseconds.
#include "FilePreview.h"
#include "PdfPage.h"
#include "PreviewProcess.h"
#include "ProgramParts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QtConcurrent/QtConcurrentRun>
#include <cstdio>
#include <cstring>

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
  preview.ClassifyAndPreview(pdf, true);
  while (preview.PreviewPending()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  if (preview.AdvOfficeImage1->pixmap().isNull()) return -1;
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
}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  SetProgramPartsFolder(QStringLiteral(ORVANE_BUILT_PARTS));
  if (argc == 3 && std::strcmp(argv[1], "make-pdf") == 0) {
    makePdf(QString::fromLocal8Bit(argv[2]));
    return 0;
  }
  if (argc != 4) return 2;
  const QString pdf = QString::fromLocal8Bit(argv[2]);
  const int pauseMs = std::atoi(argv[3]);
  const double ms =
      std::strcmp(argv[1], "helper") == 0 ? throughHelper(pdf, pauseMs) : inProcess(pdf, pauseMs);
  if (ms < 0) return 1;
  std::printf("%.1f\n", ms);
  return 0;
}
