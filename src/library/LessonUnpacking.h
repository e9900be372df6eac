// Unpacking a packed lesson as the teacher sees it, wherever it is asked for: the file question
// and the messages around the unpack itself.
#pragma once

#include "LessonPackage.h"

#include <QString>

class QWidget;

// Asks which packed lesson to unpack (any file may be chosen: it is taken in by what it holds);
// empty when the teacher chose none.
QString AskForPackedLesson(QWidget* owner);
// Unpacks the archive at `path`; a refused or failed unpack is explained to the teacher.
UnpackResult UnpackLessonExplained(QWidget* owner, const QString& path);
// Tells the teacher where the unpacked lesson and its files are, and names the files that did not
// come with it; `next` says what Orvane does now.
void ShowLessonUnpacked(QWidget* owner, const UnpackResult& unpacked, const QString& next);
