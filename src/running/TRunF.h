// The Run screen: a lesson is taught from here, one entry after another.
#pragma once

#include "TPlayListScreen.h"

#include <cstdint>

#include "RemoteServer.h"

class ClassroomKeys;
class LessonStrip;
class PhoneRemote;

class TRunF : public TPlayListScreen {
  Q_OBJECT
 public:
  explicit TRunF(QWidget* owner);

  // The entry row that the next play opens: 1 after a lesson is shown, one past the last entry
  // once the lesson has been played to its end.
  int32_t NextRow = 1;

 public slots:
  void ShowSelectedEntry();
  void PlayNextEntry();
  // Plays the entry before the one on show (the first when there is none before it); the
  // highlight then stands after it, as after any play.
  void PlayPreviousEntry();
  // Next or back asked for from outside the screen (a global shortcut, the lesson strip): not
  // while a message waits for the teacher, nor while the screen is closed.
  void PlayFromAfar(bool forward);
  void AdvToolButton4Click();   // Play the next one
  void AdvToolButton2Click();   // Re-play
  void AdvToolButton11Click();  // Re-start
  void AdvToolButton3Click();   // Help
  void LabelNAMEClick();
  void FormKeyDown(int key);
  void StripButtonClick(bool on);
  void RemoteButtonClick(bool on);

 protected:
  void rowChosen(int row) override;
  void lessonShown() override;
  void highlightedEntryReplaced() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void arrange();
  bool playable() const;
  // Shows where the lesson stands on the strip and on the phones.
  void updateStrip();
  // Whether a command from outside the screen can be carried out now.
  bool takesCommandsFromAfar() const;
  RemoteAnswer remoteCommand(RemoteCommand command, int entry);

  ClickLabel* Label7;
  QLabel* Label1;
  ClickLabel* LabelNAME;
  QLabel* Label2;
  QLabel* Label17;
  QLabel* Image1;
  QPushButton* AdvToolButton4;
  QPushButton* AdvToolButton2;
  QPushButton* AdvToolButton11;
  QPushButton* StripButton;
  QPushButton* RemoteButton;
  QPushButton* ShowCodeButton;
  QLabel* StatusLine;  // a quiet line: what the desktop refused of the classroom keys
  ClassroomKeys* keys_;
  LessonStrip* strip_;
  PhoneRemote* remote_ = nullptr;  // made from its module when first switched on
};
