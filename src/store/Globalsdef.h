// The records and globals that every screen and the store share.
// A lesson file is the byte image of LessonHeader followed by EntryCount PlayEntry records.
#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <string>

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

extern LessonRecord CurrentLesson;  // CurrentLesson.header, .entries[i], .EntryCount
extern int32_t CurrentLessonNumber;
extern QString LessonFolder;  // full text: where Orvane lives is not limited to 8 bits
extern QString DialogText1, DialogText2, DialogText3, DialogText4;
extern int32_t DialogMaxLength;
extern int8_t DialogColour;
extern char CategoryList[MaxLessons][41];
extern uint16_t CategoryCount;
extern uint16_t FoundLessonCount;
extern int32_t FoundLessons[MaxLessons];

// 8-bit text is Windows-1252 both ways, one byte per character.
const char* ToAnsi(const QString& text);
// The Windows-1252 byte of a UTF-16 unit, or -1 when Windows-1252 cannot hold it.
int AnsiByteOf(char16_t unit);
uint16_t TrimmedLength(const char* text);
void TrimTrailingBlanks(char* text);
QString FromAnsi(const char* text);  // widening through Windows-1252
