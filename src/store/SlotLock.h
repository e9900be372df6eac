// A lock on one lesson slot, held across the look at its file and the write, so that two computers
// sharing the lesson folder never both act on what each saw a moment before.
//
// The lock is a folder made beside the lesson ("LES_001.VQL.lock"), which works on network shares where
// the system's own locks do not, and where even making a file "only if it is not there" may not be
// one step (a folder always is). Its "owner" file names the computer, the process and the time it was
// taken, and its owner renews it every few seconds from a thread of its own, so that
// a slow write never lets it look abandoned. A lock that stops changing for StaleLockSeconds (its
// owner crashed or lost the network) is taken over; so is one whose process on this computer is gone.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include "Lesson.h"

constexpr int StaleLockSeconds = 20;

// What a waiting save tells the teacher while another computer holds the slot.
struct LockWait {
  int number = 0;
  QString holder;  // the computer named in the lock, as it says
  qint64 waitedMs = 0;
};

// Shows a wait while it lasts; destroyed when the wait ends. keepWaiting is called every few tens
// of milliseconds; false gives up the wait (the teacher pressed Cancel).
class LockWaitView {
 public:
  virtual ~LockWaitView() = default;
  virtual bool keepWaiting(const LockWait& wait) = 0;
};
// The user interface installs how a wait is shown. Without one, a wait gives up after
// UnattendedLockWaitSeconds.
void SetLockWaitView(std::function<std::unique_ptr<LockWaitView>()> makeView);
constexpr int UnattendedLockWaitSeconds = 60;

class SlotLock {
 public:
  enum class Outcome { Taken, Cancelled, Failed };

  explicit SlotLock(LessonNumber number);
  ~SlotLock();  // releases the lock if held
  SlotLock(const SlotLock&) = delete;
  SlotLock& operator=(const SlotLock&) = delete;

  // Waits for the lock as long as the wait view allows. On Failed, why() says why in plain words.
  Outcome take();
  void release();
  bool held() const { return renewer_ != nullptr; }
  QString why() const { return why_; }
  // The failure was another computer holding the lock for too long, not the disk or the folder.
  bool busy() const { return busy_; }

  // The lock file of slot n.
  static QString pathOf(LessonNumber number);

 private:
  bool tryCreate();
  int number_;
  QString path_, token_, why_, systemSays_;
  bool diskFull_ = false;
  bool busy_ = false;
  class Renewer;
  std::unique_ptr<Renewer> renewer_;
};
