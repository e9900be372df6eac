// Long work done in small steps on the screen's own thread (reading or checking every lesson),
// with a progress window once it takes longer than a moment, so the teacher never faces a window
// that does not answer.
#pragma once

#include <QString>
#include <functional>

class QWidget;

struct ProgressLook {
  QString objectName;
  QString title;
  QString text;            // "%1" and "%2", where given, become the steps done and the total
  int showAfterMs = 250;   // work done within this time shows no window
  bool stoppable = false;  // with a Stop button; without, the teacher's clicks wait until it is done
};

// The windows' progress is brought up to date about this often.
constexpr int ProgressSliceMs = 50;

// Calls `step` until it returns false; `done` tells how many of `total` steps are done. False when
// the teacher pressed Stop.
bool RunStepsShowingProgress(QWidget* owner, const ProgressLook& look, int total,
                             const std::function<bool()>& step, const std::function<int()>& done);
