// Every screen without a mouse: the Tab order, Enter and Space on the focused control, the
// library's keys, and the names a screen reader gives the controls.
#include "AboutBox.h"
#include "CheckReport.h"
#include "ControlNames.h"
#include "InputBox.h"
#include "LessonOverviewDialog.h"
#include "LessonText.h"
#include "LibraryGrid.h"
#include "LibraryWindow.h"
#include "OpeningScreen.h"
#include "RunScreen.h"
#include "Screens.h"
#include "SetupScreen.h"
#include "support/Controls.h"
#include "support/LessonScreens.h"
#include "support/WhenModal.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QtTest>
#include <functional>
#include <memory>

namespace {
// Gives the "input box" screen its question: no starting text, so the answer line opens empty,
// with the label "Website URL:" that becomes the line's spoken name in namesSayWhatIsShown.
TextQuestion websiteQuestion() {
  TextQuestion question;
  question.title = QStringLiteral("Add a website");
  question.prompt = QStringLiteral("Type the address.");
  question.label = QStringLiteral("Website URL:");
  question.maxLength = 500;
  return question;
}

// One screen of Orvane, shown in a fresh installation holding lesson 1 (two web addresses) and
// lesson 2, the input box asking for a website.
struct Screen {
  // Members are destroyed in reverse order, so the screen in made goes before longLived and env.
  TestEnvironment env;
  LongLivedScreens longLived;
  // made owns screens the test creates. window points at the screen under test, which for
  // "opening" is App().opening, owned elsewhere and not deleted with the Screen.
  std::unique_ptr<QWidget> made;
  QWidget* window = nullptr;

  // Writes lessons 1 and 2 and sets lesson 1 as the working one, so the Setup and Run screens open
  // on lesson 1's two entries. name picks one screen, and each name matches a single branch.
  explicit Screen(const QString& name) {
    env.writeLesson(1, {"Week 1", "Forces", 2, {"www.example.org/a", "www.example.org/b"}, {}});
    env.writeLesson(2, {"Week 2", "Maths", 0, {}, {}});
    App().work.number = 1;
    if (name == "opening") window = App().opening;
    if (name == "setup") {
      auto* setup = new SetupScreen(App().opening, App().work);
      ConnectSetupScreen(setup);
      made.reset(setup);
    }
    if (name == "run") made = std::make_unique<RunScreen>(nullptr, App().work);
    if (name == "library") made = std::make_unique<LibraryWindow>();
    if (name == "overview") made = std::make_unique<LessonOverviewDialog>(nullptr, LessonOverview{});
    if (name == "input box") made = std::make_unique<InputBox>(nullptr, websiteQuestion());
    if (name == "about") made = std::make_unique<AboutBox>();
    if (made) window = made.get();
    window->show();
    // Waiting until the window is active makes later key clicks land on its focus widget.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
  }

  // Looks a control up by object name anywhere under the window. When none is found, it records a
  // failure that names the control and returns null.
  QWidget* control(const QString& name) const {
    auto* found = window->findChild<QWidget*>(name);
    if (!found) QTest::qFail(qPrintable("no control " + name), __FILE__, __LINE__);
    return found;
  }
  // Gives the object name of the window's focus widget, or an empty string when nothing has the
  // focus, so it compares directly with the control-name lists.
  QString focused() const { return window->focusWidget() ? window->focusWidget()->objectName() : QString(); }
  void press(Qt::Key key) {
    // Keys go to the focused control, as typed keys would, or to the window when nothing has the
    // focus. Backtab is sent with Shift, the way a keyboard produces it.
    QWidget* at = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(at, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
  }
};

// A screen reader's name for a control.
QString spokenName(QWidget* control) {
  // Reads the Name a screen reader would get through Qt's accessibility interface, trimmed, and
  // gives an empty string when the widget has no interface.
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
  return face ? face->text(QAccessible::Name).trimmed() : QString();
}

// The controls a teacher sees on a screen that have no name a screen reader could say.
QStringList unnamed(QWidget* window) {
  // Collects every descendant that the window shows and that a teacher can act on or read, but has
  // no spoken name. Each entry is recorded as "objectName (ClassName)" so a failure points at the
  // widget.
  QStringList found;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    // Header views are passed over, as is the line edit inside a combo box, because the combo box
    // itself is checked.
    if (!w->isVisibleTo(window) || qobject_cast<QHeaderView*>(w)) continue;
    if (qobject_cast<QLineEdit*>(w) && qobject_cast<QComboBox*>(w->parentWidget())) continue;
    bool isControl = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                     qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractItemView*>(w);
    // A label counts only when it shows text or a picture, so empty labels used for layout need no
    // name.
    if (auto* label = qobject_cast<QLabel*>(w))
      isControl = !label->text().trimmed().isEmpty() || !label->pixmap().isNull();
    if (isControl && spokenName(w).isEmpty())
      found << w->objectName() + " (" + w->metaObject()->className() + ")";
  }
  return found;
}
}  // namespace

class TestKeyboard : public QObject {
  Q_OBJECT
 private slots:
  // QtTest calls cleanup after every test function and every data row, so hooks a test sets on the
  // platform do not leak into the next.
  void cleanup() { platform::resetHooks(); }

  // Each list is one full Tab cycle, starting with the control that has the focus when the screen
  // opens.
  void tabOrder_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("order");
    // The links text holds two links: Tab stops on it twice.
    QTest::newRow("opening") << "opening"
                             << QStringList{control::opening::Preload,  control::opening::Run,
                                            control::opening::Unpack,   control::opening::Links,
                                            control::opening::Links,    control::opening::About,
                                            control::opening::Feedback, control::opening::Language,
                                            control::opening::Help,     control::opening::Exit};
    QTest::newRow("setup") << "setup"
                           << QStringList{control::playlist::SelectLesson, control::setup::NewLesson,
                                          control::setup::DeleteLesson,    control::playlist::Rename,
                                          control::setup::Browse,          control::setup::Add,
                                          control::setup::AddWebsite,      control::playlist::Grid,
                                          control::playlist::Up,           control::playlist::Down,
                                          control::playlist::DeleteEntry,  control::playlist::Verify,
                                          control::setup::SaveAndRun,      control::setup::Help,
                                          control::playlist::Close,        control::setup::Pack};
    QTest::newRow("run") << "run" << QStringList{control::playlist::Grid,     control::playlist::Up,
                                                 control::playlist::Down,     control::playlist::DeleteEntry,
                                                 control::playlist::Verify,   control::run::BlackOut,
                                                 control::run::ClassroomKeys, control::run::Location,
                                                 control::run::PlayNext,      control::run::Replay,
                                                 control::run::Restart,       control::run::Strip,
                                                 control::run::Remote,        control::run::ShowOn,
                                                 control::run::ShowAs,        control::run::Help,
                                                 control::playlist::Close,    control::playlist::SelectLesson,
                                                 control::playlist::Rename};
    QTest::newRow("library") << "library"
                             << QStringList{control::library::Grid,     control::library::OpenAll,
                                            control::library::CloseAll, control::library::CheckAll,
                                            control::library::Unpack,   control::library::Close};
    QTest::newRow("overview") << "overview"
                              << QStringList{control::overview::Name, control::overview::Category,
                                             control::overview::Colour, control::overview::Ok,
                                             control::overview::Cancel};
    QTest::newRow("input box") << "input box"
                               << QStringList{control::input::Answer, control::input::Ok,
                                              control::input::Cancel};
    QTest::newRow("about") << "about"
                           << QStringList{control::about::Ok, control::about::WebLink,
                                          control::about::MoreSoftwareLink, control::about::LessonFolder};
  }
  // Pressing Tab once per control must visit the list in order and come back to the first. Backtab
  // from there must visit it in reverse. For the input box, forward is Answer, Ok, Cancel, Answer,
  // and backward is Answer, Cancel, Ok, Answer.
  void tabOrder() {
    QFETCH(QString, screen);
    QFETCH(QStringList, order);
    Screen open(screen);
    // Each screen starts where its order starts.
    QCOMPARE(open.focused(), order.first());
    QStringList forward{open.focused()}, backward{open.focused()};
    for (int i = 0; i < order.size(); ++i) {
      open.press(Qt::Key_Tab);
      forward << open.focused();
    }
    QCOMPARE(forward, order + QStringList{order.first()});
    // The forward loop ended back on the first control, so Backtab starts from the same place as
    // the forward cycle did.
    for (int i = 0; i < order.size(); ++i) {
      open.press(Qt::Key_Backtab);
      backward << open.focused();
    }
    QStringList reversed{order.first()};
    for (qsizetype i = order.size() - 1; i >= 0; --i) reversed << order[i];
    QCOMPARE(backward, reversed);
  }

  // Enter, or Space, on the focused control does what a click does; the command buttons never
  // take the focus from a click.
  void focusedControlActs_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("opening Help, Enter")
        << "opening" << control::opening::Help << int(Qt::Key_Return) << "opened help";
    QTest::newRow("opening Help, Space")
        << "opening" << control::opening::Help << int(Qt::Key_Space) << "opened help";
    QTest::newRow("opening About, Enter")
        << "opening" << control::opening::About << int(Qt::Key_Return) << "About Orvane ...";
    QTest::newRow("opening feedback, Enter")
        << "opening" << control::opening::Feedback << int(Qt::Key_Return) << "Your Feedback";
    QTest::newRow("opening first link, Enter") << "opening" << control::opening::Links << int(Qt::Key_Return)
                                               << "opened https://www.example.org/orvane";
    QTest::newRow("setup Help, Enter")
        << "setup" << control::setup::Help << int(Qt::Key_Return) << "help 100";
    QTest::newRow("setup Help, Space") << "setup" << control::setup::Help << int(Qt::Key_Space) << "help 100";
    QTest::newRow("setup Verify, Enter")
        << "setup" << control::playlist::Verify << int(Qt::Key_Return) << "Verification Successful";
    QTest::newRow("run Help, Enter") << "run" << control::run::Help << int(Qt::Key_Return) << "help 300";
    QTest::newRow("run Verify, Enter")
        << "run" << control::playlist::Verify << int(Qt::Key_Return) << "Verification Successful";
    QTest::newRow("run location, Enter")
        << "run" << control::run::Location << int(Qt::Key_Return) << "File Location";
    QTest::newRow("library Close, Enter")
        << "library" << control::library::Close << int(Qt::Key_Return) << "closed 2";
    QTest::newRow("overview Cancel, Enter")
        << "overview" << control::overview::Cancel << int(Qt::Key_Return) << "closed 2";
    QTest::newRow("input box Cancel, Enter")
        << "input box" << control::input::Cancel << int(Qt::Key_Return) << "closed 2";
    QTest::newRow("about OK, Enter") << "about" << control::about::Ok << int(Qt::Key_Return) << "closed 1";
  }
  void focusedControlActs() {
    QFETCH(QString, screen);
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(QString, outcome);
    Screen open(screen);
    bool aboutShown = false;
    // About opens a box of its own. WhenShown arranges for it to be closed when it appears and
    // sets aboutShown, so the key press can return.
    if (control == control::opening::About)
      WhenShown<AboutBox>(open.window, aboutShown, [](AboutBox* about) { about->close(); });
    auto* dialog = qobject_cast<QDialog*>(open.window);
    QVERIFY(dialog);
    int closedWith = -1;
    // closedWith stays -1 unless the screen finishes, which tells a close apart from the other
    // outcomes.
    QObject::connect(dialog, &QDialog::finished, [&](int result) { closedWith = result; });
    // TabFocusReason sets the focus as the keyboard would, so the control behaves as if reached by
    // Tab.
    open.control(control)->setFocus(Qt::TabFocusReason);
    QCOMPARE(open.focused(), control);
    open.press(Qt::Key(key));
    // The outcome is taken from the first effect found, in this order: the About flag, a help
    // context, a message, something opened, then a finished result. An opened path naming the help
    // file is reduced to "help".
    QString happened;
    if (control == control::opening::About) {
      QTRY_VERIFY(aboutShown);
      happened = QStringLiteral("About Orvane ...");
    } else if (!open.env.helpContexts.isEmpty()) {
      happened = QStringLiteral("help %1").arg(open.env.helpContexts.first());
    } else if (!open.env.messages.isEmpty()) {
      happened = open.env.messages.first().instruction;
    } else if (!open.env.opened.isEmpty()) {
      happened = "opened " + (open.env.opened.first().contains("OrvaneHelp") ? QStringLiteral("help")
                                                                             : open.env.opened.first());
    } else if (closedWith >= 0) {
      happened = QStringLiteral("closed %1").arg(closedWith);
    }
    QCOMPARE(happened, outcome);
  }

  void clickGivesACommandNoFocus_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("button");
    QTest::newRow("run Verify") << "run" << control::playlist::Verify;
    QTest::newRow("run Play") << "run" << control::run::PlayNext;
    QTest::newRow("setup Verify") << "setup" << control::playlist::Verify;
  }
  // The grid is given the focus before a command button is clicked with the mouse. The focus must
  // still be on the grid afterwards, so a click does not take the keyboard's place in the
  // play-list.
  void clickGivesACommandNoFocus() {
    QFETCH(QString, screen);
    QFETCH(QString, button);
    Screen open(screen);
    open.control(control::playlist::Grid)->setFocus();
    QTest::mouseClick(open.control(button), Qt::LeftButton);
    QCOMPARE(open.focused(), QLatin1String(control::playlist::Grid));
  }

  // A command pressed from the keyboard keeps the focus, so that Enter presses it again.
  void pressedCommandKeepsTheFocus() {
    // Lesson 1 holds two web addresses, with "/a" first. Return on Down moves "/a" to second place
    // and leaves the focus on Down. A second Return finds it already last and changes nothing.
    // Return on Up then brings it back to first.
    Screen open("run");
    QCOMPARE(GridOf(open.window)->currentRow(), 0);
    open.control(control::playlist::Down)->setFocus(Qt::TabFocusReason);
    open.press(Qt::Key_Return);
    QCOMPARE(open.focused(), QLatin1String(control::playlist::Down));
    QCOMPARE(App().work.lesson.entries[1].path, QStringLiteral("www.example.org/a"));
    open.press(Qt::Key_Return);  // already last: nothing moves
    open.control(control::playlist::Up)->setFocus(Qt::TabFocusReason);
    open.press(Qt::Key_Return);
    QCOMPARE(App().work.lesson.entries[0].path, QStringLiteral("www.example.org/a"));
    QCOMPARE(open.focused(), QLatin1String(control::playlist::Up));
  }

  // On the Setup screen a row chosen with the arrow keys is highlighted as a clicked one is.
  void setupArrowKeysShowTheHighlight() {
    // Two Down presses in the focused grid end on row 2. Both the screen's selected row and the
    // painted highlight follow the keys, in the Setup screen's own highlight colour.
    Screen open("setup");
    QTableWidget* grid = GridOf(open.window);
    grid->setFocus(Qt::TabFocusReason);
    open.press(Qt::Key_Down);
    open.press(Qt::Key_Down);
    QCOMPARE(static_cast<SetupScreen*>(open.window)->selectedRow(), 2);
    QCOMPARE(Highlighted(open.window), 2);
    QCOMPARE(grid->palette().color(QPalette::Active, QPalette::Highlight), QColor(0xFF, 0xEF, 0xDF));
  }

  // Categories are top-level rows named with a leading space and their lesson count. "both" means
  // both categories are open. result is the library's finished code, with -1 meaning it stayed
  // open. Forces lists Friction before Gravity, so one Down from the start lands on Friction and
  // two on Gravity.
  void libraryKeys_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("highlighted");
    QTest::addColumn<QStringList>("open");
    QTest::addColumn<int>("result");
    const QStringList both{" Forces (2)", " Maths (1)"};
    QTest::newRow("at the start") << QList<int>{} << " Forces (2)" << both << -1;
    QTest::newRow("Down onto a lesson") << QList<int>{Qt::Key_Down} << "Friction" << both << -1;
    QTest::newRow("Down past the lessons")
        << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down} << " Maths (1)" << both << -1;
    QTest::newRow("Up back") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up} << "Friction" << both
                             << -1;
    QTest::newRow("Left closes") << QList<int>{Qt::Key_Left} << " Forces (2)" << QStringList{" Maths (1)"}
                                 << -1;
    QTest::newRow("Right opens again")
        << QList<int>{Qt::Key_Left, Qt::Key_Right} << " Forces (2)" << both << -1;
    QTest::newRow("Down skips a closed category")
        << QList<int>{Qt::Key_Left, Qt::Key_Down} << " Maths (1)" << QStringList{" Maths (1)"} << -1;
    QTest::newRow("Enter on a category closes it")
        << QList<int>{Qt::Key_Return} << " Forces (2)" << QStringList{" Maths (1)"} << -1;
    QTest::newRow("Enter twice opens it again")
        << QList<int>{Qt::Key_Return, Qt::Key_Enter} << " Forces (2)" << both << -1;
    QTest::newRow("Enter on a lesson chooses it")
        << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Return} << "Gravity" << both << 1;
    QTest::newRow("Escape closes") << QList<int>{Qt::Key_Down, Qt::Key_Escape} << "Friction" << both << 2;
  }
  // Lessons 3 and 5 go in Forces and lesson 7 in Maths. Keys are sent to the lesson grid, which
  // has the focus from the start. The test then reads the current row's name, which categories are
  // open, and how the window finished.
  void libraryKeys() {
    QFETCH(QList<int>, keys);
    QFETCH(QString, highlighted);
    QFETCH(QStringList, open);
    QFETCH(int, result);
    TestEnvironment env;
    env.writeLesson(3, {"Gravity", "Forces", 0, {}, {}});
    env.writeLesson(5, {"Friction", "Forces", 0, {}, {}});
    env.writeLesson(7, {"Angles", "Maths", 0, {}, {}});
    LibraryWindow library;
    int closedWith = -1;
    connect(&library, &QDialog::finished, [&](int r) { closedWith = r; });
    library.show();
    QVERIFY(QTest::qWaitForWindowActive(&library));
    QCOMPARE(library.focusWidget(), library.lessonGrid());
    for (int key : keys) QTest::keyClick(library.lessonGrid(), Qt::Key(key));
    QCOMPARE(library.lessonGrid()->currentItem()->text(LibraryGrid::NameColumn), highlighted);
    QStringList opened;
    for (int g = 0; g < library.lessonGrid()->topLevelItemCount(); ++g)
      if (library.lessonGrid()->topLevelItem(g)->isExpanded())
        opened << library.lessonGrid()->topLevelItem(g)->text(0);
    QCOMPARE(opened, open);
    QCOMPARE(closedWith, result);
    // Choosing Gravity with Enter selects lesson 3. Every other row, Escape included, leaves the
    // selection at 0.
    if (result == 1) QCOMPARE(library.selectedLesson(), int16_t(3));
    if (result != 1) QCOMPARE(library.selectedLesson(), int16_t(0));
  }

  // Escape closes every dialog as its Cancel (or Close) does, whichever of its controls has the
  // keyboard. The Setup and Run screens are not dialogs: Escape leaves them open (see test_playlist).
  void escapeClosesEveryDialog_data() {
    // For each dialog, one row per starting control: 0 up to controls minus one Tabs, so Escape is
    // pressed once from every control in its Tab cycle. These counts equal the tabOrder list
    // lengths for the four screens that appear there.
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("tabs");  // Tab presses from the first focus before Escape
    QTest::addColumn<int>("result");
    const int cancel = platform::ModalCancel;
    const struct {
      const char* name;
      int controls;
      int result;
    } dialogs[] = {{"library", 6, cancel},
                   {"overview", 5, cancel},
                   {"input box", 3, cancel},
                   {"about", 4, QDialog::Rejected},
                   {"check report", 3, cancel}};
    for (const auto& dialog : dialogs)
      for (int tabs = 0; tabs < dialog.controls; ++tabs)
        QTest::addRow("%s, %d Tabs", dialog.name, tabs) << dialog.name << tabs << dialog.result;
  }
  void escapeClosesEveryDialog() {
    QFETCH(QString, dialog);
    QFETCH(int, tabs);
    QFETCH(int, result);
    std::unique_ptr<Screen> open;
    std::unique_ptr<CheckReport> report;
    QDialog* window = nullptr;
    // The check report is not one of the Screen names, so it is built directly with one lesson
    // whose one file was looked for at one path and found at another.
    if (dialog == "check report") {
      report = std::make_unique<CheckReport>(
          1, QList<CheckedLesson>{{1, "Week 1", {{1, "a.pdf", "/gone/a.pdf", "/found/a.pdf", {}}}}});
      report->show();
      QVERIFY(QTest::qWaitForWindowActive(report.get()));
      window = report.get();
    } else {
      open = std::make_unique<Screen>(dialog);
      window = qobject_cast<QDialog*>(open->window);
    }
    // The library's selection is noted before Escape so the test can show that Escape does not
    // change it.
    const int16_t selected = dialog == "library" ? static_cast<LibraryWindow*>(window)->selectedLesson() : 0;
    int closedWith = -1;
    connect(window, &QDialog::finished, [&](int r) { closedWith = r; });
    for (int i = 0; i < tabs; ++i) QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
    QWidget* focused = window->focusWidget();
    QVERIFY(focused);
    QTest::keyClick(focused, Qt::Key_Escape);
    // The failure text names the control that had the focus, which tells which Tab count left the
    // dialog open.
    QVERIFY2(!window->isVisible(), qPrintable(focused->objectName()));
    QCOMPARE(closedWith, result);
    if (dialog == "library") QCOMPARE(static_cast<LibraryWindow*>(window)->selectedLesson(), selected);
    if (open) QVERIFY(open->env.messages.isEmpty());
  }

  // The highlight is painted: the highlighted row's background differs from the others'.
  void libraryHighlightIsSeen() {
    // One Down makes the first lesson under the first category current. The grid's viewport is
    // then grabbed as an image and compared pixel by pixel.
    TestEnvironment env;
    env.writeLesson(3, {"Gravity", "Forces", 0, {}, {}});
    env.writeLesson(5, {"Friction", "Forces", 0, {}, {}});
    LibraryWindow library;
    library.show();
    QVERIFY(QTest::qWaitForWindowActive(&library));
    QTest::keyClick(library.lessonGrid(), Qt::Key_Down);
    QTreeWidgetItem* header = library.lessonGrid()->topLevelItem(0);
    const QImage image = library.lessonGrid()->viewport()->grab().toImage();
    // Pixels are taken three from the right edge of each row, so they fall on the row's background
    // and not on its text. The rows are the current first child and the plain second one.
    const int x = library.lessonGrid()->viewport()->width() - 3;
    const QColor highlighted =
        image.pixelColor(x, library.lessonGrid()->visualItemRect(header->child(0)).center().y());
    const QColor plain =
        image.pixelColor(x, library.lessonGrid()->visualItemRect(header->child(1)).center().y());
    QCOMPARE(plain, QColor(Qt::white));
    QVERIFY2(highlighted != plain, qPrintable(highlighted.name()));
  }

  void everyControlHasAName_data() {
    QTest::addColumn<QString>("screen");
    for (const char* screen : {"opening", "setup", "run", "library", "overview", "input box", "about"})
      QTest::newRow(screen) << screen;
  }
  // Runs unnamed over the whole screen and expects an empty list.
  void everyControlHasAName() {
    QFETCH(QString, screen);
    Screen open(screen);
    // A picture made by MakePicture is put in the chosen-file line so that the Setup screen's file
    // details and preview are on show and checked too.
    if (screen == "setup") {
      // The file details and the picture preview, shown.
      static_cast<SetupScreen*>(open.window)->chosenFileLine()->setText(MakePicture(open.env, "Leaf.png"));
    }
    QCOMPARE(unnamed(open.window), QStringList());
  }

  // Each row pairs a control with the spoken name it must have. The two-line caption is expected
  // as one line joined by a slash, the ampersand is kept as written, and the answer field takes
  // its label's text.
  void namesSayWhatIsShown_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("two-line caption")
        << "opening" << control::opening::Preload << "Pre-load / Create a lesson sequence";
    QTest::newRow("picture") << "opening" << control::opening::Picture << "A lesson on the projector screen";
    QTest::newRow("ampersand") << "setup" << control::setup::SaveAndRun << "Save & Run";
    QTest::newRow("website") << "setup" << control::setup::AddWebsite << "or add a website";
    QTest::newRow("play-list") << "run" << control::playlist::Grid << "Play-list";
    QTest::newRow("kind icon") << "run" << control::playlist::kind::WebPage << "Web page";
    QTest::newRow("lessons") << "library" << control::library::Grid << "Lessons by category";
    QTest::newRow("name field") << "overview" << control::overview::Name << "Lesson name";
    QTest::newRow("answer field") << "input box" << control::input::Answer << "Website URL:";
  }
  // spokenName trims the interface's name, so stray spaces around it do not fail the comparison.
  void namesSayWhatIsShown() {
    QFETCH(QString, screen);
    QFETCH(QString, control);
    QFETCH(QString, name);
    Screen open(screen);
    QCOMPARE(spokenName(open.control(control)), name);
  }
};

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
