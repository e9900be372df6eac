// The Setup screen: where a lesson is built before class, in four steps: choose or create the
// lesson, browse for a file, add it (or a website address), and save, running it at once or not.
#pragma once

#include "EntryRules.h"
#include "PlayListScreen.h"

#include <QPalette>
#include <QStringList>

class QLineEdit;

// The Setup screen's side of the shared play-list: its colours, widths, help and captions.
extern const PlayListSetting SetupSetting;

// What the Setup screen needs from the screens above it, it asks for through its signals, which
// start-up connects.

class SetupScreen : public PlayListScreen {
  Q_OBJECT
 public:
  SetupScreen(QWidget* owner, WorkingLesson& work);

  // The full path of the file chosen with Browse, or nothing; when several files were chosen,
  // the first. The line is never seen: only its open-file dialog is used.
  QLineEdit* chosenFileLine() const { return chosenFile_; }

 public slots:
  void prepareToShow() override;
  // Browse: the open-file dialog, for one or several files.
  void browse();
  // Shows the file in the chosen-file line: its kind, preview and details.
  void showChosenFile();
  // Add: the chosen files go into the lesson.
  void addChosenFile();
  // "or add a website": an address typed in the input box.
  void addWebsite();
  void newLesson();
  void deleteLesson();
  void saveAndRun();
  // "Pack for another computer…": the lesson and copies of its files in one file.
  void packLesson();
  // Shows the highlighted row as highlighted (nothing looks selected until the teacher clicks).
  void showRowHighlighted(int row, int column);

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

  QLineEdit* chosenFile_;
  QPushButton* packButton_;
  QLabel* screenTitle_;
  QLabel* programName_;
  QLabel* titlePicture_;
  QLabel* step1Strip_;
  QLabel* step1Text_;
  QLabel* step2Strip_;
  QLabel* step2Text_;
  QLabel* step3Strip_;
  QLabel* step3Text_;
  QLabel* step4Strip_;
  QPushButton* browseButton_;
  QPushButton* newLessonButton_;
  QPushButton* addButton_;
  QPushButton* saveAndRunButton_;
  QPushButton* deleteLessonButton_;
  QPushButton* addWebsiteButton_;

  // The "File Details" panel, on Preview.filePanel.
  QLabel* detailsHeading_;
  QFrame* detailsRule_;  // the line under the heading
  QLabel* nameCaption_;
  QLabel* typeCaption_;
  QLabel* sizeCaption_;
  QLabel* modifiedCaption_;
  QLabel* pictureCaption_;
  QLabel* notesCaption_;
  QLabel* detailName_;
  QLabel* detailType_;
  QLabel* detailSize_;
  QLabel* detailModified_;
  QLabel* detailNotes_;
};
