// The byte image of a lesson file: a LessonHeader followed by entryCount PlayEntry records, and the
// limits on lessons and entries.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int HeaderSize = 200, EntrySize = 600, MaxPlayEntries = 400, MaxLessons = 1000;

struct LessonHeader {
  char reserved1[12];
  char name[101];
  char category[41];
  int8_t colourIndex;
  char reserved2[45];
};  // 200 bytes

struct PlayEntry {
  char reserved[14];
  char title[61];
  char path[525];
};  // 600 bytes

struct LessonRecord {
  LessonHeader header;
  PlayEntry entries[MaxPlayEntries];
  uint32_t entryCount;
};

static_assert(sizeof(LessonHeader) == HeaderSize, "the lesson header is 200 bytes on disk");
static_assert(offsetof(LessonHeader, name) == 12);
static_assert(offsetof(LessonHeader, category) == 113);
static_assert(offsetof(LessonHeader, colourIndex) == 154);
static_assert(offsetof(LessonHeader, reserved2) == 155);
static_assert(sizeof(PlayEntry) == EntrySize, "a play-list entry is 600 bytes on disk");
static_assert(offsetof(PlayEntry, title) == 14);
static_assert(offsetof(PlayEntry, path) == 75);
static_assert(offsetof(LessonRecord, entries) == HeaderSize,
              "the header and the entries form one block, the image of a file");
