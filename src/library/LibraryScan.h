// The library's view of the lesson folder: every lesson found, in library order, and the
// categories in use. No widgets here; the library window shows what these give.
#pragma once

#include "ProblemReports.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

struct LibraryRow {
  int number = 0;     // lesson number, 1 to 1000
  QString groupText;  // " " and the category, or " - No specific category"
  QString name;
  QString category;  // " " when the lesson has none
  int colourIndex = 0;
};

extern const char* const NoCategoryGroup;

// Reads the header of every lesson in the folder with problem reports off. The lesson being worked
// on is not touched.
QList<LibraryRow> ScanLessonFolder();

// The same scan in steps, for a window that shows its progress meanwhile. Problem reports are off
// while it lives.
class LibraryScanner {
 public:
  LibraryScanner();  // lists the lesson folder
  LibraryScanner(const LibraryScanner&) = delete;
  LibraryScanner& operator=(const LibraryScanner&) = delete;

  // Reads the next listed lesson's header; false when none is left.
  bool step();
  int done() const { return int(next_); }
  int total() const { return int(candidates_.size()); }
  // The lessons found, once every step is done.
  QList<LibraryRow> finish();

 private:
  const ProblemReportsOff quiet_;
  std::vector<int> candidates_;
  std::size_t next_ = 0;
  QList<LibraryRow> rows_;
};

// Library order: group text, then name, then lesson number; texts compared code unit by code unit.
void SortLibraryRows(QList<LibraryRow>& rows);

// The categories in use, from rows in library order: a category is taken at the start of each run
// of rows that carry it; lessons without a category add nothing.
QStringList CollectCategories(const QList<LibraryRow>& rows);
