// The play-list part that the Setup and Run screens share: the lesson banner, the grid of entries
// with its total, and the commands Up, Down, Delete, Verify, Select, Rename, Help and Close.
// A screen derives from it, places the controls, and adds its own behaviour through the hooks.
#pragma once

#include "ClickLabel.h"
#include "CommandButton.h"
#include "FilePreview.h"
#include "Lesson.h"
#include "PlayListGrid.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <cstdint>
#include <vector>

struct PlayListSetting {
  GridLook grid;
  PreviewSetting preview;
  int helpContext;                                        // 100 Setup, 300 Run
  const char* helpButtonName;                             // the Help button's objectName
  const char *renameCaption, *renameHint, *closeCaption;  // in the context "PlayListScreen"
  bool writesBeforeSwitching;                             // Select and Rename write the lesson first (Setup)
};

class PlayListScreen : public QDialog {
  Q_OBJECT
 public:
  // The screen shows and changes `work`, the lesson the teacher is working on, which outlives it.
  PlayListScreen(QWidget* parent, const PlayListSetting& setting, WorkingLesson& work);

  // The highlighted entry row (from 1), -1 for none.
  int selectedRow() const { return selectedRow_; }
  // What the last count of the lesson folder found: no lesson, one, or two for more; and the first.
  int lessonsFound() const { return lessonsFound_; }
  LessonNumber firstLessonFound() const { return firstLesson_; }
  // The kind icons and the picture preview beside the play-list.
  FilePreview& preview() { return preview_; }

 public slots:
  // A screen adds its own set-up before the lesson is shown.
  virtual void prepareToShow();
  void fillPlayList();
  // Writes grid rows `first` to `last` (table rows, from 0) from the working lesson, and the
  // rows Verify marked or relocated; other rows stay as they are. The row count and the total
  // follow its entries. Whoever changes other entries refills the whole grid.
  void fillPlayListRows(int first, int last);
  void refreshLessonBanner();
  void showCurrentLesson();
  // The teacher highlighted entry row `row` (from 1) in the grid.
  void chooseRow(int row);
  // Highlights entry row `row` (from 1), as the teacher's choice would.
  void selectRow(int row);
  void verifyPlayList(bool report);
  // Fills the grid again from the working lesson, from table row `firstChangedRow` on (the rows
  // above it show their entries already), keeping the highlighted row where it can.
  void refillKeepingHighlight(int firstChangedRow = 0);
  // After the working lesson was read again from its file: the grid shows it, if it differs.
  void showReadLesson();
  void moveEntryUp();
  void moveEntryDown();
  // Moves the entry of row `from` to row `to` (both from 1) by the exchanges that Up and Down
  // make, one row at a time, and highlights it there.
  void moveEntry(int from, int to);
  void deleteEntry();
  // Verify: marks the entries whose files are missing.
  void verifyEntries();
  // Select: another lesson from the library.
  void chooseLesson();
  // Rename: the lesson's name, category and colour.
  void renameLesson();
  void closeScreen();
  void showScreenHelp();
  // The close box leaves with Cancel; nothing is written.
  void reject() override;

 protected:
  // The grid or selectRow has made `row` the highlighted entry row.
  virtual void rowChosen(int /*row*/) {}
  // A lesson has been shown and its play-list filled.
  virtual void lessonShown() {}
  // Delete left the highlight where it was, with another entry (or none) now under it.
  virtual void highlightedEntryReplaced() {}
  // The close box or Escape may close the screen; a screen may ask the teacher first.
  virtual bool mayClose() { return true; }
  // Saves the working lesson; false, after saying why, when it was not saved.
  bool saveLesson();
  // Reads the working lesson again from its slot's file; false, leaving it as it was, when the
  // file holds no lesson.
  bool readWorkingLesson();
  Lesson& lesson() { return work_.lesson; }
  const Lesson& lesson() const { return work_.lesson; }
  int entryCount() const { return int(work_.lesson.entries.size()); }

  // The grid's row count: the number of entries it shows.
  int shownEntries() const { return playList_->rowCount(); }
  // The path of the working lesson's entry `row` (from 1), which the grid's row `row` shows;
  // empty past the last entry.
  QString pathOfRow(int row) const {
    return row >= 1 && row <= entryCount() ? work_.lesson.entries[row - 1].path : QString();
  }
  QString titleOfRow(int row) const {
    return row >= 1 && row <= entryCount() ? work_.lesson.entries[row - 1].title : QString();
  }

  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

  FilePreview preview_;
  WorkingLesson& work_;
  PlayListGrid* playList_;
  ClickLabel* lessonBanner_;
  QLabel* playListHeading_;
  QLabel* entryTotal_;
  QPushButton* upButton_;
  QPushButton* downButton_;
  QPushButton* deleteEntryButton_;
  QPushButton* verifyButton_;
  QPushButton* selectLessonButton_;
  QPushButton* renameButton_;
  QPushButton* closeButton_;
  QPushButton* helpButton_;

 private:
  class CensusHold;
  // Counts the lessons in the folder, once for all the calls made while a CensusHold lives.
  void countLessons();
  void setBanner(const QString& text, const QColor& colour);
  bool gridShowsLesson() const;

  int selectedRow_ = -1;
  QString bannerName_;  // the lesson's name on the banner, whole; null while no lesson is shown
  QColor bannerColour_;
  std::vector<int> staleRows_;  // table rows Verify left differing from the working lesson
  int lessonsFound_ = 0;        // by the last count: none, one or two (for more)
  LessonNumber firstLesson_ = 0;
  int censusHolds_ = 0;
  bool censusTaken_ = false;

  PlayListSetting setting_;
};
