// A teacher's whole road through Orvane, offscreen through the platform hooks: from no lessons at
// all to a lesson built, played and remembered for the next start; and what leaving the Setup
// screen by its close box or by "Save & Close" does to the lesson file; and a lesson in many scripts
// from one computer to another.
#include "ControlNames.h"
#include "EndScreen.h"
#include "ErrorHandler.h"
#include "InputBox.h"
#include "LessonOverviewDialog.h"
#include "LessonPackage.h"
#include "LessonStore.h"
#include "OpeningScreen.h"
#include "RunScreen.h"
#include "Screens.h"
#include "SetupScreen.h"
#include "support/Controls.h"
#include "support/LessonScreens.h"
#include "support/WhenModal.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The shown names of the grid's rows, in order.
QStringList namesOf(QWidget* screen) {
  QStringList names;
  QTableWidget* grid = GridOf(screen);
  for (int r = 0; r < grid->rowCount(); ++r)
    names << (grid->item(r, 4) ? grid->item(r, 4)->text() : QString());
  return names;
}

QPushButton* runButton() { return App().opening->findChild<QPushButton*>(control::opening::Run); }
}  // namespace

class TestLessonRoad : public QObject {
  Q_OBJECT
 private slots:
  void aTypicalLesson() {
    TestEnvironment env;
    const QString leaf = MakePicture(env, "Pictures/Leaf.png");
    const QString notes = env.makeFile("Documents/Notes.pdf", 2000);
    const QString extra = env.makeFile("Documents/Extra.txt");
    // Typed without its scheme, an address is kept with https:// in front.
    const QString typed = QStringLiteral("www.example.org/autumn");
    const QString address = QStringLiteral("https://") + typed;
    const QStringList built = {"Leaf.png|" + leaf, "Notes.pdf|" + notes, address + "|" + address};

    {
      LongLivedScreens screens;
      App().opening->show();
      QVERIFY(!runButton()->isEnabled());

      // Pre-load with no lesson yet: the overview dialog asks for the first one, then Setup opens.
      bool named = false, builtUp = false;
      WhenShown<LessonOverviewDialog>(App().opening, named, [](LessonOverviewDialog* overview) {
        QTest::keyClicks(overview->nameEdit(), "Autumn leaves");
        QTest::keyClicks(overview->categoryBox(), "Science");
        QTest::mouseClick(overview->okButton(), Qt::LeftButton);
      });
      WhenShown<SetupScreen>(App().opening, builtUp, [&](SetupScreen* setup) {
        QCOMPARE(App().work.number, 1);
        QVERIFY(setup->findChild<QLabel*>(control::playlist::Banner)->text().contains("Autumn leaves"));
        QVERIFY(GridOf(setup)->isVisible());
        QCOMPARE(GridOf(setup)->rowCount(), 0);

        // Browse: a picture is shown with its details; Add puts it in the play-list.
        env.chosenFiles << leaf;
        Click(setup, control::setup::Browse);
        QVERIFY(setup->findChild<QWidget*>(control::playlist::FilePanel)->isVisible());
        QVERIFY(!setup->findChild<QLabel*>(control::playlist::Picture)->pixmap().isNull());
        QCOMPARE(setup->findChild<QLabel*>(control::setup::DetailName)->text(), QStringLiteral("Leaf.png"));
        QCOMPARE(env.alerts, 1);
        Click(setup, control::setup::Add);

        // A website through the input box.
        bool asked = false;
        WhenShown<InputBox>(setup, asked, [&](InputBox* box) {
          QTest::keyClicks(box->answerEdit(), typed);
          QTest::keyClick(box->answerEdit(), Qt::Key_Return);
        });
        Click(setup, control::setup::AddWebsite);
        QVERIFY(asked);

        for (const QString& file : {notes, extra}) {
          env.chosenFiles << file;
          Click(setup, control::setup::Browse);
          Click(setup, control::setup::Add);
        }
        QCOMPARE(namesOf(setup), (QStringList{"Leaf.png", address, "Notes.pdf", "Extra.txt"}));

        // Up, then Delete (confirmed).
        ClickRow(setup, 3);
        Click(setup, control::playlist::Up);
        env.answers << platform::Answer::Yes;
        ClickRow(setup, 4);
        Click(setup, control::playlist::DeleteEntry);
        QCOMPARE(namesOf(setup), (QStringList{"Leaf.png", "Notes.pdf", address}));

        // Save & Run: the Run screen starts at entry 1 and Space plays the entries in order.
        bool ran = false;
        WhenShown<RunScreen>(setup, ran, [&](RunScreen* run) {
          QCOMPARE(Highlighted(run), 1);
          QCOMPARE(run->nextRow(), 1);
          for (int press = 0; press < 4; ++press) QTest::keyClick(GridOf(run), Qt::Key_Space);
          QCOMPARE(env.started, (QStringList{leaf, notes}));
          QCOMPARE(env.opened, QStringList{address});
          QCOMPARE(env.messageTitles().last(), QStringLiteral("End of Lesson"));
          // A change made here is written by Close, and Setup shows the lesson as written.
          ClickRow(run, 3);
          Click(run, control::playlist::Up);
          Click(run, control::playlist::Close);
        });
        Click(setup, control::setup::SaveAndRun);
        QVERIFY(ran);
        QVERIFY(setup->isVisible());
        QCOMPARE(namesOf(setup), (QStringList{"Leaf.png", address, "Notes.pdf"}));
        Click(setup, control::playlist::Close);  // Save & Close
      });
      Click(App().opening, control::opening::Preload);
      QVERIFY(named);
      QVERIFY(builtUp);
      QCOMPARE(App().setup, nullptr);
      QCOMPARE(EntriesInFile(env.readBytes(1)), (QStringList{built[0], built[2], built[1]}));
      QVERIFY(runButton()->isEnabled());

      // Exit through the end screen: it remembers the lesson.
      bool ended = false;
      WhenShown<EndScreen>(App().opening, ended, [](EndScreen* end) { QTest::keyClick(end, Qt::Key_Space); });
      Click(App().opening, control::opening::Exit);
      QVERIFY(ended);
      QCOMPARE(env.exitCodes, QList<int>{0});
      QCOMPARE(App().run, nullptr);
      QCOMPARE(QSettings(SettingsFilePath(), QSettings::IniFormat).value("Lessons/Selected").toInt(), 1);
    }

    // The next start, as a new process: it begins on that lesson.
    App().work = {};
    LongLivedScreens screens;
    App().opening->show();
    QCOMPARE(App().work.number, 1);
    QVERIFY(runButton()->isEnabled());
    bool reopened = false;
    WhenShown<SetupScreen>(App().opening, reopened, [&](SetupScreen* setup) {
      QVERIFY(setup->findChild<QLabel*>(control::playlist::Banner)->text().contains("Autumn leaves"));
      QCOMPARE(namesOf(setup), (QStringList{"Leaf.png", address, "Notes.pdf"}));
      Click(setup, control::playlist::Close);
    });
    Click(App().opening, control::opening::Preload);
    QVERIFY(reopened);
    QCOMPARE(env.messageTitles(), (QStringList{"Delete Item ?", "End of Lesson"}));
  }

  // Files named in five scripts, in a folder named in a sixth, in a lesson named in Polish: built on
  // the Setup screen, saved, packed, unpacked by another copy of Orvane, and played there with the
  // exact paths.
  void aLessonInManyScripts() {
    const QStringList names = {QStringLiteral("\u0141\u00f3d\u017a \u0107wiczenia.png"),          // Polish
                               QStringLiteral("\u0395\u03bb\u03bb\u03ac\u03b4\u03b1.pdf"),        // Greek
                               QStringLiteral("\u0627\u0644\u0639\u0631\u0628\u064a\u0629.txt"),  // Arabic
                               QStringLiteral("\u4e2d\u6587\u8bfe.docx"),                         // Chinese
                               QStringLiteral("\u65e5\u672c\u8a9e\u306e\u6388\u696d.pptx")};      // Japanese
    const QString folder = QStringLiteral("\u0423\u0447\u0438\u0442\u0435\u043b\u044c");          // Cyrillic
    const QString lessonName = QStringLiteral("\u0141\u00f3d\u017a");
    QTemporaryDir stick;
    const QString archive = QDir(stick.path()).filePath(QStringLiteral("lesson.orvane-lesson"));
    {
      TestEnvironment env;
      QStringList paths;
      for (const QString& name : names)
        paths << (name.endsWith(".png") ? MakePicture(env, folder + "/" + name)
                                        : env.makeFile(folder + "/" + name, 100));
      LongLivedScreens screens;
      App().opening->show();
      bool named = false, built = false;
      WhenShown<LessonOverviewDialog>(App().opening, named, [&](LessonOverviewDialog* overview) {
        overview->nameEdit()->setText(lessonName);
        QTest::mouseClick(overview->okButton(), Qt::LeftButton);
      });
      WhenShown<SetupScreen>(App().opening, built, [&](SetupScreen* setup) {
        for (const QString& path : paths) {
          env.chosenFiles << path;
          Click(setup, control::setup::Browse);
          Click(setup, control::setup::Add);
        }
        QCOMPARE(namesOf(setup), names);
        Click(setup, control::playlist::Close);  // Save & Close
      });
      Click(App().opening, control::opening::Preload);
      QVERIFY(named && built);
      QCOMPARE(env.messageTitles(), QStringList());
      QStringList entries;
      for (int i = 0; i < names.size(); ++i) entries << names[i] + "|" + paths[i];
      QCOMPARE(EntriesInFile(env.readBytes(1)), entries);
      const std::optional<Lesson> saved = ReadLesson(1);
      QVERIFY(saved);
      QCOMPARE(saved->name, lessonName);
      QVERIFY(PackLesson(*saved, archive).written);
    }

    // Another copy of Orvane, with a lesson folder of its own, on a computer without these files.
    TestEnvironment env;
    const UnpackResult unpacked = UnpackLesson(archive);
    QVERIFY2(unpacked.number != 0, qPrintable(unpacked.problem));
    QCOMPARE(unpacked.filesUnpacked, int(names.size()));
    const std::optional<Lesson> lesson = ReadLesson(unpacked.number);
    QVERIFY(lesson);
    QCOMPARE(lesson->name, lessonName);
    QStringList played;
    for (int i = 0; i < names.size(); ++i) {
      QCOMPARE(lesson->entries[i].title, names[i]);
      QCOMPARE(QFileInfo(lesson->entries[i].path).fileName(), names[i]);
      QVERIFY(QFileInfo(lesson->entries[i].path).isFile());
      played << lesson->entries[i].path;
    }
    App().work.number = unpacked.number;
    RunScreen run(nullptr, App().work);
    run.show();
    for (int press = 0; press < names.size(); ++press) QTest::keyClick(GridOf(&run), Qt::Key_Space);
    QCOMPARE(env.started, played);
  }

  // Up and Delete, then leaving: the close box loses them, "Save & Close" writes them.
  void leavingSetup_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<QStringList>("inFile");
    QTest::newRow("close box") << "close box" << QStringList{"a.pdf", "b.pdf", "c.pdf"};
    QTest::newRow("Save & Close") << control::playlist::Close << QStringList{"c.pdf", "b.pdf"};
  }
  void leavingSetup() {
    QFETCH(QString, way);
    QFETCH(QStringList, inFile);
    TestEnvironment env;
    LessonContent lesson{"Week 2", "Maths", 1, {"a.pdf", "b.pdf", "c.pdf"}, {}};
    for (const QString& title : lesson.titles) lesson.paths << env.makeFile("files/" + title);
    env.writeLesson(1, lesson);
    LongLivedScreens screens;
    App().opening->show();
    QCOMPARE(App().work.number, 0);  // no settings file: the Setup screen falls back to lesson 1

    bool edited = false;
    WhenShown<SetupScreen>(App().opening, edited, [&](SetupScreen* setup) {
      ClickRow(setup, 3);
      Click(setup, control::playlist::Up);
      env.answers << platform::Answer::Yes;
      ClickRow(setup, 1);
      Click(setup, control::playlist::DeleteEntry);
      QCOMPARE(namesOf(setup), (QStringList{"c.pdf", "b.pdf"}));
      if (way == "close box")
        setup->close();
      else
        Click(setup, qPrintable(way));
    });
    Click(App().opening, control::opening::Preload);
    QVERIFY(edited);
    QStringList titles;
    for (const QString& entry : EntriesInFile(env.readBytes(1))) titles << entry.section('|', 0, 0);
    QCOMPARE(titles, inFile);

    // The next visit shows the lesson as its file holds it.
    bool looked = false;
    WhenShown<SetupScreen>(App().opening, looked,
                           [&](SetupScreen* setup) { QCOMPARE(namesOf(setup), inFile); });
    Click(App().opening, control::opening::Preload);
    QVERIFY(looked);
  }
};

int main(int argc, char** argv) {
  OrvaneApplication app(argc, argv);
  TestLessonRoad test;
  return QTest::qExec(&test, argc, argv);
}
#include "test_lesson_road.moc"
