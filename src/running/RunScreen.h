// The Run screen: a lesson is taught from here, one entry after another.
#pragma once

#include "PlayListScreen.h"

#include <cstdint>

#include "RemoteServer.h"

class ClassroomKeys;
class LessonStrip;
class PhoneRemote;

class RunScreen : public PlayListScreen {
  Q_OBJECT
 public:
  explicit RunScreen(QWidget* owner);

  // The entry row that the next play opens: 1 after a lesson is shown, one past the last entry
  // once the lesson has been played to its end.
  int nextRow() const { return nextRow_; }

 public slots:
  void showSelectedEntry();
  void playNextEntry();
  // Plays the entry before the one on show (the first when there is none before it); the
  // highlight then stands after it, as after any play.
  void playPreviousEntry();
  // Next or back asked for from outside the screen (a global shortcut, the lesson strip): not
  // while a message waits for the teacher, nor while the screen is closed.
  void playFromAfar(bool forward);
  // Re-play: the entry on show again.
  void replay();
  // Re-start: back to the first entry, played at once.
  void restart();
  // Tells where the highlighted entry's file is, and its type.
  void showEntryLocation();
  // Space, Page Down or the right arrow plays the next entry; Page Up or the left arrow the one
  // before.
  void playForKey(int key);
  void showStrip(bool on);
  void switchRemote(bool on);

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

  int nextRow_ = 1;
  ClickLabel* lessonCaption_;
  QLabel* selectHint_;
  ClickLabel* locationLine_;
  QLabel* screenTitle_;
  QLabel* programName_;
  QLabel* titlePicture_;
  QPushButton* playNextButton_;
  QPushButton* replayButton_;
  QPushButton* restartButton_;
  QPushButton* stripButton_;
  QPushButton* remoteButton_;
  QPushButton* showCodeButton_;
  QLabel* statusLine_;  // a quiet line: what the desktop refused of the classroom keys
  ClassroomKeys* keys_;
  LessonStrip* strip_;
  PhoneRemote* remote_ = nullptr;  // made from its module when first switched on
};
