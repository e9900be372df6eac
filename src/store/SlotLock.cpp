#include "SlotLock.h"

#include "LessonStore.h"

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

#include <cerrno>

#ifdef Q_OS_UNIX
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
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

QString ownerFile(const QString& lockPath) { return lockPath + QStringLiteral("/owner"); }

// What the lock says of its owner; null when there is no lock, empty while its owner has yet to say
// (or cannot be read, which a waiter treats alike: a lock that stays so is abandoned).
QByteArray readLock(const QString& path) {
  if (!QFileInfo(path).isDir()) return QByteArray();
  QFile file(ownerFile(path));
  QByteArray text = file.open(QIODevice::ReadOnly) ? file.read(LongestLockFile) : QByteArray();
  if (text.isNull()) text = QByteArray("");
  return text;
}

void removeLock(const QString& path) {
  QFile::remove(ownerFile(path));
  QDir().rmdir(path);
}

bool writeOwner(const QString& path, const QByteArray& text) {
  QFile file(ownerFile(path));
  bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered) &&
                 file.write(text) == text.size();
#ifdef Q_OS_UNIX
  written = written && ::fsync(file.handle()) == 0;
#endif
  return written;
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

// Makes the lock only if it is not there. A lock is a folder: making a folder is one step on every
// file system and network share, where making a file "only if it is not there" is not always. A lock
// that was made but whose owner could not be written (a full disk) is removed again: an empty lock
// would look abandoned only after a wait. On failure, `problem` gets the system's words and `full`
// whether the disk is full.
bool createExclusively(const QString& path, const QByteArray& text, bool* full = nullptr,
                       QString* problem = nullptr) {
#ifdef Q_OS_UNIX
  const bool made = ::mkdir(QFile::encodeName(path).constData(), 0777) == 0;
  const int error = errno;
#else
  const bool made = QDir().mkdir(path);
  const int error = 0;
#endif
  if (made && writeOwner(path, text)) return true;
  if (full) *full = made || error == ENOSPC;
  if (problem) *problem = made ? QStringLiteral("No space left on device") : qt_error_string(error);
  if (made) removeLock(path);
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
      writeOwner(path_, lockText(token_, ++renewed));
    }
  }

  QString path_, token_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;
  std::thread thread_;
};

SlotLock::SlotLock(LessonNumber number) : number_(number), path_(pathOf(number)) {
  token_ = QString::number(QRandomGenerator::system()->generate64(), 16);
}

SlotLock::~SlotLock() { release(); }

QString SlotLock::pathOf(LessonNumber number) { return LessonFilePath(number) + QStringLiteral(".lock"); }

bool SlotLock::tryCreate() {
  if (!createExclusively(path_, lockText(token_, 0), &diskFull_, &systemSays_)) return false;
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
      if (!QFileInfo(LessonFolder()).isDir()) {
        why_ = QStringLiteral(
            "The lesson folder cannot be reached. If it is on a network, the network or "
            "the computer that shares it may be down.");
        return Outcome::Failed;
      }
      if (round > 3) {
        why_ = diskFull_ ? QStringLiteral("The disk is full.")
                         : QStringLiteral(
                               "Orvane cannot write in the lesson folder: it may be read-only, or not "
                               "allow changes.");
        why_ += QStringLiteral(" (The computer says: %1.)").arg(systemSays_);
        return Outcome::Failed;
      }
      continue;
    }
    if (ownerIsGone(text) || lockWatch.abandoned(text)) {
      // One waiter at a time takes an abandoned lock away, and only the one it saw abandoned.
      if (createExclusively(breakPath, lockText(token_, 0))) {
        if (readLock(path_) == text) removeLock(path_);
        removeLock(breakPath);
        continue;
      }
      // A breaker that crashed in between leaves its file; it is abandoned in turn.
      const QByteArray breaking = readLock(breakPath);
      if (!breaking.isNull() && breakWatch.abandoned(breaking)) removeLock(breakPath);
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
  if (field(readLock(path_), "token") == token_) removeLock(path_);
}
