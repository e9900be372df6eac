// The store beside the raw file-system work it is made of.
#include "BenchFolder.h"

#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <cstdio>
#include <vector>

namespace {
// Each iteration reads lesson 1, written once with 400 entries, through ReadLesson, and the bytes
// it reports are header plus 400 entries, so its throughput lines up with the raw fread below.
void BM_ReadLesson400(benchmark::State& state) {
  BenchFolder folder;
  folder.writeLesson(1, 400);
  for (auto _ : state) benchmark::DoNotOptimize(ReadLesson(1));
  state.SetBytesProcessed(state.iterations() * (HeaderSize + 400 * EntrySize));
}
BENCHMARK(BM_ReadLesson400);

void BM_RawFread400(benchmark::State& state) {
  BenchFolder folder;
  folder.writeLesson(1, 400);
  const std::string path = QFile::encodeName(LessonFilePath(1)).toStdString();
  // Sized to the same header plus 400 entries, so fread asks for exactly the byte count that is
  // reported.
  static char buffer[HeaderSize + 400 * EntrySize];
  for (auto _ : state) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    benchmark::DoNotOptimize(std::fread(buffer, 1, sizeof buffer, f));
    std::fclose(f);
  }
  state.SetBytesProcessed(state.iterations() * (HeaderSize + 400 * EntrySize));
}
BENCHMARK(BM_RawFread400);

void BM_WriteLesson400(benchmark::State& state) {
  BenchFolder folder;
  folder.writeLesson(1, 400);
  // The lesson is read once before the loop, so each iteration times only SaveLesson of the same
  // lesson.
  const std::optional<Lesson> lesson = ReadLesson(1);
  if (!lesson) state.SkipWithError("the lesson could not be read");
  for (auto _ : state) SaveLesson(1, *lesson);
  state.SetBytesProcessed(state.iterations() * (HeaderSize + 400 * EntrySize));
}
BENCHMARK(BM_WriteLesson400);

// The floor of a safe save: write a new file whole, then put it in place of the old one.
void BM_RawFwriteAndRename400(benchmark::State& state) {
  BenchFolder folder;
  folder.writeLesson(1, 400);
  // The new file sits beside the old one with ".new" added, so the rename stays within one folder.
  const std::string path = QFile::encodeName(LessonFilePath(1)).toStdString(), temporary = path + ".new";
  // Static, so its bytes start as zeros; only its size matters to this floor.
  static char buffer[HeaderSize + 400 * EntrySize];
  for (auto _ : state) {
    std::FILE* f = std::fopen(temporary.c_str(), "wb");
    std::fwrite(buffer, 1, sizeof buffer, f);
    std::fclose(f);
    // The rename puts the whole new file in place of the old one in one step.
    std::rename(temporary.c_str(), path.c_str());
  }
  state.SetBytesProcessed(state.iterations() * (HeaderSize + 400 * EntrySize));
}
BENCHMARK(BM_RawFwriteAndRename400);

void BM_AnyLessonExists_EmptyFolder(benchmark::State& state) {
  BenchFolder folder;
  for (auto _ : state) benchmark::DoNotOptimize(AnyLessonExists());
}
BENCHMARK(BM_AnyLessonExists_EmptyFolder);

void BM_FirstFreeLessonNumber_FullFolder(benchmark::State& state) {
  BenchFolder folder;
  // Every number from 1 to MaxLessons gets a lesson with no entries, so the folder is full before
  // the timed search.
  for (int n = 1; n <= MaxLessons; ++n) folder.writeLesson(n, 0);
  for (auto _ : state) benchmark::DoNotOptimize(FirstFreeLessonNumber());
}
BENCHMARK(BM_FirstFreeLessonNumber_FullFolder);

// The floor of both scans: one stat() of each of the 1000 names.
void BM_RawStat1000(benchmark::State& state) {
  BenchFolder folder;
  std::vector<std::string> names;
  // The names are built before the loop, so only the stat calls are timed.
  for (int n = 1; n <= MaxLessons; ++n) names.push_back(QFile::encodeName(LessonFilePath(n)).toStdString());
  struct stat info;
  for (auto _ : state)
    for (const auto& name : names) benchmark::DoNotOptimize(::stat(name.c_str(), &info));
}
BENCHMARK(BM_RawStat1000);
}  // namespace
