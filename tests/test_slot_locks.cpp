// Two computers on one lesson folder: a save, a delete and a claim of a free slot hold the slot's lock
// across the look at the file and the write; a lock held elsewhere is waited for (or the wait
// stopped), an abandoned one is taken over, a renewed one never; a delete touches only the lesson the
// teacher sees; a lesson deleted elsewhere is said to be saved again only once it is.
#include "LessonImage.h"
#include "LessonStore.h"
#include "SaveConflict.h"
#include "SlotLock.h"
#include "support/StoreEnvironment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>
#include <QtTest>

#include <sys/wait.h>
#include <unistd.h>

namespace {
Lesson lessonOf(const QString& name, const QStringList& titles) {
  Lesson lesson;
  lesson.name = name;
  for (const QString& title : titles) lesson.entries.append({title, QStringLiteral("/lessons/") + title});
  return lesson;
}

// Records the waits it is shown; stops the wait at once when told to.
struct Waits {
  int shown = 0;
  bool stop = false;
  void install() {
    SetLockWaitView([this] {
      struct View : LockWaitView {
        Waits& waits;
        explicit View(Waits& w) : waits(w) {}
        bool keepWaiting(const LockWait&) override {
          ++waits.shown;
          return !waits.stop;
        }
      };
      return std::make_unique<View>(*this);
    });
  }
  ~Waits() { SetLockWaitView({}); }
};

// Runs `body` in a child process and returns its pid.
template <typename Body>
pid_t inChild(Body body) {
  const pid_t child = fork();
  if (child == 0) {
    body();
    _exit(0);
  }
  return child;
}

bool waitForFile(const QString& path) {
  QElapsedTimer clock;
  clock.start();
  while (!QFileInfo::exists(path) && clock.elapsed() < 10000) QThread::msleep(10);
  return QFileInfo::exists(path);
}

bool childEnded(pid_t child) {
  int status = 0;
  return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Another process takes lesson 1's lock, holds it (renewing it) for `ms` milliseconds, then makes the
// file "released" in the test's folder and lets go. Returns once the lock is taken; 0 if it never was.
pid_t holdLockElsewhere(StoreEnvironment& env, int ms) {
  const QString taken = env.folder() + "taken", released = env.folder() + "released";
  const pid_t holder = inChild([&] {
    SlotLock lock(1);
    if (lock.take() != SlotLock::Outcome::Taken) _exit(3);
    QFile(taken).open(QIODevice::WriteOnly);
    QThread::msleep(ms);
    QFile(released).open(QIODevice::WriteOnly);
  });
  return waitForFile(taken) ? holder : 0;
}

// A lock as another copy of Orvane leaves it.
void writeLock(int number, const QByteArray& text) {
  QVERIFY(QDir().mkdir(SlotLock::pathOf(number)));
  QFile file(SlotLock::pathOf(number) + "/owner");
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(text);
}
}  // namespace

class TestSlotLocks : public QObject {
  Q_OBJECT
 private slots:
  void init() { SetSaveConflictQuestion({}); }

  // Another process holds lesson 1 for a moment: the save waits, shows it, and then saves; nothing is
  // left of either lock.
  void saveWaitsForTheLockHeldElsewhere() {
    StoreEnvironment env;
    const QString released = env.folder() + "released";
    const pid_t holder = holdLockElsewhere(env, 1500);
    QVERIFY(holder > 0);
    Waits waits;
    waits.install();
    const Lesson ours = lessonOf("Owls", {"Pellets"});
    const StoreOutcome saved = SaveLesson(1, ours);
    QVERIFY(saved.ok());
    QVERIFY(QFileInfo::exists(released));  // saved only after the holder let go
    QVERIFY(waits.shown > 0);
    QVERIFY(childEnded(holder));
    QCOMPARE(env.readBytes(1), LessonBytes(ours));
    QVERIFY(!QFileInfo::exists(SlotLock::pathOf(1)));
  }

  // The teacher stops the wait: nothing is written, the other computer's lock stays its own.
  void stoppedWaitSavesNothing() {
    StoreEnvironment env;
    env.writeLesson(1, {"Owls", "", 0, {"Pellets"}, {}});
    const QByteArray before = env.readBytes(1);
    writeLock(1, "Orvane lesson lock\ncomputer: staffroom-pc\nprocess: 4242\ntoken: theirs\n");
    Waits waits;
    waits.stop = true;
    waits.install();
    const StoreOutcome saved = SaveLesson(1, lessonOf("Owls", {"Pellets", "Nests"}));
    QCOMPARE(saved.problem, StoreProblem::Cancelled);
    QCOMPARE(env.readBytes(1), before);
    QVERIFY(QFileInfo::exists(SlotLock::pathOf(1)));
  }

  // A lock left by a program that crashed is taken over: at once when it names a process of this
  // computer that is gone, after StaleLockSeconds of no change when it names another computer.
  void abandonedLockIsTakenOver_data() {
    QTest::addColumn<QByteArray>("lock");
    QTest::newRow("this computer, process gone")
        << "Orvane lesson lock\ncomputer: " + QSysInfo::machineHostName().toUtf8() +
               "\nprocess: 999999999\ntoken: gone\nrenewed: 7\n";
    QTest::newRow("another computer, silent") << QByteArray(
        "Orvane lesson lock\ncomputer: staffroom-pc\nprocess: 4242\ntoken: silent\nrenewed: 3\n");
  }
  void abandonedLockIsTakenOver() {
    QFETCH(QByteArray, lock);
    StoreEnvironment env;
    writeLock(2, lock);
    Waits waits;
    waits.install();
    const Lesson ours = lessonOf("Bats", {"Echoes"});
    QVERIFY(SaveLesson(2, ours).ok());
    QCOMPARE(env.readBytes(2), LessonBytes(ours));
    QVERIFY(!QFileInfo::exists(SlotLock::pathOf(2)));
  }

  // A holder that keeps renewing its lock for longer than an abandoned one is waited for is never
  // taken over: the save comes only after it lets go.
  void renewedLockIsNeverTakenOver() {
    StoreEnvironment env;
    const QString released = env.folder() + "released";
    const pid_t holder = holdLockElsewhere(env, (StaleLockSeconds + 4) * 1000);
    QVERIFY(holder > 0);
    Waits waits;
    waits.install();
    QVERIFY(SaveLesson(1, lessonOf("Owls", {"Pellets"})).ok());
    QVERIFY(QFileInfo::exists(released));
    QVERIFY(childEnded(holder));
  }

  // Many processes claim a free slot at the same moment, each for a lesson of its own: every one gets
  // a slot of its own, and every lesson is there afterwards.
  void claimsAtTheSameMomentGetSlotsOfTheirOwn() {
    StoreEnvironment env;
    const QString go = env.folder() + "go";
    constexpr int Claimants = 8;
    QList<pid_t> children;
    for (int i = 0; i < Claimants; ++i)
      children << inChild([&, i] {
        waitForFile(go);
        const int number = FirstFreeLessonNumber();
        const Lesson lesson =
            lessonOf(QStringLiteral("Lesson of %1").arg(i), {QStringLiteral("mark %1").arg(i)});
        if (!SaveLesson(number, lesson).ok()) _exit(4);
      });
    QFile(go).open(QIODevice::WriteOnly);
    for (pid_t child : children) QVERIFY(childEnded(child));
    QStringList names;
    for (int number : LessonSlots::list().candidates()) {
      const std::optional<Lesson> lesson = ReadLesson(number);
      QVERIFY(lesson);
      names << lesson->name;
    }
    names.sort();
    QStringList expected;
    for (int i = 0; i < Claimants; ++i) expected << QStringLiteral("Lesson of %1").arg(i);
    QCOMPARE(names, expected);
  }

  // Delete removes only the lesson the teacher sees: one changed or replaced on another computer is
  // left as it is, and said so.
  void deleteTouchesOnlyWhatTheTeacherSees_data() {
    QTest::addColumn<QString>("elsewhere");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("nothing") << "" << true;
    QTest::newRow("changed") << "Owls (changed)" << false;
    QTest::newRow("deleted, then another lesson saved there") << "Maths test" << false;
    QTest::newRow("deleted already") << "-" << true;
  }
  void deleteTouchesOnlyWhatTheTeacherSees() {
    QFETCH(QString, elsewhere);
    QFETCH(bool, deleted);
    StoreEnvironment env;
    env.writeLesson(1, {"Owls", "", 0, {"Pellets"}, {}});
    QVERIFY(ReadLesson(1));
    if (elsewhere == "-") {
      QVERIFY(QFile::remove(env.lessonPath(1)));
    } else if (!elsewhere.isEmpty()) {
      QThread::msleep(20);
      env.writeLesson(1, {elsewhere, "", 0, {"Sums"}, {}});
    }
    const QByteArray onDisk = env.readBytes(1);
    const StoreOutcome removed = RemoveLesson(1);
    QCOMPARE(removed.ok(), deleted);
    if (deleted) {
      QVERIFY(!QFileInfo::exists(env.lessonPath(1)));
    } else {
      QCOMPARE(removed.problem, StoreProblem::ChangedElsewhere);
      QVERIFY(removed.why.contains(elsewhere));
      QCOMPARE(env.readBytes(1), onDisk);
    }
    QVERIFY(!QFileInfo::exists(SlotLock::pathOf(1)));
  }

  // A lesson deleted on another computer is said to be saved again once it is on disk; a lesson
  // folder that went away is no delete: the save fails, says so, and nothing claims to be saved.
  void savedAgainOnlyOnceSaved() {
    StoreEnvironment env;
    env.writeLesson(1, {"Owls", "", 0, {"Pellets"}, {}});
    QVERIFY(ReadLesson(1));
    QStringList told;
    SetSaveConflictQuestion([&](const SaveConflict& conflict) {
      told << QStringLiteral("%1 deleted=%2 on disk=%3")
                  .arg(conflict.number)
                  .arg(conflict.deleted)
                  .arg(QFileInfo::exists(env.lessonPath(conflict.number)));
      return SaveConflictAnswer::KeepBoth;
    });
    QVERIFY(QFile::remove(env.lessonPath(1)));
    QVERIFY(SaveLesson(1, lessonOf("Owls", {"Pellets", "Nests"})).ok());
    QCOMPARE(told, QStringList{"1 deleted=1 on disk=1"});

    told.clear();
    QVERIFY(ReadLesson(1));
    QVERIFY(QDir(env.lessonFolder()).removeRecursively());
    const StoreOutcome saved = SaveLesson(1, lessonOf("Owls", {"Pellets", "Nests", "Eggs"}));
    QCOMPARE(saved.problem, StoreProblem::FolderMissing);
    QCOMPARE(saved.slot, 0);
    QVERIFY(told.isEmpty());
    QVERIFY(LessonNotSavedText(saved, "Owls").startsWith("The lesson \"Owls\" has NOT been saved."));
  }
};

QTEST_GUILESS_MAIN(TestSlotLocks)
#include "test_slot_locks.moc"
