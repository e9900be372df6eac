// Reading the whole library for a window that needs it before it can be used (the lesson
// overview's categories): on a slow folder, a network share with many lessons, the teacher sees
// how far it has come instead of a window that does not answer.
#pragma once

#include "LibraryScan.h"

class QWidget;

// A folder read within this time is used at once; a slower one shows its progress, and is read on
// in slices between paints (ProgressSliceMs).
constexpr int ReadBeforeShowingMs = 250;

// Reads every lesson header as ScanLessonFolder does; once it takes longer than
// ReadBeforeShowingMs, a progress window over `owner` says "Reading lessons: N of M" until done.
QList<LibraryRow> ReadLibraryShowingProgress(QWidget* owner);
