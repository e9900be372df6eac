#include "platform.h"

#include "Colours.h"
#include "DialogFolder.h"
#include "HelpFile.h"
#include "LessonStore.h"
#include "Places.h"
#include "TaskDialog.h"

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLocale>
#include <QScreen>
#include <QTreeView>
#include <QUrl>
#include <cstdlib>
#include <iterator>
#include <numeric>

namespace platform {

Hooks& hooks() {
  static Hooks instance;
  return instance;
}

void resetHooks() { hooks() = Hooks{}; }

QList<Answer> AnswersOf(Buttons buttons) {
  switch (buttons) {
    case Buttons::Ok: return {Answer::Ok};
    case Buttons::OkCancel: return {Answer::Ok, Answer::Cancel};
    case Buttons::YesNo: return {Answer::Yes, Answer::No};
    case Buttons::YesNoCancel: return {Answer::Yes, Answer::No, Answer::Cancel};
  }
  return {};
}

Answer ClosingAnswer(Buttons buttons) {
  const QList<Answer> offered = AnswersOf(buttons);
  if (offered.contains(Answer::Cancel)) return Answer::Cancel;
  if (offered.contains(Answer::No)) return Answer::No;
  return Answer::Ok;
}

Answer RunMessage(const Message& message, QWidget* owner) {
  if (hooks().runMessage) return hooks().runMessage(message);
  // A message shown while a screen is modal belongs above that screen.
  QWidget* parent = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : owner;
  TaskDialog dialog(message, parent);
  return dialog.run();
}

QString DesktopUrl(const QString& target) {
  // A mail link is taken as it stands (its body may end in a blank); a web address may lack its scheme.
  if (target.startsWith(QLatin1String("mailto:"))) return QUrl(target, QUrl::TolerantMode).toString();
  if (PlaysAsWebAddress(target)) return QUrl::fromUserInput(target).toString();
  return QUrl::fromLocalFile(target).toString();
}

void OpenWithDesktop(const QString& target) {
  if (hooks().openWithDesktop) return hooks().openWithDesktop(target);
  QDesktopServices::openUrl(QUrl(DesktopUrl(target)));
}

void StartFile(const QString& path) {
  if (hooks().startFile) return hooks().startFile(path);
  QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void PlayAlert() {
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
  const QFontMetrics metrics = dialog.fontMetrics();
  const int padding = 24;  // of a column, beside its text
  // Name, size, type and date: each wide enough for a long example of its own.
  const int columns[] = {metrics.horizontalAdvance(QString(60, QLatin1Char('n'))) + padding,
                         metrics.horizontalAdvance(QStringLiteral("1,023.9 KiB")) + padding,
                         metrics.horizontalAdvance(QStringLiteral("OpenDocument presentation")) + padding,
                         metrics.horizontalAdvance(QLocale().toString(
                             QDateTime(QDate(2025, 12, 31), QTime(23, 59)), QLocale::ShortFormat)) +
                             padding};
  const int sideBar = 160, frame = 60;
  const QRect screen =
      (dialog.parentWidget() ? dialog.parentWidget()->screen() : QGuiApplication::primaryScreen())
          ->availableGeometry();
  dialog.resize(std::min(std::accumulate(std::begin(columns), std::end(columns), sideBar + frame),
                         screen.width() * 9 / 10),
                std::min(600, screen.height() * 8 / 10));
  if (auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView")))
    for (int column = 0; column < int(std::size(columns)) && column < list->header()->count(); ++column)
      list->header()->resizeSection(column, columns[column]);
}
}  // namespace

QStringList ChooseFiles(QWidget* owner, const QString& title, const QString& filter) {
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

QString ChooseSaveFile(QWidget* owner, const QString& title, const QString& suggested,
                       const QString& filter) {
  if (hooks().chooseSaveFile) return hooks().chooseSaveFile(suggested);
  return QFileDialog::getSaveFileName(owner, title, suggested, filter);
}

QString ChooseFolder(QWidget* owner, const QString& title) {
  if (hooks().chooseFolder) return hooks().chooseFolder();
  return QFileDialog::getExistingDirectory(owner, title);
}

QString HelpFilePath() {
#ifdef Q_OS_WIN
  return DataFolder() + QStringLiteral("Help\\OrvaneHelp.chm");
#else
  return HelpFileForTeacher();
#endif
}

void ShowHelp(int context) {
  if (hooks().showHelp) return hooks().showHelp(context);
  QUrl url = QUrl::fromLocalFile(HelpFilePath());
  url.setFragment(QStringLiteral("context-%1").arg(context));
  QDesktopServices::openUrl(url);
}

void ExitProcess(int code) {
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
QString InstanceFilePath(const QString& extension) {
  const QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUpper();
  // One copy per user and desktop session: each user's runtime folder is their own, so one
  // user's Orvane (or the lock of one that crashed) never keeps another user out.
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  return QDir(folder.isEmpty() ? QDir::tempPath() : folder).filePath(name + extension);
}

bool ClaimSingleInstance() {
  static QLockFile guard(InstanceFilePath(QStringLiteral(".lock")));
  guard.setStaleLockTime(0);  // only a guard whose process is gone is stale
  return guard.tryLock(0);
}
}  // namespace platform
