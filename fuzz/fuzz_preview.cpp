// Any bytes as the first page of a PDF document and as an SVG drawing, read as the preview helper
// reads them: reading them never crashes or hangs, and gives either a picture that fits the
// preview's frame or a reason for the teacher. And the same bytes as what the helper and Orvane
// read from each other: taken apart without a crash, and whatever is taken is what would be sent.
#include "PdfPage.h"
#include "PreviewExchange.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <cstdlib>

namespace {
const QSize Frame(211, 159);

void check(bool condition) {
  if (!condition) std::abort();
}

void checkPreview(const PreviewImage& preview) {
  if (preview.image.isNull()) {
    check(!preview.error.isEmpty());
    return;
  }
  check(preview.image.width() <= Frame.width() && preview.image.height() <= Frame.height());
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
  QBuffer pdf;
  pdf.setData(bytes);
  pdf.open(QIODevice::ReadOnly);
  checkPreview(ReadPdfPage(&pdf, Frame));
  QBuffer svg;
  svg.setData(bytes);
  svg.open(QIODevice::ReadOnly);
  checkPreview(ReadPicture(&svg, "svg", Frame));

  if (const auto request = DecodeRequest(bytes)) {
    QByteArray frame = EncodeRequest(*request), payload;
    check(TakeFrame(frame, LargestRequest, payload) == FrameState::Taken &&
          DecodeRequest(payload)->path == request->path);
  }
  if (const auto answer = DecodeAnswer(bytes)) {
    check(answer->image.width() <= LargestPreviewSide && answer->image.height() <= LargestPreviewSide);
    QByteArray frame = EncodeAnswer(*answer), payload;
    check(TakeFrame(frame, LargestAnswer, payload) == FrameState::Taken &&
          DecodeAnswer(payload)->image == answer->image);
  }
  return 0;
}
