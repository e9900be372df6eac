// The picture a preview shows: a picture file, or the first page of a PDF, read and scaled to fit
// a box. Widget-free and free of screen state, so that it can run on a worker thread.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

class QIODevice;

struct PreviewImage {
  QImage image;          // null when nothing could be read
  QString error;         // why, in words for the teacher
  bool notAPdf = false;  // a "PDF" without the mark that begins every PDF document
};

// Whether the work is no longer wanted; asked between the steps of reading.
using PreviewCancelled = std::function<bool()>;

// The first page of a PDF document. Like a PDF reader, it looks for the mark "%PDF-" within the
// first kilobyte; without it, nothing more is read.
PreviewImage ReadPdfPage(QIODevice* device, QSize box, const PreviewCancelled& cancelled = {});
// A picture in any format that Qt's image plugins read; `format` may be empty (found from the content).
PreviewImage ReadPicture(QIODevice* device, const QByteArray& format, QSize box,
                         const PreviewCancelled& cancelled = {});
// The preview of a file: its first page when `pdf`, else its picture.
PreviewImage ReadPreviewOfFile(const QString& path, bool pdf, QSize box,
                               const PreviewCancelled& cancelled = {});

// True for a picture small enough to be read at once without the screen noticing: a raster
// picture whose size its header gives as at most QuickPixels, or a tiny file whose header gives
// none (a damaged one, mostly). Anything else is read on a worker.
bool IsQuickPicture(const QString& path);
inline constexpr qint64 QuickPixels = 512 * 512;
