// Opens the entries of a lesson: a file with the program the desktop gives its type, a web
// address in the browser. Unlike a plain desktop open it watches the opener for a few seconds, so
// that a file no program opens is told to the teacher instead of passing in silence, and it says
// which process it started, so that the window that comes of it can be found and placed.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace platform {

class EntryOpener : public QObject {
  Q_OBJECT
 public:
  // How long after an open a failure of the opener still counts as the entry's.
  static constexpr int WatchMs = 10000;

  explicit EntryOpener(QObject* parent = nullptr);

  // Hands the target to the desktop and returns at once; failed() may follow.
  void openFile(const QString& path);
  void openWebAddress(const QString& address);
  // Opens a file with a program of its own (a slide show), given `arguments` before the file.
  void openFileWith(const QString& path, const QString& program, const QStringList& arguments);

 signals:
  // The desktop took the target; `process` is the opener's process id where known, else 0.
  void started(const QString& target, qint64 process);
  // No program opened the target: the desktop has none for its type, or the one it has failed.
  void failed(const QString& target);

 private:
  void open(const QString& target, const QString& url);
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  void watch(const QString& target, const QString& program, const QStringList& arguments);
#endif
};

}  // namespace platform
