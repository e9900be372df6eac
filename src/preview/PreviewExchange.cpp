/*
 * Turns preview requests and answers into length-prefixed frames and back, and takes whole frames
 * off a byte buffer as they arrive. Both encoders write a QDataStream payload with one fixed
 * stream version and put its size in front as four big-endian bytes. The decoders read with the
 * same version and refuse anything that ran short, left bytes over or broke the size limits.
 * TakeFrame works on a growing buffer: the caller appends what arrived, then takes frames while it
 * answers Taken.
 */
#include "PreviewExchange.h"

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

namespace {
// Fixed on both sides, so the two processes agree on how every value is written.
constexpr auto StreamVersion = QDataStream::Qt_6_4;

// The length counts only the payload: a 10-byte payload becomes a 14-byte frame that starts 00 00
// 00 0A.
QByteArray framed(const QByteArray& payload) {
  QByteArray frame(4, Qt::Uninitialized);
  qToBigEndian(quint32(payload.size()), frame.data());
  return frame + payload;
}

// Runs the writer into a fresh payload and frames it, so each message is one self-contained frame.
template <typename Write>
QByteArray encoded(Write write) {
  QByteArray payload;
  QDataStream stream(&payload, QIODevice::WriteOnly);
  stream.setVersion(StreamVersion);
  write(stream);
  return framed(payload);
}
}  // namespace

QByteArray EncodeRequest(const PreviewRequest& request) {
  return encoded([&](QDataStream& out) { out << request.path << request.pdf << request.box; });
}

std::optional<PreviewRequest> DecodeRequest(const QByteArray& payload) {
  QDataStream in(payload);
  in.setVersion(StreamVersion);
  PreviewRequest request;
  in >> request.path >> request.pdf >> request.box;
  // Refused when the stream ran short, bytes are left over, the path is empty, or the box is empty
  // or larger than LargestPreviewSide on either side.
  if (in.status() != QDataStream::Ok || !in.atEnd() || request.path.isEmpty() || request.box.isEmpty() ||
      request.box.width() > LargestPreviewSide || request.box.height() > LargestPreviewSide)
    return std::nullopt;
  return request;
}

// The picture travels as its pixels, four bytes each, row after row: no time is spent packing it.
QByteArray EncodeAnswer(const PreviewImage& preview) {
  // Converted to a 32-bit format, so each row's pixels are exactly width * 4 bytes: the count
  // written below and the count DecodeAnswer expects.
  QImage image = preview.image;
  if (!image.isNull())
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  return encoded([&](QDataStream& out) {
    // Width and height travel as qint32. A null image travels as 0 by 0 with no pixel rows.
    out << preview.error << preview.notAPdf << qint32(image.width()) << qint32(image.height())
        << image.hasAlphaChannel();
    for (int y = 0; y < image.height(); ++y)
      out.writeRawData(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4);
  });
}

std::optional<PreviewImage> DecodeAnswer(const QByteArray& payload) {
  QDataStream in(payload);
  in.setVersion(StreamVersion);
  PreviewImage preview;
  qint32 width = 0, height = 0;
  bool alpha = false;
  in >> preview.error >> preview.notAPdf >> width >> height >> alpha;
  // Sides are checked before any image is allocated. A zero side must go with a zero side.
  if (in.status() != QDataStream::Ok || width < 0 || height < 0 || width > LargestPreviewSide ||
      height > LargestPreviewSide || (width == 0) != (height == 0))
    return std::nullopt;
  if (width > 0) {
    // Filled row by row from the raw bytes. A short read means the frame was cut, and the whole
    // answer is refused.
    QImage image(width, height, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
      if (in.readRawData(reinterpret_cast<char*>(image.scanLine(y)), width * 4) != width * 4)
        return std::nullopt;
    preview.image = image;
  }
  if (!in.atEnd()) return std::nullopt;
  return preview;
}

// Buffer and payload stay untouched unless a whole frame is there. Example with largest 65536: a
// length field of 100 with 100 bytes after it gives those bytes and removes all 104; a field of
// 200 waits for more; a field of 70000 is TooLarge before its payload arrives.
FrameState TakeFrame(QByteArray& buffer, qint64 largest, QByteArray& payload) {
  if (buffer.size() < 4) return FrameState::Incomplete;
  // Read as unsigned into a 64-bit value, so 4 + length cannot overflow in the comparisons below.
  const qint64 length = qFromBigEndian<quint32>(buffer.constData());
  if (length > largest) return FrameState::TooLarge;
  if (buffer.size() < 4 + length) return FrameState::Incomplete;
  payload = buffer.mid(4, length);
  buffer.remove(0, 4 + length);
  return FrameState::Taken;
}
