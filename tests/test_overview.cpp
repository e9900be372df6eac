// The lesson overview dialog, AskLessonOverview and CreateNewLesson: both modes, OK, Cancel, a
// blank name, texts a lesson cannot store, the colour list, the categories offered, a full library.
#include "ControlNames.h"
#include "HtmlComboBox.h"
#include "HtmlItemDelegate.h"
#include "LessonImage.h"
#include "LessonOverview.h"
#include "LessonOverviewDialog.h"
#include "LessonStore.h"
#include "LibraryGrid.h"
#include "LibraryWindow.h"
#include "Screens.h"
#include "support/LessonScreens.h"
#include "support/TestEnvironment.h"
#include "support/WhenModal.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <cstring>
#include <functional>

namespace {
// Asks as the screens do, and puts the answer into the lesson in memory as they do.
std::optional<LessonOverview> askAndApply(OverviewMode mode, const LessonOverview& initial) {
  // AskLessonOverview gives no answer when the dialog is closed by Cancel, the close box or
  // Escape, or when a blank name is refused. SetOverview runs only on an answer, so without one
  // the header in memory stays byte for byte as it was, which the Snapshot checks rely on.
  std::optional<LessonOverview> answer = AskLessonOverview(nullptr, mode, initial);
  if (answer) SetOverview(App().work.lesson, *answer);
  return answer;
}

// What the change mode starts from: the current lesson as its file holds it.
LessonOverview currentOnFile() {
  // Reads the file numbered App().work.number into App().work.lesson before taking its overview,
  // so change mode starts from the file and not from memory; each caller sets App().work.number
  // first.
  ReadWorkingLesson(App().work.number);
  return OverviewOf(App().work.lesson);
}

// Picks a colour the way the teacher does: open the list, click the item.
void chooseColour(QComboBox* combo, int index) {
  // Goes through the popup and a mouse click, not setCurrentIndex, so the choice takes the same
  // path as a teacher's click. The first wait lets the popup appear; the second makes sure it has
  // closed before the caller reads a palette or presses OK.
  combo->showPopup();
  QAbstractItemView* view = combo->view();
  QTRY_VERIFY(view->isVisible());
  // visualRect is in viewport coordinates, which is why the click is sent to view->viewport() and
  // not to the view itself.
  const QRect item = view->visualRect(view->model()->index(index, 0));
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
  QTRY_VERIFY(!view->isVisible());
}

// Item texts in index order, markup and all, so comparing with ColourItems checks both the order
// and the raw HTML of every entry.
QStringList comboItems(const QComboBox* combo) {
  QStringList items;
  for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
  return items;
}

// Exact RGB matches only, alpha ignored through rgb(); used with black to show that no markup is
// painted as plain text.
int pixelsOf(const QImage& image, const QColor& colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y).rgb() == colour.rgb()) ++count;
  return count;
}

// Text is drawn smoothed, so few pixels carry the exact colour: the darkest one, the core of a
// stroke, must be close to it.
bool inkIs(const QImage& image, const QColor& colour) {
  // Starts from white, the fill of every image passed in, so an image with nothing darker leaves
  // darkest white. Darkness is the plain sum of the three channels; on a tie the first pixel found
  // is kept.
  QColor darkest = Qt::white;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() + c.green() + c.blue() < darkest.red() + darkest.green() + darkest.blue()) darkest = c;
    }
  // Each channel may be off by at most 32: against #A65300, a darkest pixel of #B04A10 passes (off
  // by 10, 9 and 16), while #D05300 fails on red, off by 42.
  const bool close = std::abs(darkest.red() - colour.red()) <= 32 &&
                     std::abs(darkest.green() - colour.green()) <= 32 &&
                     std::abs(darkest.blue() - colour.blue()) <= 32;
  // Logs both colours, since the caller's QVERIFY2 only carries the item's markup.
  if (!close) qWarning("darkest %s, expected %s", qPrintable(darkest.name()), qPrintable(colour.name()));
  return close;
}

// Compares every byte of a LessonHeader with memcmp, so a change to any field, even one a test
// does not name, fails the comparison; Snapshot{} starts it zeroed.
struct Snapshot {
  LessonHeader header;
  bool operator==(const LessonHeader& other) const {
    return std::memcmp(&header, &other, sizeof header) == 0;
  }
};

// Writes a lesson file with entries titles numbered from 1 after the name: "Volcanoes" with 4
// entries gives "Volcanoes 1" to "Volcanoes 4", and entry index 3 is "Volcanoes 4".
void writeLesson(TestEnvironment& env, int number, const QString& name, const QString& category, int colour,
                 int entries = 0) {
  QStringList titles;
  for (int i = 0; i < entries; ++i) titles << QStringLiteral("%1 %2").arg(name).arg(i + 1);
  env.writeLesson(number, {name, category, colour, titles, {}});
}

// The 13 items of the colour box in index order, each HTML with a named or a hex colour; the index
// is the number a lesson stores as its colour.
const QStringList ColourItems = {
    "<FONT color=\"clMaroon\">Maroon</FONT>",     "<FONT color=\"#010000\">Black</FONT>",
    "<FONT color=\"clGreen\">Green</FONT>",       "<FONT color=\"clNavy\">Dark blue</FONT>",
    "<FONT color=\"clBlue\">Blue</FONT>",         "<FONT color=\"clPurple\">Purple</FONT>",
    "<FONT color=\"clTeal\">Turquoise</FONT>",    "<FONT color=\"#CA0000\">Red</FONT>",
    "<FONT color=\"#A65300\">Orange</FONT>",      "<FONT color=\"clOlive\">Gold</FONT>",
    "<FONT color=\"#55758C\">Grey</FONT>",        "<FONT color=\"#0080C0\">Pale blue</FONT>",
    "<FONT color=\"#A80054\">Pale purple</FONT>",
};
// The RGB each ColourItems entry at the same index should paint; named colours resolve to these,
// e.g. clTeal at index 6 to #008080.
const QStringList ColourValues = {"#800000", "#010000", "#008000", "#000080", "#0000ff", "#800080", "#008080",
                                  "#ca0000", "#a65300", "#808000", "#55758c", "#0080c0", "#a80054"};
}  // namespace

class TestOverview : public QObject {
  Q_OBJECT
 private slots:
  // Checks the dialog's title, size, background, label texts, which boxes are editable, bold
  // fields and that focus starts in the name field.
  void dialogLook() {
    TestEnvironment env;
    LessonOverviewDialog dialog(nullptr, {});
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Lesson Overview"));
    QCOMPARE(dialog.size(), QSize(500, 245));  // its usual size; it may be made larger
    QVERIFY(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(dialog.palette().color(QPalette::Window), QColor(0xF0, 0xF0, 0xF0));
    QCOMPARE(dialog.findChild<QLabel*>(control::overview::Instruction)->text(),
             QStringLiteral(
                 "Enter a name for this lesson (and, optionally, place it in a 'Category' and/or give it "
                 "your own 'Colour')."));
    QCOMPARE(dialog.findChild<QLabel*>(control::overview::NameLabel)->text(), QStringLiteral("Lesson name:"));
    QCOMPARE(dialog.findChild<QLabel*>(control::overview::CategoryLabel)->text(),
             QStringLiteral("Category:   (OPTIONAL)"));
    QCOMPARE(dialog.findChild<QLabel*>(control::overview::CategoryHint)->text(),
             QStringLiteral("Pick from the drop-down list - or type a new category"));
    QCOMPARE(dialog.findChild<QLabel*>(control::overview::ColourLabel)->text(),
             QStringLiteral("Colour:   (OPTIONAL)"));
    auto* name = dialog.findChild<QLineEdit*>(control::overview::Name);
    auto* category = dialog.findChild<QComboBox*>(control::overview::Category);
    auto* colours = dialog.findChild<QComboBox*>(control::overview::Colour);
    QVERIFY(name && category && colours);
    QVERIFY(name->font().bold());
    QVERIFY(category->isEditable());
    QVERIFY(!colours->isEditable());
    QCOMPARE(dialog.findChild<QPushButton*>(control::overview::Ok)->text(), QStringLiteral("OK"));
    QVERIFY(dialog.findChild<QPushButton*>(control::overview::Ok)->font().bold());
    QCOMPARE(dialog.findChild<QPushButton*>(control::overview::Cancel)->text(), QStringLiteral("Cancel"));
    QCOMPARE(dialog.focusWidget(), name);
  }

  // Typing 105 characters keeps 100 and typing 45 into the category keeps 40; these limits count
  // characters as typed, while tooLongForItsFieldRefused checks the stored bytes.
  void fieldLimits() {
    TestEnvironment env;
    LessonOverviewDialog dialog(nullptr, {});
    dialog.show();
    QTest::keyClicks(dialog.nameEdit(), QString(105, 'n'));
    QCOMPARE(dialog.nameEdit()->text(), QString(100, 'n'));
    QTest::keyClicks(dialog.categoryBox()->lineEdit(), QString(45, 'c'));
    QCOMPARE(dialog.categoryBox()->currentText(), QString(40, 'c'));
  }

  void colourList() {
    TestEnvironment env;
    LessonOverviewDialog dialog(nullptr, {});
    dialog.show();
    QCOMPARE(comboItems(dialog.colourBox()), ColourItems);
    dialog.hide();
    // Hidden and shown again the box must hold 13 items, not 26, so the list is refilled on each
    // show.
    dialog.show();  // refilled, not added to
    QCOMPARE(dialog.colourBox()->count(), 13);
  }

  void colourItemsDrawnInTheirColours() {
    TestEnvironment env;
    LessonOverviewDialog dialog(nullptr, {});
    dialog.show();
    // Waits until the dialog is on screen so the view and its delegate are ready before they are
    // painted by hand.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QAbstractItemView* view = dialog.colourBox()->view();
    // Paints each item with the view's own delegate into a white 160 by 22 image, outside any
    // popup, so the check sees exactly what the delegate draws for that index.
    for (int i = 0; i < 13; ++i) {
      QStyleOptionViewItem option;
      option.initFrom(view);
      option.rect = QRect(0, 0, 160, 22);
      option.font = dialog.colourBox()->font();
      QImage image(160, 22, QImage::Format_RGB32);
      image.fill(Qt::white);
      QPainter painter(&image);
      view->itemDelegate()->paint(&painter, option, view->model()->index(i, 0));
      painter.end();
      QVERIFY2(inkIs(image, QColor(ColourValues[i])), qPrintable(ColourItems[i]));
      QCOMPARE(pixelsOf(image, QColor(Qt::black)), 0);  // the markup is not shown as text
    }
    // The closed box shows the chosen item the same way.
    chooseColour(dialog.colourBox(), 8);
    // Index 8 is Orange, #A65300. The grab is cropped 4 pixels inside the frame and 24 from the
    // right, so the arrow is left out and only the shown item's text is measured.
    const QImage box = dialog.colourBox()->grab().toImage();
    const QRect field =
        dialog.colourBox()->rect().adjusted(4, 4, -24, -4);  // inside the frame, left of the arrow
    QVERIFY(inkIs(box.copy(field), QColor(0xA6, 0x53, 0x00)));
    // Named colours are turned into hex and the rest of the markup is kept, here clTeal into
    // #008080.
    QCOMPARE(ResolveHtmlColours("<FONT color=\"clTeal\">Turquoise</FONT>"),
             QStringLiteral("<FONT color=\"#008080\">Turquoise</FONT>"));
  }

  void newModeShowsCallerValuesAndOkStoresAnswers() {
    TestEnvironment env;
    // A lesson on file gives the category scan something to read; the values shown still come from
    // the caller in new mode.
    writeLesson(env, 1, "Volcanoes", "Geography", 8);
    WhenModalShows<LessonOverviewDialog>([](LessonOverviewDialog* dialog) {
      QCOMPARE(dialog->nameEdit()->text(), QStringLiteral("Rivers"));
      QCOMPARE(dialog->categoryBox()->currentText(), QStringLiteral("Geography"));
      // Colour 5 from the caller selects Purple, and the name field's text takes #800080.
      QCOMPARE(dialog->colourBox()->currentIndex(), 5);
      QCOMPARE(dialog->nameEdit()->palette().color(QPalette::Text), QColor(0x80, 0x00, 0x80));
      dialog->nameEdit()->clear();
      // Two trailing spaces are typed so the answer can show that nothing is trimmed.
      QTest::keyClicks(dialog->nameEdit(), "Rivers and streams  ");
      dialog->categoryBox()->lineEdit()->clear();
      QTest::keyClicks(dialog->categoryBox()->lineEdit(), "Water cycle");
      chooseColour(dialog->colourBox(), 11);
      QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    });
    const auto answer = askAndApply(OverviewMode::NewLesson, {"Rivers", "Geography", 5});
    QVERIFY(answer);
    QCOMPARE(answer->name, QStringLiteral("Rivers and streams  "));  // as typed, no trimming
    QCOMPARE(answer->category, QStringLiteral("Water cycle"));
    QCOMPARE(answer->colour, 11);
    // The header fields are C strings in the lesson record, compared as bytes after SetOverview.
    QCOMPARE(QByteArray(RecordOf(App().work.lesson)->header.name), QByteArray("Rivers and streams  "));
    QCOMPARE(QByteArray(RecordOf(App().work.lesson)->header.category), QByteArray("Water cycle"));
    QCOMPARE(int(App().work.lesson.colour), 11);
    QVERIFY(env.messages.isEmpty());
  }

  void changeModeShowsTheFile() {
    TestEnvironment env;
    // Lesson 5 has the highest number, another name and 2 entries; the category scan reads it, and
    // afterwards memory must still hold lesson 2 with its 4 entries.
    writeLesson(env, 2, "Volcanoes", "Geography", 8, 4);
    writeLesson(env, 5, "Highest", "Other", 1, 2);
    App().work.number = 2;
    WhenModalShows<LessonOverviewDialog>([](LessonOverviewDialog* dialog) {
      QCOMPARE(dialog->nameEdit()->text(), QStringLiteral("Volcanoes"));
      QCOMPARE(dialog->categoryBox()->currentText(), QStringLiteral("Geography"));
      QCOMPARE(dialog->colourBox()->currentIndex(), 8);
      // The chosen colour also colours the category's line edit, here Orange for colour 8.
      QCOMPARE(dialog->categoryBox()->lineEdit()->palette().color(QPalette::Text), QColor(0xA6, 0x53, 0x00));
      QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    });
    const auto answer = askAndApply(OverviewMode::ChangeLesson, currentOnFile());
    QVERIFY(answer);
    QCOMPARE(answer->name, QStringLiteral("Volcanoes"));
    QCOMPARE(answer->category, QStringLiteral("Geography"));
    QCOMPARE(answer->colour, 8);
    // The scan of the categories leaves the lesson in memory alone: its own entries, not the
    // highest's.
    QCOMPARE(QByteArray(RecordOf(App().work.lesson)->header.name), QByteArray("Volcanoes"));
    QCOMPARE(App().work.lesson.entries.size(), 4u);
    QCOMPARE(QByteArray(RecordOf(App().work.lesson)->entries[3].title), QByteArray("Volcanoes 4"));
  }

  void emptyCategoryStoredAsOneSpace() {
    TestEnvironment env;
    // A lesson with no category shows an empty box; OK stores one space, and the library then
    // lists it under the no-category heading.
    writeLesson(env, 1, "Welcome", "", 0);
    App().work.number = 1;
    WhenModalShows<LessonOverviewDialog>([](LessonOverviewDialog* dialog) {
      QCOMPARE(dialog->categoryBox()->currentText(), QString());
      QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    });
    const auto answer = askAndApply(OverviewMode::ChangeLesson, currentOnFile());
    QVERIFY(answer);
    QCOMPARE(answer->category, QStringLiteral(" "));
    QCOMPARE(QByteArray(RecordOf(App().work.lesson)->header.category), QByteArray(" "));
    QVERIFY(SaveLesson(1, App().work.lesson).ok());
    LibraryWindow library;
    library.fillLibrary();
    QCOMPARE(library.lessonGrid()->topLevelItem(0)->text(0), QStringLiteral(" - No specific category (1)"));
  }

  void noColourChosenGivesMaroon() {
    TestEnvironment env;
    WhenModalShows<LessonOverviewDialog>([](LessonOverviewDialog* dialog) {
      // Colour 20 lies outside 0 to 12, so no item is selected, the name is drawn in maroon, and
      // OK answers 0.
      QCOMPARE(dialog->colourBox()->currentIndex(), -1);
      QCOMPARE(dialog->nameEdit()->palette().color(QPalette::Text), QColor(0x80, 0x00, 0x00));
      QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    });
    // Set to 9 beforehand, so reading 0 afterwards proves SetOverview wrote the colour.
    App().work.lesson.colour = 9;
    const auto answer = askAndApply(OverviewMode::NewLesson, {"Lesson", "", 20});
    QVERIFY(answer);
    QCOMPARE(answer->colour, 0);
    QCOMPARE(int(App().work.lesson.colour), 0);
  }

  void nameOfSpacesIsAName() {
    TestEnvironment env;
    WhenModalShows<LessonOverviewDialog>(
        [](LessonOverviewDialog* dialog) { QTest::mouseClick(dialog->okButton(), Qt::LeftButton); });
    // Three spaces are not a blank name here: they are taken without a message and stored as they
    // are.
    QVERIFY(askAndApply(OverviewMode::NewLesson, {"   ", "", 0}));
    QCOMPARE(QByteArray(RecordOf(App().work.lesson)->header.name), QByteArray("   "));
    QVERIFY(env.messages.isEmpty());
  }

  void cancelWritesNothing_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QStringList>("said");  // the messages' texts
    // Six rows: new mode and change mode, each closed three ways; only new mode expects a message,
    // that no lesson was added.
    const QList<std::pair<int, QStringList>> modes = {{0, {"A new lesson has not been added."}}, {1, {}}};
    for (const auto& [mode, said] : modes)
      for (const char* how : {"Cancel", "close box", "Escape"})
        QTest::newRow(qPrintable(QStringLiteral("mode %1, %2").arg(mode).arg(how)))
            << mode << QString(how) << said;
  }
  void cancelWritesNothing() {
    QFETCH(int, mode);
    QFETCH(QString, how);
    QFETCH(QStringList, said);
    TestEnvironment env;
    writeLesson(env, 1, "Volcanoes", "Geography", 8);
    App().work.number = 1;
    // Taken inside the callback, after the categories have been scanned, so the later comparison
    // covers only what closing the dialog does.
    Snapshot shown{};
    WhenModalShows<LessonOverviewDialog>([&](LessonOverviewDialog* dialog) {
      shown.header = RecordOf(App().work.lesson)->header;
      QTest::keyClicks(dialog->nameEdit(), " and lava");
      chooseColour(dialog->colourBox(), 6);
      if (how == "Cancel")
        QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
      else if (how == "close box")
        dialog->close();
      else
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    const LessonOverview onFile = currentOnFile();
    // In new mode the start is "Volcanoes" with no category; the typed " and lava" and colour 6
    // must both be lost.
    const LessonOverview initial = mode == 1 ? onFile : LessonOverview{"Volcanoes", "", 0};
    QVERIFY(!askAndApply(OverviewMode(mode), initial));
    QVERIFY(shown == RecordOf(App().work.lesson)->header);
    QCOMPARE(QByteArray(RecordOf(App().work.lesson)->header.name), QByteArray("Volcanoes"));
    QStringList texts;
    // Every message must be plain, with only an OK button and no instruction line.
    for (const platform::Message& m : env.messages) {
      texts << m.content;
      QCOMPARE(m.instruction, QString());
      QCOMPARE(m.buttons, platform::Buttons::Ok);
      QCOMPARE(m.kind, platform::MessageKind::Plain);
    }
    QCOMPARE(texts, said);
  }

  void blankNameLeavesHeaderAsItWas_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("name");  // of the lesson in memory afterwards
    QTest::addColumn<int>("messages");
    // A blank name is refused in both modes: new mode says so once, change mode says nothing, and
    // neither touches the header.
    QTest::newRow("new") << 0 << QByteArray("Volcanoes") << 1;
    QTest::newRow("change") << 1 << QByteArray("Volcanoes") << 0;
  }
  void blankNameLeavesHeaderAsItWas() {
    QFETCH(int, mode);
    QFETCH(QByteArray, name);
    QFETCH(int, messages);
    TestEnvironment env;
    writeLesson(env, 1, "Volcanoes", "Geography", 8, 2);
    writeLesson(env, 3, "Highest", "Other", 4, 5);
    App().work.number = 1;
    Snapshot shown{};
    WhenModalShows<LessonOverviewDialog>([&](LessonOverviewDialog* dialog) {
      shown.header = RecordOf(App().work.lesson)->header;
      dialog->nameEdit()->clear();
      // Category and colour are changed as well, so the snapshot would catch any partial write.
      dialog->categoryBox()->setEditText("Changed");
      chooseColour(dialog->colourBox(), 2);
      QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    });
    const LessonOverview onFile = currentOnFile();
    const LessonOverview initial = mode == 1 ? onFile : LessonOverview{};
    QVERIFY(!askAndApply(OverviewMode(mode), initial));
    QVERIFY(shown == RecordOf(App().work.lesson)->header);
    QCOMPARE(QByteArray(RecordOf(App().work.lesson)->header.name), name);
    QCOMPARE(env.messages.size(), messages);
  }

  // Any script is taken, and kept as typed through a save and a new reading.
  void anyScriptTaken_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("category");
    QTest::newRow("Greek name") << "\u03a9 and ohms"
                                << "Physics";
    QTest::newRow("arrow in name") << "Cause \u2192 effect"
                                   << "";
    QTest::newRow("emoji in name") << "Fun \U0001F600"
                                   << "";
    QTest::newRow("Polish category") << "Narty"
                                     << "\u015aport zimowy";
    QTest::newRow("Arabic both") << "\u0627\u0644\u0643\u0633\u0648\u0631"
                                 << "\u0631\u064a\u0627\u0636\u064a\u0627\u062a";
  }
  void anyScriptTaken() {
    QFETCH(QString, name);
    QFETCH(QString, category);
    TestEnvironment env;
    writeLesson(env, 1, "Volcanoes", "Geography", 8);
    App().work.number = 1;
    WhenModalShows<LessonOverviewDialog>([&](LessonOverviewDialog* dialog) {
      dialog->nameEdit()->setText(name);
      dialog->categoryBox()->setEditText(category);
      QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    });
    // Each text goes through change mode, a save and a new read, and must come back equal, name
    // and category alike.
    QVERIFY(askAndApply(OverviewMode::ChangeLesson, currentOnFile()));
    QCOMPARE(env.messages.size(), 0);
    QVERIFY(SaveLesson(1, App().work.lesson).ok());
    const std::optional<Lesson> read = ReadLesson(1);
    QVERIFY(read);
    QCOMPARE(read->name, name);
    QCOMPARE(read->category, category);  // the " " of no category is read back as none, as always
  }

  // A field's room is counted in bytes: two to four for a letter beyond Windows-1252. Too long a text
  // is refused with how much fits, and the dialog stays open on the field.
  void tooLongForItsFieldRefused_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("room");
    // The stored size is the UTF-8 byte count: 51 letters of two bytes each take 102 bytes, over
    // 100, and 50 take exactly 100. 21 two-byte letters take 42, over 40, and 20 take 40.
    QTest::newRow("51 Greek letters") << QString(51, QChar(0x03A9)) << "Physics"
                                      << "Name too long"
                                      << "room for 100 letters";
    QTest::newRow("21 Cyrillic letters") << "Skiing" << QString(21, QChar(0x0416)) << "Category too long"
                                         << "room for 40 letters";
  }
  void tooLongForItsFieldRefused() {
    QFETCH(QString, name);
    QFETCH(QString, category);
    QFETCH(QString, title);
    QFETCH(QString, room);
    TestEnvironment env;
    writeLesson(env, 1, "Volcanoes", "Geography", 8);
    App().work.number = 1;
    Snapshot shown{};
    bool stayedOpen = false;
    WhenModalShows<LessonOverviewDialog>([&](LessonOverviewDialog* dialog) {
      shown.header = RecordOf(App().work.lesson)->header;
      dialog->nameEdit()->setText(name);
      dialog->categoryBox()->setEditText(category);
      QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
      // Checked inside the callback right after the first OK: the dialog is still open and the
      // header has not been touched.
      QVERIFY(dialog->isVisible());
      QVERIFY(shown == RecordOf(App().work.lesson)->header);
      QWidget* field =
          title.startsWith("Name") ? static_cast<QWidget*>(dialog->nameEdit()) : dialog->categoryBox();
      // Focus may land on the combo's inner line edit, so either the field itself or one of its
      // children counts.
      QVERIFY(dialog->focusWidget() == field || field->isAncestorOf(dialog->focusWidget()));
      stayedOpen = true;
      // Shortened, it is taken.
      dialog->nameEdit()->setText(name.left(50));
      dialog->categoryBox()->setEditText(category.left(20));
      QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    });
    QVERIFY(askAndApply(OverviewMode::ChangeLesson, currentOnFile()));
    QVERIFY(stayedOpen);
    QCOMPARE(env.messages.size(), 1);
    QCOMPARE(env.messages[0].instruction, title);
    QVERIFY(env.messages[0].content.contains(room));
    const QString refused = title.startsWith("Name") ? name : category;
    // The message names the refused text's byte count, e.g. "takes 102." for the Greek row and
    // "takes 42." for the Cyrillic one.
    QVERIFY(env.messages[0].content.contains(QStringLiteral("takes %1.").arg(refused.toUtf8().size())));
    QCOMPARE(env.messages[0].kind, platform::MessageKind::Warning);
    QCOMPARE(App().work.lesson.name, name.left(50));
    QCOMPARE(App().work.lesson.category, category.left(20));
  }

  // What a lesson shows of Windows-1252 it can store again: the signs at 0x80..0x9F are their bytes.
  void windows1252SignsStored() {
    TestEnvironment env;
    // The raw header holds byte 0x96, which the dialog shows as U+2013. On OK, U+2019 and U+20AC
    // are stored back as their single Windows-1252 bytes 0x92 and 0x80.
    env.writeBytes(1, HeaderBytes("Fractions \x96 week 1", "Maths", 0));
    App().work.number = 1;
    WhenModalShows<LessonOverviewDialog>([&](LessonOverviewDialog* dialog) {
      QCOMPARE(dialog->nameEdit()->text(), QStringLiteral("Fractions \u2013 week 1"));
      dialog->categoryBox()->setEditText(QStringLiteral("Teacher\u2019s \u20ac"));
      QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    });
    QVERIFY(askAndApply(OverviewMode::ChangeLesson, currentOnFile()));
    QVERIFY(env.messages.isEmpty());
    QCOMPARE(QByteArray(RecordOf(App().work.lesson)->header.name), QByteArray("Fractions \x96 week 1"));
    QCOMPARE(QByteArray(RecordOf(App().work.lesson)->header.category), QByteArray("Teacher\x92s \x80"));
  }

  void categoriesInUseOffered() {
    TestEnvironment env;
    // Five lessons with a repeated Science, one blank, and both Art and art; the expected list
    // holds each text once, drops the blank, keeps both cases, and comes in the order Art,
    // Science, art.
    writeLesson(env, 1, "A", "Science", 0);
    writeLesson(env, 2, "B", "", 0);
    writeLesson(env, 3, "C", "Art", 0);
    writeLesson(env, 4, "D", "Science", 0);
    writeLesson(env, 5, "E", "art", 0);
    WhenModalShows<LessonOverviewDialog>([](LessonOverviewDialog* dialog) {
      QCOMPARE(comboItems(dialog->categoryBox()), (QStringList{"Art", "Science", "art"}));
      // The caller's category is shown as typed text even though it is not one of the items.
      QCOMPARE(dialog->categoryBox()->currentText(), QStringLiteral("Typed"));
      // Picking one from the list fills the box.
      dialog->categoryBox()->setCurrentIndex(1);
      QCOMPARE(dialog->categoryBox()->currentText(), QStringLiteral("Science"));
      dialog->nameEdit()->setText("New");
      QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    });
    // The caller's name is empty; the callback types "New" so OK is taken, and the category picked
    // from the list is stored.
    QVERIFY(askAndApply(OverviewMode::NewLesson, {"", "Typed", 0}));
    QCOMPARE(QByteArray(RecordOf(App().work.lesson)->header.category), QByteArray("Science"));
  }

  void colourFollowsTheList() {
    TestEnvironment env;
    WhenModalShows<LessonOverviewDialog>([](LessonOverviewDialog* dialog) {
      // Pairs of an item index and the name field's expected text colour; after each pick, the
      // category's line edit must match the name field.
      const QList<std::pair<int, QString>> choices = {
          {4, "#0000ff"}, {12, "#a80054"}, {1, "#000000"}, {0, "#800000"}};
      for (const auto& [i, rgb] : choices) {
        chooseColour(dialog->colourBox(), i);
        QCOMPARE(dialog->nameEdit()->palette().color(QPalette::Text).name(), rgb);
        QCOMPARE(dialog->categoryBox()->lineEdit()->palette().color(QPalette::Text),
                 dialog->nameEdit()->palette().color(QPalette::Text));
      }
      // With index 0 selected, Key Down moves to index 1 without opening the popup, and the colour
      // follows.
      QTest::keyClick(dialog->colourBox(), Qt::Key_Down);  // the keyboard counts too
      QCOMPARE(dialog->nameEdit()->palette().color(QPalette::Text).name(), QStringLiteral("#000000"));
      QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
    });
    // Called directly instead of through askAndApply, so Cancel gives no answer and nothing is
    // applied to memory.
    QVERIFY(!AskLessonOverview(nullptr, OverviewMode::ChangeLesson, {"Lesson", "", 0}));
  }

  // The categories are read from the lessons' headers; the lesson being worked on stays as it is.
  void askingLeavesTheLessonInMemoryAlone() {
    TestEnvironment env;
    writeLesson(env, 1, "First", "", 0, 7);
    writeLesson(env, 4, "Fourth", "", 0, 2);
    App().work.number = 1;
    WhenModalShows<LessonOverviewDialog>(
        [](LessonOverviewDialog* dialog) { QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton); });
    // Lesson 1 is in memory before asking; after a scan over both files and a Cancel, memory still
    // holds its header, all 7 entries and number 1.
    ReadWorkingLesson(1);
    QVERIFY(!AskLessonOverview(nullptr, OverviewMode::NewLesson, {}));
    QCOMPARE(QByteArray(RecordOf(App().work.lesson)->header.name), QByteArray("First"));
    QCOMPARE(App().work.lesson.entries.size(), 7u);
    QCOMPARE(App().work.number, 1);
  }

  void tooManyLessons() {
    TestEnvironment env;
    // Creates empty files for numbers 1 to 1000 so every number is taken; CreateNewLesson then
    // refuses without a dialog, with one warning message and one alert counted.
    for (int n = 1; n <= 1000; ++n) QFile(env.lessonPath(n)).open(QIODevice::WriteOnly);
    QVERIFY(!CreateNewLesson(nullptr));
    QCOMPARE(env.messages.size(), 1);
    QCOMPARE(env.messages[0].instruction, QStringLiteral("Too many lessons"));
    QCOMPARE(env.messages[0].content,
             QStringLiteral("I'm sorry, but in this version of Orvane, there is a limit of 1000 lessons.\n\n"
                            "Please visit our website for more details or an upgrade."));
    QCOMPARE(env.messages[0].kind, platform::MessageKind::Warning);
    QCOMPARE(env.alerts, 1);
  }
};

QTEST_MAIN(TestOverview)
#include "test_overview.moc"
