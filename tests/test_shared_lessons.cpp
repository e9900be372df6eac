// One lesson folder shared by several computers: a save that finds its lesson changed on disk since
// it was read asks before it overwrites anything, and keeping both loses neither lesson.
#include "LessonImage.h"
#include "LessonImport.h"
#include "LessonStore.h"
#include "LessonText.h"
#include "SaveConflict.h"
#include "support/StoreEnvironment.h"

#include <sys/wait.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// A lesson made here, of that name and those entries.
Lesson lessonOf(const QString& name, const QStringList& titles) {
  Lesson lesson;
  lesson.name = name;
  for (const QString& title : titles) lesson.entries.append({title, title});
  return lesson;
}

// The conflicts asked about, each answered with `answer`.
struct Asked {
  QList<SaveConflict> conflicts;
  void install(SaveConflictAnswer answer) {
    SetSaveConflictQuestion([this, answer](const SaveConflict& conflict) {
      conflicts << conflict;
      return answer;
    });
  }
};

enum Answer { NoQuestionInstalled, KeepBoth, Replace };
}  // namespace

class TestSharedLessons : public QObject {
  Q_OBJECT
 private slots:
  void saveComparesWithTheFileRead_data() {
    QTest::addColumn<QString>("change");  // what the other computer did to lesson 1 meanwhile
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("lesson1");  // whose lesson file 1 is afterwards: "ours" or "theirs"
    QTest::addColumn<int>("ourNumber");    // where ours is, as the save's outcome says
    QTest::newRow("unchanged") << "none" << int(KeepBoth) << false << "ours" << 1;
    QTest::newRow("other size, keep both") << "size" << int(KeepBoth) << true << "theirs" << 2;
    QTest::newRow("other size, replace") << "size" << int(Replace) << true << "ours" << 1;
    QTest::newRow("other size, nobody asked") << "size" << int(NoQuestionInstalled) << false << "theirs" << 2;
    QTest::newRow("same size and time, keep both") << "bytes" << int(KeepBoth) << true << "theirs" << 2;
    QTest::newRow("same size and time, replace") << "bytes" << int(Replace) << true << "ours" << 1;
    QTest::newRow("deleted") << "deleted" << int(KeepBoth) << true << "ours" << 1;
    QTest::newRow("appeared, keep both") << "appeared" << int(KeepBoth) << true << "theirs" << 2;
    QTest::newRow("appeared, replace") << "appeared" << int(Replace) << true << "ours" << 1;
  }
  void saveComparesWithTheFileRead() {
    QFETCH(QString, change);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(QString, lesson1);
    QFETCH(int, ourNumber);
    StoreEnvironment env;
    Asked questions;
    if (answer != NoQuestionInstalled)
      questions.install(answer == KeepBoth ? SaveConflictAnswer::KeepBoth : SaveConflictAnswer::Replace);
    if (change == "appeared") {
      QCOMPARE(FirstFreeLessonNumber(), 1);  // a free place, as a new lesson finds it
    } else {
      env.writeLesson(1, {"Owls", "", 0, {"Pellets", "Wings"}, {}});
      QVERIFY(ReadLesson(1));
    }
    const Lesson ourLesson = lessonOf("Owls", {"Pellets", "Wings", "Nests"});
    const QByteArray ours = LessonBytes(ourLesson);

    QByteArray theirs;
    if (change == "size" || change == "appeared") {
      env.writeLesson(1, {"Owls at night", "", 0, {"Pellets"}, {}});
      theirs = env.readBytes(1);
    } else if (change == "bytes") {
      const QDateTime time = QFileInfo(env.lessonPath(1)).lastModified();
      env.writeLesson(1, {"Owls", "", 0, {"Pellets", "Eyes"}, {}});
      QFile file(env.lessonPath(1));
      QVERIFY(file.open(QIODevice::ReadWrite));
      QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
      file.close();
      QCOMPARE(QFileInfo(env.lessonPath(1)).lastModified(), time);
      theirs = env.readBytes(1);
    } else if (change == "deleted") {
      QVERIFY(QFile::remove(env.lessonPath(1)));
    }

    const QDateTime theirTime = QFileInfo(env.lessonPath(1)).lastModified();
    const StoreOutcome saved = SaveLesson(1, ourLesson);
    QVERIFY(saved.ok());
    QCOMPARE(questions.conflicts.size(), asked ? 1 : 0);
    if (asked) {
      const SaveConflict& conflict = questions.conflicts.first();
      QCOMPARE(conflict.number, 1);
      QCOMPARE(conflict.ourName, "Owls");
      QCOMPARE(conflict.deleted, change == "deleted");
      QCOMPARE(conflict.appeared, change == "appeared");
      if (!conflict.deleted) {
        QCOMPARE(conflict.otherName, change == "bytes" ? "Owls" : "Owls at night");
        QCOMPARE(conflict.otherSaved, theirTime);
        QCOMPARE(conflict.keptAs, 2);
      }
    }
    QCOMPARE(env.readBytes(1), lesson1 == "ours" ? ours : theirs);
    QCOMPARE(env.readBytes(ourNumber), ours);
    QCOMPARE(saved.slot, ourNumber);
    if (ourNumber == 1) QVERIFY(!QFileInfo::exists(env.lessonPath(2)));
    QVERIFY(env.problems.isEmpty());

    // Saved: the next save from here compares with what it wrote, and asks nothing.
    const Lesson again = lessonOf("Owls", {"Pellets"});
    QCOMPARE(SaveLesson(ourNumber, again).slot, ourNumber);
    QCOMPARE(questions.conflicts.size(), asked ? 1 : 0);
    QCOMPARE(env.readBytes(ourNumber), LessonBytes(again));
  }

  // The Run screen writes back the lesson it read: unchanged in memory, it leaves the other computer's
  // newer save alone instead of undoing it, and asks nothing.
  void unchangedLessonLeavesTheNewerSave() {
    StoreEnvironment env;
    Asked questions;
    questions.install(SaveConflictAnswer::Replace);
    env.writeLesson(1, {"Owls", "", 0, {"Pellets", "Wings"}, {}});
    const std::optional<Lesson> read = ReadLesson(1);
    QVERIFY(read);
    env.writeLesson(1, {"Owls", "", 0, {"Pellets", "Wings", "Nests"}, {}});
    const QByteArray theirs = env.readBytes(1);
    const StoreOutcome saved = SaveLesson(1, *read);
    QVERIFY(saved.ok());
    QVERIFY(questions.conflicts.isEmpty());
    QCOMPARE(env.readBytes(1), theirs);
    QCOMPARE(saved.slot, 1);
    QVERIFY(!QFileInfo::exists(env.lessonPath(2)));
  }

  // Keep both with all 1000 places taken: nothing is overwritten, and the teacher is told.
  void keepBothWithoutAFreePlaceSavesNothing() {
    StoreEnvironment env;
    env.writeLesson(1, {"Owls", "", 0, {"Pellets"}, {}});
    QVERIFY(ReadLesson(1));
    const Lesson ours = lessonOf("Owls", {"Pellets", "Nests"});
    for (int n = 2; n <= MaxLessons; ++n) env.writeBytes(n, HeaderBytes("Other", "", 0));
    env.writeLesson(1, {"Owls at night", "", 0, {}, {}});
    const QByteArray theirs = env.readBytes(1);
    QCOMPARE(WriteLessonFile(1, LessonBytes(ours)), 0);
    QCOMPARE(env.problemTitles(), QStringList{"Lesson not saved"});
    QVERIFY(env.problems.first().content.startsWith("The lesson \"Owls\" has NOT been saved."));
    QVERIFY(env.problems.first().content.contains("all 1000 lessons are in use"));
    QCOMPARE(env.readBytes(1), theirs);
    for (int n = 2; n <= MaxLessons; ++n) QCOMPARE(env.readBytes(n), HeaderBytes("Other", "", 0));
  }

  // What Orvane writes itself asks nothing: a new lesson in a place found free (where a lesson read
  // before was deleted on another computer), and a lesson copied in.
  void ownFilesAskNothing() {
    StoreEnvironment env;
    Asked questions;
    questions.install(SaveConflictAnswer::Replace);
    env.writeLesson(1, {"Owls", "", 0, {"Pellets"}, {}});
    QVERIFY(ReadLesson(1));
    QVERIFY(QFile::remove(env.lessonPath(1)));
    const int number = FirstFreeLessonNumber();
    QCOMPARE(number, 1);
    const QByteArray made = LessonBytes(lessonOf("Bats", {}));
    QCOMPARE(SaveLesson(number, lessonOf("Bats", {})).slot, number);
    QCOMPARE(env.readBytes(1), made);
    const QString elsewhere = env.makeFile("elsewhere/LES_001.VQL", 0);
    QFile::remove(elsewhere);
    QVERIFY(QFile::copy(env.lessonPath(1), elsewhere));
    QCOMPARE(CopyLessonFileInto(elsewhere, FirstFreeLessonNumber()), 2);
    QCOMPARE(env.readBytes(2), made);
    QVERIFY(questions.conflicts.isEmpty());
    QVERIFY(env.problems.isEmpty());
  }

  // A lesson copied in, to a place that another computer took between Orvane finding it free and the
  // copy: the teacher is asked, and keeping both puts the copy in the next free place, which is named.
  void copyToAPlaceTakenMeanwhile() {
    StoreEnvironment env;
    Asked questions;
    questions.install(SaveConflictAnswer::KeepBoth);
    const QString elsewhere = env.makeFile("elsewhere/Bats.VQL", 0);
    QFile file(elsewhere);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(HeaderBytes("Bats", "", 0));
    file.close();
    const int number = FirstFreeLessonNumber();
    env.writeLesson(number, {"Owls", "", 0, {}, {}});
    const QByteArray theirs = env.readBytes(number);
    QCOMPARE(CopyLessonFileInto(elsewhere, number), number + 1);
    QCOMPARE(questions.conflicts.size(), 1);
    QVERIFY(questions.conflicts.first().appeared);
    QCOMPARE(env.readBytes(number), theirs);
    QCOMPARE(env.readBytes(number + 1), HeaderBytes("Bats", "", 0));
  }

  // Two installations whose settings name one shared lesson folder, each in a process of its own: A
  // reads lesson 1; B reads it, changes it and saves it; A changes it and saves. A is asked, and
  // keeping both keeps B's lesson as lesson 1 and A's as lesson 2, each byte for byte.
  void twoInstallationsOnOneSharedFolder() {
    StoreEnvironment env;
    QTemporaryDir shared, installationA, installationB;
    for (const QTemporaryDir* installation : {&installationA, &installationB}) {
      QFile settings(installation->filePath("orvane.INI"));
      QVERIFY(settings.open(QIODevice::WriteOnly));
      settings.write("[Lessons]\nSelected=1\n\n[Library]\nLessonFolder=" + QFile::encodeName(shared.path()) +
                     "\n");
    }
    SetProgramPath(installationA.filePath("orvane"));
    SetLessonFolder();
    QCOMPARE(LessonFolder(), QDir::toNativeSeparators(shared.path()));
    QCOMPARE(SaveLesson(1, lessonOf("Owls", {"Pellets"})).slot, 1);
    QVERIFY(QFileInfo::exists(QDir(shared.path()).filePath("LES_001.VQL")));
    QVERIFY(ReadLesson(1));

    const pid_t b = fork();
    QVERIFY(b >= 0);
    if (b == 0) {
      SetProgramPath(installationB.filePath("orvane"));
      SetLessonFolder();
      std::optional<Lesson> lesson = ReadLesson(1);
      if (LessonFolder() != QDir::toNativeSeparators(shared.path()) || !lesson) _exit(2);
      lesson->name = QStringLiteral("Owls (B)");
      _exit(SaveLesson(1, *lesson).slot == 1 ? 0 : 3);
    }
    int status = 0;
    QCOMPARE(waitpid(b, &status, 0), b);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);  // 2: B did not find or read the shared lesson; 3: not saved
    const QByteArray savedByB = env.readBytes(1);
    QCOMPARE(FieldText(reinterpret_cast<const LessonHeader*>(savedByB.constData())->name), "Owls (B)");

    Asked questions;
    questions.install(SaveConflictAnswer::KeepBoth);
    const Lesson lessonOfA = lessonOf("Owls", {"Pellets", "Nests"});
    const QByteArray savedByA = LessonBytes(lessonOfA);
    const StoreOutcome saved = SaveLesson(1, lessonOfA);
    QCOMPARE(questions.conflicts.size(), 1);
    QCOMPARE(questions.conflicts.first().otherName, "Owls (B)");
    QCOMPARE(env.readBytes(1), savedByB);
    QCOMPARE(env.readBytes(2), savedByA);
    QCOMPARE(saved.slot, 2);
  }
};

QTEST_MAIN(TestSharedLessons)
#include "test_shared_lessons.moc"
