// orvane-preview: Orvane's helper program that reads previews of files from elsewhere (a PDF's
// first page, a drawing, a large picture), so that a file which makes the reader loop for ever or
// crash costs Orvane one preview and nothing else. Orvane starts it, sends it one request at a
// time on its standard input and reads each preview from its standard output (PreviewExchange.h);
// it ends when its input closes, and Orvane ends it outright when a preview takes too long or is
// no longer wanted.
#include "BinaryStreams.h"
#include "PdfPage.h"
#include "PreviewExchange.h"

#include <QFile>
#include <QGuiApplication>
#include <QtEndian>
#include <cstdio>

namespace {
bool readExactly(QFile& in, char* data, qint64 size) {
  while (size > 0) {
    const qint64 got = in.read(data, size);
    if (got <= 0) return false;
    data += got;
    size -= got;
  }
  return true;
}

// The next request, or nothing once Orvane has closed the input (or sent what no request is).
std::optional<PreviewRequest> nextRequest(QFile& in) {
  char length[4];
  if (!readExactly(in, length, 4)) return std::nullopt;
  const qint64 size = qFromBigEndian<quint32>(length);
  if (size > LargestRequest) return std::nullopt;
  QByteArray payload(size, Qt::Uninitialized);
  if (!readExactly(in, payload.data(), size)) return std::nullopt;
  return DecodeRequest(payload);
}

bool writeAll(QFile& out, const QByteArray& bytes) {
  qint64 done = 0;
  while (done < bytes.size()) {
    const qint64 written = out.write(bytes.constData() + done, bytes.size() - done);
    if (written <= 0) return false;
    done += written;
  }
  return out.flush();
}
}  // namespace

int main(int argc, char** argv) {
  // No window is ever shown: pages and drawings are drawn in memory.
  qputenv("QT_QPA_PLATFORM", "minimal:enable_fonts");
  QGuiApplication app(argc, argv);
  platform::UseBinaryStandardStreams();
  QFile in, out;
  if (!in.open(stdin, QIODevice::ReadOnly | QIODevice::Unbuffered) ||
      !out.open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered))
    return 1;
  KeepPdfModuleStarted();
  // Orvane starts the helper before it is needed, and the module reads the system's fonts in that
  // time; a request that is already there comes first, and the fonts are read at the next pause.
  bool fontsRead = false;
  for (;;) {
    if (!fontsRead && !platform::StandardInputWaiting()) {
      ReadSystemFontsForPdf();
      fontsRead = true;
    }
    const std::optional<PreviewRequest> request = nextRequest(in);
    if (!request) break;
    if (!writeAll(out, EncodeAnswer(ReadPreviewOfFile(request->path, request->pdf, request->box)))) return 1;
  }
  return 0;
}
