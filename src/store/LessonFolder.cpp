// The lesson folder in use; empty until the store chooses one.
#include "SharedState.h"

#include "LessonFolderChoice.h"

namespace {
QString lessonFolder;
}

const QString& LessonFolder() { return lessonFolder; }

void ChooseLessonFolder(const QString& folder) { lessonFolder = folder; }
