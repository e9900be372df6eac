/*
 * Encodes the text as UTF-8 with qrencode at medium error correction, paints the dark modules into
 * a one-bit image inside a four-module white border, then enlarges it by whole pixels.
 */
#include "QrCode.h"

#include <qrencode.h>

QImage QrCodeImage(const QString& text, int moduleSize) {
  const QByteArray data = text.toUtf8();
  QRcode* code = QRcode_encodeString(data.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1);
  if (!code) return {};
  constexpr int QuietZone = 4;
  const int modules = code->width + 2 * QuietZone;
  QImage image(modules, modules, QImage::Format_Mono);
  image.setColor(0, qRgb(255, 255, 255));
  image.setColor(1, qRgb(0, 0, 0));
  image.fill(0);
  for (int y = 0; y < code->width; ++y)
    for (int x = 0; x < code->width; ++x)
      if (code->data[y * code->width + x] & 1) image.setPixel(x + QuietZone, y + QuietZone, 1);
  QRcode_free(code);
  // Nearest-pixel scaling keeps module edges sharp. With moduleSize 4, a 25-module code plus its
  // border (33 modules) becomes 132 pixels square.
  return image.scaled(modules * moduleSize, modules * moduleSize, Qt::IgnoreAspectRatio,
                      Qt::FastTransformation);
}
