// The picture a preview shows, read and scaled to fit a box: a picture file here; the first page
// of a PDF in PdfPage.h. Widget-free and free of screen state, so that the helper program can
// read it as well as the screen's own thread.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class QIODevice;

struct PreviewImage {
  QImage image;          // null when nothing could be read
  QString error;         // why, in words for the teacher
  bool notAPdf = false;  // a "PDF" without the mark that begins every PDF document
};

// A picture in any format that Qt's image plugins read; `format` may be empty (found from the content).
PreviewImage ReadPicture(QIODevice* device, const QByteArray& format, QSize box);
// A picture file, its format from the name's extension, else from the content.
PreviewImage ReadPictureFile(const QString& path, QSize box);

// True for a picture small enough to be read at once without the screen noticing: a raster
// picture whose size its header gives as at most QuickPixels, or a tiny file whose header gives
// none (a damaged one, mostly). Anything else is read by the helper program.
bool IsQuickPicture(const QString& path);
inline constexpr qint64 QuickPixels = 512 * 512;
