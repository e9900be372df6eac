#include "LibraryReading.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <memory>

QList<LibraryRow> ReadLibraryShowingProgress(QWidget* owner) {
  LibraryScanner scanner;
  QElapsedTimer clock, slice;
  clock.start();
  slice.start();
  std::unique_ptr<QProgressDialog> progress;
  while (scanner.Step()) {
    if (slice.elapsed() < ReadSliceMs) continue;
    slice.restart();
    if (!progress) {
      if (clock.elapsed() < ReadBeforeShowingMs) continue;
      progress = std::make_unique<QProgressDialog>(owner);
      progress->setObjectName(QStringLiteral("LibraryReadingProgress"));
      progress->setWindowTitle(QStringLiteral("Library of Lessons"));
      progress->setCancelButton(nullptr);  // what it reads is needed: the categories in use
      progress->setMinimumDuration(0);
      progress->setRange(0, scanner.Total());
      progress->setWindowModality(Qt::WindowModal);
      progress->show();
    }
    progress->setLabelText(
        QStringLiteral("Reading lessons: %1 of %2").arg(scanner.Done()).arg(scanner.Total()));
    progress->setValue(scanner.Done());
    // Paints only: what the teacher clicks meanwhile is not acted on half-way through a read.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
  return scanner.Finish();
}
