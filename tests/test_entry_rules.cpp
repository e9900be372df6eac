// What a lesson can store of a new entry: the shown name of a long file name, and the refusals.
#include "EntryRules.h"
#include "FileClassification.h"

#include <QDir>
#include <QtTest>

namespace {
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
    QTest::newRow("short") << "Week1.pptx"
                           << "Week1.pptx"
                           << "PowerPoint";
    QTest::newRow("exactly 60") << named(60, ".pdf") << named(60, ".pdf") << "PDF";
    QTest::newRow("61, extension kept") << named(61, ".pptx") << QString(54, 'n') + "~.pptx"
                                        << "PowerPoint";
    QTest::newRow("80, extension kept") << named(80, ".jpeg") << QString(54, 'n') + "~.jpeg"
                                        << "Image";
    QTest::newRow("last extension of two") << named(70, ".tar.gz") << named(70, ".tar.gz").left(56) + "~.gz"
                                           << "GZ";
    QTest::newRow("no extension") << QString(75, 'n') << QString(59, 'n') + "~"
                                  << " ";
    QTest::newRow("ending in a dot") << QString(75, 'n') + "." << QString(59, 'n') + "~"
                                     << " ";
    QTest::newRow("dot far from the end")
        << "a.b" + QString(70, 'n') << ("a.b" + QString(70, 'n')).left(59) + "~" << QString();
    QTest::newRow("blanks and accents")
        << "Caf\u00e9 " + named(70, ".docx") << ("Caf\u00e9 " + named(70, ".docx")).left(54) + "~.docx"
        << "Word";
  }
  void titleForFile() {
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QString, type);
    const QString path = QDir::toNativeSeparators(QDir::tempPath() + "/Lessons to come/" + name);
    const QString made = TitleForFile(path);
    QCOMPARE(made, title);
    QVERIFY(made.size() <= 60);
    // The grid's type comes from the shown name: shortening must not change it.
    if (!type.isNull()) {
      QCOMPARE(PlayEntryTypeName(name), type);
      QCOMPARE(PlayEntryTypeName(made), type);
    }
  }

  void titleForAddress_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("title");
    const QString eighty = "https://www.example.org/" + QString(56, 'a');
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

  void checkNewEntry_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("refusal");
    const int none = int(EntryRefusal::None), full = int(EntryRefusal::LessonFull),
              unstorable = int(EntryRefusal::Unstorable), tooLong = int(EntryRefusal::PathTooLong);
    QTest::newRow("plain, empty lesson") << "/home/teacher/a.pdf" << 0 << none;
    QTest::newRow("399 entries") << "/home/teacher/a.pdf" << 399 << none;
    QTest::newRow("400 entries") << "/home/teacher/a.pdf" << 400 << full;
    QTest::newRow("524 characters") << "/" + QString(519, 'p') + ".pdf" << 0 << none;
    QTest::newRow("525 characters") << "/" + QString(520, 'p') + ".pdf" << 0 << tooLong;
    QTest::newRow("Latin-1 letters") << "/home/Fran\u00e7oise/\u00e9t\u00e9 \u00ff.pdf" << 0 << none;
    QTest::newRow("Polish letter") << "/home/\u0141\u00f3d\u017a.pdf" << 0 << unstorable;
    QTest::newRow("Windows-1252 signs") << "/home/Teacher\u2019s notes \u2013 \u20ac prices.xls" << 0 << none;
    QTest::newRow("C1 control character") << "/home/a\u0080b.xls" << 0 << unstorable;
    QTest::newRow("arrow") << "/home/\u2192.xls" << 0 << unstorable;
    QTest::newRow("emoji in an address") << "https://example.org/\U0001F600" << 0 << unstorable;
    QTest::newRow("full comes first") << "/home/\u0141.pdf" << 400 << full;
    QTest::newRow("unstorable before too long") << "/" + QString(600, QChar(0x0416)) << 0 << unstorable;
  }
  void checkNewEntry() {
    QFETCH(QString, path);
    QFETCH(int, count);
    QFETCH(int, refusal);
    QCOMPARE(int(CheckNewEntry(path, uint32_t(count))), refusal);
  }
};

QTEST_GUILESS_MAIN(TestEntryRules)
#include "test_entry_rules.moc"
