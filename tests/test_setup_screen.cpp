// The Setup screen: its look, Browse with the file details, Add, the website command, New lesson,
// Delete lesson, Save & Run, and what a lesson cannot store.
#include "ControlNames.h"
#include "ErrorHandler.h"
#include "FileClassification.h"
#include "IniFile.h"
#include "InputBox.h"
#include "LessonOverviewDialog.h"
#include "LessonStore.h"
#include "LessonText.h"
#include "OpeningScreen.h"
#include "PlayListDrops.h"
#include "RunScreen.h"
#include "Screens.h"
#include "SetupScreen.h"
#include "support/Controls.h"
#include "support/LessonScreens.h"
#include "support/MadeFiles.h"
#include "support/WhenModal.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeView>
#include <QUrl>
#include <QtTest>

namespace {
// A Setup screen, not yet shown, in a fresh installation.
struct Setup {
  // Members are built in declaration order: the environment and the long-lived screens exist
  // before the SetupScreen is built from App().opening and App().work, and they are destroyed
  // after it. App().work is the in-memory lesson that every test reads back through entryTitle,
  // entryPath and titlesInMemory.
  TestEnvironment env;
  LongLivedScreens longLived;
  // The screen works on App().work directly, so what it adds, moves or deletes is read back from
  // there, not from the lesson file. The tests show the file changes only when the screen saves.
  SetupScreen screen{App().opening, App().work};

  // The screen is connected once, at construction, before any test shows it or clicks on it.
  Setup() { ConnectSetupScreen(&screen); }
  // The file is written before the number is set and the screen is shown, because showing reads
  // the lesson back from disk. nothingAddedWithoutALesson shows that a number whose file is
  // missing or empty falls back to 0 on show.
  void showLesson(int number, const LessonContent& lesson) {
    env.writeLesson(number, lesson);
    App().work.number = number;
    screen.show();
  }
  // Returns the path of an image made inside the environment. browsePicture relies on it being 48
  // x 32 pixels.
  QString picture(const QString& relativePath) { return MakePicture(env, relativePath); }
  void click(const char* name) { Click(&screen, name); }
  void browse(const QString& path) {
    env.chosenFiles << path;
    click(control::setup::Browse);
  }
  QTableWidget* grid() { return GridOf(&screen); }
  // `row` counts from 1, as the teacher sees it, and `column` is the grid's own, from 0: cell(2,
  // 4) reads item (1, 4), the title of the second entry. A missing item gives an empty string
  // rather than a null dereference.
  QString cell(int row, int column) {
    const QTableWidgetItem* item = grid()->item(row - 1, column);
    return item ? item->text() : QString();
  }
  void clickRow(int row) { ClickRow(&screen, row); }
  // This finds the child by object name and is null when there is none. shown() dereferences it,
  // so the name must exist on the screen.
  QWidget* widget(const char* name) { return screen.findChild<QWidget*>(name); }
  QString text(const char* name) { return screen.findChild<QLabel*>(name)->text(); }
  // isVisibleTo(&screen) tells whether the widget would show with the screen, so it also works
  // before the screen is shown or after it closes.
  bool shown(const char* name) { return widget(name)->isVisibleTo(&screen); }
  // The names of the visible kind icons are joined with '+'. No icon gives an empty string and one
  // icon gives its own name. Two icons shown at once give both names, so a test expecting a single
  // name fails.
  QString shownIcon() {
    QStringList icons;
    for (const char* name : {control::playlist::kind::General, control::playlist::kind::Pdf,
                             control::playlist::kind::Spreadsheet, control::playlist::kind::Document,
                             control::playlist::kind::Presentation, control::playlist::kind::WebPage})
      if (shown(name)) icons << name;
    return icons.join('+');
  }
};

// A button's caption as shown: "&&" is a plain "&", a lone "&" marks a shortcut letter.
QString shownCaption(const QPushButton* button) {
  // The caption's markup is undone in three passes. "&&" is first parked as QChar(1) so the next
  // step cannot take it for a shortcut mark.
  QString text = button->text();
  // Worked example: "Save && Run" becomes "Save \1 Run", keeps no lone '&', and returns "Save &
  // Run". "&Browse" loses its mark and returns "Browse".
  return text.replace("&&", QChar(1)).remove('&').replace(QChar(1), '&');
}

// `index` counts from 0 in memory, unlike cell(), whose row counts from 1.
QString entryTitle(int index) { return App().work.lesson.entries[index].title; }

QStringList titlesInMemory() {
  QStringList titles;
  // The unsigned index matches the unsigned entries.size() that the tests compare with 3u and 0u.
  for (uint32_t i = 0; i < App().work.lesson.entries.size(); ++i)
    titles << App().work.lesson.entries[i].title;
  return titles;
}

// A point on entry row `row` (from 1), in its upper or lower half, in the grid's viewport.
QPoint onRow(QTableWidget* grid, int row, bool lowerHalf = false) {
  // Column 4 holds the title, so the point falls inside the title cell of the given row (from 1).
  const QRect area = grid->visualRect(grid->model()->index(row - 1, 4));
  // The point sits 2 pixels inside the top or bottom edge, so the drop clearly lands in the upper
  // or lower half. dragRow relies on this to choose between dropping before the row and dropping
  // after it.
  return QPoint(area.center().x(), lowerHalf ? area.bottom() - 2 : area.top() + 2);
}

// Drags `data` over the grid and drops it at `at`, as the desktop delivers a drop.
void dropOn(QTableWidget* grid, QMimeData* data, QPoint at) {
  // All three actions are offered, as a file manager or browser may offer them. The check at the
  // end proves which one the grid picks.
  const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
  QDragEnterEvent enter(at, actions, data, Qt::LeftButton, Qt::NoModifier);
  // Enter, move and drop are sent in the desktop's order to the viewport, which is where the
  // grid's drops are watched.
  QCoreApplication::sendEvent(grid->viewport(), &enter);
  // A desktop that sees enter refused never sends move or drop, so the test stops here when the
  // grid would not take the data at all.
  QVERIFY(enter.isAccepted());
  QDragMoveEvent move(at, actions, data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(grid->viewport(), &move);
  // Unlike the enter and move events, QDropEvent takes its position as a QPointF.
  QDropEvent drop(QPointF(at), actions, data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(grid->viewport(), &drop);
  QVERIFY(drop.isAccepted());
  // Whatever it was, a file dropped from elsewhere is copied in, never moved away from its program.
  QCOMPARE(drop.dropAction(),
           data->hasFormat("application/x-orvane-play-list-row") ? Qt::MoveAction : Qt::CopyAction);
  // dropOn owns `data`: callers pass a newly made QMimeData, and the events do not take it, so it
  // is freed here after the last use.
  delete data;
}
QString entryPath(int index) { return App().work.lesson.entries[index].path; }

// Types an answer into the input box and presses OK.
void answerInputBox(Setup& setup, bool& acted, const QString& answer) {
  // `answer` is captured by value because the lambda runs later, while the screen's command is
  // running, after this function has returned.
  WhenShown<InputBox>(&setup.screen, acted, [answer](InputBox* box) {
    box->answerEdit()->setText(answer);
    QTest::mouseClick(box->okButton(), Qt::LeftButton);
  });
}

// Visible controls that overlap, among the direct children of `parent`.
QStringList overlapping(QWidget* parent) {
  // Each finding is a readable string such as "X on Y" or "X outside", so a failed comparison
  // names the controls concerned.
  QStringList found;
  // Only direct children are checked: a panel's inner controls are checked by calling this on that
  // panel, as the Browse tests do with the file panel.
  const auto children = parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  for (QWidget* a : children) {
    // Hidden controls are skipped, since a hidden panel may share its place with a shown one.
    if (!a->isVisibleTo(parent)) continue;
    // A visible control that is not wholly inside its parent's rectangle is clipped, so it is
    // reported on its own.
    if (!parent->rect().contains(a->geometry())) found << a->objectName() + " outside";
    // Comparing the pointers with a < b visits each unordered pair once and never pairs a control
    // with itself.
    for (QWidget* b : children)
      if (a < b && b->isVisibleTo(parent) && a->geometry().intersects(b->geometry()))
        found << a->objectName() + " on " + b->objectName();
  }
  return found;
}

}  // namespace

// Each slot builds its own Setup, so each test starts with a fresh environment and screen. QtTest
// runs each _data slot first, and the slot of the same name then runs once per row.
class TestSetupScreen : public QObject {
  Q_OBJECT
 private slots:
  // Each row gives a button's object name, its caption as shown after shortcut marks are removed,
  // and its tooltip. A "\n" in a caption means the caption is expected on several lines.
  void controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    QTest::newRow("browse") << control::setup::Browse << "Browse"
                            << "Browse to find the files you want";
    QTest::newRow("add") << control::setup::Add << "Add"
                         << "Add file to this lesson";
    QTest::newRow("website") << control::setup::AddWebsite << "or add a\nwebsite"
                             << "Instead of using 'Browse' you can enter a website URL here";
    QTest::newRow("new lesson") << control::setup::NewLesson << "New lesson"
                                << "Create a New Lesson";
    QTest::newRow("delete lesson") << control::setup::DeleteLesson << "Delete lesson"
                                   << "Delete this Lesson";
    QTest::newRow("rename") << control::playlist::Rename << "Change name, category or colour"
                            << "Rename this Lesson, etc";
    QTest::newRow("select") << control::playlist::SelectLesson << "Select"
                            << "Select a lesson from your library";
    QTest::newRow("save & run") << control::setup::SaveAndRun << "Save & Run"
                                << "Save this lesson, then Run it";
    QTest::newRow("help") << control::setup::Help << "Help"
                          << "Help";
    QTest::newRow("save & close") << control::playlist::Close << "Save & Close"
                                  << "Close this screen";
    QTest::newRow("up") << control::playlist::Up << "Up"
                        << "Move item higher in list";
    QTest::newRow("down") << control::playlist::Down << "Down"
                          << "Move item lower in list";
    QTest::newRow("delete") << control::playlist::DeleteEntry << "Delete"
                            << "Delete this item";
    QTest::newRow("verify") << control::playlist::Verify << "Verify"
                            << "Check that all the files still exist";
    QTest::newRow("pack")
        << control::setup::Pack << "Pack for\nanother\ncomputer…"
        << "Save this lesson with copies of its files in one file, to take to another computer";
  }
  void controls() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, hint);
    Setup setup;
    // The lesson has a name and no entries, so every button must be present and visible even with
    // an empty play-list.
    setup.showLesson(1, {"Week 1", "", 0, {}, {}});
    auto* button = setup.screen.findChild<QPushButton*>(name);
    QVERIFY(button);
    // Captions are compared as shown, so a shortcut mark in the real text does not break the
    // comparison.
    QCOMPARE(shownCaption(button), caption);
    QCOMPARE(button->toolTip(), hint);
    QVERIFY(button->isVisible());
    // Every caption fits its button.
    const QSize needed = button->fontMetrics().size(0, caption);
    // 8 pixels are left for the button's margins in width, but none in height. The object name
    // goes into the failure message, so a failure shows which button is too small.
    QVERIFY2(needed.width() + 8 <= button->width() && needed.height() <= button->height(), qPrintable(name));
  }

  void screenLook() {
    Setup setup;
    // The one entry's path is missing, so the grid has a row while nothing is selected yet.
    setup.showLesson(1, {"Week 1", "", 0, {"a.pdf"}, {"/gone/a.pdf"}});
    SetupScreen& screen = setup.screen;
    QCOMPARE(screen.windowTitle(), QStringLiteral("Lesson Details   (Preload / Prepare / Create a lesson)"));
    // An exact size is expected on first show, while the next check only requires that the screen
    // can still be resized both ways.
    QCOMPARE(screen.size(), QSize(758, 513));
    // Its usual size; it may be made smaller or larger.
    QVERIFY(screen.minimumWidth() < 758 && screen.maximumWidth() > 758);
    QCOMPARE(screen.palette().color(QPalette::Window), QColor(0xE4, 0xE4, 0xE4));
    for (const char* strip :
         {control::setup::Step1, control::setup::Step2, control::setup::Step3, control::setup::Step4}) {
      auto* label = screen.findChild<QLabel*>(strip);
      // The pattern requires exactly one blank on each side, as in " Step 2 ".
      QVERIFY(QRegularExpression("^ Step [1-4] $").match(label->text()).hasMatch());
      QCOMPARE(label->palette().color(QPalette::Window), QColor(0x5C, 0x92, 0xDA));
      QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::white));
      QVERIFY(label->font().bold());
    }
    // Each label's text must be one of these four, in any pairing, because the loop checks
    // membership rather than order.
    const QStringList instructions = {
        "Select a lesson:", "Browse your hard-disc to find the files you want:", "Add file\nto lesson:",
        "Play-List: File-names loaded for this Lesson:"};
    for (const char* name : {control::setup::Step1Text, control::setup::Step2Text, control::setup::Step3Text,
                             control::playlist::Heading}) {
      auto* label = screen.findChild<QLabel*>(name);
      // The label's object name goes into the failure message, so a failure shows which label is
      // wrong.
      QVERIFY2(instructions.contains(label->text()), name);
      QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0x26, 0x5C, 0xA6));
      QVERIFY(label->font().bold());
    }
    QCOMPARE(setup.text(control::title::ScreenName), QStringLiteral("Setup"));
    QCOMPARE(setup.text(control::title::ProgramName), QStringLiteral("Orvane"));
    // The title bar's picture must have loaded: a null pixmap would mean its image was not found.
    QVERIFY(!screen.findChild<QLabel*>(control::title::Picture)->pixmap().isNull());
    const QStringList details = {
        "File Details", "Name:", "Type:", "Size:", "Last modified:", "Picture:", "Notes:"};
    QStringList found;
    for (const char* name :
         {control::setup::DetailsHeading, control::setup::NameCaption, control::setup::TypeCaption,
          control::setup::SizeCaption, control::setup::ModifiedCaption, control::setup::PictureCaption,
          control::setup::NotesCaption})
      found << setup.text(name);
    // Unlike the instructions above, these captions are compared in order, one for each label
    // listed.
    QCOMPARE(found, details);
    // The file box is never seen; the details wait for a file; nothing is selected.
    QCOMPARE(screen.chosenFileLine()->size(), QSize(1, 1));
    QVERIFY(!screen.chosenFileLine()->isVisible());
    QVERIFY(!setup.shown(control::playlist::FilePanel));
    QCOMPARE(setup.shownIcon(), QString());
    // -1 means no row is selected, even though the lesson has one.
    QCOMPARE(screen.selectedRow(), -1);
    // The number column is at least 22 wide, and the number and title columns together are always
    // 248 wide. Widening the number column by 10 therefore narrows the title column by 10.
    QVERIFY(setup.grid()->columnWidth(1) >= 22);
    QCOMPARE(setup.grid()->columnWidth(1) + setup.grid()->columnWidth(4), 22 + 226);
    QCOMPARE(screen.findChild<QLabel*>(control::playlist::Picture)->size(), QSize(211, 159));
    const QWidget* frame = setup.widget(control::playlist::PicturePanel);
    // The document icon sits at a fixed offset of 20 across and 3 down inside the picture frame,
    // so a picture and a kind icon share one place.
    QCOMPARE(setup.widget(control::playlist::kind::Document)->pos(), frame->pos() + QPoint(20, 3));
    QCOMPARE(overlapping(&screen), QStringList());
    // Help is recorded by the environment as a context number instead of opening anything, so the
    // list of contexts can be compared.
    setup.click(control::setup::Help);
    QCOMPARE(setup.env.helpContexts, QList<int>{100});
  }

  // Packing saves the lesson, writes the pack where the teacher chose, and names what was missing.
  void packNamesMissingFiles() {
    Setup setup;
    QTemporaryDir stick;
    // The lesson holds an existing picture, a file that does not exist and a website address. Only
    // the missing file should be named as missing.
    const QString picture = setup.picture("Pictures/owl.png");
    setup.showLesson(1, {"Owls",
                         "Science",
                         0,
                         {"Owl", "Gone", "Site"},
                         {picture, "/gone/barn owl.pdf", "www.example.org/owls"}});
    QString offered;
    // This hook replaces the save dialog. It records the suggested path and answers with a name
    // that has no extension, to see that one is added.
    platform::hooks().chooseSaveFile = [&](const QString& suggested) {
      offered = suggested;
      return QDir(stick.path()).filePath("Owls for school");
    };
    setup.click(control::setup::Pack);
    // The suggestion is built from the lesson's name plus the pack extension.
    QCOMPARE(QFileInfo(offered).fileName(), QStringLiteral("Owls.orvane-lesson"));
    QCOMPARE(setup.env.messageTitles(), QStringList{"Lesson packed"});
    const QString message = setup.env.messages.first().content;
    QVERIFY2(message.contains("/gone/barn owl.pdf"), qPrintable(message));
    // "owl.png" does not occur in "/gone/barn owl.pdf", so this catches the existing picture being
    // reported as missing.
    QVERIFY(!message.contains("owl.png"));
    // The extension is added to the chosen name, and exactly one file is in the folder, so packing
    // leaves nothing else behind there.
    QCOMPARE(QDir(stick.path()).entryList(QDir::Files), QStringList{"Owls for school.orvane-lesson"});
  }

  void packToAnUnwritablePlaceSaysSo() {
    Setup setup;
    setup.showLesson(1, {"Owls", "", 0, {"Owl"}, {setup.picture("owl.png")}});
    // The answer is a path whose folders do not exist, so writing the pack must fail.
    platform::hooks().chooseSaveFile = [](const QString&) {
      return QStringLiteral("/nowhere/at/all/Owls.orvane-lesson");
    };
    setup.click(control::setup::Pack);
    QCOMPARE(setup.env.messageTitles(), QStringList{"Lesson not packed"});
    QVERIFY(setup.env.messages.first().content.contains("/nowhere/at/all/Owls.orvane-lesson"));
    // A failed pack must not make the missing folders on its way.
    QVERIFY(!QFileInfo::exists("/nowhere/at/all"));
  }

  // The selected row is drawn plainly until the teacher clicks one.
  void highlightComesWithTheFirstClick() {
    Setup setup;
    setup.showLesson(1, {"L", "", 0, {"a.pdf", "b.pdf"}, {"/x/a.pdf", "/x/b.pdf"}});
    // Before any click, the highlight colour equals the base colour, so the current row is drawn
    // like any other.
    const QPalette before = setup.grid()->palette();
    QCOMPARE(before.color(QPalette::Active, QPalette::Highlight),
             before.color(QPalette::Active, QPalette::Base));
    setup.clickRow(2);
    QCOMPARE(setup.screen.selectedRow(), 2);
    // After the first click, even an unfocused grid keeps a visible highlight, and the selected
    // row's text turns blue.
    QCOMPARE(setup.grid()->palette().color(QPalette::Inactive, QPalette::Highlight),
             QColor(0xFF, 0xEF, 0xDF));
    QCOMPARE(setup.grid()->palette().color(QPalette::Active, QPalette::HighlightedText), QColor(Qt::blue));
  }

  void browsePicture() {
    Setup setup;
    setup.showLesson(1, {"L", "", 0, {}, {}});
    const QString path = setup.picture("Pictures/Leaf.png");
    setup.browse(path);
    // The hidden chosen-file box holds exactly the browsed path.
    QCOMPARE(setup.screen.chosenFileLine()->text(), path);
    QVERIFY(setup.shown(control::playlist::FilePanel));
    QCOMPARE(setup.text(control::setup::DetailName), QStringLiteral("Leaf.png"));
    QVERIFY2(setup.text(control::setup::DetailType).contains("PNG"),
             qPrintable(setup.text(control::setup::DetailType)));
    // A small file's size is shown in exact bytes. A 1500-byte document shows "2 KB" in
    // browseDocument instead.
    QCOMPARE(setup.text(control::setup::DetailSize), QStringLiteral("%1 bytes").arg(QFileInfo(path).size()));
    // The modified text must contain a run of three blanks.
    QVERIFY(setup.text(control::setup::DetailModified).contains("   "));
    auto* preview = setup.screen.findChild<QLabel*>(control::playlist::Picture);
    QVERIFY(preview->isVisibleTo(&setup.screen));
    // Worked example: 48 x 32 scaled to a width of 211 is about 211 x 141, which keeps the 3:2
    // shape and stays within the 159 height.
    QCOMPARE(preview->pixmap().width(), 211);  // 48 x 32, scaled to fit 211 x 159
    QVERIFY(preview->pixmap().height() <= 159);
    QCOMPARE(setup.shownIcon(), QString());
    // Browsing counts one alert and shows no message.
    QCOMPARE(setup.env.alerts, 1);
    QVERIFY(setup.env.messages.isEmpty());
    QCOMPARE(overlapping(setup.widget(control::playlist::FilePanel)), QStringList());
  }

  void browseDocument_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("icon");
    QTest::newRow("PDF") << "Fractions.pdf" << control::playlist::kind::Pdf;
    QTest::newRow("spreadsheet") << "Weather.csv" << control::playlist::kind::Spreadsheet;
    // A plain text file gets the general icon.
    QTest::newRow("text") << "ReadMe.txt" << control::playlist::kind::General;
    QTest::newRow("presentation") << "Week1.pptx" << control::playlist::kind::Presentation;
  }
  void browseDocument() {
    QFETCH(QString, name);
    QFETCH(QString, icon);
    Setup setup;
    setup.showLesson(1, {"L", "", 0, {}, {}});
    // A picture first: the document that follows replaces its preview.
    setup.browse(setup.picture("Leaf.png"));
    // The document is 1500 bytes, which must show as "2 KB".
    const QString path = setup.env.makeFile("Documents/" + name, 1500);
    setup.browse(path);
    QVERIFY(setup.shown(control::playlist::FilePanel));
    QCOMPARE(setup.text(control::setup::DetailName), name);
    QCOMPARE(setup.text(control::setup::DetailSize), QStringLiteral("2 KB"));
    QCOMPARE(setup.shownIcon(), icon);
    QVERIFY(!setup.shown(control::playlist::PicturePanel));
    QVERIFY(!setup.shown(control::playlist::Picture));
    // Two alerts are counted, one for each Browse.
    QCOMPARE(setup.env.alerts, 2);
    QCOMPARE(overlapping(setup.widget(control::playlist::FilePanel)), QStringList());
  }

  // Cancelling the open-file dialog leaves nothing chosen; Add then says how to choose one.
  void cancelledBrowseAndAddWithoutAFile() {
    Setup setup;
    setup.showLesson(1, {"L", "", 0, {}, {}});
    setup.browse(setup.picture("Leaf.png"));
    // Clicking Browse with nothing queued also clears the earlier choice, not only the dialog.
    setup.click(control::setup::Browse);  // no file queued: cancelled
    QCOMPARE(setup.screen.chosenFileLine()->text(), QString());
    QVERIFY(!setup.shown(control::playlist::FilePanel));
    // The alert count is recorded here, so only the alert that comes with the message below is
    // counted.
    const int alerts = setup.env.alerts;
    setup.click(control::setup::Add);
    QCOMPARE(setup.env.messageTitles(), QStringList{"No file chosen"});
    QCOMPARE(setup.env.messages[0].content,
             QStringLiteral(
                 "You have not chosen a file yet, so nothing has been added.\n\nClick 'Browse' (Step 2) "
                 "to find the file you want, then click 'Add'."));
    QCOMPARE(setup.env.alerts, alerts + 1);
    QCOMPARE(App().work.lesson.entries.size(), 0u);
    // "(0)" is the play-list's total, shown in brackets.
    QCOMPARE(setup.text(control::playlist::Total), QStringLiteral("(0)"));
  }

  void addTwice_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("type");
    QTest::newRow("presentation") << "Week1.pptx"
                                  << "Week1.pptx"
                                  << "PowerPoint";
    // Worked example: the 24-character prefix plus 50 x's plus ".pptx" gives 79 characters.
    const QString longName = "Autumn term, week one - " + QString(50, 'x') + ".pptx";
    // The expected title keeps the first 54 characters and adds "~.pptx", 60 characters in all, so
    // the extension survives shortening.
    QTest::newRow("long name") << longName << longName.left(54) + "~.pptx"
                               << "PowerPoint";
  }
  void addTwice() {
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QString, type);
    Setup setup;
    // The lesson already has one entry, so the two additions are rows 2 and 3 in the grid and
    // indexes 1 and 2 in memory.
    setup.showLesson(1, {"L", "", 0, {"first.pdf"}, {"/x/first.pdf"}});
    const QByteArray before = setup.env.readBytes(1);
    const QString path = setup.env.makeFile("Docs/" + name);
    setup.browse(path);
    setup.click(control::setup::Add);
    // The file panel hides after the first Add, yet the second Add still adds the same file, so
    // the chosen file is kept.
    QVERIFY(!setup.shown(control::playlist::FilePanel));
    setup.click(control::setup::Add);
    QCOMPARE(App().work.lesson.entries.size(), 3u);
    for (int i : {1, 2}) {
      QCOMPARE(entryTitle(i), title);
      QCOMPARE(entryPath(i), path);
      // The number column shows the entry's place from 1.
      QCOMPARE(setup.cell(i + 1, 1), QString::number(i + 1));
      QCOMPARE(setup.cell(i + 1, 4), title);
      QCOMPARE(setup.cell(i + 1, 5), type);
    }
    QCOMPARE(setup.text(control::playlist::Total), QStringLiteral("(3)"));
    QVERIFY(setup.env.messages.isEmpty());
    QCOMPARE(setup.env.readBytes(1), before);  // Add changes memory only
  }

  void website_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("address");  // as the lesson keeps it
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("type");
    const QString eighty = "https://www.example.org/lessons/" + QString(48, 'w');
    QTest::newRow("80 characters") << eighty << eighty << eighty.left(60) << "Web";
    QTest::newRow("no scheme") << "example.org/rivers"
                               << "https://example.org/rivers"
                               << "https://example.org/rivers"
                               << "Web";
    QTest::newRow("capitals") << "Www.Example.org/maps"
                              << "https://www.example.org/maps"
                              << "https://www.example.org/maps"
                              << "Web";
    // The scheme is lowered, but the path's "Maps" keeps its capital.
    QTest::newRow("HTTP") << "HTTP://example.org/Maps"
                          << "http://example.org/Maps"
                          << "http://example.org/Maps"
                          << "Web";
  }
  void website() {
    QFETCH(QString, typed);
    QFETCH(QString, address);
    QFETCH(QString, title);
    QFETCH(QString, type);
    Setup setup;
    setup.showLesson(1, {"L", "", 0, {}, {}});
    // A picture is browsed first, so the later check shows that adding a website hides the file
    // panel.
    setup.browse(setup.picture("Leaf.png"));
    bool asked = false;
    // `typed` is captured by value, because the lambda runs only when the box appears during the
    // AddWebsite click below.
    WhenShown<InputBox>(&setup.screen, asked, [typed](InputBox* box) {
      QCOMPARE(box->windowTitle(), QStringLiteral("Add a website"));
      QCOMPARE(box->prompt()->text(),
               QStringLiteral(
                   "Type or paste the full 'URL' address of the website that you wish to add.\nFor "
                   "example:\nhttps://www.example.org/lesson-ideas   or   www.example.org/lesson-ideas"));
      QCOMPARE(box->fieldLabel()->text(), QStringLiteral("Website URL:"));
      // The whole prompt shows, its last line included.
      QVERIFY(box->prompt()->heightForWidth(box->prompt()->width()) <= box->prompt()->height());
      QVERIFY(box->rect().contains(box->prompt()->geometry()));
      QCOMPARE(box->answerEdit()->text(), QString());
      QCOMPARE(box->answerEdit()->maxLength(), 500);
      // keyClicks types one key at a time, as a teacher would, unlike the pasted text in
      // refusedAddressKeepsTheBoxOpen.
      QTest::keyClicks(box->answerEdit(), typed);
      QTest::mouseClick(box->okButton(), Qt::LeftButton);
    });
    setup.click(control::setup::AddWebsite);
    QVERIFY(asked);
    QCOMPARE(App().work.lesson.entries.size(), 1u);
    QCOMPARE(entryPath(0), address);
    QCOMPARE(entryTitle(0), title);
    QCOMPARE(setup.cell(1, 5), type);
    QVERIFY(!setup.shown(control::playlist::FilePanel));

    // Played on the Run screen: the address goes to the desktop, never looked for as a file.
    bool ran = false;
    WhenShown<RunScreen>(&setup.screen, ran, [](RunScreen* run) {
      // Space on the Run screen's grid plays its current entry, which here is the website.
      QTest::keyClick(run->findChild<QTableWidget*>(control::playlist::Grid), Qt::Key_Space);
      QTest::mouseClick(run->findChild<QPushButton*>(control::playlist::Close), Qt::LeftButton);
    });
    setup.click(control::setup::SaveAndRun);
    QVERIFY(ran);
    // The address reaches the desktop's opener unchanged, and no program is started for it.
    QCOMPARE(setup.env.opened, QStringList{address});
    QVERIFY(setup.env.started.isEmpty());
    QCOMPARE(setup.env.messageTitles(), QStringList());
  }

  // What cannot be a web address at all is refused while the input box stays open with the text;
  // Cancel then adds nothing.
  void notAWebAddress_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("saying");  // how the message begins
    // One word has no dot, so it cannot name a website.
    QTest::newRow("one word") << "hello"
                              << "Not a website address"
                              << "Sorry, but 'hello' cannot be added as a website: a website address starts "
                                 "with the website's name, which has a dot in it";
    QTest::newRow("blanks")
        << "example.org/my rivers"
        << "Not a website address"
        << "Sorry, but this cannot be added as a website: a website address has no blanks";
    // An absolute local path gets its own title, telling the teacher to use Browse for files.
    QTest::newRow("a file") << "/home/teacher/notes.pdf"
                            << "A file, not a website"
                            << "'/home/teacher/notes.pdf' is a file on this computer, not a website.";
  }
  void notAWebAddress() {
    QFETCH(QString, typed);
    QFETCH(QString, title);
    QFETCH(QString, saying);
    Setup setup;
    setup.showLesson(1, {"L", "", 0, {}, {}});
    bool asked = false;
    WhenShown<InputBox>(&setup.screen, asked, [&](InputBox* box) {
      QTest::keyClicks(box->answerEdit(), typed);
      // Return tries to accept, but the box must stay open with the text and the focus still in
      // the field, so the teacher can correct it.
      QTest::keyClick(box->answerEdit(), Qt::Key_Return);
      QVERIFY(box->isVisible());
      QCOMPARE(box->answerEdit()->text(), typed);
      QCOMPARE(box->focusWidget(), box->answerEdit());
      // Cancel after a refusal closes the box, and nothing is added.
      QTest::mouseClick(box->cancelButton(), Qt::LeftButton);
      QVERIFY(!box->isVisible());
    });
    setup.click(control::setup::AddWebsite);
    QVERIFY(asked);
    // The refusal is the only message, and it was given while the box was still open.
    QCOMPARE(setup.env.messageTitles(), QStringList{title});
    QVERIFY2(setup.env.messages[0].content.startsWith(saying), qPrintable(setup.env.messages[0].content));
    QCOMPARE(setup.env.messages[0].kind, platform::MessageKind::Warning);
    QCOMPARE(App().work.lesson.entries.size(), 0u);
  }

  // Browse opens in the user's documents folder the first time, never in the folder Orvane was
  // started from; after that in the folder a file was last chosen from, kept in the settings file,
  // while it is there. "All files" lists files without an extension too, and the dialog is wide
  // enough for a long name to show whole.
  void browseStartFolderAndFilter() {
    Setup setup;
    // A null hook makes Browse show the real file dialog, so its folder, filters and list can be
    // checked.
    platform::hooks().chooseFile = nullptr;  // the real dialog
    QTemporaryDir home;
    // HOME and XDG_CONFIG_HOME are saved first, because the test points them at a temporary
    // folder.
    const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
    // The guard restores them even when a failed QCOMPARE returns early from the slot.
    const auto restore = qScopeGuard([&] {
      qputenv("HOME", oldHome);
      // A variable that was not set before is unset again, because setting it to an empty value is
      // not the same as leaving it unset.
      oldConfig.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", oldConfig);
    });
    // With HOME in the temporary folder, the user's documents folder is the Documents folder made
    // below, so the first Browse can be checked against it.
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath("config")));
    const QString documents = home.filePath("Documents");
    QVERIFY(QDir().mkpath(documents));
    // The 60-character name tests that the name column is wide enough.
    const QString longName = QString(56, 'n') + ".pdf";
    // README has no extension, so only the "All files" filter lists it.
    const QString readMe = setup.env.makeFile("worksheets/README");
    setup.env.makeFile("worksheets/" + longName);
    const QString folder = QFileInfo(readMe).absolutePath();
    setup.showLesson(1, {"L", "", 0, {}, {}});

    // What a list of the dialog's shows, once the folder is read.
    auto listed = [](QFileDialog* dialog) {
      // The list is found by the object name Qt's widget-based file dialog gives its detail view.
      const QTreeView* list = dialog->findChild<QTreeView*>("treeView");
      QStringList names;
      for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row)
        names << list->model()->index(row, 0, list->rootIndex()).data().toString();
      // The names are sorted, so the comparison does not depend on the order the model lists them
      // in.
      names.sort();
      return names;
    };
    bool asked = false;
    WhenShown<QFileDialog>(&setup.screen, asked, [&](QFileDialog* dialog) {
      QCOMPARE(dialog->windowTitle(), QStringLiteral("File to open"));
      QCOMPARE(dialog->directory().absolutePath(), documents);
      const QStringList filters = dialog->nameFilters();
      QCOMPARE(filters.size(), 2);
      QVERIFY(filters[0].startsWith("Pictures & Documents ("));
      QCOMPARE(filters[1], QStringLiteral("All files (*)"));
      dialog->setDirectory(folder);
      // QTRY waits, because the dialog's model reads the folder in the background. Under the first
      // filter README is hidden.
      QTRY_COMPARE(listed(dialog), QStringList{longName});
      dialog->selectNameFilter(filters[1]);
      // After switching to "All files (*)", README appears as well.
      QTRY_COMPARE(listed(dialog), (QStringList{"README", longName}));
      const QTreeView* list = dialog->findChild<QTreeView*>("treeView");
      // The name column is wider than the long name in the list's font, so the name shows whole.
      QVERIFY(list->header()->sectionSize(0) > list->fontMetrics().horizontalAdvance(longName));
      QVERIFY(list->isVisible());
      QVERIFY(dialog->width() <= dialog->screen()->availableGeometry().width());
      auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
      name->setText("README");
      // Typing the name and pressing Return chooses README, as a teacher would.
      QTest::keyClick(name, Qt::Key_Return);
    });
    setup.click(control::setup::Browse);
    QVERIFY(asked);
    QCOMPARE(setup.screen.chosenFileLine()->text(), QDir::toNativeSeparators(readMe));
    // The folder of the chosen file is stored in the settings file with native separators.
    QCOMPARE(ReadIniValue(SettingsFilePath(), "Browse", "Folder"), QDir::toNativeSeparators(folder));

    // The next Browse starts where the last file was chosen, even when it was cancelled in between.
    for (int time = 0; time < 2; ++time) {
      WhenShown<QFileDialog>(&setup.screen, asked, [&](QFileDialog* dialog) {
        QCOMPARE(dialog->directory().absolutePath(), folder);
        dialog->reject();
      });
      setup.click(control::setup::Browse);
      QVERIFY(asked);
    }

    // A remembered folder that has gone gives way to the documents folder.
    QVERIFY(QDir(folder).removeRecursively());
    WhenShown<QFileDialog>(&setup.screen, asked, [&](QFileDialog* dialog) {
      QCOMPARE(dialog->directory().absolutePath(), documents);
      dialog->reject();
    });
    setup.click(control::setup::Browse);
    QVERIFY(asked);
    QVERIFY(setup.env.messages.isEmpty());
  }

  void websiteCancelled() {
    Setup setup;
    setup.showLesson(1, {"L", "", 0, {}, {}});
    setup.browse(setup.picture("Leaf.png"));
    bool asked = false;
    WhenShown<InputBox>(&setup.screen, asked, [](InputBox* box) {
      QTest::keyClicks(box->answerEdit(), "www.example.org");
      QTest::mouseClick(box->cancelButton(), Qt::LeftButton);
    });
    setup.click(control::setup::AddWebsite);
    QVERIFY(asked);
    QCOMPARE(App().work.lesson.entries.size(), 0u);
    QVERIFY(setup.shown(control::playlist::FilePanel));  // cancelling changes nothing on the screen
  }

  void newLesson_data() {
    QTest::addColumn<bool>("lessonBefore");
    QTest::addColumn<bool>("confirmed");
    // Afterwards: the lesson shown, the entries in its grid, the messages' texts; the file of the
    // new lesson's number (its size, -1 for none) and how many entries lesson 1's file holds.
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("banner");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("said");
    QTest::addColumn<int>("newNumber");
    QTest::addColumn<int>("newFileSize");
    QTest::addColumn<int>("firstFileEntries");
    // Confirmed: lesson 2 is made header-only, and lesson 1's file now holds both entries,
    // including the one added in memory.
    QTest::newRow("confirmed") << true << true << 2 << "Second" << QStringList() << QStringList() << 2
                               << HeaderSize << 2;
    // Cancelled: lesson 1 stays current, no file 2 exists (-1), yet lesson 1 was still written
    // with both entries before the dialog.
    QTest::newRow("cancelled") << true << false << 1 << "First" << QStringList{"a.pdf", "b.pdf"}
                               << QStringList{"A new lesson has not been added."} << 2 << -1 << 2;
    // With no lesson before, the new lesson takes number 1, so file 1 is the new, empty one.
    QTest::newRow("first lesson of all")
        << false << true << 1 << "Second" << QStringList() << QStringList() << 1 << HeaderSize << 0;
  }
  void newLesson() {
    QFETCH(bool, lessonBefore);
    QFETCH(bool, confirmed);
    QFETCH(int, current);
    QFETCH(QString, banner);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, said);
    QFETCH(int, newNumber);
    QFETCH(int, newFileSize);
    QFETCH(int, firstFileEntries);
    Setup setup;
    if (lessonBefore) {
      setup.showLesson(1, {"First", "", 0, {"a.pdf"}, {"/x/a.pdf"}});
      // Not yet written: New lesson writes it before the new one is made.
      setup.browse(setup.env.makeFile("b.pdf"));
      setup.click(control::setup::Add);
    } else {
      // The screen is shown without writing a lesson, so number 0 remains and the grid is hidden.
      setup.screen.show();
      QVERIFY(!setup.shown(control::playlist::Grid));
      QCOMPARE(App().work.number, 0);
    }
    bool asked = false;
    // `confirmed` is captured by value, because the dialog only appears later, during the
    // NewLesson click.
    WhenShown<LessonOverviewDialog>(&setup.screen, asked, [confirmed](LessonOverviewDialog* dialog) {
      QCOMPARE(dialog->nameEdit()->text(), QString());
      // Returning the void call both clicks Cancel and leaves the lambda before it types a name.
      if (!confirmed) return QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
      QTest::keyClicks(dialog->nameEdit(), "Second");
      QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    });
    setup.click(control::setup::NewLesson);
    QVERIFY(asked);
    // The entries in lesson 1's file are counted in every row, since New lesson writes the current
    // lesson whatever the answer.
    QCOMPARE(EntriesInFile(setup.env.readBytes(1)).size(), firstFileEntries);
    QCOMPARE(App().work.number, current);
    QVERIFY(setup.text(control::playlist::Banner).contains(banner));
    // The grid is shown in every row, even after a cancel or when it was hidden before.
    QVERIFY(setup.shown(control::playlist::Grid));
    QStringList shown;
    for (int row = 1; row <= setup.grid()->rowCount(); ++row) shown << setup.cell(row, 4);
    QCOMPARE(shown, entries);
    QStringList texts;
    for (const platform::Message& m : setup.env.messages) texts << m.content;
    QCOMPARE(texts, said);
    const QFileInfo made(setup.env.lessonPath(newNumber));
    // -1 stands for "no file", so one comparison covers both the size and the absence.
    QCOMPARE(made.exists() ? made.size() : -1, qint64(newFileSize));
  }

  void deleteLesson_data() {
    QTest::addColumn<platform::Answer>("answer");
    QTest::addColumn<bool>("removable");
    QTest::newRow("No") << platform::Answer::No << true;
    QTest::newRow("Yes") << platform::Answer::Yes << true;
    QTest::newRow("Yes, but the file cannot be removed") << platform::Answer::Yes << false;
  }
  void deleteLesson() {
    QFETCH(platform::Answer, answer);
    QFETCH(bool, removable);
    Setup setup;
    // Lesson 2 exists so that deleting lesson 1 can be shown to leave other lessons alone.
    setup.env.writeLesson(2, {"Other", "", 0, {}, {}});
    setup.showLesson(1, {"Week 1", "", 0, {"a.pdf"}, {"/x/a.pdf"}});
    const QString file = setup.env.lessonPath(1);
    if (!removable) {
      // Root may remove any file: a folder with something in it is what cannot be removed.
      QVERIFY(QFile::remove(file));
      QVERIFY(QDir().mkpath(file));
      QFile inside(file + "/keep");
      // Opening for writing creates "keep" inside the folder, so the folder is not empty and
      // cannot be removed.
      QVERIFY(inside.open(QIODevice::WriteOnly));
    }
    // The queued answer replies to the Yes/No question that DeleteLesson asks.
    setup.env.answers << answer;
    setup.click(control::setup::DeleteLesson);
    // value(0) gives an empty message when nothing was asked, so the comparisons fail instead of
    // reading past the list.
    const platform::Message& question = setup.env.messages.value(0);
    QCOMPARE(question.instruction, QStringLiteral("About to Delete this Lesson ..."));
    QCOMPARE(question.content, QStringLiteral("Are you sure you wish to delete lesson 'Week 1' ?"));
    QCOMPARE(question.buttons, platform::Buttons::YesNo);
    QCOMPARE(question.kind, platform::MessageKind::Question);
    // Enter never deletes a whole lesson: No is the default.
    QCOMPARE(question.defaultButton, platform::Answer::No);
    if (answer == platform::Answer::No) {
      QCOMPARE(setup.env.messages.size(), 1);
      // One alert is counted for the question alone.
      QCOMPARE(setup.env.alerts, 1);
      QVERIFY(QFileInfo(file).isFile());
      QVERIFY(setup.screen.isVisible());
      QCOMPARE(App().work.number, 1);
    } else if (removable) {
      QCOMPARE(setup.env.messageTitles(), (QStringList{"About to Delete this Lesson ...", "Lesson Deleted"}));
      QCOMPARE(
          setup.env.messages[1].content,
          QStringLiteral("This lesson has now been deleted.  Click OK to return to the opening screen."));
      QCOMPARE(setup.env.messages[1].kind, platform::MessageKind::Plain);
      QCOMPARE(setup.env.alerts, 2);
      QVERIFY(!QFileInfo::exists(file));
      QVERIFY(QFileInfo::exists(setup.env.lessonPath(2)));
      QCOMPARE(App().work.number, 0);
      QVERIFY(!setup.screen.isVisible());
      // After a deletion the screen closes with ModalNo, and the current number is reset to 0.
      QCOMPARE(setup.screen.result(), platform::ModalNo);
    } else {
      QCOMPARE(setup.env.messageTitles(),
               (QStringList{"About to Delete this Lesson ...", "Lesson not deleted"}));
      QVERIFY(setup.env.messages[1].content.contains("'Week 1' could not be deleted"));
      // The error names the path that could not be removed, with native separators.
      QVERIFY(setup.env.messages[1].content.contains(QDir::toNativeSeparators(file)));
      QCOMPARE(setup.env.messages[1].kind, platform::MessageKind::Error);
      QCOMPARE(App().work.number, 1);
      QVERIFY(setup.screen.isVisible());
      // A failed delete leaves the screen and its play-list as they were.
      QCOMPARE(setup.cell(1, 4), QStringLiteral("a.pdf"));
    }
  }

  // The lesson was saved on another computer while it was changed here: the save asks, and Keep both
  // leaves the other computer's lesson where it is and saves this one under the next free number,
  // which the screen goes on with.
  void saveAfterAnotherComputerSavedAsks_data() {
    QTest::addColumn<platform::Answer>("answer");
    QTest::addColumn<int>("ourNumber");
    // Keep both is the No answer and Replace it the Yes answer, as the captions checked below
    // show.
    QTest::newRow("Keep both") << platform::Answer::No << 2;
    QTest::newRow("Replace it") << platform::Answer::Yes << 1;
  }
  void saveAfterAnotherComputerSavedAsks() {
    QFETCH(platform::Answer, answer);
    QFETCH(int, ourNumber);
    Setup setup;
    // Lesson 1 is shown, so its two entries are in memory.
    setup.showLesson(1, {"Week 1", "", 0, {"a.pdf", "b.pdf"}, {"/x/a.pdf", "/x/b.pdf"}});
    // The file is then overwritten behind the screen's back, as a save from another computer would
    // leave it.
    setup.env.writeLesson(1, {"Week 1, staff room", "", 0, {"c.pdf"}, {"/x/c.pdf"}});
    const QByteArray theirs = setup.env.readBytes(1);
    setup.clickRow(1);
    // The first Yes confirms deleting the entry. The second answer replies to the question about
    // the other computer.
    setup.env.answers << platform::Answer::Yes << answer;
    setup.click(control::playlist::DeleteEntry);
    // Close saves the lesson, and the save finds the file changed since it was read.
    setup.click(control::playlist::Close);
    QCOMPARE(setup.env.messages.size(), 2);  // deleting the entry, then saving
    const platform::Message& question = setup.env.messages[1];
    QCOMPARE(question.instruction, QStringLiteral("This lesson was changed on another computer"));
    QCOMPARE(question.captions.value(platform::Answer::Yes), QStringLiteral("Replace it"));
    QCOMPARE(question.captions.value(platform::Answer::No), QStringLiteral("Keep both"));
    QCOMPARE(question.defaultButton, platform::Answer::No);
    QVERIFY2(question.content.startsWith("Lesson 1, \"Week 1\", was saved on another computer at "),
             qPrintable(question.content));
    // The question names lesson 2 in both rows, because it describes the Keep both outcome before
    // either is chosen.
    QVERIFY2(question.content.contains("yours is saved as lesson 2"), qPrintable(question.content));
    QCOMPARE(App().work.number, ourNumber);
    // Entries come back as "title|path". Our lesson, under whichever number, holds only b.pdf
    // after the deletion.
    QCOMPARE(EntriesInFile(setup.env.readBytes(ourNumber)), QStringList{"b.pdf|/x/b.pdf"});
    // With Keep both, the other computer's file is left byte for byte.
    if (ourNumber == 2) QCOMPARE(setup.env.readBytes(1), theirs);
    QVERIFY(!setup.screen.isVisible());
  }

  // With no lesson at all there is nothing to delete, and the teacher is told so.
  void deleteWithoutALesson() {
    Setup setup;
    setup.screen.show();
    QCOMPARE(App().work.number, 0);
    setup.click(control::setup::DeleteLesson);
    QCOMPARE(setup.env.messageTitles(), QStringList{"No lesson to delete"});
    QVERIFY(setup.screen.isVisible());
  }

  // With no current lesson, Add and the website command add nothing and say how to go on; nothing
  // is counted, nothing carries over to the next showing, and a lesson made afterwards starts empty.
  void nothingAddedWithoutALesson_data() {
    QTest::addColumn<QByteArray>("how");
    QTest::newRow("no lesson file at all") << QByteArray("none");
    QTest::newRow("the only lesson file is empty") << QByteArray("empty file");
  }
  void nothingAddedWithoutALesson() {
    QFETCH(QByteArray, how);
    Setup setup;
    // An empty file 3 exists in one row, and no file at all in the other. Both must count as no
    // lesson.
    if (how == "empty file") setup.env.writeBytes(3, QByteArray());
    App().work.number = 3;
    setup.screen.show();
    // Showing falls back to 0, because lesson 3 cannot be read.
    QCOMPARE(App().work.number, 0);
    setup.browse(setup.env.makeFile("a.pdf"));
    setup.click(control::setup::Add);
    setup.click(control::setup::AddWebsite);
    // Add and the website command each refuse with the same title, and the website command does so
    // before any input box is shown.
    QCOMPARE(setup.env.messageTitles(), (QStringList{"No lesson to add to", "No lesson to add to"}));
    QVERIFY(setup.env.messages[0].content.startsWith("Please create or select a lesson first"));
    QCOMPARE(setup.env.messages[0].kind, platform::MessageKind::Warning);
    QCOMPARE(App().work.lesson.entries.size(), 0u);
    QCOMPARE(setup.text(control::playlist::Total), QStringLiteral("(0)"));

    bool asked = false;
    WhenShown<LessonOverviewDialog>(&setup.screen, asked, [](LessonOverviewDialog* dialog) {
      QTest::keyClicks(dialog->nameEdit(), "Rivers");
      QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    });
    setup.click(control::setup::NewLesson);
    QVERIFY(asked);
    // The new lesson starts empty, so the refused Add left nothing to carry over.
    QCOMPARE(setup.grid()->rowCount(), 0);
    // The file browsed before is still chosen, so Add now succeeds.
    setup.click(control::setup::Add);
    QCOMPARE(setup.grid()->rowCount(), 1);
    setup.click(control::playlist::Close);
    // Close saves the new lesson under whatever number it was given.
    QCOMPARE(EntriesInFile(setup.env.readBytes(App().work.number)).size(), 1);
  }

  // An empty lesson is saved as its header alone; the Run screen then opens on an empty play-list
  // and the opening screen's Run button is enabled.
  void saveAndRunAnEmptyLesson() {
    Setup setup;
    setup.showLesson(1, {"Week 1", "", 0, {"a.pdf", "b.pdf"}, {"/x/a.pdf", "/x/b.pdf"}});
    // The opening screen's Run button starts disabled here, and the empty save must enable it.
    QVERIFY(!App().opening->findChild<QPushButton*>(control::opening::Run)->isEnabled());
    for (int i = 0; i < 2; ++i) {
      // Row 1 is clicked each time, because deleting the first entry moves the second one up into
      // row 1.
      setup.clickRow(1);
      setup.env.answers << platform::Answer::Yes;
      setup.click(control::playlist::DeleteEntry);
    }
    QCOMPARE(App().work.lesson.entries.size(), 0u);
    bool ran = false;
    int rowsShown = -1;
    WhenShown<RunScreen>(&setup.screen, ran, [&rowsShown](RunScreen* run) {
      rowsShown = run->findChild<QTableWidget*>(control::playlist::Grid)->rowCount();
      QVERIFY(run->findChild<QTableWidget*>(control::playlist::Grid)->isVisible());
      // Space on an empty grid is the "playing an empty lesson" that must say nothing.
      QTest::keyClick(run->findChild<QTableWidget*>(control::playlist::Grid), Qt::Key_Space);
    });
    setup.click(control::setup::SaveAndRun);
    QVERIFY(ran);
    QCOMPARE(rowsShown, 0);
    // The saved file is the header alone.
    QCOMPARE(setup.env.readBytes(1).size(), HeaderSize);
    QVERIFY(App().opening->findChild<QPushButton*>(control::opening::Run)->isEnabled());
    QCOMPARE(setup.env.messages.size(), 2);  // the two questions; playing an empty lesson says nothing
    QCOMPARE(setup.text(control::playlist::Total), QStringLiteral("(0)"));
    QVERIFY(setup.screen.isVisible());
  }

  // Several files picked at once: the details of the first, then each added in order with the
  // checks of one file, and one message that sums up.
  void browseSeveral_data() {
    QTest::addColumn<int>("entriesBefore");
    QTest::addColumn<QStringList>(
        "picked");  // "!" marks a file gone before Add, "~" one with a path too long
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("named");
    QTest::newRow("all added") << 0 << QStringList{"Week1.pptx", "clip.mp4", "song.mp3"}
                               << QStringList{"Week1.pptx", "clip.mp4", "song.mp3"} << "Added to the lesson"
                               << QStringList{};
    QTest::newRow("one refused in the middle")
        << 1 << QStringList{"a.pdf", "~long.pdf", "c.odt"} << QStringList{"a.pdf", "c.odt"}
        << "Not everything added" << QStringList{"'long.pdf'", "longer than the 524 characters"};
    QTest::newRow("one gone since") << 0 << QStringList{"a.pdf", "!b.docx"} << QStringList{"a.pdf"}
                                    << "Not everything added" << QStringList{"'b.docx'", "no longer there"};
    // The lesson starts one short of MaxPlayEntries, so only the first pick fits, and the other
    // two are named together.
    QTest::newRow("the lesson fills up")
        << MaxPlayEntries - 1 << QStringList{"a.pdf", "b.pdf", "c.pdf"} << QStringList{"a.pdf"}
        << "Not everything added" << QStringList{"'b.pdf', 'c.pdf'", "The lesson is full"};
  }
  void browseSeveral() {
    QFETCH(int, entriesBefore);
    QFETCH(QStringList, picked);
    QFETCH(QStringList, added);
    QFETCH(QString, title);
    QFETCH(QStringList, named);
    Setup setup;
    LessonContent lesson{"L", "", 0, {}, {}};
    // Only titles are filled in, so the lesson has entriesBefore rows before the new files.
    for (int i = 0; i < entriesBefore; ++i) lesson.titles << QStringLiteral("e%1.pdf").arg(i);
    setup.showLesson(1, lesson);
    QStringList paths, gone;
    for (QString name : picked) {
      // The first character marks the case and is removed before the file is made.
      const bool vanishes = name.startsWith('!'), tooLong = name.startsWith('~');
      if (vanishes || tooLong) name.remove(0, 1);
      // The three folder names alone make 502 characters. With the file name and the environment's
      // folder added, the path passes the length that the message names.
      const QString folder =
          tooLong ? QString(200, 'f') + "/" + QString(200, 'g') + "/" + QString(100, 'h') : "Docs";
      paths << setup.env.makeFile(folder + "/" + name, 1500);
      if (vanishes) gone << paths.last();
    }
    // This hook replaces the multi-file dialog and returns every path at once.
    platform::hooks().chooseFiles = [&paths] { return paths; };
    setup.click(control::setup::Browse);
    QCOMPARE(setup.screen.chosenFileLine()->text(), paths.first());
    QCOMPARE(setup.text(control::setup::DetailName), QFileInfo(paths.first()).fileName());
    QVERIFY(setup.text(control::setup::DetailNotes)
                .contains(QStringLiteral("One of %1 files chosen").arg(picked.size())));
    // Files are removed after Browse but before Add, so Add must check each file again.
    for (const QString& file : gone) QVERIFY(QFile::remove(file));
    setup.click(control::setup::Add);

    // Only the newly added titles are compared, in the order they were picked.
    QCOMPARE(titlesInMemory().mid(entriesBefore), added);
    QCOMPARE(setup.grid()->rowCount(), entriesBefore + int(added.size()));
    QCOMPARE(setup.cell(entriesBefore + 1, 4), added.first());
    QCOMPARE(entryPath(entriesBefore), paths.first());
    QVERIFY(!setup.shown(control::playlist::FilePanel));
    QCOMPARE(setup.env.messageTitles(), QStringList{title});
    const platform::Message& summary = setup.env.messages[0];
    // A full success is Information, and any refusal makes the single summary a Warning.
    QCOMPARE(summary.kind,
             named.isEmpty() ? platform::MessageKind::Information : platform::MessageKind::Warning);
    QVERIFY2(summary.content.startsWith(
                 named.isEmpty() ? QStringLiteral("All %1 items").arg(picked.size())
                                 : QStringLiteral("%1 of the %2 items").arg(added.size()).arg(picked.size())),
             qPrintable(summary.content));
    for (const QString& text : named) QVERIFY2(summary.content.contains(text), qPrintable(summary.content));
  }

  // Files and links dropped on the play-list go in where they were dropped, with the same checks;
  // what cannot go in is named in one message.
  void drops_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QStringList>("named");
    QTest::newRow("two files on row 2")
        << "files" << 2 << QStringList{"a.pdf", "x.docx", "y.mp4", "b.pdf", "c.pdf"} << QStringList{};
    // Row 4 means the lower half of row 3, so the link is added after the last entry.
    QTest::newRow("a link below the last row")
        << "link" << 4 << QStringList{"a.pdf", "b.pdf", "c.pdf", "https://www.example.org/leaves"}
        << QStringList{};
    // Text holding an address, with blanks and a newline around it, is taken as a website, and its
    // title is the trimmed text.
    QTest::newRow("a link as text on row 1")
        << "text link" << 1 << QStringList{"www.example.org/maps", "a.pdf", "b.pdf", "c.pdf"}
        << QStringList{};
    // Of the three URLs only the existing file goes in. The folder and the vanished file are named
    // in one warning.
    QTest::newRow("a folder, a file, a vanished file")
        << "folder" << 3 << QStringList{"a.pdf", "b.pdf", "x.docx", "c.pdf"}
        << QStringList{"'Photos'", "Folders", "'gone.png'", "no longer there"};
    QTest::newRow("plain text") << "text" << 1 << QStringList{"a.pdf", "b.pdf", "c.pdf"}
                                << QStringList{"'hello there'", "neither a file nor a website address"};
  }
  void drops() {
    QFETCH(QString, what);
    QFETCH(int, row);
    QFETCH(QStringList, order);
    QFETCH(QStringList, named);
    Setup setup;
    setup.showLesson(1, {"L", "", 0, {"a.pdf", "b.pdf", "c.pdf"}, {"/x/a.pdf", "/x/b.pdf", "/x/c.pdf"}});
    // Row 3 is c.pdf. The later check finds c.pdf wherever the selected row has moved to.
    setup.clickRow(3);  // the highlight stays on its entry, however many go in above it
    auto* data = new QMimeData;
    const QString file = setup.env.makeFile("Drop/x.docx");
    if (what == "files") {
      data->setUrls({QUrl::fromLocalFile(file), QUrl::fromLocalFile(setup.env.makeFile("Drop/y.mp4"))});
    } else if (what == "link") {
      data->setUrls({QUrl("https://www.example.org/leaves")});
      // The link carries both a URL and the same text, and it must be added once.
      data->setText("https://www.example.org/leaves");
    } else if (what == "text link") {
      data->setText("  www.example.org/maps\n");
    } else if (what == "folder") {
      QVERIFY(QDir().mkpath(setup.env.folder() + "Photos"));
      // Photos is a real folder, named with a trailing slash, and gone.png is never made.
      data->setUrls({QUrl::fromLocalFile(setup.env.folder() + "Photos/"), QUrl::fromLocalFile(file),
                     QUrl::fromLocalFile(setup.env.folder() + "gone.png")});
    } else {
      data->setText("hello there");
    }
    // Rows 1 to 3 are dropped on their upper halves. A higher row means below the last row.
    const QPoint at = row <= 3 ? onRow(setup.grid(), row) : onRow(setup.grid(), 3, true);
    dropOn(setup.grid(), data, at);

    QCOMPARE(titlesInMemory(), order);
    QCOMPARE(setup.grid()->rowCount(), int(order.size()));
    for (int i = 0; i < order.size(); ++i) QCOMPARE(setup.cell(i + 1, 4), order[i]);
    // The first dropped file is at index 1, with its full path kept.
    if (what == "files") QCOMPARE(entryPath(1), file);
    QCOMPARE(setup.cell(setup.screen.selectedRow(), 4), QStringLiteral("c.pdf"));
    if (named.isEmpty()) {
      QCOMPARE(setup.env.messages.size(), 0);
    } else {
      QCOMPARE(setup.env.messages.size(), 1);
      QCOMPARE(setup.env.messages[0].kind, platform::MessageKind::Warning);
      for (const QString& text : named)
        QVERIFY2(setup.env.messages[0].content.contains(text), qPrintable(setup.env.messages[0].content));
    }
    // The file still holds three entries, so dropping changed memory only.
    QCOMPARE(setup.env.readBytes(1).size(), HeaderSize + 3 * EntrySize);  // memory only, as Add
  }

  // A row dragged to another place ends where Up or Down pressed as often would put it.
  void dragRow_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("button");
    // Moving row 2 to row 5 is three Down presses, which the test compares with one drag.
    QTest::newRow("2 to 5") << 2 << 5 << control::playlist::Down;
    QTest::newRow("5 to 2") << 5 << 2 << control::playlist::Up;
    QTest::newRow("6 to 1") << 6 << 1 << control::playlist::Up;
  }
  void dragRow() {
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, button);
    // The entries have titles only. Each title names its starting place, so "2.pdf" began in row
    // 2.
    const LessonContent lesson{"L", "", 0, {"1.pdf", "2.pdf", "3.pdf", "4.pdf", "5.pdf", "6.pdf"}, {}};
    QStringList byButtons;
    {
      Setup setup;
      setup.showLesson(1, lesson);
      setup.clickRow(from);
      // One press for each row of distance: from 6 to 1 is five Up presses.
      for (int i = 0; i < qAbs(to - from); ++i) setup.click(qPrintable(button));
      byButtons = titlesInMemory();
    }
    Setup setup;
    setup.showLesson(1, lesson);
    setup.clickRow(from);
    // Dropped on the upper half of the row above, or the lower half of the row below, as the line shows.
    const QPoint at = to > from ? onRow(setup.grid(), to, true) : onRow(setup.grid(), to);
    // rowData is the grid's own row-drag data, which dropOn expects to be moved, not copied.
    dropOn(setup.grid(), PlayListDrops::rowData(from), at);
    QCOMPARE(titlesInMemory(), byButtons);
    // Worked example for 2 to 5: the row that began as 2.pdf ends in row 5, with the selection and
    // highlight on it.
    QCOMPARE(setup.cell(to, 4), QStringLiteral("%1.pdf").arg(from));
    QCOMPARE(setup.screen.selectedRow(), to);
    QCOMPARE(Highlighted(&setup.screen), to);
    QCOMPARE(setup.env.messages.size(), 0);
  }

  // The drops watch the grid's viewport, which still gets events while the grid is being destroyed
  // (as the Setup screen closes, or a grid that is a window of its own is deactivated on its way
  // out): by then the grid is only half an object, and asking it anything is undefined. The
  // sanitizer build (make sanitize) fails here on such a call.
  void gridDestroyedAfterADrag_data() {
    QTest::addColumn<bool>("ownWindow");
    QTest::newRow("grid inside a screen") << false;
    QTest::newRow("grid that is its own window") << true;
  }
  void gridDestroyedAfterADrag() {
    QFETCH(bool, ownWindow);
    // The screen is created bare, with no Setup, so only the grid and its drop watcher are
    // involved.
    auto* screen = new QWidget;
    // With no parent the grid is a window of its own. Otherwise it is a child that the screen
    // deletes.
    auto* grid = new QTableWidget(3, 5, ownWindow ? nullptr : screen);
    // The watcher is the grid's child, so it is destroyed along with the grid.
    auto* drops = new PlayListDrops(grid);
    QList<QPair<int, int>> dragged;
    // The lambda records each rowDragged signal as a (from, to) pair.
    connect(drops, &PlayListDrops::rowDragged, [&dragged](int from, int to) { dragged.append({from, to}); });
    grid->show();
    screen->show();
    // Waiting until the grid is exposed lets the viewport get the drag events as a shown window
    // would.
    QVERIFY(QTest::qWaitForWindowExposed(grid));
    // Row 1 dropped on the lower half of row 3 reports the move as (1, 3).
    dropOn(grid, PlayListDrops::rowData(1), onRow(grid, 3, true));
    QCOMPARE(dragged, (QList<QPair<int, int>>{{1, 3}}));
    // QPointer turns null when the watcher is destroyed, which shows the watcher went with its
    // grid.
    QPointer<PlayListDrops> watching = drops;
    // A grid that is its own window is not the screen's child, so it must be deleted by itself.
    if (ownWindow) delete grid;
    delete screen;
    QVERIFY(watching.isNull());
  }

  // An address the lesson cannot store is refused while the input box stays open with the text,
  // which the teacher mends and sends again.
  void refusedAddressKeepsTheBoxOpen() {
    Setup setup;
    setup.showLesson(1, {"L", "", 0, {}, {}});
    bool asked = false;
    WhenShown<InputBox>(&setup.screen, asked, [&setup](InputBox* box) {
      // 276 characters, but 544 bytes: Cyrillic letters take two each in a lesson.
      const QString typed = QStringLiteral("www.example.org/") + QString(260, QChar(0x0416));
      box->answerEdit()->setText(typed);  // pasted: a key press holds only what a keyboard types
      QTest::keyClick(box->answerEdit(), Qt::Key_Return);
      QVERIFY(box->isVisible());
      QCOMPARE(box->answerEdit()->text(), typed);
      QCOMPARE(box->focusWidget(), box->answerEdit());
      QCOMPARE(setup.env.messageTitles(), QStringList{"Website address too long"});
      box->answerEdit()->setText(QStringLiteral("www.example.org/"));
      QTest::keyClicks(box->answerEdit(), "maths");
      QTest::mouseClick(box->okButton(), Qt::LeftButton);
      QVERIFY(!box->isVisible());
    });
    setup.click(control::setup::AddWebsite);
    QVERIFY(asked);
    QCOMPARE(App().work.lesson.entries.size(), 1u);
    QCOMPARE(entryPath(0), QStringLiteral("https://www.example.org/maths"));
    // The only message is the earlier refusal; the accepted address adds none.
    QCOMPARE(setup.env.messages.size(), 1);
  }

  // What a lesson cannot store is refused with a message, and nothing is added.
  void refusals_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("title");
    QTest::newRow("401st file") << "full file"
                                << "Lesson is full";
    QTest::newRow("401st website") << "full website"
                                   << "Lesson is full";
    QTest::newRow("path too long") << "long path"
                                   << "File name too long";
    QTest::newRow("path too long in its bytes") << "long path in another script"
                                                << "File name too long";
    QTest::newRow("address too long in its bytes") << "long website in another script"
                                                   << "Website address too long";
  }
  void refusals() {
    QFETCH(QString, how);
    QFETCH(QString, title);
    Setup setup;
    LessonContent lesson{"Big", "", 0, {}, {}};
    // The lesson is filled to MaxPlayEntries, so any addition is one past the limit.
    if (how.startsWith("full"))
      for (int i = 0; i < MaxPlayEntries; ++i) lesson.titles << QStringLiteral("e%1.pdf").arg(i);
    setup.showLesson(1, lesson);
    // The count is recorded before the attempt, so the checks below show that nothing changed in
    // memory, in the grid or in the file.
    const uint32_t count = App().work.lesson.entries.size();
    bool asked = false;
    if (how == "full file") {
      setup.browse(setup.env.makeFile("a.pdf"));
      setup.click(control::setup::Add);
    } else if (how == "full website") {
      setup.click(control::setup::AddWebsite);  // refused before the input box is shown
    } else if (how == "long path") {
      const QString folder = QString(200, 'f');
      // Worked example: 200 + 1 + 200 + 1 + 150 + 4 gives 556 characters, before the environment's
      // folder is added.
      const QString path = setup.env.makeFile(folder + "/" + folder + "/" + QString(150, 'n') + ".pdf");
      QVERIFY(QFileInfo::exists(path));
      setup.browse(path);
      setup.click(control::setup::Add);
    } else if (how == "long path in another script") {
      // About 270 characters, over 524 bytes; each folder's name within the file system's 255 bytes.
      const QString folder = QString(120, QChar(0x0416));
      const QString path =
          setup.env.makeFile(folder + "/" + folder + "/" + QString(20, QChar(0x0416)) + ".pdf");
      QVERIFY(QFileInfo::exists(path));
      setup.browse(path);
      QVERIFY(setup.shown(control::playlist::FilePanel));  // it can be looked at, just not added
      setup.click(control::setup::Add);
    } else {
      // The box is answered before the click, because it appears during the click. 19 ASCII bytes
      // plus 200 three-byte characters give 619 bytes in 219 characters.
      answerInputBox(setup, asked, QStringLiteral("https://example.jp/") + QString(200, QChar(0x4F8B)));
      setup.click(control::setup::AddWebsite);
      QVERIFY(asked);
    }
    QCOMPARE(setup.env.messageTitles(), QStringList{title});
    QCOMPARE(setup.env.messages[0].kind, platform::MessageKind::Warning);
    QVERIFY(!setup.env.messages[0].content.isEmpty());
    QCOMPARE(App().work.lesson.entries.size(), count);
    QCOMPARE(setup.grid()->rowCount(), int(count));
    // The file is still header plus `count` entries, so a refusal writes nothing.
    QCOMPARE(setup.env.readBytes(1).size(), HeaderSize + EntrySize * int(count));
  }
};

int main(int argc, char** argv) {
  // The application object is made by hand with the program's own application class, instead of
  // through a QtTest main macro.
  OrvaneApplication app(argc, argv);
  TestSetupScreen test;
  // qExec runs each private slot, running each _data slot before the test slot of the same name.
  return QTest::qExec(&test, argc, argv);
}
#include "test_setup_screen.moc"
