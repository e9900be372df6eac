// Inside the store: the one place that sets the lesson folder LessonFolder() answers with.
#pragma once

#include <QString>

void ChooseLessonFolder(const QString& folder);
