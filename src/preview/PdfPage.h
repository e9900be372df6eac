// The first page of a PDF document as a preview, read with Qt's PDF module. Only the helper
// program (and the fuzzer and benchmarks) link it: a damaged document may keep the module busy
// for ever, or bring it down, and that must never happen inside Orvane itself.
#pragma once

#include "PreviewImage.h"

// Like a PDF reader, it looks for the mark "%PDF-" within the first kilobyte; without it, nothing
// more is read.
PreviewImage ReadPdfPage(QIODevice* device, QSize box);
// Starts Qt's PDF module and keeps it started for the life of the process. (Qt ends the module
// with the last document open and starts it again, fonts and all, for the next.)
void KeepPdfModuleStarted();
// Has the module read the system's fonts, as it does the first time a page uses a font that its
// document does not hold, for a built-in page of text: done while nothing waits for it.
void ReadSystemFontsForPdf();

// The preview of a file: its first page when `pdf`, else its picture.
PreviewImage ReadPreviewOfFile(const QString& path, bool pdf, QSize box);
