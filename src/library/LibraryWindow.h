// The library of lessons: every lesson in the lesson folder under its category, in its colour;
// one click on a lesson chooses it.
#pragma once

#include "Lesson.h"

#include <QDialog>
#include <cstdint>
#include <memory>

class LibraryGrid;
class LibraryScanner;
struct LibraryRow;
class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidgetItem;

class LibraryWindow : public QDialog {
  Q_OBJECT
 public:
  explicit LibraryWindow(QWidget* parent = nullptr);
  ~LibraryWindow() override;

  // The lesson chosen in this showing; 0 for none.
  LessonNumber selectedLesson() const { return selectedLesson_; }
  LibraryGrid* lessonGrid() const { return lessonGrid_; }

  // The look of a header row: white bold 9 point on blue.
  void styleHeaderRow(QTreeWidgetItem* row) const;

 public slots:
  void prepareToShow();
  // Rebuilds the list from the lesson folder.
  void fillLibrary();
  void chooseLessonRow(QTreeWidgetItem* row, int column);
  void openAll();
  void closeAll();
  void closeLibrary();
  // Checks every lesson for files that are not where it expects them and reports what it found;
  // the report can mend the lessons, and the list is read again after.
  void checkAllLessons();
  // Unpacks a packed lesson into the library (or copies in a lesson file chosen instead, after
  // asking); the lesson is then chosen, as a click on it would choose it.
  void unpackLesson();
  // Shows the earlier versions of the highlighted lesson; after a restore the list is read again.
  void showVersions();

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;
  void done(int result) override;

 private:
  // Reads on for a while, then lets the window paint its progress, until the folder is read.
  void continueScan();
  void showRows(QList<LibraryRow> rows);
  void showProgress(bool reading);
  // The highlighted lesson row, or nullptr when a category (or nothing) is highlighted.
  QTreeWidgetItem* highlightedLesson() const;
  void showLessonMenu(const QPoint& at);

  std::unique_ptr<LibraryScanner> scanner_;
  LessonNumber selectedLesson_ = 0;
  LibraryGrid* lessonGrid_;
  QLabel* instruction_;
  QLabel* note_;
  QPushButton* openAllButton_;
  QPushButton* closeAllButton_;
  QPushButton* closeButton_;
  QProgressBar* progress_;  // shown while a slow folder is still being read
  QPushButton* checkAllButton_;
  QPushButton* unpackButton_;
  QPushButton* versionsButton_;  // the highlighted lesson's earlier versions
};
