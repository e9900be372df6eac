#include "platform.h"

#include "Colours.h"
#include "DialogFolder.h"
#include "Places.h"
#include "Rwfilesdef.h"
#include "TaskDialog.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTreeView>
#include <QUrl>
#include <cstdlib>

namespace platform {

Hooks& hooks() {
  static Hooks instance;
  return instance;
}

void resetHooks() { hooks() = Hooks{}; }

int runMessage(const Message& message, QWidget* owner) {
  if (hooks().runMessage) return hooks().runMessage(message);
  // A message shown while a screen is modal belongs above that screen.
  QWidget* parent = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : owner;
  TaskDialog dialog(message, parent);
  return dialog.run();
}

QString desktopUrl(const QString& target) {
  // A mail link is taken as it stands (its body may end in a blank); a web address may lack its scheme.
  if (target.startsWith(QLatin1String("mailto:"))) return QUrl(target, QUrl::TolerantMode).toString();
  if (PlaysAsWebAddress(target)) return QUrl::fromUserInput(target).toString();
  return QUrl::fromLocalFile(target).toString();
}

void openWithDesktop(const QString& target) {
  if (hooks().openWithDesktop) return hooks().openWithDesktop(target);
  QDesktopServices::openUrl(QUrl(desktopUrl(target)));
}

void startFile(const QString& path) {
  if (hooks().startFile) return hooks().startFile(path);
  QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void playAlert() {
  if (hooks().playAlert) return hooks().playAlert();
  // The desktop's alert followed by the plain beep; on most desktops both are the bell.
  QApplication::beep();
  QApplication::beep();
}

namespace {
// Files are listed with their details, and the dialog opens wide enough for a name of 60
// characters to show whole beside its size, type and date (the desktop's own dialog, where there
// is one, keeps its own size).
void fitToLongNames(QFileDialog& dialog) {
  dialog.setViewMode(QFileDialog::Detail);
  const int longName = dialog.fontMetrics().horizontalAdvance(QString(60, QLatin1Char('n')));
  const QRect screen =
      (dialog.parentWidget() ? dialog.parentWidget()->screen() : QGuiApplication::primaryScreen())
          ->availableGeometry();
  const int otherColumns = 340, sideBar = 160;
  dialog.resize(std::min(longName + otherColumns + sideBar + 40, screen.width() * 9 / 10),
                std::min(600, screen.height() * 8 / 10));
  if (auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView")))
    list->header()->resizeSection(0, std::max(longName + 30, list->header()->sectionSize(0)));
}
}  // namespace

QStringList chooseFiles(QWidget* owner, const QString& title, const QString& filter) {
  if (hooks().chooseFiles) return hooks().chooseFiles();
  if (hooks().chooseFile) {
    const QString chosen = hooks().chooseFile();
    return chosen.isEmpty() ? QStringList() : QStringList{chosen};
  }
  QFileDialog dialog(owner, title, OpenDialogFolder(), filter);
  dialog.setFileMode(QFileDialog::ExistingFiles);
  fitToLongNames(dialog);
  if (dialog.exec() != QDialog::Accepted) return {};
  RememberOpenDialogFolder(dialog.directory().absolutePath());
  return dialog.selectedFiles();
}

QString chooseSaveFile(QWidget* owner, const QString& title, const QString& suggested,
                       const QString& filter) {
  if (hooks().chooseSaveFile) return hooks().chooseSaveFile(suggested);
  return QFileDialog::getSaveFileName(owner, title, suggested, filter);
}

QString helpFilePath() {
#ifdef Q_OS_WIN
  return DataFolder() + QStringLiteral("Help\\OrvaneHelp.chm");
#else
  return DataFolder() + QStringLiteral("Help/OrvaneHelp.html");
#endif
}

void showHelp(int context) {
  if (hooks().showHelp) return hooks().showHelp(context);
  QUrl url = QUrl::fromLocalFile(helpFilePath());
  url.setFragment(QStringLiteral("context-%1").arg(context));
  QDesktopServices::openUrl(url);
}

void exitProcess(int code) {
  if (hooks().exitProcess) return hooks().exitProcess(code);
  std::exit(code);
}

}  // namespace platform

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

namespace platform {
QString instanceFilePath(const QString& extension) {
  const QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUpper();
  // One copy per user and desktop session: each user's runtime folder is their own, so one
  // user's Orvane (or the lock of one that crashed) never keeps another user out.
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  return QDir(folder.isEmpty() ? QDir::tempPath() : folder).filePath(name + extension);
}

bool claimSingleInstance() {
  static QLockFile guard(instanceFilePath(QStringLiteral(".lock")));
  guard.setStaleLockTime(0);  // only a guard whose process is gone is stale
  return guard.tryLock(0);
}
}  // namespace platform
