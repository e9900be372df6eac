// Where things live: beside a portable program, in the user's own folders for an installed one,
// and what an installed copy does when it cannot make them (a read-only home).
#include "IniFile.h"
#include "LessonImage.h"
#include "LessonSaving.h"
#include "LessonStore.h"
#include "OpeningScreen.h"
#include "Places.h"
#include "Screens.h"
#include "Startup.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// An installed tree as the package lays it out: prefix/bin/orvane, prefix/share/orvane/Help.
QString makeInstalledTree(const QString& root) {
  QDir(root).mkpath(QStringLiteral("usr/bin"));
  QDir(root).mkpath(QStringLiteral("usr/share/orvane/Help"));
  QDir(root).mkpath(QStringLiteral("usr/share/orvane/SampleFiles"));
  return root + QStringLiteral("/usr/bin/orvane");
}

QString native(const QString& path) { return QDir::toNativeSeparators(path); }

// Makes a folder that this user cannot write to; false when the user can all the same (root).
bool makeReadOnlyFolder(const QString& path) {
  QDir().mkpath(path);
  QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
  QFile probe(QDir(path).filePath(QStringLiteral("probe")));
  if (!probe.open(QIODevice::WriteOnly)) return true;
  probe.remove();
  return false;
}

// The runtime folder of StartOrvane's single-instance guard; made before and removed after the
// guard, which unlocks when the program ends.
QTemporaryDir runtime;

// The opening screen shown and what start-up tells the teacher about the folders answered.
void startAnswering(TestEnvironment& env, platform::Answer answer) {
  env.answers << answer;
  OpeningScreen intro;
  App().opening = &intro;
  intro.show();
  ReportUserFolders();
  App().opening = nullptr;
}
}  // namespace

class TestPlaces : public QObject {
  Q_OBJECT
  QTemporaryDir home_;

 private slots:
  void initTestCase() {
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
  }

  void init() {
    qputenv("XDG_DATA_HOME", QFile::encodeName(home_.filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath(QStringLiteral("config"))));
    QDir(home_.filePath(QStringLiteral("data"))).removeRecursively();
    QDir(home_.filePath(QStringLiteral("config"))).removeRecursively();
  }

  // A program in a folder it can write, as on a USB stick: everything beside it, as always, and
  // nothing in the user's folders.
  void portable() {
    TestEnvironment env;
    QVERIFY(!IsInstalledCopy());
    QCOMPARE(LessonFolder(), env.folder() + QStringLiteral("Lessons"));
    QCOMPARE(SettingsFilePath(), env.folder() + QStringLiteral("orvane.INI"));
    QCOMPARE(DataFolder(), env.folder());
    QCOMPARE(platform::HelpFilePath(), env.folder() + native(QStringLiteral("Help/OrvaneHelp.html")));
    QVERIFY(UserFoldersProblem().content.isEmpty());
    QVERIFY(!QFileInfo::exists(home_.filePath(QStringLiteral("data/Orvane"))));
    QVERIFY(!QFileInfo::exists(home_.filePath(QStringLiteral("config/Orvane"))));
  }

  // Installed (even where root could write beside the program): lessons and settings in the
  // user's folders, which are made; help and samples from the installed data folder.
  void installed() {
    TestEnvironment env;
    QTemporaryDir tree;
    SetProgramPath(makeInstalledTree(tree.path()));
    SetLessonFolder();
    QVERIFY(IsInstalledCopy());
    QCOMPARE(LessonFolder(), native(home_.filePath(QStringLiteral("data/Orvane/Lessons"))));
    QVERIFY(QFileInfo(LessonFolder()).isDir());
    QCOMPARE(SettingsFilePath(), native(home_.filePath(QStringLiteral("config/Orvane/orvane.INI"))));
    QCOMPARE(DataFolder(), native(tree.path() + QStringLiteral("/usr/share/orvane/")));
    QCOMPARE(platform::HelpFilePath(),
             native(tree.path() + QStringLiteral("/usr/share/orvane/Help/OrvaneHelp.html")));
    QVERIFY(UserFoldersProblem().content.isEmpty());

    // Saving and the settings land there, and nothing beside the program.
    QCOMPARE(WriteLessonFile(1, LessonBytes(Lesson{})), 1);
    QVERIFY(QFile::exists(native(home_.filePath(QStringLiteral("data/Orvane/Lessons/LES_001.VQL")))));
    WriteSelectedLesson(1);
    QCOMPARE(ReadSelectedLesson(), 1);
    QVERIFY(QFile::exists(SettingsFilePath()));
    QCOMPARE(
        QDir(tree.path() + QStringLiteral("/usr/bin")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
        QStringList());
    QVERIFY(env.messages.isEmpty());
  }

  // A folder of the user's that cannot be made (here a file stands in its way, as root may write
  // anywhere): named in a message; for the lesson folder, every save then says why it failed.
  void userFolderCannotBeMade_data() {
    QTest::addColumn<QString>("blocked");  // "data" or "config"
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("lessonsSaved");
    QTest::newRow("lessons") << "data"
                             << "Your lessons cannot be saved"
                             << "data/Orvane/Lessons" << false;
    QTest::newRow("settings") << "config"
                              << "Your settings cannot be saved"
                              << "config/Orvane" << true;
  }

  void userFolderCannotBeMade() {
    QFETCH(QString, blocked);
    QFETCH(QString, folder);
    QFETCH(bool, lessonsSaved);
    TestEnvironment env;
    QFile inTheWay(home_.filePath(blocked));
    QVERIFY(inTheWay.open(QIODevice::WriteOnly));
    inTheWay.close();
    QTemporaryDir tree;
    SetProgramPath(makeInstalledTree(tree.path()));
    SetLessonFolder();
    const PlacesProblem problem = UserFoldersProblem();
    QTEST(problem.title, "title");
    QVERIFY2(problem.content.contains(native(home_.filePath(folder))), qPrintable(problem.content));
    QCOMPARE(WhyLessonsCannotBeSaved().isEmpty(), lessonsSaved);

    QCOMPARE(WriteLessonFile(1, LessonBytes(Lesson{})), lessonsSaved ? 1 : 0);
    QCOMPARE(QFile::exists(LessonFilePath(1)), lessonsSaved);
    if (lessonsSaved) {
      QVERIFY(env.messages.isEmpty());
    } else {
      QCOMPARE(env.messageTitles(), QStringList{"Lesson not saved"});
      QVERIFY(env.messages.first().content.contains("has NOT been saved."));
      QVERIFY(env.messages.first().content.contains(LessonFolder()));
    }
    QFile::remove(home_.filePath(blocked));
  }

  // The message comes at start-up, over the opening screen, and Orvane goes on.
  void startUpMessage() {
    TestEnvironment env;
    QFile inTheWay(home_.filePath(QStringLiteral("data")));
    QVERIFY(inTheWay.open(QIODevice::WriteOnly));
    inTheWay.close();
    QTemporaryDir tree;
    SetProgramPath(makeInstalledTree(tree.path()));
    QVERIFY(StartOrvane());
    QTRY_COMPARE(env.messageTitles(), QStringList{"Your lessons cannot be saved"});
    QVERIFY(
        env.messages.first().content.contains(native(home_.filePath(QStringLiteral("data/Orvane/Lessons")))));
    StopOrvane();
    QFile::remove(home_.filePath(QStringLiteral("data")));
  }

  // A portable copy whose own lesson folder cannot be written says so at start-up, naming it, as an
  // installed copy does; a save then says why it cannot be made, and writes nothing.
  void portableLessonFolderCannotBeWritten_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing") << "missing";
    QTest::newRow("a file") << "file";
    QTest::newRow("read-only") << "read-only";
  }
  void portableLessonFolderCannotBeWritten() {
    QFETCH(QString, kind);
    TestEnvironment env;
    const QString lessons = env.folder() + QStringLiteral("Lessons");
    QVERIFY(QDir(lessons).removeRecursively());
    if (kind == "file") QVERIFY(QFile(lessons).open(QIODevice::WriteOnly));
    if (kind == "read-only" && !makeReadOnlyFolder(lessons))
      QSKIP("This user (root) can write to a read-only folder, so no folder here is read-only to Orvane.");
    SetLessonFolder();
    QVERIFY(!IsInstalledCopy());

    startAnswering(env, platform::Answer::Ok);
    QCOMPARE(env.messageTitles(), QStringList{"Your lessons cannot be saved"});
    QVERIFY2(env.messages.first().content.contains(lessons), qPrintable(env.messages.first().content));
    QCOMPARE(env.messages.first().kind, platform::MessageKind::Warning);

    QCOMPARE(WriteLessonFile(1, LessonBytes(Lesson{})), 0);
    QCOMPARE(env.messageTitles(), (QStringList{"Your lessons cannot be saved", "Lesson not saved"}));
    QVERIFY2(env.messages.last().content.contains(lessons), qPrintable(env.messages.last().content));
    QVERIFY(!QFileInfo(lessons).isDir() || !QFileInfo::exists(LessonFilePath(1)));
    QFile::setPermissions(lessons, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  // A lesson folder named in the settings that cannot be used is named at start-up, with why; "Use
  // the usual folder" saves lessons there this session, and the setting stays for the next start.
  void namedLessonFolderCannotBeUsed_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("why");
    QTest::newRow("missing") << "missing"
                             << "It cannot be found.";
    QTest::newRow("a file") << "file"
                            << "It is a file, not a folder.";
    QTest::newRow("read-only") << "read-only"
                               << "Orvane cannot write to it";
  }
  void namedLessonFolderCannotBeUsed() {
    QFETCH(QString, kind);
    QFETCH(QString, why);
    TestEnvironment env;
    QTemporaryDir share;
    const QString named = native(share.filePath(QStringLiteral("Lessons")));
    if (kind == "file") QVERIFY(QFile(named).open(QIODevice::WriteOnly));
    if (kind == "read-only" && !makeReadOnlyFolder(named))
      QSKIP("This user (root) can write to a read-only folder, so no folder here is read-only to Orvane.");
    const QByteArray settings =
        "; the school's share\n[Library]\nLessonFolder=" + QFile::encodeName(named) + "\n";
    QFile settingsFile(SettingsFilePath());
    QVERIFY(settingsFile.open(QIODevice::WriteOnly));
    settingsFile.write(settings);
    settingsFile.close();

    startAnswering(env, platform::Answer::Yes);
    QCOMPARE(env.messageTitles(), QStringList{"The lesson folder cannot be used"});
    const platform::Message& message = env.messages.first();
    QVERIFY2(message.content.contains(named), qPrintable(message.content));
    QVERIFY2(message.content.contains(why), qPrintable(message.content));
    QCOMPARE(message.captions.value(platform::Answer::Yes), "Use the usual folder");
    QCOMPARE(message.captions.value(platform::Answer::No), "Keep this folder");
    QCOMPARE(message.defaultButton, platform::Answer::Yes);
    QCOMPARE(LessonFolder(), PlacedLessonFolder());

    QCOMPARE(WriteLessonFile(1, LessonBytes(Lesson{})), 1);
    QVERIFY(QFile::exists(env.folder() + QStringLiteral("Lessons/LES_001.VQL")));
    QCOMPARE(env.messages.size(), 1);
    QVERIFY(settingsFile.open(QIODevice::ReadOnly));
    QCOMPARE(settingsFile.readAll(), settings);
    QFile::setPermissions(named, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  // "Keep this folder": a save says why it cannot be made, writes nothing there, and leaves the lesson
  // on the screen.
  void keptFolderSaysWhyNothingIsSaved_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing") << "missing";
    QTest::newRow("read-only") << "read-only";
  }
  void keptFolderSaysWhyNothingIsSaved() {
    QFETCH(QString, kind);
    TestEnvironment env;
    QTemporaryDir share;
    const QString named = native(share.filePath(QStringLiteral("Lessons")));
    if (kind == "read-only" && !makeReadOnlyFolder(named))
      QSKIP("This user (root) can write to a read-only folder, so no folder here is read-only to Orvane.");
    QVERIFY(
        WriteIniValue(SettingsFilePath(), QStringLiteral("Library"), QStringLiteral("LessonFolder"), named));

    startAnswering(env, platform::Answer::No);
    QCOMPARE(env.messageTitles(), QStringList{"The lesson folder cannot be used"});
    QCOMPARE(LessonFolder(), named);
    // Saved as a screen saves its lesson; the teacher cancels after being told.
    App().work.number = 1;
    App().work.lesson.name = QStringLiteral("Owls");
    env.answers << platform::Answer::Cancel;
    QVERIFY(!SaveLessonShowingFailure(nullptr, App().work));
    QCOMPARE(env.messageTitles(), (QStringList{"The lesson folder cannot be used", "Lesson not saved"}));
    QVERIFY2(env.messages.last().content.contains(named), qPrintable(env.messages.last().content));
    QVERIFY(env.messages.last().content.contains("The lesson \"Owls\" has NOT been saved."));
    QVERIFY(!QFileInfo::exists(LessonFilePath(1)));
    QCOMPARE(App().work.number, 1);
    QCOMPARE(App().work.lesson.name, QStringLiteral("Owls"));
    QFile::setPermissions(named, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
};

QTEST_MAIN(TestPlaces)
#include "test_places.moc"
