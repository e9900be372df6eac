// A lesson survives whatever happens while it is saved: a full disk, a file-size limit, a save
// killed part-way, and a lesson folder whose path is not 8-bit text.
#include "LessonImage.h"
#include "LessonStore.h"
#include "support/SmallDisk.h"
#include "support/StoreEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QtTest>

#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

namespace {
// A lesson of `count` entries named after `name`.
Lesson makeLesson(const char* name, int count) {
  Lesson lesson;
  lesson.name = QString::fromLatin1(name);
  for (int i = 0; i < count; ++i)
    lesson.entries.append(
        {QStringLiteral("%1 entry %2.pptx").arg(QLatin1String(name)).arg(i + 1),
         QStringLiteral("/home/teacher/%1/entry %2.pptx").arg(QLatin1String(name)).arg(i + 1)});
  return lesson;
}

// The lesson folder's files that are not lessons: what killed or failed saves left behind.
QStringList leftovers(const QString& folder) {
  QStringList names = QDir(folder).entryList({QStringLiteral("LES_*")},
                                             QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
  names.removeIf([](const QString& name) { return name.endsWith(QLatin1String(".VQL")); });
  return names;
}

}  // namespace

class TestSaveSafety : public QObject {
  Q_OBJECT
 private slots:
  void fullDiskKeepsTheOldLesson_data() {
    QTest::addColumn<int>("entries");
    QTest::newRow("3 entries, within a write buffer") << 3;
    QTest::newRow("400 entries") << 400;
  }
  void fullDiskKeepsTheOldLesson() {
    QFETCH(int, entries);
    StoreEnvironment env;
    SmallDisk disk(env.lessonFolder());
    if (!disk.mounted()) QSKIP("mounting a small tmpfs was refused here (it needs root); CI runs as root");
    const QByteArray old = LessonBytes(makeLesson("Old", entries));
    QCOMPARE(WriteLessonFile(1, old), 1);
    QCOMPARE(env.readBytes(1), old);
    disk.fill();

    QCOMPARE(WriteLessonFile(1, LessonBytes(makeLesson("New", entries))), 0);
    QCOMPARE(env.readBytes(1), old);
    QCOMPARE(leftovers(env.lessonFolder()), QStringList());
    QCOMPARE(env.problemTitles(), QStringList{QStringLiteral("Lesson not saved")});
    QVERIFY(env.problems[0].content.contains(QStringLiteral("has NOT been saved")));
    QVERIFY2(env.problems[0].content.contains(QStringLiteral("The disk is full")),
             qPrintable(env.problems[0].content));
    QVERIFY(env.problems[0].content.contains(env.lessonPath(1)));
  }

  // A file-size limit smaller than the lesson: the save fails part-way in a child process, which
  // reports whether the store said so.
  void sizeLimitKeepsTheOldLesson_data() {
    QTest::addColumn<int>("entries");
    QTest::newRow("3 entries, within a write buffer") << 3;
    QTest::newRow("400 entries") << 400;
  }
  void sizeLimitKeepsTheOldLesson() {
    QFETCH(int, entries);
    StoreEnvironment env;
    const QByteArray old = LessonBytes(makeLesson("Old", entries));
    QCOMPARE(WriteLessonFile(1, old), 1);
    QCOMPARE(env.readBytes(1), old);

    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{1000, 1000};
      setrlimit(RLIMIT_FSIZE, &limit);
      bool reported = false;
      SetProblemReporter(
          [&](const QString&, const QString& title) { reported = title == "Lesson not saved"; });
      const int slot = WriteLessonFile(1, LessonBytes(makeLesson("New", entries)));
      _exit(reported && slot == 0 ? 0 : 3);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);  // 3: the failed save was not reported
    QCOMPARE(env.readBytes(1), old);
    QCOMPARE(leftovers(env.lessonFolder()), QStringList());
  }

  // Saves killed at random moments: the lesson file is always one whole lesson, and the next
  // start removes every temporary file that the killed saves left.
  void killedSavesNeverTearALesson() {
    StoreEnvironment env;
    const Lesson largeLesson = makeLesson("Large", 400), smallLesson = makeLesson("Small", 7);
    const QByteArray large = LessonBytes(largeLesson), small = LessonBytes(smallLesson);
    QVERIFY(SaveLesson(1, smallLesson).ok());
    QRandomGenerator random(20261212);
    const int kills = 300;
    for (int k = 0; k < kills; ++k) {
      const pid_t child = fork();
      QVERIFY(child >= 0);
      if (child == 0) {
        SetProblemReporter([](const QString&, const QString&) { _exit(4); });
        for (int i = 0;; ++i)
          if (!SaveLesson(1, i % 2 ? smallLesson : largeLesson).ok()) _exit(4);
      }
      usleep(random.bounded(200, 6000));
      kill(child, SIGKILL);
      int status = 0;
      QCOMPARE(waitpid(child, &status, 0), child);
      QVERIFY2(WIFSIGNALED(status), "the saving process stopped by itself: a save failed");
      const QByteArray file = env.readBytes(1);
      QVERIFY2(file == large || file == small,
               qPrintable(QStringLiteral("torn after kill %1: %2 bytes").arg(k).arg(file.size())));
    }

    // The next start, some minutes later: every leftover is old enough to be surely abandoned.
    const QStringList left = leftovers(env.lessonFolder());
    qInfo("%lld of %d killed saves left a temporary file", qlonglong(left.size()), kills);
    const QDateTime earlier = QDateTime::currentDateTime().addSecs(-2 * LeftoverSaveFileAgeSeconds);
    const timeval times[2] = {{earlier.toSecsSinceEpoch(), 0}, {earlier.toSecsSinceEpoch(), 0}};
    for (const QString& name : left) {
      // A lock, a folder, is as old as its owner file, or as itself while it has none.
      const QString path = QDir(env.lessonFolder()).filePath(name);
      for (const QString& made : {path, path + "/owner"})
        if (QFileInfo::exists(made)) QCOMPARE(utimes(QFile::encodeName(made).constData(), times), 0);
    }
    RemoveLeftoverSaveFiles(QDateTime::currentDateTime().addSecs(-LeftoverSaveFileAgeSeconds));
    QCOMPARE(leftovers(env.lessonFolder()), QStringList());
    const QByteArray file = env.readBytes(1);
    QVERIFY(file == large || file == small);
  }

  void onlyOldLeftoversRemoved_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("ageSeconds");
    QTest::addColumn<bool>("removed");
    QTest::newRow("old leftover") << "LES_001.VQL.aB3dE9" << 600 << true;
    QTest::newRow("old leftover of lesson 1000") << "LES_1000.VQL.Qw3rTy" << 600 << true;
    QTest::newRow("leftover of a save still running") << "LES_002.VQL.Xy12zz" << 30 << false;
    QTest::newRow("the teacher's own copy") << "LES_003.VQL.bak" << 600 << false;
    QTest::newRow("no lesson's name") << "NOTES.VQL.aB3dE9" << 600 << false;
    QTest::newRow("a lesson itself") << "LES_004.VQL" << 600 << false;
    QTest::newRow("two digits") << "LES_05.VQL.aB3dE9" << 600 << false;
    QTest::newRow("a letter among the digits") << "LES_0x6.VQL.aB3dE9" << 600 << false;
    QTest::newRow("a sign in the ending") << "LES_007.VQL.aB-dE9" << 600 << false;
    QTest::newRow("seven in the ending") << "LES_008.VQL.aB3dE9x" << 600 << false;
  }
  void onlyOldLeftoversRemoved() {
    QFETCH(QString, name);
    QFETCH(int, ageSeconds);
    QFETCH(bool, removed);
    StoreEnvironment env;
    const QString path = QDir(env.lessonFolder()).filePath(name);
    {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(QByteArray(200, 'x'));
      QVERIFY(file.flush());
      QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds),
                               QFileDevice::FileModificationTime));
    }
    QCOMPARE(RemoveLeftoverSaveFiles(QDateTime::currentDateTime().addSecs(-LeftoverSaveFileAgeSeconds)),
             removed ? 1 : 0);
    QCOMPARE(QFile::exists(path), !removed);
  }

  // Orvane in a folder whose name is not 8-bit text: the lesson folder, its files, the reports
  // and the settings file keep the name whole.
  void programFolderNameKeptWhole() {
    StoreEnvironment env;
    const QString folder = QDir(env.folder()).filePath(QStringLiteral("\u0141ukasz \u6559\u5ba4"));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/Lessons")));
    SetProgramPath(folder + QStringLiteral("/orvane"));
    SetLessonFolder();
    QCOMPARE(LessonFolder(), QDir::toNativeSeparators(folder + QStringLiteral("/Lessons")));

    const Lesson poles = makeLesson("Poles", 2);
    QVERIFY(SaveLesson(3, poles).ok());
    QFile written(folder + QStringLiteral("/Lessons/LES_003.VQL"));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), LessonBytes(poles));
    const std::optional<Lesson> read = ReadLesson(3);
    QVERIFY(read);
    QCOMPARE(read->name, QStringLiteral("Poles"));
    QCOMPARE(read->entries, poles.entries);
    QCOMPARE(FirstFreeLessonNumber(), 1);
    QVERIFY(AnyLessonExists());

    QVERIFY(!ReadLesson(12));
    QCOMPARE(env.problems.size(), 1);
    QVERIFY(env.problems[0].content.contains(
        QDir::toNativeSeparators(folder + QStringLiteral("/Lessons/LES_012.VQL"))));

    WriteSelectedLesson(3);
    QVERIFY(QFile::exists(folder + QStringLiteral("/orvane.INI")));
    QCOMPARE(ReadSelectedLesson(), 3);
  }
};

QTEST_GUILESS_MAIN(TestSaveSafety)
#include "test_save_safety.moc"
