#include "StepsWithProgress.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <memory>

bool RunStepsShowingProgress(QWidget* owner, const ProgressLook& look, int total,
                             const std::function<bool()>& step, const std::function<int()>& done) {
  QElapsedTimer clock, slice;
  clock.start();
  slice.start();
  std::unique_ptr<QProgressDialog> progress;
  while (step()) {
    if (slice.elapsed() < ProgressSliceMs) continue;
    slice.restart();
    if (!progress) {
      if (clock.elapsed() < look.showAfterMs) continue;
      progress = std::make_unique<QProgressDialog>(owner);
      progress->setObjectName(look.objectName);
      progress->setWindowTitle(look.title);
      if (look.stoppable)
        progress->setCancelButtonText(QCoreApplication::translate("StepsWithProgress", "Stop"));
      else
        progress->setCancelButton(nullptr);
      progress->setMinimumDuration(0);
      progress->setRange(0, total);
      progress->setWindowModality(Qt::WindowModal);
      progress->show();
    }
    QString text = look.text;
    if (text.contains(QLatin1String("%1"))) text = text.arg(done()).arg(total);
    progress->setLabelText(text);
    progress->setValue(done());
    if (look.stoppable) {
      // A modal progress window takes the teacher's clicks as its value is set: Stop among them.
      if (progress->wasCanceled()) return false;
    } else {
      // Paints only: what the teacher clicks meanwhile is not acted on half-way through.
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
  }
  return true;
}
