// The Run screen: a lesson is taught from here, one entry after another.
#pragma once

#include "PlayListScreen.h"

#include <QSet>
#include <cstdint>

#include "PlayFaults.h"
#include "RemoteServer.h"

namespace platform {
class EntryOpener;
class WindowPlacement;
}  // namespace platform
class BlackOut;
class ClassroomKeys;
class ClassroomKeysWindow;
class ProjectorChoice;
class QComboBox;
class RunStatus;
class LessonStrip;
class PhoneRemote;

class RunScreen : public PlayListScreen {
  Q_OBJECT
 public:
  RunScreen(QWidget* owner, WorkingLesson& work);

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
  void playFromAfar(bool forward, PlaySource source = PlaySource::Key);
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
  // Covers the projector's screen with black, or gives the picture back.
  void setBlackOut(bool on);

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
  // Shows where the lesson stands: in the play-list, the on-show line, the strip and the phones.
  void updateStrip();
  // Whether a command from outside the screen can be carried out now.
  bool takesCommandsFromAfar() const;
  RemoteAnswer remoteCommand(RemoteCommand command, int entry);
  void carryOut(RemoteCommand command, int entry);
  // Whether a fault of the play under way is told without a message box (see PlayFaults.h).
  bool tellsQuietly(PlayFault fault) const;
  void tellQuietly(const QString& notice);
  // The desktop found no program for an entry it was handed.
  void noProgramFor(const QString& target);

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
  QLabel* onShowLine_;  // which entry is on show
  QLabel* showOnLabel_;
  QComboBox* showOnCombo_;  // the projector's screen
  QComboBox* showAsCombo_;  // full screen or maximised
  QPushButton* blackOutButton_;
  QPushButton* classroomKeysButton_;
  QLabel* statusLine_;  // a quiet line: what the desktop refused of the classroom keys
  ClassroomKeys* keys_;
  RunStatus* status_;
  platform::EntryOpener* opener_;
  platform::WindowPlacement* placement_;
  ProjectorChoice* projector_;
  BlackOut* blackOut_;
  ClassroomKeysWindow* keysWindow_;
  QSet<QString> played_;                       // the entries played since the lesson was shown, by path
  int onShow_ = 0, shownBefore_ = 0;           // the entry row on show (0: none), and the one before it
  PlaySource source_ = PlaySource::RunScreen;  // where the play under way was asked for
  QString playNotice_;                         // what went wrong with the last play, told quietly
  LessonStrip* strip_;
  PhoneRemote* remote_ = nullptr;  // made from its module when first switched on
};
