#include "SlotLock.h"

#include "Rwfilesdef.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QThread>
#include <condition_variable>
#include <mutex>
#include <thread>

#ifdef Q_OS_UNIX
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace {
std::function<std::unique_ptr<LockWaitView>()> makeWaitView;

constexpr int RenewEveryMs = 2000;
constexpr qint64 LongestLockFile = 4096;

QString thisComputer() {
  const QString name = QSysInfo::machineHostName();
  return name.isEmpty() ? QStringLiteral("this computer") : name;
}

qint64 thisProcess() { return QCoreApplication::applicationPid(); }

QByteArray lockText(const QString& token, quint64 renewed) {
  return QStringLiteral("Orvane lesson lock\ncomputer: %1\nprocess: %2\ntaken: %3\ntoken: %4\nrenewed: %5\n")
      .arg(thisComputer())
      .arg(thisProcess())
      .arg(QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs), token)
      .arg(renewed)
      .toUtf8();
}

// The value of "key: value" in a lock file's text; empty when it has none.
QString field(const QByteArray& text, const char* key) {
  const QByteArray prefix = QByteArray(key) + ": ";
  for (const QByteArray& line : text.split('\n'))
    if (line.startsWith(prefix)) return QString::fromUtf8(line.mid(prefix.size()));
  return QString();
}

// The lock file's bytes; null when it is not there (or cannot be read, which a waiter treats alike:
// it tries to take the lock, and that says what is wrong).
QByteArray readLock(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QByteArray();
  QByteArray text = file.read(LongestLockFile);
  if (text.isNull()) text = QByteArray("");
  return text;
}

// A lock taken on this computer by a process that no longer runs is left over from a crash.
bool ownerIsGone(const QByteArray& text) {
#ifdef Q_OS_UNIX
  if (field(text, "computer") != thisComputer()) return false;
  bool number = false;
  const qint64 pid = field(text, "process").toLongLong(&number);
  if (!number || pid <= 0) return false;
  return ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
#else
  Q_UNUSED(text);
  return false;
#endif
}

// Makes the file only if it is not there. A file that was made but could not be written whole (a full
// disk) is removed again: an empty lock would look abandoned only after a wait. On failure, `problem`
// gets the system's error.
bool createExclusively(const QString& path, const QByteArray& text, QFileDevice::FileError* error = nullptr,
                       QString* problem = nullptr) {
  QFile file(path);
  bool written = file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered) &&
                 file.write(text) == text.size();
#ifdef Q_OS_UNIX
  written = written && ::fsync(file.handle()) == 0;
#endif
  if (written) return true;
  if (error) *error = file.error();
  if (problem) *problem = file.errorString();
  if (file.isOpen()) {
    file.close();
    QFile::remove(path);
  }
  return false;
}

// Watches a file whose owner should keep changing it: it is abandoned once it has kept the same
// bytes for StaleLockSeconds by this computer's clock (the owner's clock may differ).
class Watch {
 public:
  bool abandoned(const QByteArray& text) {
    if (!clock_.isValid() || text != seen_) {
      seen_ = text;
      clock_.start();
      return false;
    }
    return clock_.elapsed() >= StaleLockSeconds * 1000;
  }

 private:
  QByteArray seen_;
  QElapsedTimer clock_;
};
}  // namespace

void SetLockWaitView(std::function<std::unique_ptr<LockWaitView>()> makeView) {
  makeWaitView = std::move(makeView);
}

// Renews the lock from a thread of its own, so that it stays fresh while the screen's thread waits
// on a slow disk or on the teacher's answer to a question.
class SlotLock::Renewer {
 public:
  Renewer(QString path, QString token) : path_(std::move(path)), token_(std::move(token)) {
    thread_ = std::thread([this] { run(); });
  }
  ~Renewer() {
    {
      std::lock_guard<std::mutex> hold(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }

 private:
  void run() {
    quint64 renewed = 0;
    std::unique_lock<std::mutex> hold(mutex_);
    while (!wake_.wait_for(hold, std::chrono::milliseconds(RenewEveryMs), [this] { return stop_; })) {
      // A lock that another computer took over as abandoned is not written back.
      if (field(readLock(path_), "token") != token_) return;
      QFile file(path_);
      if (file.open(QIODevice::WriteOnly | QIODevice::ExistingOnly | QIODevice::Truncate))
        file.write(lockText(token_, ++renewed));
    }
  }

  QString path_, token_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;
  std::thread thread_;
};

SlotLock::SlotLock(int number) : number_(number), path_(pathOf(number)) {
  token_ = QString::number(QRandomGenerator::system()->generate64(), 16);
}

SlotLock::~SlotLock() { release(); }

QString SlotLock::pathOf(int number) { return LessonFilePath(number) + QStringLiteral(".lock"); }

bool SlotLock::tryCreate() {
  if (!createExclusively(path_, lockText(token_, 0), &createError_, &systemSays_)) return false;
  renewer_ = std::make_unique<Renewer>(path_, token_);
  return true;
}

SlotLock::Outcome SlotLock::take() {
  if (held()) return Outcome::Taken;
  why_.clear();
  busy_ = false;
  QElapsedTimer waited;
  waited.start();
  Watch lockWatch, breakWatch;
  std::unique_ptr<LockWaitView> view;
  const QString breakPath = path_ + QStringLiteral(".break");
  for (int round = 0;; ++round) {
    if (tryCreate()) return Outcome::Taken;
    const QByteArray text = readLock(path_);
    if (text.isNull()) {
      // Not there, yet it could not be made: the folder is gone or refuses new files.
      if (!QFileInfo(LessonFolder).isDir()) {
        why_ = QStringLiteral(
            "The lesson folder cannot be reached. If it is on a network, the network or "
            "the computer that shares it may be down.");
        return Outcome::Failed;
      }
      if (round > 3) {
        why_ = createError_ == QFileDevice::ResourceError
                   ? QStringLiteral("The disk is full.")
                   : QStringLiteral("Orvane cannot write in the lesson folder: it may be read-only, or not "
                                    "allow changes.");
        why_ += QStringLiteral(" (The computer says: %1.)").arg(systemSays_);
        return Outcome::Failed;
      }
      continue;
    }
    if (ownerIsGone(text) || lockWatch.abandoned(text)) {
      // One waiter at a time takes an abandoned lock away, and only the one it saw abandoned.
      if (createExclusively(breakPath, lockText(token_, 0))) {
        if (readLock(path_) == text) QFile::remove(path_);
        QFile::remove(breakPath);
        continue;
      }
      // A breaker that crashed in between leaves its file; it is abandoned in turn.
      const QByteArray breaking = readLock(breakPath);
      if (!breaking.isNull() && breakWatch.abandoned(breaking)) QFile::remove(breakPath);
    }
    const LockWait wait{number_, field(text, "computer"), waited.elapsed()};
    if (makeWaitView) {
      if (!view) view = makeWaitView();
      if (view && !view->keepWaiting(wait)) return Outcome::Cancelled;
    } else if (wait.waitedMs > UnattendedLockWaitSeconds * 1000) {
      busy_ = true;
      why_ = QStringLiteral("Another computer (%1) has been working on this lesson for more than a minute.")
                 .arg(wait.holder);
      return Outcome::Failed;
    }
    QThread::msleep(wait.waitedMs < 1000 ? 20 : 100);
  }
}

void SlotLock::release() {
  if (!renewer_) return;
  renewer_.reset();
  // Removed only while it is still ours: a lock taken over as abandoned belongs to its new owner.
  if (field(readLock(path_), "token") == token_) QFile::remove(path_);
}
