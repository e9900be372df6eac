// "Check all lessons" over a full library (1000 lessons of 400 entries, half of their files
// missing, a quarter of those found by name in the sample folder or among unpacked lessons' files),
// beside the raw work under it: every lesson read whole and every file looked at once.
#include "BenchFolder.h"
#include "LessonCheck.h"
#include "LessonPackage.h"
#include "LessonText.h"
#include "Places.h"

#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <QFileInfo>
#include <memory>

namespace {
constexpr int Folders = 100, FilesPerFolder = MaxPlayEntries / 2;

void makeFile(const QString& path) {
  QFile file(path);
  file.open(QIODevice::WriteOnly);
}

// Made once for both benchmarks: 240 MB of lessons and 20,000 files.
BenchFolder& checkedFolder() {
  static BenchFolder* folder = [] {
    auto* made = new BenchFolder;
    const QString work = QFileInfo(made->lessonFolder()).path() + QStringLiteral("/Work"),
                  sample = DataFolder() + QStringLiteral("SampleFiles"),
                  unpacked = LessonFilesFolder() + QStringLiteral("/Trip/001");
    for (int f = 0; f < Folders; ++f) {
      const QString folderPath = QStringLiteral("%1/Topic %2").arg(work).arg(f);
      QDir().mkpath(folderPath);
      for (int i = 0; i < FilesPerFolder; ++i)
        makeFile(QStringLiteral("%1/sheet %2.pdf").arg(folderPath).arg(i));
    }
    QDir().mkpath(sample);
    QDir().mkpath(unpacked);
    for (int i = 0; i < FilesPerFolder / 4; ++i)
      makeFile(QStringLiteral("%1/moved %2.pdf").arg(i % 2 ? sample : unpacked).arg(i));
    for (int n = 1; n <= MaxLessons; ++n) {
      QByteArray bytes = BenchFolder::LessonImage(n, MaxPlayEntries, "Science", 0);
      for (int i = 0; i < MaxPlayEntries; ++i) {
        auto* entry = reinterpret_cast<PlayEntry*>(bytes.data() + HeaderSize + i * EntrySize);
        const int file = i / 2;
        const QString path =
            i % 2 == 0 ? QStringLiteral("%1/Topic %2/sheet %3.pdf").arg(work).arg(n % Folders).arg(file)
                       : QStringLiteral("/media/old stick/Topic %1/moved %2.pdf").arg(n % Folders).arg(file);
        SetField(entry->title, QStringLiteral("Sheet %1").arg(i));
        SetField(entry->path, path);
      }
      made->writeBytes(n, bytes);
    }
    return made;
  }();
  return *folder;
}

void BM_CheckAllLessons_FullFolder(benchmark::State& state) {
  checkedFolder();
  int found = 0;
  for (auto _ : state) found = FoundCount(CheckAllLessons());
  state.counters["found"] = found;
}
BENCHMARK(BM_CheckAllLessons_FullFolder)->Unit(benchmark::kMillisecond);

// The floor beneath it: each lesson read whole, each of its paths looked at with stat().
void BM_ReadAndStatEveryEntry_FullFolder(benchmark::State& state) {
  checkedFolder();
  const ProblemReportsOff quiet;
  auto lesson = std::make_unique<LessonRecord>();
  struct stat info;
  for (auto _ : state)
    for (int n = 1; n <= MaxLessons; ++n) {
      ReadLessonInto(uint16_t(n), *lesson);
      for (uint32_t i = 0; i < lesson->entryCount; ++i)
        benchmark::DoNotOptimize(stat(lesson->entries[i].path, &info));
    }
}
BENCHMARK(BM_ReadAndStatEveryEntry_FullFolder)->Unit(benchmark::kMillisecond);
}  // namespace
