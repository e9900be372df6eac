// The state the screens and the store still share through globals.
#pragma once

#include "AnsiText.h"
#include "LessonRecord.h"

#include <QString>
#include <cstdint>

extern LessonRecord CurrentLesson;  // CurrentLesson.header, .entries[i], .EntryCount
extern int32_t CurrentLessonNumber;
extern QString LessonFolder;  // full text: where Orvane lives is not limited to 8 bits
extern uint16_t FoundLessonCount;
extern int32_t FoundLessons[MaxLessons];
