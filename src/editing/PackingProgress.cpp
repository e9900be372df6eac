#include "PackingProgress.h"
#include "ControlNames.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QProgressDialog>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <atomic>
#include <memory>

namespace {
constexpr int ShowAfterMs = 500;
constexpr int RefreshMs = 50;
}  // namespace

PackResult PackLessonShowingProgress(QWidget* owner, PackingModule& packing, const Lesson& lesson,
                                     const QString& archivePath) {
  // The worker packs its own copy, so nothing the screen does meanwhile reaches it.
  auto packed = std::make_shared<const Lesson>(lesson);
  auto percent = std::make_shared<std::atomic<int>>(0);
  auto stop = std::make_shared<std::atomic<bool>>(false);

  QProgressDialog progress(
      QCoreApplication::translate("PackingProgress", "Packing the lesson and its files…"),
      QCoreApplication::translate("PackingProgress", "Stop"), 0, 100, owner);
  progress.setObjectName(QLatin1String(control::progress::Packing));
  progress.setWindowTitle(QCoreApplication::translate("PackingProgress", "Pack for another computer"));
  progress.setWindowModality(Qt::WindowModal);
  progress.setAutoReset(false);
  progress.setAutoClose(false);
  progress.setMinimumDuration(ShowAfterMs);
  QObject::connect(&progress, &QProgressDialog::canceled, &progress, [&progress, stop] {
    *stop = true;
    progress.setLabelText(QCoreApplication::translate("PackingProgress", "Stopping…"));
  });

  QFutureWatcher<PackResult> watcher;
  QEventLoop loop;
  QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
  QTimer refresh;
  QObject::connect(&refresh, &QTimer::timeout, &progress,
                   [&progress, percent] { progress.setValue(*percent); });
  watcher.setFuture(QtConcurrent::run([&packing, packed, archivePath, percent, stop] {
    return packing.pack(*packed, archivePath, [percent, stop](double done) {
      *percent = int(done * 100);
      return !*stop;
    });
  }));

  // Until the progress window shows, clicks and keys wait, so nothing on the screen changes the
  // lesson while it is packed; a quick pack is over before they are delivered.
  QTimer showing;
  showing.setSingleShot(true);
  QObject::connect(&showing, &QTimer::timeout, &loop, &QEventLoop::quit);
  showing.start(ShowAfterMs);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  if (!watcher.isFinished()) {
    progress.show();
    refresh.start(RefreshMs);
    loop.exec();
  }
  return watcher.result();
}
