#include "LessonScreens.h"

#include "LessonText.h"
#include "Screens.h"
#include "TIQScreenF.h"
#include "TIntroF.h"
#include "TRunF.h"

#include <QImage>
#include <cstring>

LongLivedScreens::LongLivedScreens() {
  IntroF = new TIntroF;
  RunF = new TRunF(IntroF);
  IQScreenF = new TIQScreenF(IntroF);
}

LongLivedScreens::~LongLivedScreens() {
  delete IntroF;  // the Run screen (unless the end screen has destroyed it) and the input box go with it
  IntroF = nullptr;
  RunF = nullptr;
  IQScreenF = nullptr;
}

QString MakePicture(TestEnvironment& env, const QString& relativePath) {
  const QString path = env.makeFile(relativePath, 0);
  QImage image(48, 32, QImage::Format_RGB32);
  image.fill(QColor(0x3C, 0x8C, 0x3C));
  image.save(path, "PNG");
  return path;
}

QStringList EntriesInFile(const QByteArray& bytes) {
  QStringList entries;
  for (qsizetype at = HeaderSize; at + EntrySize <= bytes.size(); at += EntrySize) {
    PlayEntry entry;
    std::memcpy(&entry, bytes.constData() + at, sizeof entry);
    entries << FieldText(entry.Title) + QLatin1Char('|') + FieldText(entry.Path);
  }
  return entries;
}
