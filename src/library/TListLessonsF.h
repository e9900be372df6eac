// The library of lessons: every lesson in the lesson folder under its category, in its colour;
// one click on a lesson chooses it.
#pragma once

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

class TListLessonsF : public QDialog {
  Q_OBJECT
 public:
  explicit TListLessonsF(QWidget* parent = nullptr);
  ~TListLessonsF() override;

  int16_t SelectedLesson = 0;  // the chosen lesson; 0 for none

  LibraryGrid* Grid1;
  QLabel* Label1;
  QLabel* Label2;
  QPushButton* AdvToolButton1;
  QPushButton* AdvToolButton2;
  QPushButton* AdvToolButton11;
  QProgressBar* LibraryProgress;  // shown while a slow folder is still being read
  QPushButton* CheckAllButton;
  QPushButton* UnpackLibraryButton;
  QPushButton* VersionsButton;  // the highlighted lesson's earlier versions

  // The look of a header row: white bold 9 point on blue.
  void Grid1GetCellColor(QTreeWidgetItem* row) const;

 public slots:
  void FormShow();
  // Rebuilds the list, CategoryList and CategoryCount from the lesson folder. Leaves the
  // highest-numbered lesson found in CurrentLesson.
  void FillLibraryGrid();
  void Grid1ClickCell(QTreeWidgetItem* row, int column);
  void AdvToolButton1Click();
  void AdvToolButton2Click();
  void AdvToolButton11Click();
  // Checks every lesson for files that are not where it expects them and reports what it found;
  // the report can mend the lessons, and the list is read again after.
  void CheckAllButtonClick();
  // Unpacks a packed lesson into the library (or copies in a lesson file chosen instead, after
  // asking); the lesson is then chosen, as a click on it would choose it.
  void UnpackLibraryButtonClick();
  // Shows the earlier versions of the highlighted lesson; after a restore the list is read again.
  void VersionsButtonClick();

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
};
