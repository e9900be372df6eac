// The Setup screen: where a lesson is built before class, in four steps: choose or create the
// lesson, browse for a file, add it (or a website address), and save, running it at once or not.
#pragma once

#include "EntryRules.h"
#include "TPlayListScreen.h"

#include <QPalette>
#include <QStringList>

class QLineEdit;

// The Setup screen's side of the shared play-list: its colours, widths, help and captions.
extern const PlayListSetting SetupSetting;

// What the Setup screen needs from the screens above it, it asks for through its signals, which
// start-up connects.

class TSetupF : public TPlayListScreen {
  Q_OBJECT
 public:
  explicit TSetupF(QWidget* owner);
  ~TSetupF() override;

  // Holds the full path of the file chosen with Browse, or nothing. Never seen: only its
  // open-file dialog is used. When several files are chosen it holds the first.
  QLineEdit* LMDFileOpenEdit1;

 public slots:
  void FormShow() override;
  void AdvToolButton2Click();  // Browse
  void LMDFileOpenEdit1Change();
  void AdvToolButton4Click();   // Add
  void AdvToolButton14Click();  // or add a website
  void AdvToolButton3Click();   // New lesson
  void AdvToolButton12Click();  // Delete lesson
  void AdvToolButton11Click();  // Save & Run
  void AdvToolButton10Click();  // Help
  void PackButtonClick();       // Pack for another computer…
  void Grid1ClickCell(int ARow, int ACol);

 signals:
  // A lesson has been saved or deleted: whether any lesson exists may have changed.
  void lessonsMayHaveChanged();
  // Save & Run: the lesson is saved and the Run screen is wanted; it has closed again when the
  // signal returns.
  void runRequested();

 protected:
  void lessonShown() override;
  // Closing with changes not yet saved asks first: Save, Don't save, or Cancel.
  bool mayClose() override;
  // Escape closes the screen as its close box does.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void arrange();
  void arrangeFileDetails();
  // Appends an entry unless the lesson cannot store it, which the teacher is told.
  void appendEntry(const QString& title, const QString& path, bool isAddress);
  // Puts an entry in at index `at`, moving the entries from there down by one.
  void insertEntry(int at, const QString& title, const QString& path);
  // Puts each offer that the lesson can take in at `at`, in order, and sums up in one message
  // (only when something was refused, unless `alwaysSumUp`). Returns how many went in.
  int addOffers(const QList<OfferedEntry>& offers, int at, bool alwaysSumUp);
  void dropOffers(const QList<OfferedEntry>& offers, int at);
  void dragRow(int from, int to);
  // With no current lesson nothing can be added: says so and returns true.
  bool refuseWithoutLesson();

  QPalette highlightShown_;  // the grid's colours with the selected row highlighted
  QStringList chosenFiles_;  // every file chosen with the last Browse, in the order chosen

  QPushButton* PackButton;  // Pack for another computer…
  QLabel* Label2;           // "Setup"
  QLabel* Label17;          // "Orvane"
  QLabel* Image1;
  QLabel* Label3;   // " Step 1 "
  QLabel* Label4;   // "Select a lesson:"
  QLabel* Label5;   // " Step 2 "
  QLabel* Label6;   // "Browse your hard-disc ..."
  QLabel* Label8;   // " Step 3 "
  QLabel* Label9;   // "Add file to lesson:"
  QLabel* Label10;  // " Step 4 "
  QPushButton* AdvToolButton2;
  QPushButton* AdvToolButton3;
  QPushButton* AdvToolButton4;
  QPushButton* AdvToolButton11;
  QPushButton* AdvToolButton12;
  QPushButton* AdvToolButton14;

  // The "File Details" panel, on Preview.PanelFILE.
  QLabel* Label11;  // "File Details"
  QFrame* Bevel1;   // the line under it
  QLabel* Label12;  // "Name:"
  QLabel* Label13;  // "Type:"
  QLabel* Label14;  // "Size:"
  QLabel* Label16;  // "Last modified:"
  QLabel* Label18;  // "Picture:"
  QLabel* Label19;  // "Notes:"
  QLabel* LabelFILE;
  QLabel* LabelTYPE;
  QLabel* LabelSIZE;
  QLabel* LabelMOD;
  QLabel* LabelCOPY;
};

// The Setup screen while it is open: set when it is made, cleared when it is destroyed.
extern TSetupF* SetupF;
