// A temporary installation for benchmarks, with lesson files made directly on disk.
#pragma once

#include "LessonStore.h"
#include "SharedState.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>

class BenchFolder {
 public:
  // A slow folder lies on the simulated network share (see slowfs/slowfs.c).
  explicit BenchFolder(bool slow = false)
      : dir_(QDir::tempPath() +
             (slow ? QStringLiteral("/slow-share-XXXXXX") : QStringLiteral("/orvane-XXXXXX"))) {
    QDir(dir_.path()).mkpath(QStringLiteral("Lessons"));
    SetProgramPath(QDir(dir_.path()).filePath(QStringLiteral("orvane")));
    SetLessonFolder();
    SetProblemReporter([](const QString&, const QString&) {});
  }
  // A lesson file's bytes: a header named after `number`, then `entries` records filled with `fill`.
  static QByteArray LessonImage(int number, int entries, const char* category, char fill) {
    QByteArray bytes(HeaderSize + entries * EntrySize, fill);
    auto* header = reinterpret_cast<LessonHeader*>(bytes.data());
    std::snprintf(header->name, sizeof header->name, "Lesson %d", number);
    std::snprintf(header->category, sizeof header->category, "%s", category);
    header->colourIndex = static_cast<int8_t>(number % 13);
    return bytes;
  }
  // A lesson of `entries` entries with a name, a category and full-length paths.
  void writeLesson(int number, int entries, const char* category = "Science") {
    QByteArray bytes = LessonImage(number, entries, category, 'x');
    for (int i = 0; i < entries; ++i) {
      auto* entry = reinterpret_cast<PlayEntry*>(bytes.data() + HeaderSize + i * EntrySize);
      entry->title[60] = 0;
      entry->path[524] = 0;
    }
    writeBytes(number, bytes);
  }
  void writeBytes(int number, const QByteArray& bytes) {
    QFile file(LessonFilePath(number));
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
  }
  QString lessonFolder() const { return QDir(dir_.path()).filePath(QStringLiteral("Lessons")); }

 private:
  QTemporaryDir dir_;
};
