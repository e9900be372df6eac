// Today's files: the first preview of a 200-page PDF, arrow steps on the Run screen through large
// PDFs and photographs (each step's own work, the previews arriving after), and 400 files added
// in one pick on the Setup screen.
#include "BenchFolder.h"
#include "FilePreview.h"
#include "PdfPage.h"
#include "RunScreen.h"
#include "SetupScreen.h"
#include "platform.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPdfWriter>
#include <QTableWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

namespace {
// The sample files, made once: a 200-page PDF and a 40-megapixel photograph.
struct Samples {
  QTemporaryDir dir;
  QString pdf = dir.filePath(QStringLiteral("Two hundred pages.pdf"));
  QString photo = dir.filePath(QStringLiteral("Forty megapixels.jpg"));
  Samples() {
    QPdfWriter writer(pdf);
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
    painter.end();
    QImage image(7744, 5184, QImage::Format_RGB32);
    QPainter drawing(&image);
    drawing.fillRect(image.rect(), QLinearGradient(0, 0, 7744, 5184));
    drawing.end();
    image.save(photo, "JPEG", 85);
  }
};
Samples& samples() {
  static Samples* made = new Samples;
  return *made;
}

void quietPlatform() {
  platform::resetHooks();
  platform::hooks().runMessage = [](const platform::Message&) { return platform::Answer::Ok; };
  platform::hooks().playAlert = [] {};
}

void waitForPreview(const FilePreview& preview) {
  while (preview.previewPending()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// From the choice of the PDF to its first page in the Run screen's frame.
void BM_FirstPreviewOfA200PagePdf(benchmark::State& state) {
  quietPlatform();
  const QString pdf = samples().pdf;
  for (auto _ : state) {
    QWidget screen;
    FilePreview preview(&screen, {QSize(198, 146), false, true, true});
    QElapsedTimer timer;
    timer.start();
    preview.classifyAndPreview(pdf, true);
    waitForPreview(preview);
    state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    if (preview.picture()->pixmap().isNull()) state.SkipWithError("no page shown");
  }
}
BENCHMARK(BM_FirstPreviewOfA200PagePdf)->UseManualTime()->Unit(benchmark::kMillisecond);

// The raw cost beneath it: opening the document and drawing its first page, on this thread.
void BM_RenderFirstPageOnly(benchmark::State& state) {
  const QString pdf = samples().pdf;
  for (auto _ : state) benchmark::DoNotOptimize(ReadPreviewOfFile(pdf, true, QSize(198, 146)));
}
BENCHMARK(BM_RenderFirstPageOnly)->Unit(benchmark::kMillisecond);

// 50 Down-arrow steps through a lesson that alternates the 200-page PDF and the photograph. Each
// step is timed alone (the key's own work on the screen's thread); the longest is reported.
void BM_RunScreenFiftyArrowSteps(benchmark::State& state) {
  quietPlatform();
  BenchFolder folder;
  WorkingLesson work{1, {}};
  for (int i = 0; i <= 50; ++i) {
    const QString path = i % 2 ? samples().photo : samples().pdf;
    work.lesson.entries.append({QFileInfo(path).fileName(), path});
  }
  if (!SaveLesson(1, work.lesson).ok()) state.SkipWithError("the lesson could not be saved");
  RunScreen screen(nullptr, work);
  screen.show();
  auto* grid = screen.findChild<QTableWidget*>(QStringLiteral("Grid1"));
  double longest = 0, total = 0;
  for (auto _ : state) {
    screen.selectRow(1);
    for (int step = 0; step < 50; ++step) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
      QElapsedTimer timer;
      timer.start();
      QCoreApplication::sendEvent(grid, &press);
      const double ms = double(timer.nsecsElapsed()) / 1e6;
      longest = std::max(longest, ms);
      total += ms;
      // The teacher's next key comes after the screen has had its turn.
      QCoreApplication::processEvents();
    }
    if (screen.selectedRow() != 51) state.SkipWithError("the highlight did not move 50 rows");
    waitForPreview(screen.preview());
  }
  state.counters["longest_step_ms"] = longest;
  state.counters["mean_step_ms"] = total / (50.0 * double(state.iterations()));
  screen.hide();
}
BENCHMARK(BM_RunScreenFiftyArrowSteps)->Iterations(3)->Unit(benchmark::kMillisecond);

// Browse picking 400 files at once, then Add: the whole of it, the grid filled and the summary
// answered.
void BM_AddFourHundredFilesInOnePick(benchmark::State& state) {
  quietPlatform();
  BenchFolder folder;
  QTemporaryDir files;
  QStringList picked;
  for (int i = 1; i <= MaxPlayEntries; ++i) {
    picked << files.filePath(QStringLiteral("Lesson part %1.pptx").arg(i, 3, 10, QLatin1Char('0')));
    QFile file(picked.last());
    file.open(QIODevice::WriteOnly);
    file.write("slides");
  }
  platform::hooks().chooseFiles = [&picked] { return picked; };
  WorkingLesson work{1, {}};
  if (!SaveLesson(1, work.lesson).ok()) state.SkipWithError("the lesson could not be saved");
  SetupScreen screen(nullptr, work);
  screen.show();
  for (auto _ : state) {
    work.lesson.entries.clear();
    screen.fillPlayList();
    QElapsedTimer timer;
    timer.start();
    screen.browse();
    screen.addChosenFile();
    state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    if (work.lesson.entries.size() != MaxPlayEntries) state.SkipWithError("not all 400 were added");
  }
  screen.hide();
}
BENCHMARK(BM_AddFourHundredFilesInOnePick)->UseManualTime()->Unit(benchmark::kMillisecond);
}  // namespace
