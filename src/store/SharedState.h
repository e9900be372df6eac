// The lesson folder in use, which SetLessonFolder and UseUsualLessonFolder (LessonStore.h) choose.
#pragma once

#include "AnsiText.h"
#include "LessonRecord.h"

#include <QString>

// Full text: where Orvane lives is not limited to 8 bits.
const QString& LessonFolder();
