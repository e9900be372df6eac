// "Check all lessons" and "Unpack a lesson…" in the library: files that have moved found by name
// in the sample folder, among unpacked lessons' files and beside the lesson's other files; the
// report, the mend, and a packed lesson brought in from the library window.
#include "CheckReport.h"
#include "ControlNames.h"
#include "LessonCheck.h"
#include "LessonPackage.h"
#include "LessonSaving.h"
#include "LessonStore.h"
#include "LessonText.h"
#include "LibraryGrid.h"
#include "LibraryWindow.h"
#include "OpeningScreen.h"
#include "Screens.h"
#include "SetupScreen.h"
#include "support/Controls.h"
#include "support/LessonScreens.h"
#include "support/TestEnvironment.h"
#include "support/WhenModal.h"

#include <sys/inotify.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>
#include <memory>
#include <optional>

namespace {
QString sampleFolder(const TestEnvironment& env) { return env.folder() + "SampleFiles"; }
QString lessonFiles(const TestEnvironment& env) { return QDir(env.lessonFolder()).filePath("Lesson files"); }

// Makes an empty file, with its folders; returns its full path.
QString placeFile(const QString& path) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) QTest::qFail(qPrintable("cannot make " + path), __FILE__, __LINE__);
  return path;
}

// Counts how often each lesson file is put in place: a save renames its finished copy over the
// lesson file's name. Watched with Linux's inotify, where these tests run.
class SavesCounted {
 public:
  explicit SavesCounted(const QString& folder) : fd_(inotify_init1(IN_NONBLOCK)) {
    inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_MOVED_TO | IN_CREATE);
  }
  ~SavesCounted() { close(fd_); }
  QMap<QString, int> counts() {
    alignas(inotify_event) char buffer[64 * 1024];
    for (ssize_t got; (got = read(fd_, buffer, sizeof buffer)) > 0;)
      for (char* at = buffer; at < buffer + got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(at);
        const QString name = QString::fromLocal8Bit(event->name);
        if (name.endsWith(".VQL")) ++counts_[name];
        at += sizeof(inotify_event) + event->len;
      }
    return counts_;
  }

 private:
  int fd_;
  QMap<QString, int> counts_;
};

// The library of the check-and-mend tests:
//   1 "Rivers": one file in place beside which a moved one now lies, one moved into the sample
//     folder, one moved within its own unpacked folder, and a web address.
//   2 "Volcanoes": one file found nowhere, one moved into the sample folder.
//   3 "Owls": every file in place.
//   4 "Moths": its file lies only where a lesson cannot store the path.
struct Library {
  explicit Library(TestEnvironment& env) {
    const QString work = env.folder() + "Work";
    kept = placeFile(work + "/rivers/map.png");
    beside = placeFile(work + "/rivers/delta.png");
    sample = placeFile(sampleFolder(env) + "/lava.jpg");
    unpacked = placeFile(lessonFiles(env) + "/Rivers/002/source.pdf");
    unpackedBefore = lessonFiles(env) + "/Rivers/003/source.pdf";
    owl = placeFile(work + "/owl.png");
    tooLong = placeFile(lessonFiles(env) + "/" + QString(200, 'a') + "/" + QString(200, 'b') + "/" +
                        QString(100, 'c') + "/moth.png");
    env.writeLesson(
        1, {"Rivers",
            "Geography",
            0,
            {"Map", "Delta", "Source", "River site", "Lava"},
            {kept, "/old/rivers/delta.png", unpackedBefore, "http://rivers.example.org", "/old/lava.jpg"}});
    env.writeLesson(2,
                    {"Volcanoes", "Geography", 0, {"Crater", "lava.jpg"}, {"/old/crater.png", "/old/l.jpg"}});
    env.writeLesson(3, {"Owls", "Science", 0, {"Owl"}, {owl}});
    env.writeLesson(4, {"Moths", "Science", 0, {"Moth"}, {"/old/moth.png"}});
  }
  QString kept, beside, sample, unpacked, unpackedBefore, owl, tooLong;
};

// What the check found, one line a missing file: "lesson row: path -> found".
QStringList found(const QList<CheckedLesson>& lessons) {
  QStringList lines;
  for (const CheckedLesson& lesson : lessons)
    for (const MissingFile& missing : lesson.missing)
      lines << QStringLiteral("%1 %2 %3: %4 -> %5")
                   .arg(lesson.number)
                   .arg(lesson.name)
                   .arg(missing.row)
                   .arg(missing.path, missing.found);
  return lines;
}

// The check report's controls, found by their object names.
QLabel* summaryOf(QWidget* report) { return report->findChild<QLabel*>(control::check::Summary); }
QPlainTextEdit* detailsOf(QWidget* report) {
  return report->findChild<QPlainTextEdit*>(control::check::Details);
}
QPushButton* lookInFolderButtonOf(QWidget* report) {
  return report->findChild<QPushButton*>(control::check::LookInFolder);
}
QPushButton* mendButtonOf(QWidget* report) { return report->findChild<QPushButton*>(control::check::Mend); }
QPushButton* closeButtonOf(QWidget* report) { return report->findChild<QPushButton*>(control::check::Close); }

// What the report of "Check all lessons" showed; it is left with the button `leaveWith`.
struct ReportSeen {
  QString summary, details;
  bool mendEnabled = false, detailsShown = false;
  bool problemsReported = false;  // a save that fails while mending is told
};
ReportSeen checkAll(LibraryWindow& window, const char* leaveWith) {
  ReportSeen seen;
  WhenModalShows<CheckReport>([&](CheckReport* report) {
    seen = {summaryOf(report)->text(), detailsOf(report)->toPlainText(), mendButtonOf(report)->isEnabled(),
            detailsOf(report)->isVisible(), ProblemReportsOn()};
    Click(report, leaveWith);
  });
  Click(&window, control::library::CheckAll);
  return seen;
}

// Lesson 1, "Owls", with one file, packed into a file on `stick`; returns the packed file's path.
QString packedOwls(TestEnvironment& env, const QTemporaryDir& stick) {
  const QString archive = QDir(stick.path()).filePath("Owls.orvane-lesson");
  env.writeLesson(1, {"Owls", "Science", 0, {"Notes"}, {env.makeFile("notes.txt", 40)}});
  const std::optional<Lesson> lesson = ReadLesson(1);
  if (!lesson || !PackLesson(*lesson, archive).written)
    QTest::qFail("the lesson could not be packed", __FILE__, __LINE__);
  return archive;
}

QStringList paths(int number) {
  auto lesson = std::make_unique<LessonRecord>();
  if (!ReadLessonInto(number, *lesson)) return {"unreadable"};
  QStringList all;
  for (uint32_t i = 0; i < lesson->entryCount; ++i) all << FieldText(lesson->entries[i].path);
  return all;
}
}  // namespace

class TestLessonCheck : public QObject {
  Q_OBJECT
 private slots:
  // Where a missing file is looked for, and which file of the same name is taken. The lesson's
  // other files lie in Work/, in Work/More/ and in its own unpacked folder, "Trip (2)"; another
  // lesson was unpacked into "Trip".
  void missingFileFound_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("lookIn");          // the folder the teacher named, if any
    QTest::addColumn<QStringList>("placed");      // relative to the program's folder
    QTest::addColumn<QString>("expected");        // the same; empty for not found
    QTest::addColumn<QStringList>("candidates");  // the same: left for the teacher to choose
    const QString own = "Lessons/Lesson files/Trip (2)/", other = "Lessons/Lesson files/Trip/";
    QTest::newRow("sample folder") << "Moved"
                                   << "" << QStringList{"SampleFiles/moved.pdf"} << "SampleFiles/moved.pdf"
                                   << QStringList();
    QTest::newRow("sample folder, by title")
        << "Title.pdf"
        << "" << QStringList{"SampleFiles/Title.pdf"} << "SampleFiles/Title.pdf" << QStringList();
    QTest::newRow("another lesson's unpacked files: left to the teacher")
        << "Moved"
        << "" << QStringList{other + "003/moved.pdf"} << "" << QStringList{other + "003/moved.pdf"};
    QTest::newRow("several other lessons' unpacked files")
        << "Moved"
        << "" << QStringList{"Lessons/Lesson files/Walk/001/moved.pdf", other + "002/moved.pdf"} << ""
        << QStringList{"Lessons/Lesson files/Trip/002/moved.pdf", "Lessons/Lesson files/Walk/001/moved.pdf"};
    QTest::newRow("its own unpacked folder")
        << "Moved"
        << "" << QStringList{own + "moved.pdf"} << own + "moved.pdf" << QStringList();
    QTest::newRow("its own unpacked folder, by title")
        << "Title.pdf"
        << "" << QStringList{own + "004/Title.pdf"} << own + "004/Title.pdf" << QStringList();
    QTest::newRow("its own unpacked folder, not another lesson's")
        << "Moved"
        << "" << QStringList{other + "002/moved.pdf", own + "002/moved.pdf"} << own + "002/moved.pdf"
        << QStringList();
    QTest::newRow("its own unpacked folder before beside its files")
        << "Moved"
        << "" << QStringList{"Work/moved.pdf", own + "moved.pdf"} << own + "moved.pdf" << QStringList();
    QTest::newRow("several in its own folder")
        << "Moved"
        << "" << QStringList{own + "004/moved.pdf", own + "001/moved.pdf"} << ""
        << QStringList{own + "001/moved.pdf", own + "004/moved.pdf"};
    QTest::newRow("several in its own folder, one in a folder named as the old one")
        << "Moved"
        << "" << QStringList{own + "001/moved.pdf", own + "Old place/moved.pdf"}
        << own + "Old place/moved.pdf" << QStringList();
    QTest::newRow("beside the lesson's other files")
        << "Moved"
        << "" << QStringList{"Work/moved.pdf"} << "Work/moved.pdf" << QStringList();
    QTest::newRow("beside the others before the sample folder")
        << "Moved"
        << "" << QStringList{"SampleFiles/moved.pdf", "Work/moved.pdf"} << "Work/moved.pdf" << QStringList();
    QTest::newRow("beside two of its files") << "Moved"
                                             << "" << QStringList{"Work/moved.pdf", "Work/More/moved.pdf"}
                                             << "" << QStringList{"Work/More/moved.pdf", "Work/moved.pdf"};
    QTest::newRow("the file's name before its title")
        << "Title.pdf"
        << "" << QStringList{"SampleFiles/Title.pdf", "SampleFiles/moved.pdf"} << "SampleFiles/moved.pdf"
        << QStringList();
    QTest::newRow("nowhere") << "Moved"
                             << "" << QStringList{"Work/other.pdf"} << "" << QStringList();
    QTest::newRow("in a folder below the sample folder")
        << "Moved"
        << "" << QStringList{"SampleFiles/Old/moved.pdf"} << "" << QStringList();
    // Over the 524 bytes a path holds: Cyrillic letters take two each.
    const QString longFolder(120, QChar(0x0416));
    QTest::newRow("a path too long for the lesson")
        << "Moved"
        << "" << QStringList{"Lessons/Lesson files/" + longFolder + "/" + longFolder + "/moved.pdf"} << ""
        << QStringList();
    QTest::newRow("the folder named, before all others")
        << "Moved"
        << "Elsewhere" << QStringList{"Elsewhere/moved.pdf", own + "moved.pdf", "Work/moved.pdf"}
        << "Elsewhere/moved.pdf" << QStringList();
    QTest::newRow("below the folder named") << "Moved"
                                            << "Elsewhere" << QStringList{"Elsewhere/Trip/002/moved.pdf"}
                                            << "Elsewhere/Trip/002/moved.pdf" << QStringList();
    QTest::newRow("another lesson's files, in the folder named")
        << "Moved" << other << QStringList{other + "003/moved.pdf"} << other + "003/moved.pdf"
        << QStringList();
    QTest::newRow("several in the folder named")
        << "Moved"
        << "Elsewhere" << QStringList{"Elsewhere/b/moved.pdf", "Elsewhere/a/moved.pdf", "Work/moved.pdf"}
        << "" << QStringList{"Elsewhere/a/moved.pdf", "Elsewhere/b/moved.pdf"};
    QTest::newRow("not in the folder named: the other places")
        << "Moved"
        << "Elsewhere" << QStringList{"Elsewhere/other.pdf", "SampleFiles/moved.pdf"}
        << "SampleFiles/moved.pdf" << QStringList();
  }
  void missingFileFound() {
    QFETCH(QString, title);
    QFETCH(QString, lookIn);
    QFETCH(QStringList, placed);
    QFETCH(QString, expected);
    QFETCH(QStringList, candidates);
    TestEnvironment env;
    for (const QString& path : placed) placeFile(env.folder() + path);
    const QString other = placeFile(env.folder() + "Work/present.txt");
    const QString ownFile = placeFile(env.folder() + "Lessons/Lesson files/Trip (2)/003/sheet.pdf");
    const QString more = placeFile(env.folder() + "Work/More/more.txt");
    env.writeLesson(7, {"Trip",
                        "",
                        0,
                        {"Present", title, "Sheet", "More"},
                        {other, "C:\\Old place\\moved.pdf", ownFile, more}});
    const QList<CheckedLesson> lessons = [&] {
      if (lookIn.isEmpty()) return CheckAllLessons();
      QDir().mkpath(env.folder() + lookIn);
      LessonChecker checker({7}, env.folder() + lookIn);
      while (checker.step()) {
      }
      return checker.lessons();
    }();
    QCOMPARE(lessons.size(), 1);
    QCOMPARE(lessons[0].number, 7);
    QCOMPARE(lessons[0].name, QStringLiteral("Trip"));
    QCOMPARE(lessons[0].missing.size(), 1);
    QCOMPARE(lessons[0].missing[0].row, 2);
    QCOMPARE(lessons[0].missing[0].title, title);
    QCOMPARE(lessons[0].missing[0].path, QStringLiteral("C:\\Old place\\moved.pdf"));
    QCOMPARE(lessons[0].missing[0].found,
             expected.isEmpty() ? QString() : QDir::toNativeSeparators(env.folder() + expected));
    for (QString& candidate : candidates) candidate = QDir::toNativeSeparators(env.folder() + candidate);
    QCOMPARE(lessons[0].missing[0].candidates, candidates);
  }

  // The check reads every lesson without disturbing the working lesson; Mend writes each lesson
  // with a file found once, and the Setup screen showing one of them reads it again when the library
  // it opened is left; a second check finds only what is nowhere to be found.
  void checkMendAndCheckAgain() {
    TestEnvironment env;
    const Library library(env);
    LongLivedScreens longLived;
    App().work.number = 1;
    SetupScreen setup(App().opening, App().work);
    ConnectSetupScreen(&setup);
    setup.show();
    const WorkingLesson before = App().work;
    QCOMPARE(before.lesson.name, QStringLiteral("Rivers"));

    LessonChecker checker;
    QCOMPARE(checker.total(), 4);
    while (checker.step()) {
    }
    QCOMPARE(checker.lessonsChecked(), 4);
    QCOMPARE(
        found(checker.lessons()),
        (QStringList{"1 Rivers 2: /old/rivers/delta.png -> " + library.beside,
                     "1 Rivers 3: " + library.unpackedBefore + " -> " + library.unpacked,
                     "1 Rivers 5: /old/lava.jpg -> " + library.sample, "2 Volcanoes 1: /old/crater.png -> ",
                     "2 Volcanoes 2: /old/l.jpg -> " + library.sample, "4 Moths 1: /old/moth.png -> "}));
    QCOMPARE(App().work.number, before.number);
    QCOMPARE(App().work.lesson.entries, before.lesson.entries);
    QCOMPARE(App().work.lesson.headerBytes, before.lesson.headerBytes);

    // Mended while the library that the Setup screen opened is shown (the screen saved its lesson
    // before opening it); saves are counted from then on.
    std::optional<SavesCounted> saves;
    MendOutcome outcome;
    WhenModalShows<LibraryWindow>([&](LibraryWindow* window) {
      saves.emplace(env.lessonFolder());
      outcome = MendLessons(checker.lessons());
      QTest::mouseClick(window->findChild<QPushButton*>(control::library::Close), Qt::LeftButton);
    });
    Click(&setup, control::playlist::SelectLesson);
    QCOMPARE(outcome.lessonsMended, 2);
    QCOMPARE(outcome.stillMissing, 2);
    QVERIFY(saves);
    QCOMPARE(saves->counts(), (QMap<QString, int>{{"LES_001.VQL", 1}, {"LES_002.VQL", 1}}));
    QCOMPARE(paths(1), (QStringList{library.kept, library.beside, library.unpacked,
                                    "http://rivers.example.org", library.sample}));
    QCOMPARE(paths(2), (QStringList{"/old/crater.png", library.sample}));
    // The Setup screen's lesson was mended: once the library is left, the screen has it with the new
    // paths, and nothing else changed (nor did the screen write it again, counted above).
    QCOMPARE(App().work.number, 1);
    QCOMPARE(App().work.lesson.entries[1].path, library.beside);
    QCOMPARE(App().work.lesson.entries[4].path, library.sample);
    QCOMPARE(App().work.lesson.name, QStringLiteral("Rivers"));
    QCOMPARE(App().work.lesson.entries.size(), before.lesson.entries.size());
    for (int row : {0, 3}) QCOMPARE(App().work.lesson.entries[row], before.lesson.entries[row]);
    QVERIFY(!LessonHasChanges(App().work));
    QVERIFY(env.problems.isEmpty());

    QCOMPARE(found(CheckAllLessons()),
             (QStringList{"2 Volcanoes 1: /old/crater.png -> ", "4 Moths 1: /old/moth.png -> "}));
  }

  // An entry changed since the check keeps its path; a lesson with nothing to mend is left alone.
  void mendLeavesChangedEntriesAlone() {
    TestEnvironment env;
    const Library library(env);
    const QList<CheckedLesson> lessons = CheckAllLessons();
    env.writeLesson(2,
                    {"Volcanoes", "Geography", 0, {"Crater", "lava.jpg"}, {"/old/crater.png", "/new/l.jpg"}});
    const QByteArray lesson3 = env.readBytes(3);
    SavesCounted saves(env.lessonFolder());
    const MendOutcome outcome = MendLessons(lessons);
    QCOMPARE(outcome.lessonsMended, 1);
    QCOMPARE(outcome.stillMissing, 3);
    QCOMPARE(paths(2), (QStringList{"/old/crater.png", "/new/l.jpg"}));
    QCOMPARE(env.readBytes(3), lesson3);
    QVERIFY(!saves.counts().contains("LES_003.VQL"));
  }

  // The library's button: the report lesson by lesson, Mend, and the report of a second check.
  void checkAllFromTheLibrary() {
    TestEnvironment env;
    const Library library(env);
    LibraryWindow window;
    window.show();
    ReportSeen seen = checkAll(window, control::check::Mend);
    QVERIFY(seen.mendEnabled);
    QVERIFY(seen.problemsReported);
    const QString details = seen.details;
    QCOMPARE(seen.summary,
             QStringLiteral("4 lessons checked. 6 files are missing from 3 lessons.\nOrvane found a file "
                            "of the same name for 4 of them: click 'Mend lessons' to use the files found."));
    QVERIFY2(details.startsWith("Lesson 1, \"Rivers\":\n    Row 2, \"Delta\"\n        missing:  "
                                "/old/rivers/delta.png\n        found in: " +
                                library.beside),
             qPrintable(details));
    QVERIFY2(details.contains("Lesson 2, \"Volcanoes\":\n    Row 1, \"Crater\"\n        missing:  "
                              "/old/crater.png\n        not found\n"),
             qPrintable(details));
    QVERIFY(!details.contains("Owls"));
    QVERIFY(!details.contains("rivers.example.org"));
    QCOMPARE(env.messageTitles(), QStringList{"Lessons mended"});
    QCOMPARE(
        env.messages[0].content,
        QStringLiteral("2 lessons mended: they now use the files found.\n\n2 files are still missing. Use "
                       "'Verify' or 'Browse' on the Setup screen to find them."));
    QVERIFY(window.isVisible());
    QCOMPARE(window.lessonGrid()->topLevelItemCount(), 2);

    seen = checkAll(window, control::check::Close);
    QCOMPARE(seen.summary,
             QStringLiteral("4 lessons checked. 2 files are missing from 2 lessons.\nOrvane found no "
                            "file of the same name elsewhere."));
    QVERIFY(!seen.mendEnabled);
    QCOMPARE(seen.details.count("not found"), 2);
  }

  // A file of the same name among another lesson's files is listed, not taken. The teacher names
  // its folder with "Look in this folder..." (a cancelled choice changes nothing); the lessons are
  // checked again looking there first, and Mend uses what was found there.
  void lookInTheFolderTheTeacherNames() {
    TestEnvironment env;
    const QString birds = lessonFiles(env) + "/Birds";
    const QString theirs = placeFile(birds + "/001/owl.png");
    env.writeLesson(1, {"Owls", "Science", 0, {"Owl", "Nest"}, {"/old/owl.png", "/old/nest.png"}});
    env.writeLesson(2, {"Birds", "Science", 0, {"Owl"}, {theirs}});
    env.chosenFolders << QString() << birds;
    LibraryWindow window;
    window.show();
    QList<ReportSeen> seen;
    auto look = [&seen](CheckReport* report) {
      seen.append({summaryOf(report)->text(), detailsOf(report)->toPlainText(),
                   mendButtonOf(report)->isEnabled(), detailsOf(report)->isVisible()});
    };
    WhenModalShows<CheckReport>([&](CheckReport* report) {
      look(report);
      Click(report, control::check::LookInFolder);
      look(report);
      Click(report, control::check::LookInFolder);
      look(report);
      Click(report, control::check::Mend);
    });
    Click(&window, control::library::CheckAll);
    QCOMPARE(seen.size(), 3);
    QCOMPARE(
        seen[0].summary,
        "2 lessons checked. 2 files are missing from 1 lesson.\nFor 1 of them Orvane found files of the "
        "same name that it does not choose by itself, as there are several, or they belong to another "
        "lesson: they are listed below. To use one, click 'Look in this folder...' and choose the folder it "
        "is in.");
    QVERIFY2(
        seen[0].details.contains("    Row 1, \"Owl\"\n        missing:  /old/owl.png\n        not mended: a "
                                 "file of the same name, among another lesson's files:\n            " +
                                 theirs + "\n"),
        qPrintable(seen[0].details));
    QVERIFY(!seen[0].mendEnabled);
    QCOMPARE(seen[1].summary, seen[0].summary);
    QCOMPARE(seen[1].details, seen[0].details);
    QCOMPARE(
        seen[2].summary,
        "2 lessons checked. 2 files are missing from 1 lesson.\nOrvane found a file of the same name for 1 "
        "of them: click 'Mend lessons' to use the files found.\nOrvane looked first in " +
            birds + ".");
    QVERIFY2(seen[2].details.contains("missing:  /old/owl.png\n        found in: " + theirs + "\n"),
             qPrintable(seen[2].details));
    QVERIFY(seen[2].mendEnabled);
    QCOMPARE(env.messageTitles(), QStringList{"Lessons mended"});
    QCOMPARE(paths(1), (QStringList{theirs, "/old/nest.png"}));
    QCOMPARE(paths(2), QStringList{theirs});
  }

  // "Look in this folder..." sits at the left of the report's buttons, overlapping nothing, and is
  // of use only while files are missing.
  void lookInFolderButtonPlaced_data() {
    QTest::addColumn<bool>("missing");
    QTest::newRow("files missing") << true;
    QTest::newRow("every file in place") << false;
  }
  void lookInFolderButtonPlaced() {
    QFETCH(bool, missing);
    TestEnvironment env;
    QList<CheckedLesson> lessons;
    if (missing) lessons.append({1, "Owls", {{1, "Owl", "/old/owl.png", QString(), {}}}});
    CheckReport report(1, lessons);
    report.show();
    QVERIFY(QTest::qWaitForWindowExposed(&report));
    QCOMPARE(lookInFolderButtonOf(&report)->text(), QStringLiteral("Look in this folder..."));
    QCOMPARE(lookInFolderButtonOf(&report)->isEnabled(), missing);
    QVERIFY(lookInFolderButtonOf(&report)->width() >= lookInFolderButtonOf(&report)->sizeHint().width());
    const QList<QWidget*> others{summaryOf(&report), detailsOf(&report), mendButtonOf(&report),
                                 closeButtonOf(&report)};
    for (QWidget* other : others)
      if (other->isVisible())
        QVERIFY2(!lookInFolderButtonOf(&report)->geometry().intersects(other->geometry()),
                 qPrintable(other->objectName()));
    QVERIFY(report.rect().contains(lookInFolderButtonOf(&report)->geometry()));
    QVERIFY(lookInFolderButtonOf(&report)->geometry().right() < mendButtonOf(&report)->geometry().left());
  }

  void everyFileInPlace_data() {
    QTest::addColumn<int>("lessons");
    QTest::addColumn<QString>("summary");
    QTest::newRow("none") << 0 << "There are no lessons to check yet.";
    QTest::newRow("one") << 1 << "The lesson is checked: every file is where the lesson expects it.";
    QTest::newRow("three") << 3 << "All 3 lessons checked: every file is where the lesson expects it.";
  }
  void everyFileInPlace() {
    QFETCH(int, lessons);
    QFETCH(QString, summary);
    TestEnvironment env;
    const QString file = env.makeFile("notes.txt");
    for (int n = 1; n <= lessons; ++n)
      env.writeLesson(n, {"Lesson", "", 0, {"Notes", "Site"}, {file, "www.example.org"}});
    LibraryWindow window;
    window.show();
    const ReportSeen seen = checkAll(window, control::check::Close);
    QCOMPARE(seen.summary, summary);
    QVERIFY(!seen.mendEnabled);
    QVERIFY(!seen.detailsShown);
    QVERIFY(env.messages.isEmpty());
  }

  // A packed lesson unpacked from the library: the list shows it, highlighted, while the teacher
  // is told where its files are; then it is chosen.
  void unpackFromTheLibrary() {
    TestEnvironment env;
    QTemporaryDir stick;
    const QString archive = packedOwls(env, stick);
    LibraryWindow window;
    window.show();
    env.chosenFiles << archive;
    QStringList listedWhenTold;
    QString highlighted;
    platform::hooks().runMessage = [&](const platform::Message& message) {
      env.messages << message;
      for (QTreeWidgetItem* row : window.lessonGrid()->findItems("*", Qt::MatchWildcard | Qt::MatchRecursive))
        if (row->parent()) listedWhenTold << row->text(LibraryGrid::NameColumn);
      if (window.lessonGrid()->currentItem())
        highlighted = window.lessonGrid()->currentItem()->text(LibraryGrid::NameColumn);
      return platform::Answer::Ok;
    };
    Click(&window, control::library::Unpack);
    QCOMPARE(env.messageTitles(), QStringList{"Lesson unpacked"});
    QVERIFY(env.messages[0].content.endsWith("Orvane will now open it."));
    QCOMPARE(listedWhenTold, (QStringList{"Owls", "Owls (2)"}));
    QCOMPARE(highlighted, QStringLiteral("Owls (2)"));
    QCOMPARE(window.result(), platform::ModalOk);
    QCOMPARE(window.selectedLesson(), int16_t(2));
    QVERIFY(!window.isVisible());
  }

  // Unpacked from the library that the Setup screen opened, the lesson is the one the Setup screen
  // shows next.
  void unpackedLessonShownOnTheSetupScreen() {
    TestEnvironment env;
    LongLivedScreens longLived;
    QTemporaryDir stick;
    const QString archive = packedOwls(env, stick);
    App().work.number = 1;
    SetupScreen setup(App().opening, App().work);
    ConnectSetupScreen(&setup);
    setup.show();
    env.chosenFiles << archive;
    WhenModalShows<LibraryWindow>([](LibraryWindow* library) { Click(library, control::library::Unpack); });
    Click(&setup, control::playlist::SelectLesson);
    QCOMPARE(env.messageTitles(), QStringList{"Lesson unpacked"});
    QCOMPARE(App().work.number, 2);
    QVERIFY2(setup.findChild<QLabel*>(control::playlist::Banner)->text().contains("Owls (2)"),
             qPrintable(setup.findChild<QLabel*>(control::playlist::Banner)->text()));
    QCOMPARE(App().work.lesson.entries[0].path, QDir(lessonFiles(env)).filePath("Owls (2)/001/notes.txt"));
  }

  void unpackRefusedFromTheLibrary() {
    TestEnvironment env;
    const QString archive = env.makeFile("Broken.orvane-lesson", 100);
    LibraryWindow window;
    window.show();
    env.chosenFiles << archive;
    Click(&window, control::library::Unpack);
    QCOMPARE(env.messageTitles(), QStringList{"Lesson not unpacked"});
    QVERIFY(window.isVisible());
    QCOMPARE(window.selectedLesson(), int16_t(0));
    QVERIFY(!AnyLessonExists());
  }

  // Whatever the teacher chooses with "Unpack a lesson…" in the library is taken in by what it
  // holds: a pack under any name is unpacked, a lesson file copied in after asking (or chosen, when
  // it is one of the library's own), anything else refused.
  void takenInFromTheLibrary_data() {
    QTest::addColumn<QString>("chosen");  // "pack", "lesson", "own" or "text"
    QTest::addColumn<QList<platform::Answer>>("answers");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<int>("selected");  // the lesson chosen, 0 when the library stays open
    const QString copy = "Copy this lesson into your lessons?";
    QTest::newRow("pack renamed .zip")
        << "pack" << QList<platform::Answer>{} << QStringList{"Lesson unpacked"} << 2;
    QTest::newRow("lesson file, copied")
        << "lesson" << QList<platform::Answer>{platform::Answer::Yes} << QStringList{copy} << 2;
    QTest::newRow("lesson file, not copied")
        << "lesson" << QList<platform::Answer>{platform::Answer::No} << QStringList{copy} << 0;
    QTest::newRow("one of the library's own") << "own" << QList<platform::Answer>{} << QStringList{} << 1;
    QTest::newRow("neither") << "text" << QList<platform::Answer>{} << QStringList{"Not an Orvane lesson"}
                             << 0;
  }
  void takenInFromTheLibrary() {
    QFETCH(QString, chosen);
    QFETCH(QList<platform::Answer>, answers);
    TestEnvironment env;
    QTemporaryDir stick;
    const QString pack = packedOwls(env, stick);
    QString path = LessonFilePath(1);
    if (chosen == "pack") {
      path = QDir(stick.path()).filePath("Owls.zip");
      QVERIFY(QFile::rename(pack, path));
    } else if (chosen != "own") {
      path = QDir(stick.path()).filePath(chosen == "lesson" ? "Stars.VQL" : "notes.txt");
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(chosen == "lesson" ? HeaderBytes("Stars", "Science", 4) + QByteArray(EntrySize, '\0')
                                    : QByteArray(3000, 'x'));
    }
    LibraryWindow window;
    window.show();
    env.chosenFiles << path;
    env.answers = answers;
    Click(&window, control::library::Unpack);
    QTEST(env.messageTitles(), "titles");
    QFETCH(int, selected);
    QCOMPARE(window.selectedLesson(), int16_t(selected));
    QCOMPARE(window.isVisible(), selected == 0);
    if (chosen == "lesson")
      QVERIFY2(env.messages[0].content.contains("as lesson 2 and open it."),
               qPrintable(env.messages[0].content));
    QCOMPARE(QFile::exists(LessonFilePath(2)), selected == 2);
    if (chosen == "lesson" && selected == 2)
      QCOMPARE(env.readBytes(2), HeaderBytes("Stars", "Science", 4) + QByteArray(EntrySize, '\0'));
  }

  // The files that did not come with an unpacked lesson are named, with where to put them.
  void unpackedLessonNamesTheFilesLeftBehind() {
    TestEnvironment env;
    QTemporaryDir stick;
    const QString archive = QDir(stick.path()).filePath("Ponds.orvane-lesson");
    env.writeLesson(1, {"Ponds",
                        "Science",
                        0,
                        {"Frogs", "Newts", "Site"},
                        {env.makeFile("frogs.txt"), "/old/newts.doc", "https://ponds.example.org"}});
    const std::optional<Lesson> lesson = ReadLesson(1);
    QVERIFY(lesson);
    QVERIFY(PackLesson(*lesson, archive).written);
    LibraryWindow window;
    window.show();
    env.chosenFiles << archive;
    Click(&window, control::library::Unpack);
    QCOMPARE(env.messageTitles(), QStringList{"Lesson unpacked"});
    const QString folder = QDir::toNativeSeparators(lessonFiles(env) + "/Ponds (2)");
    QCOMPARE(
        env.messages[0].content,
        "The lesson 'Ponds (2)' is unpacked as lesson 2. Its files are in\n\n" + folder +
            "\n\nOne file did not come with it, as it was missing when the lesson was packed. The lesson "
            "shows it as missing:\n    Row 2, \"Newts\": /old/newts.doc\n\nTo use it here, put it in\n" +
            folder + "\nand click 'Check all lessons' in the library.\n\nOrvane will now open it.");
    QCOMPARE(paths(2), (QStringList{folder + "/001/frogs.txt", folder + "/002/newts.doc",
                                    "https://ponds.example.org"}));
    // Put where it is wanted, the file is found by the check; the lesson that was packed, missing
    // the same file, is not pointed at the unpacked lesson's copy: it is left for the teacher.
    placeFile(folder + "/newts.doc");
    const QList<CheckedLesson> lessons = CheckAllLessons();
    QCOMPARE(found(lessons),
             (QStringList{"1 Ponds 2: /old/newts.doc -> ",
                          "2 Ponds (2) 2: " + folder + "/002/newts.doc -> " + folder + "/newts.doc"}));
    QCOMPARE(lessons[0].missing[0].candidates, QStringList{folder + "/newts.doc"});
  }

  // The new buttons overlap nothing and lie inside the window's first 460 x 560 pixels; the window
  // grows only below them, by the row of "Earlier versions...".
  void newButtonsOverlapNothing() {
    TestEnvironment env;
    LibraryWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.width(), 460);
    const QRect firstSize(0, 0, 460, 560);
    const QList<QWidget*> controls{window.findChild<QLabel*>(control::library::Instruction),
                                   window.lessonGrid(),
                                   window.findChild<QPushButton*>(control::library::OpenAll),
                                   window.findChild<QPushButton*>(control::library::CloseAll),
                                   window.findChild<QLabel*>(control::library::Note),
                                   window.findChild<QPushButton*>(control::library::Close)};
    for (QWidget* control : controls)
      QVERIFY2(firstSize.contains(control->geometry()), qPrintable(control->objectName()));
    for (QWidget* added : {static_cast<QWidget*>(window.findChild<QPushButton*>(control::library::CheckAll)),
                           static_cast<QWidget*>(window.findChild<QPushButton*>(control::library::Unpack))}) {
      QVERIFY(added->isVisible());
      QVERIFY2(firstSize.contains(added->geometry()), qPrintable(added->objectName()));
      QVERIFY(added->width() >= added->sizeHint().width());
      for (QWidget* other : controls)
        QVERIFY2(!added->geometry().intersects(other->geometry()),
                 qPrintable(added->objectName() + " " + other->objectName()));
    }
    QVERIFY(!window.findChild<QPushButton*>(control::library::CheckAll)
                 ->geometry()
                 .intersects(window.findChild<QPushButton*>(control::library::Unpack)->geometry()));
  }
};

QTEST_MAIN(TestLessonCheck)
#include "test_lesson_check.moc"
