// Packing a lesson with large files (videos above all) takes a while: this packs on a worker
// thread while the screen goes on drawing itself, and shows how far it is when it takes longer
// than half a second, with a button that stops it.
#pragma once

#include "Lesson.h"
#include "PackingModule.h"

class QWidget;

PackResult PackLessonShowingProgress(QWidget* owner, PackingModule& packing, const Lesson& lesson,
                                     const QString& archivePath);
