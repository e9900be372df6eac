#include "PreviewImage.h"

#include <QFileInfo>
#include <QImageReader>

namespace {
constexpr qint64 QuickBytes = 4 * 1024 * 1024;
constexpr qint64 TinyBytes = 16 * 1024;  // too little to hold much work, whatever its header says

// Fits an image into the box, keeping its shape.
QImage fitted(QImage image, QSize box) {
  // Scaled to the size worked out here: asked to keep the aspect again, Qt may round a pixel off.
  const QSize size = image.size().scaled(box, Qt::KeepAspectRatio);
  if (image.size() != size) image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return image;
}

PreviewImage readPicture(QImageReader& reader, QSize box) {
  reader.setAutoTransform(true);
  // Large photographs are decoded at the size shown, not at full size. A picture of few colours
  // (one bit a pixel, or a palette) is read whole: scaled as it is stored, its palette is lost.
  const QImage::Format stored = reader.imageFormat();
  const bool fewColours =
      stored == QImage::Format_Mono || stored == QImage::Format_MonoLSB || stored == QImage::Format_Indexed8;
  if (!fewColours && reader.size().isValid())
    reader.setScaledSize(reader.size().scaled(box, Qt::KeepAspectRatio));
  QImage image = reader.read();
  if (image.isNull()) return {QImage(), reader.errorString()};
  if (image.depth() < 32)
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  // A rotated photograph, or a format that gives no size beforehand, is fitted afterwards.
  return {fitted(image, box), QString()};
}
}  // namespace

PreviewImage ReadPicture(QIODevice* device, const QByteArray& format, QSize box) {
  QImageReader reader(device, format);
  return readPicture(reader, box);
}

PreviewImage ReadPictureFile(const QString& path, QSize box) {
  QImageReader reader(path);
  return readPicture(reader, box);
}

bool IsQuickPicture(const QString& path) {
  const qint64 bytes = QFileInfo(path).size();
  if (bytes > QuickBytes) return false;
  QImageReader reader(path);
  const QByteArray format = reader.format();
  if (format.startsWith("svg")) return false;  // a drawing's cost is not in its size
  const QSize size = reader.size();
  if (!size.isValid()) return bytes <= TinyBytes;
  return qint64(size.width()) * size.height() <= QuickPixels;
}
