// The library's scan of a full lesson folder (1000 lessons of 400 entries, about 240 MB) beside
// reading only the 1000 headers, and beside reading every lesson whole.
#include "BenchFolder.h"
#include "LibraryWindow.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>
#include <vector>

namespace {
// Made once for all the benchmarks here: writing 240 MB takes longer than any of them.
BenchFolder& fullFolder() {
  static BenchFolder* folder = [] {
    auto* made = new BenchFolder;
    static const char* const categories[] = {"Science", "Maths", "maths",  "English", "History", "Geography",
                                             "Art",     "Music", "French", "Forces",  "Plants",  "Poems"};
    for (int n = 1; n <= MaxLessons; ++n) made->writeLesson(n, MaxPlayEntries, categories[n % 12]);
    return made;
  }();
  return *folder;
}

void BM_fillLibrary_FullFolder(benchmark::State& state) {
  fullFolder();
  LibraryWindow library;
  for (auto _ : state) library.fillLibrary();
}
BENCHMARK(BM_fillLibrary_FullFolder)->Unit(benchmark::kMillisecond);

// The goal's yardstick: the store reading the 1000 headers and nothing else.
void BM_ReadLessonHeaders_FullFolder(benchmark::State& state) {
  fullFolder();
  const ProblemReportsOff quiet;
  for (auto _ : state)
    for (int n = 1; n <= MaxLessons; ++n) benchmark::DoNotOptimize(ReadLessonHeading(n));
}
BENCHMARK(BM_ReadLessonHeaders_FullFolder)->Unit(benchmark::kMillisecond);

// The floor beneath it: open, read 200 bytes, close, with nothing of the store.
void BM_RawHeaderFread_FullFolder(benchmark::State& state) {
  fullFolder();
  std::vector<std::string> paths;
  for (int n = 1; n <= MaxLessons; ++n) paths.push_back(QFile::encodeName(LessonFilePath(n)).toStdString());
  char header[HeaderSize];
  for (auto _ : state)
    for (const auto& path : paths) {
      std::FILE* f = std::fopen(path.c_str(), "rb");
      benchmark::DoNotOptimize(std::fread(header, 1, sizeof header, f));
      std::fclose(f);
    }
}
BENCHMARK(BM_RawHeaderFread_FullFolder)->Unit(benchmark::kMillisecond);

// What the scan would cost reading every lesson whole into memory, one after another.
void BM_ReadEveryLessonWhole_FullFolder(benchmark::State& state) {
  fullFolder();
  const ProblemReportsOff quiet;
  for (auto _ : state)
    for (int n = 1; n <= MaxLessons; ++n) benchmark::DoNotOptimize(ReadLesson(n));
  state.SetBytesProcessed(state.iterations() * MaxLessons * (HeaderSize + MaxPlayEntries * EntrySize));
}
BENCHMARK(BM_ReadEveryLessonWhole_FullFolder)->Unit(benchmark::kMillisecond);
}  // namespace
