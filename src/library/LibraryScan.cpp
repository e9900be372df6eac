#include "LibraryScan.h"

#include "Globalsdef.h"
#include "Rwfilesdef.h"

#include <algorithm>
#include <cstring>

const QString NoCategoryGroup = QStringLiteral(" - No specific category");

QList<LibraryRow> ScanLessonFolder() {
  QList<LibraryRow> rows;
  ReportProblems = 0;
  int highest = 0;
  // One listing of the folder names the slots worth reading; empty slots are never tried.
  for (int n : LessonSlots::List().Candidates()) {
    LessonHeader header;
    if (!ReadLessonHeader(static_cast<uint16_t>(n), header)) continue;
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
    rows.append(row);
    highest = n;
  }
  // Reading every lesson whole in turn would leave the last one found in memory; reading only
  // that one leaves the same, without reading the whole folder on every showing.
  if (highest != 0)
    ReadLesson(static_cast<uint16_t>(highest), true);
  else
    NormaliseLessonHeader(CurrentLesson.header);
  ReportProblems = 1;
  return rows;
}

void SortLibraryRows(QList<LibraryRow>& rows) {
  std::sort(rows.begin(), rows.end(), [](const LibraryRow& a, const LibraryRow& b) {
    if (const int c = a.groupText.compare(b.groupText, Qt::CaseSensitive); c != 0) return c < 0;
    if (const int c = a.name.compare(b.name, Qt::CaseSensitive); c != 0) return c < 0;
    return a.number < b.number;
  });
}

void CollectCategories(const QList<LibraryRow>& rows) {
  CategoryCount = 0;
  for (qsizetype i = 0; i < rows.size(); ++i) {
    if (i > 0 && rows[i].category == rows[i - 1].category) continue;
    const QByteArray& category = rows[i].category;
    if (category.isEmpty() || category == " ") continue;
    // The stored bytes are copied as they are: widening and narrowing again would alter the
    // Windows-1252 characters of 0x80 to 0x9F.
    std::memcpy(CategoryList[CategoryCount], category.constData(), std::size_t(category.size()) + 1);
    ++CategoryCount;
  }
}
