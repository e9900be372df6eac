// The single instances of the shared state; all start empty, as on a fresh start.
#include "SharedState.h"

LessonRecord CurrentLesson{};
int32_t CurrentLessonNumber = 0;
QString LessonFolder;
uint16_t FoundLessonCount = 0;
int32_t FoundLessons[MaxLessons]{};
