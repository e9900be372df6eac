/*
 * Helpers shared by screen tests: the long-lived screens are made into App() as start-up makes
 * them and are torn down through the opening screen. Lessons are read into App().work, and
 * pictures and lesson bytes are made or decoded for checks.
 */
#include "LessonScreens.h"

#include "LessonImage.h"
#include "LessonStore.h"
#include "OpeningScreen.h"
#include "RunScreen.h"
#include "Screens.h"

#include <QImage>

LongLivedScreens::LongLivedScreens() {
  App().opening = new OpeningScreen;
  App().run = new RunScreen(App().opening, App().work);
}

LongLivedScreens::~LongLivedScreens() {
  delete App().opening;  // the Run screen goes with it, unless the end screen has destroyed it
  // Both pointers are cleared so that no later test reaches a deleted screen.
  App().opening = nullptr;
  App().run = nullptr;
}

QString MakePicture(TestEnvironment& env, const QString& relativePath) {
  const QString path = env.makeFile(relativePath, 0);
  QImage image(48, 32, QImage::Format_RGB32);
  image.fill(QColor(0x3C, 0x8C, 0x3C));
  image.save(path, "PNG");
  return path;
}

bool ReadWorkingLesson(int number) {
  std::optional<Lesson> read = ReadLesson(number);
  if (!read) return false;
  App().work = {number, std::move(*read)};
  return true;
}

QStringList EntriesInFile(const QByteArray& bytes) {
  QStringList entries;
  // Bytes shorter than a header hold no lesson, so LessonFromBytes is never called on them.
  if (bytes.size() < HeaderSize) return entries;
  for (const LessonEntry& entry : LessonFromBytes(bytes).entries)
    entries << entry.title + QLatin1Char('|') + entry.path;
  return entries;
}
