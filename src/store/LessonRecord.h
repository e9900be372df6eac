// The byte image of a lesson file: a LessonHeader followed by EntryCount PlayEntry records, and the
// limits on lessons and entries.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int HeaderSize = 200, EntrySize = 600, MaxPlayEntries = 400, MaxLessons = 1000;

struct LessonHeader {
  char Reserved1[12];
  char Name[101];
  char Category[41];
  int8_t ColourIndex;
  char Reserved2[45];
};  // 200 bytes

struct PlayEntry {
  char Reserved[14];
  char Title[61];
  char Path[525];
};  // 600 bytes

struct LessonRecord {
  LessonHeader header;
  PlayEntry entries[MaxPlayEntries];
  uint32_t EntryCount;
};

static_assert(sizeof(LessonHeader) == HeaderSize, "the lesson header is 200 bytes on disk");
static_assert(offsetof(LessonHeader, Name) == 12);
static_assert(offsetof(LessonHeader, Category) == 113);
static_assert(offsetof(LessonHeader, ColourIndex) == 154);
static_assert(offsetof(LessonHeader, Reserved2) == 155);
static_assert(sizeof(PlayEntry) == EntrySize, "a play-list entry is 600 bytes on disk");
static_assert(offsetof(PlayEntry, Title) == 14);
static_assert(offsetof(PlayEntry, Path) == 75);
static_assert(offsetof(LessonRecord, entries) == HeaderSize,
              "the header and the entries form one block, the image of a file");
