#include "LibraryReading.h"

#include "StepsWithProgress.h"

QList<LibraryRow> ReadLibraryShowingProgress(QWidget* owner) {
  LibraryScanner scanner;
  RunStepsShowingProgress(
      owner,
      {QStringLiteral("LibraryReadingProgress"), QStringLiteral("Library of Lessons"),
       QStringLiteral("Reading lessons: %1 of %2"), ReadBeforeShowingMs, false},
      scanner.Total(), [&scanner] { return scanner.Step(); }, [&scanner] { return scanner.Done(); });
  return scanner.Finish();
}
