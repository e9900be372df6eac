// What a lesson can store of a new entry: the shown name of a long file name, and the refusals.
#include "Colours.h"
#include "EntryRules.h"
#include "FileClassification.h"
#include "LessonFields.h"

#include <QDir>
#include <QtTest>

namespace {
// A name of exactly length characters, padded with 'n' and ending in extension. For example,
// named(61, ".pptx") is 56 'n' followed by ".pptx". The length must be at least the extension's
// size.
QString named(int length, const QString& extension) {
  return QString(length - extension.size(), QLatin1Char('n')) + extension;
}
}  // namespace

class TestEntryRules : public QObject {
  Q_OBJECT
 private slots:
  void titleForFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    // The grid's type of the file, which its shown name keeps (blank without an extension); none where
    // what follows the last dot is too long to be kept.
    QTest::addColumn<QString>("type");
    // Each title holds at most 60 characters. A longer name keeps its head, then "~", then its
    // last extension. For example, 54 'n' plus "~.pptx" comes to 54+1+5 = 60.
    QTest::newRow("short") << "Week1.pptx"
                           << "Week1.pptx"
                           << "PowerPoint";
    // A name of exactly 60 characters is kept unchanged.
    QTest::newRow("exactly 60") << named(60, ".pdf") << named(60, ".pdf") << "PDF";
    QTest::newRow("61, extension kept") << named(61, ".pptx") << QString(54, 'n') + "~.pptx"
                                        << "PowerPoint";
    QTest::newRow("80, extension kept") << named(80, ".jpeg") << QString(54, 'n') + "~.jpeg"
                                        << "Image";
    // Only the last extension is kept: the first 56 characters, then "~.gz", makes 56+1+3 = 60.
    QTest::newRow("last extension of two") << named(70, ".tar.gz") << named(70, ".tar.gz").left(56) + "~.gz"
                                           << "GZ";
    // With no extension, 59 characters are kept and "~" ends the title.
    QTest::newRow("no extension") << QString(75, 'n') << QString(59, 'n') + "~"
                                  << " ";
    // A final dot is dropped along with the cut, leaving 59 characters and "~".
    QTest::newRow("ending in a dot") << QString(75, 'n') + "." << QString(59, 'n') + "~"
                                     << " ";
    // What follows the dot here is 71 characters, too long to count as an extension. The name is
    // cut as though it had none, and no type is checked.
    QTest::newRow("dot far from the end")
        << "a.b" + QString(70, 'n') << ("a.b" + QString(70, 'n')).left(59) + "~" << QString();
    // The accent is within Windows-1252, so it counts as a single character. 54 characters plus
    // "~.docx" makes 60.
    QTest::newRow("blanks and accents")
        << "Caf\u00e9 " + named(70, ".docx") << ("Caf\u00e9 " + named(70, ".docx")).left(54) + "~.docx"
        << "Word";
    // Beyond Windows-1252 a title is measured in UTF-8: two bytes a Greek letter, four an emoji.
    QTest::newRow("Greek, 30 letters")
        << QString(26, QChar(0x03A9)) + ".png" << QString(26, QChar(0x03A9)) + ".png"
        << "Image";
    // Each Omega takes two bytes. 27 of them plus "~.png" is 54+1+4 = 59 bytes; a 28th would make
    // 61.
    QTest::newRow("Greek, cut to its bytes")
        << QString(40, QChar(0x03A9)) + ".png" << QString(27, QChar(0x03A9)) + "~.png"
        << "Image";
    // At four bytes an emoji, 13 of them plus "~.png" is 52+5 = 57 bytes. A 14th would pass 60,
    // and no emoji is split in half.
    QTest::newRow("emoji kept whole") << QString::fromUtf16(u"\U0001F600").repeated(20) + ".png"
                                      << QString::fromUtf16(u"\U0001F600").repeated(13) + "~.png"
                                      << "Image";
  }
  void titleForFile() {
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QString, type);
    // The folder name holds blanks; only the file's own name shapes the title.
    const QString path = QDir::toNativeSeparators(QDir::tempPath() + "/Lessons to come/" + name);
    const QString made = TitleForFile(path);
    QCOMPARE(made, title);
    // Whatever the cut, the title fits the lesson's Title field.
    QVERIFY(FitsField(LessonField::Title, made));
    // The grid's type comes from the shown name: shortening must not change it.
    if (!type.isNull()) {
      QCOMPARE(PlayEntryTypeName(name), type);
      QCOMPARE(PlayEntryTypeName(made), type);
    }
  }

  void titleForAddress_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("title");
    // 24 characters of prefix plus 56 'a' makes 80 characters.
    const QString eighty = "https://www.example.org/" + QString(56, 'a');
    // An address is simply cut to its first 60 characters, with no "~".
    QTest::newRow("80 characters") << eighty << eighty.left(60);
    QTest::newRow("short") << "www.example.org"
                           << "www.example.org";
    QTest::newRow("not an address") << "hello"
                                    << "hello";
  }
  void titleForAddress() {
    QFETCH(QString, address);
    QFETCH(QString, title);
    QCOMPARE(TitleForAddress(address), title);
  }

  // What the website command keeps of what was typed, or why it is not a web address at all.
  void readTypedAddress_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");  // empty for a refusal
    QTest::addColumn<int>("problem");
    const int none = int(AddressProblem::None), blanks = int(AddressProblem::Blanks),
              noSite = int(AddressProblem::NoSiteName), other = int(AddressProblem::OtherScheme),
              file = int(AddressProblem::FilePath);
    QTest::newRow("site and path") << "example.org/rivers"
                                   << "https://example.org/rivers" << none;
    // The scheme and site name are lower-cased; the case of the path, query and fragment is kept.
    QTest::newRow("Www in capitals") << "Www.Example.org/maps"
                                     << "https://www.example.org/maps" << none;
    QTest::newRow("www") << "www.example.org"
                         << "https://www.example.org" << none;
    QTest::newRow("https kept") << "https://www.example.org/orvane"
                                << "https://www.example.org/orvane" << none;
    QTest::newRow("http kept") << "http://example.org"
                               << "http://example.org" << none;
    QTest::newRow("HTTP in capitals") << "HTTP://WWW.EXAMPLE.ORG/Maps/Rivers.HTML"
                                      << "http://www.example.org/Maps/Rivers.HTML" << none;
    QTest::newRow("path's case kept") << "example.org/Lesson?Id=AbC#Top"
                                      << "https://example.org/Lesson?Id=AbC#Top" << none;
    QTest::newRow("port") << "Maps.Example.org:8080/find"
                          << "https://maps.example.org:8080/find" << none;
    // "http:" without slashes is given its two slashes.
    QTest::newRow("a colon short") << "http:example.org/x"
                                   << "http://example.org/x" << none;
    // Blanks at the ends are trimmed off.
    QTest::newRow("blanks at the ends") << "  example.org/rivers \t"
                                        << "https://example.org/rivers" << none;
    QTest::newRow("address in numbers") << "192.168.1.20/board"
                                        << "https://192.168.1.20/board" << none;
    // A blank left inside, even within the site name, is refused.
    QTest::newRow("blank inside") << "example.org/two words" << QString() << blanks;
    QTest::newRow("blank in the name") << "www.example .org" << QString() << blanks;
    QTest::newRow("one word") << "hello" << QString() << noSite;
    // The site name needs a dot and no empty label between dots. A port above 65535 is refused the
    // same way.
    QTest::newRow("no dot in the name") << "https://intranet/maps" << QString() << noSite;
    QTest::newRow("name and port only") << "localhost:8080" << QString() << noSite;
    QTest::newRow("empty label") << "example..org" << QString() << noSite;
    QTest::newRow("dot first") << ".example.org" << QString() << noSite;
    QTest::newRow("port too large") << "example.org:99999/" << QString() << noSite;
    QTest::newRow("ftp") << "ftp://files.example.org/a.pdf" << QString() << other;
    QTest::newRow("mail link") << "mailto:teacher@example.org" << QString() << other;
    // A bare mail address is taken as another scheme, not as a site.
    QTest::newRow("mail address") << "teacher@example.org" << QString() << other;
    QTest::newRow("Linux file") << "/home/teacher/notes.pdf" << QString() << file;
    QTest::newRow("Windows file") << "C:\\Docs\\Week1.pptx" << QString() << file;
    QTest::newRow("file link") << "file:///home/teacher/notes.pdf" << QString() << file;
  }
  void readTypedAddress() {
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(int, problem);
    const TypedAddress read = ReadTypedAddress(typed);
    QCOMPARE(read.address, kept);
    QCOMPARE(int(read.problem), problem);
    if (read.problem == AddressProblem::None) {
      // Kept as a web address: played as one, typed the same way again it stays the same.
      QVERIFY(IsWebAddress(read.address));
      // Reading what was kept again changes nothing.
      QCOMPARE(ReadTypedAddress(read.address).address, read.address);
    } else {
      // The teacher is told why, and shown what was typed.
      const AddressProblemMessage why = ExplainAddressProblem(read.problem, typed);
      QVERIFY(!why.title.isEmpty());
      // The message quotes what was typed, trimmed.
      QVERIFY(why.content.contains(typed.trimmed()));
    }
  }

  void checkNewEntry_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("refusal");
    const int none = int(EntryRefusal::None), full = int(EntryRefusal::LessonFull),
              tooLong = int(EntryRefusal::PathTooLong);
    // A lesson holds up to 400 entries; the 401st is refused.
    QTest::newRow("plain, empty lesson") << "/home/teacher/a.pdf" << 0 << none;
    QTest::newRow("399 entries") << "/home/teacher/a.pdf" << 399 << none;
    QTest::newRow("400 entries") << "/home/teacher/a.pdf" << 400 << full;
    // 1+519+4 = 524 characters is the longest path kept; one more is refused.
    QTest::newRow("524 characters") << "/" + QString(519, 'p') + ".pdf" << 0 << none;
    QTest::newRow("525 characters") << "/" + QString(520, 'p') + ".pdf" << 0 << tooLong;
    QTest::newRow("Latin-1 letters") << "/home/Fran\u00e7oise/\u00e9t\u00e9 \u00ff.pdf" << 0 << none;
    QTest::newRow("Polish letters") << "/home/\u0141\u00f3d\u017a.pdf" << 0 << none;
    QTest::newRow("Windows-1252 signs") << "/home/Teacher\u2019s notes \u2013 \u20ac prices.xls" << 0 << none;
    QTest::newRow("C1 control character") << "/home/a\u0080b.xls" << 0 << none;
    QTest::newRow("arrow") << "/home/\u2192.xls" << 0 << none;
    QTest::newRow("emoji in an address") << "https://example.org/\U0001F600" << 0 << none;
    // A full lesson is refused whatever the path's characters.
    QTest::newRow("full comes first") << "/home/\u0141.pdf" << 400 << full;
    // Beyond Windows-1252 a path is stored as UTF-8: Cyrillic takes two bytes a letter, an emoji four.
    QTest::newRow("Cyrillic, 524 bytes") << "/" + QString(259, QChar(0x0416)) + ".pdf" << 0 << none;
    QTest::newRow("Cyrillic, 526 bytes") << "/" + QString(260, QChar(0x0416)) + ".pdf" << 0 << tooLong;
    // 1 + 130×4 + 3 = 524 bytes is kept; one letter more makes 525, which is refused.
    QTest::newRow("emoji, 524 bytes")
        << "/" + QString::fromUtf16(u"\U0001F600").repeated(130) + "abc" << 0 << none;
    QTest::newRow("emoji, 525 bytes")
        << "/" + QString::fromUtf16(u"\U0001F600").repeated(130) + "abcd" << 0 << tooLong;
  }
  void checkNewEntry() {
    QFETCH(QString, path);
    QFETCH(int, count);
    QFETCH(int, refusal);
    // The count is passed as uint32_t, the type CheckNewEntry takes.
    QCOMPARE(int(CheckNewEntry(path, uint32_t(count))), refusal);
  }
};

QTEST_GUILESS_MAIN(TestEntryRules)
#include "test_entry_rules.moc"
