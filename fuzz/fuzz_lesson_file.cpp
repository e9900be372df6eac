// Any bytes on disk as a lesson file: reading never runs past a field or the record, and what is
// read is written back and read again to the same lesson.
#include "LessonImage.h"
#include "LessonStore.h"
#include "SharedState.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <optional>

namespace {
QTemporaryDir* folder = nullptr;

void check(bool condition) {
  if (!condition) std::abort();
}

// A text read from a field of N bytes: what fits in the field with its terminator.
template <std::size_t N>
void checkFits(const QString& text, const char (&)[N]) {
  check(text.size() < qsizetype(N) && !text.contains(QChar(0)));
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  folder = new QTemporaryDir;
  QDir(folder->path()).mkpath(QStringLiteral("Lessons"));
  SetProgramPath(QDir(folder->path()).filePath(QStringLiteral("orvane")));
  SetLessonFolder();
  SetProblemReporter([](const QString&, const QString&) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    QFile file(LessonFilePath(1));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  }
  const std::optional<Lesson> first = ReadLesson(1);
  check(first.has_value() == (size >= 200 && (size - 200) / 600 <= 400));
  if (!first) return 0;
  check(first->colour >= 0 && first->colour <= 12);
  checkFits(first->name, LessonHeader{}.name);
  checkFits(first->category, LessonHeader{}.category);
  check(first->entries.size() == qsizetype((size - 200) / 600));
  for (const LessonEntry& entry : first->entries) {
    checkFits(entry.title, PlayEntry{}.title);
    checkFits(entry.path, PlayEntry{}.path);
  }

  const QByteArray written = LessonBytes(*first);
  check(written.size() == HeaderSize + first->entries.size() * EntrySize);
  check(SaveLesson(2, *first).ok());
  {
    QFile file(LessonFilePath(2));
    check(file.open(QIODevice::ReadOnly) && file.readAll() == written);
  }
  const std::optional<Lesson> second = ReadLesson(2);
  check(second.has_value());
  check(second->name == first->name && second->category == first->category &&
        second->colour == first->colour);
  check(second->entries == first->entries);
  check(LessonBytes(*second) == written);
  return 0;
}
