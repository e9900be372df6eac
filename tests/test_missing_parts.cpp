// Orvane with its helper program and modules missing, as a damaged installation may be: it starts,
// each command that needs a missing part says so, and every other command works.
#include "ControlNames.h"
#include "FilePreview.h"
#include "LessonStore.h"
#include "OpeningScreen.h"
#include "ProgramParts.h"
#include "RunScreen.h"
#include "Screens.h"
#include "SetupScreen.h"
#include "Startup.h"
#include "support/Controls.h"
#include "support/MadeFiles.h"
#include "support/TestEnvironment.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {
// The single-instance guard's folder, and an installation's parts folder with nothing in it.
QTemporaryDir runtime, noParts;

void expectMessage(TestEnvironment& env, const QString& title, const QString& purpose) {
  QCOMPARE(env.messageTitles(), QStringList{title});
  const QString content = env.messages.first().content;
  QVERIFY2(content.contains(QStringLiteral("its part for %1 is missing or damaged").arg(purpose)),
           qPrintable(content));
  env.messages.clear();
}
}  // namespace

class TestMissingParts : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    QCoreApplication::setApplicationName(QStringLiteral("Orvane"));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
  }

  void startsAndSaysWhatIsMissing() {
    TestEnvironment env;
    SetProgramPartsFolder(noParts.path());
    const QString pdf = MakePdf(env.folder() + "Fractions.pdf", 1, Qt::red);
    const QString picture = env.folder() + "owl.png";
    QImage owl(40, 30, QImage::Format_RGB32);
    owl.fill(Qt::darkGreen);
    QVERIFY(owl.save(picture));
    env.writeLesson(1, {"Owls", "Science", 0, {"Fractions", "Owl"}, {pdf, picture}});

    QVERIFY(StartOrvane());
    QVERIFY(App().opening->isVisible());

    // Unpacking, from the opening screen.
    env.chosenFiles << env.makeFile("Trip.orvane-lesson", 200);
    Click(App().opening, control::opening::Unpack);
    expectMessage(env, "Lesson not unpacked", "packing and unpacking lessons");
    QVERIFY(!QFileInfo::exists(LessonFilePath(2)));

    // Packing, from the Setup screen: no file is asked for.
    App().work.number = 1;
    {
      SetupScreen setup(App().opening, App().work);
      ConnectSetupScreen(&setup);
      setup.show();
      bool asked = false;
      platform::hooks().chooseSaveFile = [&asked](const QString&) {
        asked = true;
        return QString();
      };
      Click(&setup, control::setup::Pack);
      expectMessage(env, "Lesson not packed", "packing and unpacking lessons");
      QVERIFY(!asked);
    }

    // The phone remote, from the Run screen: it stays off. The lesson plays on.
    RunScreen* run = TheRunScreen();
    run->show();
    Click(run, control::run::Remote);
    expectMessage(env, "The phone remote cannot start", "the phone remote");
    QVERIFY(!ButtonOf(run, control::run::Remote)->isChecked());
    run->playNextEntry();
    QCOMPARE(env.started, QStringList{pdf});
    run->hide();

    // A PDF's page, read by the missing helper, is not shown and the teacher is told; a small
    // picture, read by Orvane itself, is.
    QWidget screen;
    FilePreview preview(&screen, {QSize(198, 146), false, true, true});
    preview.classifyAndPreview(pdf, true);
    QTRY_VERIFY(!preview.previewPending());
    expectMessage(env, "Picture not shown", "showing PDF documents, drawings and large pictures");
    QVERIFY(preview.classifyAndPreview(picture, true));
    QVERIFY(!preview.picture()->pixmap().isNull());
    QCOMPARE(env.messages.size(), 0);

    StopOrvane();
  }
};

QTEST_MAIN(TestMissingParts)
#include "test_missing_parts.moc"
