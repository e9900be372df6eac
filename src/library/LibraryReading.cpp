/*
 * Runs a LibraryScanner through RunStepsShowingProgress, handing it the scanner's total and
 * callbacks for one step and for the count done, then returns the rows.
 */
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
      scanner.total(), [&scanner] { return scanner.step(); }, [&scanner] { return scanner.done(); });
  // finish() runs any step still left, so the rows are complete whether or not the progress run
  // reached the end.
  return scanner.finish();
}
