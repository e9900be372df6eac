// From process start to the opening screen's first paint, beside a minimal program of plain Qt
// that shows one empty dialog of the same size (the floor), and the same dialog with one line of
// text (which pays for loading the font database, as every screen with text does), and the same
// dialog with rich text and four buttons. The lesson folder has 1000 empty slots.
#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

namespace {
QString program(const char* name) {
  return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(name);
}

// Runs `probe` (Orvane's start-up probe, or the plain dialog) until it quits at its first paint.
void runProbe(benchmark::State& state, const char* probe, const QStringList& arguments) {
  QTemporaryDir folder;
  QDir(folder.path()).mkpath(QStringLiteral("Lessons"));
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("TMPDIR"), folder.path());  // its own single-instance guard
  for (auto _ : state) {
    QProcess process;
    process.setProcessEnvironment(environment);
    QElapsedTimer timer;
    timer.start();
    process.start(program(probe),
                  QStringList(arguments).replaceInStrings(QStringLiteral("@folder"), folder.path()));
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
      state.SkipWithError("the probe did not start and quit");
      return;
    }
    state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
  }
}

void BM_StartupToFirstPaint_Orvane(benchmark::State& state) {
  runProbe(state, "orvane_startup_probe", {"orvane", "@folder"});
}
BENCHMARK(BM_StartupToFirstPaint_Orvane)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_StartupToFirstPaint_Floor(benchmark::State& state) { runProbe(state, "orvane_plain_dialog", {}); }
BENCHMARK(BM_StartupToFirstPaint_Floor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_StartupToFirstPaint_FloorWithText(benchmark::State& state) {
  runProbe(state, "orvane_plain_dialog", {"text"});
}
BENCHMARK(BM_StartupToFirstPaint_FloorWithText)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

// The opening screen's goal is measured against this one.
void BM_StartupToFirstPaint_FloorRichTextAndButtons(benchmark::State& state) {
  runProbe(state, "orvane_plain_dialog", {"rich"});
}
BENCHMARK(BM_StartupToFirstPaint_FloorRichTextAndButtons)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
}  // namespace
