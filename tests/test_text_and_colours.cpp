// 8-bit text routines, colours, the web-address test and the settings file.
#include "support/TestEnvironment.h"
#include "Colours.h"
#include "LessonText.h"
#include "Rwfilesdef.h"

#include <QFile>
#include <QSettings>
#include <QtTest>

class TestTextAndColours : public QObject {
  Q_OBJECT
 private slots:
  void toAnsi_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QString() << QByteArray();
    QTest::newRow("ascii") << QStringLiteral("Week 1.pptx") << QByteArray("Week 1.pptx");
    QTest::newRow("e acute") << QStringLiteral("\u00e9") << QByteArray("\xe9");
    QTest::newRow("L stroke keeps its low byte") << QStringLiteral("\u0141") << QByteArray("\x41");
    QTest::newRow("percent") << QStringLiteral("100%s") << QByteArray("100%s");
  }
  void toAnsi() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(QByteArray(ToAnsi(text)), bytes);
  }

  void toAnsiRingReusesTheSeventh() {
    const char* first = ToAnsi(QStringLiteral("first"));
    const char* buffers[5];
    for (auto& b : buffers) b = ToAnsi(QStringLiteral("other"));
    QCOMPARE(QByteArray(first), QByteArray("first"));  // still whole after five more
    for (const char* b : buffers) QVERIFY(b != first);
    QCOMPARE(ToAnsi(QStringLiteral("seventh")), first);
    QCOMPARE(QByteArray(first), QByteArray("seventh"));
  }

  void toAnsiCutsAtItsBuffer() {
    const QString longText(6000, QLatin1Char('a'));
    QCOMPARE(std::strlen(ToAnsi(longText)), std::size_t(4999));
  }

  void fromAnsiUsesWindows1252() {
    QCOMPARE(FromAnsi("\x80 \x93quoted\x94 \xe9 \x81"), QStringLiteral("\u20ac \u201cquoted\u201d \u00e9 \u0081"));
  }

  void trimming_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("length");
    QTest::newRow("abc  ") << QByteArray("abc  ") << 3;
    QTest::newRow("blanks") << QByteArray("   ") << 0;
    QTest::newRow("empty") << QByteArray("") << 0;
    QTest::newRow("tab stays") << QByteArray("a\t") << 2;
    QTest::newRow("inner blanks") << QByteArray(" a b ") << 4;
  }
  void trimming() {
    QFETCH(QByteArray, text);
    QFETCH(int, length);
    QCOMPARE(int(TrimmedLength(text.constData())), length);
    char buffer[32];
    std::strcpy(buffer, text.constData());
    TrimTrailingBlanks(buffer);
    QCOMPARE(QByteArray(buffer), text.left(length));
  }

  void fitsAnsi() {
    QVERIFY(FitsAnsi(QStringLiteral("Caf\u00e9 \u00ff")));
    QVERIFY(!FitsAnsi(QStringLiteral("\u20ac")));
  }

  void colours_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("rgb");
    const char* rows[13][3] = {{"Maroon", "clMaroon", "#800000"},   {"Black", "#010000", "#000000"},
                               {"Green", "clGreen", "#008000"},     {"Dark blue", "clNavy", "#000080"},
                               {"Blue", "clBlue", "#0000ff"},       {"Purple", "clPurple", "#800080"},
                               {"Turquoise", "clTeal", "#008080"},  {"Red", "#CA0000", "#ca0000"},
                               {"Orange", "#A65300", "#a65300"},    {"Gold", "clOlive", "#808000"},
                               {"Grey", "#55758C", "#55758c"},      {"Pale blue", "#0080C0", "#0080c0"},
                               {"Pale purple", "#A80054", "#a80054"}};
    for (int i = 0; i < 13; ++i)
      QTest::newRow(rows[i][0]) << i << rows[i][0] << rows[i][1] << rows[i][2];
  }
  void colours() {
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QString, html);
    QFETCH(QString, rgb);
    QCOMPARE(QString::fromLatin1(LessonColours[index].Name), name);
    QCOMPARE(QColor::fromRgb(LessonColours[index].Colour).name(), rgb);
    QCOMPARE(ColourToHtml(LessonColours[index].Colour), html);
    // The renderer maps the text back to the colour (black comes back as red 1).
    QCOMPARE(HtmlColourValue(html).name(), index == 1 ? QStringLiteral("#010000") : rgb);
    QCOMPARE(LessonColourOf(index).name(), rgb);
  }

  void colourOutOfRangeIsMaroon() {
    QCOMPARE(LessonColourOf(13).name(), QStringLiteral("#800000"));
    QCOMPARE(LessonColourOf(-1).name(), QStringLiteral("#800000"));
  }

  void webAddress_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isWeb");
    QTest::newRow("http") << "http://example.org/page" << true;
    QTest::newRow("https") << "https://example.org" << true;
    QTest::newRow("www") << "www.example.org" << true;
    QTest::newRow("capitals") << "HTTP://EXAMPLE.ORG" << false;
    QTest::newRow("WWW") << "WWW.EXAMPLE.ORG" << false;
    QTest::newRow("prefix further in") << "C:\\Docs\\http.txt" << false;
    QTest::newRow("two letters") << "ht" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("www without dot") << "wwwroot/index.htm" << false;
  }
  void webAddress() {
    QFETCH(QString, text);
    QFETCH(bool, isWeb);
    QCOMPARE(IsWebAddress(text), isWeb);
  }

  void settingsPath_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("settings");
    QTest::newRow("no extension") << "/opt/orvane/orvane" << "/opt/orvane/orvane.INI";
    QTest::newRow("exe") << "/opt/orvane/Orvane.exe" << "/opt/orvane/Orvane.INI";
    QTest::newRow("two dots") << "/opt/o/orvane.v2.bin" << "/opt/o/orvane.v2.INI";
  }
  void settingsPath() {
    QFETCH(QString, program);
    QFETCH(QString, settings);
    SetProgramPath(program);
    QCOMPARE(SettingsFilePath(), QDir::toNativeSeparators(settings));
  }

  void settingsRead_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("value");
    QTest::newRow("no file") << QByteArray() << 0;
    QTest::newRow("selected 12") << QByteArray("[Lessons]\nSelected=12\n") << 12;
    QTest::newRow("abc") << QByteArray("[Lessons]\nSelected=abc\n") << 0;
    QTest::newRow("other section") << QByteArray("[Other]\nSelected=5\n") << 0;
    QTest::newRow("outside 1..1000 kept") << QByteArray("[Lessons]\nSelected=5000\n") << 5000;
    QTest::newRow("beyond 16 bits") << QByteArray("[Lessons]\nSelected=70000\n") << 0;
    QTest::newRow("negative") << QByteArray("[Lessons]\nSelected=-3\n") << 0;
  }
  void settingsRead() {
    QFETCH(QByteArray, content);
    QFETCH(int, value);
    TestEnvironment env;
    if (!content.isNull()) {
      QFile file(SettingsFilePath());
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(content);
    }
    QCOMPARE(IniInteger("Lessons", "Selected", 'r', 99), value);
  }

  void settingsWriteKeepsOtherKeys() {
    TestEnvironment env;
    {
      QFile file(SettingsFilePath());
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("[Window]\nLeft=10\n\n[Lessons]\nSelected=3\nOther=x\n");
    }
    QCOMPARE(IniInteger("Lessons", "Selected", 'w', 37), 0);
    QCOMPARE(IniInteger("Lessons", "Selected", 'r', 0), 37);
    QSettings check(SettingsFilePath(), QSettings::IniFormat);
    QCOMPARE(check.value("Window/Left").toInt(), 10);
    QCOMPARE(check.value("Lessons/Other").toString(), QStringLiteral("x"));
    QFile file(SettingsFilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("[Lessons]\nOther=x\nSelected=37"));
  }

  void upperCaseWIsARead() {
    TestEnvironment env;
    QCOMPARE(IniInteger("Lessons", "Selected", 'W', 12), 0);
    QVERIFY(!QFile::exists(SettingsFilePath()));
  }

  void settingsWriteCreatesTheFile() {
    TestEnvironment env;
    IniInteger("Lessons", "Selected", 'w', 0);
    QFile file(SettingsFilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("[Lessons]\nSelected=0\n"));
  }
};

QTEST_GUILESS_MAIN(TestTextAndColours)
#include "test_text_and_colours.moc"
