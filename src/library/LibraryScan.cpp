#include "LibraryScan.h"

#include "LessonStore.h"
#include "SharedState.h"

#include <algorithm>
#include <cstring>

const QString NoCategoryGroup = QStringLiteral(" - No specific category");

LibraryScanner::LibraryScanner() {
  // One listing of the folder names the slots worth reading; empty slots are never tried.
  const QList<int> listed = LessonSlots::List().Candidates();
  candidates_.assign(listed.begin(), listed.end());
}

bool LibraryScanner::Step() {
  if (next_ == candidates_.size()) return false;
  const int n = candidates_[next_++];
  LessonHeader header;
  if (!ReadLessonHeader(static_cast<uint16_t>(n), header)) return true;
  LibraryRow row;
  row.number = n;
  row.name = FromAnsi(header.Name);
  row.colourIndex = header.ColourIndex;
  if (TrimmedLength(header.Category) != 0) {
    row.category = QByteArray(header.Category);
    row.groupText = QLatin1Char(' ') + FromAnsi(header.Category);
  } else {
    row.category = QByteArrayLiteral(" ");
    row.groupText = NoCategoryGroup;
  }
  rows_.append(row);
  return true;
}

QList<LibraryRow> LibraryScanner::Finish() {
  while (Step()) {
  }
  return std::move(rows_);
}

QList<LibraryRow> ScanLessonFolder() { return LibraryScanner().Finish(); }

void SortLibraryRows(QList<LibraryRow>& rows) {
  std::sort(rows.begin(), rows.end(), [](const LibraryRow& a, const LibraryRow& b) {
    if (const int c = a.groupText.compare(b.groupText, Qt::CaseSensitive); c != 0) return c < 0;
    if (const int c = a.name.compare(b.name, Qt::CaseSensitive); c != 0) return c < 0;
    return a.number < b.number;
  });
}

QStringList CollectCategories(const QList<LibraryRow>& rows) {
  QStringList categories;
  for (qsizetype i = 0; i < rows.size(); ++i) {
    if (i > 0 && rows[i].category == rows[i - 1].category) continue;
    const QByteArray& category = rows[i].category;
    if (category.isEmpty() || category == " ") continue;
    categories << FromAnsi(category.constData());
  }
  return categories;
}
