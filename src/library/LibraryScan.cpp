#include "LibraryScan.h"

#include "Globalsdef.h"
#include "Rwfilesdef.h"

#include <algorithm>
#include <cstring>

const QString NoCategoryGroup = QStringLiteral(" - No specific category");

LibraryScanner::LibraryScanner() {
  // One listing of the folder names the slots worth reading; empty slots are never tried.
  const QList<int> listed = LessonSlots::List().Candidates();
  candidates_.assign(listed.begin(), listed.end());
}

LibraryScanner::~LibraryScanner() {
  if (!finished_) {
    // Reading every lesson whole in turn would have left the last one found in memory.
    bool read = false;
    for (auto n = candidates_.rbegin(); n != candidates_.rend() && !read; ++n)
      read = ReadLesson(static_cast<uint16_t>(*n), true);
    if (!read) NormaliseLessonHeader(CurrentLesson.header);
  }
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
  // Reading every lesson whole in turn would leave the last one found in memory; reading only
  // that one leaves the same, without reading the whole folder on every showing.
  if (!rows_.isEmpty())
    ReadLesson(static_cast<uint16_t>(rows_.last().number), true);
  else
    NormaliseLessonHeader(CurrentLesson.header);
  finished_ = true;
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
