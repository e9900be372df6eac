// Screens that fit and grow: at its usual size each screen is as it always was, control for
// control; larger, the play-list and the preview take the room; at its least size nothing is
// covered or cut; right to left it is mirrored; a longer caption takes the room it needs; and the
// size the teacher gives a window is kept in the settings file.
#include "AnchorLayout.h"
#include "ControlNames.h"
#include "IniFile.h"
#include "LessonStore.h"
#include "LibraryWindow.h"
#include "OpeningScreen.h"
#include "RunScreen.h"
#include "Screens.h"
#include "SetupScreen.h"
#include "WindowFit.h"
#include "support/Controls.h"
#include "support/LessonScreens.h"
#include "support/WindowChecks.h"

#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QtTest>
#include <memory>

namespace {
// The screens as start-up and the opening screen make them, on a lesson of four entries.
struct Screens {
  TestEnvironment env;
  QString picture = MakePicture(env, QStringLiteral("Cat.png"));
  bool lessonWritten = [this] {
    env.writeLesson(1, {"Fractions", "Maths", 3, {"Cat.png", "Halves.pdf"}, {picture, "/gone/Halves.pdf"}});
    App().work.number = 1;
    return true;
  }();
  LongLivedScreens longLived;
  std::unique_ptr<SetupScreen> setup{new SetupScreen(App().opening, App().work)};

  QDialog* screen(const QString& name) {
    if (name == QLatin1String("Opening")) return App().opening;
    if (name == QLatin1String("Setup")) return setup.get();
    return App().run;
  }
};

// Shows `window` at `size` and waits until its controls are laid out for it.
void showAt(QWidget* window, QSize size) {
  window->show();
  window->resize(size);
  QTRY_COMPARE(window->size(), size.expandedTo(window->minimumSize()));
}

// Makes `window` as small as it goes: its least height depends on the width it has.
void showSmallest(QWidget* window) {
  window->show();
  QTRY_VERIFY((window->resize(1, 1), window->size() == window->minimumSize()));
}

void expectWhole(QWidget* window) {
  for (const QStringList& faults :
       {OverlappingControls(window), UnreachableControls(window), CutTexts(window)})
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String(", "))));
}

// Every control of `window` (by name) with its place; with `hiddenToo`, those not on show as well.
QMap<QString, QRect> placesIn(QWidget* window, bool hiddenToo = false) {
  QMap<QString, QRect> places;
  for (QWidget* control : window->findChildren<QWidget*>())
    if (control->window() == window && !control->objectName().isEmpty() &&
        !control->objectName().startsWith(QLatin1String("qt_")) &&
        (hiddenToo || control->isVisibleTo(window)))
      places.insert(control->objectName(), QRect(control->mapTo(window, QPoint(0, 0)), control->size()));
  return places;
}
}  // namespace

class TestWindowFit : public QObject {
  Q_OBJECT
 private slots:
  // Every control is where it always was, at its usual size.
  void usualSizeKeepsEveryPlace_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("place");
    auto row = [](const char* screen, const char* control, QRect place) {
      QTest::addRow("%s %s", screen, control) << screen << control << place;
    };
    row("Opening", control::opening::Title, {0, 0, 592, 44});
    row("Opening", control::opening::Welcome, {16, 56, 414, 52});
    row("Opening", control::opening::Description, {16, 112, 414, 112});
    row("Opening", control::opening::Links, {16, 300, 560, 36});
    row("Opening", control::opening::Picture, {446, 56, 130, 190});
    row("Opening", control::opening::About, {16, 350, 120, 20});
    row("Opening", control::opening::Feedback, {150, 350, 170, 20});
    row("Opening", control::opening::Preload, {16, 228, 200, 62});
    row("Opening", control::opening::Run, {230, 228, 200, 62});
    row("Opening", control::opening::Help, {446, 346, 62, 26});
    row("Opening", control::opening::Exit, {514, 346, 62, 26});
    row("Opening", control::opening::Unpack, {446, 258, 130, 30});
    row("Setup", control::playlist::FilePanel, {14, 198, 262, 309});
    row("Setup", control::playlist::Grid, {378, 160, 312, 284});
    row("Setup", control::playlist::Banner, {192, 64, 364, 28});
    row("Setup", control::playlist::Heading, {378, 140, 300, 18});
    row("Setup", control::playlist::Total, {683, 140, 50, 18});
    row("Setup", control::playlist::Up, {696, 160, 52, 26});
    row("Setup", control::playlist::Down, {696, 190, 52, 26});
    row("Setup", control::playlist::DeleteEntry, {696, 230, 52, 26});
    row("Setup", control::playlist::Verify, {696, 270, 52, 26});
    row("Setup", control::playlist::SelectLesson, {562, 64, 84, 28});
    row("Setup", control::playlist::Rename, {424, 98, 222, 26});
    row("Setup", control::playlist::Close, {636, 458, 112, 28});
    row("Setup", control::setup::Help, {572, 458, 58, 28});
    row("Setup", control::title::ScreenName, {14, 6, 116, 48});
    row("Setup", control::title::ProgramName, {137, 6, 128, 48});
    row("Setup", control::title::Picture, {596, 4, 150, 56});
    row("Setup", control::setup::Step1, {14, 68, 58, 20});
    row("Setup", control::setup::Step1Text, {78, 64, 112, 28});
    row("Setup", control::setup::Step2, {14, 140, 58, 20});
    row("Setup", control::setup::Step2Text, {78, 134, 198, 34});
    row("Setup", control::setup::Step3, {288, 140, 58, 20});
    row("Setup", control::setup::Step3Text, {288, 164, 84, 36});
    row("Setup", control::setup::Step4, {378, 462, 58, 20});
    row("Setup", control::setup::Browse, {78, 168, 120, 26});
    row("Setup", control::setup::Add, {288, 204, 82, 40});
    row("Setup", control::setup::AddWebsite, {288, 300, 82, 44});
    row("Setup", control::setup::NewLesson, {192, 98, 110, 26});
    row("Setup", control::setup::DeleteLesson, {308, 98, 110, 26});
    row("Setup", control::setup::SaveAndRun, {442, 454, 124, 36});
    row("Setup", control::setup::Pack, {288, 444, 82, 56});
    // The file panel's details, the picture and the kind icons, in the panel.
    row("Setup", control::setup::DetailsHeading, {14 + 8, 198 + 4, 246, 20});
    row("Setup", control::setup::DetailsRule, {14 + 8, 198 + 24, 246, 3});
    row("Setup", control::setup::NameCaption, {14 + 8, 198 + 28, 82, 16});
    row("Setup", control::setup::ModifiedCaption, {14 + 8, 198 + 76, 82, 16});
    row("Setup", control::setup::PictureCaption, {14 + 8, 198 + 92, 82, 16});
    row("Setup", control::setup::NotesCaption, {14 + 8, 198 + 275, 82, 16});
    row("Setup", control::setup::DetailName, {14 + 92, 198 + 28, 162, 16});
    row("Setup", control::setup::DetailModified, {14 + 92, 198 + 76, 162, 16});
    row("Setup", control::setup::DetailNotes, {14 + 92, 198 + 275, 162, 31});
    row("Setup", control::playlist::PicturePanel, {14 + 23, 198 + 109, 215, 163});
    row("Setup", control::playlist::Picture, {14 + 25, 198 + 111, 211, 159});
    row("Setup", control::playlist::kind::General, {14 + 43, 198 + 112, 128, 128});
    row("Run", control::playlist::FilePanel, {530, 148, 212, 160});
    row("Run", control::playlist::PicturePanel, {535, 153, 202, 150});
    row("Run", control::playlist::Picture, {537, 155, 198, 146});
    row("Run", control::playlist::kind::General, {575, 151, 128, 128});
    row("Run", control::playlist::Grid, {16, 148, 424, 280});
    row("Run", control::playlist::Banner, {82, 70, 392, 28});
    row("Run", control::playlist::Heading, {16, 128, 320, 18});
    row("Run", control::playlist::Total, {336, 128, 60, 18});
    row("Run", control::playlist::Up, {448, 148, 66, 28});
    row("Run", control::playlist::Down, {448, 180, 66, 28});
    row("Run", control::playlist::DeleteEntry, {448, 224, 66, 28});
    row("Run", control::playlist::Verify, {448, 268, 66, 28});
    row("Run", control::playlist::SelectLesson, {482, 70, 84, 28});
    row("Run", control::playlist::Rename, {572, 70, 120, 28});
    row("Run", control::playlist::Close, {638, 474, 104, 30});
    row("Run", control::run::Help, {530, 474, 104, 30});
    // "Run" needs 76.75 pixels: it was drawn a quarter of a pixel short.
    row("Run", control::title::ScreenName, {16, 8, 77, 48});
    row("Run", control::title::ProgramName, {96, 8, 170, 48});
    row("Run", control::title::Picture, {590, 6, 150, 56});
    row("Run", control::run::LessonCaption, {16, 70, 64, 28});
    row("Run", control::run::SelectHint, {16, 102, 600, 18});
    row("Run", control::run::Location, {16, 434, 498, 36});
    row("Run", control::run::PlayNext, {530, 318, 212, 58});
    row("Run", control::run::Replay, {530, 384, 104, 30});
    row("Run", control::run::Restart, {638, 384, 104, 30});
    row("Run", control::run::Strip, {530, 428, 104, 30});
    row("Run", control::run::Remote, {638, 428, 104, 30});
    row("Run", control::run::ShowCode, {448, 384, 74, 30});
    row("Run", control::run::OnShow, {272, 10, 312, 22});
    row("Run", control::run::ShowOnLabel, {272, 36, 84, 24});
    row("Run", control::run::ShowOn, {358, 36, 140, 24});
    row("Run", control::run::ShowAs, {502, 36, 86, 24});
    row("Run", control::run::BlackOut, {448, 302, 74, 30});
    row("Run", control::run::ClassroomKeys, {448, 338, 74, 40});
    row("Run", control::run::Status, {16, 474, 498, 32});
  }
  void usualSizeKeepsEveryPlace() {
    QFETCH(QString, screen);
    QFETCH(QString, control);
    QFETCH(QRect, place);
    Screens screens;
    QDialog* window = screens.screen(screen);
    const QSize usual = screen == "Opening" ? QSize(592, 384)
                        : screen == "Setup" ? QSize(758, 513)
                                            : QSize(756, 513);
    QCOMPARE(window->size(), usual);
    // Before it is first shown, and after.
    for (bool shown : {false, true}) {
      if (shown) showAt(window, usual);
      QCOMPARE(placesIn(window, true).value(control), place);
    }
  }

  // A larger window: the play-list and the preview take the room; the commands keep to the edges.
  // The picture on show is read again for its larger place.
  void largerWindowGrowsListAndPreview_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QSize>("usual");
    QTest::addColumn<double>("listShare");  // of the width the window grows by
    QTest::addRow("Setup") << "Setup" << QSize(758, 513) << 2.0 / 3;
    QTest::addRow("Run") << "Run" << QSize(756, 513) << 2.0 / 3;
  }
  void largerWindowGrowsListAndPreview() {
    QFETCH(QString, screen);
    QFETCH(QSize, usual);
    QFETCH(double, listShare);
    Screens screens;
    QDialog* window = screens.screen(screen);
    showAt(window, usual);
    if (screen == "Setup") {
      screens.env.chosenFiles << screens.picture;
      Click(window, control::setup::Browse);
    } else {
      ClickRow(window, 1);
    }
    auto* picture = window->findChild<QLabel*>(control::playlist::Picture);
    QTRY_VERIFY(!picture->pixmap().isNull());
    const int pictureWidth = picture->pixmap().deviceIndependentSize().width();
    QTableWidget* grid = GridOf(window);
    const QRect list = grid->geometry();
    auto* frame = window->findChild<QLabel*>(control::playlist::PicturePanel);
    const QSize frameWas = frame->size();
    const QMap<QString, QRect> before = placesIn(window);
    const int nameColumn = grid->columnWidth(4);

    const QSize grown(300, 200);
    showAt(window, usual + grown);
    QCOMPARE(grid->width(), list.width() + qRound(grown.width() * listShare));
    QCOMPARE(grid->height(), list.height() + grown.height());
    QCOMPARE(grid->columnWidth(4), nameColumn + qRound(grown.width() * listShare));
    QCOMPARE(frame->width(), frameWas.width() + grown.width() - qRound(grown.width() * listShare));
    QCOMPARE(frame->height(), frameWas.height() + grown.height());
    QCOMPARE(picture->size(), frame->size() - QSize(4, 4));
    QTRY_VERIFY(picture->pixmap().deviceIndependentSize().width() > pictureWidth + 50);
    QCOMPARE(screens.env.messages.size(), 0);
    // Close keeps its distance to the window's corner; the title, to the top left.
    const QMap<QString, QRect> after = placesIn(window);
    QCOMPARE(after.value(control::playlist::Close).bottomRight(),
             before.value(control::playlist::Close).bottomRight() + QPoint(grown.width(), grown.height()));
    QCOMPARE(after.value(control::title::ScreenName), before.value(control::title::ScreenName));
    expectWhole(window);
  }

  void largerLibraryGrowsItsList() {
    Screens screens;
    LibraryWindow library(App().opening);
    showAt(&library, library.size());
    auto* grid = library.findChild<QWidget*>(control::library::Grid);
    const QSize was = grid->size();
    showAt(&library, library.size() + QSize(200, 100));
    QCOMPARE(grid->size(), was + QSize(200, 100));
  }

  // Made as small as it goes, a screen still shows every control whole, none over another.
  void leastSizeKeepsEverythingWhole_data() {
    QTest::addColumn<QString>("screen");
    for (const char* screen : {"Opening", "Setup", "Run"}) QTest::addRow("%s", screen) << screen;
  }
  void leastSizeKeepsEverythingWhole() {
    QFETCH(QString, screen);
    Screens screens;
    QDialog* window = screens.screen(screen);
    showSmallest(window);
    // Narrower than the free room of a screen 1280 wide at a scale of 2.
    QVERIFY(window->width() < 638);
    expectWhole(window);
  }

  // Right to left, every control is where its mirror image is left to right.
  void rightToLeftMirrors_data() { leastSizeKeepsEverythingWhole_data(); }
  void rightToLeftMirrors() {
    QFETCH(QString, screen);
    QMap<QString, QRect> leftToRight;
    int width = 0;
    {
      Screens screens;
      QDialog* window = screens.screen(screen);
      showAt(window, window->size() + QSize(100, 50));
      leftToRight = placesIn(window);
      width = window->width();
    }
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    const auto back = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    Screens screens;
    QDialog* window = screens.screen(screen);
    QCOMPARE(window->layoutDirection(), Qt::RightToLeft);
    showAt(window, window->size() + QSize(100, 50));
    const QMap<QString, QRect> rightToLeft = placesIn(window);
    int compared = 0;
    for (auto [name, place] : leftToRight.asKeyValueRange()) {
      if (!place.isValid() || place.width() == 0) continue;
      const QRect mirrored(width - place.x() - place.width(), place.y(), place.width(), place.height());
      QVERIFY2(rightToLeft.value(name) == mirrored, qPrintable(name));
      ++compared;
    }
    QVERIFY(compared > 10);
  }

  // A longer caption (another language) takes the room its text needs, and pushes whatever lies
  // beside it along: nothing is covered or cut, at the usual size and at the least.
  void longerCaptionTakesItsRoom_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");
    QTest::addRow("Setup's Up") << "Setup" << control::playlist::Up << "Move the entry up one row";
    QTest::addRow("Setup's Help") << "Setup" << control::setup::Help << "Help for this screen";
    QTest::addRow("Setup's New lesson")
        << "Setup" << control::setup::NewLesson << "Make a new lesson of your own";
    QTest::addRow("Run's Select") << "Run" << control::playlist::SelectLesson << "Select another lesson";
    QTest::addRow("Run's caption") << "Run" << control::run::LessonCaption << "The lesson on show:";
    QTest::addRow("opening Exit") << "Opening" << control::opening::Exit << "Leave Orvane now";
  }
  void longerCaptionTakesItsRoom() {
    QFETCH(QString, screen);
    QFETCH(QString, control);
    QFETCH(QString, caption);
    Screens screens;
    QDialog* window = screens.screen(screen);
    showAt(window, window->size());
    auto* shown = window->findChild<QWidget*>(control);
    const int usualWidth = shown->width();
    if (auto* button = qobject_cast<QPushButton*>(shown))
      button->setText(caption);
    else
      qobject_cast<QLabel*>(shown)->setText(caption);
    QTRY_VERIFY(shown->width() > usualWidth);
    QVERIFY(shown->width() >= TextNeed(shown, Qt::Horizontal, 0));
    expectWhole(window);
    showSmallest(window);
    expectWhole(window);
  }

  // The size a teacher gives a window is kept, and the window opens at it next time.
  void teachersSizeIsKept() {
    Screens screens;
    showAt(screens.setup.get(), QSize(900, 600));
    screens.setup->hide();
    QCOMPARE(ReadIniValue(SettingsFilePath(), "Windows", "Setup"), QStringLiteral("900x600"));
    SetupScreen again(App().opening, App().work);
    QCOMPARE(again.size(), QSize(900, 600));

    // Maximised, it is kept so, with the size it returns to.
    again.show();
    again.showMaximized();
    QTRY_VERIFY(again.isMaximized());
    again.hide();
    QCOMPARE(ReadIniValue(SettingsFilePath(), "Windows", "Setup"), QStringLiteral("900x600 maximised"));
    SetupScreen third(App().opening, App().work);
    third.show();
    QTRY_VERIFY(third.isMaximized());
  }

  // A window opened and closed as it came is not written down.
  void usualSizeIsNotWritten() {
    Screens screens;
    QFile::remove(SettingsFilePath());
    showAt(App().run, App().run->size());
    App().run->hide();
    QVERIFY(!QFile::exists(SettingsFilePath()));
  }

  // A kept size that cannot be read is left aside; one larger than the screen is cut to it.
  void keptSizeIsReadWithCare_data() {
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QSize>("opened");
    const QSize usual(758, 513);
    QTest::addRow("not a size") << "wide" << usual;
    QTest::addRow("no height") << "900x" << usual;
    QTest::addRow("nothing wide") << "0x600" << usual;
    QTest::addRow("beyond counting") << "99999999x600" << usual;
    QTest::addRow("unknown state") << "900x600 folded" << usual;
    QTest::addRow("a size") << "700x480" << QSize(700, 480);
    QTest::addRow("larger than the screen: as large as it lets") << "5000x4000" << QSize();
  }
  void keptSizeIsReadWithCare() {
    QFETCH(QString, kept);
    QFETCH(QSize, opened);
    Screens screens;
    QVERIFY(WriteIniValue(SettingsFilePath(), "Windows", "Setup", kept));
    SetupScreen setup(App().opening, App().work);
    setup.show();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    if (opened.isValid())
      QTRY_COMPARE(setup.size(), opened);
    else
      QTRY_COMPARE(setup.frameGeometry().size(), screen.size());
    QVERIFY(screen.contains(setup.frameGeometry()));
  }
};

QTEST_MAIN(TestWindowFit)
#include "test_window_fit.moc"
