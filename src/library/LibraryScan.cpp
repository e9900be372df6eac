/*
 * Turns the lesson folder's slot list into LibraryRows. The scanner reads one lesson header per
 * step, finish() drains whatever is left, and ScanLessonFolder does both in one call.
 * SortLibraryRows puts the rows into group, name and number order, and CollectCategories relies on
 * that order to take each category once.
 */
#include "LibraryScan.h"

#include "LessonStore.h"
#include "SharedState.h"

#include <algorithm>
#include <cstring>

#include <QCoreApplication>

const char* const NoCategoryGroup = QT_TRANSLATE_NOOP("LibraryScan", " - No specific category");

LibraryScanner::LibraryScanner() {
  // One listing of the folder names the slots worth reading; empty slots are never tried.
  const QList<int> listed = LessonSlots::list().candidates();
  candidates_.assign(listed.begin(), listed.end());
}

bool LibraryScanner::step() {
  // Once every candidate is used, this and every later call return false.
  if (next_ == candidates_.size()) return false;
  const int n = candidates_[next_++];
  const std::optional<Lesson> heading = ReadLessonHeading(n);
  // An unreadable slot still counts as a step done but adds no row, so done() can reach total()
  // with fewer rows than candidates.
  if (!heading) return true;
  LibraryRow row;
  row.number = n;
  row.name = heading->name;
  row.colourIndex = heading->colour;
  if (!heading->category.isEmpty()) {
    row.category = heading->category;
    // The leading space is part of the group text: category "Maths" gives " Maths". Since '-'
    // sorts before letters, " - No specific category" comes before " Maths".
    row.groupText = QLatin1Char(' ') + heading->category;
  } else {
    // A single space marks "no category"; CollectCategories skips it.
    row.category = QStringLiteral(" ");
    row.groupText = NoCategoryGroup;
  }
  rows_.append(row);
  return true;
}

QList<LibraryRow> LibraryScanner::finish() {
  while (step()) {
  }
  return std::move(rows_);
}

QList<LibraryRow> ScanLessonFolder() { return LibraryScanner().finish(); }

void SortLibraryRows(QList<LibraryRow>& rows) {
  std::sort(rows.begin(), rows.end(), [](const LibraryRow& a, const LibraryRow& b) {
    // Compared code unit by code unit, so "Zebra" sorts before "apple"; equal names fall back to
    // the lesson number, so no two rows tie.
    if (const int c = a.groupText.compare(b.groupText, Qt::CaseSensitive); c != 0) return c < 0;
    if (const int c = a.name.compare(b.name, Qt::CaseSensitive); c != 0) return c < 0;
    return a.number < b.number;
  });
}

QStringList CollectCategories(const QList<LibraryRow>& rows) {
  QStringList categories;
  for (qsizetype i = 0; i < rows.size(); ++i) {
    // Only the row before is compared, so the rows must be in library order; unsorted rows such as
    // A, B, A would give A twice.
    if (i > 0 && rows[i].category == rows[i - 1].category) continue;
    const QString& category = rows[i].category;
    if (category.isEmpty() || category == u" ") continue;
    categories << category;
  }
  return categories;
}
