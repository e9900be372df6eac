#include "LessonScreens.h"

#include "LessonText.h"
#include "OpeningScreen.h"
#include "RunScreen.h"
#include "Screens.h"

#include <QImage>
#include <cstring>

LongLivedScreens::LongLivedScreens() {
  IntroF = new OpeningScreen;
  RunF = new RunScreen(IntroF);
}

LongLivedScreens::~LongLivedScreens() {
  delete IntroF;  // the Run screen goes with it, unless the end screen has destroyed it
  IntroF = nullptr;
  RunF = nullptr;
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
