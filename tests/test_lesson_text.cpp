// Lesson texts in any script: stored in their fields as Windows-1252 where it holds them, as UTF-8
// beyond it, marked in reserved bytes; every lesson of Western European text written as always.
#include "LessonFields.h"
#include "LessonImage.h"
#include "LessonStore.h"
#include "support/StoreEnvironment.h"

#include <QtTest>
#include <cstring>

namespace {
constexpr int HeaderMark = 195, EntryMark = 9;  // where "OvU8" and its field bits go

QStringList scripts() {
  return {QStringLiteral("\u0141\u00f3d\u017a \u0107wiczenia"),                   // Polish
          QStringLiteral("P\u0159\u00edli\u0161 \u017elu\u0165ou\u010dk\u00fd"),  // Czech
          QStringLiteral("\u0395\u03bb\u03bb\u03ac\u03b4\u03b1"),                 // Greek
          QStringLiteral("\u0423\u0447\u0438\u0442\u0435\u043b\u044c"),           // Cyrillic
          QStringLiteral("\u0627\u0644\u0639\u0631\u0628\u064a\u0629"),           // Arabic
          QStringLiteral("\u05e2\u05d1\u05e8\u05d9\u05ea"),                       // Hebrew
          QStringLiteral("\u4e2d\u6587\u8bfe"),                                   // Chinese
          QStringLiteral("\u65e5\u672c\u8a9e\u306e\u6388\u696d"),                 // Japanese
          QString::fromUtf16(u"\U0001F30D \U0001F680")};                          // emoji
}

QString scriptName(int i) {
  static const char* names[] = {"Polish", "Czech",   "Greek",    "Cyrillic", "Arabic",
                                "Hebrew", "Chinese", "Japanese", "emoji"};
  return QLatin1String(names[i]);
}

Lesson plainLesson() {
  Lesson lesson;
  lesson.name = QStringLiteral("Rivers");
  lesson.category = QStringLiteral("Geography");
  lesson.colour = 3;
  lesson.entries = {
      {QStringLiteral("map.png"), QStringLiteral("/home/teacher/map.png")},
      {QStringLiteral("Caf\u00e9 \u20ac.pdf"), QStringLiteral("/home/teacher/Caf\u00e9 \u20ac.pdf")}};
  return lesson;
}

QString& fieldOf(Lesson& lesson, LessonField field) {
  switch (field) {
    case LessonField::Name: return lesson.name;
    case LessonField::Category: return lesson.category;
    case LessonField::Title: return lesson.entries[1].title;
    case LessonField::Path: return lesson.entries[1].path;
  }
  return lesson.name;
}

// The longest text of `letter`s (and ASCII to fill a byte left over) that fits the field.
QString fillingField(LessonField field, const QString& letter) {
  QString text;
  while (FitsField(field, text + letter)) text += letter;
  while (FitsField(field, text + QLatin1Char('x'))) text += QLatin1Char('x');
  return text;
}
}  // namespace

class TestLessonText : public QObject {
  Q_OBJECT

 private slots:
  // Every script in every field is shown, saved and read back as typed.
  void anyScriptInAnyField_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    const QStringList texts = scripts();
    for (int f = 0; f < 4; ++f)
      for (int i = 0; i < texts.size(); ++i) {
        static const char* fields[] = {"name", "category", "title", "path"};
        QString text = texts[i];
        if (f == 3)
          text = QStringLiteral("/home/") + text + QStringLiteral("/") + text + QStringLiteral(".pdf");
        QTest::newRow(qPrintable(scriptName(i) + QLatin1Char(' ') + QLatin1String(fields[f]))) << f << text;
      }
  }
  void anyScriptInAnyField() {
    QFETCH(int, field);
    QFETCH(QString, text);
    StoreEnvironment env;
    Lesson lesson = plainLesson();
    fieldOf(lesson, LessonField(field)) = text;
    QVERIFY(SaveLesson(1, lesson).ok());
    const std::optional<Lesson> read = ReadLesson(1);
    QVERIFY(read);
    QCOMPARE(read->name, lesson.name);
    QCOMPARE(read->category, lesson.category);
    QCOMPARE(read->colour, lesson.colour);
    QCOMPARE(read->entries, lesson.entries);
    // Only the record holding the text is marked, and only for that field.
    const QByteArray bytes = env.readBytes(1);
    const bool inHeader = field < 2;
    const int mark = inHeader ? HeaderMark : HeaderSize + EntrySize + EntryMark;
    QCOMPARE(bytes.mid(mark, 4), QByteArray("OvU8"));
    QCOMPARE(int(bytes[mark + 4]), field % 2 == 0 ? 1 : 2);
    const int otherMark = inHeader ? HeaderSize + EntrySize + EntryMark : HeaderMark;
    QCOMPARE(bytes.mid(otherMark, 5), QByteArray(5, '\0'));
    QCOMPARE(bytes.mid(HeaderSize + EntryMark, 5), QByteArray(5, '\0'));  // the first entry is plain
  }

  // A lesson of Western European text is the file every copy of Orvane writes: texts a byte a
  // character, no mark, and a file read and saved again is the same file.
  void westernLessonWrittenAsAlways() {
    StoreEnvironment env;
    QVERIFY(SaveLesson(1, plainLesson()).ok());
    const QByteArray bytes = env.readBytes(1);
    QCOMPARE(bytes.size(), HeaderSize + 2 * EntrySize);
    QCOMPARE(bytes.mid(12, 7), QByteArray("Rivers\0", 7));
    QCOMPARE(bytes.mid(HeaderSize + EntrySize + 14, 11), QByteArray("Caf\xe9 \x80.pdf\0", 11));
    QVERIFY(!bytes.contains("OvU8"));
    const std::optional<Lesson> read = ReadLesson(1);
    QVERIFY(read);
    QCOMPARE(LessonBytes(*read), bytes);
  }

  // A text made Western again loses its mark; reserved bytes that are not ours are left alone.
  void markFollowsTheText() {
    StoreEnvironment env;
    Lesson lesson = plainLesson();
    lesson.name = scripts()[2];
    QVERIFY(SaveLesson(1, lesson).ok());
    std::optional<Lesson> read = ReadLesson(1);
    read->name = QStringLiteral("Greece");
    QVERIFY(SaveLesson(1, *read).ok());
    QCOMPARE(env.readBytes(1).mid(HeaderMark, 5), QByteArray(5, '\0'));

    QByteArray other = LessonBytes(plainLesson());
    other.replace(HeaderMark, 5, QByteArray("keep!"));
    other.replace(HeaderSize + EntryMark, 5, QByteArray("mine!"));
    Lesson kept = LessonFromBytes(other);
    QCOMPARE(kept.name, QStringLiteral("Rivers"));
    QCOMPARE(LessonBytes(kept), other);
    kept.entries[0].title = scripts()[3];  // that entry's reserved bytes now carry the mark
    const QByteArray written = LessonBytes(kept);
    QCOMPARE(written.mid(HeaderMark, 5), QByteArray("keep!"));
    QCOMPARE(written.mid(HeaderSize + EntryMark, 4), QByteArray("OvU8"));
  }

  // A field filled to its last byte in each script is kept whole; one letter more does not fit.
  void fieldAtItsLimit_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("letter");
    const QStringList texts = scripts();
    for (int f = 0; f < 4; ++f)
      for (int i = 0; i < texts.size(); ++i) {
        static const char* fields[] = {"name", "category", "title", "path"};
        const QString letter = texts[i].left(texts[i].front().isHighSurrogate() ? 2 : 1);
        QTest::newRow(qPrintable(scriptName(i) + QLatin1Char(' ') + QLatin1String(fields[f]))) << f << letter;
      }
  }
  void fieldAtItsLimit() {
    QFETCH(int, field);
    QFETCH(QString, letter);
    const LessonField which = LessonField(field);
    const QString text = fillingField(which, letter);
    QCOMPARE(RoomTaken(text), FieldRoom(which));
    QVERIFY(!FitsField(which, text + letter));
    Lesson lesson = plainLesson();
    fieldOf(lesson, which) = text;
    Lesson read = LessonFromBytes(LessonBytes(lesson));
    QCOMPARE(fieldOf(read, which), text);
  }

  // Texts longer than their field (a damaged file, or a caller that did not check) are cut between
  // two characters, never inside one.
  void overlongTextCutBetweenCharacters() {
    Lesson lesson = plainLesson();
    lesson.name = QString(60, QChar(0x0416));  // 120 bytes for a 100-byte field
    lesson.entries[0].title = QString::fromUtf16(u"\U0001F30D").repeated(20);  // 80 bytes for 60
    const Lesson read = LessonFromBytes(LessonBytes(lesson));
    QCOMPARE(read.name, QString(50, QChar(0x0416)));
    QCOMPARE(read.entries[0].title, QString::fromUtf16(u"\U0001F30D").repeated(15));
  }

  void roomOfAText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("room");
    QTest::newRow("ASCII") << "plan.pdf" << 8;
    QTest::newRow("Windows-1252 signs, a byte each") << "Caf\u00e9 \u20ac \u2013" << 8;
    QTest::newRow("Polish, UTF-8") << "\u0141\u00f3d\u017a" << 7;
    QTest::newRow("Chinese, three bytes a letter") << "\u4e2d\u6587" << 6;
    QTest::newRow("emoji, four bytes") << QString::fromUtf16(u"\U0001F30D") << 4;
  }
  void roomOfAText() {
    QFETCH(QString, text);
    QFETCH(int, room);
    QCOMPARE(int(RoomTaken(text)), room);
  }

  // A text made to fit a field with an ending after it (a title's cut mark and extension, a
  // lesson's " (2)"): cut between characters, the ending whole.
  void fitWithEnding_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QString>("fitted");
    QTest::newRow("fits already") << int(LessonField::Name) << "Rivers"
                                  << " (2)"
                                  << "Rivers (2)";
    QTest::newRow("Western, cut to its room") << int(LessonField::Title) << QString(70, QLatin1Char('a'))
                                              << "...pdf" << QString(54, QLatin1Char('a')) + "...pdf";
    QTest::newRow("UTF-8 counted in bytes") << int(LessonField::Name) << QString(60, QChar(0x0416)) << " (3)"
                                            << QString(48, QChar(0x0416)) + " (3)";
    QTest::newRow("a pair of UTF-16 units kept whole")
        << int(LessonField::Title) << QString::fromUtf16(u"\U0001F30D").repeated(20) << "~"
        << QString::fromUtf16(u"\U0001F30D").repeated(14) + "~";
    QTest::newRow("no ending") << int(LessonField::Category) << QString(45, QLatin1Char('b')) << QString()
                               << QString(40, QLatin1Char('b'));
  }
  void fitWithEnding() {
    QFETCH(int, field);
    QFETCH(QString, start);
    QFETCH(QString, ending);
    QFETCH(QString, fitted);
    const QString made = FitWithEnding(LessonField(field), start, ending);
    QCOMPARE(made, fitted);
    QVERIFY(FitsField(LessonField(field), made));
  }
};

QTEST_GUILESS_MAIN(TestLessonText)
#include "test_lesson_text.moc"
