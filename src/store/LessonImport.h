// Lesson files named from outside Orvane: on its command line, or by a file manager.
#pragma once

#include "Lesson.h"
#include "SharedState.h"

#include <QString>
#include <optional>

// The lesson number of `path` when it is one of the lesson folder's own lesson files
// (LES_001.VQL to LES_1000.VQL there, however the path is written); 0 for any other file.
LessonNumber LessonNumberOfFile(const QString& path);

// The store's checks of a file as a lesson, those that ReadLesson makes: it exists, is no
// folder, can be read, holds a whole header and at most 400 entries. On success, the lesson's name,
// category and colour; otherwise the store's problem report names the file and nothing is returned.
std::optional<Lesson> CheckLessonFile(const QString& path);

// Copies the lesson file at `path` (checked) into the free slot `number`, the way a lesson is
// saved: a copy that fails leaves nothing behind and is
// reported. Returns the slot that holds the copy: `number`, or another free one should another
// computer have taken `number` meanwhile and the teacher kept both; 0 when none does.
LessonNumber CopyLessonFileInto(const QString& path, LessonNumber number);
