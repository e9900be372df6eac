#include "EntryOpener.h"

#include "platform.h"

#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <QUrl>

#if defined(Q_OS_WIN)
#include <windows.h>

#include <shellapi.h>
#elif defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
#include <QElapsedTimer>
#include <memory>
#else
#include <QDesktopServices>
#endif

namespace platform {

EntryOpener::EntryOpener(QObject* parent) : QObject(parent) {}

void EntryOpener::openFile(const QString& path) {
  if (hooks().startFile) {
    hooks().startFile(path);
    const bool fails = hooks().openFails && hooks().openFails(path);
    // As the real opener does: the outcome comes after the call has returned.
    QTimer::singleShot(0, this, [this, path, fails] { fails ? emit failed(path) : emit started(path, 0); });
    return;
  }
  open(path, QString::fromLatin1(QUrl::fromLocalFile(path).toEncoded()));
}

void EntryOpener::openWebAddress(const QString& address) {
  if (hooks().openWithDesktop) {
    hooks().openWithDesktop(address);
    const bool fails = hooks().openFails && hooks().openFails(address);
    QTimer::singleShot(0, this,
                       [this, address, fails] { fails ? emit failed(address) : emit started(address, 0); });
    return;
  }
  open(address, QString::fromLatin1(QUrl(DesktopUrl(address)).toEncoded()));
}

void EntryOpener::openFileWith(const QString& path, const QString& program, const QStringList& arguments) {
  if (hooks().startProgram || hooks().startFile) {
    if (hooks().startProgram)
      hooks().startProgram(program, arguments + QStringList{path});
    else
      hooks().startFile(path);
    QTimer::singleShot(0, this, [this, path] { emit started(path, 0); });
    return;
  }
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  watch(path, program, arguments + QStringList{path});
#else
  qint64 process = 0;
  if (QProcess::startDetached(program, arguments + QStringList{path}, QString(), &process))
    emit started(path, process);
  else
    openFile(path);
#endif
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
// xdg-open, watched: it ends with 3 when the desktop has no program for the type, 4 when the
// program failed, and on a plain desktop it waits while the program runs. The process is given no
// parent, so that Orvane closing never ends it (nor the program it started), and it shares
// Orvane's output, so that a program writing after Orvane has gone is not cut off.
void EntryOpener::open(const QString& target, const QString& url) {
  watch(target, QStringLiteral("xdg-open"), {url});
}

// A program that ends at once with a failure did not open the target; one that runs on did.
void EntryOpener::watch(const QString& target, const QString& program, const QStringList& arguments) {
  auto* opener = new QProcess;
  opener->setProgram(program);
  opener->setArguments(arguments);
  opener->setProcessChannelMode(QProcess::ForwardedChannels);
  opener->setStandardInputFile(QProcess::nullDevice());
  QPointer<EntryOpener> self(this);
  auto since = std::make_shared<QElapsedTimer>();
  connect(opener, &QProcess::finished, opener,
          [self, opener, target, since](int code, QProcess::ExitStatus how) {
            opener->deleteLater();
            if (self && since->elapsed() < WatchMs && (how != QProcess::NormalExit || code != 0))
              emit self->failed(target);
          });
  connect(opener, &QProcess::errorOccurred, opener, [self, opener, target](QProcess::ProcessError error) {
    if (error != QProcess::FailedToStart) return;
    opener->deleteLater();
    if (self) emit self->failed(target);
  });
  since->start();
  opener->start();
  if (opener->processId() > 0) emit started(target, opener->processId());
}
#elif defined(Q_OS_WIN)
// The shell's open, without its "how do you want to open this file?" box: a type without a
// program fails at once and is told in Orvane's own words. The program opened may take the
// foreground, which Windows otherwise keeps with the program the teacher last used.
void EntryOpener::open(const QString& target, const QString& url) {
  const std::wstring file = (QUrl(url).isLocalFile() ? QUrl(url).toLocalFile() : url).toStdWString();
  AllowSetForegroundWindow(ASFW_ANY);
  SHELLEXECUTEINFOW info{};
  info.cbSize = sizeof info;
  info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
  info.lpVerb = L"open";
  info.lpFile = file.c_str();
  info.nShow = SW_SHOWNORMAL;
  if (!ShellExecuteExW(&info)) {
    QTimer::singleShot(0, this, [this, target] { emit failed(target); });
    return;
  }
  qint64 process = 0;
  if (info.hProcess) {
    process = GetProcessId(info.hProcess);
    CloseHandle(info.hProcess);
  }
  emit started(target, process);
}
#else
void EntryOpener::open(const QString& target, const QString& url) {
  if (QDesktopServices::openUrl(QUrl(url)))
    emit started(target, 0);
  else
    QTimer::singleShot(0, this, [this, target] { emit failed(target); });
}
#endif

}  // namespace platform
