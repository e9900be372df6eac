// A save that fails is never hidden and never loses the teacher's edit: on a full disk and on a
// read-only folder, every command that saves first says the lesson was NOT saved, stays on its
// screen with the change in memory, and goes on only once Try again has saved it. Closing the Setup
// screen with changes asks first; Delete and Rename touch only the lesson the teacher sees.
#include "ControlNames.h"
#include "LessonOverviewDialog.h"
#include "LessonStore.h"
#include "LessonText.h"
#include "LibraryWindow.h"
#include "LockWaitProgress.h"
#include "OpeningScreen.h"
#include "RunScreen.h"
#include "Screens.h"
#include "SetupScreen.h"
#include "SlotLock.h"
#include "support/Controls.h"
#include "support/LessonScreens.h"
#include "support/SmallDisk.h"
#include "support/WhenModal.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QtTest>
#include <memory>

namespace {
constexpr platform::Answer TryAgain = platform::Answer::Yes, SaveCopy = platform::Answer::No;

QStringList titlesInMemory() {
  QStringList titles;
  for (uint32_t i = 0; i < App().work.lesson.entries.size(); ++i)
    titles << App().work.lesson.entries[i].title;
  return titles;
}

// Closes any screen that opens modally while it lives, and names it: a command that went on after a
// failed save would open the library, the lesson overview or the Run screen.
class ModalWatch : public QObject {
 public:
  ModalWatch() {
    timer_.setInterval(20);
    connect(&timer_, &QTimer::timeout, this, [this] {
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        opened << QString::fromLatin1(dialog->metaObject()->className());
        dialog->reject();
      }
    });
    timer_.start();
  }
  QStringList opened;

 private:
  QTimer timer_;
};

// A lesson on a small disk of its own, shown on the Setup screen and changed there: entry 1 moved
// down, in memory only.
struct ChangedLesson {
  TestEnvironment env;
  LongLivedScreens longLived;
  SmallDisk disk{env.lessonFolder()};
  QByteArray saved;

  bool start() {
    if (!disk.mounted()) return false;
    env.writeLesson(1, {"Owls", "Birds", 2, {"Pellets", "Nests", "Eggs"}, {}});
    saved = env.readBytes(1);
    App().work.number = 1;
    return true;
  }
  void changeOn(QWidget* screen) {
    ClickRow(screen, 1);
    Click(screen, control::playlist::Down);  // Down
  }
  void breakDisk(const QString& how) {
    if (how == "full")
      disk.fill();
    else
      QVERIFY(disk.setReadOnly(true));
  }
  void mendDisk(const QString& how) {
    if (how == "full")
      disk.free();
    else
      QVERIFY(disk.setReadOnly(false));
  }
  // Answers every "Lesson not saved" with `answer`, mending the disk first when it is Try again.
  void answerFailures(const QString& how, platform::Answer answer, int* failures) {
    platform::hooks().runMessage = [this, how, answer, failures](const platform::Message& message) {
      env.messages << message;
      if (message.instruction != "Lesson not saved") return platform::Answer::Cancel;
      ++*failures;
      if (answer == TryAgain) mendDisk(how);
      return answer;
    };
  }
};

const QStringList Changed{"Nests", "Pellets", "Eggs"};
}  // namespace

class TestFailedSaves : public QObject {
  Q_OBJECT
 private slots:
  void failedSaveKeepsTheScreenAndTheEdit_data() {
    QTest::addColumn<QString>("disk");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("command");
    for (const char* disk : {"full", "read-only"}) {
      QTest::addRow("%s: Save & Close", disk) << disk << "setup" << control::playlist::Close;
      QTest::addRow("%s: Select", disk) << disk << "setup" << control::playlist::SelectLesson;
      QTest::addRow("%s: Rename", disk) << disk << "setup" << control::playlist::Rename;
      QTest::addRow("%s: New lesson", disk) << disk << "setup" << control::setup::NewLesson;
      QTest::addRow("%s: Save & Run", disk) << disk << "setup" << control::setup::SaveAndRun;
      QTest::addRow("%s: Run screen's Close", disk) << disk << "run" << control::playlist::Close;
    }
  }
  void failedSaveKeepsTheScreenAndTheEdit() {
    QFETCH(QString, disk);
    QFETCH(QString, screen);
    QFETCH(QString, command);
    ChangedLesson lesson;
    if (!lesson.start()) QSKIP("mounting a small tmpfs was refused here (it needs root); CI runs as root");
    std::unique_ptr<QDialog> shown;
    if (screen == "setup") {
      auto* setup = new SetupScreen(App().opening, App().work);
      ConnectSetupScreen(setup);
      shown.reset(setup);
    } else {
      shown = std::make_unique<RunScreen>(nullptr, App().work);
    }
    shown->show();
    lesson.changeOn(shown.get());
    QCOMPARE(titlesInMemory(), Changed);
    lesson.breakDisk(disk);

    int failures = 0;
    lesson.answerFailures(disk, platform::Answer::Cancel, &failures);
    {
      ModalWatch watch;
      Click(shown.get(), qPrintable(command));
      QCOMPARE(watch.opened, QStringList());  // nothing went on
    }
    QCOMPARE(failures, 1);
    const platform::Message& told = lesson.env.messages.last();
    QVERIFY2(told.content.startsWith("The lesson \"Owls\" has NOT been saved."), qPrintable(told.content));
    QVERIFY(told.content.contains(lesson.env.lessonPath(1)));
    QVERIFY(told.content.contains(disk == "full" ? "The disk is full." : "read-only"));
    QCOMPARE(told.captions.value(TryAgain), "Try again");
    QCOMPARE(told.captions.value(SaveCopy), "Save a copy…");
    QVERIFY(shown->isVisible());
    QCOMPARE(titlesInMemory(), Changed);
    QCOMPARE(GridOf(shown.get())->item(0, 4)->text(), "Nests");
    QCOMPARE(App().work.number, 1);

    // Once the disk is mended, Try again saves the change and the command goes on.
    lesson.answerFailures(disk, TryAgain, &failures);
    {
      ModalWatch watch;
      Click(shown.get(), qPrintable(command));
    }
    QCOMPARE(failures, 2);
    {
      const ProblemReportsOff quiet;
      QVERIFY(ReadWorkingLesson(1));
    }
    QCOMPARE(titlesInMemory(), Changed);
    if (command == control::playlist::Close) QVERIFY(!shown->isVisible());
  }

  // Save a copy… writes the lesson in memory elsewhere, whole, and says the lesson itself was not
  // saved; the screen stays.
  void aCopyCanBeSavedElsewhere() {
    ChangedLesson lesson;
    if (!lesson.start()) QSKIP("mounting a small tmpfs was refused here (it needs root); CI runs as root");
    SetupScreen setup(App().opening, App().work);
    setup.show();
    lesson.changeOn(&setup);
    lesson.breakDisk("full");
    const QString copy = lesson.env.folder() + "Owls copy.VQL";
    platform::hooks().chooseSaveFile = [copy](const QString& suggested) {
      return suggested.endsWith("/Owls.VQL") ? copy : QString();
    };
    int failures = 0;
    lesson.answerFailures("full", SaveCopy, &failures);
    Click(&setup, control::playlist::Close);
    QCOMPARE(failures, 1);
    QCOMPARE(lesson.env.messageTitles().last(), "Copy saved");
    QVERIFY(setup.isVisible());
    QFile file(copy);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(EntriesInFile(file.readAll()), (QStringList{"Nests|Nests", "Pellets|Pellets", "Eggs|Eggs"}));
    QCOMPARE(lesson.env.readBytes(1), lesson.saved);
  }

  // Another computer holds the lesson: after half a second the wait is shown, naming that computer,
  // and Cancel stops it; nothing is saved, nothing else is said, and the screen stays with the change.
  void aWaitForAnotherComputerCanBeStopped() {
    TestEnvironment env;
    LongLivedScreens longLived;
    InstallLockWaitProgress();
    env.writeLesson(1, {"Owls", "", 0, {"Pellets", "Nests"}, {}});
    const QByteArray before = env.readBytes(1);
    App().work.number = 1;
    SetupScreen setup(App().opening, App().work);
    setup.show();
    ClickRow(&setup, 1);
    Click(&setup, control::playlist::Down);
    QVERIFY(QDir().mkdir(SlotLock::pathOf(1)));
    QFile owner(SlotLock::pathOf(1) + "/owner");
    QVERIFY(owner.open(QIODevice::WriteOnly));
    owner.write("Orvane lesson lock\ncomputer: staffroom-pc\nprocess: 4242\ntoken: theirs\n");
    owner.close();
    QString shown;
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, &setup, [&] {
      for (QWidget* widget : QApplication::allWidgets())
        if (auto* wait = qobject_cast<QProgressDialog*>(widget);
            wait && wait->objectName() == QLatin1String(control::progress::LockWait) && wait->isVisible() &&
            shown.isEmpty()) {
          shown = wait->labelText();
          QTest::mouseClick(wait->findChild<QPushButton*>(), Qt::LeftButton);
        }
    });
    poll.start();
    Click(&setup, control::playlist::Close);
    poll.stop();
    QVERIFY2(shown.contains("staffroom-pc"), qPrintable(shown));
    QVERIFY(env.messages.isEmpty());
    QVERIFY(setup.isVisible());
    QCOMPARE(titlesInMemory(), (QStringList{"Nests", "Pellets"}));
    QCOMPARE(env.readBytes(1), before);
    SetLockWaitView({});
  }

  // The close box and Escape ask about changes not yet saved; without changes they ask nothing.
  void closingWithChangesAsks_data() {
    QTest::addColumn<bool>("escape");
    QTest::addColumn<bool>("change");
    QTest::addColumn<platform::Answer>("answer");  // to the question, when there is one
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("written");
    for (bool escape : {false, true}) {
      const char* way = escape ? "Escape" : "close box";
      QTest::addRow("%s, no change", way) << escape << false << platform::Answer::Ok << true << false;
      QTest::addRow("%s, Save", way) << escape << true << platform::Answer::Yes << true << true;
      QTest::addRow("%s, Don't save", way) << escape << true << platform::Answer::No << true << false;
      QTest::addRow("%s, Cancel", way) << escape << true << platform::Answer::Cancel << false << false;
    }
  }
  void closingWithChangesAsks() {
    QFETCH(bool, escape);
    QFETCH(bool, change);
    QFETCH(platform::Answer, answer);
    QFETCH(bool, closed);
    QFETCH(bool, written);
    TestEnvironment env;
    LongLivedScreens longLived;
    env.writeLesson(1, {"Owls", "", 0, {"Pellets", "Nests"}, {}});
    const QByteArray before = env.readBytes(1);
    App().work.number = 1;
    SetupScreen setup(App().opening, App().work);
    setup.show();
    if (change) {
      ClickRow(&setup, 1);
      Click(&setup, control::playlist::Down);
      env.answers << answer;
    }
    if (escape)
      QTest::keyClick(&setup, Qt::Key_Escape);
    else
      setup.close();
    QCOMPARE(!setup.isVisible(), closed);
    if (change) {
      QCOMPARE(env.messageTitles(), QStringList{"Save changes to Owls?"});
      const platform::Message& asked = env.messages.first();
      QCOMPARE(asked.captions.value(platform::Answer::Yes), "Save");
      QCOMPARE(asked.captions.value(platform::Answer::No), "Don't save");
      QCOMPARE(asked.buttons, platform::Buttons::YesNoCancel);
      QCOMPARE(platform::ClosingAnswer(asked.buttons), platform::Answer::Cancel);
      QCOMPARE(asked.defaultButton, platform::Answer::Yes);
    } else {
      QVERIFY(env.messages.isEmpty());
    }
    QCOMPARE(env.readBytes(1) != before, written);
    // Don't save lets the change go from memory too, so that no later save brings it back.
    if (answer == platform::Answer::No) QCOMPARE(titlesInMemory(), (QStringList{"Pellets", "Nests"}));
    if (answer == platform::Answer::Cancel) QCOMPARE(titlesInMemory(), (QStringList{"Nests", "Pellets"}));
  }

  // Another computer deleted "Owls" and saved "Maths test" in its place: Delete lesson and Rename
  // say so and touch nothing.
  void deleteAndRenameTouchOnlyWhatTheTeacherSees_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("title");
    QTest::newRow("delete lesson") << control::setup::DeleteLesson << "Lesson not deleted";
    QTest::newRow("rename") << control::playlist::Rename << "Lesson not renamed";
  }
  void deleteAndRenameTouchOnlyWhatTheTeacherSees() {
    QFETCH(QString, command);
    QFETCH(QString, title);
    TestEnvironment env;
    LongLivedScreens longLived;
    env.writeLesson(1, {"Owls", "", 0, {"Pellets"}, {}});
    App().work.number = 1;
    std::unique_ptr<QDialog> shown;
    if (command == control::setup::DeleteLesson)
      shown = std::make_unique<SetupScreen>(App().opening, App().work);
    else
      shown = std::make_unique<RunScreen>(nullptr, App().work);
    QDialog& screen = *shown;
    screen.show();
    QThread::msleep(20);
    env.writeLesson(1, {"Maths test", "", 0, {"Sums"}, {}});
    const QByteArray theirs = env.readBytes(1);
    env.answers << platform::Answer::Yes;  // sure to delete
    {
      ModalWatch watch;
      Click(&screen, qPrintable(command));
      QCOMPARE(watch.opened, QStringList());
    }
    QCOMPARE(env.messageTitles().last(), title);
    QVERIFY(env.messages.last().content.contains("Maths test"));
    QCOMPARE(env.readBytes(1), theirs);
    QVERIFY(screen.isVisible());
  }
};

QTEST_MAIN(TestFailedSaves)
#include "test_failed_saves.moc"
