// The Classroom keys window: keys assigned by pressing the clicker's button (Tab and Esc too), a
// warning for a key the program in front needs, a key another job has refused, the usual keys
// back; and how presentations and PDF files start, by the slide-show programs installed.
#include "ClassroomKeysWindow.h"
#include "ControlNames.h"
#include "IniFile.h"
#include "LessonStore.h"
#include "RunScreen.h"
#include "Screens.h"
#include "SharedState.h"
#include "support/Controls.h"
#include "support/TestEnvironment.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using Job = ClassroomKeys::Job;

namespace {
// Reads one value from the Shortcuts section of the settings file, giving an empty string when the
// key is absent, so a test can check exactly what an assignment stored.
QString stored(const char* key) {
  return ReadIniValue(SettingsFilePath(), QStringLiteral("Shortcuts"), QLatin1String(key))
      .value_or(QString());
}

// Programs of those names on the PATH, for as long as it lives.
struct InstalledPrograms {
  // The fake programs live in this temporary folder, which is removed together with the struct.
  QTemporaryDir folder;
  // Set before the constructor body runs, so it holds PATH as it was before the folder is added,
  // and the destructor puts that value back.
  QByteArray path = qgetenv("PATH");
  explicit InstalledPrograms(const QStringList& names) {
    for (const QString& name : names) {
      // Each name becomes an owner-executable file holding only a shell line, which is enough for
      // a lookup on PATH to find it; if one cannot be written, qFatal stops the whole run.
      QFile program(folder.filePath(name));
      if (!program.open(QIODevice::WriteOnly)) qFatal("cannot make a program");
      program.write("#!/bin/sh\n");
      program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // The folder goes in front, so its programs are found first: a PATH of /usr/bin becomes the
    // folder, a colon, then /usr/bin.
    qputenv("PATH", folder.path().toLocal8Bit() + ':' + path);
  }
  ~InstalledPrograms() { qputenv("PATH", path); }
};
}  // namespace

class TestClassroomKeysWindow : public QObject {
  Q_OBJECT
 private slots:
  // Each row gives the job being given a key, the key pressed, the warning expected (empty for
  // none) and whether the key is refused.
  void warnings_data() {
    QTest::addColumn<int>("job");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<bool>("refused");
    QTest::newRow("a spare key") << int(Job::Next) << QKeySequence(Qt::Key_F5) << "" << false;
    QTest::newRow("full stop") << int(Job::BlackOut) << QKeySequence(Qt::Key_Period) << "" << false;
    // A bare PgDown is kept but warned about, because the program in front stops receiving it.
    QTest::newRow("Page Down")
        << int(Job::Next) << QKeySequence(Qt::Key_PageDown)
        << "PgDown is the key the program in front turns its pages with: while the Run screen is open, that "
           "program no longer gets it."
        << false;
    // With Ctrl+Alt held, PgUp does not count as a page key, so there is no warning.
    QTest::newRow("Page Up with Ctrl+Alt is no page key")
        << int(Job::Back) << QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_PageUp) << "" << false;
    // The others map gives F5 to Next, so offering F5 to BlackOut is refused, and the warning
    // names both jobs.
    QTest::newRow("the key of another job")
        << int(Job::BlackOut) << QKeySequence(Qt::Key_F5)
        << "F5 is already the key for next entry: choose another for black out." << true;
    // Giving Next the F5 it already holds is no clash, because the match is with the same job.
    QTest::newRow("its own key again") << int(Job::Next) << QKeySequence(Qt::Key_F5) << "" << false;
  }
  void warnings() {
    QFETCH(int, job);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, warning);
    QFETCH(bool, refused);
    // The keys each job holds at present; Next holds F5 so that rows can collide with it.
    const QMap<Job, QKeySequence> others{{Job::Next, QKeySequence(Qt::Key_F5)},
                                         {Job::Back, ClassroomKeys::DefaultBack},
                                         {Job::BlackOut, ClassroomKeys::DefaultBlackOut}};
    // Starting at true shows that ClassroomKeyWarning also writes false, rather than leaving the
    // flag untouched.
    bool wasRefused = true;
    QCOMPARE(ClassroomKeyWarning(Job(job), keys, others, &wasRefused), warning);
    QCOMPARE(wasRefused, refused);
  }

  // The clicker's buttons, pressed in the window, become the keys; the settings file keeps them.
  void assignedByPressingTheClicker() {
    TestEnvironment env;
    RunScreen screen(nullptr, App().work);
    screen.show();
    Click(&screen, control::run::ClassroomKeys);
    auto* window = screen.findChild<ClassroomKeysWindow*>(control::keys::Window);
    QVERIFY(window->isVisible());
    // The keys shown for a job, and a press of its Assign button followed by the clicker's key.
    const auto shown = [&](Job job) {
      return window->findChild<QLabel*>(control::keys::KeysShown(ClassroomKeys::settingName(job)))->text();
    };
    // The label shows the key in the platform's native text, here the default for Next.
    QCOMPARE(shown(Job::Next), QKeySequence(ClassroomKeys::DefaultNext).toString(QKeySequence::NativeText));
    const auto assign = [&](Job job, Qt::Key key) {
      Click(window, control::keys::Assign(ClassroomKeys::settingName(job)));
      QTest::keyClick(window, key);
    };
    assign(Job::Next, Qt::Key_F5);
    assign(Job::Back, Qt::Key_Escape);  // a clicker's key, not the window's close
    assign(Job::BlackOut, Qt::Key_Tab);
    // Esc and Tab were taken as keys, so the window is still open and focus has not moved away.
    QVERIFY(window->isVisible());
    QCOMPARE(stored("Next"), QStringLiteral("F5"));
    QCOMPARE(stored("Back"), QStringLiteral("Esc"));
    QCOMPARE(stored("BlackOut"), QStringLiteral("Tab"));
    QCOMPARE(shown(Job::Back), QStringLiteral("Esc"));
    QVERIFY(window->findChild<QLabel*>(control::keys::Warning)->text().isEmpty());

    // A refused key leaves the stored value as it was: BlackOut keeps Tab.
    assign(Job::BlackOut, Qt::Key_F5);
    QCOMPARE(stored("BlackOut"), QStringLiteral("Tab"));
    QVERIFY(window->findChild<QLabel*>(control::keys::Warning)
                ->text()
                .contains("already the key for next entry"));
    // A page key is stored despite its warning: warned is not refused.
    assign(Job::Next, Qt::Key_PageDown);
    QCOMPARE(stored("Next"), QStringLiteral("PgDown"));
    QVERIFY(window->findChild<QLabel*>(control::keys::Warning)
                ->text()
                .contains("program in front turns its pages with"));

    // The Usual button puts every job back to its default, both in the labels and in the settings
    // file.
    Click(window, control::keys::Usual);
    QCOMPARE(shown(Job::Next), QKeySequence(ClassroomKeys::DefaultNext).toString(QKeySequence::NativeText));
    QCOMPARE(ClassroomKeys::stored(Job::BlackOut), ClassroomKeys::DefaultBlackOut);
    QVERIFY(env.messages.isEmpty());
  }

  // How a file starts: (programs installed, the choice kept, the file) -> the program it starts with.
  void slideShows_data() {
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("startedWith");  // "program --argument", or "desktop"
    QTest::newRow("presentation, LibreOffice installed") << QStringList{"libreoffice"} << ""
                                                         << "talk.pptx"
                                                         << "libreoffice --show";
    QTest::newRow("presentation, only soffice") << QStringList{"soffice"} << ""
                                                << "talk.odp"
                                                << "soffice --show";
    QTest::newRow("presentation, nothing installed") << QStringList{} << ""
                                                     << "talk.ppt"
                                                     << "desktop";
    QTest::newRow("presentation, the teacher chose the desktop's")
        << QStringList{"libreoffice"} << "Presentation=desktop"
        << "talk.pptx"
        << "desktop";
    // PDFs open on the desktop by default, even when viewers are installed.
    QTest::newRow("PDF, by default as the desktop opens it") << QStringList{"okular", "evince"} << ""
                                                             << "sheet.pdf"
                                                             << "desktop";
    QTest::newRow("PDF, Evince's presentation chosen") << QStringList{"okular", "evince"} << "Pdf=evince"
                                                       << "slides.pdf"
                                                       << "evince --presentation";
    // A chosen viewer that is no longer on PATH falls back to the desktop.
    QTest::newRow("PDF, the chosen viewer removed since") << QStringList{"okular"} << "Pdf=evince"
                                                          << "slides.pdf"
                                                          << "desktop";
    QTest::newRow("not a slide show") << QStringList{"libreoffice"} << ""
                                      << "notes.txt"
                                      << "desktop";
  }
  void slideShows() {
    QFETCH(QStringList, installed);
    QFETCH(QString, settings);
    QFETCH(QString, file);
    QFETCH(QString, startedWith);
    TestEnvironment env;
    InstalledPrograms programs(installed);
    QStringList command;
    // The hook records the program's file name only, so the temporary folder's path does not enter
    // the comparison.
    platform::hooks().startProgram = [&](const QString& program, const QStringList& arguments) {
      command = QStringList{QFileInfo(program).fileName()} + arguments;
    };
    QFile ini(SettingsFilePath());
    QVERIFY(ini.open(QIODevice::WriteOnly));
    // With empty settings the section is written with no keys, and the defaults apply.
    ini.write(("[SlideShow]\n" + settings + "\n").toUtf8());
    ini.close();
    const QString path = env.makeFile("files/" + file);
    env.writeLesson(1, {QStringLiteral("Week 1"), QString(), 2, {file}, {path}});
    // Lesson 1 is selected before the Run screen is built, so the screen shows its entry.
    App().work.number = 1;
    RunScreen screen(nullptr, App().work);
    screen.show();
    // Space on the grid plays the entry, which starts its file.
    QTest::keyClick(GridOf(&screen), Qt::Key_Space);
    if (startedWith == "desktop") {
      // The desktop route records the file in env.started, and no program command is made.
      QCOMPARE(env.started, QStringList{path});
      QVERIFY(command.isEmpty());
    } else {
      // For example, "evince --presentation" splits into evince and --presentation, and the file's
      // path follows as the last argument.
      QCOMPARE(command, startedWith.split(' ') << path);
      QVERIFY(env.started.isEmpty());
    }
  }
};

QTEST_MAIN(TestClassroomKeysWindow)
#include "test_classroom_keys_window.moc"
