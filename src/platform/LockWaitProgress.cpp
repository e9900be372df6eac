#include "LockWaitProgress.h"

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
      const QString holder = wait.holder.isEmpty() ? QStringLiteral("another computer") : wait.holder;
      dialog_ = new QProgressDialog(
          QStringLiteral("Lesson %1 is being saved or changed on another computer (%2).\n\nOrvane goes on as "
                         "soon as it has finished. A computer that has stopped answering is waited for "
                         "at most %3 seconds.")
              .arg(wait.number)
              .arg(holder)
              .arg(StaleLockSeconds),
          QStringLiteral("Cancel"), 0, 0, MessageOwner());
      dialog_->setObjectName(QStringLiteral("LockWaitProgress"));
      dialog_->setWindowTitle(QStringLiteral("Waiting for another computer"));
      dialog_->setWindowModality(Qt::ApplicationModal);
      dialog_->setMinimumDuration(0);
      dialog_->setAutoClose(false);
      dialog_->setAutoReset(false);
      dialog_->show();
    }
    QCoreApplication::processEvents();
    return dialog_ && !dialog_->wasCanceled();
  }

 private:
  QPointer<QProgressDialog> dialog_;
};
}  // namespace

void InstallLockWaitProgress() {
  SetLockWaitView([] { return std::make_unique<ProgressView>(); });
}
