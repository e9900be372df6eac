// The play-list part that the Setup and Run screens share: the lesson banner, the grid of entries
// with its total, and the commands Up, Down, Delete, Verify, Select, Rename, Help and Close.
// A screen derives from it, places the controls, and adds its own behaviour through the hooks.
#pragma once

#include "ClickLabel.h"
#include "CommandButton.h"
#include "FilePreview.h"
#include "PlayListGrid.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <cstdint>
#include <vector>

struct PlayListSetting {
  GridLook grid;
  PreviewSetting preview;
  int helpContext;             // 100 Setup, 300 Run
  const char* helpButtonName;  // the Help button's objectName
  QString renameCaption, renameHint, closeCaption;
  bool writesBeforeSwitching;  // Select and Rename write the lesson first (Setup)
};

class TPlayListScreen : public QDialog {
  Q_OBJECT
 public:
  TPlayListScreen(QWidget* parent, const PlayListSetting& setting);

  int32_t SelectedRow = -1;  // the highlighted entry row (from 1), -1 for none
  FilePreview Preview;

 public slots:
  virtual void FormShow();  // a screen adds its own set-up before the lesson is shown
  void FillPlayListGrid();
  // Writes grid rows `first` to `last` (table rows, from 0) from the lesson in memory, and the
  // rows Verify marked or relocated; other rows stay as they are. The row count and the total
  // follow EntryCount. Whoever changes other entries in memory refills the whole grid.
  void FillPlayListRows(int first, int last);
  void RefreshLessonBanner();
  void ShowCurrentLesson();
  void Grid1SelectCell(int ACol, int ARow, bool& CanSelect);
  void SelectPlayListRow(int row);
  void VerifyPlayList(bool report);
  // Fills the grid again from the lesson in memory, from table row `firstChangedRow` on (the rows
  // above it show their entries already), keeping the highlighted row where it can.
  void RefillKeepingHighlight(int firstChangedRow = 0);
  // After the lesson in memory was read again from its file: the grid shows it, if it differs.
  void ShowReadLesson();
  void AdvToolButton6Click();  // Up
  void AdvToolButton7Click();  // Down
  // Moves the entry of row `from` to row `to` (both from 1) by the exchanges that Up and Down
  // make, one row at a time, and highlights it there.
  void MoveEntry(int from, int to);
  void AdvToolButton5Click();   // Delete
  void AdvToolButton8Click();   // Verify
  void AdvToolButton13Click();  // Select
  void AdvToolButton1Click();   // Rename
  void AdvToolButton9Click();   // Close
  void ShowScreenHelp();
  // The close box leaves with Cancel; nothing is written.
  void reject() override;

 protected:
  // The grid or SelectPlayListRow has made `row` the highlighted entry row.
  virtual void rowChosen(int /*row*/) {}
  // A lesson has been shown and its play-list filled.
  virtual void lessonShown() {}
  // Delete left the highlight where it was, with another entry (or none) now under it.
  virtual void highlightedEntryReplaced() {}
  // The close box or Escape may close the screen; a screen may ask the teacher first.
  virtual bool mayClose() { return true; }
  // Saves the lesson in memory; false, after saying why, when it was not saved.
  bool saveLesson();

  // The grid's row count: the number of entries it shows.
  int shownEntries() const { return Grid1->rowCount(); }
  // The path that grid row `row` (from 1) holds.
  QString pathOfRow(int row) const { return Grid1->CellText(row - 1, PlayListGrid::PathColumn); }

  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

  PlayListGrid* Grid1;
  ClickLabel* HTMLName;
  QLabel* Label15;  // the grid's heading
  QLabel* LabelTot;
  QPushButton* AdvToolButton6;   // Up
  QPushButton* AdvToolButton7;   // Down
  QPushButton* AdvToolButton5;   // Delete
  QPushButton* AdvToolButton8;   // Verify
  QPushButton* AdvToolButton13;  // Select
  QPushButton* AdvToolButton1;   // Rename
  QPushButton* AdvToolButton9;   // Close
  QPushButton* HelpButton;

 private:
  class CensusHold;
  // TakeLessonCensus, once for all the calls made while a CensusHold lives.
  void countLessons();
  void setBanner(const QString& text, const QColor& colour);
  bool gridShowsLesson() const;

  std::vector<int> staleRows_;  // table rows Verify left differing from the lesson in memory
  int censusHolds_ = 0;
  bool censusTaken_ = false;

  PlayListSetting setting_;
};
