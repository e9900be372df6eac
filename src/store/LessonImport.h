// Lesson files named from outside Orvane: on its command line, or by a file manager.
#pragma once

#include "SharedState.h"

#include <QString>

// The lesson number of `path` when it is one of the lesson folder's own lesson files
// (LES_001.VQL to LES_1000.VQL there, however the path is written); 0 for any other file.
int LessonNumberOfFile(const QString& path);

// The store's checks of a file as a lesson, those that ReadLesson makes: it exists, is no
// folder, can be read, holds a whole header and at most 400 entries. On success the file's
// header is in `header`; otherwise the store's problem report names the file and false is returned.
bool CheckLessonFile(const QString& path, LessonHeader& header);

// Copies the lesson file at `path` (checked) into the free slot `number`, the way a lesson is
// saved: a copy that fails leaves nothing behind and is reported, and the lesson in memory stays
// as it was. Returns the slot that holds the copy: `number`, or another free one should another
// computer have taken `number` meanwhile and the teacher kept both; 0 when none does.
int CopyLessonFileInto(const QString& path, int number);
