/*
 * Turns a lock wait into a busy progress dialog. The store asks the view again and again whether
 * to keep waiting; for the first half second the view shows nothing, then it opens one
 * application-modal dialog that it owns until the view is destroyed.
 */
#include "LockWaitProgress.h"
#include "ControlNames.h"

#include "MessageBox.h"
#include "SlotLock.h"

#include <QCoreApplication>
#include <QPointer>
#include <QProgressDialog>

namespace {
constexpr qint64 ShowAfterMs = 500;

class ProgressView : public LockWaitView {
 public:
  ~ProgressView() override { delete dialog_.data(); }

  bool keepWaiting(const LockWait& wait) override {
    if (wait.waitedMs < ShowAfterMs) return true;
    if (!dialog_) {
      const QString holder = wait.holder.isEmpty()
                                 ? QCoreApplication::translate("LockWaitProgress", "another computer")
                                 : wait.holder;
      // A minimum and maximum of 0 make the bar a busy indicator, since the length of the wait is
      // unknown.
      dialog_ = new QProgressDialog(
          QCoreApplication::translate(
              "LockWaitProgress",
              "Lesson %1 is being saved or changed on another computer (%2).\n\nOrvane goes on as "
              "soon as it has finished. A computer that has stopped answering is waited for "
              "at most %3 seconds.")
              .arg(wait.number)
              .arg(holder)
              .arg(StaleLockSeconds),
          QCoreApplication::translate("LockWaitProgress", "Cancel"), 0, 0, MessageOwner());
      dialog_->setObjectName(QLatin1String(control::progress::LockWait));
      dialog_->setWindowTitle(
          QCoreApplication::translate("LockWaitProgress", "Waiting for another computer"));
      dialog_->setWindowModality(Qt::ApplicationModal);
      dialog_->setMinimumDuration(0);
      dialog_->setAutoClose(false);
      dialog_->setAutoReset(false);
      dialog_->show();
    }
    // Lets the dialog paint and take the Cancel click between checks of the lock.
    QCoreApplication::processEvents();
    // The QPointer goes null if the dialog is destroyed elsewhere, and that stops the wait too.
    return dialog_ && !dialog_->wasCanceled();
  }

 private:
  QPointer<QProgressDialog> dialog_;
};
}  // namespace

void InstallLockWaitProgress() {
  SetLockWaitView([] { return std::make_unique<ProgressView>(); });
}
