#include "PreviewImage.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPdfDocument>

namespace {
constexpr qint64 QuickBytes = 4 * 1024 * 1024;
constexpr qint64 TinyBytes = 16 * 1024;  // too little to hold much work, whatever its header says

bool stop(const PreviewCancelled& cancelled) { return cancelled && cancelled(); }

PreviewImage failed(const QString& why) { return {QImage(), why}; }

// Fits an image into the box, keeping its shape.
QImage fitted(QImage image, QSize box) {
  // Scaled to the size worked out here: asked to keep the aspect again, Qt may round a pixel off.
  const QSize size = image.size().scaled(box, Qt::KeepAspectRatio);
  if (image.size() != size) image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return image;
}

QString pdfProblem(QPdfDocument::Error error) {
  switch (error) {
    case QPdfDocument::Error::IncorrectPassword:
      return QStringLiteral(
          "This PDF document is protected by a password, so its first page cannot be shown here.");
    case QPdfDocument::Error::UnsupportedSecurityScheme:
      return QStringLiteral(
          "This PDF document is locked in a way that Orvane cannot open, so its first page "
          "cannot be shown here.");
    case QPdfDocument::Error::FileNotFound:
    case QPdfDocument::Error::DataNotYetAvailable:
      return QStringLiteral("This PDF document could not be read.");
    default:
      return QStringLiteral(
          "This file is damaged or is not a PDF document, so its first page cannot be shown.");
  }
}
}  // namespace

PreviewImage ReadPdfPage(QIODevice* device, QSize box, const PreviewCancelled& cancelled) {
  if (!device->peek(1024).contains("%PDF-")) {
    PreviewImage none = failed(pdfProblem(QPdfDocument::Error::InvalidFileFormat));
    none.notAPdf = true;
    return none;
  }
  QPdfDocument document;
  document.load(device);
  if (document.status() != QPdfDocument::Status::Ready) return failed(pdfProblem(document.error()));
  if (document.pageCount() < 1) return failed(QStringLiteral("This PDF document has no pages to show."));
  if (stop(cancelled)) return {};
  const QSizeF points = document.pagePointSize(0);
  if (points.isEmpty()) return failed(pdfProblem(QPdfDocument::Error::InvalidFileFormat));
  const QSize size = points.scaled(QSizeF(box), Qt::KeepAspectRatio).toSize().expandedTo(QSize(1, 1));
  const QImage rendered = document.render(0, size);
  if (rendered.isNull()) return failed(pdfProblem(QPdfDocument::Error::InvalidFileFormat));
  // The page is drawn on white paper, as a PDF reader shows it.
  QImage page(rendered.size(), QImage::Format_RGB32);
  page.fill(Qt::white);
  QPainter(&page).drawImage(0, 0, rendered);
  return {page, QString()};
}

namespace {
PreviewImage readPicture(QImageReader& reader, QSize box, const PreviewCancelled& cancelled) {
  reader.setAutoTransform(true);
  // Large photographs are decoded at the size shown, not at full size. A picture of few colours
  // (one bit a pixel, or a palette) is read whole: scaled as it is stored, its palette is lost.
  const QImage::Format stored = reader.imageFormat();
  const bool fewColours =
      stored == QImage::Format_Mono || stored == QImage::Format_MonoLSB || stored == QImage::Format_Indexed8;
  if (!fewColours && reader.size().isValid())
    reader.setScaledSize(reader.size().scaled(box, Qt::KeepAspectRatio));
  if (stop(cancelled)) return {};
  QImage image = reader.read();
  if (image.isNull()) return failed(reader.errorString());
  if (image.depth() < 32)
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  // A rotated photograph, or a format that gives no size beforehand, is fitted afterwards.
  return {fitted(image, box), QString()};
}
}  // namespace

PreviewImage ReadPicture(QIODevice* device, const QByteArray& format, QSize box,
                         const PreviewCancelled& cancelled) {
  QImageReader reader(device, format);
  return readPicture(reader, box, cancelled);
}

PreviewImage ReadPreviewOfFile(const QString& path, bool pdf, QSize box, const PreviewCancelled& cancelled) {
  if (!pdf) {
    QImageReader reader(path);  // the format from the name's extension, else from the content
    return readPicture(reader, box, cancelled);
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return failed(file.errorString());
  return ReadPdfPage(&file, box, cancelled);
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
