/*
 * Turns a file into a preview image: pictures go to ReadPictureFile, while a PDF must show "%PDF-"
 * near its start, is loaded with QPdfDocument, and has its first page rendered to fit the box and
 * laid on white. Every failure comes back as a null image with a sentence for the teacher, and a
 * missing header also sets notAPdf. KeepPdfModuleStarted keeps one QPdfDocument alive for the
 * whole process, and ReadSystemFontsForPdf reads a small built-in page whose font comes from the
 * system.
 */
#include "PdfPage.h"

#include <QBuffer>
#include <QFile>
#include <QPdfDocument>

namespace {
PreviewImage failed(const QString& why) { return {QImage(), why}; }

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

// The page on white paper, as a PDF reader shows it. Mixed by hand: a painter would read the
// system's font configuration for its default font, which a page never uses.
QImage onWhitePaper(const QImage& rendered) {
  QImage page = rendered.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < page.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(page.scanLine(y));
    for (int x = 0; x < page.width(); ++x) {
      // In premultiplied colour no channel exceeds alpha, so adding what alpha lacks blends over
      // white without passing 255: a transparent pixel turns white, and black at alpha 128 turns
      // grey 127.
      const int clear = 255 - qAlpha(line[x]);
      line[x] = qRgb(qRed(line[x]) + clear, qGreen(line[x]) + clear, qBlue(line[x]) + clear);
    }
  }
  // Each pixel already has alpha 255 from qRgb, so dropping the alpha channel changes nothing.
  page.reinterpretAsFormat(QImage::Format_RGB32);
  return page;
}

// A built-in page with a line in a font that PDF readers take from the system.
PreviewImage readBuiltInPage() {
  QBuffer buffer;
  buffer.setData(QByteArrayLiteral(
      "%PDF-1.4\n1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n"
      "2 0 obj << /Type /Pages /Kids [3 0 R] /Count 1 >> endobj\n"
      "3 0 obj << /Type /Page /Parent 2 0 R /MediaBox [0 0 200 50] /Contents 4 0 R "
      "/Resources << /Font << /F1 5 0 R >> >> >> endobj\n"
      "4 0 obj << /Length 36 >> stream\nBT /F1 12 Tf 10 20 Td (Orvane) Tj ET\nendstream endobj\n"
      "5 0 obj << /Type /Font /Subtype /Type1 /BaseFont /Helvetica >> endobj\n"
      "trailer << /Root 1 0 R >>\n%%EOF\n"));
  buffer.open(QIODevice::ReadOnly);
  // The 200 by 50 point page scaled into 40 by 10 gives a 40 by 10 image.
  return ReadPdfPage(&buffer, QSize(40, 10));
}
}  // namespace

PreviewImage ReadPdfPage(QIODevice* device, QSize box) {
  // Only the first 1024 bytes are looked at; peek leaves them in the device for load to read.
  if (!device->peek(1024).contains("%PDF-")) {
    PreviewImage none = failed(pdfProblem(QPdfDocument::Error::InvalidFileFormat));
    none.notAPdf = true;
    return none;
  }
  QPdfDocument document;
  document.load(device);
  if (document.status() != QPdfDocument::Status::Ready) return failed(pdfProblem(document.error()));
  if (document.pageCount() < 1) return failed(QStringLiteral("This PDF document has no pages to show."));
  const QSizeF points = document.pagePointSize(0);
  if (points.isEmpty()) return failed(pdfProblem(QPdfDocument::Error::InvalidFileFormat));
  // An A4 page of 595 by 842 points in a 300 by 300 box comes out 212 by 300; expandedTo keeps at
  // least 1 by 1 for a very thin page.
  const QSize size = points.scaled(QSizeF(box), Qt::KeepAspectRatio).toSize().expandedTo(QSize(1, 1));
  const QImage rendered = document.render(0, size);
  if (rendered.isNull()) return failed(pdfProblem(QPdfDocument::Error::InvalidFileFormat));
  return {onWhitePaper(rendered), QString()};
}

void KeepPdfModuleStarted() {
  // Never deleted: the module stays started until the process ends.
  [[maybe_unused]] static const QPdfDocument* const held = new QPdfDocument;
}

void ReadSystemFontsForPdf() { readBuiltInPage(); }

PreviewImage ReadPreviewOfFile(const QString& path, bool pdf, QSize box) {
  if (!pdf) return ReadPictureFile(path, box);
  QFile file(path);
  // The reason shown is the file's own error text.
  if (!file.open(QIODevice::ReadOnly)) return failed(file.errorString());
  return ReadPdfPage(&file, box);
}
