#include "LibraryReading.h"

#include "StepsWithProgress.h"

#include <QCoreApplication>

QList<LibraryRow> ReadLibraryShowingProgress(QWidget* owner) {
  LibraryScanner scanner;
  RunStepsShowingProgress(
      owner,
      {QStringLiteral("LibraryReadingProgress"),
       QCoreApplication::translate("LibraryReading", "Library of Lessons"),
       QCoreApplication::translate("LibraryReading", "Reading lessons: %1 of %2"), ReadBeforeShowingMs,
       false},
      scanner.Total(), [&scanner] { return scanner.Step(); }, [&scanner] { return scanner.Done(); });
  return scanner.Finish();
}
