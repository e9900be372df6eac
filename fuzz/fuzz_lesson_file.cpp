// Any bytes on disk as a lesson file: reading never runs past a field or the record, and what is
// read is written back and read again to the same lesson.
#include "LessonStore.h"
#include "SharedState.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <cstring>

namespace {
QTemporaryDir* folder = nullptr;

void check(bool condition) {
  if (!condition) std::abort();
}

template <std::size_t N>
void checkTerminated(const char (&field)[N]) {
  check(std::memchr(field, 0, N) != nullptr);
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
  std::memset(&CurrentLesson, 0, sizeof CurrentLesson);
  const bool read = ReadLesson(1, true);
  check(read == (size >= 200 && (size - 200) / 600 <= 400));
  check(CurrentLesson.header.ColourIndex >= 0 && CurrentLesson.header.ColourIndex <= 12);
  checkTerminated(CurrentLesson.header.Name);
  checkTerminated(CurrentLesson.header.Category);
  check(CurrentLesson.EntryCount <= MaxPlayEntries);
  for (uint32_t i = 0; i < CurrentLesson.EntryCount; ++i) {
    checkTerminated(CurrentLesson.entries[i].Title);
    checkTerminated(CurrentLesson.entries[i].Path);
  }
  if (!read) return 0;

  static LessonRecord first;
  std::memcpy(&first, &CurrentLesson, sizeof first);
  WriteLesson(2);
  std::memset(&CurrentLesson, 0, sizeof CurrentLesson);
  check(ReadLesson(2, true));
  check(CurrentLesson.EntryCount == first.EntryCount);
  check(std::memcmp(&CurrentLesson, &first, HeaderSize + size_t(first.EntryCount) * EntrySize) == 0);
  return 0;
}
