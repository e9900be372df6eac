// 8-bit text routines, colours, the web-address test and the settings file.
#include "Colours.h"
#include "LessonStore.h"
#include "LessonText.h"
#include "support/StoreEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// Each private slot is a Qt Test case; a slot ending in _data fills a table of rows, and the slot
// of the same name without that suffix runs once per row, reading the columns with QFETCH.
class TestTextAndColours : public QObject {
  Q_OBJECT
 private slots:
  void toAnsi_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    // A null QString must give an empty byte array.
    QTest::newRow("empty") << QString() << QByteArray();
    QTest::newRow("ascii") << QStringLiteral("Week 1.pptx") << QByteArray("Week 1.pptx");
    // A Latin-1 character maps to the byte of the same value, so é (U+00E9) becomes 0xE9.
    QTest::newRow("e acute") << QStringLiteral("\u00e9") << QByteArray("\xe9");
    // A character outside Windows-1252 is stored as the low byte of its code: U+0141 gives 0x41,
    // which reads back as 'A' and not as the original letter.
    QTest::newRow("L stroke keeps its low byte") << QStringLiteral("\u0141") << QByteArray("\x41");
    // The euro sign takes the Windows-1252 byte 0x80; the literal is split so that the 5 is not
    // read as part of the hexadecimal escape.
    QTest::newRow("euro") << QStringLiteral("\u20ac5")
                          << QByteArray(
                                 "\x80"
                                 "5");
    // Typographic quotes and the en dash map to their Windows-1252 bytes 0x93, 0x94, 0x96 and
    // 0x92, not to the low bytes of their codes.
    QTest::newRow("quotes and dash") << QStringLiteral("\u201cA\u201d \u2013 B\u2019s")
                                     << QByteArray(
                                            "\x93"
                                            "A\x94 \x96 B\x92s");
    // 0x81 has no character in Windows-1252, yet U+0081 still becomes that byte, which
    // everyByteComesBack depends on.
    QTest::newRow("unused byte 0x81") << QStringLiteral("\u0081") << QByteArray("\x81");
    // A percent sign followed by s passes through as plain text, so the input is not treated as a
    // format string.
    QTest::newRow("percent") << QStringLiteral("100%s") << QByteArray("100%s");
  }
  void toAnsi() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(QByteArray(ToAnsi(text)), bytes);
  }

  // A result taken earlier still reads "first" after ten more calls, so later conversions do not
  // overwrite it.
  void toAnsiKeepsEachResult() {
    const QByteArray first = ToAnsi(QStringLiteral("first"));
    for (int i = 0; i < 10; ++i) ToAnsi(QStringLiteral("other"));
    QCOMPARE(first, QByteArray("first"));
  }

  // A text of 6000 characters comes back as 6000 bytes, none cut off.
  void toAnsiTakesAnyLength() {
    const QString longText(6000, QLatin1Char('a'));
    QCOMPARE(ToAnsi(longText), QByteArray(6000, 'a'));
  }

  // Reading goes the other way through Windows-1252: 0x80 gives the euro sign, 0x93 and 0x94 the
  // curly quotes, 0xE9 gives é, and the unassigned 0x81 becomes U+0081.
  void fromAnsiUsesWindows1252() {
    QCOMPARE(FromAnsi("\x80 \x93quoted\x94 \xe9 \x81"),
             QStringLiteral("\u20ac \u201cquoted\u201d \u00e9 \u0081"));
  }

  // Only spaces count as trailing blanks: a tab ends the text, and leading and inner spaces stay,
  // so " a b " keeps 4 of its 5 bytes while all-blank or empty text trims to 0.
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
    // The buffer holds 32 bytes, so each row's text, with its terminator, must fit in 32 bytes for
    // strcpy.
    char buffer[32];
    std::strcpy(buffer, text.constData());
    // TrimTrailingBlanks works in place and must leave exactly the first TrimmedLength bytes, so
    // "abc  " becomes "abc".
    TrimTrailingBlanks(buffer);
    QCOMPARE(QByteArray(buffer), text.left(length));
  }

  // Every byte that a lesson file can hold reads as a character that is stored as that byte again.
  void everyByteComesBack() {
    // Byte 0 is left out because it would end the C string; bytes 1 to 0xFF cover every other
    // value.
    for (int byte = 1; byte <= 0xFF; ++byte) {
      const char text[2] = {char(byte), 0};
      const QString shown = FromAnsi(text);
      // On failure the message names the byte in hexadecimal.
      QVERIFY2(FitsAnsi(shown), qPrintable(QString::number(byte, 16)));
      QCOMPARE(QByteArray(ToAnsi(shown)), QByteArray(text));
    }
  }

  // firstUnstorable is the index of the first character that Windows-1252 cannot hold, or -1 when
  // every character fits; FitsAnsi must be true exactly when it is negative.
  void fitsAnsi_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("firstUnstorable");
    QTest::newRow("Latin-1") << QStringLiteral("Caf\u00e9 \u00ff") << -1;
    QTest::newRow("euro and quotes") << QStringLiteral("\u20ac \u2018x\u2019 \u2026") << -1;
    QTest::newRow("C1 control not in Windows-1252") << QStringLiteral("ab\u0080") << 2;
    QTest::newRow("L stroke") << QStringLiteral("\u0141") << 0;
    // The emoji is a surrogate pair that starts at index 1, after the x, and that starting index
    // is reported.
    QTest::newRow("emoji") << QStringLiteral("x\U0001F600") << 1;
  }
  void fitsAnsi() {
    QFETCH(QString, text);
    QFETCH(int, firstUnstorable);
    QCOMPARE(int(FirstUnstorable(text)), firstUnstorable);
    QCOMPARE(FitsAnsi(text), firstUnstorable < 0);
  }

  // Each row checks one entry of LessonColours by position: its name, its stored value as RGB, the
  // text ColourToHtml writes, what HtmlColourValue reads back from that text, and LessonColourOf
  // for the same index.
  void colours_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("rgb");
    QTest::addColumn<QString>("rendered");  // what the renderer makes of the HTML text
    // Black comes back as red 1.
    const char* rows[13][4] = {
        {"Maroon", "clMaroon", "#800000", "#800000"},    {"Black", "#010000", "#000000", "#010000"},
        {"Green", "clGreen", "#008000", "#008000"},      {"Dark blue", "clNavy", "#000080", "#000080"},
        {"Blue", "clBlue", "#0000ff", "#0000ff"},        {"Purple", "clPurple", "#800080", "#800080"},
        {"Turquoise", "clTeal", "#008080", "#008080"},   {"Red", "#CA0000", "#ca0000", "#ca0000"},
        {"Orange", "#A65300", "#a65300", "#a65300"},     {"Gold", "clOlive", "#808000", "#808000"},
        {"Grey", "#55758C", "#55758c", "#55758c"},       {"Pale blue", "#0080C0", "#0080c0", "#0080c0"},
        {"Pale purple", "#A80054", "#a80054", "#a80054"}};
    // The count 13 must match the rows array, and each row's position is its index into
    // LessonColours, so the rows follow the table's order.
    for (int i = 0; i < 13; ++i)
      QTest::newRow(rows[i][0]) << i << rows[i][0] << rows[i][1] << rows[i][2] << rows[i][3];
  }
  void colours() {
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QString, html);
    QFETCH(QString, rgb);
    QFETCH(QString, rendered);
    QCOMPARE(QString::fromLatin1(LessonColours[index].name), name);
    // QColor::name gives lower-case #rrggbb, so the rgb column is lower case even where the HTML
    // text is upper case.
    QCOMPARE(QColor::fromRgb(LessonColours[index].colour).name(), rgb);
    QCOMPARE(ColourToHtml(LessonColours[index].colour), html);
    // Named texts such as clMaroon and hex texts both read back as the colour they name; for Black
    // the stored #000000 is written as #010000, and that is what the renderer shows.
    QCOMPARE(HtmlColourValue(html).name(), rendered);
    QCOMPARE(LessonColourOf(index).name(), rgb);
  }

  // An index outside 0 to 12, above or below, falls back to Maroon, the colour at index 0.
  void colourOutOfRangeIsMaroon() {
    QCOMPARE(LessonColourOf(13).name(), QStringLiteral("#800000"));
    QCOMPARE(LessonColourOf(-1).name(), QStringLiteral("#800000"));
  }

  // IsWebAddress is the strict test of new entries; PlaysAsWebAddress also knows an address that an
  // older lesson holds as it was typed, and never takes a file's path for one.
  void webAddress_data() {
    // Each row fixes the answers of both tests for the same text.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isWeb");
    QTest::addColumn<bool>("playsAsWeb");
    QTest::newRow("http") << "http://example.org/page" << true << true;
    QTest::newRow("https") << "https://example.org" << true << true;
    QTest::newRow("www") << "www.example.org" << true << true;
    QTest::newRow("capitals") << "HTTP://EXAMPLE.ORG" << false << true;
    QTest::newRow("WWW") << "WWW.EXAMPLE.ORG" << false << true;
    // A prefix counts only at the start, so "http" inside a Windows path passes neither test.
    QTest::newRow("prefix further in") << "C:\\Docs\\http.txt" << false << false;
    QTest::newRow("two letters") << "ht" << false << false;
    QTest::newRow("empty") << "" << false << false;
    // www must be followed by a dot, so "wwwroot/index.htm" fails both tests.
    QTest::newRow("www without dot") << "wwwroot/index.htm" << false << false;
    // The looser test also takes a bare site with a dot, with a path, port or query after it,
    // where the strict test needs a prefix.
    QTest::newRow("site and path") << "example.org/rivers" << false << true;
    QTest::newRow("Www in capitals") << "Www.Example.org/maps" << false << true;
    QTest::newRow("site, port, query") << "maps.example.org:8080/find?q=river" << false << true;
    // A word with no dot is not a site for either test.
    QTest::newRow("one word") << "hello" << false << false;
    // A blank anywhere in the text makes the looser test fail.
    QTest::newRow("blank inside") << "example.org/two words" << false << false;
    // Text starting with a slash, a drive letter or two backslashes, or holding a backslash after
    // a site, is never taken as an address, even when it contains a site name.
    QTest::newRow("Linux path") << "/home/teacher/example.org/notes.pdf" << false << false;
    QTest::newRow("Windows path") << "C:\\Docs\\Week1.pptx" << false << false;
    QTest::newRow("Windows path, forward") << "C:/Docs/Week1.pptx" << false << false;
    QTest::newRow("network path") << "\\\\server\\share\\notes.pdf" << false << false;
    QTest::newRow("backslash after a site") << "example.org\\notes.pdf" << false << false;
  }
  void webAddress() {
    QFETCH(QString, text);
    QFETCH(bool, isWeb);
    QFETCH(bool, playsAsWeb);
    QCOMPARE(IsWebAddress(text), isWeb);
    QCOMPARE(PlaysAsWebAddress(text), playsAsWeb);
  }

  // The settings file sits beside the program with the last extension replaced by upper-case INI,
  // or .INI added when there is none: orvane.v2.bin gives orvane.v2.INI.
  void settingsPath_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("settings");
    QTest::newRow("no extension") << "orvane/orvane"
                                  << "orvane/orvane.INI";
    QTest::newRow("exe") << "orvane/Orvane.exe"
                         << "orvane/Orvane.INI";
    QTest::newRow("two dots") << "o/orvane.v2.bin"
                              << "o/orvane.v2.INI";
  }
  // The program in a folder it can write: a portable copy, whose settings are beside it.
  void settingsPath() {
    QFETCH(QString, program);
    QFETCH(QString, settings);
    QTemporaryDir folder;
    // The program's subfolder is made inside the temporary folder, so the settings path points
    // into a folder that exists and can be written.
    QVERIFY(QDir(folder.path()).mkpath(QFileInfo(program).path()));
    SetProgramPath(folder.filePath(program));
    // The expected path uses the platform's native separators, as SettingsFilePath does.
    QCOMPARE(SettingsFilePath(), QDir::toNativeSeparators(folder.filePath(settings)));
  }

  // ReadSelectedLesson gives 0 for a missing file, another section, text that is not a number, a
  // negative number, or one beyond 16 bits such as 70000; 5000, outside 1 to 1000, is still
  // returned unchanged.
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
    StoreEnvironment env;
    // isNull, not isEmpty, marks the no-file row: only QByteArray() is null, so that row writes no
    // file at all.
    if (!content.isNull()) {
      QFile file(SettingsFilePath());
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(content);
    }
    QCOMPARE(ReadSelectedLesson(), value);
  }

  // Writing the one value changes its own line and leaves every other byte as it was, whatever
  // another program or the teacher put there.
  void settingsWriteChangesOneLine_data() {
    // Sections and keys match whatever their case; a line starting with ';' is a comment and never
    // the key, so a new key line is added after it.
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("value replaced")
        << QByteArray(
               "; Orvane's settings\n[Window]\nFolder=C:\\Users\\Teacher\\Lessons\nRecent=a.ppt,b.ppt\n"
               "Last file=x y.doc\n\n[Lessons]\nSelected=3\nOther=x\n")
        << QByteArray(
               "; Orvane's settings\n[Window]\nFolder=C:\\Users\\Teacher\\Lessons\nRecent=a.ppt,b.ppt\n"
               "Last file=x y.doc\n\n[Lessons]\nSelected=37\nOther=x\n");
    // Only the text after '=' is replaced: blanks before the key and before '=' stay, the blank
    // before the old value goes, and CR LF line ends remain.
    QTest::newRow("key spelt otherwise, blanks kept")
        << QByteArray("[lessons]\r\n  selected = 3\r\n") << QByteArray("[lessons]\r\n  selected =37\r\n");
    // A missing key goes after the section's last non-blank line, before the blank line ahead of
    // the next section.
    QTest::newRow("key added after the section's last line")
        << QByteArray("[Lessons]\nOther=x\n\n[Next]\nA=1\n")
        << QByteArray("[Lessons]\nOther=x\nSelected=37\n\n[Next]\nA=1\n");
    // A missing section is appended at the end with the line ends the file already uses, here CR
    // LF.
    QTest::newRow("section added, Windows line ends")
        << QByteArray("[Window]\r\nLeft=10\r\n")
        << QByteArray("[Window]\r\nLeft=10\r\n[Lessons]\r\nSelected=37\r\n");
    // A file with no final line end still has none after the edit.
    QTest::newRow("no line end at the end")
        << QByteArray("[Lessons]\nSelected=1") << QByteArray("[Lessons]\nSelected=37");
    QTest::newRow("commented key is not the key")
        << QByteArray("[Lessons]\n;Selected=5\n") << QByteArray("[Lessons]\n;Selected=5\nSelected=37\n");
  }
  void settingsWriteChangesOneLine() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    StoreEnvironment env;
    {
      // The file is opened inside its own block, so it is closed and its bytes are written before
      // WriteSelectedLesson opens the same path.
      QFile file(SettingsFilePath());
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(before);
    }
    WriteSelectedLesson(37);
    QFile file(SettingsFilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), after);
    // Reading back must give 37, so the edited line is still one the reader accepts.
    QCOMPARE(ReadSelectedLesson(), 37);
  }

  // Reading with no settings file gives 0 and must not create the file.
  void readingMakesNoSettingsFile() {
    StoreEnvironment env;
    QCOMPARE(ReadSelectedLesson(), 0);
    QVERIFY(!QFile::exists(SettingsFilePath()));
  }

  // With no file, writing makes one holding only the section and the key, with LF line ends, even
  // for the value 0.
  void settingsWriteCreatesTheFile() {
    StoreEnvironment env;
    WriteSelectedLesson(0);
    QFile file(SettingsFilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("[Lessons]\nSelected=0\n"));
  }
};

QTEST_GUILESS_MAIN(TestTextAndColours)
#include "test_text_and_colours.moc"
