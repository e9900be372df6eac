// The single instances of the shared state; all start empty, as on a fresh start.
#include "Globalsdef.h"

LessonRecord CurrentLesson{};
int32_t CurrentLessonNumber = 0;
QString LessonFolder;
QString DialogText1, DialogText2, DialogText3, DialogText4;
int32_t DialogMaxLength = 0;
int8_t DialogColour = 0;
char CategoryList[MaxLessons][41]{};
uint16_t CategoryCount = 0;
uint16_t FoundLessonCount = 0;
int32_t FoundLessons[MaxLessons]{};
