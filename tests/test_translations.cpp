// Orvane in every finished language (translations/finished-languages): each window shows its texts
// in that language, none is cut short, and a language written right to left mirrors the window.
#include "AboutBox.h"
#include "CheckReport.h"
#include "ControlNames.h"
#include "ElidedName.h"
#include "EndScreen.h"
#include "HelpFile.h"
#include "InputBox.h"
#include "Languages.h"
#include "LessonOverviewDialog.h"
#include "LessonStore.h"
#include "LessonVersionsDialog.h"
#include "LibraryWindow.h"
#include "MessageBox.h"
#include "OpeningScreen.h"
#include "RunScreen.h"
#include "Screens.h"
#include "SetupScreen.h"
#include "TaskDialog.h"
#include "support/Controls.h"
#include "support/LessonScreens.h"
#include "support/TestEnvironment.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <functional>
#include <memory>

namespace {
// The English texts that `code`'s file translates into something else: one of them on show means
// a text was left in English.
QSet<QString> translatedSources(const QString& code) {
  QFile file(QStringLiteral(ORVANE_TRANSLATIONS_DIR "/orvane_%1.ts").arg(code));
  if (!file.open(QIODevice::ReadOnly)) qFatal("no translation file for %s", qPrintable(code));
  QSet<QString> sources;
  QXmlStreamReader xml(&file);
  QString source;
  while (xml.readNextStartElement() || !xml.atEnd()) {
    if (!xml.isStartElement()) continue;
    if (xml.name() == QLatin1String("source")) source = xml.readElementText();
    if (xml.name() == QLatin1String("translation")) {
      const QString translation = xml.readElementText();
      if (!translation.isEmpty() && translation != source) sources << source;
    }
  }
  return sources;
}

// Every text a window shows or says of itself: its title, and the text, hint and accessible name
// of each control on show, with the play-list's column headings.
QStringList textsOf(QWidget* window) {
  QStringList texts{window->windowTitle()};
  for (QWidget* control : window->findChildren<QWidget*>()) {
    if (!control->isVisibleTo(window)) continue;
    texts << control->toolTip() << control->accessibleName();
    if (auto* label = qobject_cast<QLabel*>(control)) texts << label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control)) texts << button->text();
    if (auto* grid = qobject_cast<QTableWidget*>(control))
      for (int column = 0; column < grid->columnCount(); ++column)
        if (!grid->isColumnHidden(column)) texts << grid->horizontalHeaderItem(column)->text();
  }
  texts.removeAll(QString());
  return texts;
}

// Labels that shorten a lesson's own names on purpose, keeping them whole in their hints.
bool shortensNames(QLabel* label) {
  return qobject_cast<ElidedNameLabel*>(label) ||
         label->objectName() == QLatin1String(control::setup::DetailType) ||
         label->objectName() == QLatin1String(control::setup::DetailModified);
}

// What a control needs for its text beside what it has: empty when its text fits.
QString cutShort(QWidget* control) {
  QSize needed, has = control->size();
  if (auto* label = qobject_cast<QLabel*>(control)) {
    if (label->text().isEmpty() || shortensNames(label)) return {};
    needed = label->wordWrap() ? QSize(0, label->heightForWidth(label->width())) : label->sizeHint();
  } else if (auto* button = qobject_cast<QPushButton*>(control)) {
    if (button->text().isEmpty()) return {};
    // The text must fit where the style draws it: inside the button's frame.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    has = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).size();
    needed = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
  } else if (auto* check = qobject_cast<QCheckBox*>(control)) {
    needed = check->sizeHint();
  } else {
    return {};
  }
  if (needed.width() <= has.width() && needed.height() <= has.height()) return {};
  const QString text = control->property("text").toString().replace(QLatin1Char('\n'), QLatin1Char(' '));
  return QStringLiteral("%1 \"%2\" needs %3x%4, has %5x%6")
      .arg(control->objectName(), text)
      .arg(needed.width())
      .arg(needed.height())
      .arg(has.width())
      .arg(has.height());
}

// One window of Orvane, opened as the teacher meets it, on a lesson of two entries.
struct Opened {
  TestEnvironment env;
  std::unique_ptr<LongLivedScreens> screens;
  std::unique_ptr<QWidget> window;
  QWidget* shown = nullptr;  // the window itself, or one that `window` brought up
};

using Opener = std::function<void(Opened&)>;

const QList<QPair<const char*, Opener>>& windows() {
  static const QList<QPair<const char*, Opener>> all{
      {"opening screen", [](Opened& o) { o.window = std::make_unique<OpeningScreen>(); }},
      {"Setup screen",
       [](Opened& o) {
         o.screens = std::make_unique<LongLivedScreens>();
         o.window = std::make_unique<SetupScreen>(App().opening, App().work);
       }},
      {"Run screen", [](Opened& o) { o.window = std::make_unique<RunScreen>(nullptr, App().work); }},
      {"library", [](Opened& o) { o.window = std::make_unique<LibraryWindow>(); }},
      {"lesson overview", [](Opened& o) { o.window = std::make_unique<LessonOverviewDialog>(nullptr); }},
      {"input box",
       [](Opened& o) {
         o.window = std::make_unique<InputBox>(
             nullptr,
             TextQuestion{QStringLiteral("Quelle"), QString(), QStringLiteral("Adresse"), QString(), 10, {}});
       }},
      {"About box", [](Opened& o) { o.window = std::make_unique<AboutBox>(); }},
      {"end screen", [](Opened& o) { o.window = std::make_unique<EndScreen>(); }},
      {"check of all lessons",
       [](Opened& o) {
         o.window = std::make_unique<CheckReport>(
             3, QList<CheckedLesson>{
                    {1,
                     QStringLiteral("Flüsse"),
                     {{1, QStringLiteral("nil.png"), QStringLiteral("/alt/nil.png"), QString(), {}}}}});
       }},
      {"earlier versions",
       [](Opened& o) { o.window = std::make_unique<LessonVersionsDialog>(1, QStringLiteral("Flüsse")); }},
      {"message",
       [](Opened& o) {
         o.window = std::make_unique<TaskDialog>(
             ComputeMessage(platform::MessageKind::Question, platform::Buttons::YesNoCancel,
                            QStringLiteral("?"), QStringLiteral("..."), platform::Answer::Yes),
             nullptr);
       }},
      {"classroom keys",
       [](Opened& o) {
         o.window = std::make_unique<RunScreen>(nullptr, App().work);
         o.window->show();
         Click(o.window.get(), control::run::ClassroomKeys);
         o.shown = o.window->findChild<QWidget*>(QLatin1String(control::keys::Window));
       }},
      {"lesson strip",
       [](Opened& o) {
         o.window = std::make_unique<RunScreen>(nullptr, App().work);
         o.window->show();
         Click(o.window.get(), control::run::Strip);
         o.shown = o.window->findChild<QWidget*>(QLatin1String(control::strip::Window));
       }},
  };
  return all;
}

QStringList finishedLanguages() {
  return QString::fromLatin1(ORVANE_FINISHED_LANGUAGES).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Opens window `index` in language `code`, shown and laid out.
QWidget* open(Opened& opened, int index, const QString& code) {
  SpeakLanguage(code);
  LessonContent lesson{QStringLiteral("Flüsse"), QStringLiteral("Erdkunde"), 2, {}, {}};
  for (const char* name : {"rhein.pdf", "donau.png"}) {
    lesson.titles << QLatin1String(name);
    lesson.paths << opened.env.makeFile(QStringLiteral("files/") + QLatin1String(name));
  }
  opened.env.writeLesson(1, lesson);
  App().work.number = 1;
  ReadWorkingLesson(1);
  windows()[index].second(opened);
  if (!opened.shown) {
    opened.shown = opened.window.get();
    opened.shown->show();
  }
  QCoreApplication::processEvents();
  return opened.shown;
}
}  // namespace

class TestTranslations : public QObject {
  Q_OBJECT
 private slots:
  void cleanup() { SpeakLanguage(QStringLiteral("en")); }

  void everyWindow_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("window");
    for (const QString& code : finishedLanguages())
      for (int index = 0; index < windows().size(); ++index)
        QTest::addRow("%s: %s", qPrintable(code), windows()[index].first) << code << index;
  }

  // No text of the window is still the English one where the language has its own.
  void everyWindow() {
    QFETCH(QString, language);
    QFETCH(int, window);
    const QSet<QString> english = translatedSources(language);
    Opened opened;
    QWidget* shown = open(opened, window, language);
    QVERIFY(shown);
    QStringList left;
    for (const QString& text : textsOf(shown))
      if (english.contains(text)) left << text;
    QVERIFY2(left.isEmpty(),
             qPrintable(QStringLiteral("still in English: ") + left.join(QStringLiteral(" | "))));
    QCOMPARE(SpokenLanguage(), language);
    // A language written from right to left mirrors every window.
    const bool rightToLeft = QLocale(language).textDirection() == Qt::RightToLeft;
    QCOMPARE(shown->layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
  }

  void nothingCutShort_data() { everyWindow_data(); }

  // Every label's and button's text fits in the place it has.
  void nothingCutShort() {
    QFETCH(QString, language);
    QFETCH(int, window);
    Opened opened;
    QWidget* shown = open(opened, window, language);
    QVERIFY(shown);
    QStringList cut;
    for (QWidget* control : shown->findChildren<QWidget*>())
      if (control->isVisibleTo(shown))
        if (const QString why = cutShort(control); !why.isEmpty()) cut << why;
    QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("cut short:\n  ") + cut.join(QStringLiteral("\n  "))));
  }

  // The language comes from the settings file first, then from the desktop; one Orvane does not
  // speak counts for nothing.
  void chosenLanguage_data() {
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("chosen");
    const QString desktop = OrvaneLanguages().contains(QLocale::system().name().left(2))
                                ? QLocale::system().name().left(2)
                                : QStringLiteral("en");
    QTest::newRow("no setting: the desktop's") << QString() << desktop;
    QTest::newRow("English forced") << QStringLiteral("en") << QStringLiteral("en");
    QTest::newRow("a language Orvane does not speak") << QStringLiteral("tlh") << desktop;
    QTest::newRow("nonsense") << QStringLiteral("#?!") << desktop;
    for (const QString& code : finishedLanguages()) {
      QTest::addRow("%s", qPrintable(code)) << code << code;
      QTest::addRow("%s, as a locale", qPrintable(code)) << code + QStringLiteral("-CH") << code;
    }
  }
  void chosenLanguage() {
    QFETCH(QString, setting);
    QFETCH(QString, chosen);
    TestEnvironment env;
    QVERIFY(SetLanguageSetting(setting));
    QCOMPARE(LanguageSetting(), setting);
    QCOMPARE(ChosenLanguage(), chosen);
  }

  // The language is chosen on the opening screen, kept in the settings file, and taken at the next
  // start: the teacher is told so, in the language spoken now.
  void chosenOnTheOpeningScreen() {
    TestEnvironment env;
    OpeningScreen intro;
    intro.show();
    const QStringList choices = OrvaneLanguages() << QString();
    for (const QString& code : choices) {
      env.messages.clear();
      QTest::mouseClick(intro.findChild<QLabel*>(control::opening::Language), Qt::LeftButton);
      auto* menu = intro.findChild<QMenu*>(control::opening::LanguageMenu);
      QVERIFY(menu);
      QAction* wanted = nullptr;
      for (QAction* action : menu->actions())
        if (!action->isSeparator() && action->data().toString() == code) wanted = action;
      QVERIFY2(wanted, qPrintable(code));
      wanted->trigger();
      menu->close();
      QCOMPARE(LanguageSetting(), code);
      QCOMPARE(env.messages.size(), 1);
      QVERIFY(env.messages[0].content.contains(code.isEmpty() ? QStringLiteral("desktop")
                                                              : LanguageOwnName(code)));
      QTRY_VERIFY(!intro.findChild<QMenu*>(control::opening::LanguageMenu));
    }
    QCOMPARE(SpokenLanguage(), QStringLiteral("en"));  // until the next start
  }

  // The help in the teacher's language: its own where written, else the English help with a line
  // at its top saying so, in that language, with the help's pictures beside it. Folders in any
  // script reach the desktop whole.
  void helpInTheTeachersLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("ownHelp");
    QTest::addColumn<QString>("opened");  // below the help folder, or the note folder for "noted"
    QTest::newRow("English") << QStringLiteral("en") << false << QStringLiteral("help/OrvaneHelp.html");
    for (const QString& code : finishedLanguages()) {
      QTest::addRow("%s, written", qPrintable(code))
          << code << true << QStringLiteral("help/OrvaneHelp.%1.html").arg(code);
      QTest::addRow("%s, not yet written", qPrintable(code))
          << code << false << QStringLiteral("noted/OrvaneHelp.html");
    }
  }
  void helpInTheTeachersLanguage() {
    QFETCH(QString, language);
    QFETCH(bool, ownHelp);
    QFETCH(QString, opened);
    QTemporaryDir scratch;
    const QDir root(scratch.filePath(QStringLiteral("Учитель Łódź")));
    QVERIFY(root.mkpath(QStringLiteral("help")));
    const auto write = [&](const QString& name, const QByteArray& bytes) {
      QFile file(root.filePath(name));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(bytes);
    };
    write(QStringLiteral("help/OrvaneHelp.html"),
          "<html><head><title>Help</title></head>\n<body class=\"x\"><h1 "
          "id=\"context-100\">Setup</h1></body></html>");
    write(QStringLiteral("help/lesson-strip.png"), "picture");
    if (ownHelp)
      write(QStringLiteral("help/OrvaneHelp.%1.html").arg(language), "<html><body>own</body></html>");
    SpeakLanguage(language);
    const QString help =
        HelpFileIn(root.filePath(QStringLiteral("help")), language, root.filePath(QStringLiteral("noted")));
    QCOMPARE(help, root.filePath(opened));
    if (!opened.startsWith(QLatin1String("noted"))) return;
    QFile noted(help);
    QVERIFY(noted.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(noted.readAll());
    const QString note = QCoreApplication::translate(
        "HelpFile", "This help is not yet written in your language, so it is shown in English.");
    QVERIFY(note !=
            QLatin1String("This help is not yet written in your language, so it is shown in English."));
    QVERIFY2(page.indexOf(note) > page.indexOf(QLatin1String("<body class=\"x\">")), qPrintable(page));
    QVERIFY(page.indexOf(note) < page.indexOf(QLatin1String("<h1 id=\"context-100\">Setup</h1>")));
    QVERIFY(QFile::exists(root.filePath(QStringLiteral("noted/lesson-strip.png"))));
  }

  // Qt's own dialogs and texts speak the language too, from Debian's Qt translations.
  void qtSpeaksTheLanguageToo() {
    for (const QString& code : finishedLanguages()) {
      SpeakLanguage(code);
      QVERIFY2(QCoreApplication::translate("QPlatformTheme", "Cancel") != QLatin1String("Cancel"),
               qPrintable(code));
    }
  }
};

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
