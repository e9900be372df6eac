// The library's view of the lesson folder: every lesson found, in library order, and the
// categories in use. No widgets here; the library window shows what these give.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

struct LibraryRow {
  int number = 0;       // lesson number, 1 to 1000
  QString groupText;    // " " and the category, or " - No specific category"
  QString name;
  QByteArray category;  // the stored bytes; " " when the lesson has none
  int colourIndex = 0;
};

extern const QString NoCategoryGroup;

// Reads every lesson in the folder with problem reports off. Afterwards CurrentLesson holds the
// highest-numbered lesson found, header, entries and EntryCount, as if every lesson had been read whole in
// turn.
QList<LibraryRow> ScanLessonFolder();

// Library order: group text, then name, then lesson number; texts compared code unit by code unit.
void SortLibraryRows(QList<LibraryRow>& rows);

// Fills CategoryList and CategoryCount from rows in library order: a category is taken at the
// start of each run of rows that carry it; lessons without a category add nothing.
void CollectCategories(const QList<LibraryRow>& rows);
